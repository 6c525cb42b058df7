// The engine's own bits in its list style and list extended style words.
#pragma once

#include "win/types.h"

namespace ListStyle {
inline constexpr DWORD kViewMask = 0x0003;
inline constexpr DWORD kIconView = 0x0000;
inline constexpr DWORD kReportView = 0x0001;
inline constexpr DWORD kSmallIconView = 0x0002;
inline constexpr DWORD kListView = 0x0003;
inline constexpr DWORD kSingleSelection = 0x0004;
inline constexpr DWORD kShowSelectionAlways = 0x0008;
inline constexpr DWORD kShareImageLists = 0x0040;
inline constexpr DWORD kSingleLineLabels = 0x0080;
inline constexpr DWORD kEditLabels = 0x0200;
inline constexpr DWORD kNoScroll = 0x2000;
inline constexpr DWORD kNoHeader = 0x4000;
inline constexpr DWORD kNoSortHeader = 0x8000;
// Window-style bits that become the list style word at creation, and what the window keeps.
inline constexpr DWORD kTakenFromWindowStyle = 0xF3FF;
inline constexpr DWORD kKeptInWindowStyle = 0xFFFF0C00;
} // namespace ListStyle

namespace ListStyleEx {
inline constexpr DWORD kHeaderDragDrop = 0x00000010;
inline constexpr DWORD kLabelTips = 0x00100000;
inline constexpr DWORD kHorzGridLines = 0x00400000;
inline constexpr DWORD kVertGridLines = 0x00800000;
inline constexpr DWORD kFullRowSelect = 0x02000000;
inline constexpr DWORD kFitColumns = 0x04000000;
inline constexpr DWORD kKeepWidthsOnDelete = 0x08000000;
// Extended-window-style bits that become the list extended style word, and what the window keeps.
inline constexpr DWORD kTakenFromExStyle = 0x1FF00000;
inline constexpr DWORD kKeptInExStyle = 0xE00FFFFF;
} // namespace ListStyleEx

// Hit-test flags beyond the published LVHT_* values.
namespace ListHit {
inline constexpr UINT kOnDivider = 0x0800;
inline constexpr UINT kOnHeaderItem = 0x1000;
inline constexpr UINT kOnRow = 0x2000;
inline constexpr UINT kLeftOfLabel = 0x4000;
inline constexpr UINT kRightOfLabel = 0x8000;
} // namespace ListHit
