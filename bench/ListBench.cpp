// The list engine's bulk paths on large lists: inserting, deleting blocks, selecting ranges,
// scrolling page by page with painting, hit testing, and the memory a row takes.
#include "listengine/SECListCtrl.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "win/gdi.h"
#include "win/user.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

constexpr const WCHAR* kHostClass = u"KarvoListBenchHost";

// Owns the top-level window that every benchmark list is a child of; Host() creates it on first
// use and it is destroyed at static teardown.
class BenchHost {
public:
    // kHostClass must be registered before this runs; main does so before any benchmark can reach
    // Host().
    BenchHost() {
        host_ = CreateWindowExW(0, kHostClass, u"bench", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                nullptr, nullptr, nullptr);
    }
    BenchHost(const BenchHost&) = delete;
    BenchHost& operator=(const BenchHost&) = delete;
    ~BenchHost() { DestroyWindow(host_); }

    // A report list of `rows` rows and `columns` columns, texts stored in every cell.
    std::unique_ptr<SECListCtrl> MakeList(int rows, int columns = 4) {
        auto list = std::make_unique<SECListCtrl>();
        list->CreateListWindow(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOLABELWRAP, 0, RECT{0, 0, 640, 480},
                               CWnd::FromHandle(host_), 1);
        for (int c = 0; c < columns; ++c) list->AppendColumn(u"Column", LVCFMT_LEFT, 150);
        Fill(*list, rows, columns);
        list->RecalcLayout();
        return list;
    }

    // Column 0 gets the row text through InsertItem and columns 1.. get cell texts; row 5 of four
    // columns reads "Row 5", "Cell 5.1", "Cell 5.2", "Cell 5.3".
    static void Fill(SECListCtrl& list, int rows, int columns) {
        std::u16string text;
        for (int r = 0; r < rows; ++r) {
            text = u"Row " + Number(r);
            list.InsertItem(r, text.c_str());
            for (int c = 1; c < columns; ++c) {
                text = u"Cell " + Number(r) + u"." + Number(c);
                list.SetItem(r, c, LVIF_TEXT | LVIF_DI_SETITEM, text.c_str(), 0, 0, 0, 0);
            }
        }
    }

    static std::u16string Number(int value) {
        const std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }

private:
    HWND host_ = nullptr;
};

BenchHost& Host() {
    static BenchHost host;
    return host;
}

void BM_InsertRowsOfFourColumns(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    // Building and filling are timed and destruction is paused out, so rows/s reflects insertion
    // alone.
    for (auto _ : state) {
        auto list = Host().MakeList(rows);
        benchmark::DoNotOptimize(list->GetItemCount());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the total by elapsed time: one iteration of 100000 rows in 0.5 s reports
    // 200000 rows/s.
    state.counters["rows/s"] = benchmark::Counter(
        static_cast<double>(rows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InsertRowsOfFourColumns)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_MemoryPerRow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    double perRow = 0;
    for (auto _ : state) {
        malloc_trim(0);
        // uordblks is glibc's count of bytes in allocated blocks, so the difference is what
        // building the list keeps allocated.
        const auto before = mallinfo2().uordblks;
        auto list = Host().MakeList(rows);
        const auto after = mallinfo2().uordblks;
        // Includes the window and column records, spread over the rows; 120000000 bytes for
        // 1000000 rows gives 120 bytes/row.
        perRow = static_cast<double>(after - before) / rows;
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/row"] = perRow;
}
BENCHMARK(BM_MemoryPerRow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DeleteBlocksFromTheMiddle(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    list->SelectRange(0, rows - 1, TRUE);
    for (auto _ : state) {
        // A hundred blocks of a thousand rows each, then the list is refilled outside the timing.
        for (int block = 0; block < 100; ++block) list->DeleteItems(list->GetItemCount() / 2, 1000);
        state.PauseTiming();
        // Replacing the list destroys the old one untimed, so every iteration starts from the full
        // list with everything selected.
        list = Host().MakeList(rows);
        list->SelectRange(0, rows - 1, TRUE);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteBlocksFromTheMiddle)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SelectRanges(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    list->SelectRange(0, rows - 1, TRUE);
    int first = 1;
    for (auto _ : state) {
        // Deselect and reselect a tenth of the list in the middle of a full selection.
        list->SelectRange(first, first + rows / 10, FALSE);
        list->SelectRange(first, first + rows / 10, TRUE);
        // Steps 7919 through the first half, so each iteration works on a different range; first
        // stays below rows/2, so first + rows/10 stays below rows.
        first = (first + 7919) % (rows / 2);
    }
    benchmark::DoNotOptimize(list->GetSelectedCount());
}
BENCHMARK(BM_SelectRanges)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DeselectAllOfAFullSelection(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    for (auto _ : state) {
        // The full selection is rebuilt untimed so only DeselectAllExcept is measured, with row
        // rows/2 passed as the exception.
        state.PauseTiming();
        list->SelectRange(0, rows - 1, TRUE);
        state.ResumeTiming();
        list->DeselectAllExcept(rows / 2);
    }
    benchmark::DoNotOptimize(list->GetSelectedCount());
}
BENCHMARK(BM_DeselectAllOfAFullSelection)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Resetting every row height and laying out again: the cost is what is in view, not the list.
void BM_RelayoutAfterResettingHeights(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    list->SetTopIndex(rows / 2);
    for (auto _ : state) list->UpdateScrollState();
}
BENCHMARK(BM_RelayoutAfterResettingHeights)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The content width of a one-column list of single-line labels, kept rather than re-measured.
void BM_ContentWidthOfOneColumn(benchmark::State& state) {
    auto list = Host().MakeList(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) benchmark::DoNotOptimize(list->GetContentWidth());
}
BENCHMARK(BM_ContentWidthOfOneColumn)->Arg(1'000'000);

// Page after page from the top, each page painted into an off-screen context: the cost per page
// is what is visible, so it does not grow with the list.
void BM_ScrollPageByPageWithPaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    CDC target;
    // A memory context holding a 640x480 32-bit bitmap, the list's own size, receives every Paint,
    // so painting needs no screen.
    target.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(640, 480, 1, 32, nullptr);
    target.SelectObject(&bitmap);
    const HWND hwnd = list->GetSafeHwnd();
    int pages = 0;
    for (auto _ : state) {
        // Sent as a message so the list's own WM_VSCROLL handling works out the page step; lParam
        // 0 names no scroll-bar control.
        SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
        list->Paint(&target);
        // Jumps back to the top near the end so paging never stalls at the bottom; with 1000000
        // rows that happens once the top reaches 999960.
        if (list->GetTopIndex() >= rows - 40) list->SetTopIndex(0);
        ++pages;
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScrollPageByPageWithPaint)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Jumping from the top to the last row, as the End key does.
void BM_EnsureVisibleOfTheLastRow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    for (auto _ : state) {
        list->EnsureVisible(rows - 1);
        state.PauseTiming();
        // The top and row heights are reset untimed, so each timed EnsureVisible starts from row 0
        // with heights invalidated.
        list->SetTopIndex(0);
        list->InvalidateAllRowHeights();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnsureVisibleOfTheLastRow)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_HitTest(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    list->SetTopIndex(rows / 2);
    int y = 21;
    for (auto _ : state) {
        UINT flags = 0;
        int column = -1;
        benchmark::DoNotOptimize(list->HitTest(200, y, flags, column));
        // y walks 21, 28, ... up to 476 and then restarts at 21, so the hits land on different
        // rows.
        y = y >= 470 ? 21 : y + 7;
    }
}
BENCHMARK(BM_HitTest)->Arg(1'000'000);

void BM_RowAtPositionFromTheTop(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto list = Host().MakeList(rows);
    list->SetTopIndex(rows - 30);
    long long y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list->GetRowAtY(POINT{0, static_cast<LONG>(y)}));
        // long long keeps y + 104729 from overflowing before the modulo; the results stay below
        // 20000000, which fits a LONG.
        y = (y + 104729) % 20'000'000;
    }
}
BENCHMARK(BM_RowAtPositionFromTheTop)->Arg(1'000'000);

} // namespace

int main(int argc, char** argv) {
    // The headless backend goes in before any window exists, so the host window and every list are
    // created on it.
    platform::SetBackend(platform::CreateHeadlessBackend());
    WNDCLASSW wc{};
    wc.lpfnWndProc = &DefWindowProcW;
    wc.lpszClassName = kHostClass;
    // Registered before any benchmark runs, since Host() creates its window from this class on
    // first use.
    RegisterClassW(&wc);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
