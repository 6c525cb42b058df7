/*
 * Keeps one scroll bar's range, page and position consistent, and maps them to and from pixel
 * offsets along the bar. Apply stores new values and re-clamps them, so after each call the model
 * holds min <= pos <= MaxPos() and a page no longer than the range. ComputeLayout reads that state
 * together with a position to show and yields a ScrollLayout. The layout's HitTest and Span then
 * answer which part lies under a pixel and where each part lies. PosFromThumbStart inverts
 * ComputeLayout's thumb placement for drags, using the same layout.
 */
#include "controls/scrollbar_model.h"

#include <algorithm>
#include <cstdint>

namespace platform::controls {

// A page of 0 counts as one unit, so MaxPos is then max itself. With min 0, max 99 and page 10,
// the last position is 99 - 10 + 1 = 90. The 64-bit arithmetic keeps extreme ranges from
// overflowing, and the outer max keeps the result from falling below min.
int ScrollBarModel::MaxPos() const {
    const std::int64_t last = static_cast<std::int64_t>(max_) - std::max<std::int64_t>(page_, 1) + 1;
    return static_cast<int>(std::max<std::int64_t>(min_, last));
}

int ScrollBarModel::Clamp(int pos) const {
    return std::clamp(pos, min_, MaxPos());
}

int ScrollBarModel::Apply(const SCROLLINFO& info) {
    if ((info.fMask & SIF_RANGE) && info.nMin <= info.nMax) {
        min_ = info.nMin;
        max_ = info.nMax;
    }
    if (info.fMask & SIF_PAGE) page_ = info.nPage;
    // The range is counted in 64 bits because max - min + 1 overflows int for INT_MIN..INT_MAX.
    // The page is capped even when only the range changed, so range 0..9 with page 20 keeps a page
    // of 10.
    const std::int64_t units = static_cast<std::int64_t>(max_) - min_ + 1;
    page_ = static_cast<UINT>(std::min<std::int64_t>(page_, units));
    if (info.fMask & SIF_POS) pos_ = info.nPos;
    // Clamped even without SIF_POS, because a new range or page can move MaxPos below the stored
    // position.
    pos_ = Clamp(pos_);
    return pos_;
}

bool ScrollBarModel::Fill(SCROLLINFO& info, int trackPos) const {
    if (info.fMask & SIF_RANGE) {
        info.nMin = min_;
        info.nMax = max_;
    }
    if (info.fMask & SIF_PAGE) info.nPage = page_;
    if (info.fMask & SIF_POS) info.nPos = pos_;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = trackPos;
    // Fields the mask does not name are left as the caller set them.
    return (info.fMask & SIF_ALL) != 0;
}

ScrollPart ScrollLayout::HitTest(int along) const {
    if (along < 0 || along >= length) return ScrollPart::None;
    if (along < TrackStart()) return ScrollPart::LineUp;
    if (along >= TrackEnd()) return ScrollPart::LineDown;
    if (thumbSize == 0) {
        // Without a thumb the track is split in the middle.
        return along < (TrackStart() + TrackEnd()) / 2 ? ScrollPart::PageUp : ScrollPart::PageDown;
    }
    if (along < thumbStart) return ScrollPart::PageUp;
    if (along < thumbStart + thumbSize) return ScrollPart::Thumb;
    return ScrollPart::PageDown;
}

void ScrollLayout::Span(ScrollPart part, int& start, int& end) const {
    const bool thumb = thumbSize > 0;
    // With no thumb, PageUp and PageDown meet at the track's midpoint and the Thumb span is empty,
    // matching HitTest. For example, length 100 with 17-pixel arrows gives a track of 17..83 split
    // at 50.
    const int middle = thumb ? thumbStart : (TrackStart() + TrackEnd()) / 2;
    const int middleEnd = thumb ? thumbStart + thumbSize : middle;
    switch (part) {
    case ScrollPart::LineUp:
        start = 0, end = TrackStart();
        break;
    case ScrollPart::PageUp:
        start = TrackStart(), end = middle;
        break;
    case ScrollPart::Thumb:
        start = middle, end = middleEnd;
        break;
    case ScrollPart::PageDown:
        start = middleEnd, end = TrackEnd();
        break;
    case ScrollPart::LineDown:
        start = TrackEnd(), end = length;
        break;
    case ScrollPart::None:
        start = end = 0;
        break;
    }
}

ScrollLayout ComputeLayout(const ScrollBarModel& model, int shownPos, int length,
                           const ScrollMetrics& metrics, bool thumb) {
    ScrollLayout layout;
    layout.length = std::max(0, length);
    // Arrows shrink to half the length, so a 20-pixel bar with 17-pixel arrows gets 10-pixel
    // arrows and no track at all.
    layout.arrow = std::min(metrics.arrow, layout.length / 2);
    const int track = layout.TrackEnd() - layout.TrackStart();
    // This early return leaves thumbSize 0, which HitTest and Span read as no thumb. Passing
    // CanScroll makes span below positive, so the division cannot be by zero.
    if (!thumb || !model.CanScroll() || track <= 0) return layout;

    int size = metrics.defaultThumb;
    if (model.Page() > 0) {
        const std::int64_t units = static_cast<std::int64_t>(model.Max()) - model.Min() + 1;
        // The thumb takes the page's share of the track: a 66-pixel track, page 10 and range 0..99
        // give 66 * 10 / 100 = 6 pixels, which is then raised to minThumb 8.
        size = static_cast<int>(static_cast<std::int64_t>(track) * model.Page() / units);
    }
    size = std::max(size, metrics.minThumb);
    if (size > track) return layout; // too short to hold a thumb
    const std::int64_t span = static_cast<std::int64_t>(model.MaxPos()) - model.Min();
    const std::int64_t offset = static_cast<std::int64_t>(model.Clamp(shownPos)) - model.Min();
    layout.thumbSize = size;
    // The thumb slides over track - size pixels in proportion to the position. With MaxPos 90 and
    // shownPos 45 that is 58 * 45 / 90 = 29, so the thumb starts at 17 + 29 = 46.
    layout.thumbStart = layout.TrackStart() + static_cast<int>((track - size) * offset / span);
    return layout;
}

int PosFromThumbStart(const ScrollBarModel& model, const ScrollLayout& layout, int thumbStart) {
    const int room = layout.TrackEnd() - layout.TrackStart() - layout.thumbSize;
    if (layout.thumbSize == 0 || room <= 0) return model.Pos();
    // Offsets before the track or past the last thumb place are pinned, so dragging beyond either
    // arrow gives min or MaxPos.
    const int along = std::clamp(thumbStart - layout.TrackStart(), 0, room);
    // With span 90, room 58 and along 29, (90 * 29 + 29) / 58 = 45, the position ComputeLayout
    // placed at 29.
    const std::int64_t span = static_cast<std::int64_t>(model.MaxPos()) - model.Min();
    // Rounded to the nearest position, so that dragging back to a pixel gives the same position.
    return model.Clamp(model.Min() + static_cast<int>((span * along + room / 2) / room));
}

} // namespace platform::controls
