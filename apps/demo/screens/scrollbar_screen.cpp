// The "SCROLLBAR" control: a vertical and a horizontal bar and a size box. The panel moves each bar
// as its requests arrive, as an owner does, and shows the positions and the last request.
#include "screen.h"
#include "win/colors.h"
#include "win/gdi.h"
#include "win/scrollbar.h"
#include "win/strings.h"
#include "win/windows.h"

#include <string>

namespace demo {
namespace {

constexpr const WCHAR* kPanelClass = u"KarvoDemoScrollPanel";
constexpr int kThickness = 17;
constexpr int kRange = 200;
constexpr UINT kPage = 20;

// Looks a name up by position, so the table must stay in the order of the SB_ codes 0..8; any
// larger code reads "?".
const char* RequestName(UINT code) {
    static const char* const names[] = {"SB_LINEUP",   "SB_LINEDOWN",      "SB_PAGEUP",
                                        "SB_PAGEDOWN", "SB_THUMBPOSITION", "SB_THUMBTRACK",
                                        "SB_TOP",      "SB_BOTTOM",        "SB_ENDSCROLL"};
    return code < std::size(names) ? names[code] : "?";
}

// Applies one request to the bar that sent it.
void Scroll(HWND bar, UINT code) {
    // SIF_ALL asks for range, page, position and track position, all of which the cases below may
    // read.
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    // If the query fails the request is dropped and the bar keeps its position.
    if (!GetScrollInfo(bar, SB_CTL, &info)) return;
    int pos = info.nPos;
    switch (code) {
    case SB_LINEUP:
        pos -= 1;
        break;
    case SB_LINEDOWN:
        pos += 1;
        break;
    case SB_PAGEUP:
        // A page is the bar's page size, 20 for these bars, so SB_PAGEDOWN from 60 goes to 80.
        pos -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        pos += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // Both thumb codes take nTrackPos, so the bar follows the thumb while it is dragged as
        // well as when it is released.
        pos = info.nTrackPos;
        break;
    case SB_TOP:
        pos = info.nMin;
        break;
    case SB_BOTTOM:
        pos = info.nMax;
        break;
    // SB_ENDSCROLL and any unknown code leave the bar untouched.
    default:
        return;
    }
    SetScrollPos(bar, SB_CTL, pos, TRUE);
}

HWND Bar(HWND panel, int id) {
    return GetDlgItem(panel, id);
}
// Child ids given to the bars by CreateBar and looked up again by Bar.
constexpr int kVerticalId = 1;
constexpr int kHorizontalId = 2;
constexpr int kSizeBoxId = 3;

void Layout(HWND panel) {
    RECT client;
    GetClientRect(panel, &client);
    // Each bar stops kThickness short of the far edge so the size box fills the corner square; a
    // 360x240 client puts the vertical bar at x=343 with height 223.
    MoveWindow(Bar(panel, kVerticalId), client.right - kThickness, 0, kThickness, client.bottom - kThickness,
               TRUE);
    MoveWindow(Bar(panel, kHorizontalId), 0, client.bottom - kThickness, client.right - kThickness,
               kThickness, TRUE);
    MoveWindow(Bar(panel, kSizeBoxId), client.right - kThickness, client.bottom - kThickness, kThickness,
               kThickness, TRUE);
}

void Paint(HWND panel) {
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(panel, &paint);
    RECT client;
    GetClientRect(panel, &client);
    // The whole client is filled here, which is why WM_ERASEBKGND can skip erasing and
    // InvalidateRect passes FALSE.
    FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    WCHAR last[64] = {};
    // The last request lives in the panel's window text, set by PanelProc; "WM_HSCROLL
    // SB_THUMBPOSITION", the longest, is 27 characters and fits in 64.
    GetWindowTextW(panel, last, 64);
    const std::string lines[] = {
        "Horizontal: " + std::to_string(GetScrollPos(Bar(panel, kHorizontalId), SB_CTL)),
        "Vertical: " + std::to_string(GetScrollPos(Bar(panel, kVerticalId), SB_CTL)),
        "Last request: " + platform::ToUtf8(last),
    };
    int y = 10;
    for (const std::string& line : lines) {
        const std::u16string text = platform::FromUtf8(line);
        TextOutW(hdc, 10, y, text.c_str(), static_cast<int>(text.size()));
        y += 20;
    }
    EndPaint(panel, &paint);
}

LRESULT PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        Layout(hwnd);
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // For a scroll-bar control lParam is the bar that sent the request, so one handler serves
        // both bars.
        HWND bar = reinterpret_cast<HWND>(lParam);
        Scroll(bar, LOWORD(wParam));
        const std::string text =
            std::string(message == WM_HSCROLL ? "WM_HSCROLL " : "WM_VSCROLL ") + RequestName(LOWORD(wParam));
        // Keeping the text in the window title gives Paint one place to read it from.
        SetWindowTextW(hwnd, platform::FromUtf8(text).c_str());
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    }
    case WM_PAINT:
        Paint(hwnd);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased; Paint covers the whole client itself.
        return 1;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HWND CreateBar(HWND panel, DWORD style, int id, int pos) {
    HWND bar = CreateWindowExW(0, WC_SCROLLBARW, nullptr, WS_CHILD | WS_VISIBLE | style, 0, 0, kThickness,
                               kThickness, panel, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)),
                               nullptr, nullptr);
    // A size box has no range or position, so it is returned as soon as it exists; a failed
    // creation returns null.
    if (!bar || (style & SBS_SIZEBOX)) return bar;
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = kRange;
    info.nPage = kPage;
    info.nPos = pos;
    // No redraw here: Layout moves every bar afterwards with repainting on.
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    return bar;
}

HWND CreateScrollBarScreen(HWND frame, const RECT& area, const ScreenContext&) {
    // Registration runs once, on the first call, and its result is kept, so a failure makes this
    // and every later call return null.
    static const bool registered = [] {
        WNDCLASSW panelClass;
        panelClass.lpfnWndProc = PanelProc;
        panelClass.lpszClassName = kPanelClass;
        return RegisterClassW(&panelClass) != 0;
    }();
    if (!registered) return nullptr;
    // "none" is what Paint shows as the last request until the first scroll message arrives.
    HWND panel =
        CreateWindowExW(0, kPanelClass, u"none", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area.left, area.top,
                        area.right - area.left, area.bottom - area.top, frame, nullptr, nullptr, nullptr);
    if (!panel) return nullptr;
    // The vertical bar starts at 60 and the horizontal at 0; if any child fails, destroying the
    // panel also destroys the bars already made.
    if (!CreateBar(panel, SBS_VERT, kVerticalId, 60) || !CreateBar(panel, SBS_HORZ, kHorizontalId, 0) ||
        !CreateBar(panel, SBS_SIZEBOX, kSizeBoxId, 0)) {
        DestroyWindow(panel);
        return nullptr;
    }
    // The WM_SIZE sent while the panel was created came before the bars existed, so they are
    // placed here, being still 17x17 at the origin.
    Layout(panel);
    return panel;
}

} // namespace

extern const Screen kScrollBarScreen{"scrollbars", u"Scroll bars", {360, 240}, CreateScrollBarScreen};

} // namespace demo
