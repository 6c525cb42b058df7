// Edges, frame controls and focus rectangles in the classic three-dimensional look.
#include "gdi/brush_paint.h"
#include "win/colors.h"
#include "win/draw.h"

#include <algorithm>

namespace platform::gdi {
namespace {

// Fills in device coordinates with a solid brush, so callers pass rectangles that are already
// converted and never go through the DC's logical mapping.
void Fill(DeviceContext& dc, const RECT& r, COLORREF color) {
    FillDeviceRect(dc, r, {BrushPaint::Kind::Solid, color});
}

// One ring of an edge: top and left in `topLeft`, then bottom and right in `bottomRight` over the
// full length, so the bottom-right colour owns the two outer corners.
void Ring(DeviceContext& dc, const RECT& r, UINT sides, COLORREF topLeft, COLORREF bottomRight) {
    // For r = {0,0,10,10} with all sides, top covers x 0..8 and left covers y 0..8; bottom (y 9, x
    // 0..9) and right (x 9, y 0..9) then own the pixels (0,9) and (9,0).
    if (sides & BF_TOP) Fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    if (sides & BF_LEFT) Fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    if (sides & BF_BOTTOM) Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    if (sides & BF_RIGHT) Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Moves in only the sides that were drawn, so an edge drawn with BF_LEFT alone keeps the top,
// right and bottom of the interior where they were.
RECT Shrink(const RECT& r, UINT sides) {
    return {r.left + ((sides & BF_LEFT) ? 1 : 0), r.top + ((sides & BF_TOP) ? 1 : 0),
            r.right - ((sides & BF_RIGHT) ? 1 : 0), r.bottom - ((sides & BF_BOTTOM) ? 1 : 0)};
}

// Draws in device coordinates; returns the interior.
RECT DeviceEdge(DeviceContext& dc, RECT r, UINT edge, UINT flags) {
    // The ring colours come first: BF_MONO wins over BF_FLAT, and both ignore whether the edge is
    // raised or sunken.
    const UINT sides = flags & BF_RECT;
    const UINT outer = edge & BDR_OUTER;
    const UINT inner = edge & BDR_INNER;
    COLORREF outerTl = 0, outerBr = 0, innerTl = 0, innerBr = 0;
    if (flags & BF_MONO) {
        outerTl = outerBr = GetSysColor(COLOR_WINDOWFRAME);
        innerTl = innerBr = GetSysColor(COLOR_WINDOW);
    } else if (flags & BF_FLAT) {
        outerTl = outerBr = GetSysColor(COLOR_BTNSHADOW);
        innerTl = innerBr = GetSysColor(COLOR_BTNFACE);
    } else {
        // BF_SOFT swaps which of the highlight and light colours goes on the outer and inner
        // top-left rings.
        const bool soft = flags & BF_SOFT;
        if (outer & BDR_RAISEDOUTER) {
            outerTl = GetSysColor(soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT);
            outerBr = GetSysColor(COLOR_3DDKSHADOW);
        } else {
            outerTl = GetSysColor(COLOR_BTNSHADOW);
            outerBr = GetSysColor(COLOR_BTNHIGHLIGHT);
        }
        if (inner & BDR_RAISEDINNER) {
            innerTl = GetSysColor(soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT);
            innerBr = GetSysColor(COLOR_BTNSHADOW);
        } else {
            innerTl = GetSysColor(COLOR_3DDKSHADOW);
            innerBr = GetSysColor(COLOR_3DLIGHT);
        }
    }
    // Each ring is drawn only while the rectangle still has area, so a 1-pixel-wide rect gets its
    // outer ring and then stops instead of drawing on an inverted interior.
    if (outer && !IsEmptyRect(r)) {
        Ring(dc, r, sides, outerTl, outerBr);
        r = Shrink(r, sides);
    }
    if (inner && !IsEmptyRect(r)) {
        Ring(dc, r, sides, innerTl, innerBr);
        r = Shrink(r, sides);
    }
    if ((flags & BF_MIDDLE) && !IsEmptyRect(r))
        Fill(dc, r, GetSysColor((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    return r;
}

// A push-button face; returns its content rectangle.
RECT PushButton(DeviceContext& dc, const RECT& r, UINT state) {
    // A flat button is one shadow-coloured ring around a face fill; its content starts one pixel
    // in on each side.
    if (state & DFCS_FLAT) return DeviceEdge(dc, r, BDR_RAISEDOUTER, BF_RECT | BF_FLAT | BF_MIDDLE);
    // Pushed and checked buttons share a sunken look: a window-frame ring, then a shadow ring,
    // leaving a face two pixels in on every side.
    if (state & (DFCS_PUSHED | DFCS_CHECKED)) {
        Ring(dc, r, BF_RECT, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        const RECT inner = Shrink(r, BF_RECT);
        Ring(dc, inner, BF_RECT, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        const RECT face = Shrink(inner, BF_RECT);
        if (!IsEmptyRect(face)) Fill(dc, face, GetSysColor(COLOR_BTNFACE));
        return face;
    }
    return DeviceEdge(dc, r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
}

enum class Direction { Up, Down, Left, Right };

// A solid triangle centred in `r`, built from pixel rows so it is crisp at every size.
void Arrow(DeviceContext& dc, const RECT& r, Direction direction, COLORREF color) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A 16x16 face gives size (16+1)/4 = 4 rows; Up draws spans of 1, 3, 5 and 7 pixels from cy-2
    // to cy+1, and Down reverses them. The max keeps at least one pixel on tiny faces.
    const int size = std::max(1, (std::min(w, h) + 1) / 4); // rows of the triangle
    const int cx = r.left + w / 2, cy = r.top + h / 2;
    for (int i = 0; i < size; ++i) {
        const int half = (direction == Direction::Up || direction == Direction::Left) ? i : size - 1 - i;
        if (direction == Direction::Up || direction == Direction::Down) {
            const int y = cy - size / 2 + i;
            Fill(dc, {cx - half, y, cx + half + 1, y + 1}, color);
        } else {
            const int x = cx - size / 2 + i;
            Fill(dc, {x, cy - half, x + 1, cy + half + 1}, color);
        }
    }
}

BOOL ScrollButton(DeviceContext& dc, RECT r, UINT state) {
    // The arrow or grip kind is taken from the low byte of `state`; the higher bits carry the
    // pushed and inactive flags.
    const UINT kind = state & 0xFF;
    if (kind == DFCS_SCROLLSIZEGRIP) {
        Fill(dc, r, GetSysColor(COLOR_BTNFACE));
        // Three diagonal lines at offsets 3, 7 and 11 from the bottom-right corner, each running
        // from (right-offset, bottom-1) up to the right edge. The inner limits stop a line from
        // leaving a small rect.
        for (int k = 0; k < 3; ++k) {
            const int offset = 3 + 4 * k;
            for (int i = 0; i < offset && i < r.right - r.left && i < r.bottom - r.top; ++i) {
                Fill(dc, {r.right - offset + i, r.bottom - 1 - i, r.right - offset + i + 1, r.bottom - i},
                     GetSysColor(COLOR_BTNSHADOW));
            }
        }
        return TRUE;
    }
    // DFCS_CHECKED is removed, so only DFCS_PUSHED gives a scroll button its sunken look.
    RECT face = PushButton(dc, r, state & ~DFCS_CHECKED);
    // A pushed button moves its arrow one pixel right and down, so the glyph appears to sink with
    // the face.
    if (state & DFCS_PUSHED) face = {face.left + 1, face.top + 1, face.right + 1, face.bottom + 1};
    const COLORREF color = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    switch (kind) {
    case DFCS_SCROLLUP:
        Arrow(dc, face, Direction::Up, color);
        break;
    case DFCS_SCROLLDOWN:
    // The combo-box drop button uses the same downward arrow as a scroll-down button.
    case DFCS_SCROLLCOMBOBOX:
        Arrow(dc, face, Direction::Down, color);
        break;
    case DFCS_SCROLLLEFT:
        Arrow(dc, face, Direction::Left, color);
        break;
    case DFCS_SCROLLRIGHT:
        Arrow(dc, face, Direction::Right, color);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

BOOL CheckBox(DeviceContext& dc, const RECT& r, UINT state) {
    // The box is at most 13 pixels square and shrinks to fit a smaller rect. It is centred in both
    // directions; only the left and top of `box` are used.
    const int size = std::min<int>(13, std::min(r.right - r.left, r.bottom - r.top));
    const RECT box{r.left + (r.right - r.left - size) / 2, r.top + (r.bottom - r.top - size) / 2, 0, 0};
    const RECT square{box.left, box.top, box.left + size, box.top + size};
    const RECT inner = DeviceEdge(dc, square, EDGE_SUNKEN, BF_RECT);
    Fill(dc, inner, GetSysColor((state & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state & DFCS_CHECKED) {
        const COLORREF color = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
        const int x0 = inner.left + 1, y0 = inner.top + (inner.bottom - inner.top) / 2 - 1;
        // Each of the seven columns is 3 pixels tall. Its top goes y0, y0+1, y0+2, then y0+1, y0,
        // y0-1, y0-2, giving a short stroke down and a longer one up. Columns stop at the inner
        // right edge.
        for (int i = 0; i < 7 && x0 + i < inner.right; ++i) {
            const int y = i < 3 ? y0 + i : y0 + 4 - i;
            Fill(dc, {x0 + i, y, x0 + i + 1, y + 3}, color);
        }
    }
    return TRUE;
}

} // namespace
} // namespace platform::gdi

using namespace platform::gdi;

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    // An empty rect succeeds without drawing and leaves `rect` as it was, even with BF_ADJUST.
    if (IsEmptyRect(*rect)) return TRUE;
    const RECT interior = DeviceEdge(*dc, dc->ToDevice(*rect), edge, flags);
    // The interior is converted back so that BF_ADJUST hands the caller logical coordinates like
    // the rect it passed in.
    if (flags & BF_ADJUST) *rect = dc->ToLogical(interior);
    return TRUE;
}

BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    if (IsEmptyRect(*rect)) return TRUE;
    const RECT r = dc->ToDevice(*rect);
    BOOL result = TRUE;
    switch (type) {
    case DFC_BUTTON:
        if (state & DFCS_BUTTONPUSH) {
            const RECT face = PushButton(*dc, r, state);
            // DFCS_ADJUSTRECT applies only to push buttons; check boxes and scroll buttons never
            // change `rect`.
            if (state & DFCS_ADJUSTRECT) *rect = dc->ToLogical(face);
        } else if ((state & 0xFF) == DFCS_BUTTONCHECK) {
            result = CheckBox(*dc, r, state);
        } else {
            result = FALSE;
        }
        break;
    case DFC_SCROLL:
        result = ScrollButton(*dc, r, state);
        break;
    default:
        result = FALSE;
    }
    return result;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    if (IsEmptyRect(*rect)) return TRUE;
    const RECT r = dc->ToDevice(*rect);
    if (IsEmptyRect(r)) return TRUE;
    // Only pixels where x+y is even are inverted, in their low 24 bits, giving a dotted outline.
    // Because it is an XOR, drawing the same rect again restores the pixels.
    auto invert = [](std::uint32_t& p, int x, int y) {
        if (((x + y) & 1) == 0) p ^= 0x00FFFFFFu;
    };
    dc->ForEachPixel({r.left, r.top, r.right, r.top + 1}, invert);
    // Each side is guarded so that no pixel is inverted twice: the bottom row only when the rect
    // is taller than one row, the sides only between the top and bottom rows, and the right column
    // only when it differs from the left.
    if (r.bottom - 1 > r.top) dc->ForEachPixel({r.left, r.bottom - 1, r.right, r.bottom}, invert);
    if (r.bottom - r.top > 2) {
        dc->ForEachPixel({r.left, r.top + 1, r.left + 1, r.bottom - 1}, invert);
        if (r.right - 1 > r.left) dc->ForEachPixel({r.right - 1, r.top + 1, r.right, r.bottom - 1}, invert);
    }
    return TRUE;
}
