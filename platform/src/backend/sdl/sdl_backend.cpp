// Real windows through SDL2. Each top-level window of the window manager is one SDL window: windows
// with a caption get the desktop's own decorations and show only their client area, popups are
// borderless and show everything. Pixels reach the screen through SDL's window surface, which is
// plain memory on X11, so no GPU driver is involved.
#include "backend/sdl/sdl_keymap.h"
#include "backend/sdl/x11_errors.h"
#include "platform/input.h"
#include "platform/startup.h"
#include "win/strings.h"
#include "win/user.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace platform {
namespace {

// These let unique_ptr free each SDL or cairo object with the library's own release call.
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Plain subtraction, which can be zero or negative for an empty rectangle. Sizes handed to SDL are
// clamped to at least 1 where they are used.
int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Windows and cursors are SDL objects, so they are released here before SDL_Quit. Left to
    // member destruction, they would be freed after SDL had already shut down.
    ~SdlBackend() override {
        windows_.clear();
        cursors_ = {};
        SDL_Quit();
    }

    // All three hints are set before SDL_Init.
    bool Open() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The driver's own framebuffer: an accelerated one would recreate each window for OpenGL on
        // first use, losing its position, and would bring the GPU driver in for plain copies.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
        // SDL_RegisterEvents yields (Uint32)-1 when it has no event number left; the return value
        // below reports that as failure.
        wakeEvent_ = SDL_RegisterEvents(1);
        // The thread that opened SDL is taken as the event-loop thread; Wake compares against it.
        loopThread_ = SDL_ThreadID();
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") sdl::TolerateVanishedX11Windows();
        // Characters come from key presses through the message loop, not from the input method.
        SDL_StopTextInput();
        return wakeEvent_ != static_cast<Uint32>(-1);
    }

    SIZE ScreenSize() const override {
        SDL_Rect bounds;
        // Uses display 0; if its bounds cannot be read, it falls back to the same 1280×1024 the
        // headless backend defaults to.
        if (SDL_GetDisplayBounds(0, &bounds) != 0) return {1280, 1024};
        return {bounds.w, bounds.h};
    }

    // Every SDL window is created hidden, so that `shown` starts false and WindowShown does the
    // showing and the first full paint. Popups are borderless and skip the taskbar; other windows
    // are resizable only when their style has WS_THICKFRAME.
    void WindowCreated(HWND topLevel, const TopLevelWindow& window) override {
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (window.popup) {
            flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
        } else if (GetWindowLongW(topLevel, GWL_STYLE) & WS_THICKFRAME) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        if (window.topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;

        auto record = std::make_unique<Record>();
        record->popup = window.popup;
        record->windowRect = window.screenRect;
        const RECT area = PresentedArea(topLevel, *record);
        // `applied` starts at the area the window is created with, so the first Apply sends no
        // needless move or resize.
        record->applied = area;
        record->window.reset(SDL_CreateWindow(ToUtf8(window.title).c_str(), area.left, area.top,
                                              std::max(1, Width(area)), std::max(1, Height(area)), flags));
        // If creation fails, no record is kept, so Find ignores every later call for this handle.
        if (!record->window) return;
        // The reverse map lets incoming SDL events, which carry only SDL's window id, find their
        // HWND.
        byId_[SDL_GetWindowID(record->window.get())] = topLevel;
        windows_[topLevel] = std::move(record);
        if (window.visible) WindowShown(topLevel, true);
    }

    void WindowMoved(HWND topLevel, const RECT& screenRect) override {
        Record* record = Find(topLevel);
        if (!record) return;
        record->windowRect = screenRect;
        Apply(topLevel, *record);
    }

    void WindowShown(HWND topLevel, bool visible) override {
        Record* record = Find(topLevel);
        // Does nothing when the state is unchanged, so repeated show calls do not repaint again.
        if (!record || record->shown == visible) return;
        record->shown = visible;
        if (visible) {
            SDL_ShowWindow(record->window.get());
            // A freshly shown window has no contents of its own, so it gets the whole kept backing
            // surface at once.
            PresentAll(*record);
        } else {
            SDL_HideWindow(record->window.get());
        }
    }

    void WindowTitleChanged(HWND topLevel, std::u16string_view title) override {
        if (Record* record = Find(topLevel)) SDL_SetWindowTitle(record->window.get(), ToUtf8(title).c_str());
    }

    void WindowRaised(HWND topLevel) override {
        // Raising a popup on X11 would also take the keyboard focus from the window it belongs to.
        Record* record = Find(topLevel);
        if (record && record->shown && !record->popup) SDL_RaiseWindow(record->window.get());
    }

    void WindowDestroyed(HWND topLevel) override {
        auto it = windows_.find(topLevel);
        if (it == windows_.end()) return;
        // The id is read before the record, and with it the SDL window, is destroyed.
        byId_.erase(SDL_GetWindowID(it->second->window.get()));
        windows_.erase(it);
        // Drops a pending focus loss for this window, so SettleFocusLoss never reports a destroyed
        // handle.
        if (focusLost_ == topLevel) focusLost_ = nullptr;
    }

    void Present(HWND topLevel, cairo_surface_t* backing, const RECT& damaged) override {
        Record* record = Find(topLevel);
        if (!record || !backing) return;
        // Takes its own reference to a new backing surface; reset drops the reference to the old
        // one, and the deleter releases the new one later.
        if (record->backing.get() != backing) {
            cairo_surface_reference(backing);
            record->backing.reset(backing);
        }
        // The SDL window is brought to its current position and size before blitting, so the
        // window surface fetched in Blit matches.
        Apply(topLevel, *record);
        if (record->shown) Blit(*record, damaged);
    }

    void WaitForEvents(int timeoutMs) override {
        SDL_Event event;
        // Blocks for one event, or up to timeoutMs, then drains everything already queued. Focus
        // losses are settled only after the whole batch, so a popup gaining focus in the same
        // batch is seen first.
        const int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
        if (!got) return;
        Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        SettleFocusLoss();
    }

    // Wakes the loop by pushing the registered event, which Handle ignores.
    void Wake() override {
        // Only another thread can find the event loop asleep.
        if (SDL_ThreadID() == loopThread_) return;
        SDL_Event event{};
        event.type = wakeEvent_;
        SDL_PushEvent(&event);
    }

    void SetCursorShape(CursorShape shape) override {
        if (shape == CursorShape::Hidden) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        const SDL_SystemCursor id = SystemCursorOf(shape);
        // Each system cursor is created on first use and kept in cursors_, so the cursor handed to
        // SDL_SetCursor stays alive while it is shown.
        auto& cursor = cursors_[id];
        if (!cursor) cursor.reset(SDL_CreateSystemCursor(id));
        if (cursor) SDL_SetCursor(cursor.get());
    }

    bool SetClipboardText(std::u16string_view text) override {
        return SDL_SetClipboardText(ToUtf8(text).c_str()) == 0;
    }

    bool GetClipboardText(std::u16string& text) override {
        if (!SDL_HasClipboardText()) return false;
        // The returned string belongs to the caller and is released with SDL_free once converted.
        char* utf8 = SDL_GetClipboardText();
        if (!utf8) return false;
        text = FromUtf8(utf8);
        SDL_free(utf8);
        return true;
    }

    void SetMouseCapture(bool captured) override { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

private:
    struct Record {
        std::unique_ptr<SDL_Window, WindowDeleter> window;
        // Kept referenced so that an exposed or newly shown window can be repainted at once.
        std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter> backing;
        RECT windowRect; // the window manager's rectangle, frame included
        POINT offset;    // of the shown area inside windowRect
        RECT applied;    // screen rectangle last given to SDL
        bool popup = false;
        bool shown = false;
    };

    Record* Find(HWND topLevel) {
        auto it = windows_.find(topLevel);
        return it == windows_.end() ? nullptr : it->second.get();
    }

    Record* FindById(Uint32 id) {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : Find(it->second);
    }

    // The part of the window rectangle the SDL window shows, in screen coordinates: all of a popup,
    // the client area of a decorated window (the desktop draws the frame). Updates record.offset.
    static RECT PresentedArea(HWND topLevel, Record& record) {
        // Example: windowRect (100,100,500,400), with a 380×270 client area whose origin is at
        // screen (110,125). The area is then (110,125,490,395) and the offset is (10,25).
        RECT area = record.windowRect;
        RECT client;
        POINT origin{0, 0};
        // If either call fails, the whole window rectangle is shown, as for a popup.
        if (!record.popup && GetClientRect(topLevel, &client) && ClientToScreen(topLevel, &origin)) {
            area = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
        }
        record.offset = {area.left - record.windowRect.left, area.top - record.windowRect.top};
        return area;
    }

    // Sends SDL only what changed: position, size, both or nothing.
    void Apply(HWND topLevel, Record& record) {
        const RECT area = PresentedArea(topLevel, record);
        if (area == record.applied) return;
        SDL_Window* window = record.window.get();
        if (area.left != record.applied.left || area.top != record.applied.top)
            SDL_SetWindowPosition(window, area.left, area.top);
        if (Width(area) != Width(record.applied) || Height(area) != Height(record.applied))
            SDL_SetWindowSize(window, std::max(1, Width(area)), std::max(1, Height(area)));
        record.applied = area;
    }

    // Copies `damaged` (backing-surface pixels) to the screen.
    static void Blit(Record& record, const RECT& damaged) {
        cairo_surface_t* backing = record.backing.get();
        if (!backing || cairo_surface_status(backing) != CAIRO_STATUS_SUCCESS) return;
        SDL_Surface* screen = SDL_GetWindowSurface(record.window.get());
        if (!screen) return;
        // cairo must finish pending drawing before its pixel data is read directly.
        cairo_surface_flush(backing);
        std::unique_ptr<SDL_Surface, SurfaceDeleter> source(SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(backing), cairo_image_surface_get_width(backing),
            cairo_image_surface_get_height(backing), 32, cairo_image_surface_get_stride(backing),
            SDL_PIXELFORMAT_ARGB8888));
        if (!source) return;
        // Alpha is copied rather than blended onto what the window surface held before.
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);

        SDL_Rect from{damaged.left, damaged.top, Width(damaged), Height(damaged)};
        // The shown part in backing coordinates. Example: damaged (0,0,50,40) with offset (10,25)
        // intersects to part {10,25,40,15} and lands at to {0,0,40,15}.
        const SDL_Rect shown{record.offset.x, record.offset.y, screen->w, screen->h};
        SDL_Rect part;
        if (!SDL_IntersectRect(&from, &shown, &part)) return;
        SDL_Rect to{part.x - record.offset.x, part.y - record.offset.y, part.w, part.h};
        SDL_BlitSurface(source.get(), &part, screen, &to);
        // Pushes only the copied rectangle to the screen.
        SDL_UpdateWindowSurfaceRects(record.window.get(), &to, 1);
    }

    // Repaints the whole kept backing surface; does nothing if no surface has been presented yet.
    static void PresentAll(Record& record) {
        if (!record.backing) return;
        Blit(record, {0, 0, cairo_image_surface_get_width(record.backing.get()),
                      cairo_image_surface_get_height(record.backing.get())});
    }

    // SDL positions are relative to the shown area, so the window rectangle's origin and the
    // offset are added to get screen coordinates.
    POINT ToScreen(const Record& record, int x, int y) const {
        return {record.windowRect.left + record.offset.x + x, record.windowRect.top + record.offset.y + y};
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION:
            if (Record* record = FindById(event.motion.windowID))
                input::MouseMove(ToScreen(*record, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const sdl::KeyCode key = sdl::TranslateKey(event.key.keysym);
            // Keys without a translation (virtualKey 0) are dropped.
            if (key.virtualKey != 0)
                input::Key(key.virtualKey, key.scanCode, key.extended, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        default:
            break; // the wake-up event and everything we do not use
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        Record* record = FindById(event.windowID);
        if (!record) return;
        input::Button button;
        switch (event.button) {
        case SDL_BUTTON_LEFT:
            button = input::Button::Left;
            break;
        case SDL_BUTTON_RIGHT:
            button = input::Button::Right;
            break;
        case SDL_BUTTON_MIDDLE:
            button = input::Button::Middle;
            break;
        default:
            // Buttons other than left, right and middle are ignored.
            return;
        }
        input::MouseButton(button, event.state == SDL_PRESSED, ToScreen(*record, event.x, event.y));
    }

    void HandleWheel(const SDL_MouseWheelEvent& event) {
        Record* record = FindById(event.windowID);
        if (!record) return;
        // With the flipped direction the deltas are negated, so the sign always means the same
        // way.
        const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        const POINT at = ToScreen(*record, event.mouseX, event.mouseY);
        // Fine-grained wheels report fractions of a notch; the messages carry them as parts of 120.
        const int vertical = static_cast<int>(event.preciseY * flip * WHEEL_DELTA);
        const int horizontal = static_cast<int>(event.preciseX * flip * WHEEL_DELTA);
        if (vertical != 0) input::MouseWheel(vertical, false, at);
        if (horizontal != 0) input::MouseWheel(horizontal, true, at);
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        auto it = byId_.find(event.windowID);
        if (it == byId_.end()) return;
        const HWND hwnd = it->second;
        // at() cannot miss here: WindowCreated and WindowDestroyed add and remove entries in byId_
        // and windows_ together.
        Record& record = *windows_.at(hwnd);
        switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            input::CloseRequested(hwnd);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            PresentAll(record);
            input::WindowExposed(hwnd);
            break;
        case SDL_WINDOWEVENT_MOVED:
            // A move event carries only a position, so the size is taken from the last applied
            // area; a size event is the reverse.
            MovedByUser(hwnd, record, event.data1, event.data2, Width(record.applied),
                        Height(record.applied));
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            MovedByUser(hwnd, record, record.applied.left, record.applied.top, event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_LEAVE:
            input::MouseLeftScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Popups (menus, drop-downs, tooltips) never become the active window.
            if (!record.popup) input::ApplicationFocusChanged(hwnd, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The loss is only noted here and decided in SettleFocusLoss after the batch. A second
            // loss in one batch replaces the first.
            if (!record.popup) focusLost_ = hwnd;
            break;
        default:
            break;
        }
    }

    // A window that lost the keyboard to one of our own popups stays active: without a window
    // manager X11 gives the focus to every window mapped, popups included.
    void SettleFocusLoss() {
        if (!focusLost_) return;
        const HWND lost = focusLost_;
        focusLost_ = nullptr;
        SDL_Window* focus = SDL_GetKeyboardFocus();
        const Record* now = focus ? FindById(SDL_GetWindowID(focus)) : nullptr;
        // If the keyboard went to one of our popups, nothing is reported and the window stays
        // active.
        if (now && now->popup) return;
        input::ApplicationFocusChanged(lost, false);
    }

    // The desktop moved or resized the shown area to (x, y, width, height).
    static void MovedByUser(HWND hwnd, Record& record, int x, int y, int width, int height) {
        const RECT area{x, y, x + width, y + height};
        // Ignores SDL reporting the area we applied ourselves, so our own moves are not echoed
        // back as user moves.
        if (area == record.applied) return;
        // The frame is the part of windowRect outside the shown area. Example: windowRect 400×300
        // and applied 380×270 give a 20×30 frame. With offset (10,25), a user resize to 480×370 at
        // (200,150) yields (190,125,690,525).
        const int frameWidth = Width(record.windowRect) - Width(record.applied);
        const int frameHeight = Height(record.windowRect) - Height(record.applied);
        // `applied` is updated before the window manager hears of the move, so a later Apply with
        // this same area sends nothing back to SDL.
        record.applied = area;
        const RECT windowRect{x - record.offset.x, y - record.offset.y,
                              x - record.offset.x + width + frameWidth,
                              y - record.offset.y + height + frameHeight};
        input::WindowMovedByUser(hwnd, windowRect);
    }

    static SDL_SystemCursor SystemCursorOf(CursorShape shape) {
        switch (shape) {
        case CursorShape::IBeam:
            return SDL_SYSTEM_CURSOR_IBEAM;
        case CursorShape::Wait:
            return SDL_SYSTEM_CURSOR_WAIT;
        case CursorShape::Cross:
            return SDL_SYSTEM_CURSOR_CROSSHAIR;
        case CursorShape::SizeNWSE:
            return SDL_SYSTEM_CURSOR_SIZENWSE;
        case CursorShape::SizeNESW:
            return SDL_SYSTEM_CURSOR_SIZENESW;
        case CursorShape::SizeWE:
            return SDL_SYSTEM_CURSOR_SIZEWE;
        case CursorShape::SizeNS:
            return SDL_SYSTEM_CURSOR_SIZENS;
        case CursorShape::SizeAll:
            return SDL_SYSTEM_CURSOR_SIZEALL;
        case CursorShape::No:
            return SDL_SYSTEM_CURSOR_NO;
        case CursorShape::Hand:
            return SDL_SYSTEM_CURSOR_HAND;
        case CursorShape::AppStarting:
            return SDL_SYSTEM_CURSOR_WAITARROW;
        default:
            return SDL_SYSTEM_CURSOR_ARROW; // also for the up arrow and help, which SDL lacks
        }
    }

    // windows_ owns one record per top-level HWND, and byId_ maps SDL window ids back to those
    // handles. cursors_ is indexed by SDL_SystemCursor. focusLost_ holds the one pending focus
    // loss, if any.
    std::unordered_map<HWND, std::unique_ptr<Record>> windows_;
    std::unordered_map<Uint32, HWND> byId_;
    std::array<std::unique_ptr<SDL_Cursor, CursorDeleter>, SDL_NUM_SYSTEM_CURSORS> cursors_;
    Uint32 wakeEvent_ = 0;
    SDL_threadID loopThread_ = 0;
    HWND focusLost_ = nullptr;
};

} // namespace

// Returns null if Open fails. The half-opened backend is destroyed right away, and its destructor
// still calls SDL_Quit.
std::unique_ptr<Backend> CreateSdlBackend() {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

} // namespace platform
