/*
 * Checks basic device-context behaviour on Canvas surfaces and on bare memory DCs. Each test
 * builds its own DCs, brushes and pens, reads pixels back through Canvas::at, and releases the
 * objects it creates. The handle tests delete DCs and objects and then check that later calls on
 * them fail. The last test sets the screen size through platform::SetScreenSize and leaves it at
 * 1280 by 1024.
 */
#include "canvas.h"
#include "win/colors.h"

#include <gtest/gtest.h>

using karvo_test::Canvas;

namespace {

// RECT {2, 3, 7, 9} fills columns 2 to 6 and rows 3 to 8, because right and bottom are exclusive.
TEST(DeviceContext, FillRectCoversLeftTopButNotRightBottom) {
    Canvas canvas(20, 20);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT r{2, 3, 7, 9};
    ASSERT_TRUE(FillRect(canvas.dc(), &r, red));
    EXPECT_EQ(canvas.at(2, 3), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(6, 8), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(7, 8), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(6, 9), RGB(255, 255, 255));
    EXPECT_EQ(canvas.at(1, 3), RGB(255, 255, 255));
    DeleteObject(red);
}

TEST(DeviceContext, SystemColourIndexPlusOneWorksAsBrush) {
    Canvas canvas(4, 4);
    const RECT r{0, 0, 4, 4};
    FillRect(canvas.dc(), &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(canvas.at(1, 1), GetSysColor(COLOR_HIGHLIGHT));
    FillRect(canvas.dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
    EXPECT_EQ(canvas.at(1, 1), GetSysColor(COLOR_BTNFACE));
}

TEST(DeviceContext, SelectObjectReturnsPreviousObject) {
    Canvas canvas(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    // A fresh memory DC starts with the stock black pen and the stock white brush selected, so
    // those come back first.
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    EXPECT_EQ(old, GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(canvas.dc(), old), ToGdiObject(pen));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(canvas.dc(), brush), GetStockObject(WHITE_BRUSH));
    // Reselecting the stock brush takes brush out of the DC before it is deleted.
    SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(DeviceContext, StaleAndForeignHandlesFailCleanly) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    ASSERT_TRUE(DeleteDC(dc));
    const RECT r{0, 0, 4, 4};
    // Once DeleteDC succeeds, the handle is stale: every call on it fails, and GetPixel reports
    // CLR_INVALID.
    EXPECT_FALSE(FillRect(dc, &r, static_cast<HBRUSH>(nullptr)));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);

    HBRUSH brush = CreateSolidBrush(0);
    ASSERT_TRUE(DeleteObject(brush));
    // Deleting a brush a second time fails, and a live DC then refuses the dead handle.
    EXPECT_FALSE(DeleteObject(brush));
    Canvas canvas(4, 4);
    EXPECT_FALSE(FillRect(canvas.dc(), &r, brush));
    EXPECT_EQ(SelectObject(canvas.dc(), brush), nullptr);
    // A DC handle is not a GDI object and the other way round.
    EXPECT_EQ(SelectObject(canvas.dc(), reinterpret_cast<HGDIOBJ>(canvas.dc())), nullptr);
    EXPECT_FALSE(DeleteDC(reinterpret_cast<HDC>(canvas.bitmap())));
    // Stock objects survive DeleteObject.
    EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), OBJ_BRUSH);
}

TEST(DeviceContext, BitmapSelectedIntoOneDcOnly) {
    Canvas canvas(4, 4);
    HDC other = CreateCompatibleDC(canvas.dc());
    // The canvas bitmap is still selected into canvas.dc(), so a second DC cannot select it and it
    // cannot be deleted.
    EXPECT_EQ(SelectObject(other, canvas.bitmap()), nullptr);
    EXPECT_FALSE(DeleteObject(canvas.bitmap()));
    DeleteDC(other);
}

TEST(DeviceContext, ZeroSizedAndHugeBitmapsAreRefused) {
    HDC dc = CreateCompatibleDC(nullptr);
    // Zero and negative widths are refused, as are very large sizes; CreateBitmap refuses 32-bit
    // 30000 by 30000 and, even at 4 by 4, an 8-bit depth.
    EXPECT_EQ(CreateCompatibleBitmap(dc, 0, 10), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, -5, 10), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 100000, 100000), nullptr);
    EXPECT_EQ(CreateBitmap(30000, 30000, 1, 32, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr);
    DeleteDC(dc);
}

TEST(SystemMetrics, FollowTheScreenAndAgreeWithTheNonClientMetrics) {
    platform::SetScreenSize(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    RECT work;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work, (RECT{0, 0, 1024, 768}));
    platform::SetScreenSize(1280, 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);

    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CXHSCROLL));
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), GetSystemMetrics(SM_CYVSCROLL));

    NONCLIENTMETRICSW metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    EXPECT_EQ(metrics.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LT(metrics.lfCaptionFont.lfHeight, 0) << "a character height";
    EXPECT_NE(metrics.lfCaptionFont.lfFaceName[0], 0);
    const HFONT caption = CreateFontIndirectW(&metrics.lfCaptionFont);
    EXPECT_NE(caption, nullptr);
    DeleteObject(caption);

    NONCLIENTMETRICSW wrongSize;
    // A cbSize or size argument other than sizeof(NONCLIENTMETRICSW) is refused, as is a null
    // buffer.
    wrongSize.cbSize = 12;
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 12, &wrongSize, 0));
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, 0, nullptr, 0));
    EXPECT_FALSE(SystemParametersInfoW(0x7777, 0, &work, 0));
}

} // namespace
