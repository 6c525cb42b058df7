// Modules over dlopen/dlsym. The platform's own libraries are export tables of its functions; the
// theme library is a real shared library, attached to the platform's drawing when it loads.
#include "win/modules.h"

#include "../../theme/theme_host.h"
#include "gdi/device_context.h"
#include "gdi/text_encoding.h"
#include "internal/handle_kinds.h"
#include "internal/handle_table.h"
#include "win/colors.h"
#include "win/commctrl.h"
#include "win/user.h"

#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using platform::gdi::DeviceContext;

// One name-to-address entry in a built-in module's export table.
struct Export {
    const char* name;
    FARPROC address;
};

// Converts any function pointer to FARPROC, so functions of different types fit one table.
template <typename F> FARPROC Address(F* function) {
    return reinterpret_cast<FARPROC>(function);
}

// Built-in USER32 exports. GetProcAddress looks names up here by exact, case-sensitive match.
const std::vector<Export>& User32Exports() {
    static const std::vector<Export> exports = {{"TrackMouseEvent", Address(&TrackMouseEvent)},
                                                {"GetSysColor", Address(&GetSysColor)},
                                                {"GetSystemMetrics", Address(&GetSystemMetrics)},
                                                {"DrawTextW", Address(&DrawTextW)}};
    return exports;
}

// Built-in COMCTL32 exports, including the drag-image functions, searched the same way.
const std::vector<Export>& ComCtl32Exports() {
    static const std::vector<Export> exports = {
        {"DllGetVersion", Address(&DllGetVersion)},
        {"InitCommonControls", Address(&InitCommonControls)},
        {"InitCommonControlsEx", Address(&InitCommonControlsEx)},
        {"ImageList_Create", Address(&ImageList_Create)},
        {"ImageList_Destroy", Address(&ImageList_Destroy)},
        {"ImageList_Draw", Address(&ImageList_Draw)},
        {"ImageList_BeginDrag", Address(&ImageList_BeginDrag)},
        {"ImageList_DragEnter", Address(&ImageList_DragEnter)},
        {"ImageList_DragMove", Address(&ImageList_DragMove)},
        {"ImageList_DragLeave", Address(&ImageList_DragLeave)},
        {"ImageList_EndDrag", Address(&ImageList_EndDrag)},
        {"ImageList_DragShowNolock", Address(&ImageList_DragShowNolock)}};
    return exports;
}

// One loaded module. Built-in modules set exports, the theme library sets library, and the program
// module from GetModuleHandleW(nullptr) sets neither and has an empty key. references counts
// LoadLibraryW calls that found this module.
struct Module {
    std::u16string key;
    void* library = nullptr; // dlopen handle
    const std::vector<Export>* exports = nullptr;
    int references = 1;
    // Only real shared libraries are closed; the built-in tables are statics.
    ~Module() {
        if (library) dlclose(library);
    }
};

using ModuleTable = platform::internal::HandleTable<HMODULE, Module, platform::internal::kind::Module>;
ModuleTable& Modules() {
    static ModuleTable table;
    return table;
}

// Starts enabled unless KARVO_THEME is exactly "classic". SetThemeEnabled changes it later, which
// affects only later UXTHEME loads.
bool& ThemeSwitch() {
    static bool enabled = [] {
        const char* setting = std::getenv("KARVO_THEME");
        return !(setting && std::string(setting) == "classic");
    }();
    return enabled;
}

// "c:\\windows\\system32\\UxTheme.dll" -> "UXTHEME".
std::u16string KeyOf(LPCWSTR name) {
    std::u16string key(name);
    const std::size_t slash = key.find_last_of(u"\\/");
    if (slash != std::u16string::npos) key.erase(0, slash + 1);
    for (char16_t& c : key)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
    if (key.size() > 4 && key.ends_with(u".DLL")) key.resize(key.size() - 4);
    return key;
}

HMODULE Find(const std::u16string& key) {
    HMODULE found = nullptr;
    Modules().ForEach([&](HMODULE handle, const Module& module) {
        if (module.key == key) found = handle;
    });
    return found;
}

// Theme drawing callback. It saves the cairo state and sets a transform from the context's logical
// coordinates to device pixels, so the theme library draws in logical units. It returns nullptr
// when the DC is unknown or has no cairo context, and must be paired with EndThemeDrawing.
cairo_t* BeginThemeDrawing(HDC hdc) {
    DeviceContext* dc = platform::gdi::ResolveDc(hdc);
    if (!dc) return nullptr;
    cairo_t* cr = dc->Cairo();
    if (!cr) return nullptr;
    cairo_save(cr);
    const POINT origin = dc->ToDevice(POINT{0, 0});
    cairo_translate(cr, origin.x, origin.y);
    cairo_scale(cr, dc->ScaleX(), dc->ScaleY());
    return cr;
}

// Restores the state saved by BeginThemeDrawing and marks the bounds as damage, widened by one
// device pixel on each side.
void EndThemeDrawing(HDC hdc, const RECT* bounds) {
    DeviceContext* dc = platform::gdi::ResolveDc(hdc);
    if (!dc) return;
    if (cairo_t* cr = dc->Cairo()) cairo_restore(cr);
    if (bounds) {
        RECT device = dc->ToDevice(*bounds);
        dc->AddDamage(RECT{device.left - 1, device.top - 1, device.right + 1, device.bottom + 1});
    }
}

// The callback table passed to the theme library's attach function. It is static, so its address
// stays valid for the rest of the run.
const KarvoThemeHost& ThemeHost() {
    static const KarvoThemeHost host{kKarvoThemeHostVersion, &BeginThemeDrawing, &EndThemeDrawing,
                                     &GetSysColor};
    return host;
}

// Returns the directory of the running executable, or an empty string when readlink fails.
// readlink does not terminate the buffer, so the string is built from the length n.
std::string ProgramDirectory() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return {};
    std::string program(path, static_cast<std::size_t>(n));
    return program.substr(0, program.find_last_of('/'));
}

// When KARVO_THEME_LIBRARY is set, only that path is tried; otherwise the program's directory is
// tried, then the build-time directory. A candidate is kept only if it is readable, loads, exports
// the attach symbol and its attach call returns true. Any other candidate is closed and the next
// one is tried.
void* OpenThemeLibrary() {
    constexpr const char* kFile = "libkarvo-uxtheme.so";
    std::vector<std::string> candidates;
    if (const char* overridden = std::getenv("KARVO_THEME_LIBRARY")) {
        candidates.emplace_back(overridden);
    } else {
        candidates.push_back(ProgramDirectory() + "/" + kFile);
        candidates.push_back(std::string(KARVO_THEME_LIBRARY_DIR) + "/" + kFile);
    }
    for (const std::string& path : candidates) {
        if (access(path.c_str(), R_OK) != 0) continue;
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) continue;
        auto attach = reinterpret_cast<KarvoThemeAttachFn>(dlsym(library, kKarvoThemeAttachName));
        if (attach && attach(&ThemeHost())) return library;
        dlclose(library);
    }
    return nullptr;
}

} // namespace

void platform::SetThemeEnabled(bool enabled) {
    ThemeSwitch() = enabled;
}
bool platform::IsThemeEnabled() {
    return ThemeSwitch();
}

// Names are matched through KeyOf, so an already loaded module is shared and its count raised.
// Only USER32, COMCTL32 and UXTHEME can be loaded, and UXTHEME fails while theming is off or when
// no theme library attaches.
HMODULE LoadLibraryW(LPCWSTR name) {
    if (!name || !*name) return nullptr;
    const std::u16string key = KeyOf(name);
    if (HMODULE loaded = Find(key)) {
        ++Modules().Get(loaded)->references;
        return loaded;
    }
    auto module = std::make_unique<Module>();
    module->key = key;
    if (key == u"USER32") {
        module->exports = &User32Exports();
    } else if (key == u"COMCTL32") {
        module->exports = &ComCtl32Exports();
    } else if (key == u"UXTHEME") {
        // The unique_ptr frees the unused Module on these early returns.
        if (!ThemeSwitch()) return nullptr;
        module->library = OpenThemeLibrary();
        if (!module->library) return nullptr;
    } else {
        return nullptr;
    }
    return Modules().Add(std::move(module));
}

// A null name yields one program module, created on the first call and kept for the whole run.
// Other names are only looked up, with no loading and no change to the count.
HMODULE GetModuleHandleW(LPCWSTR name) {
    if (!name) {
        static HMODULE program = [] {
            auto module = std::make_unique<Module>();
            module->key = u"";
            return Modules().Add(std::move(module));
        }();
        return program;
    }
    return Find(KeyOf(name));
}

// Built-in modules answer only from their table, and a real library goes through dlsym. The
// program module has neither, so it returns nullptr.
FARPROC GetProcAddress(HMODULE handle, const char* name) {
    Module* module = Modules().Get(handle);
    if (!module || !name) return nullptr;
    if (module->exports) {
        for (const Export& entry : *module->exports)
            if (std::string_view(entry.name) == name) return entry.address;
        return nullptr;
    }
    if (!module->library) return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module->library, name));
}

// The program module, recognised by its empty key, cannot be freed. A module is removed when its
// count reaches zero, and the Module destructor then closes a real library.
BOOL FreeLibrary(HMODULE handle) {
    Module* module = Modules().Get(handle);
    if (!module || module->key.empty()) return FALSE;
    if (--module->references == 0) Modules().Remove(handle);
    return TRUE;
}

void InitCommonControls() {}

// Succeeds only when dwSize matches; nothing is initialised.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

namespace {
// The version reported by DllGetVersion, 6.0 until SetCommonControlsVersion changes it.
struct CommonControlsVersion {
    DWORD major = 6;
    DWORD minor = 0;
};
CommonControlsVersion& ReportedVersion() {
    static CommonControlsVersion version;
    return version;
}
} // namespace

void platform::SetCommonControlsVersion(DWORD major, DWORD minor) {
    ReportedVersion() = {major, minor};
}

// A larger cbSize is accepted, and only the fields written here are filled.
HRESULT DllGetVersion(DLLVERSIONINFO* info) {
    if (!info || info->cbSize < sizeof(DLLVERSIONINFO)) return E_INVALIDARG;
    info->dwMajorVersion = ReportedVersion().major;
    info->dwMinorVersion = ReportedVersion().minor;
    info->dwBuildNumber = 0;
    info->dwPlatformID = 2;
    return S_OK;
}
