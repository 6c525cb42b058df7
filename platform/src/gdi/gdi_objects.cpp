// Pens, brushes, fonts, bitmaps and regions: creation, stock objects, DeleteObject and GetObjectW.
#include "gdi/device_context.h"
#include "gdi/font_face.h"
#include "gdi/gdi_object.h"
#include "internal/window_surface.h"
#include "win/colors.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::gdi {

// The table is created on first use and lives for the whole process; every handle kind in this
// file shares it.
GdiObjectTable& GdiObjects() {
    static GdiObjectTable table;
    return table;
}

// The table takes ownership of the moved object and returns the handle that later Resolve and
// Remove calls use.
HGDIOBJ AddObject(GdiObject object) {
    return GdiObjects().Add(std::make_unique<GdiObject>(std::move(object)));
}

// Each side must be 1..32767 and the area at most 64Mi pixels, so 10000x10000 (100,000,000 pixels)
// is refused even though both sides fit.
cairo_surface_t* CreateImageSurface(cairo_format_t format, int width, int height) {
    // Beyond this a picture is a mistake, not a request; refuse instead of exhausting memory.
    constexpr long long kMaxPixels = 64LL * 1024 * 1024;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
    if (static_cast<long long>(width) * height > kMaxPixels) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
    // Cairo returns an error surface rather than null when it cannot allocate, so the status must
    // be checked and that surface destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

HBITMAP AddBitmap(cairo_surface_t* surface) {
    // A null surface gives a null handle, so callers can pass CreateImageSurface's result straight
    // in without checking it first.
    if (!surface) return nullptr;
    GdiObject object;
    Bitmap& bitmap = object.value.emplace<Bitmap>();
    bitmap.surface = surface;
    return reinterpret_cast<HBITMAP>(AddObject(std::move(object)));
}

COLORREF BrushColor(const Brush& brush) {
    // A system-colour brush looks up its colour on every call, so it follows later scheme changes;
    // other brushes return their stored colour.
    return brush.sysColorIndex >= 0 ? GetSysColor(brush.sysColorIndex) : brush.color;
}

namespace {

LOGFONTW MakeLogFont(LONG height, LONG weight, const char16_t* face) {
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most LF_FACESIZE-1 characters, so a longer name is cut short.
    for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
    return lf;
}

HGDIOBJ MakeStock(int index) {
    GdiObject object;
    // Marking the object stock makes DeleteObject return TRUE without removing it, so the cached
    // handle in GetStockObject stays valid.
    object.stock = true;
    auto brush = [&](UINT style, COLORREF color) {
        Brush& b = object.value.emplace<Brush>();
        b.style = style;
        b.color = color;
    };
    auto pen = [&](int style, COLORREF color) { object.value.emplace<Pen>(Pen{style, 1, color}); };
    // The face comes from FontFaceFor, so stock fonts that share a LOGFONTW share one face.
    auto font = [&](const LOGFONTW& lf) { object.value.emplace<Font>(Font{lf, FontFaceFor(lf)}); };
    switch (index) {
    case WHITE_BRUSH:
        brush(BS_SOLID, RGB(255, 255, 255));
        break;
    case LTGRAY_BRUSH:
        brush(BS_SOLID, RGB(192, 192, 192));
        break;
    case GRAY_BRUSH:
        brush(BS_SOLID, RGB(128, 128, 128));
        break;
    case DKGRAY_BRUSH:
        brush(BS_SOLID, RGB(64, 64, 64));
        break;
    case BLACK_BRUSH:
        brush(BS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_BRUSH:
        brush(BS_NULL, 0);
        break;
    // DC_BRUSH and DC_PEN begin as white and black.
    case DC_BRUSH:
        brush(BS_SOLID, RGB(255, 255, 255));
        break;
    case WHITE_PEN:
        pen(PS_SOLID, RGB(255, 255, 255));
        break;
    case BLACK_PEN:
        pen(PS_SOLID, RGB(0, 0, 0));
        break;
    case NULL_PEN:
        pen(PS_NULL, 0);
        break;
    case DC_PEN:
        pen(PS_SOLID, RGB(0, 0, 0));
        break;
    case DEFAULT_GUI_FONT:
    case ANSI_VAR_FONT:
        font(MakeLogFont(-11, FW_NORMAL, u"MS Shell Dlg"));
        break;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
        font(MakeLogFont(16, FW_BOLD, u"System"));
        break;
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        font(MakeLogFont(-13, FW_NORMAL, u"Courier New"));
        break;
    default:
        return nullptr;
    }
    return AddObject(std::move(object));
}

} // namespace

HBITMAP DefaultBitmap() {
    static HBITMAP bitmap = [] {
        HBITMAP made = AddBitmap(CreateImageSurface(CAIRO_FORMAT_RGB24, 1, 1));
        // Marked stock so a DeleteObject on the default bitmap leaves it in the table for later
        // memory DCs.
        GdiObjects().Get(AsObject(made))->stock = true;
        return made;
    }();
    return bitmap;
}

} // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ GetStockObject(int index) {
    // Each stock object is made on first request and its handle cached. An index inside 0..19 that
    // MakeStock does not know leaves a null slot, which is tried again on every call.
    static std::array<HGDIOBJ, 20> stock{};
    if (index < 0 || index >= static_cast<int>(stock.size())) return nullptr;
    if (!stock[index]) stock[index] = MakeStock(index);
    return stock[index];
}

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* object = GdiObjects().Get(handle);
    if (!object) return FALSE;
    if (object->stock) return TRUE;
    // A bitmap whose recorded DC still resolves cannot be deleted. If that DC is already gone, the
    // bitmap is removed normally.
    if (auto* bitmap = std::get_if<Bitmap>(&object->value); bitmap && bitmap->selectedInto) {
        // Still selected into a memory DC: the DC owns its use; the caller must select it out first.
        if (ResolveDc(bitmap->selectedInto)) return FALSE;
    }
    GdiObjects().Remove(handle);
    return TRUE;
}

DWORD GetObjectType(HGDIOBJ handle) {
    if (GdiObject* object = GdiObjects().Get(handle)) {
        static constexpr DWORD kTypes[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION};
        // The entries must stay in the order of GdiObject's variant alternatives (Pen, Brush,
        // Font, Bitmap, Region), because the variant index picks the type.
        return kTypes[object->value.index()];
    }
    // Handles not in the object table are tried as device contexts, so both kinds can be passed to
    // this function.
    if (DeviceContext* dc = ResolveDc(reinterpret_cast<HDC>(handle)))
        return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    return 0;
}

int GetObjectW(HGDIOBJ handle, int size, void* buffer) {
    GdiObject* object = GdiObjects().Get(handle);
    if (!object) return 0;
    // A null buffer asks for the size needed; a buffer smaller than the structure gets 0 and
    // nothing is copied.
    auto copy = [&](const auto& value) -> int {
        const int needed = static_cast<int>(sizeof(value));
        if (!buffer) return needed;
        if (size < needed) return 0;
        std::memcpy(buffer, &value, sizeof(value));
        return needed;
    };
    if (auto* pen = std::get_if<Pen>(&object->value))
        return copy(LOGPEN{static_cast<UINT>(pen->style), POINT{pen->width, 0}, pen->color});
    if (auto* brush = std::get_if<Brush>(&object->value))
        return copy(LOGBRUSH{brush->style, BrushColor(*brush), 0});
    if (auto* font = std::get_if<Font>(&object->value)) return copy(font->logFont);
    if (auto* bitmap = std::get_if<Bitmap>(&object->value)) {
        BITMAP info;
        info.bmWidth = bitmap->Width();
        info.bmHeight = bitmap->Height();
        info.bmWidthBytes = cairo_image_surface_get_stride(bitmap->surface);
        info.bmPlanes = 1;
        // A bitmap always reports one plane of 32 bits per pixel, with the cairo stride as its row
        // width in bytes.
        info.bmBitsPixel = 32;
        return copy(info);
    }
    return 0;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Styles outside PS_SOLID..PS_INSIDEFRAME give null. A width of 0 or less becomes 1, and only
    // the low 24 bits of the colour are kept.
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    GdiObject object;
    object.value.emplace<Pen>(Pen{style, std::max(width, 1), color & 0xFFFFFF});
    return reinterpret_cast<HPEN>(AddObject(std::move(object)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    return pen ? CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    GdiObject object;
    Brush& brush = object.value.emplace<Brush>();
    // Only the low 24 bits of the colour are kept, as in CreatePen.
    brush.color = color & 0xFFFFFF;
    return reinterpret_cast<HBRUSH>(AddObject(std::move(object)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* info) {
    if (!info) return nullptr;
    if (info->lbStyle == BS_SOLID) return CreateSolidBrush(info->lbColor);
    if (info->lbStyle == BS_NULL) {
        GdiObject object;
        object.value.emplace<Brush>().style = BS_NULL;
        return reinterpret_cast<HBRUSH>(AddObject(std::move(object)));
    }
    // For BS_PATTERN, lbHatch carries the bitmap handle; any other style besides solid and null
    // gives null.
    if (info->lbStyle == BS_PATTERN) return CreatePatternBrush(reinterpret_cast<HBITMAP>(info->lbHatch));
    return nullptr;
}

HBRUSH CreatePatternBrush(HBITMAP handle) {
    Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (!bitmap) return nullptr;
    // The brush gets its own RGB24 copy, so deleting or redrawing the source bitmap later does not
    // change the brush.
    cairo_surface_t* copy = CreateImageSurface(CAIRO_FORMAT_RGB24, bitmap->Width(), bitmap->Height());
    if (!copy) return nullptr;
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, bitmap->surface, 0, 0);
    // SOURCE replaces the new surface's pixels with the bitmap's rather than blending with them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    GdiObject object;
    Brush& brush = object.value.emplace<Brush>();
    brush.style = BS_PATTERN;
    brush.pattern = copy;
    return reinterpret_cast<HBRUSH>(AddObject(std::move(object)));
}

HFONT CreateFontIndirectW(const LOGFONTW* logFont) {
    if (!logFont) return nullptr;
    GdiObject object;
    // The LOGFONTW is stored by value, so GetObjectW returns the caller's fields as given.
    object.value.emplace<Font>(Font{*logFont, FontFaceFor(*logFont)});
    return reinterpret_cast<HFONT>(AddObject(std::move(object)));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName) {
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // A null faceName skips the copy; longer names are cut to LF_FACESIZE-1 characters.
    for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = faceName[i];
    return CreateFontIndirectW(&lf);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    // The DC is only checked for existence; the bitmap is RGB24 whatever the DC draws on.
    if (!ResolveDc(hdc)) return nullptr;
    return AddBitmap(CreateImageSurface(CAIRO_FORMAT_RGB24, width, height));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || bitsPerPixel != 32) return nullptr;
    cairo_surface_t* surface = CreateImageSurface(CAIRO_FORMAT_ARGB32, width, height);
    if (!surface) return nullptr;
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // The source is read as tightly packed rows of width*4 bytes, with no padding between rows.
    const auto* source = static_cast<const std::uint8_t*>(bits);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (!source) {
                // Without source bits every pixel is opaque black.
                row[x] = 0xFF000000u;
                continue;
            }
            const std::uint8_t* p = source + (static_cast<std::size_t>(y) * width + x) * 4;
            // Rows are blue, green, red, alpha; premultiply for cairo.
            const std::uint32_t a = p[3];
            // Premultiplied with rounding: red 200 at alpha 128 becomes (200*128+127)/255 = 100.
            auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (mul(p[2]) << 16) | (mul(p[1]) << 8) | mul(p[0]);
        }
    }
    // The pixels were written directly into the surface's memory, so cairo must be told before the
    // surface is drawn from.
    cairo_surface_mark_dirty(surface);
    return AddBitmap(surface);
}

BOOL GetBitmapDimensionEx(HBITMAP handle, SIZE* size) {
    Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (!bitmap || !size) return FALSE;
    *size = {bitmap->Width(), bitmap->Height()};
    return TRUE;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    GdiObject object;
    // Corners are sorted, so (10,5,0,0) and (0,0,10,5) both make the rect {0,0,10,5}.
    object.value.emplace<Region>(
        RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return reinterpret_cast<HRGN>(AddObject(std::move(object)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
    Region* target = Resolve<Region>(destination);
    Region* first = Resolve<Region>(source1);
    if (!target || !first) return ERROR;
    // The work is done on a copy of the first source, so the destination may be one of the
    // sources. On any error the destination is left unchanged.
    Region result(*first);
    // RGN_COPY ignores source2, which may then be null or invalid.
    if (mode != RGN_COPY) {
        Region* second = Resolve<Region>(source2);
        if (!second) return ERROR;
        switch (mode) {
        case RGN_AND:
            cairo_region_intersect(result.get(), second->get());
            break;
        case RGN_OR:
            cairo_region_union(result.get(), second->get());
            break;
        case RGN_XOR:
            cairo_region_xor(result.get(), second->get());
            break;
        case RGN_DIFF:
            cairo_region_subtract(result.get(), second->get());
            break;
        default:
            return ERROR;
        }
    }
    *target = std::move(result);
    return target->Complexity();
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    Region* region = Resolve<Region>(handle);
    if (!region) return FALSE;
    *region = Region(
        RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return TRUE;
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    Region* region = Resolve<Region>(handle);
    if (!region) return ERROR;
    region->Translate(dx, dy);
    return region->Complexity();
}

bool platform::internal::GetRegionRectangles(HRGN handle, std::vector<RECT>& rectangles) {
    const Region* region = Resolve<Region>(handle);
    if (!region) return false;
    // The output is cleared only after the handle resolves, so a bad handle leaves the caller's
    // vector untouched.
    rectangles.clear();
    for (int i = 0; i < region->RectCount(); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region->get(), i, &r);
        // Cairo rectangles are position plus size; they are converted to right and bottom edges.
        rectangles.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
    }
    return true;
}

int GetRgnBox(HRGN handle, RECT* box) {
    Region* region = Resolve<Region>(handle);
    if (!region || !box) return ERROR;
    *box = region->Empty() ? RECT{} : region->Box();
    return region->Complexity();
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    Region* region = Resolve<Region>(handle);
    return region && region->Contains(x, y);
}

BOOL RectInRegion(HRGN handle, const RECT* rect) {
    Region* region = Resolve<Region>(handle);
    return region && rect && region->Overlaps(*rect);
}

BOOL EqualRgn(HRGN handle1, HRGN handle2) {
    Region* a = Resolve<Region>(handle1);
    Region* b = Resolve<Region>(handle2);
    // A handle that does not resolve to a region makes the comparison false, even when both
    // handles are equal.
    return a && b && cairo_region_equal(a->get(), b->get());
}
