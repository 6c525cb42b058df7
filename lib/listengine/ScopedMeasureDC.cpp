/*
 * Chooses how to give the context back by hwnd_: a context from GetDC goes back through ReleaseDC,
 * and the fallback memory context is deleted.
 */
#include "listengine/ScopedMeasureDC.h"

#include "win/gdi.h"
#include "win/user.h"

ScopedMeasureDC::ScopedMeasureDC(HWND hwnd) : hwnd_(hwnd) {
    HDC hdc = hwnd ? GetDC(hwnd) : nullptr;
    if (!hdc) {
        hwnd_ = nullptr;
        hdc = ::CreateCompatibleDC(nullptr);
    }
    Attach(hdc);
}

ScopedMeasureDC::~ScopedMeasureDC() {
    const HDC hdc = Detach();
    if (hwnd_) {
        ReleaseDC(hwnd_, hdc);
    } else if (hdc) {
        ::DeleteDC(hdc);
    }
}
