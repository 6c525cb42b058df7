// A report-view list of a few thousand rows: header with images, grid lines, row images, full-row
// selection, scrolled into the middle of the list.
#include "afx/imagelist.h"
#include "listengine/SECListCtrl.h"
#include "screen.h"
#include "win/windows.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace demo {
namespace {

constexpr int kRows = 3000;
constexpr UINT kListId = 1;

// The list lives as long as its window, or its attempt at one.
class DemoList : public SECListCtrl {
protected:
    // Deleting itself here is why CreateListScreen allocates with new and neither keeps nor frees
    // the pointer.
    void PostNcDestroy() override { delete this; }
};

// Widens each character to char16_t one by one; std::to_string of an int yields only ASCII digits
// and a minus sign, so this is exact.
std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// A 16x16 document glyph: a white page with a folded corner and a coloured band.
void AddGlyph(CImageList& images, COLORREF band) {
    constexpr int kSize = 16;
    // 16x16 words, all starting at zero, alpha included; the cut corner and the margins are never
    // written and stay that way.
    std::vector<std::uint32_t> bits(kSize * kSize, 0x00000000u);
    // Reorders a COLORREF, stored as 0x00BBGGRR, into opaque 0xAARRGGBB; e.g. RGB(52, 120, 200)
    // becomes 0xFF3478C8.
    const auto argb = [](COLORREF c) {
        return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    };
    for (int y = 1; y < 15; ++y)
        for (int x = 2; x < 14; ++x) {
            // The page spans columns 2..13 and rows 1..14, and its outermost ring is drawn grey.
            const bool border = x == 2 || x == 13 || y == 1 || y == 14;
            // Cuts a triangle from the top-right corner: row 1 loses columns 10..13, row 2 columns
            // 11..13, row 3 columns 12..13 and row 4 only column 13.
            const bool folded = x > 9 && y < 5 && (x - 9) > y - 1;
            if (folded) continue;
            std::uint32_t colour = border ? argb(RGB(90, 90, 90)) : argb(RGB(236, 241, 248));
            // Rows 9..11 inside the border take the band colour, the only thing that tells the
            // four glyphs apart.
            if (!border && y >= 9 && y <= 11) colour = argb(band);
            bits[y * kSize + x] = colour;
        }
    CBitmap bitmap;
    // One plane at 32 bits per pixel, so the 256 words of the vector are exactly the bitmap's
    // bits.
    bitmap.CreateBitmap(kSize, kSize, 1, 32, bits.data());
    images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
}

// An arrow pointing down, for the header of the sorted column.
void AddSortArrow(CImageList& images) {
    constexpr int kSize = 16;
    std::vector<std::uint32_t> bits(kSize * kSize, 0x00000000u);
    // Row r of the arrow spans columns 4+r..11-r, so widths run 8, 6, 4, 2 and 0; the fifth row
    // draws nothing and the arrow covers y=6..9.
    for (int row = 0; row < 5; ++row)
        for (int x = 4 + row; x < 12 - row; ++x) bits[(6 + row) * kSize + x] = 0xFF404040u;
    CBitmap bitmap;
    bitmap.CreateBitmap(kSize, kSize, 1, 32, bits.data());
    images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
}

HWND CreateListScreen(HWND frame, const RECT& area, const ScreenContext&) {
    auto* list = new DemoList;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_NOLABELWRAP | LVS_SHOWSELALWAYS;
    const DWORD exStyle =
        ListStyleEx::kHorzGridLines | ListStyleEx::kVertGridLines | ListStyleEx::kFullRowSelect;
    // A failed creation has already deleted the list (PostNcDestroy).
    if (!list->CreateListWindow(style, exStyle, area, CWnd::FromHandle(frame), kListId)) return nullptr;
    CImageList rowImages;
    rowImages.Create(16, 16, ILC_COLOR32, 4, 4);
    // Four glyphs at indices 0..3, one per entry of kKinds, so a row's kind index also picks its
    // image.
    for (COLORREF band : {RGB(52, 120, 200), RGB(40, 160, 80), RGB(220, 140, 30), RGB(180, 60, 60)})
        AddGlyph(rowImages, band);
    list->SetImageList(&rowImages, LVSIL_SMALL);
    CImageList headerImages;
    headerImages.Create(16, 16, ILC_COLOR32, 1, 1);
    AddSortArrow(headerImages);
    list->SetImageList(&headerImages, 3);

    list->AppendColumn(u"Name", LVCFMT_LEFT, 190);
    list->AppendColumn(u"Kind", LVCFMT_LEFT, 110);
    list->AppendColumn(u"Size", LVCFMT_RIGHT, 90, -1, 0);
    list->AppendColumn(u"Modified", LVCFMT_LEFT, 150);
    list->AppendColumn(u"Owner of the document", LVCFMT_LEFT, 90);

    static constexpr std::array<const char16_t*, 4> kKinds = {u"Text document", u"Spreadsheet", u"Drawing",
                                                              u"Presentation"};
    static constexpr std::array<const char16_t*, 5> kOwners = {u"Ada", u"Grace", u"Edsger", u"Barbara",
                                                               u"Niklaus"};
    std::u16string text;
    for (int row = 0; row < kRows; ++row) {
        // Spreads kinds so neighbouring rows differ: row 0 gives 0, row 1 gives 7 % 4 = 3, row 2
        // gives 2, row 13 gives (91 + 1) % 4 = 0.
        const int kind = (row * 7 + row / 13) % 4;
        text = u"Document " + Number(row + 1);
        // The third argument is the row's image index, so each row shows the glyph whose band
        // belongs to its kind.
        list->InsertItem(row, text.c_str(), kind);
        list->SetItem(row, 1, LVIF_TEXT | LVIF_DI_SETITEM, kKinds[static_cast<std::size_t>(kind)], 0, 0, 0,
                      0);
        // The product is unsigned and wraps, scattering sizes over 1..9000 KB; row 0 gives 1 KB
        // and row 1 gives 1 + 2654435761 % 9000 = 2762 KB.
        text = Number(1 + (row * 2654435761u) % 9000) + u" KB";
        list->SetItem(row, 2, LVIF_TEXT | LVIF_DI_SETITEM, text.c_str(), 0, 0, 0, 0);
        text = u"2026-" + Number(10 + row % 3) + u"-" + Number(10 + row % 19) + u" " + Number(10 + row % 13) +
               u":" + Number(10 + row % 50);
        list->SetItem(row, 3, LVIF_TEXT | LVIF_DI_SETITEM, text.c_str(), 0, 0, 0, 0);
        list->SetItem(row, 4, LVIF_TEXT | LVIF_DI_SETITEM, kOwners[static_cast<std::size_t>(row % 5)], 0, 0,
                      0, 0);
    }
    // The focused row 1204 and the selected rows 1206..1208 lie just below row 1200, the row
    // placed at the top.
    list->SetFocusItem(1204, TRUE);
    list->SelectRange(1206, 1208, TRUE);
    list->UpdateScrollState();
    list->SetTopIndex(1200);
    list->SetFocus();
    return list->GetSafeHwnd();
}

} // namespace

extern const Screen kListScreen{"list", u"List", {620, 360}, CreateListScreen};

} // namespace demo
