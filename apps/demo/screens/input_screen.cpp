// A pad that shows what the window manager delivers to it: the last input messages it received, a
// mark where each click landed and the pointer position. With --log every message it receives is
// also written to the log, which the end-to-end test reads.
#include "screen.h"
#include "win/colors.h"
#include "win/gdi.h"
#include "win/strings.h"
#include "win/windows.h"

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace demo {
namespace {

constexpr const WCHAR* kPadClass = u"KarvoDemoInputPad";
constexpr const WCHAR* kPopupClass = u"KarvoDemoPopup";
constexpr SIZE kPopupSize{170, 28};
// The message list keeps the newest 14 entries and the marks the newest 64 clicks.
constexpr std::size_t kShownMessages = 14;
constexpr std::size_t kShownClicks = 64;
// Vertical step between text lines, in pixels.
constexpr int kLineHeight = 18;
constexpr int kMarkRadius = 3;

// Everything the pad shows; Track writes it and Paint only reads it.
struct PadState {
    DemoLog* log = nullptr;
    std::deque<std::string> messages; // newest first
    std::vector<POINT> clicks;
    // {-1, -1} means the pointer is outside; code tests x < 0.
    POINT pointer{-1, -1};
    bool focused = false;
    HWND popup = nullptr; // shown by a right click, closed by the next click; owned by the frame
};

// One state per pad window, released with the window.
std::unordered_map<HWND, std::unique_ptr<PadState>> pads;

// Owns one solid brush and deletes it at the end of the scope; copying is deleted so the handle is
// freed only once.
class Brush {
public:
    explicit Brush(COLORREF color) : brush_(CreateSolidBrush(color)) {}
    ~Brush() { DeleteObject(brush_); }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

// Button messages through WM_MOUSELAST, keys, characters, focus changes and mouse leave;
// WM_MOUSEMOVE is not listed, so moves do not flood the list.
bool IsShownMessage(UINT message) {
    return (message >= WM_LBUTTONDOWN && message <= WM_MOUSELAST) || message == WM_KEYDOWN ||
           message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP ||
           message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_MOUSELEAVE;
}

void DrawLine(HDC hdc, int x, int y, const std::string& text) {
    const std::u16string wide = platform::FromUtf8(text);
    TextOutW(hdc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void Paint(HWND hwnd, const PadState& state) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
    // The border shows focus: the highlight colour while focused, the shadow colour otherwise.
    const Brush frameColor(state.focused ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_BTNSHADOW));
    FrameRect(hdc, &client, frameColor.get());

    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    DrawLine(hdc, 8, 6, "Click, type or turn the wheel here.");
    std::string where = "Pointer: ";
    where += state.pointer.x < 0 ? "outside"
                                 : std::to_string(state.pointer.x) + ", " + std::to_string(state.pointer.y);
    DrawLine(hdc, 8, 6 + kLineHeight, where);
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    // The list starts half a line below the pointer line: 6 + 5 * 18 / 2 = 51.
    int y = 6 + 5 * kLineHeight / 2;
    for (const std::string& line : state.messages) {
        DrawLine(hdc, 8, y, line);
        y += kLineHeight;
    }

    const Brush mark(RGB(200, 30, 30));
    for (const POINT& click : state.clicks) {
        // Each mark is a 7x7 square centred on the click; the + 1 is needed because FillRect
        // leaves out the right and bottom edges.
        const RECT box{click.x - kMarkRadius, click.y - kMarkRadius, click.x + kMarkRadius + 1,
                       click.y + kMarkRadius + 1};
        FillRect(hdc, &box, mark.get());
    }
    EndPaint(hwnd, &paint);
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_PAINT is handled here; everything else goes to the default procedure.
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_INFOBK));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_INFOTEXT));
    WCHAR text[64];
    // The popup's window text is its label, cut to 63 characters plus the terminator.
    const int length = GetWindowTextW(hwnd, text, 64);
    TextOutW(hdc, 6, 5, text, length);
    EndPaint(hwnd, &paint);
    return 0;
}

void ClosePopup(PadState& state) {
    // With no popup open it only clears the field; clearing keeps a destroyed handle from being
    // used again.
    if (state.popup) DestroyWindow(state.popup);
    state.popup = nullptr;
}

// A borderless popup next to the click, as menus and tooltips show, without taking activation.
void OpenPopup(HWND pad, PadState& state, POINT click) {
    static const bool registered = [] {
        WNDCLASSW popupClass;
        popupClass.lpfnWndProc = PopupProc;
        popupClass.lpszClassName = kPopupClass;
        return RegisterClassW(&popupClass) != 0;
    }();
    // Any earlier popup is closed first, so at most one is open.
    ClosePopup(state);
    if (!registered) return;
    // Placed 4 pixels right of and below the click, then converted to screen coordinates, where
    // popups are positioned.
    POINT at{click.x + 4, click.y + 4};
    ClientToScreen(pad, &at);
    const std::u16string text =
        platform::FromUtf8("Popup at " + std::to_string(click.x) + ", " + std::to_string(click.y));
    // GetAncestor makes the top-level frame the owner; WS_EX_NOACTIVATE and SW_SHOWNOACTIVATE keep
    // activation and focus with the pad.
    state.popup = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOPMOST, kPopupClass, text.c_str(),
                                  WS_POPUP | WS_BORDER, at.x, at.y, kPopupSize.cx, kPopupSize.cy,
                                  GetAncestor(pad, GA_ROOT), nullptr, nullptr, nullptr);
    if (state.popup) ShowWindow(state.popup, SW_SHOWNOACTIVATE);
}

// Changes state from input; painting only reads it.
void Track(HWND hwnd, PadState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // A click takes focus, so keys typed next reach the pad.
        SetFocus(hwnd);
        // Drops the oldest mark when the list is full, keeping at most 64.
        if (state.clicks.size() == kShownClicks) state.clicks.erase(state.clicks.begin());
        state.clicks.push_back({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (message == WM_RBUTTONDOWN) {
            OpenPopup(hwnd, state, state.clicks.back());
        } else {
            ClosePopup(state);
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) ClosePopup(state);
        break;
    case WM_MOUSEMOVE:
        // Only the first move after the pointer enters asks for WM_MOUSELEAVE, which resets x to
        // -1 so the next entry asks again.
        if (state.pointer.x < 0) {
            TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd, 0};
            TrackMouseEvent(&track);
        }
        state.pointer = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        break;
    case WM_MOUSELEAVE:
        state.pointer = {-1, -1};
        break;
    case WM_SETFOCUS:
        state.focused = true;
        break;
    case WM_KILLFOCUS:
        state.focused = false;
        break;
    default:
        break;
    }
    // Newest first; pushing a 15th entry removes the oldest.
    if (IsShownMessage(message)) {
        state.messages.push_front(DescribeMessage(message, wParam, lParam));
        if (state.messages.size() > kShownMessages) state.messages.pop_back();
    }
    // Moves repaint too, to update the pointer line, even though they are not listed.
    if (IsShownMessage(message) || message == WM_MOUSEMOVE) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT PadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // State is made on WM_NCCREATE from the creation parameter; messages that arrive while a
    // window has no state go straight to the default procedure.
    if (message == WM_NCCREATE) {
        auto state = std::make_unique<PadState>();
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        // lpCreateParams is the context pointer that CreateInputScreen passed; only the address of
        // its log is kept.
        state->log = &static_cast<const ScreenContext*>(create->lpCreateParams)->log;
        pads[hwnd] = std::move(state);
    }
    auto it = pads.find(hwnd);
    if (it == pads.end()) return DefWindowProcW(hwnd, message, wParam, lParam);
    PadState& state = *it->second;
    // Every message with state is logged before it is handled, paints and WM_NCDESTROY included;
    // nothing is written unless the log file is open.
    state.log->Message(message, wParam, lParam);

    switch (message) {
    case WM_PAINT:
        Paint(hwnd, state);
        return 0;
    case WM_ERASEBKGND:
        return 1; // painting covers everything
    case WM_GETDLGCODE:
        // Claims all keys and characters, so keys such as Tab and Enter reach the pad instead of
        // being used for dialog navigation.
        return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_DESTROY:
        ClosePopup(state);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCDESTROY:
        // The state is erased last and not touched after this.
        pads.erase(it);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    default:
        // Input is tracked first and then still passed to the default procedure.
        Track(hwnd, state, message, wParam, lParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HWND CreateInputScreen(HWND frame, const RECT& area, const ScreenContext& context) {
    static const bool registered = [] {
        WNDCLASSW padClass;
        // CS_DBLCLKS makes double clicks arrive as double-click messages, which IsShownMessage
        // includes in its button range.
        padClass.style = CS_DBLCLKS;
        padClass.lpfnWndProc = PadProc;
        padClass.lpszClassName = kPadClass;
        return RegisterClassW(&padClass) != 0;
    }();
    if (!registered) return nullptr;
    // The context outlives the window: the demo keeps it until its loop ends.
    return CreateWindowExW(0, kPadClass, u"Input", WS_CHILD | WS_VISIBLE | WS_TABSTOP, area.left, area.top,
                           area.right - area.left, area.bottom - area.top, frame, nullptr, nullptr,
                           const_cast<ScreenContext*>(&context));
}

} // namespace

// 480x340 is the content size the frame is built around.
extern const Screen kInputScreen{"input", u"Input", {480, 340}, CreateInputScreen};

} // namespace demo
