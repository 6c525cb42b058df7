// The installed backend. Until an application or a test chooses one, the headless backend serves,
// so the window manager always has a screen.
#include "platform/backend.h"

#include "core/window_manager.h"
#include "win/colors.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}

} // namespace

void SetBackend(std::unique_ptr<Backend> backend) {
    if (!backend) return;
    Installed() = std::move(backend);
    const SIZE screen = Installed()->ScreenSize();
    SetScreenSize(screen.cx, screen.cy);
    if (core::Window* desktop = core::Desktop()) {
        desktop->rect = {0, 0, screen.cx, screen.cy};
        desktop->client = desktop->rect;
        desktop->backing.reset();
    }
}

Backend& GetBackend() {
    if (!Installed()) Installed() = CreateHeadlessBackend();
    return *Installed();
}

} // namespace platform
