/*
 * Sets up each list test and reads back what the list told its parent. SetUp tells the harness
 * parent which notification payloads to copy, and Received decodes only those codes into
 * Notification values. AnswerDisplayInfo makes a popup owner the list's notify window: OwnerProc
 * fills each LVN_GETDISPINFOW item through a callback held in one function-local static, then
 * forwards the same message to the list's parent so the test can see it. TearDown clears that
 * callback and destroys the list before the owner.
 */
#include "ListFixture.h"

namespace listtest {

namespace {

constexpr const WCHAR* kOwnerClass = u"KarvoListTestOwner";

// A window procedure cannot reach the fixture, so the callback lives here; TearDown empties it so
// a later test's owner never calls a stale answer.
std::function<void(LVITEMW&)>& OwnerAnswer() {
    static std::function<void(LVITEMW&)> answer;
    return answer;
}

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The message is handled only while an answer is set; otherwise it falls through to
    // DefWindowProcW.
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == LVN_GETDISPINFOW && OwnerAnswer()) {
        OwnerAnswer()(reinterpret_cast<NMLVDISPINFOW*>(lParam)->item);
        // The parent hears of it too, so the test sees what was asked.
        return SendMessageW(GetParent(reinterpret_cast<NMHDR*>(lParam)->hwndFrom), message, wParam, lParam);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

void ListFixture::SetUp() {
    PlatformTest::SetUp();
    // Only these three codes keep their payloads, and Received reads As<> only for them.
    Parent().KeepPayloadOf<NMLVDISPINFOW>(LVN_GETDISPINFOW);
    Parent().KeepPayloadOf<NMLISTVIEW>(LVN_DELETEITEM);
    Parent().KeepPayloadOf<NMLISTVIEW>(LVN_INSERTITEM);
}

void ListFixture::TearDown() {
    // The list goes first, while its notify window still exists.
    list_.reset();
    if (owner_ && IsWindow(owner_)) DestroyWindow(owner_);
    OwnerAnswer() = nullptr;
    PlatformTest::TearDown();
}

std::vector<Notification> ListFixture::Received() {
    std::vector<Notification> received;
    for (const karvo::test::RecordedNotify& recorded : Parent().Notifications()) {
        Notification note;
        note.code = recorded.code;
        note.idFrom = recorded.idFrom;
        note.from = recorded.hwndFrom;
        if (recorded.code == LVN_GETDISPINFOW) {
            note.item = recorded.As<NMLVDISPINFOW>().item;
            // Other codes leave row at -1.
            note.row = note.item.iItem;
        } else if (recorded.code == LVN_DELETEITEM || recorded.code == LVN_INSERTITEM) {
            note.row = recorded.As<NMLISTVIEW>().iItem;
        }
        received.push_back(note);
    }
    return received;
}

std::vector<Notification> ListFixture::Of(UINT code) {
    std::vector<Notification> matching;
    for (const Notification& note : Received())
        if (note.code == code) matching.push_back(note);
    return matching;
}

HWND ListFixture::AnswerDisplayInfo(SECListCtrl& list, std::function<void(LVITEMW&)> answer) {
    WNDCLASSW existing{};
    // The class is registered once per process; later calls find it and skip registration.
    if (!GetClassInfoW(nullptr, kOwnerClass, &existing)) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &OwnerProc;
        wc.lpszClassName = kOwnerClass;
        RegisterClassW(&wc);
    }
    // Each call makes a new owner, and owner_ keeps only the latest one for TearDown.
    owner_ =
        CreateWindowExW(0, kOwnerClass, u"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    OwnerAnswer() = std::move(answer);
    list.SetNotifyWnd(CWnd::FromHandle(owner_));
    return owner_;
}

platform::SurfacePtr ListFixture::Paint() {
    // UpdateWindow paints any invalid region at once; Pump then runs queued messages before the
    // capture.
    if (HWND list = ListWindow()) UpdateWindow(list);
    Pump();
    return platform::CaptureWindow(ListWindow());
}

} // namespace listtest
