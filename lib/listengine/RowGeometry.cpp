/*
 * Keeps each row's height next to a 1-based Fenwick tree over max(height, 0), so Offset and
 * RowsBelow walk O(log n) nodes. Heights and nodes carry a generation stamp; raising generation_
 * makes every stored height read -1 and every node read 0 without touching the vectors. Appending
 * rows at the end extends the tree node by node. Any other insert, and every erase, only sets
 * stale_, and the next Offset or RowsBelow rebuilds the tree in O(n). While stale_ is set,
 * SetHeight leaves the nodes to that rebuild.
 */
#include "listengine/RowGeometry.h"

#include <algorithm>

int RowGeometry::Height(int row) const {
    return heightGeneration_[static_cast<std::size_t>(row)] == generation_
               ? heights_[static_cast<std::size_t>(row)]
               : -1;
}

void RowGeometry::Insert(int index, int count) {
    if (count <= 0) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    heights_.insert(heights_.begin() + at, static_cast<std::size_t>(count), 0);
    heightGeneration_.insert(heightGeneration_.begin() + at, static_cast<std::size_t>(count), generation_);
    // The tree can grow in place only when the new rows follow every existing row. For example,
    // with 5 rows Insert(5, 2) appends two nodes, while Insert(3, 2) shifts rows under existing
    // nodes and marks the tree stale.
    if (stale_ || index != Count() - count) {
        stale_ = true;
        return;
    }
    for (int i = 0; i < count; ++i) AppendNode();
}

void RowGeometry::Erase(int first, int count) {
    if (count <= 0) return;
    const auto begin = static_cast<std::ptrdiff_t>(first);
    const auto end = begin + count;
    heights_.erase(heights_.begin() + begin, heights_.begin() + end);
    heightGeneration_.erase(heightGeneration_.begin() + begin, heightGeneration_.begin() + end);
    stale_ = true;
}

void RowGeometry::Clear() {
    heights_.clear();
    heightGeneration_.clear();
    nodes_.assign(1, 0);
    nodeGeneration_.assign(1, 0);
    stale_ = false;
}

void RowGeometry::SetHeight(int row, int height) {
    const auto i = static_cast<std::size_t>(row);
    const long long before = std::max(Height(row), 0);
    heights_[i] = height;
    heightGeneration_[i] = generation_;
    const long long delta = std::max(height, 0) - before;
    // A stale tree gets rebuilt from heights_ anyway, so no node update is needed.
    if (delta == 0 || stale_) return;
    // For example, row 2 going from unmeasured to 30 gives delta 30, added to nodes 3, 4, 8, 16
    // and so on while they stay within Count().
    for (int node = row + 1; node <= Count(); node += LowBit(node)) AddToNode(node, delta);
}

void RowGeometry::ResetAll() {
    ++generation_;
    // All nodes now read as 0, which matches "nothing measured": the tree is consistent again.
    nodes_.resize(heights_.size() + 1);
    nodeGeneration_.resize(heights_.size() + 1);
    stale_ = false;
}

long long RowGeometry::Offset(int row, int spacing) const {
    RebuildIfStale();
    // Out-of-range rows clamp, so Offset(Count()) is the total height of the list.
    row = std::clamp(row, 0, Count());
    long long sum = static_cast<long long>(spacing) * row;
    for (int node = row; node > 0; node -= LowBit(node)) sum += Node(node);
    return sum;
}

int RowGeometry::RowsBelow(long long y, int spacing) const {
    // Row r is passed when Offset(r) < y; offsets never decrease, so find the largest such r.
    if (y <= 0 || Count() == 0) return 0;
    RebuildIfStale();
    int position = 0;
    long long sum = 0;
    int step = 1;
    while (step * 2 <= Count()) step *= 2;
    for (; step > 0; step /= 2) {
        const int next = position + step;
        if (next > Count()) continue;
        // Tries to cover `step` more rows. It keeps them only while their height plus spacing
        // stays below y. For example, with heights 10, 20, 30, spacing 0 and y = 15, position ends
        // at 1 and 2 is returned.
        const long long candidate = sum + Node(next) + static_cast<long long>(spacing) * step;
        if (candidate < y) {
            position = next;
            sum = candidate;
        }
    }
    // `position` rows have offsets below y including row `position` itself (offset `sum`).
    return std::min(position + 1, Count());
}

void RowGeometry::AddToNode(int i, long long delta) {
    auto& generation = nodeGeneration_[static_cast<std::size_t>(i)];
    auto& node = nodes_[static_cast<std::size_t>(i)];
    // A node from an older generation counts as 0, so it is cleared before the delta lands.
    if (generation != generation_) {
        generation = generation_;
        node = 0;
    }
    node += delta;
}

void RowGeometry::AppendNode() {
    const int i = static_cast<int>(nodes_.size());
    const int row = i - 1;
    long long value = std::max(Height(row), 0);
    // Node i covers rows i-LowBit(i)..i-1: add the nodes that cover the earlier part of that span.
    for (int j = i - 1; j > i - LowBit(i); j -= LowBit(j)) value += Node(j);
    nodes_.push_back(value);
    nodeGeneration_.push_back(generation_);
}

void RowGeometry::RebuildIfStale() const {
    if (!stale_) return;
    const int n = Count();
    // Each node adds its own row, then passes its total to its parent i + LowBit(i), which builds
    // every node in one pass.
    nodes_.assign(static_cast<std::size_t>(n) + 1, 0);
    nodeGeneration_.assign(static_cast<std::size_t>(n) + 1, generation_);
    for (int i = 1; i <= n; ++i) {
        nodes_[static_cast<std::size_t>(i)] += std::max(Height(i - 1), 0);
        const int parent = i + LowBit(i);
        if (parent <= n) nodes_[static_cast<std::size_t>(parent)] += nodes_[static_cast<std::size_t>(i)];
    }
    stale_ = false;
}
