// What a list control paints: the colours each state chooses, grid lines, the header band, labels
// and images, checked on the pixels of the window.
#include "ListFixture.h"
#include "afx/imagelist.h"
#include "support/ThemeBinding.h"
#include "win/colors.h"
#include "win/modules.h"

#include <cstdlib>
#include <vector>

namespace listtest {
namespace {

// Row 0 spans y 20..39 below the 20-pixel header, row 1 40..59; column 0 spans x 0..99.
constexpr int kRow0 = 30;
constexpr int kRow1 = 50;

std::unique_ptr<CImageList> SolidImages(int size, COLORREF color) {
    auto images = std::make_unique<CImageList>();
    images->Create(size, size, ILC_COLOR32, 1, 1);
    const std::uint32_t argb =
        0xFF000000u | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(size * size), argb);
    CBitmap bitmap;
    bitmap.CreateBitmap(size, size, 1, 32, bits.data());
    images->Add(&bitmap, static_cast<CBitmap*>(nullptr));
    return images;
}

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The pixel of the text drawn in `rect` that is farthest from the background colour.
COLORREF InkOf(cairo_surface_t* surface, const RECT& rect, COLORREF background) {
    COLORREF ink = background;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            const COLORREF pixel = platform::SurfacePixel(surface, x, y);
            if (Distance(pixel, background) > Distance(ink, background)) ink = pixel;
        }
    return ink;
}

int CountPixels(cairo_surface_t* surface, const RECT& rect, COLORREF color) {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) count += platform::SurfacePixel(surface, x, y) == color;
    return count;
}

class ListPaint : public ListFixture {
protected:
    // Classic drawing: the header's face is the button face, as the checks below expect.
    void SetUp() override {
        ListFixture::SetUp();
        platform::SetThemeEnabled(false);
        ThemeBinding::UnloadThemeApi();
    }
    void TearDown() override {
        ListFixture::TearDown();
        platform::SetThemeEnabled(true);
        ThemeBinding::UnloadThemeApi();
    }

    template <class List = FixedHeightList> List& MakeTable(DWORD style = 0, DWORD exStyle = 0) {
        List& list = Make<List>(LVS_REPORT | LVS_NOLABELWRAP | style, 0, RECT{0, 0, 240, 120});
        list.SetListStyleEx(exStyle, FALSE);
        list.AppendColumn(u"Name", LVCFMT_LEFT, 100);
        list.AppendColumn(u"Size", LVCFMT_LEFT, 100);
        for (int r = 0; r < 3; ++r) {
            list.InsertItem(r, u"Item");
            list.SetItem(r, 1, LVIF_TEXT | LVIF_DI_SETITEM, u"Cell", 0, 0, 0, 0);
        }
        list.RecalcLayout();
        return list;
    }
};

struct StateCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    bool focused;
    bool enabled;
    COLORREF mainLabelBk; // beside row 0's label, in the main column
    COLORREF otherCellBk; // beside row 0's text in column 1
    COLORREF mainText;
};

TEST_F(ListPaint, EachStateChoosesItsColours) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF light = GetSysColor(COLOR_3DLIGHT);
    const std::vector<StateCase> cases = {
        {"focus", 0, 0, true, true, highlight, window, GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {"no focus", 0, 0, false, true, window, window, GetSysColor(COLOR_WINDOWTEXT)},
        {"show selection always", LVS_SHOWSELALWAYS, 0, false, true, light, window,
         GetSysColor(COLOR_MENUTEXT)},
        {"full-row selection", 0, ListStyleEx::kFullRowSelect, true, true, highlight, highlight,
         GetSysColor(COLOR_HIGHLIGHTTEXT)},
        {"disabled", LVS_SHOWSELALWAYS, 0, true, false, light, light, GetSysColor(COLOR_GRAYTEXT)},
    };
    for (const StateCase& state : cases) {
        SCOPED_TRACE(state.name);
        MakeTable(state.style, state.exStyle);
        if (state.focused) SetFocus(ListWindow());
        if (!state.enabled) EnableWindow(ListWindow(), FALSE);
        platform::SurfacePtr shot = Paint();
        EXPECT_EQ(Pixel(shot.get(), 4, kRow0), state.mainLabelBk);
        EXPECT_EQ(Pixel(shot.get(), 104, kRow0), state.otherCellBk);
        EXPECT_LT(Distance(InkOf(shot.get(), {6, 22, 60, 38}, state.mainLabelBk), state.mainText), 60);
        // Unselected rows keep the normal colours, except that a disabled list is all light.
        EXPECT_EQ(Pixel(shot.get(), 4, kRow1), state.enabled ? window : light);
        EXPECT_EQ(Pixel(shot.get(), 120, 100), state.enabled ? window : light);
        SetFocus(ParentHandle());
    }
}

TEST_F(ListPaint, DropHighlightAndGreyTextAndTheEditedCell) {
    FixedHeightList& list = MakeTable();
    list.SetDropHilite(1);
    ListItemEx grey;
    grey.mask = ListItemEx::kState;
    grey.state = 0x100;
    grey.stateMask = 0x100;
    LVITEMW row2;
    row2.iItem = 2;
    ASSERT_TRUE(list.SetItemEx(row2, grey));
    platform::SurfacePtr shot = Paint();
    EXPECT_EQ(Pixel(shot.get(), 4, kRow1), GetSysColor(COLOR_HIGHLIGHT));
    // No focus: row 0's selection does not show.
    EXPECT_EQ(Pixel(shot.get(), 4, kRow0), GetSysColor(COLOR_WINDOW));
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_LT(Distance(InkOf(shot.get(), {6, 62, 60, 78}, window), GetSysColor(COLOR_GRAYTEXT)), 60);
    EXPECT_LT(Distance(InkOf(shot.get(), {6, 22, 60, 38}, window), GetSysColor(COLOR_WINDOWTEXT)), 60);
}

// A list that can be told a cell is being edited in place.
class EditingList : public FixedHeightList {
public:
    void SetEditCell(int row, int column) {
        m_editRow = row;
        m_editColumn = column;
    }
};

TEST_F(ListPaint, TheEditedCellShowsItsFillButNoText) {
    EditingList& list = MakeTable<EditingList>();
    list.SetEditCell(1, 1);
    platform::SurfacePtr shot = Paint();
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(InkOf(shot.get(), {106, 42, 160, 58}, window), window);
    // The rest of the row, and the same column of other rows, keep their text.
    EXPECT_NE(InkOf(shot.get(), {6, 42, 60, 58}, window), window);
    EXPECT_NE(InkOf(shot.get(), {106, 62, 160, 78}, window), window);
}

TEST_F(ListPaint, GridLinesFollowColumnsAndRows) {
    MakeTable(0, ListStyleEx::kHorzGridLines | ListStyleEx::kVertGridLines);
    platform::SurfacePtr shot = Paint();
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    EXPECT_EQ(Pixel(shot.get(), 99, kRow0), shadow);
    EXPECT_EQ(Pixel(shot.get(), 199, kRow1), shadow);
    EXPECT_EQ(Pixel(shot.get(), 50, 39), shadow);
    EXPECT_EQ(Pixel(shot.get(), 150, 79), shadow);
    EXPECT_NE(Pixel(shot.get(), 50, 38), shadow);
    // Below the last row nothing is drawn.
    EXPECT_EQ(Pixel(shot.get(), 99, 100), GetSysColor(COLOR_WINDOW));
}

TEST_F(ListPaint, HeaderCutsLongTitlesWithAnEllipsisAndDrawsImagesInWideItems) {
    FixedHeightList& list = MakeTable();
    const std::u16string longTitle = u"A very long column title";
    list.SetColumnTitle(1, longTitle.c_str());
    auto headerImages = SolidImages(16, RGB(255, 0, 0));
    list.SetImageList(headerImages.get(), 3);
    list.InsertColumn(2, u"", 0, 20, 0, 0);
    list.GetColumnRecord(0)->image = 0;
    platform::SurfacePtr shot = Paint();
    Screenshot(ListWindow(), "list_header");
    // The image of column 0 sits at the left of its text area, one pixel below the top.
    EXPECT_EQ(Pixel(shot.get(), 6 + 8, 1 + 8), RGB(255, 0, 0));
    // Column 2 is only 20 pixels wide: no image.
    EXPECT_EQ(CountPixels(shot.get(), {200, 0, 220, 20}, RGB(255, 0, 0)), 0);

    // The title is drawn exactly as an end-ellipsis layout of its text rectangle.
    CDC reference;
    reference.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(88, 20, 1, 32, nullptr);
    reference.SelectObject(&bitmap);
    RECT area{0, 0, 88, 20};
    reference.FillSolidRect(&area, GetSysColor(COLOR_BTNFACE));
    reference.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    reference.SetBkMode(TRANSPARENT);
    reference.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    RECT text{0, 0, 88, 20};
    reference.DrawText(longTitle.c_str(), -1, &text, DT_END_ELLIPSIS | 0x0864);
    int differing = 0;
    for (int y = 3; y < 17; ++y)
        for (int x = 0; x < 88; ++x) differing += Pixel(shot.get(), 106 + x, y) != reference.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(ListPaint, RowImagesShowInPlainLists) {
    FixedHeightList& list = MakeTable();
    auto images = SolidImages(16, RGB(0, 0, 255));
    list.SetImageList(images.get(), LVSIL_SMALL);
    list.SetItem(1, 0, LVIF_IMAGE, nullptr, 0, 0, 0, 0);
    list.UpdateScrollState();
    platform::SurfacePtr shot = Paint();
    Screenshot(ListWindow(), "list_images");
    EXPECT_EQ(Pixel(shot.get(), 2 + 8, 40 + 2 + 8), RGB(0, 0, 255));
    // Row 2's image index 0 too (rows start with image 0).
    EXPECT_EQ(Pixel(shot.get(), 10, 70), RGB(0, 0, 255));
}

TEST_F(ListPaint, LabelsWrapInTheirColumnOrStayOnOneLine) {
    const std::u16string text = u"A label long enough to need several lines in its column";
    SECListCtrl& wrapped = Make(LVS_REPORT, 0, RECT{0, 0, 240, 200});
    wrapped.AppendColumn(u"Name", 0, 100);
    wrapped.InsertItem(0, text.c_str());
    wrapped.InsertItem(1, u"Short");
    Paint();
    const int wrappedHeight = wrapped.GetRowHeight(0);
    const int shortHeight = wrapped.GetRowHeight(1);
    Screenshot(ListWindow(), "list_wrapped");
    EXPECT_GE(wrappedHeight, 3 * shortHeight);

    SECListCtrl& single = Make(LVS_REPORT | LVS_NOLABELWRAP, 0, RECT{0, 0, 240, 200});
    single.AppendColumn(u"Name", 0, 100);
    single.AppendColumn(u"Other", 0, 100);
    single.InsertItem(0, text.c_str());
    platform::SurfacePtr shot = Paint();
    Screenshot(ListWindow(), "list_single_line");
    EXPECT_EQ(single.GetRowHeight(0), shortHeight);
    // The label stops at its cell: nothing of it spills into column 1.
    EXPECT_EQ(InkOf(shot.get(), {100, 20, 200, 20 + shortHeight}, GetSysColor(COLOR_WINDOW)),
              GetSysColor(COLOR_WINDOW));
}

TEST_F(ListPaint, IconViewPutsImagesAboveLabels) {
    SECListCtrl& list = Make(LVS_ICON, 0, RECT{0, 0, 240, 160});
    auto images = SolidImages(32, RGB(0, 128, 0));
    list.SetImageList(images.get(), LVSIL_NORMAL);
    list.SetColumnWidth(0, 80);
    list.InsertItem(0, u"First", 0);
    list.InsertItem(1, u"Second", 0);
    list.RecalcLayout();
    platform::SurfacePtr shot = Paint();
    Screenshot(ListWindow(), "list_icons");
    // Two cells side by side, each with its image above its label.
    EXPECT_GT(CountPixels(shot.get(), {0, 0, 80, 40}, RGB(0, 128, 0)), 200);
    EXPECT_GT(CountPixels(shot.get(), {80, 0, 160, 40}, RGB(0, 128, 0)), 200);
    const RECT label = list.GetRowRecord(0)->labelRect;
    EXPECT_GE(label.top, list.GetRowRecord(0)->imageRect.bottom);
}

TEST_F(ListPaint, SmallIconAndListViewsPaintOnlyTheBackgroundAndKeepRowHeights) {
    for (DWORD view : {LVS_SMALLICON, LVS_LIST}) {
        SECListCtrl& list = Make(view, 0, RECT{0, 0, 120, 80});
        list.InsertItem(0, u"Row");
        list.InsertItem(1, u"Row");
        list.SetRowHeight(0, 33);
        list.InvalidateRowHeight(0);
        platform::SurfacePtr shot = Paint();
        EXPECT_EQ(list.GetRowHeight(0), 33);
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        EXPECT_EQ(InkOf(shot.get(), {0, 0, 120, 80}, window), window);
    }
}

} // namespace
} // namespace listtest
