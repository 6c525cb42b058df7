// CWnd: binding window objects to handles, the framework window procedure, message-map dispatch
// with reflection, modal loops and the wrappers around the window API.
#include "afx/gdiobj.h"
#include "afx/wnd.h"
#include "core/creation_hook.h"
#include "core/window_manager.h"
#include "win/draw.h"
#include "win/strings.h"

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// Holds the handles bound by Attach, each to exactly one object; AfxWndProc routes messages only
// to objects found here.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Holds wrappers made on demand for handles with no bound object. The vector owns them until
// DeleteTempMap clears it or pruning drops wrappers of destroyed windows.
std::vector<std::unique_ptr<CWnd>>& TemporaryObjects() {
    static std::vector<std::unique_ptr<CWnd>> objects;
    return objects;
}

// The window object whose CreateEx is in progress; bound to the new handle by the creation hook.
CWnd*& PendingCreation() {
    static CWnd* pending = nullptr;
    return pending;
}

// The message being processed, for Default().
MSG& CurrentMessage() {
    // Set by AfxCallWndProc for each message and restored afterwards, so it always describes the
    // innermost message being handled.
    static MSG current;
    return current;
}

bool IsCtlColor(UINT message) {
    // Covers every WM_CTLCOLOR* message by number range.
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// A wrapper is reused only if it has the requested type, so a CWnd wrapper and a CScrollBar
// wrapper can coexist for one handle.
template <typename T> T* TemporaryFor(HWND hwnd) {
    auto& objects = TemporaryObjects();
    for (const auto& o : objects)
        if (o->m_hWnd == hwnd)
            if (T* typed = dynamic_cast<T*>(o.get())) return typed;
    // Wrappers of windows that are gone are dropped as new ones are made.
    if (objects.size() >= 64) std::erase_if(objects, [](const auto& o) { return !::IsWindow(o->m_hWnd); });
    // The new wrapper gets the handle directly, without Attach, so it never enters the permanent
    // map.
    auto created = std::make_unique<T>();
    T* raw = created.get();
    raw->m_hWnd = hwnd;
    objects.push_back(std::move(created));
    return raw;
}

void TranslateAndDispatch(MSG& msg) {
    // A window in the target's parent chain that claims the message in PreTranslateMessage stops
    // it from being translated or dispatched.
    if (AfxPreTranslateMessage(&msg)) return;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
}

} // namespace

// Runs for each new handle while the creation hook is set. The pending object binds only to the
// first window created after CreateEx set it. Clearing the slot keeps windows created later, such
// as children made during creation, from binding to the same object.
void AfxHookCreation(HWND hwnd) {
    CWnd* wnd = PendingCreation();
    if (!wnd) return;
    PendingCreation() = nullptr;
    wnd->Attach(hwnd);
    // A window whose class procedure is not AfxWndProc is subclassed here; the previous procedure
    // becomes m_pfnSuper, so DefWindowProc still reaches the class's own handling.
    const auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    if (proc != &AfxWndProc) {
        wnd->m_pfnSuper = proc;
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    }
}

CWnd* afx::WndFromHandle(HWND hwnd) {
    return CWnd::FromHandle(hwnd);
}

CScrollBar* afx::ScrollBarFromHandle(HWND hwnd) {
    if (!hwnd || !::IsWindow(hwnd)) return nullptr;
    // A bound object of another class yields null rather than a wrapper, because the dynamic_cast
    // fails.
    if (CWnd* permanent = CWnd::FromHandlePermanent(hwnd)) return dynamic_cast<CScrollBar*>(permanent);
    return TemporaryFor<CScrollBar>(hwnd);
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Wrappers made from a handle are temporary: they never enter the permanent map, and the
// destructor leaves their window alone. The z-order placeholders above and the stack wrappers in
// SendMessageToDescendants rely on this.
CWnd::CWnd(HWND attached) : m_hWnd(attached), m_temporary(true) {}

CWnd::~CWnd() {
    // Only an object still bound to its handle in the permanent map destroys its window.
    if (m_temporary || !m_hWnd) return;
    const auto it = PermanentMap().find(m_hWnd);
    if (it != PermanentMap().end() && it->second == this) {
        // The object goes first; the window it leaves behind gets the default handling.
        const HWND hwnd = m_hWnd;
        // The previous procedure is restored and the object unbound before DestroyWindow, so no
        // destruction message reaches this object, and neither its handlers nor PostNcDestroy run
        // from here.
        if (m_pfnSuper) ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        PermanentMap().erase(it);
        m_hWnd = nullptr;
        ::DestroyWindow(hwnd);
    }
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    // CWnd's map has no entries of its own and chains to the CCmdTarget map.
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
    return GetThisMessageMap();
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*) {
    // WS_CHILD is always added, so Create makes only child windows.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    // The id travels as the HMENU argument, which is how a child window receives its control id.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    // An object that already holds a window cannot create a second one.
    if (m_hWnd) return FALSE;
    CREATESTRUCTW cs;
    cs.dwExStyle = exStyle;
    cs.lpszClass = className;
    cs.lpszName = windowName;
    cs.style = static_cast<LONG>(style);
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.hwndParent = parent;
    cs.hMenu = idOrMenu;
    cs.lpCreateParams = param;
    // PreCreateWindow may change any field. If it refuses, the object's window life ends through
    // PostNcDestroy, just as after a failed creation.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    platform::core::SetCreationHook(&AfxHookCreation);
    // Saves any object still waiting for its handle, so it can be put back if this creation never
    // reaches the hook.
    CWnd* const outer = PendingCreation();
    PendingCreation() = this;
    const HWND hwnd =
        ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                          cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // The hook clears the pending slot when it binds, so finding this object still pending means
    // no window was bound to it.
    if (PendingCreation() == this) {
        // The window never came to exist, so no WM_NCDESTROY will end the object's window life:
        // end it here, as every other failed creation does.
        PendingCreation() = outer;
        PostNcDestroy();
    }
    return hwnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW& cs) {
    // With no class given, a class with double-click messages and the arrow cursor is used.
    // AfxRegisterWndClass registers it once and returns the same name on later calls.
    if (!cs.lpszClass) cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::Attach(HWND hwnd) {
    // Fails for a null or dead handle, for an object that already holds a handle, and for a handle
    // already bound to another object, which keeps the handle-to-object mapping one to one.
    if (!hwnd || m_hWnd || !::IsWindow(hwnd) || PermanentMap().contains(hwnd)) return FALSE;
    PermanentMap()[hwnd] = this;
    m_hWnd = hwnd;
    m_temporary = false;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hwnd = m_hWnd;
    if (hwnd) {
        const auto it = PermanentMap().find(hwnd);
        // The map entry is removed only if it belongs to this object. The handle is cleared either
        // way, and the window procedure is left as it is.
        if (it != PermanentMap().end() && it->second == this) PermanentMap().erase(it);
    }
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!Attach(hwnd)) return FALSE;
    // Called after Attach, so the hook sees m_hWnd set, and before the procedure is replaced.
    PreSubclassWindow();
    const auto old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // When the window already runs AfxWndProc, the old procedure is not kept, so DefWindowProc
    // never calls back into AfxWndProc.
    if (old != &AfxWndProc) m_pfnSuper = old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    const HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    // The previous procedure goes back before the handle is released, so later messages bypass
    // AfxWndProc.
    if (m_pfnSuper) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd || !::IsWindow(hwnd)) return nullptr;
    // A bound object wins. Any other live window gets a shared temporary wrapper of plain CWnd
    // type, valid only until temporaries are cleared.
    if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
    return TemporaryFor<CWnd>(hwnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    const auto it = PermanentMap().find(hwnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

void CWnd::DeleteTempMap() {
    TemporaryObjects().clear();
}

std::size_t CWnd::GetTempMapSize() {
    return TemporaryObjects().size();
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // Messages that no map entry or handler claims go to the default procedure, which is the
    // subclassed one if there is one.
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (result) *result = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (!header || !OnNotify(wParam, lParam, &r)) return FALSE;
        if (result) *result = r;
        return TRUE;
    }
    // A control may colour itself before its parent decides.
    if (IsCtlColor(message) && ReflectLastMsg(reinterpret_cast<HWND>(lParam), &r)) {
        if (result) *result = r;
        return TRUE;
    }
    // Other messages match entries by number alone; for ordinary messages, DispatchEntries ignores
    // the zero code and id passed here.
    if (!DispatchEntries(message, 0, 0, wParam, lParam, r)) return FALSE;
    if (result) *result = r;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    // Menu and accelerator commands carry no control handle, so they dispatch with CN_COMMAND
    // instead of the high word.
    const int code = control ? HIWORD(wParam) : static_cast<int>(CN_COMMAND);
    // A bound control that handles its own notification takes it before the parent's map sees it.
    if (control && ReflectLastMsg(control)) return TRUE;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header) return FALSE;
    if (header->hwndFrom && ReflectLastMsg(header->hwndFrom, result)) return TRUE;
    LRESULT r = 0;
    if (!DispatchEntries(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, r))
        return FALSE;
    if (result) *result = r;
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return ReflectChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT r = 0;
    bool handled = false;
    // A reflected message is numbered WM_REFLECT_BASE plus the original message. For commands, the
    // notification code in the high word must match the entry, and no id is checked.
    if (message == WM_COMMAND) {
        handled = DispatchEntries(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, wParam, lParam, r);
    } else if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        handled = header && DispatchEntries(WM_REFLECT_BASE + WM_NOTIFY, header->code, 0, wParam, lParam, r);
    } else if (IsCtlColor(message)) {
        // Every colour message reflects as one WM_CTLCOLOR entry. lParam then carries the kind as
        // an offset from WM_CTLCOLORMSGBOX instead of the control handle, and the entry's code
        // must be 0.
        const UINT kind = message - WM_CTLCOLORMSGBOX;
        handled = DispatchEntries(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, wParam, static_cast<LPARAM>(kind), r);
    } else {
        handled = DispatchEntries(WM_REFLECT_BASE + message, 0, 0, wParam, lParam, r);
    }
    if (handled && result) *result = r;
    return handled ? TRUE : FALSE;
}

BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* result) {
    // Only children with a bound object take part in reflection.
    CWnd* wnd = FromHandlePermanent(child);
    if (!wnd) return FALSE;
    // Uses the message the parent is handling at this moment, so this must be called while that
    // message is being dispatched.
    const MSG& current = CurrentMessage();
    return wnd->OnChildNotify(current.message, current.wParam, current.lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    // Replays the message being handled, so it is meaningful only inside a handler. The default
    // On... handlers below rely on it to pass their message on unchanged.
    const MSG& current = CurrentMessage();
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
    // Starts at the message's target and climbs through its parents, giving each bound object a
    // chance to claim the message.
    for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
        if (CWnd* wnd = FromHandlePermanent(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        // The walk ends after checking `stop` or the first window without WS_CHILD, so
        // pre-translation never goes past a top-level window.
        if (hwnd == stop || !(::GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)) break;
    }
    return FALSE;
}

int CWnd::RunModalLoop(DWORD) {
    const HWND self = m_hWnd;
    m_continueModal = true;
    MSG msg;
    for (;;) {
        // The object may be gone with its window: look at the handle before touching members.
        if (!::IsWindow(self) || !ContinueModal()) break;
        // On WM_QUIT the loop returns -1, and posting the quit again lets the outer message loop
        // see it and end too.
        if (!::GetMessageW(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return -1;
        }
        TranslateAndDispatch(msg);
    }
    // If the window was destroyed during the loop, the object may be gone, so no member is touched
    // and -1 is returned.
    if (!::IsWindow(self)) return -1;
    m_continueModal = false;
    return m_nModalResult;
}

BOOL CWnd::ContinueModal() {
    return m_continueModal ? TRUE : FALSE;
}

void CWnd::EndModalLoop(int result) {
    // The result is stored first, so it is set even when no modal loop is running.
    m_nModalResult = result;
    if (!m_continueModal) return;
    m_continueModal = false;
    // Wakes the loop if it sleeps.
    ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
    const DWORD style = GetStyle();
    // Removal is applied before addition, so a bit named in both ends up set. An unchanged style
    // returns FALSE and skips SetWindowPos.
    const DWORD updated = (style & ~remove) | add;
    if (style == updated) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
    // SetWindowPos runs only when flags are given, with size, position, z-order and activation
    // held fixed, so only swpFlags such as a frame refresh take effect.
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
    const DWORD style = GetExStyle();
    const DWORD updated = (style & ~remove) | add;
    if (style == updated) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(updated));
    if (swpFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CWnd::GetWindowText(CStringW& text) const {
    // The buffer holds the text plus its terminator. Resizing to the copied count drops the
    // terminator, and any slack if the text got shorter in the meantime.
    const int length = ::GetWindowTextLengthW(m_hWnd);
    text.assign(static_cast<std::size_t>(length) + 1, u'\0');
    const int copied = ::GetWindowTextW(m_hWnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied));
}

void CWnd::ClientToScreen(LPRECT rect) const {
    // Both corners are converted as points, so the rectangle keeps its size under a plain offset.
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ClientToScreen(m_hWnd, &corners[0]);
    ::ClientToScreen(m_hWnd, &corners[1]);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void CWnd::ScreenToClient(LPRECT rect) const {
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    ::ScreenToClient(m_hWnd, &corners[0]);
    ::ScreenToClient(m_hWnd, &corners[1]);
    *rect = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// A null target maps to screen coordinates, as ::MapWindowPoints does for a null window.
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, points, count);
}

// The rectangle is passed as its two corner points.
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
    ::MapWindowPoints(m_hWnd, to ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn* region, UINT flags) {
    return ::RedrawWindow(m_hWnd, rect, region ? static_cast<HRGN>(*region) : nullptr, flags);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const {
    // Each child gets the message before its own descendants. With deep set, the recursion uses a
    // stack wrapper; because it is temporary, it leaves the window alone when it goes out of
    // scope.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, message, wParam, lParam);
        if (deep) {
            CWnd wrapper(child);
            wrapper.SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

void CWnd::PostNcDestroy() {}
void CWnd::PreSubclassWindow() {}

// These default handlers pass the current message unchanged to DefWindowProc, so an override that
// calls its base keeps the default behaviour.
int CWnd::OnCreate(LPCREATESTRUCTW) {
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnMouseLeave() {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
void CWnd::OnSysColorChange() {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}

LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The previous message is saved and restored around the handler, so a message sent from inside
    // a handler leaves Default() and reflection correct for the outer message.
    MSG& current = CurrentMessage();
    const MSG saved = current;
    current = MSG{hwnd, message, wParam, lParam};
    const LRESULT result = wnd->WindowProc(message, wParam, lParam);
    current = saved;
    // WM_NCDESTROY is a window's last message. After the handler runs, an object still bound to
    // the window is unbound, loses its saved procedure and gets PostNcDestroy.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == wnd) {
        wnd->Detach();
        wnd->m_pfnSuper = nullptr;
        wnd->PostNcDestroy();
    }
    return result;
}

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    // A window with no bound object, for instance one whose object has let go of it, gets plain
    // default handling.
    if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    return AfxCallWndProc(wnd, hwnd, message, wParam, lParam);
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // The name encodes the style and the three handles, so equal arguments share one class. The
    // set owns the names, and its nodes never move, so the returned pointer stays valid for the
    // life of the program.
    static std::set<std::u16string> names;
    const std::u16string name =
        platform::FormatString(u"Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                               static_cast<void*>(background), static_cast<void*>(icon));
    const auto [it, added] = names.insert(name);
    if (added) {
        WNDCLASSW wc;
        wc.style = classStyle;
        wc.lpfnWndProc = &AfxWndProc;
        wc.hCursor = cursor;
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = it->c_str();
        ::RegisterClassW(&wc);
    }
    return it->c_str();
}

BOOL AfxPreTranslateMessage(MSG* msg) {
    // A null stop lets the walk climb all the way to the top-level window.
    return msg && CWnd::WalkPreTranslateTree(nullptr, msg);
}

BOOL AfxPumpMessage() {
    MSG msg;
    // Returns FALSE on WM_QUIT without dispatching it.
    if (!::GetMessageW(&msg, nullptr, 0, 0)) return FALSE;
    TranslateAndDispatch(msg);
    return TRUE;
}

int AfxRunMessageLoop() {
    MSG msg;
    for (;;) {
        // Temporary wrappers are cleared only when the queue is empty and dispatchDepth is 0, so a
        // pointer from FromHandle lasts through the handling of a message.
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && platform::core::State().dispatchDepth == 0)
            CWnd::DeleteTempMap();
        // Returns the exit code carried by WM_QUIT.
        if (!::GetMessageW(&msg, nullptr, 0, 0)) return static_cast<int>(msg.wParam);
        TranslateAndDispatch(msg);
    }
}
