/*
 * Binds the theme library, the user library's mouse-tracking entry point and the common-controls
 * version at run time. Module handles, entry points and the version flag live in one
 * function-local Binding. Each public wrapper first calls EnsureBound, which loads whatever is
 * missing, then calls through the looked-up slot. It returns a fixed failure value (null, E_FAIL
 * or 0) when the binding or the entry point is absent. After UnloadThemeApi clears the slots and
 * frees the modules, the next wrapper call binds again.
 */
#include "support/ThemeBinding.h"

#include "win/commctrl.h"
#include "win/modules.h"
#include "win/uxtheme.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Slot numbers index kThemeEntryPointNames. The static_asserts below tie each slot in use to the
// name it is looked up by, so a shift in the name table stops compilation.
enum ThemeSlot : std::size_t {
    kOpenThemeData,
    kCloseThemeData,
    kDrawThemeBackground,
    kIsThemeActive = 36,
    kIsAppThemed = 37,
    kThemeSlotCount = kThemeEntryPointNames.size(),
};
static_assert(std::string_view(kThemeEntryPointNames[kOpenThemeData]) == "OpenThemeData");
static_assert(std::string_view(kThemeEntryPointNames[kCloseThemeData]) == "CloseThemeData");
static_assert(std::string_view(kThemeEntryPointNames[kDrawThemeBackground]) == "DrawThemeBackground");
static_assert(std::string_view(kThemeEntryPointNames[kIsThemeActive]) == "IsThemeActive");
static_assert(std::string_view(kThemeEntryPointNames[kIsAppThemed]) == "IsAppThemed");

using OpenThemeDataFn = HTHEME (*)(HWND, LPCWSTR);
using CloseThemeDataFn = HRESULT (*)(HTHEME);
using DrawThemeBackgroundFn = HRESULT (*)(HTHEME, HDC, int, int, const RECT*, const RECT*);
using BoolFn = BOOL (*)();
using TrackMouseEventFn = BOOL (*)(TRACKMOUSEEVENT*);

struct Binding {
    HMODULE uxthemeModule = nullptr;
    HMODULE user32Module = nullptr;
    HMODULE comctlModule = nullptr;
    // Stays true until LoadComCtlVersion measures the version, and keeps its last value after
    // unloading.
    bool comctl6 = true;
    std::array<FARPROC, kThemeSlotCount> themeApi{};
    FARPROC trackMouseEventFn = nullptr;
};

Binding& State() {
    static Binding binding;
    return binding;
}

// Entry points are looked up by name and called through their published signatures.
template <typename Fn> Fn Slot(ThemeSlot slot) {
    return reinterpret_cast<Fn>(State().themeApi[slot]);
}

// Every wrapper binds on demand first; false when either binding fails.
bool EnsureBound() {
    Binding& binding = State();
    // The fast path checks only the theme and common-controls modules; the user library handle is
    // not required here.
    if (binding.uxthemeModule && binding.comctlModule) return true;
    // Both bindings are attempted, even when the first fails.
    const int themeLoaded = ThemeBinding::LoadThemeApi();
    const int versionLoaded = ThemeBinding::LoadComCtlVersion();
    return themeLoaded != 0 && versionLoaded != 0;
}

} // namespace

namespace ThemeBinding {

int LoadThemeApi() {
    Binding& binding = State();
    // Returns early only when both the theme and user modules are held. Otherwise every slot is
    // looked up again, and any entry point that is not found stays null.
    if (binding.uxthemeModule && binding.user32Module) return 1;
    InitCommonControls();
    int result = 1;
    if (!binding.uxthemeModule) binding.uxthemeModule = LoadLibraryW(u"UXTHEME.DLL");
    if (binding.uxthemeModule) {
        for (std::size_t slot = 0; slot < kThemeEntryPointNames.size(); ++slot)
            binding.themeApi[slot] = GetProcAddress(binding.uxthemeModule, kThemeEntryPointNames[slot]);
    } else {
        result = 0;
    }
    if (!binding.user32Module) binding.user32Module = LoadLibraryW(u"USER32.DLL");
    if (binding.user32Module) {
        binding.trackMouseEventFn = GetProcAddress(binding.user32Module, "TrackMouseEvent");
    } else {
        result = 0;
    }
    return result;
}

int LoadComCtlVersion() {
    Binding& binding = State();
    if (binding.comctlModule) return 1;
    binding.comctlModule = LoadLibraryW(u"COMCTL32.DLL");
    if (!binding.comctlModule) return 0;
    // Default when no version can be read: under the packing below, 0x50000 is 5.0, so comctl6
    // becomes false. Example: version 6.10 packs to 0x6000A, which is at least 0x60000.
    DWORD version = 0x50000;
    if (auto getVersion =
            reinterpret_cast<DLLGETVERSIONPROC>(GetProcAddress(binding.comctlModule, "DllGetVersion"))) {
        DLLVERSIONINFO info{};
        info.cbSize = 20;
        // A negative HRESULT from the version query leaves the default in place.
        if (getVersion(&info) >= 0) version = (info.dwMajorVersion << 16) | info.dwMinorVersion;
    }
    binding.comctl6 = version >= 0x60000;
    return 1;
}

int UnloadThemeApi() {
    Binding& binding = State();
    if (!binding.uxthemeModule && !binding.user32Module && !binding.comctlModule) return 1;
    // Slots are cleared before the modules are freed, so no slot keeps an address inside a freed
    // module.
    binding.themeApi.fill(nullptr);
    binding.trackMouseEventFn = nullptr;
    for (HMODULE* module : {&binding.uxthemeModule, &binding.user32Module, &binding.comctlModule}) {
        if (*module) FreeLibrary(*module);
        *module = nullptr;
    }
    return 1;
}

bool IsComCtl6() {
    return State().comctl6;
}

int BoundEntryPointCount() {
    int count = 0;
    for (FARPROC entry : State().themeApi) count += entry != nullptr;
    return count;
}

BOOL TrackMouseEventSafe(TRACKMOUSEEVENT* request) {
    // An unbound pointer triggers a full LoadThemeApi, which also looks up the theme slots again.
    if (!State().trackMouseEventFn) LoadThemeApi();
    auto track = reinterpret_cast<TrackMouseEventFn>(State().trackMouseEventFn);
    return track ? track(request) : FALSE;
}

} // namespace ThemeBinding

HTHEME OpenThemeDataSafe(HWND hwnd, LPCWSTR classList) {
    if (!EnsureBound()) return nullptr;
    auto open = Slot<OpenThemeDataFn>(kOpenThemeData);
    return open ? open(hwnd, classList) : nullptr;
}

HRESULT CloseThemeDataSafe(HTHEME theme) {
    if (!EnsureBound()) return E_FAIL;
    auto close = Slot<CloseThemeDataFn>(kCloseThemeData);
    return close ? close(theme) : E_FAIL;
}

HRESULT DrawThemeBackgroundSafe(HTHEME theme, HDC hdc, int part, int state, const RECT* rect,
                                const RECT* clip) {
    if (!EnsureBound()) return E_FAIL;
    auto draw = Slot<DrawThemeBackgroundFn>(kDrawThemeBackground);
    return draw ? draw(theme, hdc, part, state, rect, clip) : E_FAIL;
}

BOOL IsThemingActive() {
    // Also needs the version-6 flag; below it, theming is reported inactive without calling the
    // library.
    if (!EnsureBound() || !State().comctl6) return 0;
    auto active = Slot<BoolFn>(kIsThemeActive);
    return active ? active() : 0;
}

BOOL IsAppThemedSafe() {
    if (!EnsureBound()) return 0;
    auto themed = Slot<BoolFn>(kIsAppThemed);
    return themed ? themed() : 0;
}
