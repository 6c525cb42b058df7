/*
 * Provides the recording parent window. The first construction registers the class, and the window
 * is created with `this` as its creation parameter. Procedure binds the HWND to the object at
 * WM_NCCREATE through GWLP_USERDATA and unbinds it at WM_NCDESTROY. Handle appends WM_NOTIFY and
 * WM_COMMAND records for the test to inspect and passes every other message to DefWindowProcW.
 */
#include "support/test_parent_window.h"

#include "win/colors.h"

#include <algorithm>

namespace karvo::test {
namespace {

constexpr const WCHAR* kClassName = u"KarvoTestParent";

} // namespace

TestParentWindow::TestParentWindow(const RECT& r) {
    WNDCLASSW wc;
    // The class is registered only once, and later instances reuse the existing registration.
    if (!GetClassInfoW(nullptr, kClassName, &wc)) {
        wc = WNDCLASSW{};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &TestParentWindow::Procedure;
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = kClassName;
        RegisterClassW(&wc);
    }
    // hwnd_ is set by Procedure during WM_NCCREATE, before this call returns.
    CreateWindowExW(0, kClassName, u"Test parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, r.left, r.top,
                    r.right - r.left, r.bottom - r.top, nullptr, nullptr, nullptr, this);
}

TestParentWindow::~TestParentWindow() {
    // hwnd_ is null once WM_NCDESTROY has run, for example after TearDown destroyed all top-level
    // windows, so nothing is destroyed twice.
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

std::vector<RecordedNotify> TestParentWindow::NotificationsWithCode(UINT code) const {
    std::vector<RecordedNotify> out;
    std::copy_if(notifications_.begin(), notifications_.end(), std::back_inserter(out),
                 [code](const RecordedNotify& n) { return n.code == code; });
    return out;
}

void TestParentWindow::Clear() {
    notifications_.clear();
    commands_.clear();
}

LRESULT TestParentWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // Windows of this class made elsewhere carry no recorder and behave as plain windows.
        if (auto* creating = static_cast<TestParentWindow*>(
                reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams)) {
            creating->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
        }
    }
    // Messages that arrive before WM_NCCREATE find no object and get default handling.
    auto* self = reinterpret_cast<TestParentWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Unbinding stops late messages from reaching the object and keeps the destructor from
        // destroying the window again.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT TestParentWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && lParam) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        RecordedNotify record;
        record.code = header->code;
        record.idFrom = header->idFrom;
        record.hwndFrom = header->hwndFrom;
        record.wParam = wParam;
        const auto* bytes = reinterpret_cast<const BYTE*>(header);
        const auto kept = payloadBytes_.find(header->code);
        // Bytes are copied straight from the sender's record: the size registered by
        // KeepPayloadOf, or just the header.
        record.payload.assign(bytes, bytes + (kept == payloadBytes_.end() ? sizeof(NMHDR) : kept->second));
        notifications_.push_back(std::move(record));
        const auto it = results_.find(header->code);
        // Codes without a set result return 0.
        return it == results_.end() ? 0 : it->second;
    }
    if (message == WM_COMMAND) {
        // LOWORD is the control id, HIWORD the notification code and lParam the sending control.
        commands_.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        return 0;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

} // namespace karvo::test
