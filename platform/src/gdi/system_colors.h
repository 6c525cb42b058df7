// The colour scheme's store, shared by GetSysColor and SetSysColors.
#pragma once

#include "win/types.h"

namespace platform::gdi {

inline constexpr int kColorCount = 31;

// False, changing nothing, when an index is outside the scheme.
bool StoreSysColors(int count, const INT* indices, const COLORREF* colors);

} // namespace platform::gdi
