// Internal state of the window manager: window classes, the window tree, the message queue, timers
// and input state. One user-interface thread owns all of it, so nothing is locked.
#pragma once

#include "internal/handle_kinds.h"
#include "internal/handle_table.h"
#include "platform/backend.h"
#include "win/user.h"

#include <cairo.h>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::core {

struct RegionDeleter {
    void operator()(cairo_region_t* region) const { cairo_region_destroy(region); }
};
using RegionPtr = std::unique_ptr<cairo_region_t, RegionDeleter>;
struct SurfaceOwner {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using BackingSurface = std::unique_ptr<cairo_surface_t, SurfaceOwner>;

struct WindowClass {
    std::u16string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::vector<BYTE> classExtra;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;
    HINSTANCE instance = nullptr;
    std::u16string text;
    LONG_PTR userData = 0;
    std::vector<BYTE> extra;

    HWND parent = nullptr;
    HWND owner = nullptr;
    std::vector<HWND> children; // z-order: first is topmost

    RECT rect;       // window rectangle in the parent's client coordinates (screen for top-level windows)
    RECT client;     // client rectangle in window coordinates
    RECT normalRect; // rectangle to restore after maximizing

    RegionPtr update; // client coordinates; null when empty
    bool erasePending = false;
    bool framePending = false;
    bool internalPaint = false;

    bool destroying = false;
    bool sizeSent = false;
    bool isDesktop = false;

    // Top-level windows (and the desktop) draw into a backing surface of their window's size.
    BackingSurface backing;
    RECT damage; // surface pixels waiting to be presented
    bool damaged = false;

    bool IsTopLevel() const { return !isDesktop && !(style & WS_CHILD); }
};

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT period = 0;
    TIMERPROC proc = nullptr;
    std::uint64_t due = 0;
};

using WindowTable = internal::HandleTable<HWND, Window, internal::kind::Window>;

// Raw input as delivered by a backend or a test, turned into messages when the loop reads it.
struct InputEvent {
    enum class Kind { Move, Button, Wheel, Key, Leave } kind = Kind::Move;
    POINT point;
    int button = 0; // 0 left, 1 right, 2 middle
    bool down = false;
    int wheelDelta = 0;
    bool horizontal = false;
    UINT virtualKey = 0;
    UINT scanCode = 0;
    bool extended = false;
};

struct WindowManager {
    WindowTable windows;
    std::vector<std::shared_ptr<WindowClass>> classes;
    HWND desktop = nullptr;

    std::deque<MSG> posted;
    std::deque<InputEvent> input;
    std::deque<MSG> inputMessages; // input already routed, in arrival order
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextThreadTimerId = 0x7FFF;
    std::vector<std::u16string> registeredMessages;
    MSG lastMessage;

    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HCURSOR cursor = nullptr;
    POINT cursorPos;
    BYTE keyState[256] = {};
    BYTE asyncKeyState[256] = {};

    // Double-click detection.
    HWND lastClickWindow = nullptr;
    int lastClickButton = -1;
    std::uint64_t lastClickTime = 0;
    POINT lastClickPoint;

    // TrackMouseEvent.
    HWND leaveTracked = nullptr;
    bool leaveTrackedNonClient = false;
    HWND hoverTracked = nullptr;
    std::uint64_t hoverDue = 0;
    DWORD hoverTime = 0;
    POINT hoverPoint;

    int dispatchDepth = 0;
    std::vector<std::unique_ptr<Window>> graveyard; // freed when the outermost dispatch unwinds
};

WindowManager& State();
// Null for null, stale, foreign or destroyed-and-freed handles.
Window* Find(HWND hwnd);
Window* Desktop();

// Keeps windows destroyed meanwhile alive until the outermost scope ends.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

// Calls the window's procedure inside a dispatch scope; 0 for an invalid window.
LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Geometry helpers.
POINT ClientOriginOnScreen(const Window& w);
RECT WindowRectOnScreen(const Window& w);
// Offset of the window's top-left corner inside its top-level window's backing surface.
POINT OriginInTopLevel(const Window& w);
Window* TopLevelOf(Window* w);
bool IsVisibleOnScreen(const Window& w);
RECT ComputeClientRect(HWND hwnd, const RECT& windowRect);
void ApplyWindowRect(Window& w, const RECT& rect);

// Painting helpers.
void InvalidateWindow(Window& w, const RECT* clientRect, UINT flags);
void InvalidateParentArea(Window& w, const RECT& rectInParent);
bool NeedsPaint(const Window& w);
HWND FindWindowToPaint(HWND filter);
void EnsureBacking(Window& w);
void FlushPresent();
void PaintNonClient(HWND hwnd);

// Input conversion, called by the message loop when no posted message is waiting.
bool ProcessInput(HWND filter, UINT filterMin, UINT filterMax, bool remove, MSG& out);
void CheckHover();
void ForgetWindowInput(HWND hwnd);

// Timers.
bool TakeDueTimer(HWND filter, bool remove, MSG& out);
void KillWindowTimers(HWND hwnd);

// Focus and activation, used when windows hide or go away.
void ActivateOtherWindow(HWND leaving);
bool Activate(HWND hwnd, UINT how);

// Messages queued for a window are dropped when it is destroyed.
void DropPostedMessages(HWND hwnd);

} // namespace platform::core
