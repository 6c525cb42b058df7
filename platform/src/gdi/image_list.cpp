// Image lists: storage, adding and replacing images, drawing with blends and overlays, streams.
#include "gdi/image_list.h"

#include "gdi/brush_paint.h"
#include "gdi/icon.h"
#include "gdi/image_paint.h"
#include "win/colors.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

// Function-local static shared by every image-list function, created on first use.
ImageListTable& ImageLists() {
    static ImageListTable table;
    return table;
}

namespace {

// First word of every stream ImageList_Write produces; ImageList_Read rejects a stream that starts
// with anything else.
constexpr std::uint32_t kStreamMagic = 0x314C494B; // "KIL1"

// Every list image is an ARGB32 surface of the list's cx×cy size; null on allocation failure.
SurfacePtr NewImage(int cx, int cy) {
    return SurfacePtr(CreateImageSurface(CAIRO_FORMAT_ARGB32, cx, cy));
}

// Start of pixel row y. The size_t product keeps y times stride from overflowing int. Callers
// flush before reading and mark the surface dirty after writing.
std::uint32_t* Row(cairo_surface_t* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            static_cast<std::size_t>(y) *
                                                cairo_image_surface_get_stride(surface));
}

// One cx-wide slice of a bitmap as a list image, applying the list's mask rules.
SurfacePtr Slice(const ImageList& list, cairo_surface_t* source, int slice, Bitmap* mask, bool useKey,
                 COLORREF key) {
    // Slice index i copies source columns i*cx to i*cx+cx-1; with cx 16, slice 2 takes columns 32
    // to 47.
    SurfacePtr image = NewImage(list.cx, list.cy);
    if (!image) return nullptr;
    cairo_t* cr = cairo_create(image.get());
    cairo_set_source_surface(cr, source, -slice * list.cx, 0);
    // SOURCE copies the pixels, alpha included, instead of blending them over the new surface.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image.get());
    const bool sourceHasAlpha = cairo_image_surface_get_format(source) == CAIRO_FORMAT_ARGB32;
    if (mask) cairo_surface_flush(mask->surface);
    for (int y = 0; y < list.cy; ++y) {
        std::uint32_t* row = Row(image.get(), y);
        for (int x = 0; x < list.cx; ++x) {
            std::uint32_t& p = row[x];
            bool transparent = false;
            // Transparency applies only to masked lists; an unmasked list keeps every pixel.
            if (list.Masked()) {
                // The colour key needs an exact RGB match on a fully opaque pixel, so
                // semi-transparent pixels of that colour stay visible.
                if (useKey)
                    transparent = (p & 0xFFFFFF) == (PixelOf(key) & 0xFFFFFF) && (p >> 24) == 0xFF;
                else if (mask) {
                    // The mask covers the whole strip, so its column is offset by the slice start;
                    // mask pixels outside its size leave the pixel opaque.
                    const int mx = slice * list.cx + x;
                    if (mx < mask->Width() && y < mask->Height())
                        transparent = (Row(mask->surface, y)[mx] & 0xFFFFFF) == 0xFFFFFF;
                }
            }
            // Transparent pixels become zero. Otherwise alpha is forced opaque unless the source
            // has alpha and the list is 32-bit; the test clears bit 0 and every bit above 7, so
            // ILC_COLOR32 | ILC_MASK still counts as 32-bit.
            if (transparent)
                p = 0;
            else if (!sourceHasAlpha || (list.flags & 0xFE) != ILC_COLOR32)
                p |= 0xFF000000u;
        }
    }
    cairo_surface_mark_dirty(image.get());
    return image;
}

// Splits a bitmap into cx-wide images and appends them, returning the index of the first or -1. A
// 50-pixel bitmap with cx 16 gives 3 images and drops the last 2 columns; a 10-pixel one still
// gives 1.
int AddBitmapImages(HIMAGELIST handle, HBITMAP bitmapHandle, HBITMAP maskHandle, bool useKey, COLORREF key) {
    ImageList* list = ImageLists().Get(handle);
    Bitmap* bitmap = Resolve<Bitmap>(bitmapHandle);
    if (!list || !bitmap) return -1;
    const int count = std::max(1, bitmap->Width() / list->cx);
    cairo_surface_flush(bitmap->surface);
    const int first = static_cast<int>(list->images.size());
    for (int i = 0; i < count; ++i) {
        SurfacePtr image = Slice(*list, bitmap->surface, i, Resolve<Bitmap>(maskHandle), useKey, key);
        // Images added before a failed slice stay in the list.
        if (!image) return -1;
        list->images.push_back(std::move(image));
    }
    return first;
}

// Scales the whole source to cx×cy; a 32×32 icon put into a 16×16 list is drawn at 0.5 in both
// directions.
SurfacePtr Copy(cairo_surface_t* source, int cx, int cy) {
    SurfacePtr image = NewImage(cx, cy);
    if (!image) return nullptr;
    cairo_t* cr = cairo_create(image.get());
    const double sx = static_cast<double>(cx) / cairo_image_surface_get_width(source);
    const double sy = static_cast<double>(cy) / cairo_image_surface_get_height(source);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return image;
}

// Succeeds only when every byte is transferred, not just when the call reports success.
bool WriteAll(IStream* stream, const void* data, std::size_t size) {
    ULONG written = 0;
    return SUCCEEDED(stream->Write(data, static_cast<ULONG>(size), &written)) && written == size;
}

// The count check matters because a short read can return S_FALSE, which SUCCEEDED treats as
// success.
bool ReadAll(IStream* stream, void* data, std::size_t size) {
    ULONG read = 0;
    return SUCCEEDED(stream->Read(data, static_cast<ULONG>(size), &read)) && read == size;
}

} // namespace

// Draws one image of a list, blended and with its overlay, at a device rectangle.
void DrawListImage(DeviceContext& dc, const ImageList& list, int index, const RECT& target,
                   COLORREF background, COLORREF blend, UINT style) {
    // index must be valid; every caller checks it with Valid first.
    cairo_surface_t* image = list.images[index].get();
    // The background is filled only for masked lists, when a colour is given and ILD_TRANSPARENT
    // is not set, so transparent pixels show that colour.
    if (background != CLR_NONE && !(style & ILD_TRANSPARENT) && list.Masked())
        FillDeviceRect(dc, target, {BrushPaint::Kind::Solid, background});
    PaintImage(dc, image, target);
    // ILD_BLEND50 takes priority over ILD_BLEND25; with neither set the amount is zero and no tint
    // is drawn.
    const double amount = (style & ILD_BLEND50) ? 0.5 : ((style & ILD_BLEND25) ? 0.25 : 0.0);
    if (amount > 0 && blend != CLR_NONE) {
        // Without a cairo context the image is still drawn but not tinted.
        if (cairo_t* cr = dc.Cairo()) {
            // The blend colour covers only the image's own pixels.
            cairo_save(cr);
            cairo_rectangle(cr, target.left, target.top, target.right - target.left,
                            target.bottom - target.top);
            cairo_clip(cr);
            // The list's pixel grid is scaled onto the target, so the mask lines up with the image
            // even when the target size differs from cx×cy.
            cairo_translate(cr, target.left, target.top);
            cairo_scale(cr, static_cast<double>(target.right - target.left) / list.cx,
                        static_cast<double>(target.bottom - target.top) / list.cy);
            cairo_set_source_rgba(cr, GetRValue(blend) / 255.0, GetGValue(blend) / 255.0,
                                  GetBValue(blend) / 255.0, amount);
            // Using the image as a mask tints only its visible pixels, in proportion to their
            // alpha.
            cairo_mask_surface(cr, image, 0, 0);
            cairo_restore(cr);
        }
    }
    // The overlay number sits in bits 8 to 11, giving 0 to 15; 0 means none, and the entry must
    // still name a valid image.
    const int overlay = static_cast<int>((style & ILD_OVERLAYMASK) >> 8);
    if (overlay > 0 && list.Valid(list.overlays[overlay]))
        PaintImage(dc, list.images[list.overlays[overlay]].get(), target);
}

} // namespace platform::gdi

using namespace platform::gdi;

// Sizes are limited to 1 to 4096 pixels per side. The initial count is ignored, grow is at least
// 1, and the flags are stored unchanged.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int grow) {
    if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) return nullptr;
    auto list = std::make_unique<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    list->grow = std::max(1, grow);
    return ImageLists().Add(std::move(list));
}

// TRUE only when the handle existed in the table.
BOOL ImageList_Destroy(HIMAGELIST handle) {
    return ImageLists().Remove(handle) != nullptr;
}

int ImageList_GetImageCount(HIMAGELIST handle) {
    ImageList* list = ImageLists().Get(handle);
    return list ? static_cast<int>(list->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST handle, UINT count) {
    ImageList* list = ImageLists().Get(handle);
    // Counts above 1<<20 (1,048,576) are refused before any image is allocated.
    if (!list || count > 1u << 20) return FALSE;
    while (list->images.size() > count) list->images.pop_back();
    // New slots are blank images; if an allocation fails, the images already added stay.
    while (list->images.size() < count) {
        SurfacePtr image = NewImage(list->cx, list->cy);
        if (!image) return FALSE;
        list->images.push_back(std::move(image));
    }
    return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST handle, int* cx, int* cy) {
    ImageList* list = ImageLists().Get(handle);
    if (!list || !cx || !cy) return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST handle, int cx, int cy) {
    ImageList* list = ImageLists().Get(handle);
    if (!list || cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) return FALSE;
    list->cx = cx;
    list->cy = cy;
    // All existing images are dropped because they no longer match the new size.
    list->images.clear();
    return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
    return AddBitmapImages(list, image, mask, false, 0);
}

// CLR_NONE turns off the colour key; with no mask bitmap either, no pixel becomes transparent.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor) {
    return AddBitmapImages(list, image, nullptr, maskColor != CLR_NONE, maskColor);
}

BOOL ImageList_Replace(HIMAGELIST handle, int index, HBITMAP image, HBITMAP mask) {
    ImageList* list = ImageLists().Get(handle);
    Bitmap* bitmap = Resolve<Bitmap>(image);
    if (!list || !bitmap || !list->Valid(index)) return FALSE;
    cairo_surface_flush(bitmap->surface);
    // Only the first cx-wide slice of the bitmap is used, and no colour key applies.
    SurfacePtr replacement = Slice(*list, bitmap->surface, 0, Resolve<Bitmap>(mask), false, 0);
    if (!replacement) return FALSE;
    list->images[index] = std::move(replacement);
    return TRUE;
}

int ImageList_ReplaceIcon(HIMAGELIST handle, int index, HICON iconHandle) {
    ImageList* list = ImageLists().Get(handle);
    Icon* icon = Icons().Get(iconHandle);
    // Index -1 means append; any other index must already exist.
    if (!list || !icon || (index != -1 && !list->Valid(index))) return -1;
    // The icon is scaled to the list's size whatever its own size is.
    SurfacePtr image = Copy(icon->image, list->cx, list->cy);
    if (!image) return -1;
    if (index == -1) {
        list->images.push_back(std::move(image));
        return static_cast<int>(list->images.size()) - 1;
    }
    list->images[index] = std::move(image);
    return index;
}

BOOL ImageList_Remove(HIMAGELIST handle, int index) {
    ImageList* list = ImageLists().Get(handle);
    if (!list) return FALSE;
    // Index -1 clears the whole list; otherwise erasing an image moves every later image down one
    // index.
    if (index == -1) {
        list->images.clear();
        return TRUE;
    }
    if (!list->Valid(index)) return FALSE;
    list->images.erase(list->images.begin() + index);
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST handle, COLORREF color) {
    ImageList* list = ImageLists().Get(handle);
    if (!list) return CLR_NONE;
    // Returns the previous colour, as std::exchange does.
    return std::exchange(list->bkColor, color);
}

COLORREF ImageList_GetBkColor(HIMAGELIST handle) {
    ImageList* list = ImageLists().Get(handle);
    return list ? list->bkColor : CLR_NONE;
}

BOOL ImageList_SetOverlayImage(HIMAGELIST handle, int image, int overlay) {
    ImageList* list = ImageLists().Get(handle);
    // Overlay numbers 1 to 15 match the 4-bit overlay field read when drawing.
    if (!list || overlay < 1 || overlay > 15 || !list->Valid(image)) return FALSE;
    list->overlays[overlay] = image;
    return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST handle, int index, HDC hdc, int x, int y, int dx, int dy,
                      COLORREF background, COLORREF foreground, UINT style) {
    ImageList* list = ImageLists().Get(handle);
    DeviceContext* dc = ResolveDc(hdc);
    if (!list || !dc || !list->Valid(index)) return FALSE;
    // A width or height of zero or less falls back to the list's image size.
    const RECT target = dc->ToDevice(RECT{x, y, x + (dx > 0 ? dx : list->cx), y + (dy > 0 ? dy : list->cy)});
    if (background == CLR_DEFAULT) background = list->bkColor;
    // The default blend colour is the system highlight colour.
    if (foreground == CLR_DEFAULT) foreground = GetSysColor(COLOR_HIGHLIGHT);
    DrawListImage(*dc, *list, index, target, background, foreground, style);
    return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT style) {
    return ImageList_DrawEx(list, index, hdc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetImageInfo(HIMAGELIST handle, int index, IMAGEINFO* info) {
    ImageList* list = ImageLists().Get(handle);
    if (!list || !info || !list->Valid(index)) return FALSE;
    *info = IMAGEINFO{};
    // Reports the position the image would have in a single strip of images laid side by side:
    // index 3 with cx 16 gives left 48 and right 64. Every other field is zero.
    info->rcImage = {index * list->cx, 0, (index + 1) * list->cx, list->cy};
    return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST handle, int index, UINT flags) {
    ImageList* list = ImageLists().Get(handle);
    if (!list || !list->Valid(index)) return nullptr;
    // Copy at the list's own size, so the icon gets its own surface and the list image is left
    // unchanged.
    SurfacePtr image = Copy(list->images[index].get(), list->cx, list->cy);
    if (!image) return nullptr;
    const int overlay = static_cast<int>((flags & ILD_OVERLAYMASK) >> 8);
    if (overlay > 0 && list->Valid(list->overlays[overlay])) {
        cairo_t* cr = cairo_create(image.get());
        // The overlay is painted over the copy with the default blending, so the base image shows
        // through its transparent pixels.
        cairo_set_source_surface(cr, list->images[list->overlays[overlay]].get(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    // release hands the surface to the icon, which keeps it from being freed with the local
    // pointer.
    return AddIcon(image.release(), true);
}

HIMAGELIST ImageList_Merge(HIMAGELIST handle1, int index1, HIMAGELIST handle2, int index2, int dx, int dy) {
    ImageList* first = ImageLists().Get(handle1);
    ImageList* second = ImageLists().Get(handle2);
    if (!first || !second || !first->Valid(index1) || !second->Valid(index2)) return nullptr;
    // The canvas covers both images with the second offset by dx, dy. For two 16×16 images, dx -4
    // and dy 8 give left -4, width 20 and height 24, with the first image drawn at (4,0) and the
    // second at (0,8) on top of it.
    const int left = std::min(0, dx), top = std::min(0, dy);
    const int width = std::max(first->cx, dx + second->cx) - left;
    const int height = std::max(first->cy, dy + second->cy) - top;
    HIMAGELIST merged = ImageList_Create(width, height, ILC_MASK | ILC_COLOR32, 1, 1);
    ImageList* list = ImageLists().Get(merged);
    if (!list) return nullptr;
    SurfacePtr image = NewImage(width, height);
    if (!image) {
        ImageList_Destroy(merged);
        return nullptr;
    }
    cairo_t* cr = cairo_create(image.get());
    cairo_set_source_surface(cr, first->images[index1].get(), -left, -top);
    cairo_paint(cr);
    cairo_set_source_surface(cr, second->images[index2].get(), dx - left, dy - top);
    cairo_paint(cr);
    cairo_destroy(cr);
    list->images.push_back(std::move(image));
    return merged;
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST handle) {
    ImageList* list = ImageLists().Get(handle);
    if (!list) return nullptr;
    platform::MemoryStream stream;
    // Round-trips through an in-memory stream, so the duplicate holds its own copies of every
    // pixel and setting.
    if (!ImageList_Write(handle, &stream)) return nullptr;
    return ImageList_Read(&stream);
}

BOOL ImageList_Write(HIMAGELIST handle, IStream* stream) {
    ImageList* list = ImageLists().Get(handle);
    if (!list || !stream) return FALSE;
    // Stream layout: seven int32 values (magic, cx, cy, flags, grow, background colour, count),
    // then the raw overlay table, then count images of cx*cy*4 bytes each, written in native byte
    // order.
    const std::int32_t header[] = {
        static_cast<std::int32_t>(kStreamMagic),       list->cx,   list->cy,
        static_cast<std::int32_t>(list->flags),        list->grow, static_cast<std::int32_t>(list->bkColor),
        static_cast<std::int32_t>(list->images.size())};
    if (!WriteAll(stream, header, sizeof(header)) ||
        !WriteAll(stream, list->overlays.data(), sizeof(list->overlays)))
        return FALSE;
    // One buffer is reused for every image; rows are packed without the surface's stride padding.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(list->cx) * list->cy);
    for (const SurfacePtr& image : list->images) {
        cairo_surface_flush(image.get());
        for (int y = 0; y < list->cy; ++y)
            std::memcpy(&pixels[static_cast<std::size_t>(y) * list->cx], Row(image.get(), y), list->cx * 4);
        if (!WriteAll(stream, pixels.data(), pixels.size() * 4)) return FALSE;
    }
    return TRUE;
}

HIMAGELIST ImageList_Read(IStream* stream) {
    if (!stream) return nullptr;
    std::int32_t header[7];
    if (!ReadAll(stream, header, sizeof(header)) || static_cast<std::uint32_t>(header[0]) != kStreamMagic)
        return nullptr;
    // cx and cy are checked by ImageList_Create, which returns null for sizes out of range.
    const int cx = header[1], cy = header[2], count = header[6];
    if (count < 0 || count > (1 << 20)) return nullptr;
    HIMAGELIST handle = ImageList_Create(cx, cy, static_cast<UINT>(header[3]), count, header[4]);
    ImageList* list = ImageLists().Get(handle);
    if (!list) return nullptr;
    list->bkColor = static_cast<COLORREF>(header[5]);
    bool ok = ReadAll(stream, list->overlays.data(), sizeof(list->overlays));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cx) * cy);
    for (int i = 0; ok && i < count; ++i) {
        SurfacePtr image = NewImage(cx, cy);
        ok = image && ReadAll(stream, pixels.data(), pixels.size() * 4);
        if (!ok) break;
        for (int y = 0; y < cy; ++y)
            std::memcpy(Row(image.get(), y), &pixels[static_cast<std::size_t>(y) * cx], cx * 4);
        cairo_surface_mark_dirty(image.get());
        list->images.push_back(std::move(image));
    }
    // Overlay entries that do not name a loaded image are reset to -1; this also runs before the
    // failure check.
    for (int& overlay : list->overlays)
        if (!list->Valid(overlay)) overlay = -1;
    // Any short read or allocation failure destroys the partly built list, so the caller never
    // gets a list with missing images.
    if (!ok) {
        ImageList_Destroy(handle);
        return nullptr;
    }
    return handle;
}

// Copies at most the bytes left after position_ and advances past them; a short read returns
// S_FALSE and reports the count actually copied.
HRESULT platform::MemoryStream::Read(void* buffer, ULONG size, ULONG* read) {
    const std::size_t n = std::min<std::size_t>(size, data_.size() - position_);
    if (n) std::memcpy(buffer, data_.data() + position_, n);
    position_ += n;
    if (read) *read = static_cast<ULONG>(n);
    return n == size ? S_OK : S_FALSE;
}

// Appends to the end of the buffer no matter where position_ is, and always reports the full size
// as written.
HRESULT platform::MemoryStream::Write(const void* buffer, ULONG size, ULONG* written) {
    const auto* bytes = static_cast<const BYTE*>(buffer);
    data_.insert(data_.end(), bytes, bytes + size);
    if (written) *written = size;
    return S_OK;
}
