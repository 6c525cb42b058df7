// Printer and information device contexts and device capabilities. The one printer prints to PDF:
// each page is a page of the Cairo PDF surface of the running document.
#include "gdi/device_context.h"
#include "gdi/text_encoding.h"
#include "win/colors.h"

#include <cairo-pdf.h>
#include <cmath>

namespace {

using namespace platform::gdi;

// 300 dpi. The A4 page size below is in pixels at this resolution.
constexpr int kPrinterDpi = 300;
// A4 in device pixels at the printer's resolution.
constexpr SIZE kPageSize{2480, 3508};

// Compares case-insensitively for ASCII letters only. It returns false when either string is null,
// and true only when both end at the same point with every character matching.
bool SameName(LPCWSTR a, LPCWSTR b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b) {
        const auto lower = [](char16_t c) {
            return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        };
        if (lower(*a) != lower(*b)) return false;
    }
    return *a == *b;
}

// Resolves a handle only if it is a printer context, so document calls on any other kind of
// context fail.
DeviceContext* Printer(HDC hdc) {
    DeviceContext* dc = ResolveDc(hdc);
    return dc && dc->kind == DcKind::Printer ? dc : nullptr;
}

} // namespace

LPCWSTR platform::PrinterName() {
    return u"PDF";
}

// A "DISPLAY" driver gives an information context the size of the screen. Otherwise the device or
// the driver must name the PDF printer, and the printer context has no surface until StartDocW.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const void*) {
    if (SameName(driver, u"DISPLAY")) {
        auto dc = std::make_unique<DeviceContext>(
            DcKind::Information, nullptr, SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
        return AddDc(std::move(dc));
    }
    if (!SameName(device, platform::PrinterName()) && !SameName(driver, platform::PrinterName()))
        return nullptr;
    auto dc = std::make_unique<DeviceContext>(DcKind::Printer, nullptr, kPageSize);
    dc->dpi = kPrinterDpi;
    dc->printing = true;
    return AddDc(std::move(dc));
}

// Printer contexts report the page, and others report the screen. Millimetre sizes come from
// pixels and dpi: 2480 px at 300 dpi gives 2480 * 25.4 / 300 ≈ 209.97, which rounds to 210.
int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return 0;
    const bool printer = dc->kind == DcKind::Printer;
    const SIZE res = printer ? kPageSize : SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZRES:
        return res.cx;
    case VERTRES:
        return res.cy;
    case HORZSIZE:
        return static_cast<int>(std::lround(res.cx * 25.4 / dc->dpi));
    case VERTSIZE:
        return static_cast<int>(std::lround(res.cy * 25.4 / dc->dpi));
    case BITSPIXEL:
        return printer ? 24 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return dc->dpi;
    case PHYSICALWIDTH:
        return printer ? res.cx : 0;
    case PHYSICALHEIGHT:
        return printer ? res.cy : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        return 0;
    }
    return 0;
}

// Fails while a document is already open (the context has a surface) or when no output path is
// given. The PDF page is sized in points, 72 per inch: 2480 * 72 / 300 = 595.2 by 3508 * 72 / 300
// = 841.92.
int StartDocW(HDC hdc, const DOCINFOW* info) {
    DeviceContext* dc = Printer(hdc);
    if (!dc || !info || !info->lpszOutput || dc->Surface()) return SP_ERROR;
    const std::string path = ToUtf8(info->lpszOutput);
    const double points = 72.0 / kPrinterDpi;
    cairo_surface_t* pdf =
        cairo_pdf_surface_create(path.c_str(), kPageSize.cx * points, kPageSize.cy * points);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return SP_ERROR;
    }
    if (info->lpszDocName) {
        const std::string title = ToUtf8(info->lpszDocName);
        cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
    }
    dc->outputPath = path;
    dc->SetSurface(pdf, kPageSize);
    cairo_surface_destroy(pdf);
    dc->pageStarted = false;
    // Job numbers count up from 1 across all printer contexts for the whole run.
    static int job = 0;
    return ++job;
}

// Only one page may be open at a time.
int StartPage(HDC hdc) {
    DeviceContext* dc = Printer(hdc);
    if (!dc || !dc->Surface() || dc->pageStarted) return SP_ERROR;
    dc->pageStarted = true;
    return 1;
}

// cairo_show_page emits the current page, and later drawing goes onto a new blank page.
int EndPage(HDC hdc) {
    DeviceContext* dc = Printer(hdc);
    if (!dc || !dc->pageStarted) return SP_ERROR;
    cairo_show_page(dc->Cairo());
    dc->pageStarted = false;
    return 1;
}

// Closes any open page, then finishes the PDF so it is written out. It reports failure if cairo
// recorded an error, and leaves the context without a surface, ready for another StartDocW.
int EndDoc(HDC hdc) {
    DeviceContext* dc = Printer(hdc);
    if (!dc || !dc->Surface()) return SP_ERROR;
    if (dc->pageStarted) EndPage(hdc);
    cairo_surface_finish(dc->Surface());
    const bool ok = cairo_surface_status(dc->Surface()) == CAIRO_STATUS_SUCCESS;
    dc->SetSurface(nullptr, kPageSize);
    return ok ? 1 : SP_ERROR;
}

// Finishes the surface, then deletes the output file so no partial document remains.
int AbortDoc(HDC hdc) {
    DeviceContext* dc = Printer(hdc);
    if (!dc || !dc->Surface()) return SP_ERROR;
    cairo_surface_finish(dc->Surface());
    dc->SetSurface(nullptr, kPageSize);
    std::remove(dc->outputPath.c_str());
    dc->pageStarted = false;
    return 1;
}
