/*
 * Tests printing to a PDF file through the platform's printer device. The first test maps one
 * logical unit to one screen pixel and draws two pages. It then rasterises the PDF with pdftoppm
 * and samples the resulting PNG files through PngPixel. The second test checks that document calls
 * made out of order, or with a bad output path, return SP_ERROR.
 */
#include "win/draw.h"

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

// Returns the colour at (x, y) of a PNG file, or CLR_INVALID when the file does not load or the
// point lies past the image. Cairo stores each pixel as a native 32-bit word: red in bits 16 to
// 23, green in 8 to 15 and blue in 0 to 7. Alpha is dropped.
COLORREF PngPixel(const fs::path& file, int x, int y) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << file;
    COLORREF color = CLR_INVALID;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(image) &&
        y < cairo_image_surface_get_height(image)) {
        cairo_surface_flush(image);
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image) +
                                                                 y * cairo_image_surface_get_stride(image));
        const std::uint32_t p = row[x];
        color = RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
    }
    cairo_surface_destroy(image);
    return color;
}

TEST(Printing, TwoPagesGoToAPdfFileAtPrinterScale) {
    // The process id keeps this directory apart from other runs of the test going on at the same
    // time.
    const fs::path dir = fs::temp_directory_path() / ("karvo-print-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path pdf = dir / "job.pdf";

    HDC printer = CreateDCW(nullptr, platform::PrinterName(), nullptr, nullptr);
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(printer, TECHNOLOGY), DT_RASPRINTER);
    const int width = GetDeviceCaps(printer, HORZRES), height = GetDeviceCaps(printer, VERTRES);
    EXPECT_GT(height, width);

    const std::u16string path = std::u16string(pdf.u16string());
    DOCINFOW info;
    info.lpszDocName = u"Two pages";
    info.lpszOutput = path.c_str();
    ASSERT_GT(StartDocW(printer, &info), 0);
    // One logical unit is one screen pixel, as printing code maps it.
    SetMapMode(printer, MM_ANISOTROPIC);
    // 96 logical units map to 300 device pixels. For example, a page 2550 pixels wide becomes 816
    // logical units after DPtoLP.
    SetWindowExtEx(printer, 96, 96, nullptr);
    SetViewportExtEx(printer, 300, 300, nullptr);
    POINT page{width, height};
    DPtoLP(printer, &page, 1);
    EXPECT_NEAR(page.x, width * 96 / 300, 1);

    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    ASSERT_GT(StartPage(printer), 0);
    const RECT inch{0, 0, 96, 96};
    FillRect(printer, &inch, red);
    RECT text{0, 200, 400, 240};
    SelectObject(printer, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_GT(DrawTextW(printer, u"Printed text", -1, &text, DT_SINGLELINE), 0);
    ASSERT_GT(EndPage(printer), 0);
    ASSERT_GT(StartPage(printer), 0);
    // A one-inch square in the bottom-right corner of the second page, placed using the page size
    // already converted to logical units.
    const RECT corner{page.x - 96, page.y - 96, page.x, page.y};
    FillRect(printer, &corner, blue);
    ASSERT_GT(EndPage(printer), 0);
    ASSERT_GT(EndDoc(printer), 0);
    DeleteDC(printer);
    DeleteObject(red);
    DeleteObject(blue);

    ASSERT_TRUE(fs::exists(pdf));
    const std::string command =
        "pdftoppm -r 30 -png '" + pdf.string() + "' '" + (dir / "page").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path first = dir / "page-1.png", second = dir / "page-2.png";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    EXPECT_FALSE(fs::exists(dir / "page-3.png"));
    // At 30 dpi an inch is 30 pixels.
    EXPECT_EQ(PngPixel(first, 15, 15), RGB(255, 0, 0));
    // (40, 40) lies just past the 30-pixel red square, so it is white.
    EXPECT_EQ(PngPixel(first, 40, 40), RGB(255, 255, 255));
    EXPECT_EQ(PngPixel(second, 15, 15), RGB(255, 255, 255));
    cairo_surface_t* image = cairo_image_surface_create_from_png(second.c_str());
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    cairo_surface_destroy(image);
    // w and h are read from the image itself, so the sample lands ten pixels inside the
    // bottom-right corner, within the 30-pixel blue square.
    EXPECT_EQ(PngPixel(second, w - 10, h - 10), RGB(0, 0, 255));
    fs::remove_all(dir);
}

TEST(Printing, DocumentErrorsAreResults) {
    HDC printer = CreateDCW(nullptr, platform::PrinterName(), nullptr, nullptr);
    EXPECT_EQ(StartPage(printer), SP_ERROR); // no document yet
    EXPECT_EQ(EndDoc(printer), SP_ERROR);
    DOCINFOW info;
    EXPECT_EQ(StartDocW(printer, &info), SP_ERROR); // no output file
    info.lpszOutput = u"/nonexistent/dir/out.pdf";
    EXPECT_EQ(StartDocW(printer, &info), SP_ERROR);
    DeleteDC(printer);
    EXPECT_EQ(CreateDCW(nullptr, u"No Such Printer", nullptr, nullptr), nullptr);
    HDC screen = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    // The screen reports 96 dpi against the printer's 300, which is the ratio the first test's
    // mapping mode converts between.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    DeleteDC(screen);
}

} // namespace
