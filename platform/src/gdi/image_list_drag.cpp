// Drag images: one image drawn over a locked window, with the pixels under it kept so that moving or
// hiding it leaves the window's picture as it was.
#include "gdi/device_context.h"
#include "gdi/image_list.h"
#include "internal/window_surface.h"
#include "win/user.h"

#include <optional>

namespace {

// Process-wide state of the one drag in progress, present only between ImageList_BeginDrag and
// ImageList_EndDrag. entered is true from DragEnter until DragLeave, and shown follows
// DragShowNolock. drawn says the image is currently on the lock window, so drawnRect and the
// pixels in saveDc mean something only while drawn is true.
struct DragState {
    HIMAGELIST image = nullptr; // a one-image copy, owned
    POINT hotspot;
    HWND lock = nullptr;
    POINT position; // window coordinates of the lock window
    bool entered = false;
    bool shown = true;
    bool drawn = false;
    RECT drawnRect;       // where the image is, window coordinates
    HDC saveDc = nullptr; // the pixels under it
    HBITMAP saveBitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
};

// A function-local static, so the state is created on first use; empty means no drag is running.
std::optional<DragState>& Drag() {
    static std::optional<DragState> drag;
    return drag;
}

// Opens a device context on the lock window's surface. It returns nullptr when the window has no
// draw target, and then Erase and Paint do nothing.
HDC LockDc(HWND hwnd) {
    platform::internal::WindowDrawTarget target;
    if (!platform::internal::GetWindowDrawTarget(hwnd, false, target)) return nullptr;
    return platform::internal::CreateWindowDeviceContext(hwnd, target, nullptr);
}

// drawn is cleared before the context is opened, so a failed open still leaves the state saying
// nothing is drawn. The saved pixels are copied from (0, 0) of saveDc back to where the image was.
void Erase(DragState& drag) {
    if (!drag.drawn) return;
    drag.drawn = false;
    HDC dc = LockDc(drag.lock);
    if (!dc) return;
    const RECT& r = drag.drawnRect;
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, drag.saveDc, 0, 0, SRCCOPY);
    platform::internal::ReleaseWindowDeviceContext(drag.lock, dc);
}

// Copies the cx by cy pixels under the image into saveDc before drawing, so Erase can put them
// back. Example: position (100, 50) with hotspot (8, 8) draws at (92, 42) and fills drawnRect with
// {92, 42, 92+cx, 42+cy}.
void Paint(DragState& drag) {
    if (!drag.entered || !drag.shown || drag.drawn) return;
    HDC dc = LockDc(drag.lock);
    if (!dc) return;
    int cx = 0, cy = 0;
    ImageList_GetIconSize(drag.image, &cx, &cy);
    const int x = drag.position.x - drag.hotspot.x, y = drag.position.y - drag.hotspot.y;
    drag.drawnRect = {x, y, x + cx, y + cy};
    BitBlt(drag.saveDc, 0, 0, cx, cy, dc, x, y, SRCCOPY);
    ImageList_Draw(drag.image, 0, dc, x, y, ILD_TRANSPARENT);
    drag.drawn = true;
    platform::internal::ReleaseWindowDeviceContext(drag.lock, dc);
}

} // namespace

// Any drag already running is ended first. The image is copied as an icon into a new one-image
// list, so the caller's list can change during the drag without affecting it.
BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotspotX, int hotspotY) {
    if (Drag()) ImageList_EndDrag();
    HICON icon = ImageList_GetIcon(list, index, 0);
    if (!icon) return FALSE;
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    DragState drag;
    drag.image = ImageList_Create(cx, cy, ILC_COLOR32 | ILC_MASK, 1, 1);
    ImageList_ReplaceIcon(drag.image, -1, icon);
    DestroyIcon(icon);
    drag.hotspot = {hotspotX, hotspotY};
    drag.saveDc = CreateCompatibleDC(nullptr);
    drag.saveBitmap = CreateCompatibleBitmap(drag.saveDc, cx, cy);
    drag.oldBitmap = SelectObject(drag.saveDc, drag.saveBitmap);
    // On failure the copy and the save DC are released, and no drag state is stored.
    if (!drag.saveBitmap) {
        DeleteDC(drag.saveDc);
        ImageList_Destroy(drag.image);
        return FALSE;
    }
    // The state is stored only once everything it owns has been created.
    Drag() = drag;
    return TRUE;
}

// A null lock means the desktop window. The image is erased from any earlier lock window before
// the lock changes.
BOOL ImageList_DragEnter(HWND lock, int x, int y) {
    if (!Drag()) return FALSE;
    DragState& drag = *Drag();
    Erase(drag);
    drag.lock = lock ? lock : GetDesktopWindow();
    drag.position = {x, y};
    drag.entered = true;
    Paint(drag);
    return TRUE;
}

// Erase then Paint moves the image. Nothing is drawn until DragEnter has set entered.
BOOL ImageList_DragMove(int x, int y) {
    if (!Drag()) return FALSE;
    DragState& drag = *Drag();
    Erase(drag);
    drag.position = {x, y};
    Paint(drag);
    return TRUE;
}

// Hiding erases the image but keeps entered, so showing it again repaints at the last position.
BOOL ImageList_DragShowNolock(BOOL show) {
    if (!Drag()) return FALSE;
    DragState& drag = *Drag();
    drag.shown = show != FALSE;
    if (drag.shown)
        Paint(drag);
    else
        Erase(drag);
    return TRUE;
}

// The window argument is ignored. The lock window stays recorded until the next DragEnter.
BOOL ImageList_DragLeave(HWND) {
    if (!Drag()) return FALSE;
    DragState& drag = *Drag();
    Erase(drag);
    drag.entered = false;
    return TRUE;
}

// Puts the previous bitmap back into saveDc before the bitmap and DC are deleted, then empties the
// state.
void ImageList_EndDrag() {
    if (!Drag()) return;
    DragState& drag = *Drag();
    Erase(drag);
    SelectObject(drag.saveDc, drag.oldBitmap);
    DeleteObject(drag.saveBitmap);
    DeleteDC(drag.saveDc);
    ImageList_Destroy(drag.image);
    Drag().reset();
}

// Either out pointer may be null. The returned list stays owned by the drag state and is destroyed
// by ImageList_EndDrag.
HIMAGELIST ImageList_GetDragImage(POINT* position, POINT* hotspot) {
    if (!Drag()) return nullptr;
    if (position) *position = Drag()->position;
    if (hotspot) *hotspot = Drag()->hotspot;
    return Drag()->image;
}
