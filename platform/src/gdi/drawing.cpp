// Raster output: fills, rectangles, lines, pixels and block transfers, pixel-exact.
#include "gdi/brush_paint.h"
#include "win/colors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform::gdi {

// Handle values 1 to 31 are taken as a system colour index plus one and give a solid colour
// without any brush lookup. An unresolvable handle or a BS_NULL brush gives the empty paint, a
// pattern brush with a bitmap gives its surface, and the stock DC brush uses the DC's current
// brush colour instead of its own.
BrushPaint PaintOf(const DeviceContext& dc, HBRUSH handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= 1 && value <= 31) return {BrushPaint::Kind::Solid, GetSysColor(static_cast<int>(value) - 1)};
    Brush* brush = Resolve<Brush>(handle);
    if (!brush || brush->style == BS_NULL) return {};
    if (brush->style == BS_PATTERN && brush->pattern) return {BrushPaint::Kind::Pattern, 0, brush->pattern};
    if (AsObject(handle) == GetStockObject(DC_BRUSH)) return {BrushPaint::Kind::Solid, dc.state.dcBrushColor};
    return {BrushPaint::Kind::Solid, BrushColor(*brush)};
}

// Returns false only when there is no paint or the rectangle is empty. With no drawing target it
// still returns true but adds no damage. The cairo state is restored so the shared context keeps
// its source.
bool FillDeviceRect(DeviceContext& dc, const RECT& r, const BrushPaint& paint) {
    if (paint.kind == BrushPaint::Kind::None || IsEmptyRect(r)) return false;
    cairo_t* cr = dc.Cairo();
    if (!cr) return true;
    cairo_save(cr);
    if (paint.kind == BrushPaint::Kind::Solid) {
        SetSourceColor(cr, paint.color);
    } else {
        // Pattern tiles are aligned to device (0,0) and sampled with nearest filtering, so each
        // pixel copies one tile pixel.
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(paint.pattern);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_set_source(cr, pattern);
        // cairo_set_source keeps its own reference, so dropping this one leaves the source valid
        // until the restore.
        cairo_pattern_destroy(pattern);
    }
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_restore(cr);
    dc.AddDamage(r);
    return true;
}

// The tile wraps with a true modulo so negative coordinates stay inside it: x = -3 on a tile 8
// wide gives ((-3 % 8) + 8) % 8 = 5.
std::uint32_t BrushPixelAt(const BrushPaint& paint, int x, int y) {
    if (paint.kind != BrushPaint::Kind::Pattern) return PixelOf(paint.color);
    const int w = cairo_image_surface_get_width(paint.pattern);
    const int h = cairo_image_surface_get_height(paint.pattern);
    const int px = ((x % w) + w) % w;
    const int py = ((y % h) + h) % h;
    const unsigned char* data = cairo_image_surface_get_data(paint.pattern);
    return reinterpret_cast<const std::uint32_t*>(data +
                                                  py * cairo_image_surface_get_stride(paint.pattern))[px];
}

namespace {

struct PenPaint {
    bool visible = false;
    COLORREF color = 0;
    int width = 1;
    int style = PS_SOLID;
};

// A pen handle that does not resolve draws as a one-pixel black solid pen. PS_NULL gives an
// invisible pen, and the stock DC pen takes the DC's pen colour.
PenPaint PenOf(const DeviceContext& dc) {
    Pen* pen = Resolve<Pen>(dc.state.pen);
    if (!pen) return {true, 0, 1, PS_SOLID};
    if (pen->style == PS_NULL) return {};
    const COLORREF color = dc.state.pen == GetStockObject(DC_PEN) ? dc.state.dcPenColor : pen->color;
    return {true, color, dc.WidthToDevice(pen->width), pen->style};
}

// Dash patterns of cosmetic styled pens, in pixels on, off, on, off...
std::vector<int> DashesOf(int style) {
    // Solid and unlisted styles give an empty list, which DrawDeviceLine treats as an undashed
    // line.
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// Pen pixels honour the binary raster operation; anything but copying needs pixel access.
void PaintPen(DeviceContext& dc, cairo_t* cr, const RECT& r, COLORREF color) {
    const int rop = dc.state.rop2;
    // Copying, and any drawing on a target without pixel access, goes through cairo. Other modes
    // are applied pixel by pixel, and modes not in the switch write the pen colour.
    if (rop == R2_COPYPEN || !dc.IsRaster()) {
        SetSourceColor(cr, color);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
        dc.AddDamage(r);
        return;
    }
    // Alpha is stripped from the pen so XOR and NOT leave the destination's alpha byte untouched.
    const std::uint32_t pen = PixelOf(color) & 0xFFFFFFu;
    dc.ForEachPixel(r, [&](std::uint32_t& p, int, int) {
        switch (rop) {
        case R2_NOT:
            p ^= 0xFFFFFFu;
            break;
        case R2_XORPEN:
            p ^= pen;
            break;
        case R2_BLACK:
            p = 0xFF000000u;
            break;
        case R2_WHITE:
            p = 0xFFFFFFFFu;
            break;
        default:
            p = 0xFF000000u | pen;
        }
    });
}

// A line from a to b in device pixels, b itself not drawn (Bresenham, like the platform).
void DrawDeviceLine(DeviceContext& dc, POINT a, POINT b) {
    const PenPaint pen = PenOf(dc);
    // Invisible pens and zero-length lines draw nothing.
    if (!pen.visible || a == b) return;
    cairo_t* cr = dc.Cairo();
    if (!cr) return;
    cairo_save(cr);
    const std::vector<int> dashes = DashesOf(pen.style);
    // A square of pen width is centred on each path pixel: width 3 covers x-1..x+1, and width 4
    // covers x-2..x+1.
    const int half = pen.width / 2;
    // In opaque background mode, dash gaps are painted in the background colour instead of being
    // skipped.
    const bool fillGaps = dc.state.bkMode == OPAQUE;
    if (dashes.empty() && (a.x == b.x || a.y == b.y)) {
        // Horizontal or vertical: one rectangle.
        RECT r;
        if (a.y == b.y) {
            // The end point is excluded on either direction: a = (10,5) and b = (3,5) gives
            // columns 4..10.
            const int x0 = a.x < b.x ? a.x : b.x + 1;
            const int x1 = a.x < b.x ? b.x : a.x + 1;
            r = {x0, a.y - half, x1, a.y - half + pen.width};
        } else {
            const int y0 = a.y < b.y ? a.y : b.y + 1;
            const int y1 = a.y < b.y ? b.y : a.y + 1;
            r = {a.x - half, y0, a.x - half + pen.width, y1};
        }
        PaintPen(dc, cr, r, pen.color);
    } else {
        // dy is kept negative so one error term steps both axes. The loop ends on reaching b, so b
        // is never drawn.
        const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
        const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
        int err = dx + dy;
        int x = a.x, y = a.y;
        // dashLeft counts the pixels left in the current segment, and even indices are drawn. With
        // PS_DOT, pixels 0-2 are on and 3-5 off. Each call starts again at the first dash.
        int dashIndex = 0, dashLeft = dashes.empty() ? 0 : dashes[0];
        while (!(x == b.x && y == b.y)) {
            bool on = true;
            if (!dashes.empty()) {
                on = dashIndex % 2 == 0;
                if (--dashLeft == 0) {
                    dashIndex = (dashIndex + 1) % static_cast<int>(dashes.size());
                    dashLeft = dashes[dashIndex];
                }
            }
            if (on || fillGaps) {
                const RECT r{x - half, y - half, x - half + pen.width, y - half + pen.width};
                PaintPen(dc, cr, r, on ? pen.color : dc.state.bkColor);
            }
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    cairo_restore(cr);
}

// The ternary raster operation on 24-bit colours: bit i of the code is the result for
// pattern/source/destination bits (i >> 2, i >> 1, i) & 1.
std::uint32_t Ternary(DWORD rop, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    // Each set bit i of the code ORs in the minterm chosen by i. A code of 0xCC sets bits 2, 3, 6
    // and 7, all with bit 1 set, so the result reduces to s.
    const std::uint32_t code = (rop >> 16) & 0xFF;
    std::uint32_t result = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(code & (1u << i))) continue;
        result |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return result & 0xFFFFFF;
}

bool UsesSource(DWORD rop) {
    const DWORD code = (rop >> 16) & 0xFF;
    // Bits 0, 1, 4 and 5 hold the results for a zero source bit and bits 2, 3, 6 and 7 those for a
    // one. If the two halves match, the source never matters. For 0xF0, (0xF0 >> 2) & 0x33 = 0x30
    // = 0xF0 & 0x33.
    return ((code >> 2) & 0x33) != (code & 0x33);
}

// Reads one raw ARGB32 pixel through the row stride. The caller keeps x and y inside the surface
// and flushes it first.
std::uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
}

// Fills the current path with the selected brush (solid brushes only) and outlines it with the pen.
void FillAndStrokePath(DeviceContext& dc, cairo_t* cr) {
    const BrushPaint paint = PaintOf(dc, reinterpret_cast<HBRUSH>(dc.state.brush));
    // Only solid brushes fill. fill_preserve keeps the path for the outline.
    if (paint.kind == BrushPaint::Kind::Solid) {
        SetSourceColor(cr, paint.color);
        cairo_fill_preserve(cr);
    }
    const PenPaint pen = PenOf(dc);
    if (pen.visible) {
        SetSourceColor(cr, pen.color);
        cairo_set_line_width(cr, pen.width);
        cairo_stroke(cr);
    }
    // Clears the path so later drawing on the shared context starts empty.
    cairo_new_path(cr);
}

} // namespace

} // namespace platform::gdi

using namespace platform::gdi;

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    if (IsEmptyRect(*rect)) return TRUE;
    const BrushPaint paint = PaintOf(*dc, brush);
    // An invalid handle fails, but a BS_NULL brush succeeds without drawing.
    if (paint.kind == BrushPaint::Kind::None && !Resolve<Brush>(brush)) return FALSE;
    FillDeviceRect(*dc, dc->ToDevice(*rect), paint);
    return TRUE;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    if (IsEmptyRect(*rect)) return TRUE;
    const BrushPaint paint = PaintOf(*dc, brush);
    const RECT r = dc->ToDevice(*rect);
    if (IsEmptyRect(r)) return TRUE;
    // The top and bottom strips span the full width, and the sides fill the rows between them. For
    // {0,0,4,3}, rows 0 and 2 are full, and row 1 gets columns 0 and 3.
    FillDeviceRect(*dc, {r.left, r.top, r.right, r.top + 1}, paint);
    FillDeviceRect(*dc, {r.left, r.bottom - 1, r.right, r.bottom}, paint);
    FillDeviceRect(*dc, {r.left, r.top + 1, r.left + 1, r.bottom - 1}, paint);
    FillDeviceRect(*dc, {r.right - 1, r.top + 1, r.right, r.bottom - 1}, paint);
    return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect) return FALSE;
    if (IsEmptyRect(*rect)) return TRUE;
    // Flips the colour bits and keeps alpha. Only raster targets are affected.
    dc->ForEachPixel(dc->ToDevice(*rect), [](std::uint32_t& p, int, int) { p ^= 0x00FFFFFFu; });
    return TRUE;
}

BOOL FillRgn(HDC hdc, HRGN handle, HBRUSH brush) {
    DeviceContext* dc = ResolveDc(hdc);
    Region* region = Resolve<Region>(handle);
    if (!dc || !region) return FALSE;
    const BrushPaint paint = PaintOf(*dc, brush);
    // The region's rectangles are used as device pixels, without mapping.
    for (int i = 0; i < region->RectCount(); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region->get(), i, &r);
        FillDeviceRect(*dc, {r.x, r.y, r.x + r.width, r.y + r.height}, paint);
    }
    return TRUE;
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    RECT r = dc->ToDevice(RECT{left, top, right, bottom});
    const PenPaint pen = PenOf(*dc);
    if (!pen.visible) {
        // Without a pen the platform's rectangle is one pixel smaller on the right and bottom.
        r.right -= 1;
        r.bottom -= 1;
    }
    if (IsEmptyRect(r)) return TRUE;
    // The border is at most half the shorter side plus one. For a 10x6 rectangle with a 5-pixel
    // pen, w = min(5, 6/2 + 1) = 4, and the interior fill is empty.
    const int w =
        pen.visible ? std::min<int>(pen.width, std::min(r.right - r.left, r.bottom - r.top) / 2 + 1) : 0;
    // The interior uses the selected brush, while the border strips follow the binary raster
    // operation.
    FillDeviceRect(*dc, {r.left + w, r.top + w, r.right - w, r.bottom - w},
                   PaintOf(*dc, reinterpret_cast<HBRUSH>(dc->state.brush)));
    if (w > 0) {
        if (cairo_t* cr = dc->Cairo()) {
            PaintPen(*dc, cr, {r.left, r.top, r.right, r.top + w}, pen.color);
            PaintPen(*dc, cr, {r.left, r.bottom - w, r.right, r.bottom}, pen.color);
            PaintPen(*dc, cr, {r.left, r.top + w, r.left + w, r.bottom - w}, pen.color);
            PaintPen(*dc, cr, {r.right - w, r.top + w, r.right, r.bottom - w}, pen.color);
        }
    }
    return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    const RECT r = dc->ToDevice(RECT{left, top, right, bottom});
    if (IsEmptyRect(r)) return TRUE;
    cairo_t* cr = dc->Cairo();
    if (!cr) return TRUE;
    cairo_save(cr);
    cairo_translate(cr, (r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    // A radius of (width - 1) / 2 keeps the outline inside the box: a box 11 wide centred at 5.5
    // gets radius 5.
    cairo_scale(cr, (r.right - r.left - 1) / 2.0, (r.bottom - r.top - 1) / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring undoes the scaling but keeps the arc, because cairo stores the path in device
    // space.
    cairo_restore(cr);
    FillAndStrokePath(*dc, cr);
    dc->AddDamage(r);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = ResolveDc(hdc);
    // Fewer than two points fail.
    if (!dc || !points || count < 2) return FALSE;
    cairo_t* cr = dc->Cairo();
    if (!cr) return TRUE;
    // Bounds start inverted so the first point sets them.
    RECT bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < count; ++i) {
        const POINT p = dc->ToDevice(points[i]);
        // Pixel centres, so edges land on the same pixels as the platform's fill.
        if (i == 0)
            cairo_move_to(cr, p.x + 0.5, p.y + 0.5);
        else
            cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x + 1),
                  std::max(bounds.bottom, p.y + 1)};
    }
    cairo_close_path(cr);
    FillAndStrokePath(*dc, cr);
    // One extra pixel on each side covers a stroke that spills past the vertices.
    dc->AddDamage(RECT{bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1});
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !points || count < 2) return FALSE;
    // Each segment leaves out its end point, so shared vertices are drawn once and the last point
    // is not drawn.
    for (int i = 1; i < count; ++i) DrawDeviceLine(*dc, dc->ToDevice(points[i - 1]), dc->ToDevice(points[i]));
    return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.position;
    dc->state.position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return FALSE;
    // The position is stored in logical units, so a mapping change between calls applies to the
    // next line.
    DrawDeviceLine(*dc, dc->ToDevice(dc->state.position), dc->ToDevice(POINT{x, y}));
    dc->state.position = {x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* position) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !position) return FALSE;
    *position = dc->state.position;
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return CLR_INVALID;
    const POINT p = dc->ToDevice(POINT{x, y});
    if (!dc->EffectiveClip().Contains(p.x, p.y)) return CLR_INVALID;
    // The colour is masked to 24 bits, and that value is returned even though it is not read back.
    color &= 0xFFFFFF;
    if (dc->IsRaster()) {
        dc->ForEachPixel(RECT{p.x, p.y, p.x + 1, p.y + 1},
                         [color](std::uint32_t& px, int, int) { px = PixelOf(color); });
    } else {
        FillDeviceRect(*dc, RECT{p.x, p.y, p.x + 1, p.y + 1}, {BrushPaint::Kind::Solid, color});
    }
    return color;
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !dc->IsRaster()) return CLR_INVALID;
    const POINT p = dc->ToDevice(POINT{x, y});
    if (!dc->EffectiveClip().Contains(p.x, p.y)) return CLR_INVALID;
    cairo_surface_t* surface = dc->Surface();
    // Device coordinates are offset by surfaceOrigin to address the backing surface, which a
    // window DC shares.
    const int sx = p.x + dc->surfaceOrigin.x, sy = p.y + dc->surfaceOrigin.y;
    if (sx < 0 || sy < 0 || sx >= cairo_image_surface_get_width(surface) ||
        sy >= cairo_image_surface_get_height(surface))
        return CLR_INVALID;
    // Flushing makes pending cairo drawing visible before the raw data is read.
    cairo_surface_flush(surface);
    return ColorOfPixel(PixelAt(surface, sx, sy));
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    DeviceContext* dst = ResolveDc(destination);
    if (!dst) return FALSE;
    const RECT target = dst->ToDevice(RECT{x, y, x + width, y + height});
    if (IsEmptyRect(target)) return TRUE;
    const BrushPaint brush = PaintOf(*dst, reinterpret_cast<HBRUSH>(dst->state.brush));
    if (!UsesSource(rop)) {
        // PATCOPY always reports success, even when the paint is empty.
        if (rop == PATCOPY) return FillDeviceRect(*dst, target, brush) || TRUE;
        if (rop == BLACKNESS || rop == WHITENESS) {
            FillDeviceRect(*dst, target,
                           {BrushPaint::Kind::Solid, rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255)});
            return TRUE;
        }
        // Other source-less operations pass a zero source. The brush is sampled at device
        // coordinates, so patterns stay aligned across calls.
        dst->ForEachPixel(target, [&](std::uint32_t& p, int px, int py) {
            p = 0xFF000000u | Ternary(rop, BrushPixelAt(brush, px, py), 0, p);
        });
        return TRUE;
    }
    DeviceContext* src = ResolveDc(source);
    if (!src || !src->IsRaster()) return FALSE;
    const RECT from = src->ToDevice(RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight});
    if (IsEmptyRect(from)) return TRUE;
    cairo_surface_t* sourceSurface = src->Surface();
    cairo_surface_flush(sourceSurface);
    // A copy of the source area, so overlapping copies within one surface read the old pixels.
    cairo_surface_t* copy =
        CreateImageSurface(CAIRO_FORMAT_ARGB32, from.right - from.left, from.bottom - from.top);
    if (!copy) return FALSE;
    {
        cairo_t* cr = cairo_create(copy);
        // The offset places the source area at (0,0) of the copy, and the SOURCE operator replaces
        // pixels rather than blending them.
        cairo_set_source_surface(cr, sourceSurface, -(from.left + src->surfaceOrigin.x),
                                 -(from.top + src->surfaceOrigin.y));
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // A plain copy is scaled by cairo with nearest filtering, clipped to the target so edge pixels
    // do not spread.
    if (rop == SRCCOPY) {
        if (cairo_t* cr = dst->Cairo()) {
            cairo_save(cr);
            cairo_rectangle(cr, target.left, target.top, target.right - target.left,
                            target.bottom - target.top);
            cairo_clip(cr);
            cairo_translate(cr, target.left, target.top);
            cairo_scale(cr, static_cast<double>(target.right - target.left) / (from.right - from.left),
                        static_cast<double>(target.bottom - target.top) / (from.bottom - from.top));
            cairo_set_source_surface(cr, copy, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
            cairo_restore(cr);
            dst->AddDamage(target);
        }
    } else {
        const int cw = from.right - from.left, ch = from.bottom - from.top;
        const int tw = target.right - target.left, th = target.bottom - target.top;
        cairo_surface_flush(copy);
        dst->ForEachPixel(target, [&](std::uint32_t& p, int px, int py) {
            // Each target pixel maps to one copy pixel by integer scaling. With cw 4 and tw 8, an
            // offset of 5 reads column 5*4/8 = 2, and min keeps the index inside the copy.
            const int cx = std::min(cw - 1, (px - target.left) * cw / tw);
            const int cy = std::min(ch - 1, (py - target.top) * ch / th);
            p = 0xFF000000u | Ternary(rop, BrushPixelAt(brush, px, py), PixelAt(copy, cx, cy), p);
        });
    }
    cairo_surface_destroy(copy);
    return TRUE;
}

BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    // Same source and target size, so no scaling happens.
    return StretchBlt(destination, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    // Operations that read a source fail here, since there is no source DC.
    if (UsesSource(rop)) return FALSE;
    return StretchBlt(hdc, x, y, width, height, nullptr, 0, 0, 0, 0, rop);
}
