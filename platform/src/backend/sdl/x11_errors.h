// X11 errors that must not end the program.
#pragma once

namespace platform::sdl {

// SDL2 wakes its event loop by sending an event to one of its windows over a second connection;
// when that window is destroyed at the same moment the server answers BadWindow, and Xlib's default
// handler would exit the process. Installs an error handler that ignores exactly that error and
// passes every other one on. Call after SDL has opened its X11 display.
void TolerateVanishedX11Windows();

} // namespace platform::sdl
