// Device contexts on windows, made by the window manager through the seam (GetDC, BeginPaint).
#include "gdi/device_context.h"
#include "internal/window_surface.h"

namespace platform::internal {

using gdi::DcKind;
using gdi::DeviceContext;
using gdi::Region;

// The visible region arrives in surface coordinates and is shifted by -origin into the DC's own.
// An extra clip is intersected with it, or becomes the region when there is none. Without a
// surface no DC is made.
HDC CreateWindowDeviceContext(HWND hwnd, WindowDrawTarget target, const cairo_region_t* extraClip) {
    std::optional<Region> visible;
    if (target.visible) {
        visible.emplace(target.visible);
        visible->Translate(-target.origin.x, -target.origin.y);
    }
    if (!target.surface) return nullptr;
    auto dc = std::make_unique<DeviceContext>(DcKind::Window, target.surface, target.size);
    dc->hwnd = hwnd;
    dc->surfaceOrigin = target.origin;
    if (extraClip) {
        Region extra(cairo_region_copy(extraClip));
        if (visible)
            visible->Intersect(extra);
        else
            visible = std::move(extra);
    }
    dc->visible = std::move(visible);
    return gdi::AddDc(std::move(dc));
}

bool ReleaseWindowDeviceContext(HWND hwnd, HDC hdc) {
    DeviceContext* dc = gdi::ResolveDc(hdc);
    // Only a window DC belonging to this hwnd is released.
    if (!dc || dc->kind != DcKind::Window || dc->hwnd != hwnd) return false;
    if (!gdi::IsEmptyRect(dc->damage)) {
        const RECT& d = dc->damage;
        const POINT o = dc->surfaceOrigin;
        // Damage is shifted back to surface coordinates; e.g. (0,0,10,10) with origin (5,20) is
        // reported as (5,20,15,30).
        NotifySurfaceDamaged(hwnd, RECT{d.left + o.x, d.top + o.y, d.right + o.x, d.bottom + o.y});
    }
    gdi::RemoveDc(hdc);
    return true;
}

} // namespace platform::internal
