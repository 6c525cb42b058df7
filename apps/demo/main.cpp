// The demo program: each screen in a real window when a display is there, or rendered headless
// into PNG files and printed into one PDF file.
#include "afx/wnd.h"
#include "demo_frame.h"
#include "demo_log.h"
#include "demo_print.h"
#include "platform/backend.h"
#include "platform/screen.h"
#include "platform/startup.h"
#include "screen.h"
#include "win/windows.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: karvo-demo [--screenshots DIR] [--screen NAME] [--log FILE] [--backend auto|sdl|headless] "
    "[--list]\n";

struct Options {
    std::string screenshotDir;
    std::string screenName;
    std::string logPath;
    platform::BackendChoice backend = platform::BackendChoice::Automatic;
    bool list = false;
};

// Options may come in any order, and a repeated option overwrites the earlier one. A value option
// given as the last argument, an unknown argument or an unknown backend name fails the whole
// parse, and main then prints the usage.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Options that need a value match only when another argument follows, so "--log" on its
        // own falls through to the failure branch.
        const bool hasValue = i + 1 < argc;
        if (arg == "--list") {
            options.list = true;
        } else if (arg == "--screenshots" && hasValue) {
            options.screenshotDir = argv[++i];
        } else if (arg == "--screen" && hasValue) {
            options.screenName = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options.logPath = argv[++i];
        } else if (arg == "--backend" && hasValue) {
            const auto choice = platform::ParseBackendChoice(argv[++i]);
            if (!choice) return false;
            options.backend = *choice;
        } else {
            return false;
        }
    }
    return true;
}

// An empty --screen keeps every screen in AllScreens order; otherwise only exact name matches are
// kept, so an unknown name gives an empty list.
std::vector<const demo::Screen*> ChosenScreens(const Options& options) {
    std::vector<const demo::Screen*> chosen;
    for (const demo::Screen* screen : demo::AllScreens())
        if (options.screenName.empty() || screen->name == options.screenName) chosen.push_back(screen);
    return chosen;
}

// Runs what is waiting, including the paints that an empty queue produces.
void DrainMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A quit message, which closing the last frame posts, is removed and ignored instead of
        // being dispatched.
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Renders the screens one at a time into dir/NAME.png, printing each saved path, then prints all
// saved pictures into dir/screens.pdf. A failing screen is reported and skipped; the result is 0
// only when every screen and the PDF succeed, otherwise 1.
int RenderScreenshots(const std::vector<const demo::Screen*>& screens, const std::filesystem::path& dir,
                      const demo::ScreenContext& context) {
    std::error_code error;
    // create_directories reports no error when dir already exists.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "karvo-demo: cannot create %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    int failures = 0;
    std::vector<std::filesystem::path> pictures;
    for (const demo::Screen* screen : screens) {
        HWND frame = demo::CreateDemoFrame(*screen, {0, 0}, context);
        // Lets creation, sizing and painting finish before the window's pixels are saved.
        DrainMessages();
        // The screen's name becomes the file name, e.g. "input" gives input.png.
        const std::filesystem::path file = dir / (std::string(screen->name) + ".png");
        if (frame && platform::SaveWindowPng(frame, file.string())) {
            std::printf("%s\n", file.c_str());
            pictures.push_back(file);
        } else {
            std::fprintf(stderr, "karvo-demo: screen %s could not be rendered\n",
                         std::string(screen->name).c_str());
            ++failures;
        }
        if (frame) DestroyWindow(frame);
        // Runs the messages produced by the destruction before the next screen is created.
        DrainMessages();
    }
    const std::filesystem::path pdf = dir / "screens.pdf";
    // Runs even when no picture was saved.
    if (demo::PrintPictures(pictures, pdf)) {
        std::printf("%s\n", pdf.c_str());
    } else {
        std::fprintf(stderr, "karvo-demo: the screens could not be printed to %s\n", pdf.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

int RunWindows(const std::vector<const demo::Screen*>& screens, const demo::ScreenContext& context) {
    int opened = 0;
    for (const demo::Screen* screen : screens) {
        // Cascades the frames: the first at (40, 40), the second at (72, 72) and so on; a frame
        // that fails does not advance the offset.
        const LONG offset = 40 + 32 * opened;
        if (demo::CreateDemoFrame(*screen, {offset, offset}, context)) ++opened;
    }
    if (opened == 0) {
        std::fprintf(stderr, "karvo-demo: no screen could be opened\n");
        return 1;
    }
    // Runs until the last frame's WM_DESTROY posts the quit message.
    return AfxRunMessageLoop();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // --list takes priority over every other option and needs no backend.
    if (options.list) {
        for (const demo::Screen* screen : demo::AllScreens())
            std::printf("%s\n", std::string(screen->name).c_str());
        return 0;
    }
    const std::vector<const demo::Screen*> screens = ChosenScreens(options);
    if (screens.empty()) {
        std::fprintf(stderr, "karvo-demo: no screen named %s (see --list)\n", options.screenName.c_str());
        return 2;
    }
    demo::DemoLog log;
    if (!options.logPath.empty() && !log.Open(options.logPath)) {
        std::fprintf(stderr, "karvo-demo: cannot write %s\n", options.logPath.c_str());
        return 1;
    }
    // The context refers to log, which lives until main returns, longer than any window it is
    // handed to.
    const demo::ScreenContext context{log};

    if (!options.screenshotDir.empty()) {
        // --screenshots always renders headless, whatever --backend says.
        platform::InitDefaultBackend(platform::BackendChoice::Headless);
        return RenderScreenshots(screens, options.screenshotDir, context);
    }
    // When the backend in use turns out to be headless, e.g. the automatic choice with no display,
    // the screenshots go under the source tree instead of opening windows.
    if (platform::InitDefaultBackend(options.backend) == platform::BackendChoice::Headless) {
        const std::filesystem::path dir = std::filesystem::path(KARVO_SOURCE_DIR) / "out" / "screens";
        std::printf("karvo-demo: no display; rendering the screens into %s\n", dir.c_str());
        return RenderScreenshots(screens, dir, context);
    }
    return RunWindows(screens, context);
}
