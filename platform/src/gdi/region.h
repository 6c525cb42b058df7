// Owning wrapper of a cairo region (integer rectangles in device pixels).
#pragma once

#include "win/types.h"

#include <cairo.h>
#include <utility>

namespace platform::gdi {

// Owns one cairo region. A copy duplicates it, and a move leaves the source holding null.
class Region {
public:
    Region() : region_(cairo_region_create()) {}
    // Rectangles with no area, or with left past right, give an empty region; for example, {10,
    // 10, 5, 20} has width -5.
    explicit Region(const RECT& rect) : region_(nullptr) {
        const cairo_rectangle_int_t r{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
        region_ = (r.width > 0 && r.height > 0) ? cairo_region_create_rectangle(&r) : cairo_region_create();
    }
    // Adopts `region`.
    explicit Region(cairo_region_t* region) : region_(region) {}
    Region(const Region& other) : region_(cairo_region_copy(other.region_)) {}
    Region(Region&& other) noexcept : region_(std::exchange(other.region_, nullptr)) {}
    // Copy-and-swap: the argument is copied or moved in, and the old region is destroyed along
    // with it.
    Region& operator=(Region other) noexcept {
        std::swap(region_, other.region_);
        return *this;
    }
    ~Region() {
        if (region_) cairo_region_destroy(region_);
    }

    cairo_region_t* get() const { return region_; }
    bool Empty() const { return cairo_region_is_empty(region_); }
    void Intersect(const Region& other) { cairo_region_intersect(region_, other.region_); }
    void Intersect(const RECT& rect) { Intersect(Region(rect)); }
    // A rectangle with no area subtracts nothing.
    void Subtract(const RECT& rect) { cairo_region_subtract(region_, Region(rect).region_); }
    void Union(const Region& other) { cairo_region_union(region_, other.region_); }
    void Translate(int dx, int dy) { cairo_region_translate(region_, dx, dy); }
    bool Contains(int x, int y) const { return cairo_region_contains_point(region_, x, y); }
    // Returns false for rectangles with no area, and true when any part of the rectangle lies
    // inside the region.
    bool Overlaps(const RECT& rect) const {
        const cairo_rectangle_int_t r{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
        if (r.width <= 0 || r.height <= 0) return false;
        return cairo_region_contains_rectangle(region_, &r) != CAIRO_REGION_OVERLAP_OUT;
    }
    RECT Box() const {
        cairo_rectangle_int_t r;
        cairo_region_get_extents(region_, &r);
        return {r.x, r.y, r.x + r.width, r.y + r.height};
    }
    int RectCount() const { return cairo_region_num_rectangles(region_); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const {
        // Maps a rectangle count of 0, 1 and more to 1, 2 and 3.
        const int n = RectCount();
        return n == 0 ? 1 : (n == 1 ? 2 : 3);
    }

private:
    cairo_region_t* region_;
};

} // namespace platform::gdi
