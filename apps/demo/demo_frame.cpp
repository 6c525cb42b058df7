/*
 * Registers one window class for top-level demo frames and creates each frame so that its client
 * area holds the screen's preferred content size plus the margin on every side. It then hands the
 * content area to the screen's factory. The frame procedure keeps the first child window filling
 * the content area on each resize, passes focus on to it and paints the margin in the button-face
 * colour. openFrames counts live frames, so destroying the last one posts the quit message.
 */
#include "demo_frame.h"

#include "win/colors.h"
#include "win/gdi.h"
#include "win/windows.h"

#include <algorithm>

namespace demo {
namespace {

constexpr const WCHAR* kFrameClass = u"KarvoDemoFrame";

// Incremented on each frame's WM_CREATE and decremented on its WM_DESTROY; reaching zero ends the
// message loop.
int openFrames = 0;

RECT ContentArea(HWND frame) {
    RECT client;
    GetClientRect(frame, &client);
    // Clamping keeps right and bottom at no less than the margin, so a client area narrower than
    // two margins gives an empty rectangle rather than an inverted one; e.g. a client 10 wide
    // gives left 8 and right max(8, 2) = 8.
    return {kFrameMargin, kFrameMargin, std::max<LONG>(kFrameMargin, client.right - kFrameMargin),
            std::max<LONG>(kFrameMargin, client.bottom - kFrameMargin)};
}

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        ++openFrames;
        return 0;
    case WM_SIZE:
        // Only the first child is treated as the screen's content.
        if (HWND content = GetWindow(hwnd, GW_CHILD)) {
            const RECT area = ContentArea(hwnd);
            MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        }
        return 0;
    case WM_SETFOCUS:
        if (HWND content = GetWindow(hwnd, GW_CHILD)) SetFocus(content);
        return 0;
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        // Nonzero tells the system the background has been erased.
        return 1;
    }
    case WM_DESTROY:
        if (--openFrames == 0) PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool RegisterFrameClass() {
    // The static initialiser runs the registration once; every later call reuses its result,
    // success or failure.
    static const bool registered = [] {
        WNDCLASSW frameClass;
        frameClass.style = CS_HREDRAW | CS_VREDRAW;
        frameClass.lpfnWndProc = FrameProc;
        frameClass.lpszClassName = kFrameClass;
        return RegisterClassW(&frameClass) != 0;
    }();
    return registered;
}

} // namespace

HWND CreateDemoFrame(const Screen& screen, POINT position, const ScreenContext& context) {
    if (!RegisterFrameClass()) return nullptr;
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Adds the margin on both sides, e.g. content 480x340 gives a client area of 496x356;
    // AdjustWindowRectEx then grows that to the outer size including caption and borders.
    RECT bounds{0, 0, screen.clientSize.cx + 2 * kFrameMargin, screen.clientSize.cy + 2 * kFrameMargin};
    AdjustWindowRectEx(&bounds, style, FALSE, 0);
    const std::u16string title = u"Karvo demo: " + std::u16string(screen.title);
    HWND frame = CreateWindowExW(0, kFrameClass, title.c_str(), style, position.x, position.y,
                                 bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                 nullptr, nullptr);
    if (!frame) return nullptr;
    // The content is created after the frame exists so it can be the frame's child; on failure,
    // destroying the frame also runs its WM_DESTROY, so openFrames drops again and the quit
    // message is posted if it was the only frame.
    if (!screen.create(frame, ContentArea(frame), context)) {
        DestroyWindow(frame);
        return nullptr;
    }
    ShowWindow(frame, SW_SHOW);
    UpdateWindow(frame);
    return frame;
}

} // namespace demo
