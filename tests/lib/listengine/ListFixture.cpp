#include "ListFixture.h"

#include "internal/system_classes.h"

#include <cstdlib>
#include <filesystem>

namespace listtest {

namespace {

constexpr const WCHAR* kHostClass = u"KarvoListTestHost";

LRESULT HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        Notification note;
        note.code = header->code;
        note.idFrom = header->idFrom;
        note.from = header->hwndFrom;
        if (header->code == LVN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
            if (ListFixture::DisplayInfoAnswer()) ListFixture::DisplayInfoAnswer()(info->item);
            note.item = info->item;
            note.row = info->item.iItem;
        } else if (header->code == LVN_DELETEITEM || header->code == LVN_INSERTITEM) {
            note.row = reinterpret_cast<NMLISTVIEW*>(lParam)->iItem;
        }
        ListFixture::Received().push_back(note);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

std::vector<Notification>& ListFixture::Received() {
    static std::vector<Notification> received;
    return received;
}

std::vector<Notification> ListFixture::Of(UINT code) {
    std::vector<Notification> matching;
    for (const Notification& note : Received())
        if (note.code == code) matching.push_back(note);
    return matching;
}

std::function<void(LVITEMW&)>& ListFixture::DisplayInfoAnswer() {
    static std::function<void(LVITEMW&)> answer;
    return answer;
}

void ListFixture::SetUpTestSuite() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::SetBackend(platform::CreateHeadlessBackend());
    platform::UseVirtualClock();
    // The window manager registers the platform's control classes on first use once it asks the
    // controls for them; until then the scroll-bar class is registered here.
    WNDCLASSW scrollBar{};
    if (!GetClassInfoW(nullptr, u"SCROLLBAR", &scrollBar))
        platform::internal::RegisterSystemClass(u"SCROLLBAR");
    WNDCLASSW wc{};
    wc.lpfnWndProc = &HostProc;
    wc.lpszClassName = kHostClass;
    RegisterClassW(&wc);
}

void ListFixture::SetUp() {
    Received().clear();
    DisplayInfoAnswer() = nullptr;
    host_ = CreateWindowExW(0, kHostClass, u"host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(host_, nullptr);
    SetFocus(host_);
}

void ListFixture::TearDown() {
    list_.reset();
    if (IsWindow(host_)) DestroyWindow(host_);
    Pump();
    DisplayInfoAnswer() = nullptr;
}

void ListFixture::Pump() {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

platform::SurfacePtr ListFixture::Paint() {
    if (HWND list = ListWindow()) UpdateWindow(list);
    Pump();
    return platform::CaptureWindow(ListWindow());
}

void ListFixture::Save(const std::string& name) {
    const char* dir = std::getenv("KARVO_BINARY_DIR");
    const std::filesystem::path folder =
        dir ? std::filesystem::path(dir) / "test-screens" : std::filesystem::temp_directory_path() / "karvo-test-screens";
    std::filesystem::create_directories(folder);
    platform::SaveWindowPng(ListWindow(), (folder / (name + ".png")).string());
}

} // namespace listtest
