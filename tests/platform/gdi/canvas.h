// A memory DC over a fresh bitmap, the surface of most pixel tests.
#pragma once

#include "win/gdi.h"

namespace karvo_test {

// Owns a memory DC holding a width by height bitmap filled with the background colour; copying is
// deleted because the destructor frees both handles.
class Canvas {
public:
    Canvas(int width, int height, COLORREF background = RGB(255, 255, 255)) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, width, height);
        old_ = SelectObject(dc_, bitmap_);
        HBRUSH brush = CreateSolidBrush(background);
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~Canvas() {
        // Putting the DC's original object back first unselects the bitmap, which cannot be
        // deleted while selected.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    // Goes through GetPixel, so it returns CLR_INVALID outside the bitmap or the DC's clip.
    COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

} // namespace karvo_test
