/*
 * Prints a list of picture files as the pages of one document, written to a PDF path through a
 * device context opened on the platform's printer. PrintPictures opens the printer DC, starts a
 * document whose output is the given file, calls PrintPage for each picture and then ends the
 * document. PrintPage loads the bitmap, selects it into a compatible memory DC and stretches it
 * onto one page. The unique_ptr deleters release the DCs and the bitmap on every return path.
 */
#include "demo_print.h"

#include "win/windows.h"

#include <algorithm>
#include <memory>

namespace demo {

namespace {

struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
using DcPtr = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using BitmapPtr = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

bool PrintPage(HDC printer, const std::filesystem::path& picture) {
    const BitmapPtr bitmap(platform::LoadBitmapFromFile(platform::FromUtf8(picture.string()).c_str()));
    if (!bitmap) return false;
    BITMAP info{};
    GetObjectW(bitmap.get(), sizeof(info), &info);
    const DcPtr source(CreateCompatibleDC(printer));
    // A zero-sized bitmap is rejected here, before the scale is computed by dividing by its width
    // and height.
    if (!source || info.bmWidth <= 0 || info.bmHeight <= 0) return false;
    const HGDIOBJ previous = SelectObject(source.get(), bitmap.get());

    // A margin of half an inch; the picture keeps its aspect.
    const int margin = GetDeviceCaps(printer, LOGPIXELSX) / 2;
    const int pageWidth = GetDeviceCaps(printer, HORZRES) - 2 * margin;
    const int pageHeight = GetDeviceCaps(printer, VERTRES) - 2 * margin;
    // The smaller ratio makes the picture fit both ways; e.g. a 720x430 picture on a 4000x5000
    // printable area scales by min(5.56, 11.63) = 5.56.
    const double scale = std::min(static_cast<double>(pageWidth) / info.bmWidth,
                                  static_cast<double>(pageHeight) / info.bmHeight);
    // Short-circuits, so a failed StartPage skips both the blit and EndPage.
    const bool printed = StartPage(printer) > 0 &&
                         StretchBlt(printer, margin, margin, static_cast<int>(info.bmWidth * scale),
                                    static_cast<int>(info.bmHeight * scale), source.get(), 0, 0, info.bmWidth,
                                    info.bmHeight, SRCCOPY) &&
                         EndPage(printer) > 0;
    // Restores the DC's original bitmap, so the bitmap is no longer selected when the deleters
    // free it.
    SelectObject(source.get(), previous);
    return printed;
}

} // namespace

bool PrintPictures(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& pdf) {
    const DcPtr printer(CreateDCW(nullptr, platform::PrinterName(), nullptr, nullptr));
    if (!printer) return false;
    const std::u16string output = platform::FromUtf8(pdf.string());
    DOCINFOW document;
    document.lpszDocName = u"Karvo demo screens";
    document.lpszOutput = output.c_str();
    if (StartDocW(printer.get(), &document) <= 0) return false;
    bool printed = true;
    for (const std::filesystem::path& picture : pictures)
        printed = PrintPage(printer.get(), picture) && printed;
    // EndDoc runs even when pages failed, so the document is always closed once started.
    return EndDoc(printer.get()) > 0 && printed;
}

} // namespace demo
