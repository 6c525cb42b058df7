// The control-support pieces under the engine: theme binding with and without the theme library,
// the shared colour cells and cached pens, and the paint pass's off-screen context.
#include "ListFixture.h"
#include "afx/exceptions.h"
#include "support/SECMemDC.h"
#include "support/SystemColorCells.h"
#include "support/ThemeBinding.h"
#include "win/colors.h"
#include "win/modules.h"

namespace listtest {
namespace {

class ThemeBindingTest : public ListFixture {
protected:
    void TearDown() override {
        platform::SetThemeEnabled(true);
        platform::SetCommonControlsVersion(6, 0);
        ThemeBinding::UnloadThemeApi();
        ListFixture::TearDown();
    }
};

TEST_F(ThemeBindingTest, BindsTheThemeLibraryByName) {
    platform::SetThemeEnabled(true);
    ThemeBinding::UnloadThemeApi();
    EXPECT_EQ(ThemeBinding::LoadThemeApi(), 1);
    EXPECT_EQ(ThemeBinding::LoadComCtlVersion(), 1);
    EXPECT_TRUE(ThemeBinding::IsComCtl6());
    // Our theme library exports every entry point, so all of them bind.
    EXPECT_EQ(ThemeBinding::BoundEntryPointCount(), 47);
    EXPECT_TRUE(IsThemingActive());
    HTHEME theme = OpenThemeDataSafe(ParentHandle(), u"HEADER");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(CloseThemeDataSafe(theme), S_OK);
    EXPECT_EQ(ThemeBinding::UnloadThemeApi(), 1);
    EXPECT_EQ(ThemeBinding::BoundEntryPointCount(), 0);
}

TEST_F(ThemeBindingTest, CommonControlsOlderThanSixTurnThemingOff) {
    platform::SetCommonControlsVersion(5, 82);
    ThemeBinding::UnloadThemeApi();
    EXPECT_EQ(ThemeBinding::LoadThemeApi(), 1);
    EXPECT_EQ(ThemeBinding::LoadComCtlVersion(), 1);
    EXPECT_FALSE(ThemeBinding::IsComCtl6());
    // The theme engine itself runs, yet the controls draw classic.
    EXPECT_TRUE(IsAppThemedSafe());
    EXPECT_EQ(IsThemingActive(), 0);
}

TEST_F(ThemeBindingTest, WithoutTheLibraryEveryWrapperAnswersItsFailure) {
    platform::SetThemeEnabled(false);
    ThemeBinding::UnloadThemeApi();
    EXPECT_EQ(ThemeBinding::LoadThemeApi(), 0);
    EXPECT_EQ(OpenThemeDataSafe(ParentHandle(), u"HEADER"), nullptr);
    EXPECT_EQ(CloseThemeDataSafe(nullptr), E_FAIL);
    RECT rect{0, 0, 10, 10};
    EXPECT_EQ(DrawThemeBackgroundSafe(nullptr, nullptr, 1, 1, &rect, nullptr), E_FAIL);
    EXPECT_EQ(IsThemingActive(), 0);
    EXPECT_EQ(IsAppThemedSafe(), 0);
    // Unloading after a failed binding frees what did load and answers 1.
    EXPECT_EQ(ThemeBinding::UnloadThemeApi(), 1);
    EXPECT_EQ(ThemeBinding::UnloadThemeApi(), 1);

    // The header then draws in the classic style: the item face is the button face.
    SECListCtrl& list = Make(LVS_REPORT);
    list.AppendColumn(u"A", 0, 100);
    platform::SurfacePtr shot = Paint();
    EXPECT_EQ(Pixel(shot.get(), 50, 10), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ListFixture, SharedCellsAndCachedObjectsFollowTheirRules) {
    SECListCtrl& list = Make(LVS_REPORT);
    SharedColorCells& cells = GetSharedCells(EngineVariant::Window);
    // Loading a control's colour table sets the inactive selection to the 3D light colour.
    EXPECT_EQ(cells.inactiveSelBkColor, GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(cells.vscrollWidth, GetSystemMetrics(SM_CXVSCROLL));
    const HPEN pen = GetHorzGridPen(EngineVariant::Window);
    EXPECT_EQ(GetHorzGridPen(EngineVariant::Window), pen);
    EXPECT_NE(GetVertGridPen(EngineVariant::Window), pen);
    EXPECT_NE(GetHorzGridPen(EngineVariant::View), pen);

    // A changed system colour reaches only controls that follow the system.
    SECListCtrl follower;
    follower.CreateListWindow(WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, {0, 0, 50, 50},
                              CWnd::FromHandle(ParentHandle()), 7);
    follower.SetUseSystemColors(TRUE);
    const COLORREF before = GetSysColor(COLOR_WINDOWTEXT);
    const INT index = COLOR_WINDOWTEXT;
    const COLORREF changed = RGB(10, 20, 30);
    SetSysColors(1, &index, &changed);
    Pump();
    EXPECT_EQ(follower.GetTextColor(), changed);
    EXPECT_EQ(list.GetTextColor(), before);
    EXPECT_EQ(GetHorzGridPen(EngineVariant::Window), pen);
    SetSysColors(1, &index, &before);
    follower.DestroyWindow();
}

TEST_F(ListFixture, OffScreenContextRefusesANullTarget) {
    bool raised = false;
    try {
        SECMemDC memory(nullptr, RECT{0, 0, 10, 10});
    } catch (CResourceException* error) {
        raised = true;
        error->Delete();
    }
    EXPECT_TRUE(raised);
}

// A list whose paint passes can be told an item drag is under way, or that no off-screen bitmap
// can be had; it notes the rectangle of each pass.
class DraggingList : public FixedHeightList {
public:
    void SetItemDragging(bool dragging) { m_itemDragging = dragging; }
    int memoryContexts = 0;
    bool bitmapTooLarge = false;
    RECT paintRect{};
    std::unique_ptr<SECMemDC> CreateMemDC(CDC* target, const RECT& rect) override {
        paintRect = rect;
        auto memory =
            FixedHeightList::CreateMemDC(target, bitmapTooLarge ? RECT{0, 0, 100000, 100000} : rect);
        memoryContexts += memory != nullptr;
        return memory;
    }
};

TEST_F(ListFixture, PaintingGoesOffScreenExceptDuringDragsAndPrinting) {
    DraggingList& list = Make<DraggingList>(LVS_REPORT, 0, {0, 0, 200, 100});
    list.AppendColumn(u"A", 0, 100);
    list.InsertItem(0, u"row");
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(200, 100, 1, 32, nullptr);
    target.SelectObject(&bitmap);
    RECT all{0, 0, 200, 100};
    target.FillSolidRect(&all, RGB(1, 2, 3));

    list.Paint(&target);
    EXPECT_EQ(list.memoryContexts, 1);
    EXPECT_EQ(target.GetPixel(150, 90), GetSysColor(COLOR_WINDOW));
    list.SetItemDragging(true);
    list.Paint(&target);
    EXPECT_EQ(list.memoryContexts, 1);
    list.SetItemDragging(false);

    // Without memory for the bitmap the pass still completes, straight on the target.
    target.FillSolidRect(&all, RGB(1, 2, 3));
    list.bitmapTooLarge = true;
    list.Paint(&target);
    list.bitmapTooLarge = false;
    EXPECT_EQ(list.memoryContexts, 1);
    EXPECT_EQ(target.GetPixel(150, 90), GetSysColor(COLOR_WINDOW));
    EXPECT_NE(target.GetPixel(150, 10), RGB(1, 2, 3));

    // Printing: no off-screen context, no background fill, no clipping to the rows.
    target.FillSolidRect(&all, RGB(1, 2, 3));
    target.m_bPrinting = TRUE;
    list.Paint(&target);
    target.m_bPrinting = FALSE;
    EXPECT_EQ(list.memoryContexts, 1);
    EXPECT_EQ(target.GetPixel(150, 90), RGB(1, 2, 3));
    EXPECT_NE(target.GetPixel(150, 10), RGB(1, 2, 3));
}

struct PaintAreaCase {
    const char* name;
    int rows;
    int columnWidth;
    bool horizontalBar;
    bool verticalBar;
};

TEST_F(ListFixture, ThePaintRectangleTakesTheClientEdgesWhereNoBarIs) {
    const std::vector<PaintAreaCase> cases = {
        {"no bars", 1, 90, false, false},
        {"vertical bar only", 20, 90, false, true},
        {"horizontal bar only", 1, 200, true, false},
        {"both bars", 20, 200, true, true},
    };
    for (const PaintAreaCase& test : cases) {
        SCOPED_TRACE(test.name);
        DraggingList& list = Make<DraggingList>(LVS_REPORT | LVS_NOLABELWRAP, 0, {0, 0, 200, 100});
        list.AppendColumn(u"A", 0, test.columnWidth);
        list.AppendColumn(u"B", 0, test.columnWidth);
        for (int r = 0; r < test.rows; ++r) list.InsertItem(r, u"row");
        list.RecalcLayout();
        ASSERT_EQ(list.IsScrollBarShown(SB_HORZ) != FALSE, test.horizontalBar);
        ASSERT_EQ(list.IsScrollBarShown(SB_VERT) != FALSE, test.verticalBar);
        platform::SurfacePtr shot = Paint();
        RECT inner{};
        list.GetInnerRect(inner);
        EXPECT_EQ(list.paintRect, (RECT{0, 0, test.verticalBar ? inner.right : 200,
                                        test.horizontalBar ? inner.bottom : 100}));
        // The square between two bars is filled with the face colour, outside the bitmap.
        if (test.horizontalBar && test.verticalBar) {
            EXPECT_EQ(Pixel(shot.get(), 199, 99), GetSysColor(COLOR_BTNFACE));
        }
    }
}

} // namespace
} // namespace listtest
