// The tag of each handle table; one value per kind of handle.
#pragma once

namespace platform::internal::kind {
inline constexpr unsigned Window = 1;
inline constexpr unsigned DeviceContext = 2;
inline constexpr unsigned GdiObject = 3; // pens, brushes, fonts, bitmaps, regions
inline constexpr unsigned Icon = 4;      // icons and cursors
inline constexpr unsigned ImageList = 5;
inline constexpr unsigned Module = 6;
inline constexpr unsigned RegistryKey = 7;
inline constexpr unsigned Theme = 8;
inline constexpr unsigned Menu = 9;
inline constexpr unsigned GlobalMemory = 10;
} // namespace platform::internal::kind
