/*
 * Registers a system window class by name on demand: only "SCROLLBAR" is known, matched
 * case-insensitively, and null or integer-atom names fail.
 */
#include "internal/system_classes.h"

#include "controls/scrollbar_control.h"
#include "win/draw.h"
#include "win/scrollbar.h"
#include "win/strings.h"

namespace platform::internal {

bool RegisterSystemClass(LPCWSTR name) {
    if (!name || IS_INTRESOURCE(name)) return false;
    if (_wcsicmp(name, WC_SCROLLBARW) == 0) return controls::RegisterScrollBarClass();
    return false;
}

} // namespace platform::internal
