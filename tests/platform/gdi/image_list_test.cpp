/*
 * Checks image lists, PNG-backed bitmaps and icons, shared system cursors and module resources
 * found through a resolver. The fixture builds a two-image list on a 64 by 32 canvas. Image 0 is a
 * red square whose magenta corner is masked out, and image 1 is a blue dot registered as overlay
 * 1. Tests draw at separate x offsets on that canvas and read pixels back from those spots.
 */
#include "canvas.h"
#include "png_data.h"
#include "win/colors.h"
#include "win/commctrl.h"

#include <cstdlib>
#include <gtest/gtest.h>

using karvo_test::Canvas;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A 16x16 red square whose top-left 4x4 corner is magenta (the mask colour).
HBITMAP RedSquare(HDC reference) {
    HBITMAP bitmap = CreateCompatibleBitmap(reference, 16, 16);
    HDC dc = CreateCompatibleDC(reference);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH red = CreateSolidBrush(kRed), magenta = CreateSolidBrush(kMagenta);
    const RECT all{0, 0, 16, 16}, corner{0, 0, 4, 4};
    FillRect(dc, &all, red);
    FillRect(dc, &corner, magenta);
    // Reselecting the old object takes the bitmap out of the DC before the DC is deleted, so the
    // caller gets a bitmap it can add to a list.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(red);
    DeleteObject(magenta);
    return bitmap;
}

// Used for blended colours, where each channel may differ from the computed value by up to 2.
void ExpectNear(COLORREF actual, COLORREF expected) {
    EXPECT_NEAR(GetRValue(actual), GetRValue(expected), 2);
    EXPECT_NEAR(GetGValue(actual), GetGValue(expected), 2);
    EXPECT_NEAR(GetBValue(actual), GetBValue(expected), 2);
}

class ImageListTest : public ::testing::Test {
protected:
    ImageListTest() : canvas_(64, 32) {
        // 32-bit colour with a mask, room for 2 images at first, and growth by 4.
        list_ = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 4);
        HBITMAP square = RedSquare(canvas_.dc());
        // AddMasked makes every magenta pixel transparent and returns the new index, 0.
        EXPECT_EQ(ImageList_AddMasked(list_, square, kMagenta), 0);
        DeleteObject(square);
        // Image 1: a blue dot in the bottom-right corner, the rest transparent, used as overlay 1.
        const auto png = karvo_test::MakePng(16, 16, [](cairo_t* cr) {
            cairo_set_source_rgb(cr, 0, 0, 1);
            cairo_rectangle(cr, 12, 12, 4, 4);
            cairo_fill(cr);
        });
        HICON dot = platform::CreateIconFromPng(png.data(), png.size());
        // Replacing index -1 appends, so the dot becomes image 1, which SetOverlayImage then
        // registers as overlay 1.
        EXPECT_EQ(ImageList_ReplaceIcon(list_, -1, dot), 1);
        DestroyIcon(dot);
        EXPECT_TRUE(ImageList_SetOverlayImage(list_, 1, 1));
    }
    ~ImageListTest() override { ImageList_Destroy(list_); }

    Canvas canvas_;
    HIMAGELIST list_ = nullptr;
};

TEST_F(ImageListTest, DrawsNormalSelectedAndWithOverlay) {
    ASSERT_EQ(ImageList_GetImageCount(list_), 2);
    ASSERT_TRUE(ImageList_Draw(list_, 0, canvas_.dc(), 0, 0, ILD_NORMAL));
    EXPECT_EQ(canvas_.at(8, 8), kRed);
    EXPECT_EQ(canvas_.at(1, 1), kWhite); // masked out
    EXPECT_EQ(canvas_.at(14, 14), kRed);

    ASSERT_TRUE(ImageList_Draw(list_, 0, canvas_.dc(), 16, 0, ILD_SELECTED));
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    // ILD_SELECTED blends the image half and half with the highlight colour: red (255, 0, 0) gives
    // ((255 + R) / 2, G / 2, B / 2).
    ExpectNear(canvas_.at(24, 8),
               RGB((255 + GetRValue(highlight)) / 2, GetGValue(highlight) / 2, GetBValue(highlight) / 2));
    EXPECT_EQ(canvas_.at(17, 1), kWhite); // the blend covers only the image

    ASSERT_TRUE(ImageList_Draw(list_, 0, canvas_.dc(), 32, 0, ILD_NORMAL | INDEXTOOVERLAYMASK(1)));
    // The overlay draws over image 0 only where the dot is opaque, so (46, 14) turns blue while
    // the centre stays red.
    EXPECT_EQ(canvas_.at(32 + 14, 14), RGB(0, 0, 255));
    EXPECT_EQ(canvas_.at(32 + 8, 8), kRed);
}

TEST_F(ImageListTest, BackgroundColourFillsMaskedPixelsUnlessTransparent) {
    // SetBkColor returns the previous colour, CLR_NONE by default, and ILD_NORMAL then fills
    // masked pixels with green.
    EXPECT_EQ(ImageList_SetBkColor(list_, RGB(0, 255, 0)), CLR_NONE);
    EXPECT_EQ(ImageList_GetBkColor(list_), RGB(0, 255, 0));
    ImageList_Draw(list_, 0, canvas_.dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(canvas_.at(1, 1), RGB(0, 255, 0));
    ImageList_Draw(list_, 0, canvas_.dc(), 16, 0, ILD_TRANSPARENT);
    // ILD_TRANSPARENT ignores the background colour and leaves masked pixels alone.
    EXPECT_EQ(canvas_.at(17, 1), kWhite);
}

TEST_F(ImageListTest, DeepCopyThroughAStream) {
    platform::MemoryStream stream;
    ASSERT_TRUE(ImageList_Write(list_, &stream));
    HIMAGELIST copy = ImageList_Read(&stream);
    ASSERT_NE(copy, nullptr);
    // Emptying the original shows that the list read back is an independent copy, overlay
    // registration included.
    ImageList_Remove(list_, -1);
    EXPECT_EQ(ImageList_GetImageCount(list_), 0);
    EXPECT_EQ(ImageList_GetImageCount(copy), 2);
    ImageList_Draw(copy, 0, canvas_.dc(), 0, 0, ILD_NORMAL | INDEXTOOVERLAYMASK(1));
    EXPECT_EQ(canvas_.at(8, 8), kRed);
    EXPECT_EQ(canvas_.at(1, 1), kWhite);
    EXPECT_EQ(canvas_.at(14, 14), RGB(0, 0, 255));
    ImageList_Destroy(copy);

    // Every truncation of the stream is refused.
    const std::vector<BYTE>& bytes = stream.Data();
    // Checks cuts at zero, at ten bytes, at half and at one byte short of the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        platform::MemoryStream truncated;
        truncated.Write(bytes.data(), static_cast<ULONG>(cut), nullptr);
        EXPECT_EQ(ImageList_Read(&truncated), nullptr) << cut;
    }
}

TEST_F(ImageListTest, InfoIconsAndMerge) {
    IMAGEINFO info;
    ASSERT_TRUE(ImageList_GetImageInfo(list_, 1, &info));
    EXPECT_EQ(info.rcImage.right - info.rcImage.left, 16);
    EXPECT_EQ(info.rcImage.bottom - info.rcImage.top, 16);
    int cx = 0, cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(list_, &cx, &cy));
    EXPECT_EQ(cx, 16);

    HICON icon = ImageList_GetIcon(list_, 0, 0);
    ASSERT_NE(icon, nullptr);
    DrawIconEx(canvas_.dc(), 40, 10, icon, 16, 16, 0, nullptr, DI_NORMAL);
    // The icon keeps the mask: (41, 11), in the magenta corner, stays white while the centre is
    // red.
    EXPECT_EQ(canvas_.at(48, 18), kRed);
    EXPECT_EQ(canvas_.at(41, 11), kWhite);
    DestroyIcon(icon);

    HIMAGELIST merged = ImageList_Merge(list_, 0, list_, 0, 22, 0);
    ASSERT_NE(merged, nullptr);
    ASSERT_TRUE(ImageList_GetIconSize(merged, &cx, &cy));
    // Merging with the second image offset by 22 gives a width of 22 + 16 = 38, while the height
    // stays 16.
    EXPECT_EQ(cx, 38);
    EXPECT_EQ(cy, 16);
    ImageList_Draw(merged, 0, canvas_.dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(canvas_.at(8, 8), kRed);
    // (19, 8) falls in the gap between the first image (0 to 15) and the second (22 to 37).
    EXPECT_EQ(canvas_.at(19, 8), kWhite);
    EXPECT_EQ(canvas_.at(30, 8), kRed);
    ImageList_Destroy(merged);
}

TEST_F(ImageListTest, BadIndicesAndHandlesFail) {
    // The list holds only indices 0 and 1, so 2, -1 and the larger indices below all fail.
    EXPECT_FALSE(ImageList_Draw(list_, 2, canvas_.dc(), 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Draw(list_, -1, canvas_.dc(), 0, 0, ILD_NORMAL));
    IMAGEINFO info;
    EXPECT_FALSE(ImageList_GetImageInfo(list_, 7, &info));
    EXPECT_FALSE(ImageList_Remove(list_, 5));
    EXPECT_EQ(ImageList_GetIcon(list_, 9, 0), nullptr);
    EXPECT_EQ(ImageList_ReplaceIcon(list_, 5, LoadIconW(nullptr, IDI_APPLICATION)), -1);
    EXPECT_FALSE(ImageList_SetOverlayImage(list_, 0, 16));
    EXPECT_EQ(ImageList_Merge(list_, 0, list_, 4, 0, 0), nullptr);

    HIMAGELIST gone = ImageList_Create(8, 8, ILC_COLOR24, 1, 1);
    ImageList_Destroy(gone);
    // A destroyed list handle reads as empty, cannot be drawn and cannot be destroyed again.
    EXPECT_EQ(ImageList_GetImageCount(gone), 0);
    EXPECT_FALSE(ImageList_Draw(gone, 0, canvas_.dc(), 0, 0, ILD_NORMAL));
    EXPECT_FALSE(ImageList_Destroy(gone));
    // A zero width or an oversized width is refused at creation.
    EXPECT_EQ(ImageList_Create(0, 16, ILC_COLOR32, 1, 1), nullptr);
    EXPECT_EQ(ImageList_Create(100000, 16, ILC_COLOR32, 1, 1), nullptr);
}

TEST(Images, PngDataDecodesAndBadDataIsRefused) {
    const auto png = karvo_test::MakePng(4, 3, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_paint(cr);
    });
    HBITMAP bitmap = platform::CreateBitmapFromPng(png.data(), png.size());
    ASSERT_NE(bitmap, nullptr);
    BITMAP info;
    GetObjectW(bitmap, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 3);
    DeleteObject(bitmap);

    // Half the data, only 7 bytes, text that is not a PNG, a null buffer and a missing file all
    // produce null.
    EXPECT_EQ(platform::CreateBitmapFromPng(png.data(), png.size() / 2), nullptr);
    EXPECT_EQ(platform::CreateBitmapFromPng(png.data(), 7), nullptr);
    const unsigned char garbage[] = "definitely not a PNG image at all";
    EXPECT_EQ(platform::CreateIconFromPng(garbage, sizeof(garbage)), nullptr);
    EXPECT_EQ(platform::CreateBitmapFromPng(nullptr, 100), nullptr);
    EXPECT_EQ(platform::LoadBitmapFromFile(u"/nonexistent/picture.png"), nullptr);
}

TEST(Images, SystemIconsAndCursorsAreSharedAndCopiesAreNot) {
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    // System cursors are shared: each load returns the same handle, and DestroyCursor on one
    // succeeds without invalidating it.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);
    EXPECT_NE(LoadCursorW(nullptr, IDC_HAND), nullptr);
    EXPECT_NE(LoadCursorW(nullptr, IDC_SIZEWE), nullptr);
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(12345)), nullptr);
    EXPECT_TRUE(DestroyCursor(arrow)); // shared: still usable afterwards
    EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), arrow);

    HICON copy = CopyIcon(LoadCursorW(nullptr, IDC_HAND));
    ASSERT_NE(copy, nullptr);
    // A CopyIcon result is owned separately: it is destroyed once, a second destroy fails, and
    // drawing it afterwards fails.
    EXPECT_TRUE(DestroyCursor(copy));
    EXPECT_FALSE(DestroyCursor(copy));

    Canvas canvas(40, 40);
    EXPECT_TRUE(DrawIconEx(canvas.dc(), 0, 0, LoadIconW(nullptr, IDI_ERROR), 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_NE(canvas.at(16, 4), kWhite);
    EXPECT_FALSE(DrawIconEx(canvas.dc(), 0, 0, copy, 0, 0, 0, nullptr, DI_NORMAL));
}

} // namespace

namespace {

// A function-local static keeps the PNG bytes alive for as long as the resolver hands out pointers
// into them.
std::vector<unsigned char>& ResourcePng() {
    static std::vector<unsigned char> png = karvo_test::MakePng(8, 8, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
    });
    return png;
}

bool FindResource(HINSTANCE, LPCWSTR name, platform::ImageResourceType, const void** data,
                  std::size_t* size) {
    // Only integer resource 100 resolves, whatever image type is asked for, so icon and bitmap
    // loads of 100 both succeed and 101 fails.
    if (!IS_INTRESOURCE(name) || reinterpret_cast<std::uintptr_t>(name) != 100) return false;
    *data = ResourcePng().data();
    *size = ResourcePng().size();
    return true;
}

TEST(Images, ModuleResourcesComeThroughTheResolver) {
    const auto module = reinterpret_cast<HINSTANCE>(std::uintptr_t{0x1000});
    EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCEW(100)), nullptr); // no resolver yet
    platform::SetImageResourceResolver(FindResource);
    HICON icon = LoadIconW(module, MAKEINTRESOURCEW(100));
    ASSERT_NE(icon, nullptr);
    HBITMAP bitmap = LoadBitmapW(module, MAKEINTRESOURCEW(100));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info;
    GetObjectW(bitmap, sizeof(info), &info);
    // The width of 8 comes from the 8 by 8 PNG that the resolver returns.
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_EQ(LoadBitmapW(module, MAKEINTRESOURCEW(101)), nullptr);
    EXPECT_EQ(LoadCursorW(module, MAKEINTRESOURCEW(101)), nullptr);
    // Clearing the resolver before the end keeps later tests from seeing it.
    platform::SetImageResourceResolver(nullptr);
    DestroyIcon(icon);
    DeleteObject(bitmap);
}

} // namespace
