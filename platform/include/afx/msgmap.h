// Message maps: each framework class keeps a static table binding messages, commands and
// notifications to its member handlers, chained to its base class's table. An entry holds a thunk
// generated from the handler's member pointer, so every binding is checked by the compiler and
// nothing is cast through unions.
#pragma once

#include "afx/geometry.h"
#include "afx/object.h"
#include "win/messages.h"

// Only the names are needed here: the thunks and handler signatures below use pointers to these
// classes.
class CCmdTarget;
class CWnd;
class CDC;
class CScrollBar;

// Reflected notifications arrive at the child as WM_REFLECT_BASE + the parent's message.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;
// The nCode stored by ON_COMMAND and ON_COMMAND_RANGE. A WM_COMMAND carrying code 0 therefore
// matches those entries and not the ON_CONTROL ones, which are keyed by a notification code.
inline constexpr UINT CN_COMMAND = 0;

// True when the handler took the message; `result` is what the window procedure returns.
using AFX_PMSG = bool (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, LRESULT& result);

// One row of a class's table, produced by the macros below. A table ends with a row whose nMessage
// is 0, which END_MESSAGE_MAP appends.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage;            // window message, WM_COMMAND, WM_NOTIFY or a reflected message; 0 ends
    UINT nCode;               // notification code for commands and notifications
    UINT nID;                 // first control or command id
    UINT nLastID;             // last id of the range
    const UINT* pnRegistered; // registered message number, read when the message arrives
    // A thunk specialised for one handler signature. It does all the unpacking of wParam and
    // lParam, so the dispatcher can treat every row alike.
    AFX_PMSG pfn;
};

// Links to the base table through a function rather than a pointer. Each table is then a
// function-local static built on first use, so the chain can be walked regardless of the order of
// static initialization across files.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    // Holds the entries of this class only; inherited bindings are reached by following
    // pfnGetBaseMap.
    const AFX_MSGMAP_ENTRY* lpEntries;
};

namespace afx {

// Only the specialization below is defined, and it matches non-const, non-noexcept member
// functions. A handler declared const or noexcept finds no match and fails to compile.
template <typename F> struct MemberTraits;
template <typename R, typename C, typename... A> struct MemberTraits<R (C::*)(A...)> { using Class = C; };
// The class that declares handler F, used as the target of the downcast in Self.
template <auto F> using ClassOf = typename MemberTraits<decltype(F)>::Class;
// An unchecked static_cast. It is correct only when the target really is a ClassOf<F>, which holds
// when the entry was reached through the map chain of the target's own class.
template <auto F> ClassOf<F>& Self(CCmdTarget* target) {
    return *static_cast<ClassOf<F>*>(target);
}

// Window objects for handles passed in messages; defined with CWnd.
CWnd* WndFromHandle(HWND hwnd);
// Used by the scroll thunk for lParam, which is null for a window's own scroll bars.
CScrollBar* ScrollBarFromHandle(HWND hwnd);
// Resolved when the handler's class uses it, where the device-context class is complete.
template <typename DC = CDC> DC* DcFromHandle(HDC hdc) {
    // The call depends on DC, so name lookup waits until instantiation; a thunk that never calls
    // this needs no complete CDC.
    return DC::FromHandle(hdc);
}

namespace thunk {

// Signed extraction keeps positions left of or above the origin negative: a low word of 0xFFFF
// gives x = -1, not 65535.
inline CPoint PointOf(LPARAM lp) {
    return CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
}

// For handlers that take nothing: the result is 0 and the message counts as handled.
template <auto F> bool Void(CCmdTarget* t, WPARAM, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)();
    r = 0;
    return true;
}
// wParam carries the key and button state flags, and lParam the client-area position.
template <auto F> bool Mouse(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(wp), PointOf(lp));
    r = 0;
    return true;
}
// The wheel delta in the high word is signed, so 0xFF88 becomes -120. The handler's return value
// is what the window procedure returns.
template <auto F> bool Wheel(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    r = (Self<F>(t).*F)(LOWORD(wp), static_cast<short>(HIWORD(wp)), PointOf(lp));
    return true;
}
// The low word is the new client width and the high word the height, each read unsigned in
// 0..65535; wParam is the kind of sizing.
template <auto F> bool Size(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(wp), static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp))),
                    static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lp))));
    r = 0;
    return true;
}
// The handler's int becomes the result; under the platform's rules, -1 ends window creation.
template <auto F> bool Create(CCmdTarget* t, WPARAM, LPARAM lp, LRESULT& r) {
    r = (Self<F>(t).*F)(reinterpret_cast<LPCREATESTRUCTW>(lp));
    return true;
}
// Shared by key and character messages: wParam is the key or character code, the low word of
// lParam the repeat count, and the high word the flags.
template <auto F> bool Key(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(wp), static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lp))),
                    static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lp))));
    r = 0;
    return true;
}
// wParam is the id given when the timer was set.
template <auto F> bool Timer(CCmdTarget* t, WPARAM wp, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT_PTR>(wp));
    r = 0;
    return true;
}
// wParam is the other window in the focus change and may be null; WndFromHandle receives it as
// given.
template <auto F> bool Focus(CCmdTarget* t, WPARAM wp, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)(WndFromHandle(reinterpret_cast<HWND>(wp)));
    r = 0;
    return true;
}
// The low word of wParam is the scroll code and the high word a 16-bit position; lParam is a
// scroll-bar control handle.
template <auto F> bool Scroll(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(LOWORD(wp)), static_cast<UINT>(HIWORD(wp)),
                    ScrollBarFromHandle(reinterpret_cast<HWND>(lp)));
    r = 0;
    return true;
}
// The handler returns nonzero when it erased the background, and that value becomes the result.
template <auto F> bool EraseBackground(CCmdTarget* t, WPARAM wp, LPARAM, LRESULT& r) {
    r = (Self<F>(t).*F)(DcFromHandle(reinterpret_cast<HDC>(wp)));
    return true;
}
// wParam is the window under the cursor, the low word of lParam the hit-test code and the high
// word the mouse message. A nonzero return tells the platform the cursor was set.
template <auto F> bool SetCursor(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    r = (Self<F>(t).*F)(WndFromHandle(reinterpret_cast<HWND>(wp)),
                        static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lp))),
                        static_cast<UINT>(HIWORD(static_cast<std::uintptr_t>(lp))));
    return true;
}
// For handlers returning an unsigned code, which is widened into the result.
template <auto F> bool ReturnUint(CCmdTarget* t, WPARAM, LPARAM, LRESULT& r) {
    r = static_cast<LRESULT>((Self<F>(t).*F)());
    return true;
}
// wParam is nonzero when the window is being enabled.
template <auto F> bool Enable(CCmdTarget* t, WPARAM wp, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<BOOL>(wp));
    r = 0;
    return true;
}
// Unlike the focus thunk, the window gaining capture comes in lParam, not wParam.
template <auto F> bool CaptureChanged(CCmdTarget* t, WPARAM, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(WndFromHandle(reinterpret_cast<HWND>(lp)));
    r = 0;
    return true;
}
// wParam is the window clicked, and the point is in screen coordinates; a keyboard-invoked (-1,-1)
// comes through as CPoint(-1,-1).
template <auto F> bool ContextMenu(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(WndFromHandle(reinterpret_cast<HWND>(wp)), PointOf(lp));
    r = 0;
    return true;
}
// The handler edits the MINMAXINFO in place; nothing else is returned.
template <auto F> bool MinMax(CCmdTarget* t, WPARAM, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(reinterpret_cast<MINMAXINFO*>(lp));
    r = 0;
    return true;
}
// wParam is the hit-test code, and the point is in screen coordinates, unlike the client points
// passed by Mouse.
template <auto F> bool NcMouse(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(wp), PointOf(lp));
    r = 0;
    return true;
}
// wParam says whether the window is shown or hidden, and lParam gives the reason.
template <auto F> bool ShowWindow(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<BOOL>(wp), static_cast<UINT>(lp));
    r = 0;
    return true;
}
// Passes wParam and lParam through unchanged and returns the handler's LRESULT, for messages that
// have no typed thunk.
template <auto F> bool Message(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    r = (Self<F>(t).*F)(wp, lp);
    return true;
}
// Same shape as Void, used by command entries; the command id is not passed to the handler.
template <auto F> bool Command(CCmdTarget* t, WPARAM, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)();
    r = 0;
    return true;
}
// Only the low word of wParam holds the id, so one handler can tell which member of its range
// fired.
template <auto F> bool CommandRange(CCmdTarget* t, WPARAM wp, LPARAM, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(LOWORD(wp)));
    r = 0;
    return true;
}
// The result is 0 either way. A FALSE from the handler reports the message as not taken, so
// handling goes on elsewhere.
template <auto F> bool ControlReflectEx(CCmdTarget* t, WPARAM, LPARAM, LRESULT& r) {
    r = 0;
    return (Self<F>(t).*F)() != 0;
}
// The handler writes the result through its pointer; if it does not, r keeps the value the caller
// gave it.
template <auto F> bool Notify(CCmdTarget* t, WPARAM, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(reinterpret_cast<NMHDR*>(lp), &r);
    return true;
}
// Same call as Notify, but a zero return leaves the message untaken, so the search continues.
template <auto F> bool NotifyEx(CCmdTarget* t, WPARAM, LPARAM lp, LRESULT& r) {
    return (Self<F>(t).*F)(reinterpret_cast<NMHDR*>(lp), &r) != 0;
}
// For WM_NOTIFY the whole wParam is the sending control's id, so no word is extracted.
template <auto F> bool NotifyRange(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    (Self<F>(t).*F)(static_cast<UINT>(wp), reinterpret_cast<NMHDR*>(lp), &r);
    return true;
}
// A null brush lets the parent's handling continue.
template <auto F> bool CtlColorReflect(CCmdTarget* t, WPARAM wp, LPARAM lp, LRESULT& r) {
    // lParam is the control-type code, and the brush handle itself becomes the result.
    const HBRUSH brush = (Self<F>(t).*F)(DcFromHandle(reinterpret_cast<HDC>(wp)), static_cast<UINT>(lp));
    r = reinterpret_cast<LRESULT>(brush);
    return brush != nullptr;
}

} // namespace thunk
} // namespace afx

// Commands and notifications the message maps route.
class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // WM_COMMAND routing: entries of the map chain bound to (nID, nCode). Views and frames widen the
    // route by overriding this.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* extra, void* handlerInfo);

    // Returns this class's own table; a derived table links to it by name through pfnGetBaseMap.
    static const AFX_MSGMAP* GetThisMessageMap();
    // Virtual so that dispatch starts from the table of the object's dynamic class; each class
    // with a map overrides it through DECLARE_MESSAGE_MAP.
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // The first entry along the chain that matches and takes the message.
    bool DispatchEntries(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

// Uses override, so it compiles only in classes derived from CCmdTarget. It leaves access at
// public for any members that follow it.
#define DECLARE_MESSAGE_MAP()                                                                                \
public:                                                                                                      \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

// Defines both functions. ThisClass names the class whose handlers the entry macros bind, and the
// table is a function-local static built on the first call.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                                      \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                                        \
        using ThisClass = theClass;                                                                          \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY messageEntries[] = {

// Closes the table with the all-zero terminator and links the map to the base's GetThisMessageMap.
// Ordinary name lookup finds the nearest ancestor that declares one, so a base without its own map
// passes the search on to its ancestor's.
#define END_MESSAGE_MAP()                                                                                    \
    { 0, 0, 0, 0, nullptr, nullptr }                                                                         \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]};             \
    return &messageMap;                                                                                      \
    }

#define AFX_MESSAGE_ENTRY(message, thunk) {message, 0, 0, 0, nullptr, &::afx::thunk::thunk},

// Each ON_WM_ macro binds a fixed handler name in ThisClass. Its signature must match what the
// thunk calls, here int OnCreate(LPCREATESTRUCTW), or the entry fails to compile.
#define ON_WM_CREATE() {WM_CREATE, 0, 0, 0, nullptr, &::afx::thunk::Create<&ThisClass::OnCreate>},
#define ON_WM_DESTROY() {WM_DESTROY, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnDestroy>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnPaint>},
#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnClose>},
// OnSize receives (UINT type, int cx, int cy) from the Size thunk.
#define ON_WM_SIZE() {WM_SIZE, 0, 0, 0, nullptr, &::afx::thunk::Size<&ThisClass::OnSize>},
#define ON_WM_ERASEBKGND()                                                                                   \
    {WM_ERASEBKGND, 0, 0, 0, nullptr, &::afx::thunk::EraseBackground<&ThisClass::OnEraseBkgnd>},
// Mouse-button and mouse-move handlers take (UINT flags, CPoint point) through the Mouse thunk.
#define ON_WM_LBUTTONDOWN()                                                                                  \
    {WM_LBUTTONDOWN, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnLButtonDown>},
#define ON_WM_LBUTTONUP() {WM_LBUTTONUP, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnLButtonUp>},
#define ON_WM_LBUTTONDBLCLK()                                                                                \
    {WM_LBUTTONDBLCLK, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnLButtonDblClk>},
#define ON_WM_RBUTTONDOWN()                                                                                  \
    {WM_RBUTTONDOWN, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnRButtonDown>},
#define ON_WM_RBUTTONUP() {WM_RBUTTONUP, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnRButtonUp>},
#define ON_WM_RBUTTONDBLCLK()                                                                                \
    {WM_RBUTTONDBLCLK, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnRButtonDblClk>},
#define ON_WM_MBUTTONDOWN()                                                                                  \
    {WM_MBUTTONDOWN, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnMButtonDown>},
#define ON_WM_MBUTTONUP() {WM_MBUTTONUP, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnMButtonUp>},
#define ON_WM_MOUSEMOVE() {WM_MOUSEMOVE, 0, 0, 0, nullptr, &::afx::thunk::Mouse<&ThisClass::OnMouseMove>},
// Unlike the other mouse handlers, OnMouseWheel returns a value, and it becomes the result.
#define ON_WM_MOUSEWHEEL() {WM_MOUSEWHEEL, 0, 0, 0, nullptr, &::afx::thunk::Wheel<&ThisClass::OnMouseWheel>},
#define ON_WM_MOUSELEAVE() {WM_MOUSELEAVE, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnMouseLeave>},
#define ON_WM_KEYDOWN() {WM_KEYDOWN, 0, 0, 0, nullptr, &::afx::thunk::Key<&ThisClass::OnKeyDown>},
#define ON_WM_KEYUP() {WM_KEYUP, 0, 0, 0, nullptr, &::afx::thunk::Key<&ThisClass::OnKeyUp>},
#define ON_WM_SYSKEYDOWN() {WM_SYSKEYDOWN, 0, 0, 0, nullptr, &::afx::thunk::Key<&ThisClass::OnSysKeyDown>},
// OnChar goes through Key, so it gets the character, repeat count and flags just like a key
// handler.
#define ON_WM_CHAR() {WM_CHAR, 0, 0, 0, nullptr, &::afx::thunk::Key<&ThisClass::OnChar>},
#define ON_WM_TIMER() {WM_TIMER, 0, 0, 0, nullptr, &::afx::thunk::Timer<&ThisClass::OnTimer>},
// Focus handlers get the other window as a CWnd*, which may be null.
#define ON_WM_SETFOCUS() {WM_SETFOCUS, 0, 0, 0, nullptr, &::afx::thunk::Focus<&ThisClass::OnSetFocus>},
#define ON_WM_KILLFOCUS() {WM_KILLFOCUS, 0, 0, 0, nullptr, &::afx::thunk::Focus<&ThisClass::OnKillFocus>},
// OnHScroll and OnVScroll receive (code, position, scroll bar) from the Scroll thunk.
#define ON_WM_HSCROLL() {WM_HSCROLL, 0, 0, 0, nullptr, &::afx::thunk::Scroll<&ThisClass::OnHScroll>},
#define ON_WM_VSCROLL() {WM_VSCROLL, 0, 0, 0, nullptr, &::afx::thunk::Scroll<&ThisClass::OnVScroll>},
#define ON_WM_SETCURSOR() {WM_SETCURSOR, 0, 0, 0, nullptr, &::afx::thunk::SetCursor<&ThisClass::OnSetCursor>},
// OnGetDlgCode returns the dialog code, which the platform reads as the result.
#define ON_WM_GETDLGCODE()                                                                                   \
    {WM_GETDLGCODE, 0, 0, 0, nullptr, &::afx::thunk::ReturnUint<&ThisClass::OnGetDlgCode>},
#define ON_WM_SYSCOLORCHANGE()                                                                               \
    {WM_SYSCOLORCHANGE, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnSysColorChange>},
#define ON_WM_ENABLE() {WM_ENABLE, 0, 0, 0, nullptr, &::afx::thunk::Enable<&ThisClass::OnEnable>},
#define ON_WM_CAPTURECHANGED()                                                                               \
    {WM_CAPTURECHANGED, 0, 0, 0, nullptr, &::afx::thunk::CaptureChanged<&ThisClass::OnCaptureChanged>},
#define ON_WM_CANCELMODE() {WM_CANCELMODE, 0, 0, 0, nullptr, &::afx::thunk::Void<&ThisClass::OnCancelMode>},
#define ON_WM_CONTEXTMENU()                                                                                  \
    {WM_CONTEXTMENU, 0, 0, 0, nullptr, &::afx::thunk::ContextMenu<&ThisClass::OnContextMenu>},
#define ON_WM_GETMINMAXINFO()                                                                                \
    {WM_GETMINMAXINFO, 0, 0, 0, nullptr, &::afx::thunk::MinMax<&ThisClass::OnGetMinMaxInfo>},
#define ON_WM_NCLBUTTONDOWN()                                                                                \
    {WM_NCLBUTTONDOWN, 0, 0, 0, nullptr, &::afx::thunk::NcMouse<&ThisClass::OnNcLButtonDown>},
#define ON_WM_SHOWWINDOW()                                                                                   \
    {WM_SHOWWINDOW, 0, 0, 0, nullptr, &::afx::thunk::ShowWindow<&ThisClass::OnShowWindow>},
// OnThemeChanged takes the raw WPARAM and LPARAM and returns LRESULT through the Message thunk.
#define ON_WM_THEMECHANGED()                                                                                 \
    {WM_THEMECHANGED, 0, 0, 0, nullptr, &::afx::thunk::Message<&ThisClass::OnThemeChanged>},

// LRESULT Handler(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn)                                                                       \
    {message, 0, 0, 0, nullptr, &::afx::thunk::Message<&ThisClass::memberFxn>},
// `message` is a UINT variable holding the registered number; it is read when messages arrive.
#define ON_REGISTERED_MESSAGE(message, memberFxn)                                                            \
    {0xC000, 0, 0, 0, &message, &::afx::thunk::Message<&ThisClass::memberFxn>},

// void Handler()
#define ON_COMMAND(id, memberFxn)                                                                            \
    {WM_COMMAND,                                                                                             \
     CN_COMMAND,                                                                                             \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::afx::thunk::Command<&ThisClass::memberFxn>},
// void Handler(UINT id)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    {WM_COMMAND,                                                                                             \
     CN_COMMAND,                                                                                             \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(idLast),                                                                              \
     nullptr,                                                                                                \
     &::afx::thunk::CommandRange<&ThisClass::memberFxn>},
// A single id goes in both nID and nLastID, with the notification code in nCode, so only that
// control sending that code matches.
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    {WM_COMMAND,                                                                                             \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::afx::thunk::Command<&ThisClass::memberFxn>},
// BN_CLICKED from the button with this id, routed through ON_CONTROL.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
// void Handler() at the control itself; the parent no longer sees the notification.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                           \
     static_cast<UINT>(code),                                                                                \
     0,                                                                                                      \
     0,                                                                                                      \
     nullptr,                                                                                                \
     &::afx::thunk::Command<&ThisClass::memberFxn>},
// BOOL Handler(): FALSE lets the parent handle the notification too.
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                               \
    {WM_REFLECT_BASE + WM_COMMAND,                                                                           \
     static_cast<UINT>(code),                                                                                \
     0,                                                                                                      \
     0,                                                                                                      \
     nullptr,                                                                                                \
     &::afx::thunk::ControlReflectEx<&ThisClass::memberFxn>},

// void Handler(NMHDR*, LRESULT*)
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    {WM_NOTIFY,                                                                                              \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::afx::thunk::Notify<&ThisClass::memberFxn>},
// BOOL Handler(NMHDR*, LRESULT*): FALSE lets the search continue.
#define ON_NOTIFY_EX(code, id, memberFxn)                                                                    \
    {WM_NOTIFY,                                                                                              \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(id),                                                                                  \
     nullptr,                                                                                                \
     &::afx::thunk::NotifyEx<&ThisClass::memberFxn>},
// void Handler(UINT id, NMHDR*, LRESULT*)
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                         \
    {WM_NOTIFY,                                                                                              \
     static_cast<UINT>(code),                                                                                \
     static_cast<UINT>(id),                                                                                  \
     static_cast<UINT>(idLast),                                                                              \
     nullptr,                                                                                                \
     &::afx::thunk::NotifyRange<&ThisClass::memberFxn>},
// Reflected entries store 0 for both ids. This one uses the same Notify thunk as ON_NOTIFY, so the
// handler writes the result through its LRESULT pointer.
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                            \
     static_cast<UINT>(code),                                                                                \
     0,                                                                                                      \
     0,                                                                                                      \
     nullptr,                                                                                                \
     &::afx::thunk::Notify<&ThisClass::memberFxn>},
// BOOL Handler(NMHDR*, LRESULT*): FALSE lets the parent handle the notification too.
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    {WM_REFLECT_BASE + WM_NOTIFY,                                                                            \
     static_cast<UINT>(code),                                                                                \
     0,                                                                                                      \
     0,                                                                                                      \
     nullptr,                                                                                                \
     &::afx::thunk::NotifyEx<&ThisClass::memberFxn>},
// HBRUSH CtlColor(CDC*, UINT nCtlColor)
#define ON_WM_CTLCOLOR_REFLECT()                                                                             \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0, nullptr, &::afx::thunk::CtlColorReflect<&ThisClass::CtlColor>},
