// The right edges of the measured column-0 labels of all rows, so that the widest one is known
// without walking (or re-measuring) the rows.
#pragma once

#include "win/types.h"

#include <map>

class LabelWidthIndex {
public:
    void Add(LONG right, int count = 1);
    void Remove(LONG right, int count = 1);
    void Change(LONG before, LONG after);
    void Clear() { counts_.clear(); }
    bool Empty() const { return counts_.empty(); }
    // The largest right edge; 0 when there is none.
    LONG Max() const { return counts_.empty() ? 0 : counts_.rbegin()->first; }

private:
    std::map<LONG, int> counts_;
};
