// End to end: the demo runs on a real (virtual) X display through the SDL2 backend; xdotool clicks,
// types and turns the wheel as a person would; the demo's message log must show each event at the
// right client coordinates, and the pixels on the display must show the click marks. The window is
// closed through its close request, as a window manager closes it, and the demo must end cleanly.
//
// usage: demo_input_e2e DEMO WORKDIR. Skipped (exit 77) when KARVO_E2E_DISPLAY is not set.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kSkipped = 77;
// The frame keeps its content 8 pixels inside its client area, and the SDL window shows exactly
// that client area, so a click at window (x, y) lands at pad (x - 8, y - 8).
constexpr int kMargin = 8;

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    return output;
}

bool Xdotool(const std::string& arguments) {
    const bool ok = std::system(("timeout 20 xdotool " + arguments + " >/dev/null").c_str()) == 0;
    if (!ok) std::fprintf(stderr, "xdotool %s: failed\n", arguments.c_str());
    return ok;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether `line` is in the log, after a line `after` when that is given.
bool HasLine(const std::string& log, const std::string& line, const std::string& after = {}) {
    std::istringstream lines(log);
    bool started = after.empty();
    for (std::string current; std::getline(lines, current);) {
        if (started && current == line) return true;
        if (current == after) started = true;
    }
    return false;
}

// Polls the log until `line` appears (the demo works asynchronously from xdotool).
bool WaitForLine(const std::filesystem::path& log, const std::string& line, const std::string& after = {}) {
    for (int i = 0; i < 200; ++i) {
        if (HasLine(ReadFile(log), line, after)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

// Asks the window to close the way a window manager does: a WM_DELETE_WINDOW client message.
void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// What the display shows where the window is, saved as PNG for a person to look at. Returns the pixel at
// each of `points` (0xRRGGBB), or -1 where the image could not be read.
std::vector<long> CaptureWindow(Display* display, Window window, const std::filesystem::path& png,
                                const std::vector<std::pair<int, int>>& points) {
    std::vector<long> pixels(points.size(), -1);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return pixels;
    // Read from the screen, not the window: the popup above it is part of the picture.
    const Window root = DefaultRootWindow(display);
    int left = 0, top = 0;
    Window child;
    XTranslateCoordinates(display, window, root, 0, 0, &left, &top, &child);
    XImage* image =
        XGetImage(display, root, left, top, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return pixels;
    for (std::size_t i = 0; i < points.size(); ++i)
        pixels[i] = static_cast<long>(XGetPixel(image, points[i].first, points[i].second) & 0xFFFFFF);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image->width, image->height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            reinterpret_cast<std::uint32_t*>(data + y * stride)[x] =
                static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    XDestroyImage(image);
    return pixels;
}

// Whether a borderless popup (override-redirect, so no window manager places it) shows with its
// top-left corner at (x, y) on the screen.
bool PopupShownAt(Display* display, int x, int y) {
    for (int i = 0; i < 100; ++i) {
        Window root, parent;
        Window* children = nullptr;
        unsigned count = 0;
        bool found = false;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned c = 0; c < count && !found; ++c) {
                XWindowAttributes attributes;
                found = XGetWindowAttributes(display, children[c], &attributes) &&
                        attributes.override_redirect && attributes.map_state == IsViewable &&
                        attributes.x == x && attributes.y == y;
            }
            XFree(children);
        }
        if (found) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Waits for the demo to end; kills it after a generous delay. Returns its exit status, or -1.
int WaitForExit(pid_t pid) {
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const char* displayName = std::getenv("KARVO_E2E_DISPLAY");
    if (!displayName || !*displayName) {
        std::puts("KARVO_E2E_DISPLAY is not set: no display to test on");
        return kSkipped;
    }
    if (argc != 3) {
        std::fputs("usage: demo_input_e2e DEMO WORKDIR\n", stderr);
        return 2;
    }
    const std::string demo = argv[1];
    const std::filesystem::path workDir = argv[2];
    std::filesystem::create_directories(workDir);
    const std::filesystem::path log = workDir / "input.log";
    std::filesystem::remove(log);

    setenv("DISPLAY", displayName, 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    DisplayPtr display(XOpenDisplay(displayName));
    if (!display) {
        std::fprintf(stderr, "cannot open display %s\n", displayName);
        return 1;
    }

    std::vector<std::string> arguments = {demo,    "--backend", "sdl",       "--screen",
                                          "input", "--log",     log.string()};
    std::vector<char*> argvDemo;
    for (std::string& argument : arguments) argvDemo.push_back(argument.data());
    argvDemo.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, demo.c_str(), nullptr, nullptr, argvDemo.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", demo.c_str());
        return 1;
    }

    const std::string found =
        Run("timeout 20 xdotool search --sync --onlyvisible --name 'Karvo demo: Input'");
    const Window window = std::strtoul(found.substr(0, found.find('\n')).c_str(), nullptr, 10);
    if (window == 0) {
        Fail("the demo's window did not appear");
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    if (!WaitForLine(log, "WM_PAINT")) Fail("the pad was never painted");

    const std::string target = " --window " + std::to_string(window) + " ";
    Xdotool("windowfocus --sync " + std::to_string(window));
    Xdotool("mousemove" + target + std::to_string(50 + kMargin) + " " + std::to_string(60 + kMargin) +
            " click 1");
    Xdotool("mousemove" + target + std::to_string(200 + kMargin) + " " + std::to_string(150 + kMargin) +
            " click 3");
    Xdotool("type --delay 40 'hi5'");
    Xdotool("click 4");
    Xdotool("click 5");

    const char* expected[] = {
        "WM_LBUTTONDOWN 50 60",
        "WM_LBUTTONUP 50 60",
        "WM_RBUTTONDOWN 200 150",
        "WM_RBUTTONUP 200 150",
        "WM_KEYDOWN 0x48 scan 0x23",
        "WM_CHAR h",
        "WM_CHAR i",
        "WM_CHAR 5",
        "WM_KEYUP 0x35 scan 0x6",
    };
    for (const char* line : expected)
        if (!WaitForLine(log, line)) Fail(std::string("the log lacks \"") + line + "\"");

    // The wheel goes to the focused pad, with the pointer's screen position.
    int windowX = 0, windowY = 0;
    Window child;
    XTranslateCoordinates(display.get(), window, DefaultRootWindow(display.get()), 200 + kMargin,
                          150 + kMargin, &windowX, &windowY, &child);
    const std::string wheelAt = " " + std::to_string(windowX) + " " + std::to_string(windowY);
    if (!WaitForLine(log, "WM_MOUSEWHEEL 120" + wheelAt))
        Fail("no wheel step away from the user at" + wheelAt);
    if (!WaitForLine(log, "WM_MOUSEWHEEL -120" + wheelAt))
        Fail("no wheel step towards the user at" + wheelAt);

    // The right click opened a popup beside it, and the keys typed after it still reached the pad.
    int popupX = 0, popupY = 0;
    XTranslateCoordinates(display.get(), window, DefaultRootWindow(display.get()), 200 + kMargin + 4,
                          150 + kMargin + 4, &popupX, &popupY, &child);
    if (!PopupShownAt(display.get(), popupX, popupY)) Fail("no popup beside the right click");

    // Resizing the window from outside, as a window manager does, resizes the frame and its pad,
    // which repaints at its new size.
    Xdotool("windowsize " + std::to_string(window) + " 600 400");
    const std::string resized =
        "WM_SIZE " + std::to_string(600 - 2 * kMargin) + " " + std::to_string(400 - 2 * kMargin);
    if (!WaitForLine(log, resized)) Fail("the pad did not follow the window's new size");
    if (!WaitForLine(log, "WM_PAINT", resized)) Fail("the pad was not repainted at its new size");
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the paint reaches the screen after the log

    // The marks of both clicks are on the display in the pad's mark colour.
    const std::vector<long> pixels =
        CaptureWindow(display.get(), window, workDir / "input.png",
                      {{50 + kMargin, 60 + kMargin}, {200 + kMargin, 150 + kMargin}});
    for (long pixel : pixels)
        if (pixel != 0xC81E1E) Fail("a click mark shows colour " + std::to_string(pixel));

    RequestClose(display.get(), window);
    const int status = WaitForExit(pid);
    if (status != 0) Fail("the demo ended with status " + std::to_string(status));
    if (!HasLine(ReadFile(log), "WM_DESTROY")) Fail("the pad was not destroyed when its window closed");

    if (failures == 0) std::puts("demo input end to end: passed");
    return failures == 0 ? 0 : 1;
}
