// The object behind an HDC: where it draws (a window's part of a backing surface, a bitmap, a PDF
// page), its selected objects and attributes, its mapping and its clipping.
#pragma once

#include "gdi/font_face.h"
#include "gdi/gdi_object.h"
#include "gdi/region.h"
#include "win/gdi.h"

#include <cairo.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::gdi {

enum class DcKind { Window, Memory, Printer, Information };

// What SaveDC keeps.
struct DcState {
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int mapMode = MM_TEXT;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT windowOrg;
    POINT viewportOrg;
    SIZE windowExt{1, 1};
    SIZE viewportExt{1, 1};
    POINT position;
    std::optional<Region> clip; // device coordinates
};

class DeviceContext {
public:
    DeviceContext(DcKind kind, cairo_surface_t* surface, SIZE size);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DcKind kind;
    HDC handle = nullptr;
    HWND hwnd = nullptr;
    POINT surfaceOrigin;           // device (0,0) in surface pixels
    SIZE size;                     // device extent
    int dpi = 96;                  // device pixels per inch
    std::optional<Region> visible; // window DCs: the visible part, device coordinates
    HBITMAP bitmap = nullptr;      // memory DCs: the selected bitmap
    DcState state;
    std::vector<DcState> saved;
    bool printing = false;  // a printer DC (CDC::IsPrinting)
    RECT damage;            // window DCs: device pixels drawn since creation
    std::string outputPath; // printer DCs: the PDF file of the running document
    bool pageStarted = false;

    cairo_surface_t* Surface() const { return surface_; }
    // Replaces the target surface (bitmap selection, PDF document start); takes a reference.
    void SetSurface(cairo_surface_t* surface, SIZE size);
    // A cairo context in device pixels with the current clip; null when there is nowhere to draw.
    // Callers save and restore it around changes of source or matrix.
    cairo_t* Cairo();
    // Raster surfaces allow pixel access; PDF pages do not.
    bool IsRaster() const;
    TextTarget Target() const { return printing ? TextTarget::Print : TextTarget::Screen; }

    // Where drawing is allowed, in device coordinates.
    const Region& EffectiveClip();
    void ClipChanged();

    POINT ToDevice(POINT logical) const;
    POINT ToLogical(POINT device) const;
    RECT ToDevice(const RECT& logical) const; // normalised
    RECT ToLogical(const RECT& device) const;
    int WidthToDevice(int logical) const;
    // Logical units per device pixel scale, for text drawn through the cairo matrix.
    double ScaleX() const;
    double ScaleY() const;

    void AddDamage(const RECT& deviceRect);
    // Calls fn(pixel, deviceX, deviceY) for each pixel of `deviceRect` inside the clip; raster only.
    void ForEachPixel(const RECT& deviceRect, const std::function<void(std::uint32_t&, int, int)>& fn);

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::optional<Region> effectiveClip_;
    bool clipApplied_ = false;
};

DeviceContext* ResolveDc(HDC hdc);
HDC AddDc(std::unique_ptr<DeviceContext> dc);
std::unique_ptr<DeviceContext> RemoveDc(HDC hdc);
// The 1x1 bitmap a new memory DC starts with.
HBITMAP DefaultBitmap();

// Colour conversions between COLORREF and cairo/ARGB32 pixels.
inline void SetSourceColor(cairo_t* cr, COLORREF color) {
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}
inline std::uint32_t PixelOf(COLORREF color) {
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}
inline COLORREF ColorOfPixel(std::uint32_t pixel) {
    return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8), static_cast<BYTE>(pixel));
}

RECT Normalized(const RECT& rect);
RECT Intersection(const RECT& a, const RECT& b);
bool IsEmptyRect(const RECT& rect);

} // namespace platform::gdi
