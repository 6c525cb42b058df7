// Update regions and the painting protocol: invalidation, WM_PAINT generation, UpdateWindow,
// RedrawWindow, backing surfaces of top-level windows and their presentation.
#include "core/window_manager.h"
#include "internal/window_surface.h"
#include "win/gdi.h"

#include <algorithm>
#include <vector>

using namespace platform::core;

namespace platform::core {
namespace {

// Converts edge coordinates to cairo's origin-plus-size form and clamps an inverted extent to
// zero, so {10, 20, 5, 30} becomes x 10, y 20, width 0, height 10.
cairo_rectangle_int_t ToCairo(const RECT& r) {
    return {r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top)};
}

bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// When the two rectangles do not overlap, the result is the all-zero rectangle, which Empty
// reports as empty.
RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (Empty(r)) return {};
    return r;
}

// This is the client area in its own coordinates with the origin at 0,0. w.client itself is offset
// within the window.
RECT ClientExtent(const Window& w) {
    return {0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

bool UpdateEmpty(const Window& w) {
    return !w.update || cairo_region_is_empty(w.update.get());
}

// The region is created on the first non-empty rectangle, so an empty rectangle never leaves an
// allocated empty region behind.
void AddToUpdate(Window& w, const RECT& r) {
    if (Empty(r)) return;
    const cairo_rectangle_int_t cr = ToCairo(r);
    if (!w.update) w.update.reset(cairo_region_create());
    cairo_region_union_rectangle(w.update.get(), &cr);
}

// A null rectangle drops the whole region. The region is also released once subtraction empties
// it, so within this file a non-null update always holds some area, and EraseNow and GetUpdateRect
// rely on that.
void SubtractFromUpdate(Window& w, const RECT* r) {
    if (!w.update) return;
    if (!r) {
        w.update.reset();
        return;
    }
    const cairo_rectangle_int_t cr = ToCairo(*r);
    cairo_region_subtract_rectangle(w.update.get(), &cr);
    if (cairo_region_is_empty(w.update.get())) w.update.reset();
}

// Sends WM_PAINT to this window if it is shown and has pending work, then, when asked, recurses
// depth-first with the parent before its children. The window is looked up again after the send
// because the handler may destroy it. The child list is copied because handlers may change it
// while it is being walked.
void PaintTree(HWND hwnd, bool children) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (IsVisibleOnScreen(*w) && NeedsPaint(*w)) {
        Send(hwnd, WM_PAINT, 0, 0);
        if (!(w = Find(hwnd))) return;
    }
    if (!children) return;
    const std::vector<HWND> list = w->children;
    for (HWND child : list) PaintTree(child, true);
}

// Delivers pending WM_NCPAINT and WM_ERASEBKGND without sending WM_PAINT. Each flag is cleared
// before its message goes out, so a re-entrant call does not send it twice. erasePending is
// cleared even when no DC could be obtained.
void EraseNow(HWND hwnd, bool children) {
    Window* w = Find(hwnd);
    if (!w) return;
    if (IsVisibleOnScreen(*w)) {
        if (w->framePending) {
            w->framePending = false;
            Send(hwnd, WM_NCPAINT, 1, 0);
            if (!(w = Find(hwnd))) return;
        }
        if (w->erasePending && w->update) {
            w->erasePending = false;
            if (HDC dc = GetDC(hwnd)) {
                Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
                ReleaseDC(hwnd, dc);
            }
            if (!(w = Find(hwnd))) return;
        }
    }
    if (!children) return;
    const std::vector<HWND> list = w->children;
    for (HWND child : list) EraseNow(child, true);
}

// Searches depth-first in child-list order. Once a window matches the filter, every descendant
// counts as matched too: with filter P, a clean P and a dirty child C, C is returned. A hidden
// window hides its whole subtree, and the desktop itself is never returned.
HWND FindPaintIn(Window& w, bool filterMatched, HWND filter) {
    const bool matched = filterMatched || !filter || w.handle == filter;
    if (!(w.style & WS_VISIBLE) && !w.isDesktop) return nullptr;
    if (matched && !w.isDesktop && NeedsPaint(w)) return w.handle;
    for (HWND h : w.children)
        if (Window* c = Find(h))
            if (HWND found = FindPaintIn(*c, matched, filter)) return found;
    return nullptr;
}

} // namespace

bool NeedsPaint(const Window& w) {
    return !UpdateEmpty(w) || w.framePending || w.internalPaint;
}

HWND FindWindowToPaint(HWND filter) {
    return FindPaintIn(*Desktop(), false, filter);
}

// rect is in the window's client coordinates, or null for all of it. The part added to or removed
// from the update region is clipped to the client extent. The unclipped rect decides whether the
// frame is touched and which children are reached.
void InvalidateWindow(Window& w, const RECT* rect, UINT flags) {
    const RECT extent = ClientExtent(w);
    const RECT area = rect ? Intersect(*rect, extent) : extent;
    // The frame is marked only when no rect is given or the rect reaches outside the client
    // extent, for example {-2, -2, 38, 38}.
    const bool coversFrame = !rect || rect->left < extent.left || rect->top < extent.top ||
                             rect->right > extent.right || rect->bottom > extent.bottom;
    if (flags & RDW_INVALIDATE) {
        if (!Empty(area)) {
            AddToUpdate(w, area);
            // Erasing is requested only when some client area was actually added.
            if (flags & RDW_ERASE) w.erasePending = true;
        }
        if ((flags & RDW_FRAME) && coversFrame) w.framePending = true;
        if (flags & RDW_INTERNALPAINT) w.internalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        SubtractFromUpdate(w, rect ? &area : nullptr);
        // Once nothing is left to paint, nothing is left to erase either.
        if ((flags & RDW_NOERASE) || UpdateEmpty(w)) w.erasePending = false;
        if (flags & RDW_NOFRAME) w.framePending = false;
        if (flags & RDW_NOINTERNALPAINT) w.internalPaint = false;
    }
    const bool children =
        (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN));
    if (!children) return;
    const RECT scope = rect ? *rect : extent;
    for (HWND h : w.children) {
        Window* c = Find(h);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        // c->rect is in this window's client coordinates, the same space as scope.
        const RECT hit = Intersect(scope, c->rect);
        if (Empty(hit)) continue;
        // These offsets shift the hit into the child's client coordinates. For a child at
        // rect.left 10 with client.left 2, a hit starting at x 10 becomes local x -2. That lies
        // outside the child's client extent, so it counts as frame.
        const int dx = c->rect.left + c->client.left;
        const int dy = c->rect.top + c->client.top;
        const RECT local{hit.left - dx, hit.top - dy, hit.right - dx, hit.bottom - dy};
        // Whatever repaints the parent there covers the child's frame too.
        InvalidateWindow(*c, &local, flags | ((flags & RDW_INVALIDATE) ? RDW_FRAME : 0));
    }
}

// rectInParent is used as given, in the parent's client coordinates. ALLCHILDREN makes the
// invalidation reach every visible sibling under it, even when the parent has WS_CLIPCHILDREN. A
// window whose parent is the desktop invalidates nothing here.
void InvalidateParentArea(Window& w, const RECT& rectInParent) {
    Window* p = Find(w.parent);
    if (!p) return;
    if (p->isDesktop) return;
    const RECT local{rectInParent.left, rectInParent.top, rectInParent.right, rectInParent.bottom};
    InvalidateWindow(*p, &local, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Keeps the top-level backing surface the size of the whole window, at least 1 by 1. If the size
// is unchanged it returns at once. Otherwise it makes a new surface and marks the whole of it
// damaged for the next FlushPresent.
void EnsureBacking(Window& w) {
    const int width = std::max(1, static_cast<int>(w.rect.right - w.rect.left));
    const int height = std::max(1, static_cast<int>(w.rect.bottom - w.rect.top));
    cairo_surface_t* old = w.backing.get();
    if (old && cairo_image_surface_get_width(old) == width && cairo_image_surface_get_height(old) == height)
        return;
    BackingSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(surface.get());
    // On a resize, the old pixels are copied to the top-left with SOURCE, so their alpha replaces
    // the destination instead of blending with it. A first surface starts white.
    if (old) {
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    } else {
        cairo_set_source_rgb(cr, 1, 1, 1);
    }
    cairo_paint(cr);
    cairo_destroy(cr);
    w.backing = std::move(surface);
    w.damage = {0, 0, width, height};
    w.damaged = true;
}

// Damaged top-level windows are collected first, and each one is looked up again before its
// Present. A window without a backing surface is skipped and stays marked damaged.
void FlushPresent() {
    std::vector<HWND> due;
    for (HWND h : Desktop()->children)
        if (Window* w = Find(h); w && w->damaged) due.push_back(h);
    for (HWND h : due) {
        Window* w = Find(h);
        if (!w || !w->backing) continue;
        w->damaged = false;
        // Flushing finishes cairo's pending drawing before the backend reads the pixels.
        cairo_surface_flush(w->backing.get());
        GetBackend().Present(h, w->backing.get(), w->damage);
        w->damage = {};
    }
}

} // namespace platform::core

namespace platform::internal {

// Describes where a window, or its client area when clientArea is set, lies in its top-level
// backing surface, and which part of it may be drawn. On false, target is left unchanged. On true,
// target.visible holds a region created here that nothing in this function destroys.
bool GetWindowDrawTarget(HWND hwnd, bool clientArea, WindowDrawTarget& target) {
    Window* w = Find(hwnd);
    if (!w || !IsVisibleOnScreen(*w)) return false;
    Window* top = TopLevelOf(w);
    if (!top) return false;
    EnsureBacking(*top);
    POINT origin = w->isDesktop ? POINT{} : OriginInTopLevel(*w);
    SIZE size{w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    if (clientArea) {
        origin.x += w->client.left;
        origin.y += w->client.top;
        size = {w->client.right - w->client.left, w->client.bottom - w->client.top};
    }
    const cairo_rectangle_int_t area{origin.x, origin.y, size.cx, size.cy};
    cairo_region_t* visible = cairo_region_create_rectangle(&area);
    // Ancestors' client areas and, where asked for, siblings above each level.
    for (Window* level = w; level && level != top && !level->isDesktop; level = Find(level->parent)) {
        Window* parent = Find(level->parent);
        if (!parent) break;
        // The top-level's own origin in its surface is 0,0, so it is not looked up.
        const POINT po = parent == top ? POINT{} : OriginInTopLevel(*parent);
        const cairo_rectangle_int_t parentClient{po.x + parent->client.left, po.y + parent->client.top,
                                                 parent->client.right - parent->client.left,
                                                 parent->client.bottom - parent->client.top};
        cairo_region_intersect_rectangle(visible, &parentClient);
        // Only the siblings before this level in the parent's child list are cut out. Those are
        // the ones CaptureScreen paints on top.
        if (level->style & WS_CLIPSIBLINGS) {
            for (HWND sh : parent->children) {
                if (sh == level->handle) break;
                Window* s = Find(sh);
                if (!s || !(s->style & WS_VISIBLE)) continue;
                const POINT so = OriginInTopLevel(*s);
                const cairo_rectangle_int_t sr{so.x, so.y, s->rect.right - s->rect.left,
                                               s->rect.bottom - s->rect.top};
                cairo_region_subtract_rectangle(visible, &sr);
            }
        }
    }
    // Visible children are removed from w's drawable area only; grandchildren are not considered
    // separately.
    if (w->style & WS_CLIPCHILDREN) {
        for (HWND ch : w->children) {
            Window* c = Find(ch);
            if (!c || !(c->style & WS_VISIBLE)) continue;
            const POINT co = OriginInTopLevel(*c);
            const cairo_rectangle_int_t cr{co.x, co.y, c->rect.right - c->rect.left,
                                           c->rect.bottom - c->rect.top};
            cairo_region_subtract_rectangle(visible, &cr);
        }
    }
    target.surface = top->backing.get();
    target.origin = origin;
    target.size = size;
    target.visible = visible;
    return true;
}

// surfaceRect is in the top-level's surface coordinates. Damage is kept as one bounding box, so
// (0, 0, 10, 10) followed by (20, 5, 30, 15) gives (0, 0, 30, 15).
void NotifySurfaceDamaged(HWND hwnd, const RECT& surfaceRect) {
    Window* top = TopLevelOf(Find(hwnd));
    if (!top || Empty(surfaceRect)) return;
    if (!top->damaged) {
        top->damage = surfaceRect;
        top->damaged = true;
        return;
    }
    top->damage.left = std::min(top->damage.left, surfaceRect.left);
    top->damage.top = std::min(top->damage.top, surfaceRect.top);
    top->damage.right = std::max(top->damage.right, surfaceRect.right);
    top->damage.bottom = std::max(top->damage.bottom, surfaceRect.bottom);
}

} // namespace platform::internal

// A null hwnd means the desktop. A given rect takes precedence over region. A region is split into
// rectangles that are invalidated one by one, and if it cannot be read, FALSE is returned before
// anything changes.
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    if (!hwnd) hwnd = GetDesktopWindow();
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    std::vector<RECT> regionRects;
    if (!rect && region && !platform::internal::GetRegionRectangles(region, regionRects)) return FALSE;
    // Forcing ALLCHILDREN on the desktop makes both invalidation and immediate painting reach the
    // top-level windows.
    if (w->isDesktop) flags |= RDW_ALLCHILDREN;
    DispatchScope scope;
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE)) {
        if (rect || !region)
            InvalidateWindow(*w, rect, flags);
        else
            for (const RECT& r : regionRects) InvalidateWindow(*w, &r, flags);
    }
    // This is the same child rule as InvalidateWindow, applied to the immediate painting pass.
    const bool children =
        (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    // When both flags are given, UPDATENOW wins. ERASENOW on its own only sends the pending frame
    // and erase messages.
    if (flags & RDW_UPDATENOW)
        PaintTree(hwnd, children);
    else if (flags & RDW_ERASENOW)
        EraseNow(hwnd, children);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

// NOCHILDREN limits validation to this window.
BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

// Reports the bounding box of the update region, or an all-zero rectangle when nothing is pending;
// rect may be null. TRUE means the box is non-empty. With erase set, the pending frame and erase
// messages for this window alone are sent first.
BOOL GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
    Window* w = Find(hwnd);
    if (!w) return FALSE;
    RECT box{};
    if (w->update) {
        cairo_rectangle_int_t extents;
        cairo_region_get_extents(w->update.get(), &extents);
        box = {extents.x, extents.y, extents.x + extents.width, extents.y + extents.height};
    }
    if (rect) *rect = box;
    const bool pending = !Empty(box);
    if (pending && erase) RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASENOW | RDW_NOCHILDREN);
    return pending ? TRUE : FALSE;
}

// Paints this window and all its descendants immediately, whatever WS_CLIPCHILDREN says. It
// returns FALSE only for an unknown handle.
BOOL UpdateWindow(HWND hwnd) {
    if (!Find(hwnd)) return FALSE;
    DispatchScope scope;
    PaintTree(hwnd, true);
    return TRUE;
}
