// Device contexts of windows, made by the drawing half through the window-surface seam; BeginPaint
// and EndPaint run the painting protocol around them.
#include "core/window_manager.h"
#include "internal/window_surface.h"

using namespace platform::core;
using platform::internal::WindowDrawTarget;

namespace {

// A null handle stands for the desktop window. The function returns null when no draw target can
// be found for the window. Otherwise the clip region is handed to the context creator as given.
HDC MakeDc(HWND hwnd, bool clientArea, const cairo_region_t* clip) {
    if (!hwnd) hwnd = GetDesktopWindow();
    WindowDrawTarget target;
    if (!platform::internal::GetWindowDrawTarget(hwnd, clientArea, target)) return nullptr;
    return platform::internal::CreateWindowDeviceContext(hwnd, target, clip);
}

} // namespace

HDC GetDC(HWND hwnd) {
    return MakeDc(hwnd, true, nullptr);
}
HDC GetWindowDC(HWND hwnd) {
    return MakeDc(hwnd, false, nullptr);
}

int ReleaseDC(HWND hwnd, HDC hdc) {
    if (!hwnd) hwnd = GetDesktopWindow();
    return platform::internal::ReleaseWindowDeviceContext(hwnd, hdc) ? 1 : 0;
}

// A pending frame repaint is sent first as WM_NCPAINT with wParam 1. The window is looked up again
// afterwards because its procedure may destroy it. The dispatch scope keeps a freed Window object
// alive until this call unwinds.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    Window* w = Find(hwnd);
    if (!w || !paint) return nullptr;
    DispatchScope scope;
    if (w->framePending) {
        w->framePending = false;
        Send(hwnd, WM_NCPAINT, 1, 0);
        if (!(w = Find(hwnd))) return nullptr;
    }
    // The update region is taken over by this paint: whatever is invalidated meanwhile paints again.
    RegionPtr region = std::move(w->update);
    const bool erase = w->erasePending;
    w->erasePending = false;
    w->internalPaint = false;
    *paint = PAINTSTRUCT{};
    if (region) {
        cairo_rectangle_int_t box;
        cairo_region_get_extents(region.get(), &box);
        paint->rcPaint = {box.x, box.y, box.x + box.width, box.y + box.height};
    }
    // A window with no update region still gets an empty region object as its clip. Its rcPaint
    // stays all zero.
    if (!region) region.reset(cairo_region_create());
    const HDC hdc = MakeDc(hwnd, true, region.get());
    paint->hdc = hdc;
    // fErase reports TRUE unless an erase was pending and WM_ERASEBKGND returned nonzero. So with
    // no pending erase, or with no context, it stays TRUE.
    paint->fErase = TRUE;
    if (hdc && erase)
        paint->fErase = Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) ? FALSE : TRUE;
    return hdc;
}

// Only the context is released here, because BeginPaint already took the update region. A
// PAINTSTRUCT from a failed BeginPaint has a null hdc and yields FALSE.
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint || !paint->hdc) return FALSE;
    platform::internal::ReleaseWindowDeviceContext(hwnd, paint->hdc);
    return TRUE;
}
