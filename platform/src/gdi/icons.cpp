// Bitmaps and icons from PNG data, icons and cursors, and the system ones drawn as vector shapes.
#include "gdi/brush_paint.h"
#include "gdi/icon.h"
#include "gdi/image_paint.h"
#include "gdi/text_encoding.h"
#include "internal/cursor_shape.h"
#include "win/colors.h"
#include "win/draw.h"

#include <cmath>
#include <cstring>
#include <map>

namespace platform::gdi {

// Function-local static, so the table is built on first use and every function here shares the
// same set of icon and cursor handles.
IconTable& Icons() {
    static IconTable table;
    return table;
}

// A null image yields a null handle without creating an entry. The surface pointer is stored as
// passed, so callers hand over a surface they no longer use themselves.
HICON AddIcon(cairo_surface_t* image, bool isIcon, POINT hotspot) {
    if (!image) return nullptr;
    auto icon = std::make_unique<Icon>();
    icon->image = image;
    icon->isIcon = isIcon;
    icon->hotspot = hotspot;
    return Icons().Add(std::move(icon));
}

namespace {

// Cursor over an in-memory PNG buffer for the cairo stream reader; offset counts the bytes already
// handed out and never exceeds size.
struct PngReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset = 0;
};

// Read callback for cairo_image_surface_create_from_png_stream: each call copies exactly length
// bytes from the current offset and advances it.
cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // Written as a subtraction so it cannot overflow; since offset never passes size, a request
    // longer than what remains fails the whole read and nothing is copied.
    if (reader->size - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Copies any image surface into a new ARGB32 surface.
cairo_surface_t* ToArgb(cairo_surface_t* source) {
    // A failed allocation returns null before any drawing context is created.
    cairo_surface_t* copy = CreateImageSurface(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(source),
                                               cairo_image_surface_get_height(source));
    if (!copy) return nullptr;
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_surface(cr, source, 0, 0);
    // SOURCE replaces the destination instead of blending, so the copy keeps the source's alpha
    // exactly; an RGB24 source comes out fully opaque.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

// Fills the current path black, then strokes the same path with a 1-pixel white edge;
// fill_preserve keeps the path alive for the stroke.
void Outline(cairo_t* cr) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Draws a two-headed arrow on the 32×32 cursor grid, horizontal by default, with tips at (6,16)
// and (26,16) and a shaft from y 14 to 18.
void DoubleArrow(cairo_t* cr, bool horizontal) {
    // Rotating a quarter turn about the centre (16,16) turns the same point list into the vertical
    // arrow.
    if (!horizontal) {
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, M_PI / 2);
        cairo_translate(cr, -16, -16);
    }
    const double pts[][2] = {{6, 16},  {11, 11}, {11, 14}, {21, 14}, {21, 11},
                             {26, 16}, {21, 21}, {21, 18}, {11, 18}, {11, 21}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    Outline(cr);
}

// Hot spots follow the platform's conventions: the tip of the arrow and the hand's finger, the
// centre of the others.
cairo_surface_t* DrawCursor(CursorShape shape, POINT& hotspot) {
    // Every system cursor is drawn on a 32×32 ARGB canvas; hotspot is an output parameter set for
    // every shape.
    cairo_surface_t* surface = CreateImageSurface(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(surface);
    // Half-pixel offset puts 1-pixel strokes on pixel centres so outlines stay sharp instead of
    // spreading over two pixels.
    cairo_translate(cr, 0.5, 0.5);
    // Centre hotspot for every shape that does not set its own below.
    hotspot = {16, 16};
    switch (shape) {
    // Every shape without a case of its own, including Arrow, UpArrow, SizeNWSE, SizeNESW,
    // SizeAll, AppStarting and Help, gets this white arrow with a black edge and its tip at (1,1).
    default: {
        hotspot = {1, 1};
        const double pts[][2] = {{1, 1}, {1, 18}, {5, 14}, {8, 21}, {11, 20}, {8, 13}, {13, 13}};
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    }
    // Three overlapping rectangles form the finger and palm; the hotspot (9,2) sits at the top of
    // the finger.
    case CursorShape::Hand: {
        hotspot = {9, 2};
        cairo_rectangle(cr, 7, 1, 4, 12);
        cairo_rectangle(cr, 4, 12, 15, 10);
        cairo_rectangle(cr, 11, 9, 8, 4);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
    }
    case CursorShape::SizeWE:
        DoubleArrow(cr, true);
        break;
    case CursorShape::SizeNS:
        DoubleArrow(cr, false);
        break;
    // Top bar, stem and bottom bar of the text cursor, filled and outlined as one path.
    case CursorShape::IBeam:
        cairo_rectangle(cr, 12, 6, 8, 2);
        cairo_rectangle(cr, 15, 8, 2, 16);
        cairo_rectangle(cr, 12, 24, 8, 2);
        Outline(cr);
        break;
    // A blue ring of radius 9 and width 4, stroked only, so its inside stays transparent.
    case CursorShape::Wait:
        cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.1, 0.45, 0.85);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        break;
    case CursorShape::Cross:
        cairo_rectangle(cr, 15, 5, 2, 22);
        cairo_rectangle(cr, 5, 15, 22, 2);
        Outline(cr);
        break;
    // Circle and diagonal share one path, so a single red stroke draws both.
    case CursorShape::No:
        cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
        cairo_move_to(cr, 9.5, 9.5);
        cairo_line_to(cr, 22.5, 22.5);
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        break;
    }
    cairo_destroy(cr);
    return surface;
}

cairo_surface_t* DrawSystemIcon(std::uintptr_t id) {
    cairo_surface_t* surface = CreateImageSurface(CAIRO_FORMAT_ARGB32, 32, 32);
    cairo_t* cr = cairo_create(surface);
    // Fills a centred disc of radius 14 and leaves the source white at width 3, so the glyph the
    // case draws next is stroked or filled white on the disc.
    auto badge = [&](double r, double g, double b) {
        cairo_arc(cr, 16, 16, 14, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 3);
    };
    switch (id) {
    case 32513: // error
        badge(0.85, 0.15, 0.15);
        // The comma operator only chains two calls; two separate strokes make the cross.
        cairo_move_to(cr, 10, 10), cairo_line_to(cr, 22, 22);
        cairo_move_to(cr, 22, 10), cairo_line_to(cr, 10, 22);
        cairo_stroke(cr);
        break;
    case 32514: // question
        badge(0.15, 0.4, 0.85);
        cairo_arc(cr, 16, 12, 4.5, M_PI, 2.3 * M_PI);
        cairo_line_to(cr, 16, 19);
        cairo_stroke(cr);
        cairo_rectangle(cr, 14.5, 22, 3, 3);
        cairo_fill(cr);
        break;
    case 32515: // warning
        // The warning triangle does not use the badge, so its glyph is drawn in black rather than
        // white.
        cairo_move_to(cr, 16, 2), cairo_line_to(cr, 30, 29), cairo_line_to(cr, 2, 29);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.95, 0.75, 0.1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, 14.5, 10, 3, 11);
        cairo_rectangle(cr, 14.5, 23, 3, 3);
        cairo_fill(cr);
        break;
    case 32516: // information
        badge(0.15, 0.4, 0.85);
        cairo_rectangle(cr, 14.5, 13, 3, 12);
        cairo_rectangle(cr, 14.5, 7, 3, 3);
        cairo_fill(cr);
        break;
    // Window frame with a white body and dark edge, then a blue title strip over its top 6 pixels.
    default: // application
        cairo_rectangle(cr, 2, 4, 28, 24);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 2, 4, 28, 6);
        cairo_set_source_rgb(cr, 0.15, 0.4, 0.85);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return surface;
}

// Maps a cursor resource id to the shape the window layer shows; ids without a case, including any
// accepted id in the checked ranges that has none, fall back to Arrow.
CursorShape ShapeOfCursorId(std::uintptr_t id) {
    switch (id) {
    case 32513:
        return CursorShape::IBeam;
    case 32514:
        return CursorShape::Wait;
    case 32515:
        return CursorShape::Cross;
    case 32516:
        return CursorShape::UpArrow;
    case 32642:
        return CursorShape::SizeNWSE;
    case 32643:
        return CursorShape::SizeNESW;
    case 32644:
        return CursorShape::SizeWE;
    case 32645:
        return CursorShape::SizeNS;
    case 32640:
    case 32646:
        return CursorShape::SizeAll;
    case 32648:
        return CursorShape::No;
    case 32649:
        return CursorShape::Hand;
    case 32650:
        return CursorShape::AppStarting;
    case 32651:
        return CursorShape::Help;
    default:
        return CursorShape::Arrow;
    }
}

// Returns one cached handle per (cursor flag, id) pair, so repeated loads of the same system icon
// or cursor give the same handle.
HICON SharedSystemIcon(std::uintptr_t id, bool cursor) {
    static std::map<std::pair<bool, std::uintptr_t>, HICON> cache;
    // operator[] inserts a null entry on the first lookup; the reference lets the new handle be
    // stored straight into the cache.
    HICON& handle = cache[{cursor, id}];
    // The cached handle is checked against the table, so a null or removed entry leads to drawing
    // the picture again.
    if (Icons().Get(handle)) return handle;
    const bool knownCursor = (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651);
    // Cursors accept only the two id ranges above; icons accept 32512 to 32518. Anything else
    // returns null, leaving a null entry in the cache.
    if (cursor ? !knownCursor : (id < 32512 || id > 32518)) return nullptr;
    // Icons carry Arrow as their shape, since only cursors use it.
    const CursorShape shape = cursor ? ShapeOfCursorId(id) : CursorShape::Arrow;
    POINT hotspot;
    cairo_surface_t* image = cursor ? DrawCursor(shape, hotspot) : DrawSystemIcon(id);
    // Icons get a zero hotspot; cursors keep the one DrawCursor chose for the shape.
    handle = AddIcon(image, !cursor, cursor ? hotspot : POINT{});
    Icon* icon = Icons().Get(handle);
    // Shared entries survive DestroyIcon, which keeps the cached handle valid for later calls.
    icon->shared = true;
    icon->shape = shape;
    return handle;
}

// Callback that finds a module's resource bytes; null until SetImageResourceResolver installs one,
// so module loads fail before that.
platform::ImageResourceResolver& Resolver() {
    static platform::ImageResourceResolver resolver = nullptr;
    return resolver;
}

// The decoded picture of a module's resource, or null.
cairo_surface_t* LoadFromModule(HINSTANCE instance, LPCWSTR name, platform::ImageResourceType type) {
    if (!Resolver()) return nullptr;
    const void* data = nullptr;
    std::size_t size = 0;
    // The resolver fills in a pointer and size for the named resource. Its bytes are decoded as
    // PNG for icons, cursors and bitmaps alike.
    if (!Resolver()(instance, name, type, &data, &size)) return nullptr;
    return DecodePng(data, size);
}

} // namespace

// Decodes PNG bytes into a new ARGB32 surface, or returns null when the input is null, too short
// or fails to decode.
cairo_surface_t* DecodePng(const void* data, std::size_t size) {
    // Inputs under 8 bytes are rejected before cairo is called.
    if (!data || size < 8) return nullptr;
    PngReader reader{static_cast<const unsigned char*>(data), size};
    cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    // On failure cairo returns an error surface rather than null, which still has to be destroyed.
    if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(decoded);
        return nullptr;
    }
    // An ARGB32 result is kept by taking a reference before the local one is dropped below; any
    // other format, such as an opaque RGB24 image, is converted by copying.
    cairo_surface_t* result = cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32
                                  ? cairo_surface_reference(decoded)
                                  : ToArgb(decoded);
    cairo_surface_destroy(decoded);
    return result;
}

} // namespace platform::gdi

namespace platform::internal {

// Unknown handles report Arrow, so a null or stale cursor still gets a usable shape.
CursorShape CursorShapeOf(HCURSOR cursor) {
    gdi::Icon* icon = gdi::Icons().Get(cursor);
    return icon ? icon->shape : CursorShape::Arrow;
}

// Returns the icon's own surface without taking a reference; the hotspot is written only when a
// pointer is given.
cairo_surface_t* CursorImageOf(HCURSOR cursor, POINT* hotspot) {
    gdi::Icon* icon = gdi::Icons().Get(cursor);
    if (!icon) return nullptr;
    if (hotspot) *hotspot = icon->hotspot;
    return icon->image;
}

} // namespace platform::internal

using namespace platform::gdi;

HBITMAP platform::CreateBitmapFromPng(const void* data, std::size_t size) {
    return AddBitmap(DecodePng(data, size));
}

// File names are converted to UTF-8 for cairo, and only PNG files are read.
HBITMAP platform::LoadBitmapFromFile(LPCWSTR path) {
    if (!path) return nullptr;
    const std::string file = ToUtf8(path);
    cairo_surface_t* decoded = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(decoded);
        return nullptr;
    }
    // The decoded surface is always copied to ARGB32 and the original released, even when it is
    // already in that format.
    HBITMAP bitmap = AddBitmap(ToArgb(decoded));
    cairo_surface_destroy(decoded);
    return bitmap;
}

HICON platform::CreateIconFromPng(const void* data, std::size_t size) {
    return AddIcon(DecodePng(data, size), true);
}

// The hotspot is given in image pixels and stored unchecked.
HCURSOR platform::CreateCursorFromPng(const void* data, std::size_t size, int hotspotX, int hotspotY) {
    return AddIcon(DecodePng(data, size), false, POINT{hotspotX, hotspotY});
}

void platform::SetImageResourceResolver(ImageResourceResolver resolver) {
    Resolver() = resolver;
}

BOOL platform::SaveBitmapToPng(HBITMAP handle, LPCWSTR path) {
    Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (!bitmap || !path) return FALSE;
    // Flushing makes pending drawing on the bitmap reach its pixels before cairo encodes them.
    cairo_surface_flush(bitmap->surface);
    return cairo_surface_write_to_png(bitmap->surface, ToUtf8(path).c_str()) == CAIRO_STATUS_SUCCESS;
}

// With an instance the icon comes from the module's resources. Without one, only integer resource
// ids are accepted and they select the shared system icons.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    if (instance) return AddIcon(LoadFromModule(instance, name, platform::ImageResourceType::Icon), true);
    if (!IS_INTRESOURCE(name)) return nullptr;
    return SharedSystemIcon(reinterpret_cast<std::uintptr_t>(name), false);
}

// Same split as LoadIconW, but the hotspot of a module cursor is left at AddIcon's default.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    if (instance) return AddIcon(LoadFromModule(instance, name, platform::ImageResourceType::Cursor), false);
    if (!IS_INTRESOURCE(name)) return nullptr;
    return SharedSystemIcon(reinterpret_cast<std::uintptr_t>(name), true);
}

// Only module bitmaps are supported, so a null instance returns null.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name) {
    if (!instance) return nullptr;
    cairo_surface_t* picture = LoadFromModule(instance, name, platform::ImageResourceType::Bitmap);
    if (!picture) return nullptr;
    // Bitmap resources are opaque, like compatible bitmaps.
    cairo_surface_t* opaque = CreateImageSurface(CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(picture),
                                                 cairo_image_surface_get_height(picture));
    // Painting onto the RGB24 surface drops the picture's alpha, so the bitmap has no
    // transparency.
    if (opaque) {
        cairo_t* cr = cairo_create(opaque);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    cairo_surface_destroy(picture);
    return AddBitmap(opaque);
}

// The copy gets its own ARGB surface and is not marked shared, so DestroyIcon removes it even when
// the original is a system icon.
HICON CopyIcon(HICON handle) {
    Icon* icon = Icons().Get(handle);
    if (!icon) return nullptr;
    HICON copy = AddIcon(ToArgb(icon->image), icon->isIcon, icon->hotspot);
    // A copy of a system cursor still shows the system shape.
    if (Icon* made = Icons().Get(copy)) made->shape = icon->shape;
    return copy;
}

// Returns TRUE for any known handle, including shared ones that are deliberately kept in the
// table.
BOOL DestroyIcon(HICON handle) {
    Icon* icon = Icons().Get(handle);
    if (!icon) return FALSE;
    if (!icon->shared) Icons().Remove(handle);
    return TRUE;
}

BOOL DestroyCursor(HCURSOR cursor) {
    return DestroyIcon(cursor);
}

// Builds an icon from a colour bitmap, which is required, and an optional mask bitmap; the colour
// pixels are copied before they are changed.
HICON CreateIconIndirect(const ICONINFO* info) {
    if (!info) return nullptr;
    Bitmap* color = Resolve<Bitmap>(info->hbmColor);
    if (!color) return nullptr;
    cairo_surface_t* image = ToArgb(color->surface);
    if (!image) return nullptr;
    // A mask handle that does not resolve is treated the same as having no mask.
    Bitmap* mask = Resolve<Bitmap>(info->hbmMask);
    // An ARGB colour bitmap without a mask keeps its own alpha untouched and skips the pixel pass.
    if (cairo_image_surface_get_format(color->surface) == CAIRO_FORMAT_RGB24 || mask) {
        // White mask pixels are transparent; without a mask an opaque bitmap stays opaque.
        cairo_surface_flush(image);
        if (mask) cairo_surface_flush(mask->surface);
        unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                bool transparent = false;
                // Mask pixels are read as 32-bit words; pixels of the colour image outside the
                // mask's size are never transparent.
                if (mask && x < mask->Width() && y < mask->Height()) {
                    const unsigned char* m = cairo_image_surface_get_data(mask->surface);
                    const auto mp = reinterpret_cast<const std::uint32_t*>(
                        m + y * cairo_image_surface_get_stride(mask->surface))[x];
                    // Only pure white counts: a mask pixel of 0x00FFFFFF makes the pixel
                    // transparent, while 0x00FEFFFF keeps it.
                    transparent = (mp & 0xFFFFFF) == 0xFFFFFF;
                }
                // Transparent pixels become zero. Opaque pixels of an RGB24 source get alpha 0xFF,
                // because its unused top byte is not a real alpha value.
                if (transparent)
                    row[x] = 0;
                else if (cairo_image_surface_get_format(color->surface) == CAIRO_FORMAT_RGB24)
                    row[x] |= 0xFF000000u;
            }
        }
        // Tells cairo the pixels were changed directly, after the earlier flush let them be read.
        cairo_surface_mark_dirty(image);
    }
    // fIcon is normalised to a bool, and the DWORD hotspot is cast to LONG.
    return AddIcon(image, info->fIcon != FALSE,
                   POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)});
}

// Each call creates two new bitmaps, a colour copy and a mask, and stores their handles in info.
BOOL GetIconInfo(HICON handle, ICONINFO* info) {
    Icon* icon = Icons().Get(handle);
    if (!icon || !info) return FALSE;
    info->fIcon = icon->isIcon;
    info->xHotspot = static_cast<DWORD>(icon->hotspot.x);
    info->yHotspot = static_cast<DWORD>(icon->hotspot.y);
    info->hbmColor = AddBitmap(ToArgb(icon->image));
    const int w = cairo_image_surface_get_width(icon->image), h = cairo_image_surface_get_height(icon->image);
    // The mask is the inverse of CreateIconIndirect's rule, so a round trip keeps transparency.
    cairo_surface_t* mask = CreateImageSurface(CAIRO_FORMAT_RGB24, w, h);
    if (mask) {
        cairo_surface_flush(icon->image);
        const unsigned char* src = cairo_image_surface_get_data(icon->image);
        unsigned char* dst = cairo_image_surface_get_data(mask);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto p = reinterpret_cast<const std::uint32_t*>(
                    src + y * cairo_image_surface_get_stride(icon->image))[x];
                // Only fully transparent pixels become white; any pixel with some alpha, even 1,
                // becomes black and counts as opaque.
                reinterpret_cast<std::uint32_t*>(dst + y * cairo_image_surface_get_stride(mask))[x] =
                    (p >> 24) == 0 ? 0xFFFFFFu : 0u;
            }
        cairo_surface_mark_dirty(mask);
    }
    // The function returns TRUE even when creating the mask surface failed.
    info->hbmMask = AddBitmap(mask);
    return TRUE;
}

// The data must be PNG; the version, size and flag parameters are not used.
HICON CreateIconFromResourceEx(const BYTE* data, DWORD size, BOOL icon, DWORD, int, int, UINT) {
    return AddIcon(DecodePng(data, size), icon != FALSE);
}

// Draws the icon into a device rectangle; the step index is ignored and only the DI_IMAGE and
// DI_DEFAULTSIZE flags are read.
BOOL DrawIconEx(HDC hdc, int x, int y, HICON handle, int width, int height, UINT, HBRUSH flickerFreeBrush,
                UINT flags) {
    DeviceContext* dc = ResolveDc(hdc);
    Icon* icon = Icons().Get(handle);
    if (!dc || !icon) return FALSE;
    // A zero size uses the system icon metrics with DI_DEFAULTSIZE and otherwise the image's own
    // size; a 48×48 icon drawn with width 0 and no flag comes out 48 pixels wide.
    if (width == 0)
        width = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON)
                                         : cairo_image_surface_get_width(icon->image);
    if (height == 0)
        height = (flags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON)
                                          : cairo_image_surface_get_height(icon->image);
    // The logical rectangle is mapped to device coordinates once, and that result is used for both
    // the brush fill and the image.
    const RECT target = dc->ToDevice(RECT{x, y, x + width, y + height});
    // The brush fills the whole target first, so the icon is composed over a solid background.
    if (flickerFreeBrush) FillDeviceRect(*dc, target, PaintOf(*dc, flickerFreeBrush));
    // Without DI_IMAGE nothing of the icon is painted.
    if (flags & DI_IMAGE) PaintImage(*dc, icon->image, target);
    return TRUE;
}

// Passes DI_DEFAULTSIZE, so the icon is always scaled to the system icon size rather than its own.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
