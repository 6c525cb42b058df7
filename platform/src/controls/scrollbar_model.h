// The state of one scroll bar (range, page, position) and where its parts lie along its length.
// Kept apart from the window so the arithmetic of clamping and thumb placement stands on its own.
#pragma once

#include "win/messages.h"
#include "win/types.h"

namespace platform::controls {

class ScrollBarModel {
public:
    // Applies the fields SIF_RANGE, SIF_PAGE and SIF_POS of `info` select, then keeps the page
    // within the range and the position within [min, MaxPos()]. A range with nMin > nMax is
    // ignored. Returns the position.
    int Apply(const SCROLLINFO& info);
    // Fills what `info.fMask` asks for; SIF_TRACKPOS reports `trackPos`. False when the mask asks
    // for nothing the bar has.
    bool Fill(SCROLLINFO& info, int trackPos) const;

    int Min() const { return min_; }
    int Max() const { return max_; }
    UINT Page() const { return page_; }
    int Pos() const { return pos_; }
    // The largest position: the last page ends at the end of the range.
    int MaxPos() const;
    bool CanScroll() const { return MaxPos() > min_; }
    int Clamp(int pos) const;

private:
    int min_ = 0;
    int max_ = 0;
    UINT page_ = 0;
    int pos_ = 0;
};

// The parts of a scroll bar along its length: "up" is left on a horizontal bar.
enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Positions along the bar's length in pixels.
struct ScrollLayout {
    int length = 0;
    int arrow = 0;      // size of each arrow button
    int thumbStart = 0; // offset of the thumb from the bar's start
    int thumbSize = 0;  // 0 when no thumb shows

    int TrackStart() const { return arrow; }
    int TrackEnd() const { return length - arrow; }
    ScrollPart HitTest(int along) const;
    // [start, end) of a part along the length; empty for parts that do not show.
    void Span(ScrollPart part, int& start, int& end) const;
};

// Metrics a layout is computed with.
struct ScrollMetrics {
    int arrow = 17;        // preferred arrow size; arrows shrink to half the length on short bars
    int defaultThumb = 17; // thumb size when the bar has no page
    int minThumb = 8;
};

// The layout of a bar of `length` showing its thumb at `shownPos`; `thumb` false hides the thumb
// (disabled bar).
ScrollLayout ComputeLayout(const ScrollBarModel& model, int shownPos, int length,
                           const ScrollMetrics& metrics, bool thumb);

// The position whose thumb starts at `thumbStart` (pixels along the length), clamped.
int PosFromThumbStart(const ScrollBarModel& model, const ScrollLayout& layout, int thumbStart);

} // namespace platform::controls
