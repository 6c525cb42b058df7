// The user's colour setting: text naming colours of the scheme, read from KARVO_COLORS when the
// scheme is first used and accepted by programs through platform::ApplyColorSetting.
#pragma once

#include "win/types.h"

#include <string_view>
#include <vector>

namespace platform::gdi {

struct ColorEntry {
    INT index;
    COLORREF color;
};

// Entries are "name=#rrggbb" separated by ';' or ',' (name: a COLOR_* name without its prefix, in
// any case, or its number). Entries that do not parse are skipped.
std::vector<ColorEntry> ParseColorSetting(std::string_view setting);

} // namespace platform::gdi
