// Window classes, the window tree, creation and destruction, window data.
#include "core/window_manager.h"

#include "core/creation_hook.h"
#include "core/frame_metrics.h"
#include "internal/system_classes.h"
#include "win/strings.h"

#include <algorithm>
#include <cstring>

namespace platform::core {

// The state is built on the first call and is not deleted afterwards. The desktop is the first
// window in the table and covers the backend's screen size, with its client area equal to its
// whole rectangle. Its handle is known only after the table hands one out, so it is copied back
// onto the window through the raw pointer.
WindowManager& State() {
    static WindowManager* state = [] {
        auto* created = new WindowManager;
        auto desktop = std::make_unique<Window>();
        desktop->isDesktop = true;
        desktop->proc = DefWindowProcW;
        desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        const SIZE screen = GetBackend().ScreenSize();
        desktop->rect = {0, 0, screen.cx, screen.cy};
        desktop->client = desktop->rect;
        Window* raw = desktop.get();
        created->desktop = created->windows.Add(std::move(desktop));
        raw->handle = created->desktop;
        return created;
    }();
    return *state;
}

Window* Find(HWND hwnd) {
    return hwnd ? State().windows.Get(hwnd) : nullptr;
}
Window* Desktop() {
    return State().windows.Get(State().desktop);
}

// dispatchDepth counts nested dispatches of window procedures.
DispatchScope::DispatchScope() {
    ++State().dispatchDepth;
}
DispatchScope::~DispatchScope() {
    WindowManager& state = State();
    // When the outermost scope ends, windows that FreeWindow moved into the graveyard are deleted.
    // Until then a procedure that destroyed its own window can still touch its Window object.
    if (--state.dispatchDepth == 0) state.graveyard.clear();
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(hwnd);
    // FreeWindow clears proc, so messages to a window being freed return 0 without being
    // delivered.
    if (!w || !w->proc) return 0;
    DispatchScope scope;
    return w->proc(hwnd, message, wParam, lParam);
}

// The loop climbs through parents while the child bit is set. It yields null if a parent handle no
// longer resolves.
Window* TopLevelOf(Window* w) {
    while (w && !w->isDesktop && (w->style & WS_CHILD)) w = Find(w->parent);
    return w;
}

// This function and WindowRectOnScreen call each other. A child's rect is in its parent's client
// coordinates, so each level adds that parent's client origin. Example: a top-level window at
// (100,50) with its client area at (4,24) inside it puts a child with left 10 at screen x 114.
POINT ClientOriginOnScreen(const Window& w) {
    const RECT r = WindowRectOnScreen(w);
    return {r.left + w.client.left, r.top + w.client.top};
}

RECT WindowRectOnScreen(const Window& w) {
    RECT r = w.rect;
    if (w.isDesktop || !(w.style & WS_CHILD)) return r;
    if (const Window* parent = Find(w.parent)) {
        const POINT origin = ClientOriginOnScreen(*parent);
        r.left += origin.x;
        r.right += origin.x;
        r.top += origin.y;
        r.bottom += origin.y;
    }
    return r;
}

// With no top-level window found, the offset comes out as (0,0).
POINT OriginInTopLevel(const Window& w) {
    const Window* top = TopLevelOf(const_cast<Window*>(&w));
    const RECT mine = WindowRectOnScreen(w);
    const RECT topRect = top ? WindowRectOnScreen(*top) : mine;
    return {mine.left - topRect.left, mine.top - topRect.top};
}

// The walk goes up to the first non-child window, and every window on the way must carry
// WS_VISIBLE. A chain that reaches the desktop or a vanished parent counts as visible.
bool IsVisibleOnScreen(const Window& w) {
    for (const Window* p = &w; p && !p->isDesktop; p = Find(p->parent)) {
        if (!(p->style & WS_VISIBLE)) return false;
        if (!(p->style & WS_CHILD)) return true;
    }
    return true;
}

// The procedure shrinks rgrc[0] in place through WM_NCCALCSIZE. The result is clamped inside the
// window rectangle with right not below left and bottom not below top, then made relative to the
// window. Example: window (100,100,300,200) and a returned (104,124,296,196) give client
// (4,24,196,96). If the rectangle comes back unchanged, the client area is the whole window.
RECT ComputeClientRect(HWND hwnd, const RECT& windowRect) {
    Window* w = Find(hwnd);
    if (!w) return {};
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = windowRect;
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
    RECT client = params.rgrc[0];
    client.left = std::clamp(client.left, windowRect.left, windowRect.right);
    client.right = std::clamp(client.right, client.left, windowRect.right);
    client.top = std::clamp(client.top, windowRect.top, windowRect.bottom);
    client.bottom = std::clamp(client.bottom, client.top, windowRect.bottom);
    return {client.left - windowRect.left, client.top - windowRect.top, client.right - windowRect.left,
            client.bottom - windowRect.top};
}

// WM_NCCALCSIZE may destroy the window, so the rectangles are stored only if the handle still
// resolves afterwards.
void ApplyWindowRect(Window& w, const RECT& rect) {
    const HWND hwnd = w.handle;
    const RECT client = ComputeClientRect(hwnd, rect);
    Window* again = Find(hwnd);
    if (!again) return;
    again->rect = rect;
    again->client = client;
}

namespace {

// Class names match without regard to case. Only classes already registered are searched here.
std::shared_ptr<WindowClass> FindRegisteredClass(LPCWSTR name) {
    if (!name) return nullptr;
    for (const auto& c : State().classes)
        if (_wcsicmp(c->name.c_str(), name) == 0) return c;
    return nullptr;
}

// The platform's own control classes register themselves when first asked for.
std::shared_ptr<WindowClass> FindClass(LPCWSTR name) {
    if (auto found = FindRegisteredClass(name)) return found;
    if (name && platform::internal::RegisterSystemClass(name)) return FindRegisteredClass(name);
    return nullptr;
}

// Only the parent's child list changes; the window keeps its parent handle.
void Unlink(Window& w) {
    if (Window* parent = Find(w.parent)) std::erase(parent->children, w.handle);
}

// Tells WM_DESTROY to the window and then to its children, which still exist meanwhile.
void SendDestroy(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->destroying) return;
    w->destroying = true;
    Send(hwnd, WM_DESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    const std::vector<HWND> children = w->children;
    for (HWND child : children) SendDestroy(child);
}

// Frees the children first, then the window itself, after WM_NCDESTROY.
void FreeWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    while (!w->children.empty()) {
        const HWND child = w->children.front();
        if (Window* c = Find(child); c && !c->destroying) SendDestroy(child);
        if (Find(child))
            FreeWindow(child);
        else
            std::erase(w->children, child);
        w = Find(hwnd);
        if (!w) return;
    }
    Send(hwnd, WM_NCDESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) return;
    WindowManager& state = State();
    if (state.focus == hwnd) state.focus = nullptr;
    if (state.capture == hwnd) {
        state.capture = nullptr;
        GetBackend().SetMouseCapture(false);
    }
    if (state.active == hwnd) state.active = nullptr;
    KillWindowTimers(hwnd);
    DropPostedMessages(hwnd);
    ForgetWindowInput(hwnd);
    const bool topLevel = w->IsTopLevel();
    Unlink(*w);
    w->proc = nullptr;
    state.graveyard.push_back(state.windows.Remove(hwnd));
    if (topLevel) GetBackend().WindowDestroyed(hwnd);
}

// The function is also true when hwnd equals ancestor. The walk stops before the desktop, so the
// desktop never matches.
bool IsInside(HWND hwnd, HWND ancestor) {
    for (Window* w = Find(hwnd); w && !w->isDesktop; w = Find(w->parent))
        if (w->handle == ancestor) return true;
    return false;
}

} // namespace

namespace {
// There is a single hook, which starts null; SetCreationHook replaces it.
CreationHook& Hook() {
    static CreationHook hook = nullptr;
    return hook;
}
} // namespace

void SetCreationHook(CreationHook hook) {
    Hook() = hook;
}
// The hook is called only when one is set.
void RunCreationHook(HWND hwnd) {
    if (Hook()) Hook()(hwnd);
}

// Only queued posted messages are removed; input and timers are handled elsewhere.
void DropPostedMessages(HWND hwnd) {
    std::erase_if(State().posted, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

} // namespace platform::core

using namespace platform::core;
using platform::GetBackend;
using platform::TopLevelWindow;

// Registration rejects a null or empty name, a missing procedure, negative extra sizes and a name
// already registered in any letter case.
ATOM RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpszClassName[0] || !wc->lpfnWndProc) return 0;
    if (wc->cbWndExtra < 0 || wc->cbClsExtra < 0) return 0;
    if (FindRegisteredClass(wc->lpszClassName)) return 0;
    auto c = std::make_shared<WindowClass>();
    c->name = wc->lpszClassName;
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->wndExtra = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    c->classExtra.resize(static_cast<std::size_t>(wc->cbClsExtra));
    State().classes.push_back(c);
    // Atoms of registered classes live in the range the platform gives them.
    return static_cast<ATOM>(0xC000 + State().classes.size() - 1);
}

// Because the lookup goes through FindClass, an unregistered system class name is registered
// before being removed. Unregistering is refused while any window still holds the class.
BOOL UnregisterClassW(LPCWSTR className, HINSTANCE) {
    auto c = FindClass(className);
    if (!c) return FALSE;
    bool inUse = false;
    State().windows.ForEach([&](HWND, const Window& w) { inUse = inUse || w.windowClass == c; });
    if (inUse) return FALSE;
    std::erase(State().classes, c);
    return TRUE;
}

BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* out) {
    auto c = FindClass(className);
    if (!c || !out) return FALSE;
    out->style = c->style;
    out->lpfnWndProc = c->proc;
    out->cbClsExtra = static_cast<int>(c->classExtra.size());
    out->cbWndExtra = c->wndExtra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = nullptr;
    out->lpszClassName = c->name.c_str();
    return TRUE;
}

// The desktop has no class of its own and reports "#32769". The name is cut to size-1 characters
// plus the terminator, and the length actually copied is returned.
int GetClassNameW(HWND hwnd, LPWSTR buffer, int size) {
    Window* w = Find(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    const std::u16string name = w->isDesktop ? u"#32769" : w->windowClass->name;
    lstrcpynW(buffer, name.c_str(), size);
    return static_cast<int>(wcslen(buffer));
}

// The desktop and any window without a class yield 0.
ULONG_PTR GetClassLongPtrW(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w || !w->windowClass) return 0;
    WindowClass& c = *w->windowClass;
    switch (index) {
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCL_STYLE:
        return c.style;
    default:
        // Non-negative indices read class extra bytes and need a whole ULONG_PTR to fit. Example:
        // with 16 extra bytes and an 8-byte ULONG_PTR, indices 0 to 8 are valid.
        if (index >= 0 && static_cast<std::size_t>(index) + sizeof(ULONG_PTR) <= c.classExtra.size()) {
            ULONG_PTR value;
            std::memcpy(&value, c.classExtra.data() + index, sizeof value);
            return value;
        }
        return 0;
    }
}

// The old value is read before the switch changes it. An invalid index returns 0, which cannot be
// told apart from a stored zero.
ULONG_PTR SetClassLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w || !w->windowClass) return 0;
    WindowClass& c = *w->windowClass;
    const ULONG_PTR previous = GetClassLongPtrW(hwnd, index);
    switch (index) {
    case GCLP_HBRBACKGROUND:
        c.background = reinterpret_cast<HBRUSH>(value);
        break;
    case GCLP_HCURSOR:
        c.cursor = reinterpret_cast<HCURSOR>(value);
        break;
    case GCLP_HICON:
        c.icon = reinterpret_cast<HICON>(value);
        break;
    case GCLP_WNDPROC:
        c.proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GCL_STYLE:
        c.style = static_cast<UINT>(value);
        break;
    default:
        if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= c.classExtra.size()) {
            std::memcpy(c.classExtra.data() + index, &value, sizeof value);
            break;
        }
        return 0;
    }
    return previous;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parentHandle, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param) {
    WindowManager& state = State();
    auto windowClass = FindClass(className);
    if (!windowClass) return nullptr;
    HWND parent = state.desktop;
    HWND owner = nullptr;
    // A child needs a live parent that is not being destroyed. For a non-child, a given
    // non-desktop parent handle becomes the owner, raised to its top-level window.
    if (style & WS_CHILD) {
        Window* p = Find(parentHandle);
        if (!p || p->destroying) return nullptr;
        parent = parentHandle;
    } else if (parentHandle && parentHandle != state.desktop) {
        Window* o = Find(parentHandle);
        if (!o) return nullptr;
        owner = TopLevelOf(o)->handle;
    }
    // Overlapped windows, which are neither child nor popup, get a caption and sibling clipping.
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION | WS_CLIPSIBLINGS;
    // CW_USEDEFAULT in x places the window at (40,40), and in width sizes it 640 by 480. Negative
    // sizes are clamped to zero.
    if (x == CW_USEDEFAULT) {
        x = 40;
        y = 40;
    }
    if (width == CW_USEDEFAULT) {
        width = 640;
        height = 480;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);

    DispatchScope scope;
    auto window = std::make_unique<Window>();
    Window* w = window.get();
    w->windowClass = windowClass;
    w->proc = windowClass->proc;
    // WS_VISIBLE is held back so the window stays hidden through the creation messages; ShowWindow
    // at the end applies it.
    w->style = style & ~WS_VISIBLE;
    w->exStyle = exStyle;
    // The menu argument serves as the id only for child windows.
    w->id = (style & WS_CHILD) ? reinterpret_cast<UINT_PTR>(menuOrId) : 0;
    w->instance = instance;
    w->extra.resize(static_cast<std::size_t>(windowClass->wndExtra));
    w->parent = parent;
    w->owner = owner;
    w->rect = {x, y, x + width, y + height};
    // The client area starts as the whole window until WM_NCCALCSIZE runs after WM_NCCREATE.
    w->client = {0, 0, width, height};
    const HWND hwnd = state.windows.Add(std::move(window));
    w->handle = hwnd;
    Window* p = Find(parent);
    // Children keep creation order from the top (dialog tab order); top-level windows open on top.
    if (style & WS_CHILD)
        p->children.push_back(hwnd);
    else
        p->children.insert(p->children.begin(), hwnd);
    // A top-level window gets a backing surface and is announced to the backend. It counts as a
    // popup when WS_POPUP is set without the full caption.
    if (w->IsTopLevel()) {
        EnsureBacking(*w);
        TopLevelWindow info;
        info.screenRect = w->rect;
        info.popup = (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
        info.topmost = exStyle & WS_EX_TOPMOST;
        info.title = windowName ? windowName : u"";
        GetBackend().WindowCreated(hwnd, info);
    }

    // The hook runs before any message reaches the procedure and may destroy the window.
    RunCreationHook(hwnd);
    if (!Find(hwnd)) return nullptr;

    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menuOrId;
    cs.hwndParent = parentHandle;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // A zero reply to WM_NCCREATE, or -1 to WM_CREATE, destroys the half-made window and fails the
    // creation.
    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (Window* created = Find(hwnd)) ApplyWindowRect(*created, created->rect);
    if (Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !Find(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    w = Find(hwnd);
    // sizeSent is set before WM_SIZE is sent.
    w->sizeSent = true;
    // Sizes and positions are packed as 16-bit words. WM_MOVE carries the client origin in the
    // parent's coordinates; for example, rect.left 40 with client.left 4 gives 44.
    Send(hwnd, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                    static_cast<WORD>(w->client.bottom - w->client.top)));
    if (!(w = Find(hwnd))) return nullptr;
    Send(hwnd, WM_MOVE, 0,
         MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left),
                    static_cast<WORD>(w->rect.top + w->client.top)));
    if (!(w = Find(hwnd))) return nullptr;
    if ((style & WS_CHILD) && !(exStyle & WS_EX_NOPARENTNOTIFY))
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(WM_CREATE), static_cast<WORD>(w->id)),
             reinterpret_cast<LPARAM>(hwnd));
    if (!Find(hwnd)) return nullptr;
    // Children are shown with SW_SHOWNA, which does not activate them.
    if (style & WS_VISIBLE) ShowWindow(hwnd, (style & WS_CHILD) ? SW_SHOWNA : SW_SHOW);
    if (style & WS_MAXIMIZE) ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    // The handle is rechecked at the end because showing can run handlers that destroy the window.
    return Find(hwnd) ? hwnd : nullptr;
}

// The desktop cannot be destroyed. A second call during destruction returns TRUE without doing
// anything.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return FALSE;
    if (w->destroying) return TRUE;
    DispatchScope scope;
    WindowManager& state = State();
    // Owned windows go first, as they cannot outlive their owner.
    std::vector<HWND> owned;
    // Owned windows are collected first and destroyed afterwards. Each destruction can re-enter,
    // so the window is looked up again after them.
    state.windows.ForEach([&](HWND h, const Window& other) {
        if (other.owner == hwnd) owned.push_back(h);
    });
    for (HWND h : owned) DestroyWindow(h);
    if (!(w = Find(hwnd)) || w->destroying) return TRUE;

    // A visible window is hidden first, a child through ShowWindow and a top-level window through
    // SetWindowPos without activation. Every re-entrant step is followed by a fresh check.
    if (w->style & WS_VISIBLE) {
        if (w->style & WS_CHILD)
            ShowWindow(hwnd, SW_HIDE);
        else
            SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                         SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (!(w = Find(hwnd)) || w->destroying) return TRUE;
    }
    // Capture and focus are cleared when they sit anywhere in this subtree, and activation moves
    // elsewhere if this window was active.
    if (state.capture && IsInside(state.capture, hwnd)) ReleaseCapture();
    if (state.focus && IsInside(state.focus, hwnd)) state.focus = nullptr;
    if (state.active == hwnd) ActivateOtherWindow(hwnd);
    if (!(w = Find(hwnd)) || w->destroying) return TRUE;
    // The parent hears WM_PARENTNOTIFY before any WM_DESTROY is sent.
    if ((w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY))
        Send(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(WM_DESTROY), static_cast<WORD>(w->id)),
             reinterpret_cast<LPARAM>(hwnd));
    SendDestroy(hwnd);
    FreeWindow(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Find(hwnd) != nullptr;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    DispatchScope scope;
    return proc(hwnd, message, wParam, lParam);
}

// Negative indices name fields, and non-negative ones read the window's extra bytes when a whole
// LONG_PTR fits. GWLP_HWNDPARENT reports the parent for a child and the owner otherwise.
LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    case GWLP_ID:
        return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWLP_USERDATA:
        return w->userData;
    default:
        if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            LONG_PTR value;
            std::memcpy(&value, w->extra.data() + index, sizeof value);
            return value;
        }
        return 0;
    }
}

// The desktop cannot be changed.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return 0;
    const LONG_PTR previous = GetWindowLongPtrW(hwnd, index);
    switch (index) {
    case GWLP_WNDPROC:
        w->proc = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        w->instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_HWNDPARENT:
        // For a child, GWLP_HWNDPARENT changes nothing but still returns the previous parent.
        if (!(w->style & WS_CHILD)) w->owner = reinterpret_cast<HWND>(value);
        break;
    case GWLP_ID:
        w->id = static_cast<UINT_PTR>(value);
        break;
    case GWL_STYLE:
    // Handlers may edit styleNew during WM_STYLECHANGING, and the edited value is what gets
    // stored.
    case GWL_EXSTYLE: {
        STYLESTRUCT change{static_cast<DWORD>(previous), static_cast<DWORD>(value)};
        const WPARAM which = static_cast<WPARAM>(index);
        Send(hwnd, WM_STYLECHANGING, which, reinterpret_cast<LPARAM>(&change));
        if (!(w = Find(hwnd))) return 0;
        DWORD& field = index == GWL_STYLE ? w->style : w->exStyle;
        // Visibility and the child bit change only through their own calls.
        const DWORD fixed = index == GWL_STYLE ? (WS_VISIBLE | WS_CHILD) : 0;
        // Example: a style of WS_CHILD|WS_VISIBLE set to WS_BORDER becomes
        // WS_CHILD|WS_VISIBLE|WS_BORDER.
        field = (field & fixed) | (change.styleNew & ~fixed);
        Send(hwnd, WM_STYLECHANGED, which, reinterpret_cast<LPARAM>(&change));
        break;
    }
    case GWLP_USERDATA:
        w->userData = value;
        break;
    default:
        if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= w->extra.size()) {
            std::memcpy(w->extra.data() + index, &value, sizeof value);
            break;
        }
        return 0;
    }
    return previous;
}

LONG GetWindowLongW(HWND hwnd, int index) {
    // Non-negative indices read exactly four bytes from the extra data, so a LONG at offset 4 fits
    // into 8 bytes even where a LONG_PTR would not.
    if (index >= 0) {
        Window* w = Find(hwnd);
        if (!w || static_cast<std::size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
        LONG value;
        std::memcpy(&value, w->extra.data() + index, sizeof value);
        return value;
    }
    return static_cast<LONG>(GetWindowLongPtrW(hwnd, index));
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
    if (index >= 0) {
        Window* w = Find(hwnd);
        if (!w || static_cast<std::size_t>(index) + sizeof(LONG) > w->extra.size()) return 0;
        LONG previous;
        std::memcpy(&previous, w->extra.data() + index, sizeof previous);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return previous;
    }
    // Style values pass through DWORD so a set top bit, such as WS_POPUP, is zero-extended rather
    // than sign-extended into the upper half.
    if (index == GWL_STYLE || index == GWL_EXSTYLE)
        return static_cast<LONG>(
            SetWindowLongPtrW(hwnd, index, static_cast<LONG_PTR>(static_cast<DWORD>(value))));
    return static_cast<LONG>(SetWindowLongPtrW(hwnd, index, value));
}

HWND GetDesktopWindow() {
    return State().desktop;
}

HWND GetParent(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return nullptr;
    if (w->style & WS_CHILD) return w->parent;
    // A popup reports its owner, an overlapped window nothing.
    return (w->style & WS_POPUP) ? w->owner : nullptr;
}

// A null new parent means the desktop. Moving a window under itself or under one of its own
// descendants is refused, since that would make a cycle.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = Find(child);
    if (!w || w->isDesktop) return nullptr;
    WindowManager& state = State();
    if (!newParent) newParent = state.desktop;
    Window* p = Find(newParent);
    if (!p || newParent == child || IsInside(newParent, child)) return nullptr;
    const HWND previous = w->parent;
    const bool visible = w->style & WS_VISIBLE;
    // The window is hidden while it moves and shown again with SW_SHOWNA. Either way it lands at
    // the front of the new parent's list.
    if (visible) ShowWindow(child, SW_HIDE);
    if (!(w = Find(child)) || !(p = Find(newParent))) return nullptr;
    const bool wasTop = w->IsTopLevel();
    Unlink(*w);
    w->parent = newParent;
    if (p->isDesktop) {
        w->style &= ~WS_CHILD;
        p->children.insert(p->children.begin(), child);
    } else {
        w->style |= WS_CHILD;
        p->children.insert(p->children.begin(), child);
    }
    // Crossing between child and top-level creates or removes the backend window and the backing
    // surface to match.
    if (wasTop != w->IsTopLevel()) {
        if (wasTop) {
            GetBackend().WindowDestroyed(child);
            w->backing.reset();
        } else {
            EnsureBacking(*w);
            TopLevelWindow info;
            info.screenRect = w->rect;
            info.popup = (w->style & WS_POPUP) && (w->style & WS_CAPTION) != WS_CAPTION;
            info.title = w->text;
            GetBackend().WindowCreated(child, info);
        }
    }
    if (visible) ShowWindow(child, SW_SHOWNA);
    return previous;
}

// GA_ROOTOWNER goes to the top-level window, then follows owner links until one no longer
// resolves.
HWND GetAncestor(HWND hwnd, UINT kind) {
    Window* w = Find(hwnd);
    if (!w || w->isDesktop) return nullptr;
    switch (kind) {
    case GA_PARENT:
        return w->parent;
    case GA_ROOT:
        return TopLevelOf(w)->handle;
    case GA_ROOTOWNER: {
        Window* root = TopLevelOf(w);
        while (Window* o = Find(root->owner)) root = o;
        return root->handle;
    }
    default:
        return nullptr;
    }
}

// Sibling relations use the parent's child list, whose front is topmost. GW_CHILD gives the
// topmost child.
HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    Window* p = Find(w->parent);
    if (!p) return nullptr;
    const auto& siblings = p->children;
    const auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (it == siblings.end()) return nullptr;
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == siblings.begin() ? nullptr : *(it - 1);
    default:
        return nullptr;
    }
}

// A null handle asks for the topmost top-level window.
HWND GetTopWindow(HWND hwnd) {
    return GetWindow(hwnd ? hwnd : State().desktop, GW_CHILD);
}
HWND GetNextWindow(HWND hwnd, UINT relation) {
    return GetWindow(hwnd, relation);
}

// Only child links are followed, so an owned popup is not a child of its owner.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !Find(parent)) return FALSE;
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = Find(w->parent);
    }
    return FALSE;
}

// The top-level list is copied so callbacks may create or destroy windows. Windows gone meanwhile
// are skipped, and a FALSE reply stops the walk.
BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    const std::vector<HWND> tops = Desktop()->children;
    for (HWND h : tops)
        if (Find(h) && !proc(h, lParam)) return FALSE;
    return TRUE;
}

namespace {
// The order is depth-first preorder: each window comes before its own children.
bool EnumDescendants(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* p = Find(parent);
    if (!p) return true;
    const std::vector<HWND> children = p->children;
    for (HWND h : children) {
        if (!Find(h)) continue;
        if (!proc(h, lParam)) return false;
        if (!EnumDescendants(h, proc, lParam)) return false;
    }
    return true;
}
} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // A null parent enumerates only the top-level windows, not their descendants.
    if (!parent) return EnumWindows(proc, lParam);
    if (!Find(parent)) return FALSE;
    return EnumDescendants(parent, proc, lParam) ? TRUE : FALSE;
}

// Only direct children are searched, and the first match in z-order wins.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Find(dialog);
    if (!w) return nullptr;
    for (HWND h : w->children)
        if (Window* c = Find(h); c && static_cast<int>(c->id) == id) return h;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Find(hwnd);
    return (w && (w->style & WS_CHILD)) ? static_cast<int>(w->id) : 0;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!Find(hwnd)) return FALSE;
    // A null text is sent as an empty string.
    return static_cast<BOOL>(Send(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // The buffer is emptied first, so a missing window leaves an empty string.
    buffer[0] = 0;
    if (!Find(hwnd)) return 0;
    return static_cast<int>(
        Send(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND hwnd) {
    if (!Find(hwnd)) return 0;
    return static_cast<int>(Send(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && (w->style & WS_MAXIMIZE);
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && IsVisibleOnScreen(*w);
}

// Names match without regard to case and share the registered range from 0xC000. At most 0x3FFF
// names fit, so the last value handed out is 0xFFFE and further names get 0.
UINT RegisterWindowMessageW(LPCWSTR name) {
    if (!name || !name[0]) return 0;
    auto& names = State().registeredMessages;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (_wcsicmp(names[i].c_str(), name) == 0) return static_cast<UINT>(0xC000 + i);
    if (names.size() >= 0x3FFF) return 0;
    names.emplace_back(name);
    return static_cast<UINT>(0xC000 + names.size() - 1);
}
