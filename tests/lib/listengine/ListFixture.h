// A list control inside a headless host window that records the notifications it receives, as a
// host application would see them.
#pragma once

#include "listengine/SECListCtrl.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/screen.h"
#include "win/user.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace listtest {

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

class ListFixture : public ::testing::Test {
public:
    static constexpr UINT kListId = 101;

    static std::vector<Notification>& Received();
    static std::vector<Notification> Of(UINT code);
    // What the host does with LVN_GETDISPINFOW, when set.
    static std::function<void(LVITEMW&)>& DisplayInfoAnswer();

    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the list as a child of the host at `rect`.
    template <class List = SECListCtrl>
    List& Make(DWORD style, DWORD exStyle = 0, RECT rect = {0, 0, 300, 200}) {
        auto list = std::make_unique<List>();
        List& ref = *list;
        EXPECT_TRUE(ref.CreateListWindow(WS_CHILD | WS_VISIBLE | style, exStyle, rect,
                                         CWnd::FromHandle(host_), kListId));
        list_ = std::move(list);
        return ref;
    }

    HWND Host() const { return host_; }
    HWND ListWindow() const { return list_ ? list_->GetSafeHwnd() : nullptr; }
    // Delivers every queued and due message, painting included.
    void Pump();
    // The list's pixels after painting.
    platform::SurfacePtr Paint();
    COLORREF Pixel(cairo_surface_t* surface, int x, int y) { return platform::SurfacePixel(surface, x, y); }
    void Save(const std::string& name);

    HWND host_ = nullptr;
    std::unique_ptr<SECListCtrl> list_;
};

} // namespace listtest
