/*
 * Chooses and installs the process's backend. ParseBackendChoice maps "auto", "sdl" or "headless"
 * to a choice and anything else to nullopt. InitDefaultBackend resolves Automatic from the display
 * environment variables and tries SDL, otherwise installs headless. It returns the choice actually
 * installed.
 */
#include "platform/startup.h"

#include <cstdlib>

namespace platform {
namespace {

// An empty value counts as unset, just like a missing variable.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

std::optional<BackendChoice> ParseBackendChoice(std::string_view word) {
    if (word == "auto") return BackendChoice::Automatic;
    if (word == "sdl") return BackendChoice::Sdl;
    if (word == "headless") return BackendChoice::Headless;
    return std::nullopt;
}

BackendChoice InitDefaultBackend(BackendChoice choice) {
    if (choice == BackendChoice::Automatic)
        choice = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") ? BackendChoice::Sdl : BackendChoice::Headless;
    if (choice == BackendChoice::Sdl) {
        // Without this SDL2 may pick an off-screen driver and show nothing.
        if (IsSet("DISPLAY") && !IsSet("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "x11", 1);
        // CreateSdlBackend returns null when SDL cannot start. Control then falls through to the
        // headless backend, so a request for SDL may still return Headless.
        if (std::unique_ptr<Backend> sdl = CreateSdlBackend()) {
            SetBackend(std::move(sdl));
            return BackendChoice::Sdl;
        }
    }
    SetBackend(CreateHeadlessBackend());
    return BackendChoice::Headless;
}

} // namespace platform
