// A list control inside the harness's recording test parent, driven as a host application would.
#pragma once

#include "listengine/SECListCtrl.h"
#include "platform/screen.h"
#include "support/platform_test.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace listtest {

// What a parent saw of one notification.
struct Notification {
    UINT code = 0;
    UINT_PTR idFrom = 0;
    HWND from = nullptr;
    LVITEMW item{}; // the item of display-info payloads
    int row = -1;   // iItem of list-view payloads
};

// Rows of a fixed height, whatever their text measures.
class FixedHeightList : public SECListCtrl {
public:
    int rowHeight = 20;
    int MeasureCell(SECListPaintContext* ctx) override {
        SECListCtrl::MeasureCell(ctx);
        return rowHeight;
    }
};

class ListFixture : public karvo::test::PlatformTest {
public:
    static constexpr UINT kListId = 101;

protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the list as a child of the test parent at `rect`.
    template <class List = SECListCtrl>
    List& Make(DWORD style, DWORD exStyle = 0, RECT rect = {0, 0, 300, 200}) {
        list_.reset();
        auto list = std::make_unique<List>();
        List& ref = *list;
        EXPECT_TRUE(ref.CreateListWindow(WS_CHILD | WS_VISIBLE | style, exStyle, rect,
                                         CWnd::FromHandle(ParentHandle()), kListId));
        list_ = std::move(list);
        return ref;
    }

    HWND ListWindow() const { return list_ ? list_->GetSafeHwnd() : nullptr; }
    // Notifications the test parent received, oldest first, and those of one code.
    std::vector<Notification> Received();
    std::vector<Notification> Of(UINT code);
    void ClearReceived() { Parent().Clear(); }
    // Makes an owner window that answers LVN_GETDISPINFOW with `answer` the list's notify window.
    HWND AnswerDisplayInfo(SECListCtrl& list, std::function<void(LVITEMW&)> answer);
    // The list's pixels after painting.
    platform::SurfacePtr Paint();
    COLORREF Pixel(cairo_surface_t* surface, int x, int y) { return platform::SurfacePixel(surface, x, y); }

    std::unique_ptr<SECListCtrl> list_;

private:
    HWND owner_ = nullptr;
};

} // namespace listtest
