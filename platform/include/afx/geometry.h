// Value classes over the platform's POINT, SIZE and RECT, with the arithmetic that window and
// drawing code uses every day. They convert to and from the plain records freely.
#pragma once

#include "win/types.h"

#include <algorithm>

// Adds no data members to SIZE, so every operator works on the inherited cx and cy, and a CSize
// can be passed wherever a SIZE is taken.
class CSize : public SIZE {
public:
    constexpr CSize() : SIZE{0, 0} {}
    constexpr CSize(int cx, int cy) : SIZE{cx, cy} {}
    constexpr CSize(SIZE size) : SIZE(size) {}
    constexpr CSize operator+(SIZE s) const { return {cx + s.cx, cy + s.cy}; }
    constexpr CSize operator-(SIZE s) const { return {cx - s.cx, cy - s.cy}; }
    constexpr CSize operator-() const { return {-cx, -cy}; }
    CSize& operator+=(SIZE s) {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    CSize& operator-=(SIZE s) {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }
};

class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int x, int y) : POINT{x, y} {}
    constexpr CPoint(POINT point) : POINT(point) {}
    // From a packed mouse-message lParam: x in the low word, y in the high word, both signed.
    explicit constexpr CPoint(LPARAM packed) : POINT{GET_X_LPARAM(packed), GET_Y_LPARAM(packed)} {}
    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    void Offset(POINT p) { Offset(p.x, p.y); }
    void Offset(SIZE s) { Offset(s.cx, s.cy); }
    void SetPoint(int newX, int newY) {
        x = newX;
        y = newY;
    }
    constexpr CPoint operator+(SIZE s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint operator-(SIZE s) const { return {x - s.cx, y - s.cy}; }
    constexpr CPoint operator+(POINT p) const { return {x + p.x, y + p.y}; }
    // The difference of two points is a displacement, so it yields a CSize: (10,5) minus (3,2)
    // gives (7,3).
    constexpr CSize operator-(POINT p) const { return {x - p.x, y - p.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    CPoint& operator+=(SIZE s) {
        Offset(s);
        return *this;
    }
    CPoint& operator-=(SIZE s) {
        // Subtraction negates each component and reuses Offset, so every in-place move of a CPoint
        // goes through the same two additions.
        Offset(-s.cx, -s.cy);
        return *this;
    }
    CPoint& operator+=(POINT p) {
        Offset(p);
        return *this;
    }
    CPoint& operator-=(POINT p) {
        Offset(-p.x, -p.y);
        return *this;
    }
};

class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    // A null pointer gives the all-zero rectangle instead of being dereferenced; UnionRect relies
    // on this to treat a null argument as empty.
    CRect(const RECT* rect) : RECT(rect ? *rect : RECT{}) {}
    constexpr CRect(POINT topLeft, SIZE size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // These let a CRect be handed straight to calls taking LPRECT or LPCRECT; the const overload
    // is picked for const rectangles.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    // Nothing is normalized here: an inverted rectangle such as (10,0,2,5) has width -8.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Integer division truncates toward zero: (0,0,5,3) centres at (2,1), and (-5,0,0,0) at
    // (-2,0).
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // A zero or negative extent on either axis counts as empty, so (10,0,10,5) is empty.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Stricter than empty: (5,5,5,5) is empty but not null, because only four zeros are null.
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Right and bottom edges are outside, as everywhere on the platform.
    constexpr bool PtInRect(POINT p) const {
        // In (0,0,10,10) the point (9,9) is inside, while (10,5) is not.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { *this = CRect(); }
    // A null source leaves the rectangle unchanged.
    void CopyRect(LPCRECT source) {
        if (source) *this = *source;
    }
    // A null pointer never compares equal.
    bool EqualRect(LPCRECT other) const { return other && *this == *other; }
    void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    void OffsetRect(SIZE s) { OffsetRect(s.cx, s.cy); }
    // Width is read before left changes, or the width would be lost. For example, (10,0,30,5)
    // moved to x 50 becomes (50,0,70,5).
    void MoveToX(int x) {
        right = x + Width();
        left = x;
    }
    void MoveToY(int y) {
        bottom = y + Height();
        top = y;
    }
    void MoveToXY(int x, int y) {
        MoveToX(x);
        MoveToY(y);
    }
    // Each side moves outward, so the width grows by twice dx: (0,0,10,10) inflated by (2,1)
    // becomes (-2,-1,12,11). Negative amounts shrink the rectangle.
    void InflateRect(int dx, int dy) {
        left -= dx;
        right += dx;
        top -= dy;
        bottom += dy;
    }
    void InflateRect(SIZE s) { InflateRect(s.cx, s.cy); }
    void InflateRect(int l, int t, int r, int b) {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // The fields of `by` are per-side amounts, not coordinates, and the pointer must not be null.
    void InflateRect(LPCRECT by) { InflateRect(by->left, by->top, by->right, by->bottom); }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(SIZE s) { InflateRect(-s.cx, -s.cy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void DeflateRect(LPCRECT by) { DeflateRect(by->left, by->top, by->right, by->bottom); }
    // Swaps edges so that left <= right and top <= bottom: (10,0,2,5) becomes (2,0,10,5).
    void NormalizeRect() {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    // Empty (all zero) and false when the rectangles do not overlap.
    bool IntersectRect(LPCRECT a, LPCRECT b) {
        // The result is built in a local before assigning, because a or b may be this, as
        // operator&= passes it. Neither pointer may be null.
        const CRect result(std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                           std::min(a->bottom, b->bottom));
        // Touching edges do not overlap: (0,0,10,10) and (10,0,20,10) give left 10 and right 10,
        // which is an empty result.
        if (result.IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        *this = result;
        return true;
    }
    // The bounding rectangle; empty inputs are ignored.
    bool UnionRect(LPCRECT a, LPCRECT b) {
        // Copies go through the pointer constructor, so a null argument counts as empty and a or b
        // may alias this.
        const CRect ra(a), rb(b);
        if (ra.IsRectEmpty()) {
            *this = rb.IsRectEmpty() ? CRect() : rb;
        } else if (rb.IsRectEmpty()) {
            *this = ra;
        } else {
            *this = CRect(std::min(ra.left, rb.left), std::min(ra.top, rb.top), std::max(ra.right, rb.right),
                          std::max(ra.bottom, rb.bottom));
        }
        // False only when both inputs were empty.
        return !IsRectEmpty();
    }
    CRect& operator+=(POINT p) {
        OffsetRect(p);
        return *this;
    }
    CRect& operator-=(POINT p) {
        OffsetRect(-p.x, -p.y);
        return *this;
    }
    CRect& operator&=(const RECT& other) {
        IntersectRect(this, &other);
        return *this;
    }
    CRect& operator|=(const RECT& other) {
        UnionRect(this, &other);
        return *this;
    }
    // Writes into a fresh rectangle and leaves this unchanged; when there is no overlap the result
    // is (0,0,0,0).
    CRect operator&(const RECT& other) const {
        CRect r;
        r.IntersectRect(this, &other);
        return r;
    }
    CRect operator|(const RECT& other) const {
        CRect r;
        r.UnionRect(this, &other);
        return r;
    }
    // Shifts a copy, while operator+= shifts in place.
    CRect operator+(POINT p) const {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(POINT p) const {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
};
