// The engine's row bookkeeping on its own: stored texts, the selected-rows array, row positions
// and the widest label.
#include "listengine/LabelWidthIndex.h"
#include "listengine/ListText.h"
#include "listengine/RowGeometry.h"
#include "listengine/SelectedRows.h"
#include "win/listview.h"

#include <gtest/gtest.h>
#include <random>

namespace {

TEST(ListText, KeepsNullCallbackAndCopies) {
    ListText text;
    EXPECT_TRUE(text.IsNull());
    // The callback marker is kept as the same pointer, not copied, which is why Get can be
    // compared with LPSTR_TEXTCALLBACKW directly.
    text.Assign(LPSTR_TEXTCALLBACKW);
    EXPECT_TRUE(text.IsCallback());
    EXPECT_EQ(text.Get(), LPSTR_TEXTCALLBACKW);
    std::u16string source = u"abc";
    text.Assign(source.c_str());
    // Assign copies the characters, so changing the source afterwards leaves the stored text
    // alone.
    source[0] = u'x';
    EXPECT_EQ(text.View(), u"abc");
    // The old buffer is also the source here, so Assign must take the copy before it lets go of
    // that buffer.
    text.Assign(text.Get()); // self-assignment through the stored pointer
    EXPECT_EQ(text.View(), u"abc");
    text.Assign(static_cast<LPCWSTR>(nullptr));
    EXPECT_TRUE(text.IsNull());
    // A null text reads as an empty view.
    EXPECT_EQ(text.View(), u"");
}

TEST(SelectedRows, AddRemoveKeepAscendingWithoutDuplicates) {
    SelectedRows rows;
    EXPECT_TRUE(rows.Add(5));
    EXPECT_TRUE(rows.Add(2));
    EXPECT_TRUE(rows.Add(9));
    // Adding a row that is already selected returns false and adds nothing.
    EXPECT_FALSE(rows.Add(5));
    EXPECT_EQ(rows.Rows(), (std::vector<int>{2, 5, 9}));
    // In {2, 5, 9} the first row not below 6 is 9, at position 2, and 6 itself is absent.
    EXPECT_EQ(rows.LowerBound(6).position, 2u);
    EXPECT_FALSE(rows.LowerBound(6).present);
    EXPECT_TRUE(rows.Remove(5));
    EXPECT_FALSE(rows.Remove(5));
    EXPECT_EQ(rows.Rows(), (std::vector<int>{2, 9}));
}

TEST(SelectedRows, RangesMergeAndReportChangedRows) {
    SelectedRows rows;
    rows.Add(1);
    rows.Add(4);
    rows.Add(20);
    std::vector<int> added;
    // The range 3..6 includes both ends; 4 was already selected, so only 3, 5 and 6 are reported
    // as added.
    EXPECT_TRUE(rows.AddRange(3, 6, &added));
    EXPECT_EQ(added, (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(rows.Rows(), (std::vector<int>{1, 3, 4, 5, 6, 20}));
    // When every row in the range is already selected, AddRange reports no change.
    EXPECT_FALSE(rows.AddRange(3, 6));
    std::vector<int> removed;
    // Only rows that were selected are reported; 7 to 19 were not, and 20 lies outside the range.
    EXPECT_TRUE(rows.RemoveRange(4, 19, &removed));
    EXPECT_EQ(removed, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(rows.Rows(), (std::vector<int>{1, 3, 20}));
}

TEST(SelectedRows, ShiftsFollowInsertedAndDeletedRows) {
    SelectedRows rows;
    for (int row : {1, 3, 4, 8}) rows.Add(row);
    // Rows at or after 3 move down by 2 (3→5, 4→6, 8→10), while row 1, before the insertion point,
    // stays.
    rows.ShiftForInsert(3, 2);
    EXPECT_EQ(rows.Rows(), (std::vector<int>{1, 5, 6, 10}));
    rows.ShiftForDelete(5, 3); // rows 5..7 deleted
    // Rows 5 and 6 fall inside the deleted block and go; 10 moves up by 3 to 7, and 1 stays.
    EXPECT_EQ(rows.Rows(), (std::vector<int>{1, 7}));
}

// Reference: the walk from row 0 that the positions stand for.
struct NaiveRows {
    std::vector<int> heights;
    long long Offset(int row, int spacing) const {
        long long sum = 0;
        // A negative height, which ResetAll leaves, counts as 0, but every row before `row` still
        // adds the spacing.
        for (int r = 0; r < row; ++r) sum += std::max(heights[r], 0) + spacing;
        return sum;
    }
    // Counts rows until their running total reaches y. With heights {10, 20} and spacing 1, y = 11
    // gives 1 row, and y = 12 gives 2.
    int RowsBelow(long long y, int spacing) const {
        long long acc = 0;
        int passed = 0;
        while (passed < static_cast<int>(heights.size()) && acc < y)
            acc += std::max(heights[passed++], 0) + spacing;
        return passed;
    }
};

TEST(RowGeometry, MatchesTheWalkFromRowZeroUnderRandomEdits) {
    // A fixed seed makes the 3000 edits, and so any failing step, repeat exactly.
    std::mt19937 random(7);
    RowGeometry geometry;
    NaiveRows naive;
    for (int step = 0; step < 3000; ++step) {
        const int count = geometry.Count();
        switch (random() % 6) {
        case 0: {
            // Half of the inserts go at the end, and the rest at any position from 0 to count.
            const int at = count == 0 || random() % 2 ? count : static_cast<int>(random() % (count + 1));
            const int n = 1 + static_cast<int>(random() % 4);
            geometry.Insert(at, n);
            // The reference gives new rows height 0, so RowGeometry must start inserted rows at 0
            // as well.
            naive.heights.insert(naive.heights.begin() + at, n, 0);
            break;
        }
        case 1:
            if (count > 0) {
                const int first = static_cast<int>(random() % count);
                const int n = 1 + static_cast<int>(random() % std::min(3, count - first));
                geometry.Erase(first, n);
                naive.heights.erase(naive.heights.begin() + first, naive.heights.begin() + first + n);
            }
            break;
        case 2:
            // Resets happen only on every 50th step, so the stored heights build up between them.
            if (step % 50 == 0) {
                geometry.ResetAll();
                for (int& h : naive.heights) h = -1;
            }
            break;
        // Cases 3 to 5 all set a height, so about half of the steps change a row's height.
        default:
            if (count > 0) {
                const int row = static_cast<int>(random() % count);
                const int height = static_cast<int>(random() % 40);
                geometry.SetHeight(row, height);
                naive.heights[row] = height;
            }
        }
        const int spacing = step % 3;
        const int n = geometry.Count();
        ASSERT_EQ(n, static_cast<int>(naive.heights.size()));
        // A row equal to the count is allowed, checking that the offset just past the last row is
        // the total height.
        const int row = n == 0 ? 0 : static_cast<int>(random() % (n + 1));
        ASSERT_EQ(geometry.Offset(row, spacing), naive.Offset(row, spacing)) << "step " << step;
        if (row < n) {
            ASSERT_EQ(geometry.Height(row), naive.heights[row]);
        }
        // Reaches up to 19 past the total height, so RowsBelow is also checked beyond the last
        // row.
        const long long y = static_cast<long long>(random() % (naive.Offset(n, spacing) + 20));
        ASSERT_EQ(geometry.RowsBelow(y, spacing), naive.RowsBelow(y, spacing))
            << "step " << step << " y " << y;
    }
}

TEST(LabelWidthIndex, TracksTheWidestLabelAcrossChangesAndRemovals) {
    LabelWidthIndex index;
    // An index with no labels reports a widest width of 0.
    EXPECT_EQ(index.Max(), 0);
    index.Add(0, 3);
    index.Change(0, 40);
    index.Change(0, 70);
    EXPECT_EQ(index.Max(), 70);
    // Read as three labels, the widths go {0,0,0} → {40,0,0} → {40,70,0} → {40,10,0}, so when the
    // widest one narrows the maximum falls back to 40.
    index.Change(70, 10);
    EXPECT_EQ(index.Max(), 40);
    index.Remove(40);
    index.Remove(10);
    EXPECT_EQ(index.Max(), 0);
    // Labels of width 0 still count as entries, so the index is empty only once the last one is
    // removed.
    index.Remove(0);
    EXPECT_TRUE(index.Empty());
}

} // namespace
