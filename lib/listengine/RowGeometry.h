// Vertical positions of rows: a Fenwick tree over the measured heights, so that the offset of a row
// and the row at an offset are answered in O(log n). Resetting every height is O(1): heights and
// tree nodes carry the generation they were written in, and older ones read as "not measured".
#pragma once

#include <cstdint>
#include <vector>

class RowGeometry {
public:
    int Count() const { return static_cast<int>(heights_.size()); }

    // New rows have height 0, as new row records do.
    void Insert(int index, int count);
    void Erase(int first, int count);
    void Clear();

    // -1 = not measured (counts as 0 in offsets).
    int Height(int row) const;
    void SetHeight(int row, int height);
    // Every row becomes "not measured".
    void ResetAll();
    std::uint32_t Generation() const { return generation_; }

    // Sum of (height + spacing) over rows 0..row-1.
    long long Offset(int row, int spacing) const;
    // Sum of (height + spacing) over rows first..last-1.
    long long Span(int first, int last, int spacing) const {
        return Offset(last, spacing) - Offset(first, spacing);
    }
    // Number of rows passed walking from row 0 while the accumulated height is below y.
    int RowsBelow(long long y, int spacing) const;

private:
    static int LowBit(int i) { return i & -i; }
    long long Node(int i) const { return nodeGeneration_[i] == generation_ ? nodes_[i] : 0; }
    void AddToNode(int i, long long delta);
    void AppendNode();
    void RebuildIfStale() const;

    std::vector<int> heights_;
    std::vector<std::uint32_t> heightGeneration_;
    // 1-based Fenwick nodes over max(height, 0); mutable for the lazy rebuild after block edits.
    mutable std::vector<long long> nodes_{0};
    mutable std::vector<std::uint32_t> nodeGeneration_{0};
    mutable bool stale_ = false;
    std::uint32_t generation_ = 1;
};
