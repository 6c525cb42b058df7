// Message maps: dispatch by message, chaining to the base class's map, commands, notifications
// and their reflection to the child that sent them; run-time classes.
#include "afx/dc.h"
#include "afx/exceptions.h"
#include "afx/wnd.h"
#include "message_recorder.h"
#include "support/platform_test.h"
#include "win/gdi.h"

#include <gmock/gmock.h>

namespace karvo::test {
namespace {

using ::testing::ElementsAre;

// Shared by DerivedWnd's ON_NOTIFY entries and ReflectingChild's ON_NOTIFY_REFLECT, so one code
// can be handled by the parent or by the child that sent it.
constexpr UINT kNotifyCode = static_cast<UINT>(-700);
// Travels in the high word of WM_COMMAND's wParam; both ON_CONTROL entries and
// ON_CONTROL_REFLECT_EX match on it.
constexpr UINT kCommandCode = 0x300;
// The function-local static registers the name once per process, so every fixture SetUp gets the
// same identifier.
UINT RegisteredPing() {
    static const UINT message = RegisterWindowMessageW(u"KarvoTestPing");
    return message;
}
// Read by DerivedWnd's ON_REGISTERED_MESSAGE entry; SetUp assigns it before creating the window
// that entry serves.
UINT g_ping = 0;

// Records each handled message as a string in calls, so tests can check which map entry ran and in
// what order.
class BaseWnd : public CWnd {
    DECLARE_DYNAMIC(BaseWnd)
public:
    std::vector<std::string> calls;

protected:
    // Forwards CWnd::OnCreate's return value, so creation goes on exactly as it would without this
    // entry.
    afx_msg int OnCreate(LPCREATESTRUCTW cs) {
        calls.push_back("create");
        return CWnd::OnCreate(cs);
    }
    // Example: a click at (12,34) with the button held gives "base-lbuttondown 12,34 L"; the
    // suffix appears only when MK_LBUTTON is set.
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
        calls.push_back("base-lbuttondown " + std::to_string(point.x) + "," + std::to_string(point.y) +
                        (flags & MK_LBUTTON ? " L" : ""));
    }
    afx_msg void OnTimer(UINT_PTR id) { calls.push_back("timer " + std::to_string(id)); }
    // With the 300x200 creation rectangle from SetUp, this records "size 300x200".
    afx_msg void OnSize(UINT, int cx, int cy) {
        calls.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

// Gives the class a run-time class without a factory, so RUNTIME_CLASS(BaseWnd)->CreateObject()
// yields nullptr in the lineage test.
IMPLEMENT_DYNAMIC(BaseWnd, CWnd)
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_TIMER()
ON_WM_SIZE()
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
    // Unlike BaseWnd, this class is creatable: its run-time class can build a new DerivedWnd
    // through CreateObject.
    DECLARE_DYNCREATE(DerivedWnd)
public:
protected:
    // DerivedWnd's own WM_TIMER entry is found before BaseWnd's. The explicit base call makes
    // WM_TIMER 4 record "derived-timer 4" and then "timer 4".
    afx_msg void OnTimer(UINT_PTR id) {
        calls.push_back("derived-timer " + std::to_string(id));
        BaseWnd::OnTimer(id);
    }
    // Returning TRUE reports the wheel as handled; one notch from the Wheel helper arrives as a
    // delta of 120.
    afx_msg BOOL OnMouseWheel(UINT, short delta, CPoint) {
        calls.push_back("wheel " + std::to_string(delta));
        return TRUE;
    }
    // The return value becomes SendMessage's result: WM_USER+1 with wParam 8 records "user 8" and
    // returns 99.
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM) {
        calls.push_back("user " + std::to_string(wParam));
        return 99;
    }
    afx_msg LRESULT OnPing(WPARAM, LPARAM) {
        calls.push_back("ping");
        return 5;
    }
    // Serves control ids 21 and 22. The value written to *result is what the sender's
    // SendMessage(WM_NOTIFY) returns, 11 in the routing test.
    afx_msg void OnChildNotify(NMHDR* header, LRESULT* result) {
        calls.push_back("parent-notify " + std::to_string(header->idFrom));
        *result = 11;
    }
    // Runs only for WM_COMMAND carrying kCommandCode and a control handle. In the reflection test
    // it runs only after the child's reflected handler declines.
    afx_msg void OnChildCommand() { calls.push_back("parent-command"); }
    afx_msg void OnButton() { calls.push_back("button"); }
    DECLARE_MESSAGE_MAP()
};

// Naming BaseWnd here links the run-time classes. The map below chains to BaseWnd's, which
// supplies the create, click and size handling that DerivedWnd lacks.
IMPLEMENT_DYNCREATE(DerivedWnd, BaseWnd)
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(WM_USER + 1, OnUser)
ON_REGISTERED_MESSAGE(g_ping, OnPing)
ON_NOTIFY(kNotifyCode, 21, OnChildNotify)
ON_NOTIFY(kNotifyCode, 22, OnChildNotify)
ON_CONTROL(kCommandCode, 21, OnChildCommand)
ON_CONTROL(kCommandCode, 22, OnChildCommand)
ON_BN_CLICKED(23, OnButton)
END_MESSAGE_MAP()

// A control that handles its own notifications: one always, one only sometimes.
class ReflectingChild : public CWnd {
public:
    std::vector<std::string> calls;
    // When TRUE, OnReflectedCommand returns FALSE, which lets the parent's ON_CONTROL entry run
    // after the child's handler.
    BOOL passOn = FALSE;

    // Sends WM_NOTIFY built from the control's own handle and id to its parent. The parent hands
    // it back to this object's reflect entry, and the result comes back through SendMessage into
    // lastResult.
    void Notify(UINT code) {
        NMHDR header{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code};
        lastResult = GetParent()->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    }
    // Packs the id into the low word and the code into the high word, with this control's handle
    // as lParam; a zero lParam would make it a menu command instead.
    void Command(UINT code) {
        GetParent()->SendMessage(WM_COMMAND,
                                 MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), static_cast<WORD>(code)),
                                 reinterpret_cast<LPARAM>(m_hWnd));
    }
    LRESULT lastResult = 0;

protected:
    // The 33 written here becomes the parent's SendMessage return value, which differs from the
    // parent handler's 11.
    afx_msg void OnReflectedNotify(NMHDR*, LRESULT* result) {
        calls.push_back("reflected-notify");
        *result = 33;
    }
    // The _EX form lets the return value choose: TRUE consumes the command, and FALSE passes it on
    // to the parent's map.
    afx_msg BOOL OnReflectedCommand() {
        calls.push_back("reflected-command");
        return !passOn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingChild, CWnd)
ON_NOTIFY_REFLECT(kNotifyCode, OnReflectedNotify)
ON_CONTROL_REFLECT_EX(kCommandCode, OnReflectedCommand)
END_MESSAGE_MAP()

// A control that paints its own background and chooses its colours when its parent asks.
class ColouredChild : public CWnd {
public:
    HDC erasedWith = nullptr;
    UINT askedKind = 0;
    // Created with the object and deleted in its destructor; CtlColor hands out this same handle,
    // and the colour test compares against it.
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    ~ColouredChild() override { DeleteObject(brush); }

protected:
    // The framework passes the raw HDC wrapped in a CDC; unwrapping it lets the test compare it
    // with the handle it sent. TRUE reports the background as erased.
    afx_msg BOOL OnEraseBkgnd(CDC* dc) {
        erasedWith = dc ? dc->GetSafeHdc() : nullptr;
        return TRUE;
    }
    // kind is the colour category counted from WM_CTLCOLORMSGBOX; a parent's WM_CTLCOLORSTATIC
    // arrives as WM_CTLCOLORSTATIC - WM_CTLCOLORMSGBOX.
    afx_msg HBRUSH CtlColor(CDC*, UINT kind) {
        askedKind = kind;
        return brush;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredChild, CWnd)
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class SubclassingWnd : public BaseWnd {
protected:
    // Runs during SubclassWindow before any message goes through the map, which makes
    // "presubclass" the first entry.
    void PreSubclassWindow() override { calls.push_back("presubclass"); }
};

// Takes Escape away from whatever child has the focus, as a dialog does with its keys.
class KeyEatingWnd : public CWnd {
public:
    // Returning TRUE for Escape's key-down removes it before translation, so the focused child
    // gets neither that WM_KEYDOWN nor a WM_CHAR for it. Every other message passes on.
    BOOL PreTranslateMessage(MSG* msg) override {
        return msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE ? TRUE : FALSE;
    }
};

class MessageMapTest : public PlatformTest {
protected:
    // g_ping must be set before CreateEx, since the registered-message entry compares against it.
    void SetUp() override {
        PlatformTest::SetUp();
        g_ping = RegisteredPing();
        ASSERT_TRUE(window.CreateEx(0, nullptr, u"derived", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                                    CWnd::FromHandle(ParentHandle()), 1));
    }
    // Created in SetUp, so each test starts with "create" and "size" already in calls.
    DerivedWnd window;
};

TEST_F(MessageMapTest, HandlersRunFromTheMostDerivedMapAndChainToTheBase) {
    EXPECT_THAT(window.calls, ElementsAre("create", "size 300x200"));
    window.calls.clear();
    // The three inputs below each exercise a different map: BaseWnd's own entry, an override that
    // calls its base, and a derived-only entry.
    Click(window.m_hWnd, {12, 34});
    window.SendMessage(WM_TIMER, 4);
    Wheel(window.m_hWnd, {5, 5}, 1);
    EXPECT_EQ(window.SendMessage(WM_USER + 1, 8), 99);
    EXPECT_EQ(window.SendMessage(g_ping), 5);
    EXPECT_THAT(window.calls, ElementsAre("base-lbuttondown 12,34 L", "derived-timer 4", "timer 4",
                                          "wheel 120", "user 8", "ping"));
    // Messages without an entry get the default handling.
    EXPECT_EQ(window.SendMessage(WM_GETTEXTLENGTH), 7);
}

TEST_F(MessageMapTest, NotificationsAndCommandsAreRoutedById) {
    CWnd button;
    // A real child window is needed, so that BN_CLICKED carries a control handle and counts as a
    // control command.
    ASSERT_TRUE(button.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &window, 23));
    window.calls.clear();
    // hwndFrom stays null: routing here depends only on idFrom and code.
    NMHDR header{nullptr, 21, kNotifyCode};
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 21, reinterpret_cast<LPARAM>(&header)), 11);
    header.idFrom = 30; // no entry for this id
    // No entry matches id 30, so the default result 0 comes back and nothing is recorded.
    EXPECT_EQ(window.SendMessage(WM_NOTIFY, 30, reinterpret_cast<LPARAM>(&header)), 0);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(23, BN_CLICKED), reinterpret_cast<LPARAM>(button.m_hWnd));
    // Without a control this is a menu command, which nobody maps here.
    window.SendMessage(WM_COMMAND, MAKEWPARAM(21, kCommandCode), 0);
    EXPECT_THAT(window.calls, ElementsAre("parent-notify 21", "button"));
}

TEST_F(MessageMapTest, ReflectionLetsTheChildHandleItsOwnNotifications) {
    ReflectingChild child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &window, 21));
    window.calls.clear();
    child.Notify(kNotifyCode);
    EXPECT_EQ(child.lastResult, 33);
    EXPECT_THAT(child.calls, ElementsAre("reflected-notify"));
    // Reflection consumed the notification, so the parent's own ON_NOTIFY entry for id 21 never
    // ran.
    EXPECT_TRUE(window.calls.empty()); // the parent never saw it
    child.Command(kCommandCode);
    // With passOn FALSE, the reflected handler returns TRUE and the parent's ON_CONTROL entry is
    // skipped.
    EXPECT_TRUE(window.calls.empty());
    child.passOn = TRUE; // the _EX handler declines: the parent gets it too
    child.Command(kCommandCode);
    EXPECT_THAT(window.calls, ElementsAre("parent-command"));
    EXPECT_THAT(child.calls, ElementsAre("reflected-notify", "reflected-command", "reflected-command"));
}

TEST_F(MessageMapTest, DeviceContextHandlersGetFrameworkObjects) {
    ColouredChild child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 10, 10), &window, 24));
    const HDC dc = GetDC(child.m_hWnd);
    EXPECT_EQ(child.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), TRUE);
    EXPECT_EQ(child.erasedWith, dc);
    // The parent's WM_CTLCOLORSTATIC is answered by the control that it is about.
    const LRESULT brush = window.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                             reinterpret_cast<LPARAM>(child.m_hWnd));
    // The parent's answer is the child's brush, chosen by the reflect entry from the control
    // handle in lParam.
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), child.brush);
    EXPECT_EQ(child.askedKind, WM_CTLCOLORSTATIC - WM_CTLCOLORMSGBOX);
    ReleaseDC(child.m_hWnd, dc);
}

TEST_F(MessageMapTest, RunTimeClassesKnowTheirLineage) {
    EXPECT_TRUE(window.IsKindOf(RUNTIME_CLASS(BaseWnd)));
    EXPECT_TRUE(window.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(window.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(window.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_STREQ(window.GetRuntimeClass()->m_lpszClassName, "DerivedWnd");
    // The schema word reads 0xFFFF for this run-time class.
    EXPECT_EQ(window.GetRuntimeClass()->m_wSchema, 0xFFFFu);
    EXPECT_EQ(RUNTIME_CLASS(DerivedWnd)->GetBaseClass(), RUNTIME_CLASS(BaseWnd));
    // BaseWnd was declared dynamic but not creatable, so its run-time class builds nothing.
    EXPECT_EQ(RUNTIME_CLASS(BaseWnd)->CreateObject(), nullptr);
    // The caller owns the object CreateObject returns; the unique_ptr deletes it at scope end.
    std::unique_ptr<CObject> created(RUNTIME_CLASS(DerivedWnd)->CreateObject());
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(DerivedWnd)));
}

TEST_F(MessageMapTest, WindowObjectsBindToHandles) {
    EXPECT_EQ(CWnd::FromHandlePermanent(window.m_hWnd), &window);
    CWnd* parent = CWnd::FromHandle(ParentHandle());
    ASSERT_TRUE(parent);
    EXPECT_EQ(CWnd::FromHandlePermanent(ParentHandle()), nullptr); // a temporary wrapper
    EXPECT_EQ(window.GetParent()->m_hWnd, ParentHandle());
    // A value that names no window yields no wrapper at all.
    EXPECT_EQ(CWnd::FromHandle(reinterpret_cast<HWND>(0x777)), nullptr);

    // Subclassing a plain window routes its messages through a map, with the old procedure behind it.
    const HWND raw = CreateWindowExW(0, u"KarvoTestParent", u"raw", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20,
                                     ParentHandle(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(raw);
    SubclassingWnd wrapper;
    ASSERT_TRUE(wrapper.SubclassWindow(raw));
    wrapper.SendMessage(WM_TIMER, 9);
    EXPECT_THAT(wrapper.calls, ElementsAre("presubclass", "timer 9"));
    // WM_GETTEXTLENGTH has no map entry, so it reaches the original procedure, which reports the 3
    // characters of "raw".
    EXPECT_EQ(wrapper.GetWindowTextLength(), 3);
    // Unsubclassing hands the handle back and leaves the window alive, so the test must destroy it
    // itself.
    EXPECT_EQ(wrapper.UnsubclassWindow(), raw);
    EXPECT_TRUE(IsWindow(raw));
    DestroyWindow(raw);
}

TEST_F(MessageMapTest, AncestorsPreTranslateMessagesOfTheirChildren) {
    KeyEatingWnd eater;
    ASSERT_TRUE(eater.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), &window, 40));
    MessageRecorder recorder;
    const HWND focus = recorder.Create(eater.m_hWnd, WS_CHILD | WS_VISIBLE, {0, 0, 10, 10});
    SetFocus(focus);
    recorder.Clear();
    PressKey(VK_ESCAPE);
    PressKey('A');
    // Only 'A' reached the focused window: one key-down and its WM_CHAR, while Escape was eaten by
    // the ancestor.
    EXPECT_THAT(recorder.Messages(focus, {WM_KEYDOWN, WM_CHAR}), ElementsAre(WM_KEYDOWN, WM_CHAR));
    EXPECT_EQ(recorder.Log(focus, WM_KEYDOWN)[0].wParam, static_cast<WPARAM>('A'));
}

TEST_F(MessageMapTest, DestroyingTheWindowDetachesTheObject) {
    window.DestroyWindow();
    EXPECT_EQ(window.m_hWnd, nullptr);
    // With m_hWnd already null there is nothing to destroy, so the second call fails.
    EXPECT_FALSE(window.DestroyWindow());
}

// Counts how often its window life ends; WM_CREATE fails when asked to.
class LifeCountingWnd : public CWnd {
public:
    int ends = 0;
    bool failCreate = false;

protected:
    // Returning -1 from WM_CREATE makes the creation fail.
    afx_msg int OnCreate(LPCREATESTRUCTW) { return failCreate ? -1 : 0; }
    // Counts window-life endings; the test expects exactly one per failed creation.
    void PostNcDestroy() override { ++ends; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(LifeCountingWnd, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

// Every failed creation ends the object's window life exactly once, however early it fails, so an
// object that deletes itself there is neither leaked nor deleted twice.
TEST_F(MessageMapTest, FailedCreationEndsTheWindowLifeOnce) {
    struct Case {
        const char* name;
        bool failCreate;
        HWND parent;
    };
    // One failure comes from the object's own WM_CREATE handler, the other from a parent handle
    // that is not a window.
    const Case cases[] = {
        {"refused in WM_CREATE", true, ParentHandle()},
        {"parent handle not valid", false, reinterpret_cast<HWND>(0x777)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LifeCountingWnd wnd;
        wnd.failCreate = c.failCreate;
        EXPECT_FALSE(wnd.CreateEx(0, nullptr, nullptr, WS_CHILD, 0, 0, 10, 10, c.parent, nullptr, nullptr));
        EXPECT_EQ(wnd.m_hWnd, nullptr);
        // The count is checked per case on a fresh object, so an extra or missing PostNcDestroy
        // shows up as 2 or 0.
        EXPECT_EQ(wnd.ends, 1);
    }
}

// The exception `raise` throws, or nullptr when it throws nothing.
CException* CaughtFrom(void (*raise)()) {
    try {
        raise();
    } catch (CException* e) {
        return e;
    }
    // Only CException pointers are caught; any other throw propagates to the test.
    return nullptr;
}

TEST_F(MessageMapTest, ExceptionsAreSharedAndSurviveDelete) {
    struct Case {
        void (*raise)();
        CRuntimeClass* kind;
        std::u16string_view message;
    };
    const Case cases[] = {
        {AfxThrowResourceException, RUNTIME_CLASS(CResourceException),
         u"A required resource was unavailable."},
        {AfxThrowMemoryException, RUNTIME_CLASS(CMemoryException), u"Out of memory."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->m_lpszClassName));
        CException* first = CaughtFrom(c.raise);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->IsKindOf(c.kind));
        // Delete does not free these shared objects, so first stays valid for the checks below.
        first->Delete();
        // Every throw of a kind is the same object, and Delete leaves it alive.
        EXPECT_EQ(CaughtFrom(c.raise), first);
        WCHAR text[64];
        // The buffer holds 64 characters, enough for either expected message.
        ASSERT_TRUE(first->GetErrorMessage(text, 64));
        EXPECT_EQ(std::u16string_view(text), c.message);
    }
}

} // namespace
} // namespace karvo::test
