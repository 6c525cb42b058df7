// The default frame: border lines, client and static edges, a caption bar with the title and a
// close box, and the corner between two scroll bars. Window scroll bars themselves belong to the
// scroll-bar code.
#include "core/frame_metrics.h"
#include "core/window_manager.h"
#include "win/colors.h"
#include "win/draw.h"
#include "win/gdi.h"

using namespace platform::core;

namespace platform::core {

// Draws only the non-client parts through a window DC, so coordinates here are relative to the
// window's top-left corner, and w->client is given in that same space. The desktop gets nothing,
// and so does a window with no frame, no edge, no caption and not both scroll bars.
void PaintNonClient(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return;
    const FrameParts parts = FramePartsOf(w->style, w->exStyle);
    if (!parts.frame && !parts.edge && !parts.caption && !(parts.vscroll && parts.hscroll)) return;
    const HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    RECT r{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    const RECT& c = w->client;
    // Leave the client area alone.
    ExcludeClipRect(hdc, c.left, c.top, c.right, c.bottom);
    // kBorder gets a single line. Any other nonzero frame fills the whole window with the face
    // colour and then draws a raised edge over it.
    if (parts.frame == kBorder) {
        FrameRect(hdc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    } else if (parts.frame) {
        FillRect(hdc, &r, GetSysColorBrush(COLOR_3DFACE));
        RECT edge = r;
        DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
    }
    // The frame value also serves as the inset in pixels on each side.
    RECT inner{r.left + parts.frame, r.top + parts.frame, r.right - parts.frame, r.bottom - parts.frame};
    if (parts.caption) {
        const bool active = GetActiveWindow() == hwnd;
        // The bar stops one pixel short of the caption height, and that last row is filled further
        // down as a separator line.
        RECT bar{inner.left, inner.top, inner.right, inner.top + parts.caption - 1};
        FillRect(hdc, &bar, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        // The text keeps a 6-pixel left margin and stops caption+2 short of the right end to leave
        // room for the close box. With caption 20 and bar.right 300, the text ends at 278 and the
        // box spans 282 to 298.
        RECT text{bar.left + 6, bar.top, bar.right - parts.caption - 2, bar.bottom};
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        const HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
        DrawTextW(hdc, w->text.c_str(), static_cast<int>(w->text.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
        SelectObject(hdc, oldFont);
        if (w->style & WS_SYSMENU) {
            RECT box{bar.right - parts.caption + 2, bar.top + 2, bar.right - 2, bar.bottom - 2};
            DrawFrameControl(hdc, &box, DFC_CAPTION, DFCS_CAPTIONCLOSE);
        }
        RECT line{inner.left, bar.bottom, inner.right, bar.bottom + 1};
        FillRect(hdc, &line, GetSysColorBrush(COLOR_3DFACE));
        inner.top += parts.caption;
    }
    // Edges are drawn inside whatever remains after the frame and the caption.
    if (parts.edge == kClientEdge) {
        RECT edge{inner.left, inner.top, inner.right, inner.bottom};
        DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    } else if (parts.edge == kStaticEdge) {
        RECT edge{inner.left, inner.top, inner.right, inner.bottom};
        DrawEdge(hdc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
    if (parts.vscroll && parts.hscroll) {
        // The corner square sits just past the client's bottom-right corner and is vscroll wide
        // and hscroll high.
        RECT corner{c.right, c.bottom, c.right + parts.vscroll, c.bottom + parts.hscroll};
        FillRect(hdc, &corner, GetSysColorBrush(COLOR_3DFACE));
    }
    ReleaseDC(hwnd, hdc);
}

} // namespace platform::core
