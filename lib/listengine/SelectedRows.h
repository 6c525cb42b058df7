// The strictly ascending indices of the selected rows; the selection state of a row lives only here.
#pragma once

#include <cstddef>
#include <vector>

class SelectedRows {
public:
    struct Position {
        std::size_t position; // where the index is, or would be inserted
        bool present;
    };

    Position LowerBound(int index) const;
    bool Contains(int index) const { return LowerBound(index).present; }

    // Each returns whether the array changed.
    bool Add(int index);
    bool Remove(int index);
    // Inclusive range; the rows that were not selected before are appended to `added` when given.
    bool AddRange(int first, int last, std::vector<int>* added = nullptr);
    bool RemoveRange(int first, int last, std::vector<int>* removed = nullptr);
    void Clear() { rows_.clear(); }

    // Rows inserted at `index`: every entry >= index moves down by count.
    void ShiftForInsert(int index, int count);
    // Rows first..first+count-1 deleted: their entries go, later entries move up by count.
    void ShiftForDelete(int first, int count);

    std::size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    int operator[](std::size_t position) const { return rows_[position]; }
    int Last() const { return rows_.back(); }
    const std::vector<int>& Rows() const { return rows_; }

private:
    std::vector<int> rows_;
};
