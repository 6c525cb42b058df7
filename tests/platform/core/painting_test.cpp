// The drawing path from a window's paint handler to the screen: a solid fill through the device
// context lands in the backing surface, clipped to the window, and shows in captures.
#include "message_recorder.h"
#include "platform/screen.h"
#include "support/platform_test.h"
#include "win/colors.h"
#include "win/gdi.h"

#include <gmock/gmock.h>

namespace karvo::test {
namespace {

constexpr COLORREF kFill = RGB(200, 30, 60);

class PaintingTest : public PlatformTest {
protected:
    // The window's paint handler fills far more than the window with `colour`: the paint device
    // context clips to the window and its update region.
    void PaintWith(HWND w, COLORREF colour) {
        recorder.React(w, [colour](HWND hwnd, UINT message, WPARAM, LPARAM, LRESULT&) {
            if (message != WM_PAINT) return false;
            PAINTSTRUCT ps;
            const HDC dc = BeginPaint(hwnd, &ps);
            const HBRUSH brush = CreateSolidBrush(colour);
            RECT everything{-500, -500, 1000, 1000};
            FillRect(dc, &everything, brush);
            DeleteObject(brush);
            EndPaint(hwnd, &ps);
            return true;
        });
    }
    MessageRecorder recorder;
};

TEST_F(PaintingTest, SolidFillInAPaintHandlerShowsInTheWindowAndOnTheScreen) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE | WS_BORDER, {40, 30, 140, 90});
    PaintWith(w, kFill);
    InvalidateRect(w, nullptr, TRUE);
    Pump();
    const std::string path = Screenshot(w, "solid-fill");
    Screenshot(nullptr, "screen");

    platform::SurfacePtr window = platform::CaptureWindow(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(cairo_image_surface_get_width(window.get()), 100);
    EXPECT_EQ(platform::SurfacePixel(window.get(), 50, 30), kFill);
    EXPECT_EQ(platform::SurfacePixel(window.get(), 0, 0),
              GetSysColor(COLOR_WINDOWFRAME)); // the 1-pixel border
    platform::SurfacePtr screen = platform::CaptureScreen();
    // Parent at (20, 20), child at (40, 30) inside it: the fill starts at (61, 51) after the border.
    EXPECT_EQ(platform::SurfacePixel(screen.get(), 61, 51), kFill);
    EXPECT_EQ(platform::SurfacePixel(screen.get(), 59, 49),
              GetSysColor(COLOR_WINDOW));                             // the parent's background
    EXPECT_NE(platform::SurfacePixel(screen.get(), 900, 900), kFill); // the desktop
    cairo_surface_t* saved = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(saved), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(platform::SurfacePixel(saved, 50, 30), kFill);
    cairo_surface_destroy(saved);
}

TEST_F(PaintingTest, RedrawWindowWithARegionRepaintsOnlyItsPieces) {
    const HWND w = recorder.Create(ParentHandle(), WS_CHILD | WS_VISIBLE, {0, 0, 100, 100});
    Pump();
    PaintWith(w, kFill);
    const HRGN pieces = CreateRectRgn(0, 0, 20, 20);
    const HRGN second = CreateRectRgn(50, 50, 70, 70);
    CombineRgn(pieces, pieces, second, RGN_OR);
    EXPECT_TRUE(RedrawWindow(w, nullptr, pieces, RDW_INVALIDATE | RDW_UPDATENOW));
    platform::SurfacePtr after = platform::CaptureWindow(w);
    EXPECT_EQ(platform::SurfacePixel(after.get(), 10, 10), kFill);
    EXPECT_EQ(platform::SurfacePixel(after.get(), 60, 60), kFill);
    EXPECT_NE(platform::SurfacePixel(after.get(), 30, 30), kFill) << "inside the bounding box only";

    // Validating an L-shaped region leaves the rest of the window to repaint.
    const HRGN band = CreateRectRgn(0, 0, 100, 20);
    const HRGN side = CreateRectRgn(0, 20, 20, 100);
    CombineRgn(band, band, side, RGN_OR);
    InvalidateRect(w, nullptr, FALSE);
    RedrawWindow(w, nullptr, band, RDW_VALIDATE);
    RECT update;
    ASSERT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_EQ(update, (RECT{20, 20, 100, 100}));
    DeleteObject(side);
    DeleteObject(band);

    DeleteObject(second);
    DeleteObject(pieces);
    EXPECT_FALSE(RedrawWindow(w, nullptr, pieces, RDW_INVALIDATE)) << "stale region";
}

TEST_F(PaintingTest, EraseUsesTheClassBrushAndHiddenWindowsAreNotPainted) {
    WNDCLASSW wc;
    wc.lpszClassName = u"GreenBackground";
    wc.lpfnWndProc = DefWindowProcW;
    wc.hbrBackground = CreateSolidBrush(RGB(0, 160, 0));
    RegisterClassW(&wc);
    const HWND w = CreateWindowExW(0, u"GreenBackground", nullptr, WS_CHILD, 0, 0, 30, 30, ParentHandle(),
                                   nullptr, nullptr, nullptr);
    Pump();
    platform::SurfacePtr before = platform::CaptureWindow(w);
    EXPECT_NE(platform::SurfacePixel(before.get(), 10, 10), RGB(0, 160, 0));
    ShowWindow(w, SW_SHOWNA);
    Pump();
    platform::SurfacePtr after = platform::CaptureWindow(w);
    EXPECT_EQ(platform::SurfacePixel(after.get(), 10, 10), RGB(0, 160, 0));
    DestroyWindow(w);
    UnregisterClassW(u"GreenBackground", nullptr);
    DeleteObject(wc.hbrBackground);
}

} // namespace
} // namespace karvo::test
