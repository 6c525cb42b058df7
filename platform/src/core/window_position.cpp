// Window geometry: rectangles, coordinate mapping, SetWindowPos and its batches, showing, hiding,
// enabling and hit-finding windows by point.
#include "core/frame_metrics.h"
#include "core/window_manager.h"
#include "internal/handle_table.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace platform::core;

namespace {

// True when hwnd is ancestor itself or any window above it, walking parent links until the desktop
// or a handle that no longer resolves; the desktop itself is never matched, so passing it as
// ancestor gives false.
bool IsInsideWindow(HWND hwnd, HWND ancestor) {
    for (Window* w = Find(hwnd); w && !w->isDesktop; w = Find(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

// Moves hwnd within its siblings; true when the order changed.
bool Reorder(Window& w, HWND after) {
    // A window with no resolvable parent has no sibling list, so nothing moves and false is
    // returned.
    Window* p = Find(w.parent);
    if (!p) return false;
    auto& siblings = p->children;
    // Snapshot so the result reflects a real change in order, not the request: moving the front
    // window to HWND_TOP erases and reinserts it in the same place and returns false.
    const std::vector<HWND> before = siblings;
    std::erase(siblings, w.handle);
    // The front of children is the top of the stack, as the hit-finding loops below scan it front
    // to back; all three top markers insert at the front after setting or clearing WS_EX_TOPMOST.
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        if (after == HWND_TOPMOST) w.exStyle |= WS_EX_TOPMOST;
        if (after == HWND_NOTOPMOST) w.exStyle &= ~WS_EX_TOPMOST;
        auto pos = siblings.begin();
        // Topmost windows stay above the others.
        if (!(w.exStyle & WS_EX_TOPMOST) && p->isDesktop)
            while (pos != siblings.end() && Find(*pos) && (Find(*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
        siblings.insert(pos, w.handle);
    } else if (after == HWND_BOTTOM) {
        // HWND_BOTTOM places the window last, behind every sibling, topmost or not.
        siblings.push_back(w.handle);
    } else {
        const auto it = std::find(siblings.begin(), siblings.end(), after);
        // Otherwise the window goes just below after; an after that is not a sibling, including
        // the window itself after the erase, puts it at the front.
        siblings.insert(it == siblings.end() ? siblings.begin() : it + 1, w.handle);
    }
    return before != siblings;
}

// One queued SetWindowPos call, kept with its arguments exactly as given to DeferWindowPos.
struct DeferredPosition {
    HWND hwnd;
    HWND after;
    int x, y, cx, cy;
    UINT flags;
};
struct DeferBatch {
    std::vector<DeferredPosition> entries;
};
constexpr unsigned kDeferKind = 10;
// Single process-wide table mapping HDWP handles to their queued batches; Begin adds, Defer looks
// up, End removes.
platform::internal::HandleTable<HDWP, DeferBatch, kDeferKind>& Batches() {
    static platform::internal::HandleTable<HDWP, DeferBatch, kDeferKind> table;
    return table;
}

// Rect a maximized window fills: the parent's client area in parent client coordinates when the
// parent is a real window, otherwise the whole screen, e.g. {0, 0, 1920, 1080} for a 1920x1080
// screen.
RECT MaximizedRect(const Window& w) {
    if (Window* p = Find(w.parent); p && !p->isDesktop) {
        return {0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    }
    const SIZE screen = platform::GetBackend().ScreenSize();
    return {0, 0, screen.cx, screen.cy};
}

} // namespace

// Fails without touching rect when the handle is unknown or rect is null; otherwise rect receives
// the window's full rectangle from WindowRectOnScreen.
BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = WindowRectOnScreen(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE;
    *rect = {0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = Find(hwnd);
    if (!w || !point) return FALSE;
    // Client (10, 10) in a window whose client starts at screen (100, 50) becomes (110, 60);
    // ScreenToClient below is the exact inverse.
    const POINT origin = ClientOriginOnScreen(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = Find(hwnd);
    if (!w || !point) return FALSE;
    const POINT origin = ClientOriginOnScreen(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    // A null from or to stands for the screen, whose origin is (0, 0); an unknown handle returns 0
    // before any point changes.
    POINT a{}, b{};
    if (from) {
        Window* w = Find(from);
        if (!w) return 0;
        a = ClientOriginOnScreen(*w);
    }
    if (to) {
        Window* w = Find(to);
        if (!w) return 0;
        b = ClientOriginOnScreen(*w);
    }
    // Example: from's client at (100, 50) and to's at (30, 20) give dx 70 and dy 30, added to
    // every point.
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    // A null points array is allowed; the offset is still computed and returned.
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Offsets are packed as 16-bit words, dx low and dy high, so a negative offset comes back in
    // two's complement form.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

// Grows a client rect into a window rect; the menu flag is ignored. Frame and edge widen every
// side, the caption only the top, scroll bars only the right and bottom, e.g. frame 1, edge 2 and
// caption 20 move top up by 23.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    const FrameParts parts = FramePartsOf(style, exStyle);
    rect->left -= parts.frame + parts.edge;
    rect->top -= parts.frame + parts.caption + parts.edge;
    rect->right += parts.frame + parts.edge + parts.vscroll;
    rect->bottom += parts.frame + parts.edge + parts.hscroll;
    return TRUE;
}

// Z-order and activation are left alone; repaint FALSE becomes SWP_NOREDRAW.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return FALSE;
    DispatchScope scope;
    // Negative sizes are clamped to zero before the changing message sees them.
    WINDOWPOS pos{hwnd, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
    // NOMOVE and NOSIZE copy in the current position or size, so the comparisons below see no
    // change.
    if (flags & SWP_NOMOVE) {
        pos.x = w->rect.left;
        pos.y = w->rect.top;
    }
    if (flags & SWP_NOSIZE) {
        pos.cx = w->rect.right - w->rect.left;
        pos.cy = w->rect.bottom - w->rect.top;
    }
    if (!(flags & SWP_NOSENDCHANGING)) {
        // The handler may rewrite pos, its flags included, or destroy the window, so the window is
        // looked up again afterwards.
        Send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        if (!(w = Find(hwnd))) return FALSE;
    }
    flags = pos.flags;
    const RECT oldRect = w->rect;
    const RECT oldClient = w->client;
    const bool wasVisible = w->style & WS_VISIBLE;
    // Clamped again because the handler may have stored negative sizes.
    const RECT newRect{pos.x, pos.y, pos.x + std::max(pos.cx, 0), pos.y + std::max(pos.cy, 0)};
    const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    const bool sized = (newRect.right - newRect.left) != (oldRect.right - oldRect.left) ||
                       (newRect.bottom - newRect.top) != (oldRect.bottom - oldRect.top);
    bool restacked = false;
    // Z-order changes before the rect, and restacked is true only when the sibling order really
    // changed.
    if (!(flags & SWP_NOZORDER)) restacked = Reorder(*w, pos.hwndInsertAfter);
    // SWP_FRAMECHANGED applies the rect even when unchanged so the client area is recomputed; the
    // call can destroy the window.
    if (moved || sized || (flags & SWP_FRAMECHANGED)) {
        ApplyWindowRect(*w, newRect);
        if (!(w = Find(hwnd))) return FALSE;
    }
    const bool show = (flags & SWP_SHOWWINDOW) && !wasVisible;
    const bool hide = (flags & SWP_HIDEWINDOW) && wasVisible;
    if (show) w->style |= WS_VISIBLE;
    if (hide) w->style &= ~WS_VISIBLE;
    // The client can shift while the window stays put, for example after a frame change, so its
    // origin is compared too.
    const bool clientMoved = moved || oldClient.left != w->client.left || oldClient.top != w->client.top;
    const bool clientSized = (oldClient.right - oldClient.left) != (w->client.right - w->client.left) ||
                             (oldClient.bottom - oldClient.top) != (w->client.bottom - w->client.top);

    const bool topLevel = w->IsTopLevel();
    if (topLevel) {
        // Only top-level windows get a resized backing and backend notices of move, show and
        // raise; a raise is reported only while visible.
        if (sized) EnsureBacking(*w);
        platform::Backend& backend = platform::GetBackend();
        if (moved || sized) backend.WindowMoved(hwnd, w->rect);
        if (show || hide) backend.WindowShown(hwnd, show);
        if (restacked && w->style & WS_VISIBLE) backend.WindowRaised(hwnd);
    }
    if (!(flags & SWP_NOREDRAW)) {
        // A visible child that moves, resizes or hides invalidates its old area in the parent so
        // uncovered pixels repaint; SWP_NOREDRAW suppresses this.
        if (!topLevel && wasVisible && (moved || sized || hide)) InvalidateParentArea(*w, oldRect);
        if ((w->style & WS_VISIBLE) && (moved || sized || show || restacked || (flags & SWP_FRAMECHANGED)))
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    WindowManager& state = State();
    if (hide) {
        // Hiding a window that holds or contains the focus passes focus to its parent, or to
        // nothing when the parent is the desktop.
        if (state.focus && IsInsideWindow(state.focus, hwnd)) {
            Window* parent = Find(w->parent);
            SetFocus(parent && !parent->isDesktop ? parent->handle : nullptr);
        }
        if (topLevel && state.active == hwnd) ActivateOtherWindow(hwnd);
        // Focus and activation changes can destroy the window; the call still reports success.
        if (!(w = Find(hwnd))) return TRUE;
    }
    // Activation follows a show or a real restack, unless SWP_NOACTIVATE or WS_EX_NOACTIVATE is
    // set or the window is hidden.
    if (topLevel && (show || (restacked && !(flags & SWP_NOACTIVATE))) && !(flags & SWP_NOACTIVATE) &&
        !(w->exStyle & WS_EX_NOACTIVATE) && (w->style & WS_VISIBLE)) {
        Activate(hwnd, WA_ACTIVE);
        if (!(w = Find(hwnd))) return TRUE;
    }
    // The final rect is reported; NOMOVE and NOZORDER are added when the client did not move or
    // the order did not change, and NOSIZE only once sizeSent is set, so while it is clear a size
    // is always reported.
    WINDOWPOS changed = pos;
    changed.x = w->rect.left;
    changed.y = w->rect.top;
    changed.cx = w->rect.right - w->rect.left;
    changed.cy = w->rect.bottom - w->rect.top;
    if (!clientMoved) changed.flags |= SWP_NOMOVE;
    if (!clientSized && w->sizeSent) changed.flags |= SWP_NOSIZE;
    if (!restacked) changed.flags |= SWP_NOZORDER;
    Send(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
    return TRUE;
}

HDWP BeginDeferWindowPos(int count) {
    // The count is only a capacity hint; a negative one fails with null.
    if (count < 0) return nullptr;
    auto batch = std::make_unique<DeferBatch>();
    batch->entries.reserve(static_cast<std::size_t>(count));
    return Batches().Add(std::move(batch));
}

HDWP DeferWindowPos(HDWP handle, HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    DeferBatch* batch = Batches().Get(handle);
    if (!batch) return nullptr;
    if (!Find(hwnd)) {
        // A bad window spoils the whole batch, as the caller must not end it.
        Batches().Remove(handle);
        return nullptr;
    }
    // A second request for the same window replaces the first in place, keeping its original slot
    // in the batch.
    for (DeferredPosition& entry : batch->entries) {
        if (entry.hwnd == hwnd) {
            entry = {hwnd, insertAfter, x, y, cx, cy, flags};
            return handle;
        }
    }
    batch->entries.push_back({hwnd, insertAfter, x, y, cx, cy, flags});
    return handle;
}

BOOL EndDeferWindowPos(HDWP handle) {
    // The batch leaves the table before any call, so the handle is dead afterwards whatever the
    // outcome.
    std::unique_ptr<DeferBatch> batch = Batches().Remove(handle);
    if (!batch) return FALSE;
    DispatchScope scope;
    BOOL ok = TRUE;
    // Windows destroyed since queuing are skipped without failing; every other entry is applied in
    // queue order even after a failure, which only makes the result FALSE.
    for (const DeferredPosition& e : batch->entries)
        if (Find(e.hwnd) && !SetWindowPos(e.hwnd, e.after, e.x, e.y, e.cx, e.cy, e.flags)) ok = FALSE;
    return ok;
}

BOOL BringWindowToTop(HWND hwnd) {
    // Without SWP_NOACTIVATE, a visible top-level window that really changes stack position is
    // also activated.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before the call, not whether the command succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return FALSE;
    DispatchScope scope;
    const BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    RECT target = w->rect;
    switch (command) {
    case SW_HIDE:
        // Hiding an already hidden window sends nothing.
        if (!wasVisible) return FALSE;
        Send(hwnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_HIDEWINDOW | SWP_NOACTIVATE);
        return wasVisible;
    case SW_SHOWMAXIMIZED:
        // normalRect is saved only on the first maximize, so maximizing twice keeps the original
        // restore rect.
        if (!(w->style & WS_MAXIMIZE)) {
            w->normalRect = w->rect;
            w->style |= WS_MAXIMIZE;
        }
        w->style &= ~WS_MINIMIZE;
        target = MaximizedRect(*w);
        // Only SWP_FRAMECHANGED remains, so the window is moved, sized and raised to the top.
        flags = SWP_FRAMECHANGED;
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        // Minimizing only sets WS_MINIMIZE; the rect is kept, and WM_SIZE with SIZE_MINIMIZED
        // follows the show.
        w->style |= WS_MINIMIZE;
        flags |= SWP_NOACTIVATE;
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
    case SW_SHOWDEFAULT:
        // A maximized window returns to normalRect; a minimized one just loses the bit and keeps
        // its rect.
        if (w->style & WS_MAXIMIZE) {
            target = w->normalRect;
            flags = SWP_FRAMECHANGED | SWP_NOZORDER;
        }
        w->style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        flags |= SWP_NOACTIVATE;
        break;
    case SW_SHOW:
        break;
    default:
        return wasVisible;
    }
    // Child windows are never activated by showing them.
    if ((w->style & WS_CHILD)) flags |= SWP_NOACTIVATE;
    if (!wasVisible) {
        // WM_SHOWWINDOW goes out only when the window becomes visible, and its handler may destroy
        // the window.
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
        if (!Find(hwnd)) return wasVisible;
    }
    SetWindowPos(hwnd, HWND_TOP, target.left, target.top, target.right - target.left,
                 target.bottom - target.top, flags | SWP_SHOWWINDOW);
    if (command == SW_SHOWMINIMIZED || command == SW_MINIMIZE || command == SW_SHOWMINNOACTIVE)
        Send(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
    return wasVisible;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return FALSE;
    // Returns the previous disabled state; a call matching the current state sends no messages.
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable && wasDisabled) {
        w->style &= ~WS_DISABLED;
        Send(hwnd, WM_ENABLE, TRUE, 0);
    } else if (!enable && !wasDisabled) {
        DispatchScope scope;
        // WM_CANCELMODE goes out before WS_DISABLED is set and may destroy the window.
        Send(hwnd, WM_CANCELMODE, 0, 0);
        if (!(w = Find(hwnd))) return wasDisabled;
        w->style |= WS_DISABLED;
        WindowManager& state = State();
        // Unlike hiding, disabling drops the focus entirely instead of passing it to the parent.
        if (state.focus && IsInsideWindow(state.focus, hwnd)) SetFocus(nullptr);
        Send(hwnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    // An unknown handle counts as disabled.
    return w && !(w->style & WS_DISABLED);
}

// pt is in the parent's client coordinates and only direct children are tested, front to back; a
// point outside the client area gives null, one inside but on no child gives the parent itself.
HWND ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
    Window* p = Find(parent);
    if (!p) return nullptr;
    const RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    if (pt.x < client.left || pt.x >= client.right || pt.y < client.top || pt.y >= client.bottom)
        return nullptr;
    for (HWND h : p->children) {
        Window* c = Find(h);
        if (!c) continue;
        if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
        if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
        if (pt.x >= c->rect.left && pt.x < c->rect.right && pt.y >= c->rect.top && pt.y < c->rect.bottom)
            return h;
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT pt) {
    return ChildWindowFromPointEx(parent, pt, CWP_ALL);
}

HWND WindowFromPoint(POINT pt) {
    Window* desktop = Desktop();
    // Top-level windows are scanned front to back, and the first visible one containing pt is the
    // only one examined.
    for (HWND h : desktop->children) {
        Window* top = Find(h);
        if (!top || !(top->style & WS_VISIBLE)) continue;
        const RECT r = top->rect;
        if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom) continue;
        // Descend through visible, enabled children whose window contains the point.
        Window* w = top;
        for (;;) {
            const POINT origin = ClientOriginOnScreen(*w);
            const POINT local{pt.x - origin.x, pt.y - origin.y};
            Window* next = nullptr;
            for (HWND ch : w->children) {
                Window* c = Find(ch);
                // Hidden and WS_EX_TRANSPARENT children are skipped, so a sibling below them can
                // be hit.
                if (!c || !(c->style & WS_VISIBLE) || (c->exStyle & WS_EX_TRANSPARENT)) continue;
                const RECT cr = c->rect;
                if (local.x >= cr.left && local.x < cr.right && local.y >= cr.top && local.y < cr.bottom) {
                    // A child containing the point is taken only if the point also lies in w's
                    // client area; either way no later sibling is tried.
                    if (local.x < w->client.right - w->client.left && local.x >= 0 && local.y >= 0 &&
                        local.y < w->client.bottom - w->client.top)
                        next = c;
                    break;
                }
            }
            // A disabled child stops the descent, and the window holding it is returned.
            if (!next || (next->style & WS_DISABLED)) break;
            w = next;
        }
        return w->handle;
    }
    return nullptr;
}
