/*
 * Counts rows per right edge, so equal edges share one entry and an edge leaves the map only when
 * its count falls to zero or below.
 */
#include "listengine/LabelWidthIndex.h"

void LabelWidthIndex::Add(LONG right, int count) {
    if (count > 0) counts_[right] += count;
}

void LabelWidthIndex::Remove(LONG right, int count) {
    const auto it = counts_.find(right);
    if (it == counts_.end()) return;
    it->second -= count;
    if (it->second <= 0) counts_.erase(it);
}

void LabelWidthIndex::Change(LONG before, LONG after) {
    if (before == after) return;
    Remove(before);
    Add(after);
}
