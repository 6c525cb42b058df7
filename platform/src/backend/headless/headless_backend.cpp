// The headless backend: a virtual screen of a given size that nobody looks at. Pictures come from
// the window manager's backing surfaces (platform/screen.h); input comes from tests.
#include "platform/backend.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(SIZE screen) : screen_(screen) {}

    SIZE ScreenSize() const override { return screen_; }

    // Nothing is shown, so window changes need no work here.
    void WindowCreated(HWND, const TopLevelWindow&) override {}
    void WindowMoved(HWND, const RECT&) override {}
    void WindowShown(HWND, bool) override {}
    void WindowTitleChanged(HWND, std::u16string_view) override {}
    void WindowRaised(HWND) override {}
    void WindowDestroyed(HWND) override {}
    void Present(HWND, cairo_surface_t*, const RECT&) override {}

    void WaitForEvents(int timeoutMs) override {
        std::unique_lock lock(mutex_);
        if (timeoutMs < 0)
            wake_.wait(lock, [this] { return woken_; });
        else
            wake_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return woken_; });
        woken_ = false;
    }

    void Wake() override {
        {
            std::lock_guard lock(mutex_);
            woken_ = true;
        }
        wake_.notify_all();
    }

    void SetCursorShape(CursorShape) override {}

    bool SetClipboardText(std::u16string_view text) override {
        clipboard_ = text;
        hasClipboard_ = !text.empty();
        return true;
    }

    bool GetClipboardText(std::u16string& text) override {
        if (!hasClipboard_) return false;
        text = clipboard_;
        return true;
    }

    void SetMouseCapture(bool) override {}

private:
    SIZE screen_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool woken_ = false;
    std::u16string clipboard_;
    bool hasClipboard_ = false;
};

} // namespace

std::unique_ptr<Backend> CreateHeadlessBackend(SIZE screen) {
    if (screen.cx <= 0 || screen.cy <= 0) screen = {1280, 1024};
    return std::make_unique<HeadlessBackend>(screen);
}

} // namespace platform
