// Default processing of window messages.
#include "core/frame_metrics.h"
#include "core/window_manager.h"
#include "platform/backend.h"
#include "win/colors.h"
#include "win/gdi.h"
#include "win/keys.h"
#include "win/strings.h"

#include <algorithm>
#include <cstring>

using namespace platform::core;

namespace {

inline constexpr WPARAM kSysCommandClose = 0xF060;

// Classifies a screen point in a fixed order: outside the window, client area, vertical scroll
// bar, horizontal scroll bar, the square between the two bars, frame, then caption. Anything left
// over counts as border.
LRESULT HitTest(Window& w, POINT screen) {
    const RECT window = WindowRectOnScreen(w);
    if (screen.x < window.left || screen.x >= window.right || screen.y < window.top ||
        screen.y >= window.bottom)
        return HTNOWHERE;
    // Local coordinates are measured from the window's top-left, the same origin w.client uses; a
    // window at (100,50) and a point at (110,60) give local (10,10).
    const POINT local{screen.x - window.left, screen.y - window.top};
    const RECT& c = w.client;
    if (local.x >= c.left && local.x < c.right && local.y >= c.top && local.y < c.bottom) return HTCLIENT;
    const FrameParts parts = FramePartsOf(w.style, w.exStyle);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    // The vertical bar is a strip parts.vscroll wide just right of the client area, spanning the
    // client's height; the horizontal bar mirrors this below it.
    if (parts.vscroll && local.x >= c.right && local.x < c.right + parts.vscroll && local.y >= c.top &&
        local.y < c.bottom)
        return HTVSCROLL;
    if (parts.hscroll && local.y >= c.bottom && local.y < c.bottom + parts.hscroll && local.x >= c.left &&
        local.x < c.right)
        return HTHSCROLL;
    // This test runs before the frame test, so when both bars exist it also claims the
    // bottom-right frame corner, which would otherwise be a sizing corner.
    if (parts.vscroll && parts.hscroll && local.x >= c.right && local.y >= c.bottom) return HTSIZE;
    // The frame is a band parts.frame wide on all four sides; with width 200 and frame 4, x below
    // 4 or at least 196 is in it.
    const bool inFrame = local.x < parts.frame || local.y < parts.frame || local.x >= width - parts.frame ||
                         local.y >= height - parts.frame;
    if (inFrame) {
        // A frame without WS_THICKFRAME cannot resize, so it is plain border. Otherwise top and
        // bottom are checked first so that corners win over edges.
        if (!(w.style & WS_THICKFRAME)) return HTBORDER;
        const bool left = local.x < parts.frame, right = local.x >= width - parts.frame;
        const bool top = local.y < parts.frame, bottom = local.y >= height - parts.frame;
        if (top) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (bottom) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        return left ? HTLEFT : HTRIGHT;
    }
    // The caption band sits just below the top frame. With WS_SYSMENU, its rightmost caption-high
    // square is the close box: width 200, frame 4 and caption 20 make x at least 176 return
    // HTCLOSE.
    if (parts.caption && local.y < parts.frame + parts.caption) {
        if ((w.style & WS_SYSMENU) && local.x >= width - parts.frame - parts.caption) return HTCLOSE;
        return HTCAPTION;
    }
    return HTBORDER;
}

// Only the eight resize hits get sizing cursors; caption, client, scroll bars and every other code
// get the arrow.
platform::CursorShape ShapeForHit(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return platform::CursorShape::SizeWE;
    case HTTOP:
    case HTBOTTOM:
        return platform::CursorShape::SizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return platform::CursorShape::SizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return platform::CursorShape::SizeNESW;
    default:
        return platform::CursorShape::Arrow;
    }
}

// The low word of lParam is read as signed so the negative HTERROR survives, and the high word is
// the mouse message that triggered the request. A child offers the request to its parent first,
// and a nonzero answer from the parent ends processing.
LRESULT DefaultSetCursor(Window& w, WPARAM wParam, LPARAM lParam) {
    const HWND hwnd = w.handle;
    const LRESULT hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
    const UINT mouseMessage = HIWORD(static_cast<std::uintptr_t>(lParam));
    if (w.style & WS_CHILD) {
        if (Send(w.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The parent's handler may have destroyed this window, so processing stops before w is
        // used again.
        if (!Find(hwnd)) return TRUE;
    }
    // An error hit beeps only on button presses, not on moves or releases, and never changes the
    // cursor.
    if (hit == HTERROR) {
        if (mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_RBUTTONDOWN ||
            mouseMessage == WM_MBUTTONDOWN)
            MessageBeep(0);
        return FALSE;
    }
    if (hit == HTCLIENT) {
        // The window is looked up again because the parent's handling may have changed it. The
        // class cursor applies only inside the client area.
        Window* again = Find(hwnd);
        if (again && again->windowClass && again->windowClass->cursor) {
            SetCursor(again->windowClass->cursor);
            return TRUE;
        }
    }
    // Returns FALSE even after setting a shape, unlike the class-cursor case above.
    platform::GetBackend().SetCursorShape(ShapeForHit(hit));
    return FALSE;
}

// Fills the client rectangle with the class brush. A nonzero result reports that the background
// was erased; with no brush or no DC, nothing is drawn and 0 is returned.
LRESULT DefaultEraseBackground(Window& w, HDC hdc) {
    const HBRUSH brush = w.windowClass ? w.windowClass->background : nullptr;
    if (!brush || !hdc) return 0;
    RECT client;
    GetClientRect(w.handle, &client);
    FillRect(hdc, &client, brush);
    return 1;
}

// Clamps the proposed size during WM_WINDOWPOSCHANGING. Moves without a size change are skipped,
// as are popups and children that lack a thick frame. Defaults are the screen size as the maximum,
// the screen plus 12 as the maximum track size, and 112 by 27 as the minimum for non-children; the
// window can change these through WM_GETMINMAXINFO.
void ApplyMinMax(Window& w, WINDOWPOS& pos) {
    if (pos.flags & SWP_NOSIZE) return;
    if (!(w.style & WS_THICKFRAME) && (w.style & (WS_POPUP | WS_CHILD))) return;
    MINMAXINFO info{};
    const SIZE screen = platform::GetBackend().ScreenSize();
    info.ptMaxSize = {screen.cx, screen.cy};
    info.ptMaxTrackSize = {screen.cx + 12, screen.cy + 12};
    info.ptMinTrackSize = {(w.style & WS_CHILD) ? 0 : 112, (w.style & WS_CHILD) ? 0 : 27};
    Send(w.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The std::max keeps the upper bound from falling below the minimum, which std::clamp does not
    // allow; the minimum then wins. A minimum of 112, a maximum of 100 and a cx of 50 give 112.
    pos.cx = std::clamp<int>(pos.cx, info.ptMinTrackSize.x,
                             std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    pos.cy = std::clamp<int>(pos.cy, info.ptMinTrackSize.y,
                             std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
}

// WM_MOVE reports the client area's origin, the window position plus the client offset, with each
// part cut to 16 bits. WM_SIZE then gives the client width and height, with a kind taken from the
// minimize and maximize styles.
void SendPositionMessages(Window& w, const WINDOWPOS& pos) {
    const HWND hwnd = w.handle;
    if (!(pos.flags & SWP_NOMOVE))
        Send(hwnd, WM_MOVE, 0,
             MAKELPARAM(static_cast<WORD>(w.rect.left + w.client.left),
                        static_cast<WORD>(w.rect.top + w.client.top)));
    // Looked up again because a WM_MOVE handler may destroy the window.
    Window* again = Find(hwnd);
    if (!again || (pos.flags & SWP_NOSIZE)) return;
    again->sizeSent = true;
    const WPARAM kind = (again->style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                        : (again->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                       : SIZE_RESTORED;
    Send(hwnd, WM_SIZE, kind,
         MAKELPARAM(static_cast<WORD>(again->client.right - again->client.left),
                    static_cast<WORD>(again->client.bottom - again->client.top)));
}

// size is the buffer capacity in characters, counting the terminator. At most size-1 characters
// are copied, the buffer is always terminated, and the count excludes the terminator: "Hello" with
// size 4 gives "Hel" and 3.
LRESULT CopyText(const std::u16string& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<WCHAR*>(buffer);
    if (!out || size == 0) return 0;
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), count * sizeof(WCHAR));
    out[count] = 0;
    return static_cast<LRESULT>(count);
}

// A null pointer clears the text. Only top-level windows pass their title to the backend, and only
// windows with every WS_CAPTION bit set mark their frame for repainting.
void SetText(Window& w, LPCWSTR text) {
    w.text = text ? text : u"";
    if (w.IsTopLevel()) platform::GetBackend().WindowTitleChanged(w.handle, w.text);
    if ((w.style & WS_CAPTION) == WS_CAPTION) w.framePending = true;
}

} // namespace

// Unknown handles and unlisted messages both yield 0.
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (message) {
    // Initial text comes from the creation parameters; returning TRUE lets creation continue.
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        if (cs && cs->lpszName) SetText(*w, cs->lpszName);
        return TRUE;
    }
    // The rectangle holds the window rectangle on entry and is replaced with the default client
    // rectangle.
    case WM_NCCALCSIZE: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect) *rect = DefaultClientRect(*rect, w->style, w->exStyle);
        return 0;
    }
    case WM_NCHITTEST:
        return HitTest(*w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        PaintNonClient(hwnd);
        return 0;
    // Only the frame of a captioned window is redrawn, without its children, so it can show the
    // new active state.
    case WM_NCACTIVATE:
        if ((w->style & WS_CAPTION) == WS_CAPTION)
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
        return TRUE;
    // Nothing is drawn, but the BeginPaint and EndPaint pair is still made.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return DefaultEraseBackground(*w, reinterpret_cast<HDC>(wParam));
    case WM_SETTEXT:
        SetText(*w, reinterpret_cast<LPCWSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        return CopyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    // The close path is a chain: Alt+F4 and a press on the close box lead to WM_SYSCOMMAND, which
    // sends WM_CLOSE, which destroys. A window proc that handles any one step stops the rest.
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == kSysCommandClose) Send(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam == static_cast<WPARAM>(HTCLOSE)) Send(hwnd, WM_SYSCOMMAND, kSysCommandClose, lParam);
        return 0;
    case WM_SYSKEYDOWN:
        // A negative GetKeyState means Alt is held. The close command is posted to the top-level
        // window, so it runs after this key message finishes.
        if (wParam == VK_F4 && (GetKeyState(VK_MENU) < 0)) {
            if (Window* top = TopLevelOf(w)) PostMessageW(top->handle, WM_SYSCOMMAND, kSysCommandClose, 0);
        }
        return 0;
    case WM_SETCURSOR:
        return DefaultSetCursor(*w, wParam, lParam);
    // A child uses its parent's nonzero answer; otherwise the window is activated.
    case WM_MOUSEACTIVATE:
        if (w->style & WS_CHILD) {
            if (const LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return r;
        }
        return MA_ACTIVATE;
    // These messages climb the parent chain one level per call until a top-level window answers 0.
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
        if (w->style & WS_CHILD) return Send(w->parent, message, wParam, lParam);
        return 0;
    // The screen point is packed as two 16-bit words; an x of -5 is stored as 0xFFFB and reads
    // back as -5 through GET_X_LPARAM.
    case WM_RBUTTONUP: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
             MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
        return 0;
    }
    // The focus goes to the window itself on activation, but not while it is minimized.
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(hwnd);
        return 0;
    case WM_WINDOWPOSCHANGING: {
        auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
        if (pos) ApplyMinMax(*w, *pos);
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos) SendPositionMessages(*w, *pos);
        return 0;
    }
    // Capture is released only if this window holds it.
    case WM_CANCELMODE:
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_SETREDRAW:
        // Redrawing off hides the window from painting without telling anyone, as on the original.
        if (wParam)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        return 0;
    // The text is always window-text colour. The background is the window colour for edit and list
    // box controls, the scroll-bar colour for scroll bars, and 3D face for the rest; the returned
    // brush matches the background index.
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        const HDC hdc = reinterpret_cast<HDC>(wParam);
        const bool editLike = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
        // A scroll-bar track takes its own colour, so the face-coloured thumb stands out from it.
        const int background = editLike                          ? COLOR_WINDOW
                               : message == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR
                                                                 : COLOR_3DFACE;
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(background));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
    }
    case WM_QUERYDRAGICON:
        return reinterpret_cast<LRESULT>(w->windowClass ? w->windowClass->icon : nullptr);
    default:
        return 0;
    }
}
