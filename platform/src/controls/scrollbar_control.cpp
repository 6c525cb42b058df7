// The "SCROLLBAR" control: a horizontal or vertical bar with two arrows, two page areas and a
// draggable thumb that reports to its parent through WM_HSCROLL / WM_VSCROLL, or a size box that
// resizes its top-level window. The parent moves the bar: the control only reports requests, except
// that the thumb follows the pointer while it is dragged.
#include "controls/scrollbar_control.h"

#include "controls/scrollbar_model.h"
#include "win/colors.h"
#include "win/draw.h"
#include "win/gdi.h"
#include "win/keys.h"
#include "win/scrollbar.h"
#include "win/user.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace platform::controls {
namespace {

// Auto-repeat timer for a held arrow or page area: ButtonDown arms it with kScrollFirstDelayMs and
// Repeat rearms it with kScrollRepeatMs.
constexpr UINT_PTR kRepeatTimer = 1;

// Per-window state, created at WM_NCCREATE and erased at WM_NCDESTROY; model holds range, page and
// position, while the other fields track only the current press or size-box drag.
struct ScrollBarState {
    ScrollBarModel model;
    // ESB_ flags set by SBM_ENABLE_ARROWS or by SIF_DISABLENOSCROLL; ESB_DISABLE_BOTH also hides
    // the thumb.
    UINT disabledArrows = ESB_ENABLE_BOTH;
    // The arrows were disabled by SIF_DISABLENOSCROLL, not by the owner.
    bool disabledForNoScroll = false;

    // None while no press is tracked; Thumb makes painting and SBM_GETSCROLLINFO use trackPos
    // instead of the model's position.
    ScrollPart pressed = ScrollPart::None;
    bool pressedHot = false; // the pointer is over the pressed part
    POINT pointer;           // last pointer position while pressed, client coordinates
    int trackPos = 0;        // thumb position while it is dragged
    // With the thumb starting at 40 and a press at 52 the offset is 12, so a later pointer at 70
    // asks for a thumb start of 58 and the grabbed point stays under the pointer.
    int grabOffset = 0;      // where the thumb was grabbed, from its start

    // Size box dragging: pointer and top-level size when it started.
    bool sizing = false;
    // Kept in screen coordinates because the control itself may move as the top-level window is
    // resized under it.
    POINT sizeStart;
    SIZE startSize;
};

// Owns each control's state; erasing an entry frees it.
std::unordered_map<HWND, std::unique_ptr<ScrollBarState>> bars;

// Null for a window whose WM_NCCREATE this procedure has not seen, or whose state WM_NCDESTROY has
// erased.
ScrollBarState* StateOf(HWND hwnd) {
    auto it = bars.find(hwnd);
    return it == bars.end() ? nullptr : it->second.get();
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
}
// Either size-box style turns the whole control into a grip, and the orientation bits are then
// ignored.
bool IsSizeBox(DWORD style) {
    return (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0;
}
bool IsVertical(DWORD style) {
    return (style & SBS_VERT) != 0;
}

// Arrow length and default thumb length along the bar's axis, both from system metrics.
ScrollMetrics MetricsOf(bool vertical) {
    ScrollMetrics metrics;
    metrics.arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    metrics.defaultThumb = GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
    return metrics;
}

// Client rectangles start at 0, so right or bottom is the length along the axis.
int Length(const RECT& client, bool vertical) {
    return vertical ? client.bottom : client.right;
}
int Along(POINT point, bool vertical) {
    return vertical ? point.y : point.x;
}

// The thumb is hidden while the window is disabled or both arrows are disabled.
bool ThumbShown(HWND hwnd, const ScrollBarState& state) {
    return IsWindowEnabled(hwnd) && state.disabledArrows != ESB_DISABLE_BOTH;
}

// During a thumb drag the tracked position is shown, so the thumb follows the pointer before the
// parent commits any position.
int ShownPos(const ScrollBarState& state) {
    return state.pressed == ScrollPart::Thumb ? state.trackPos : state.model.Pos();
}

// Recomputed on every use from the current style, client size and model; nothing is cached, so
// resizes and SetInfo take effect at the next paint or hit test.
ScrollLayout LayoutOf(HWND hwnd, const ScrollBarState& state) {
    const bool vertical = IsVertical(StyleOf(hwnd));
    RECT client;
    GetClientRect(hwnd, &client);
    return ComputeLayout(state.model, ShownPos(state), Length(client, vertical), MetricsOf(vertical),
                         ThumbShown(hwnd, state));
}

// Turns a span along the axis into a rectangle covering the bar's full thickness.
RECT PartRect(const ScrollLayout& layout, ScrollPart part, bool vertical, const RECT& client) {
    int start = 0, end = 0;
    layout.Span(part, start, end);
    return vertical ? RECT{0, start, client.right, end} : RECT{start, 0, end, client.bottom};
}

// Only arrows and page areas map to repeatable requests; other parts map to SB_ENDSCROLL, and
// ButtonDown and Repeat never pass the thumb here.
UINT RequestOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::LineUp:
        return SB_LINEUP;
    case ScrollPart::PageUp:
        return SB_PAGEUP;
    case ScrollPart::PageDown:
        return SB_PAGEDOWN;
    case ScrollPart::LineDown:
        return SB_LINEDOWN;
    default:
        return SB_ENDSCROLL;
    }
}

// The position travels in the high word of wParam, so only its low 16 bits reach the parent: a
// track position of 70000 arrives as 4464. lParam carries this control's handle so the parent can
// tell its bars apart.
void Notify(HWND hwnd, UINT request, int pos = 0) {
    const UINT message = IsVertical(StyleOf(hwnd)) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageW(GetParent(hwnd), message, MAKEWPARAM(request, LOWORD(static_cast<std::uintptr_t>(pos))),
                 reinterpret_cast<LPARAM>(hwnd));
}

// Only the two arrows can be disabled individually; every other part counts as enabled here.
bool ArrowEnabled(const ScrollBarState& state, ScrollPart part) {
    if (part == ScrollPart::LineUp) return !(state.disabledArrows & ESB_DISABLE_LTUP);
    if (part == ScrollPart::LineDown) return !(state.disabledArrows & ESB_DISABLE_RTDN);
    return true;
}

// --- Painting (reads state only) ---

HBRUSH TrackBrush(HWND hwnd, HDC hdc) {
    // The parent may supply the track brush; a null result or a handle that is not a brush falls
    // back to COLOR_SCROLLBAR.
    const LRESULT brush = SendMessageW(GetParent(hwnd), WM_CTLCOLORSCROLLBAR, reinterpret_cast<WPARAM>(hdc),
                                       reinterpret_cast<LPARAM>(hwnd));
    HBRUSH parentBrush = reinterpret_cast<HBRUSH>(brush);
    return parentBrush && GetObjectType(parentBrush) == OBJ_BRUSH ? parentBrush
                                                                  : GetSysColorBrush(COLOR_SCROLLBAR);
}

void PaintArrow(HDC hdc, RECT rect, UINT direction, bool pushed, bool enabled) {
    // Empty arrow rectangles are skipped rather than drawn.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    UINT state = direction;
    if (pushed) state |= DFCS_PUSHED | DFCS_FLAT;
    if (!enabled) state |= DFCS_INACTIVE;
    DrawFrameControl(hdc, &rect, DFC_SCROLL, state);
}

void PaintBar(HWND hwnd, HDC hdc, const ScrollBarState& state) {
    const bool vertical = IsVertical(StyleOf(hwnd));
    const bool enabled = IsWindowEnabled(hwnd) != FALSE;
    RECT client;
    GetClientRect(hwnd, &client);
    const ScrollLayout layout = LayoutOf(hwnd, state);
    // A part looks pressed only while the pointer is over it, so dragging off a held arrow pops it
    // back up.
    const auto pushed = [&](ScrollPart part) { return state.pressed == part && state.pressedHot; };

    PaintArrow(hdc, PartRect(layout, ScrollPart::LineUp, vertical, client),
               vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT, pushed(ScrollPart::LineUp),
               enabled && ArrowEnabled(state, ScrollPart::LineUp));
    PaintArrow(hdc, PartRect(layout, ScrollPart::LineDown, vertical, client),
               vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT, pushed(ScrollPart::LineDown),
               enabled && ArrowEnabled(state, ScrollPart::LineDown));

    const HBRUSH track = TrackBrush(hwnd, hdc);
    for (ScrollPart page : {ScrollPart::PageUp, ScrollPart::PageDown}) {
        const RECT rect = PartRect(layout, page, vertical, client);
        // A held page area is painted dark until the thumb passes the pointer and the part stops
        // being hot.
        FillRect(hdc, &rect, pushed(page) ? GetSysColorBrush(COLOR_3DDKSHADOW) : track);
    }
    // ComputeLayout reports a missing thumb with size 0; ButtonDown uses the same test to refuse
    // page clicks.
    if (layout.thumbSize > 0) {
        RECT thumb = PartRect(layout, ScrollPart::Thumb, vertical, client);
        DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    }
}

// Fills the client area with the face colour, then draws the grip over it.
void PaintSizeBox(HWND hwnd, HDC hdc) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_3DFACE));
    DrawFrameControl(hdc, &client, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void Paint(HWND hwnd, const ScrollBarState& state) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    if (!hdc) return;
    if (IsSizeBox(StyleOf(hwnd))) {
        PaintSizeBox(hwnd, hdc);
    } else {
        PaintBar(hwnd, hdc, state);
    }
    EndPaint(hwnd, &paint);
}

// --- Input ---

void Invalidate(HWND hwnd) {
    // Erase is FALSE because painting covers every pixel and WM_ERASEBKGND is already answered
    // without erasing.
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Shared end for presses and size-box drags. State is cleared before capture is released, so the
// WM_CAPTURECHANGED that ReleaseCapture sends finds nothing to end and sends no second
// SB_ENDSCROLL.
void EndTracking(HWND hwnd, ScrollBarState& state) {
    const bool wasPressed = state.pressed != ScrollPart::None;
    state.pressed = ScrollPart::None;
    state.pressedHot = false;
    state.sizing = false;
    KillTimer(hwnd, kRepeatTimer);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (wasPressed) Invalidate(hwnd);
}

// Whether the pointer is over the pressed part. A page area stops counting once the thumb has
// moved past the pointer.
bool PointerOnPressedPart(HWND hwnd, const ScrollBarState& state) {
    RECT client;
    GetClientRect(hwnd, &client);
    // Outside the client area nothing is hot, even when the coordinate along the axis alone would
    // hit the part.
    if (state.pointer.x < 0 || state.pointer.y < 0 || state.pointer.x >= client.right ||
        state.pointer.y >= client.bottom)
        return false;
    const bool vertical = IsVertical(StyleOf(hwnd));
    // The layout is recomputed each time, so for a held page area the answer turns false once the
    // parent has moved the thumb over the pointer.
    return LayoutOf(hwnd, state).HitTest(Along(state.pointer, vertical)) == state.pressed;
}

// Records the press in screen coordinates and the top-level window's outer size; without a
// top-level window or its rectangle no drag starts and no capture is taken.
void StartSizing(HWND hwnd, ScrollBarState& state, POINT client) {
    HWND topLevel = GetAncestor(hwnd, GA_ROOT);
    RECT bounds;
    if (!topLevel || !GetWindowRect(topLevel, &bounds)) return;
    state.sizing = true;
    state.sizeStart = client;
    ClientToScreen(hwnd, &state.sizeStart);
    state.startSize = {bounds.right - bounds.left, bounds.bottom - bounds.top};
    SetCapture(hwnd);
}

void TrackSizing(HWND hwnd, const ScrollBarState& state, POINT client) {
    POINT screen = client;
    ClientToScreen(hwnd, &screen);
    // New size is start size plus pointer travel, at least 1: starting at 400x300 and moving 30
    // right and 20 up gives 430x280.
    const int width = std::max(1, state.startSize.cx + screen.x - state.sizeStart.x);
    const int height = std::max(1, state.startSize.cy + screen.y - state.sizeStart.y);
    // Only the size changes and the top-left corner stays, so the grip resizes from the
    // bottom-right.
    SetWindowPos(GetAncestor(hwnd, GA_ROOT), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Disabled controls ignore the press. Size boxes start a drag; bars hit-test along the axis and
// track the hit part, where the thumb only records its grab point while arrows and page areas
// notify at once and arm the repeat timer.
void ButtonDown(HWND hwnd, ScrollBarState& state, POINT point) {
    const DWORD style = StyleOf(hwnd);
    if (!IsWindowEnabled(hwnd)) return;
    if (IsSizeBox(style)) {
        StartSizing(hwnd, state, point);
        return;
    }
    const ScrollLayout layout = LayoutOf(hwnd, state);
    const int along = Along(point, IsVertical(style));
    const ScrollPart part = layout.HitTest(along);
    // Misses and disabled arrows start nothing, so no capture is taken.
    if (part == ScrollPart::None || !ArrowEnabled(state, part)) return;
    // Page areas work only while there is something to scroll, shown by the thumb.
    if ((part == ScrollPart::PageUp || part == ScrollPart::PageDown) && layout.thumbSize == 0) return;
    // Only bars with WS_TABSTOP take keyboard focus when clicked.
    if (style & WS_TABSTOP) SetFocus(hwnd);

    state.pressed = part;
    state.pressedHot = true;
    state.pointer = point;
    // Capture keeps move and release messages arriving after the pointer leaves the control.
    SetCapture(hwnd);
    if (part == ScrollPart::Thumb) {
        state.trackPos = state.model.Pos();
        state.grabOffset = along - layout.thumbStart;
    } else {
        Notify(hwnd, RequestOf(part));
        SetTimer(hwnd, kRepeatTimer, kScrollFirstDelayMs, nullptr);
    }
    Invalidate(hwnd);
}

void MouseMove(HWND hwnd, ScrollBarState& state, POINT point) {
    if (state.sizing) {
        TrackSizing(hwnd, state, point);
        return;
    }
    if (state.pressed == ScrollPart::None) return;
    state.pointer = point;
    if (state.pressed == ScrollPart::Thumb) {
        const ScrollLayout layout = LayoutOf(hwnd, state);
        const int along = Along(point, IsVertical(StyleOf(hwnd)));
        // PosFromThumbStart turns the thumb start implied by the pointer back into a position.
        const int pos = PosFromThumbStart(state.model, layout, along - state.grabOffset);
        // Moves that stay within one position send nothing, so the parent sees each SB_THUMBTRACK
        // position once.
        if (pos == state.trackPos) return;
        state.trackPos = pos;
        Invalidate(hwnd);
        Notify(hwnd, SB_THUMBTRACK, pos);
        return;
    }
    // For arrows and page areas a move only changes whether the part looks pressed; Repeat applies
    // the same test on each tick.
    const bool hot = PointerOnPressedPart(hwnd, state);
    if (hot != state.pressedHot) {
        state.pressedHot = hot;
        Invalidate(hwnd);
    }
}

// A thumb drag first reports SB_THUMBPOSITION with the final track position; every press then ends
// with SB_ENDSCROLL.
void ButtonUp(HWND hwnd, ScrollBarState& state) {
    if (state.sizing) {
        EndTracking(hwnd, state);
        return;
    }
    if (state.pressed == ScrollPart::None) return;
    // The owner reads the track position (SIF_TRACKPOS) while it handles SB_THUMBPOSITION.
    if (state.pressed == ScrollPart::Thumb) Notify(hwnd, SB_THUMBPOSITION, state.trackPos);
    // Tracking ends before SB_ENDSCROLL is sent, so by then queries return the model's position
    // again.
    EndTracking(hwnd, state);
    Notify(hwnd, SB_ENDSCROLL);
}

// Each tick notifies only while the pointer is on the pressed part but keeps rearming, so
// repeating resumes when the pointer returns; the thumb never repeats.
void Repeat(HWND hwnd, ScrollBarState& state) {
    if (state.pressed == ScrollPart::None || state.pressed == ScrollPart::Thumb) {
        KillTimer(hwnd, kRepeatTimer);
        return;
    }
    state.pressedHot = PointerOnPressedPart(hwnd, state);
    if (state.pressedHot) Notify(hwnd, RequestOf(state.pressed));
    // SetTimer with the same id replaces the longer first delay with the repeat interval.
    SetTimer(hwnd, kRepeatTimer, kScrollRepeatMs, nullptr);
}

// Each key sends one request followed at once by SB_ENDSCROLL; both orientations share the
// mapping, so Up and Left both mean SB_LINEUP.
void KeyDown(HWND hwnd, UINT key) {
    if (!IsWindowEnabled(hwnd) || IsSizeBox(StyleOf(hwnd))) return;
    UINT request;
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        request = SB_LINEUP;
        break;
    case VK_DOWN:
    case VK_RIGHT:
        request = SB_LINEDOWN;
        break;
    case VK_PRIOR:
        request = SB_PAGEUP;
        break;
    case VK_NEXT:
        request = SB_PAGEDOWN;
        break;
    case VK_HOME:
        request = SB_TOP;
        break;
    case VK_END:
        request = SB_BOTTOM;
        break;
    default:
        return;
    }
    Notify(hwnd, request);
    Notify(hwnd, SB_ENDSCROLL);
}

// --- State messages ---

int SetInfo(HWND hwnd, ScrollBarState& state, const SCROLLINFO& info, bool redraw) {
    // The model applies the fields selected by fMask and returns the resulting position, which
    // SBM_SETSCROLLINFO passes back.
    const int pos = state.model.Apply(info);
    // Disables both arrows when there is nothing to scroll, and re-enables them once there is only
    // if this flag disabled them; arrows the owner disabled stay disabled.
    if (info.fMask & SIF_DISABLENOSCROLL) {
        if (!state.model.CanScroll()) {
            state.disabledArrows = ESB_DISABLE_BOTH;
            state.disabledForNoScroll = true;
        } else if (state.disabledForNoScroll) {
            state.disabledArrows = ESB_ENABLE_BOTH;
            state.disabledForNoScroll = false;
        }
    }
    if (redraw) Invalidate(hwnd);
    return pos;
}

// Places a bar or size box created with an alignment style against that edge of its rectangle,
// at the system's scroll-bar thickness.
void AlignOnCreate(HWND hwnd, const CREATESTRUCTW& create) {
    const DWORD style = static_cast<DWORD>(create.style);
    const int thickV = GetSystemMetrics(SM_CXVSCROLL);
    const int thickH = GetSystemMetrics(SM_CYHSCROLL);
    // Coordinates are in the parent's client space, as given at creation.
    RECT rect{create.x, create.y, create.x + create.cx, create.y + create.cy};
    if (IsSizeBox(style)) {
        if (style & SBS_SIZEBOXTOPLEFTALIGN) {
            // The size box shrinks to one vertical-bar width by one horizontal-bar height in the
            // chosen corner.
            rect = {rect.left, rect.top, rect.left + thickV, rect.top + thickH};
        } else if (style & SBS_SIZEBOXBOTTOMRIGHTALIGN) {
            rect = {rect.right - thickV, rect.bottom - thickH, rect.right, rect.bottom};
        } else {
            return;
        }
    } else if (IsVertical(style)) {
        if (style & SBS_LEFTALIGN) {
            rect.right = rect.left + thickV;
        } else if (style & SBS_RIGHTALIGN) {
            // A bar created at x 100, 50 wide, becomes thickV wide with its right edge kept at
            // 150.
            rect.left = rect.right - thickV;
        } else {
            return;
        }
    } else if (style & SBS_TOPALIGN) {
        rect.bottom = rect.top + thickH;
    } else if (style & SBS_BOTTOMALIGN) {
        rect.top = rect.bottom - thickH;
    } else {
        // Without an alignment style the rectangle given at creation is kept.
        return;
    }
    MoveWindow(hwnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, FALSE);
}

// The macros sign-extend, so pointer positions left of or above the control under capture come out
// negative, which PointerOnPressedPart relies on.
POINT PointOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // State exists from WM_NCCREATE on; messages before it or after WM_NCDESTROY go straight to
    // DefWindowProcW.
    if (message == WM_NCCREATE) bars[hwnd] = std::make_unique<ScrollBarState>();
    ScrollBarState* state = StateOf(hwnd);
    if (!state) return DefWindowProcW(hwnd, message, wParam, lParam);

    switch (message) {
    case WM_CREATE:
        AlignOnCreate(hwnd, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
        return 0;
    case WM_NCDESTROY:
        bars.erase(hwnd);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(hwnd, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers every pixel
    case WM_ENABLE:
        // Disabling ends any press or size-box drag at once.
        if (!wParam) EndTracking(hwnd, *state);
        Invalidate(hwnd);
        return 0;
    case WM_SIZE:
        Invalidate(hwnd);
        return 0;
    case WM_SETCURSOR:
        if (IsSizeBox(StyleOf(hwnd))) {
            SetCursor(LoadCursorW(nullptr, IDC_SIZENWSE));
            return TRUE;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        ButtonDown(hwnd, *state, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        MouseMove(hwnd, *state, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        ButtonUp(hwnd, *state);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) Repeat(hwnd, *state);
        return 0;
    case WM_CAPTURECHANGED:
        // Capture passing to any other window ends a press or size-box drag; SB_ENDSCROLL goes out
        // only for a press.
        if (reinterpret_cast<HWND>(lParam) != hwnd && (state->pressed != ScrollPart::None || state->sizing)) {
            const bool notify = state->pressed != ScrollPart::None;
            EndTracking(hwnd, *state);
            if (notify) Notify(hwnd, SB_ENDSCROLL);
        }
        return 0;
    case WM_CANCELMODE:
        // Releasing capture sends WM_CAPTURECHANGED, which ends the tracking.
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_KEYDOWN:
        KeyDown(hwnd, static_cast<UINT>(wParam));
        return 0;
    case WM_GETDLGCODE:
        // Asking for arrow keys makes dialogs deliver them to the bar instead of moving focus.
        return DLGC_WANTARROWS;
    case SBM_SETSCROLLINFO:
        // wParam is the redraw flag; the result is the position after the update.
        return lParam ? SetInfo(hwnd, *state, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0) : 0;
    case SBM_GETSCROLLINFO:
        // Fill is given the shown position, which during a thumb drag is the track position.
        return lParam && state->model.Fill(*reinterpret_cast<SCROLLINFO*>(lParam), ShownPos(*state));
    case SBM_SETPOS: {
        // The position before the update is returned; lParam is the redraw flag.
        const int previous = state->model.Pos();
        SCROLLINFO info;
        info.fMask = SIF_POS;
        info.nPos = static_cast<int>(wParam);
        SetInfo(hwnd, *state, info, lParam != 0);
        return previous;
    }
    case SBM_GETPOS:
        return state->model.Pos();
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        const int previous = state->model.Pos();
        SCROLLINFO info;
        info.fMask = SIF_RANGE;
        info.nMin = static_cast<int>(wParam);
        info.nMax = static_cast<int>(lParam);
        // Only SBM_SETRANGEREDRAW repaints; the return value is the position before the new range.
        SetInfo(hwnd, *state, info, message == SBM_SETRANGEREDRAW);
        return previous;
    }
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<int*>(wParam) = state->model.Min();
        if (lParam) *reinterpret_cast<int*>(lParam) = state->model.Max();
        return 0;
    case SBM_ENABLE_ARROWS: {
        // Only the two arrow bits are kept, and an unchanged value returns FALSE without
        // repainting. Clearing disabledForNoScroll means a later SIF_DISABLENOSCROLL will not
        // re-enable arrows set here.
        const UINT arrows = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
        if (arrows == state->disabledArrows) return FALSE;
        state->disabledArrows = arrows;
        state->disabledForNoScroll = false;
        // Disabling both arrows hides the thumb, so any press in progress ends.
        if (arrows == ESB_DISABLE_BOTH) EndTracking(hwnd, *state);
        Invalidate(hwnd);
        return TRUE;
    }
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

} // namespace

bool RegisterScrollBarClass() {
    // Runs once per process; the static keeps the first result, so a failed registration is not
    // retried.
    static const bool registered = [] {
        WNDCLASSW scrollBarClass;
        // CS_DBLCLKS delivers quick second clicks as WM_LBUTTONDBLCLK, which ScrollBarProc treats
        // as another press.
        scrollBarClass.style = CS_DBLCLKS | CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
        scrollBarClass.lpfnWndProc = ScrollBarProc;
        scrollBarClass.lpszClassName = WC_SCROLLBARW;
        return RegisterClassW(&scrollBarClass) != 0;
    }();
    return registered;
}

} // namespace platform::controls
