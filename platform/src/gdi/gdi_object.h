// The objects behind HGDIOBJ handles (pens, brushes, fonts, bitmaps, regions) and their table.
#pragma once

#include "gdi/region.h"
#include "internal/handle_kinds.h"
#include "internal/handle_table.h"
#include "win/gdi.h"

#include <cairo.h>
#include <memory>
#include <utility>
#include <variant>

namespace platform::gdi {

class FontFace;

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Brush {
    UINT style = BS_SOLID;
    COLORREF color = 0;
    int sysColorIndex = -1;             // a system-colour brush follows the current scheme
    cairo_surface_t* pattern = nullptr; // BS_PATTERN: an owned copy of the pattern bitmap
    Brush() = default;
    Brush(Brush&& other) noexcept
        : style(other.style), color(other.color), sysColorIndex(other.sysColorIndex),
          pattern(std::exchange(other.pattern, nullptr)) {}
    Brush& operator=(Brush&&) = delete;
    ~Brush() {
        if (pattern) cairo_surface_destroy(pattern);
    }
};

struct Font {
    LOGFONTW logFont;
    std::shared_ptr<FontFace> face;
};

struct Bitmap {
    cairo_surface_t* surface = nullptr; // owned image surface
    HDC selectedInto = nullptr;
    Bitmap() = default;
    Bitmap(Bitmap&& other) noexcept
        : surface(std::exchange(other.surface, nullptr)), selectedInto(other.selectedInto) {}
    Bitmap& operator=(Bitmap&&) = delete;
    ~Bitmap() {
        if (surface) cairo_surface_destroy(surface);
    }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
};

struct GdiObject {
    std::variant<Pen, Brush, Font, Bitmap, Region> value;
    bool stock = false; // stock and system-colour objects ignore DeleteObject
};

using GdiObjectTable = internal::HandleTable<HGDIOBJ, GdiObject, internal::kind::GdiObject>;
GdiObjectTable& GdiObjects();

template <typename T> T* Resolve(HGDIOBJ handle) {
    GdiObject* object = GdiObjects().Get(handle);
    return object ? std::get_if<T>(&object->value) : nullptr;
}
template <typename T, typename H> T* Resolve(H handle) {
    return Resolve<T>(reinterpret_cast<HGDIOBJ>(handle));
}

template <typename H> HGDIOBJ AsObject(H handle) {
    return reinterpret_cast<HGDIOBJ>(handle);
}

HGDIOBJ AddObject(GdiObject object);

// A new image surface, or null when the size is empty or too large to allocate.
cairo_surface_t* CreateImageSurface(cairo_format_t format, int width, int height);
// Wraps a surface in a bitmap object; takes ownership of `surface`.
HBITMAP AddBitmap(cairo_surface_t* surface);

// Colour of a brush now (system-colour brushes follow SetSysColors).
COLORREF BrushColor(const Brush& brush);

} // namespace platform::gdi
