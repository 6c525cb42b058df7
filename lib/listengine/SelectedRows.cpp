/*
 * Keeps the selection as a sorted vector of distinct row indices. Lookups and range edits use
 * binary search, and when rows are inserted or deleted the entries are renumbered so they keep
 * naming the same rows.
 */
#include "listengine/SelectedRows.h"

#include <algorithm>
#include <iterator>

SelectedRows::Position SelectedRows::LowerBound(int index) const {
    const auto it = std::lower_bound(rows_.begin(), rows_.end(), index);
    return {static_cast<std::size_t>(it - rows_.begin()), it != rows_.end() && *it == index};
}

bool SelectedRows::Add(int index) {
    // Fast path: an index above the last entry is appended without a search, so selecting rows in
    // ascending order stays cheap.
    if (rows_.empty() || index > rows_.back()) {
        rows_.push_back(index);
        return true;
    }
    const Position at = LowerBound(index);
    if (at.present) return false;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at.position), index);
    return true;
}

bool SelectedRows::Remove(int index) {
    const Position at = LowerBound(index);
    if (!at.present) return false;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(at.position));
    return true;
}

bool SelectedRows::AddRange(int first, int last, std::vector<int>* added) {
    if (first > last) return false;
    // Example: rows {2,5,9} and AddRange(4,6). begin points at 5 and end at 9, so one row is
    // already selected and missing is 3-1=2. merged becomes {4,5,6}, `added` gets 4 and 6, and the
    // array ends as {2,4,5,6,9}.
    const auto begin = std::lower_bound(rows_.begin(), rows_.end(), first);
    const auto end = std::upper_bound(begin, rows_.end(), last);
    const auto alreadySelected = static_cast<long long>(end - begin);
    const long long missing = static_cast<long long>(last) - first + 1 - alreadySelected;
    if (missing == 0) return false;
    // Merge the range into its slot in one pass: no per-row insertion.
    std::vector<int> merged;
    merged.reserve(static_cast<std::size_t>(last - first + 1));
    auto existing = begin;
    for (int row = first; row <= last; ++row) {
        if (existing != end && *existing == row) {
            ++existing;
        } else if (added) {
            added->push_back(row);
        }
        merged.push_back(row);
    }
    const auto at = rows_.erase(begin, end);
    rows_.insert(at, merged.begin(), merged.end());
    return true;
}

bool SelectedRows::RemoveRange(int first, int last, std::vector<int>* removed) {
    if (first > last) return false;
    const auto begin = std::lower_bound(rows_.begin(), rows_.end(), first);
    const auto end = std::upper_bound(begin, rows_.end(), last);
    // Returns false without touching `removed` when no selected row lies in the range.
    if (begin == end) return false;
    if (removed) removed->insert(removed->end(), begin, end);
    rows_.erase(begin, end);
    return true;
}

void SelectedRows::ShiftForInsert(int index, int count) {
    // Adding the same count to every entry from the insertion point on keeps the array ascending
    // and free of duplicates.
    for (auto it = std::lower_bound(rows_.begin(), rows_.end(), index); it != rows_.end(); ++it) *it += count;
}

void SelectedRows::ShiftForDelete(int first, int count) {
    // Example: rows {1,3,4,8} with first 3 and count 2. Entries 3 and 4 are erased and 8 becomes
    // 6.
    const auto begin = std::lower_bound(rows_.begin(), rows_.end(), first);
    const auto end = std::lower_bound(begin, rows_.end(), first + count);
    const auto rest = rows_.erase(begin, end);
    for (auto it = rest; it != rows_.end(); ++it) *it -= count;
}
