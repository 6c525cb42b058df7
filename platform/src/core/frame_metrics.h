// Sizes of the simple non-client frame the window manager draws. Kept in one place so hit testing,
// client rectangles and frame painting agree; system metrics report the same values.
#pragma once

#include "win/user.h"

namespace platform::core {

inline constexpr int kBorder = 1;       // WS_BORDER
inline constexpr int kDialogFrame = 3;  // WS_DLGFRAME, WS_CAPTION, WS_EX_DLGMODALFRAME
inline constexpr int kSizingFrame = 4;  // WS_THICKFRAME
inline constexpr int kClientEdge = 2;   // WS_EX_CLIENTEDGE
inline constexpr int kStaticEdge = 1;   // WS_EX_STATICEDGE
inline constexpr int kCaption = 23;     // WS_CAPTION
inline constexpr int kToolCaption = 17; // WS_CAPTION with WS_EX_TOOLWINDOW
inline constexpr int kScrollBar = 17;   // WS_VSCROLL width, WS_HSCROLL height

struct FrameParts {
    int frame = 0;   // outer frame on every side
    int caption = 0; // below the top frame
    int edge = 0;    // client or static edge inside the frame
    int vscroll = 0;
    int hscroll = 0;
};

inline FrameParts FramePartsOf(DWORD style, DWORD exStyle) {
    FrameParts parts;
    if (style & WS_THICKFRAME)
        parts.frame = kSizingFrame;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        parts.frame = kDialogFrame;
    else if (style & WS_BORDER)
        parts.frame = kBorder;
    if ((style & WS_CAPTION) == WS_CAPTION)
        parts.caption = (exStyle & WS_EX_TOOLWINDOW) ? kToolCaption : kCaption;
    if (exStyle & WS_EX_CLIENTEDGE)
        parts.edge = kClientEdge;
    else if (exStyle & WS_EX_STATICEDGE)
        parts.edge = kStaticEdge;
    if (style & WS_VSCROLL) parts.vscroll = kScrollBar;
    if (style & WS_HSCROLL) parts.hscroll = kScrollBar;
    return parts;
}

// Client rectangle for a window rectangle, both in the same coordinates.
inline RECT DefaultClientRect(const RECT& window, DWORD style, DWORD exStyle) {
    const FrameParts parts = FramePartsOf(style, exStyle);
    RECT client{window.left + parts.frame + parts.edge, window.top + parts.frame + parts.caption + parts.edge,
                window.right - parts.frame - parts.edge - parts.vscroll,
                window.bottom - parts.frame - parts.edge - parts.hscroll};
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    return client;
}

} // namespace platform::core
