/*
 * Installs, through the Xlib copy already loaded in the process, an X error handler that drops
 * BadWindow errors from X_SendEvent requests and forwards every other error to the handler it
 * replaced, if there was one.
 */
#include "backend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace platform::sdl {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler previousHandler = nullptr;

int IgnoreSendToVanishedWindow(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previousHandler ? previousHandler(display, error) : 0;
}

} // namespace

void TolerateVanishedX11Windows() {
    // SDL loads Xlib itself; use the copy already in the process rather than linking another.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"))) {
        const ErrorHandler previous = set(IgnoreSendToVanishedWindow);
        // Skipping our own handler keeps a second call from storing it as the previous one, which
        // would make forwarding call itself endlessly.
        if (previous != IgnoreSendToVanishedWindow) previousHandler = previous;
    }
    dlclose(xlib);
}

} // namespace platform::sdl
