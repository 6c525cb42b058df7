// A visible top-level window that stands in for the parent of the control under test: it records
// every WM_NOTIFY and WM_COMMAND it receives and answers notifications as the test tells it.
#pragma once

#include "win/windows.h"

#include <cstring>
#include <map>
#include <vector>

namespace karvo::test {

struct RecordedNotify {
    UINT code = 0;
    UINT_PTR idFrom = 0;
    HWND hwndFrom = nullptr;
    WPARAM wParam = 0;
    std::vector<BYTE> payload; // the first bytes of the record, as many as the parent was told to keep

    // The payload as a record; the parent must have kept at least sizeof(T) bytes.
    template <typename T> T As() const {
        T value{};
        std::memcpy(&value, payload.data(), std::min(sizeof(T), payload.size()));
        return value;
    }
};

struct RecordedCommand {
    UINT id = 0;
    UINT code = 0;
    HWND control = nullptr;
};

class TestParentWindow {
public:
    TestParentWindow(const RECT& screenRect);
    ~TestParentWindow();
    TestParentWindow(const TestParentWindow&) = delete;
    TestParentWindow& operator=(const TestParentWindow&) = delete;

    HWND Handle() const { return hwnd_; }

    const std::vector<RecordedNotify>& Notifications() const { return notifications_; }
    const std::vector<RecordedCommand>& Commands() const { return commands_; }
    // Notifications with one code, in order.
    std::vector<RecordedNotify> NotificationsWithCode(UINT code) const;
    void Clear();

    // WM_NOTIFY records with this code are kept whole as a T; records of other codes keep their
    // header only, since the parent cannot know how large they are.
    template <typename T> void KeepPayloadOf(UINT code) {
        payloadBytes_[code] = std::max(sizeof(T), sizeof(NMHDR));
    }
    // What WM_NOTIFY with this code returns (0 unless set).
    void SetNotifyResult(UINT code, LRESULT result) { results_[code] = result; }

private:
    static LRESULT Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    std::vector<RecordedNotify> notifications_;
    std::vector<RecordedCommand> commands_;
    std::map<UINT, std::size_t> payloadBytes_;
    std::map<UINT, LRESULT> results_;
};

} // namespace karvo::test
