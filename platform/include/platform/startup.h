// Choosing the backend an application runs on: real windows through SDL2 when a display is there,
// the headless virtual screen otherwise or on request.
#pragma once

#include "platform/backend.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

enum class BackendChoice { Automatic, Sdl, Headless };

// "auto", "sdl" or "headless"; nothing for other words.
std::optional<BackendChoice> ParseBackendChoice(std::string_view word);

// Real windows on the display SDL2 finds; null when SDL2 cannot open one.
std::unique_ptr<Backend> CreateSdlBackend();

// Installs the chosen backend and returns the one installed (Sdl or Headless). Automatic takes SDL2
// when DISPLAY or WAYLAND_DISPLAY is set, with the X11 driver when DISPLAY is, because without a
// display SDL2 would quietly render off screen. When SDL2 fails the headless backend is installed.
BackendChoice InitDefaultBackend(BackendChoice choice = BackendChoice::Automatic);

} // namespace platform
