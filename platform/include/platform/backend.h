// The window manager shows top-level windows through one backend: headless for tests and
// screenshots, SDL2 for real windows. The backend is told about top-level windows and presents
// their backing surfaces; it feeds mouse and keyboard input back through platform/input.h.
#pragma once

#include "win/types.h"

#include <cairo.h>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Shapes of the system cursors the window manager asks a backend to show.
enum class CursorShape {
    Arrow,
    IBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNWSE,
    SizeNESW,
    SizeWE,
    SizeNS,
    SizeAll,
    No,
    Hand,
    AppStarting,
    Help,
    Hidden,
};

// What a backend needs to know of one top-level window.
struct TopLevelWindow {
    RECT screenRect;    // whole window, screen coordinates
    bool popup = false; // WS_POPUP without a caption: shown borderless (tooltips, drop-downs, menus)
    bool visible = false;
    bool topmost = false;
    std::u16string title;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual SIZE ScreenSize() const = 0;

    virtual void WindowCreated(HWND topLevel, const TopLevelWindow& window) = 0;
    virtual void WindowMoved(HWND topLevel, const RECT& screenRect) = 0;
    virtual void WindowShown(HWND topLevel, bool visible) = 0;
    virtual void WindowTitleChanged(HWND topLevel, std::u16string_view title) = 0;
    // The window came to the top of the z-order (activation or SetWindowPos).
    virtual void WindowRaised(HWND topLevel) = 0;
    virtual void WindowDestroyed(HWND topLevel) = 0;

    // `backing` (ARGB32, the size of the window rectangle) changed inside `damaged` (surface pixels).
    virtual void Present(HWND topLevel, cairo_surface_t* backing, const RECT& damaged) = 0;

    // Sleeps until input arrives, Wake() is called or timeoutMs (real milliseconds) pass; -1 waits
    // without limit. Input found here is fed through platform/input.h before returning.
    virtual void WaitForEvents(int timeoutMs) = 0;
    // Ends a WaitForEvents in progress; callable from any thread.
    virtual void Wake() = 0;

    virtual void SetCursorShape(CursorShape shape) = 0;
    // Empty text empties the clipboard, as the desktop clipboard knows no empty text.
    virtual bool SetClipboardText(std::u16string_view text) = 0;
    // False when the clipboard holds no text.
    virtual bool GetClipboardText(std::u16string& text) = 0;
    // A window of ours holds the mouse capture: the backend keeps reporting the mouse when it
    // leaves our windows while a button is down.
    virtual void SetMouseCapture(bool captured) = 0;
};

// Installs the backend; the window manager uses the headless one when none was set.
void SetBackend(std::unique_ptr<Backend> backend);
Backend& GetBackend();

std::unique_ptr<Backend> CreateHeadlessBackend(SIZE screen = {1280, 1024});

} // namespace platform
