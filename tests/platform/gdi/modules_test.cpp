/*
 * Tests the platform's module loader and its theme library. The first test resolves exports by
 * name, reads the common controls version and walks a reference count down until FreeLibrary
 * fails. The theme tests bind entry points through Bind and draw header and tree parts into a
 * Canvas. They then check that a missing library path, or theming switched off, makes the load
 * fail. The last test asserts the theme library is not loaded, so it relies on the earlier theme
 * test having freed its handle.
 */
#include "canvas.h"
#include "win/commctrl.h"
#include "win/modules.h"
#include "win/uxtheme.h"

#include <cstdlib>
#include <gtest/gtest.h>

using karvo_test::Canvas;

namespace {

// Casts an export's address to the function-pointer type F. An unknown name gives a null pointer
// of that type, which the tests check before calling it.
template <typename F> F Bind(HMODULE module, const char* name) {
    return reinterpret_cast<F>(GetProcAddress(module, name));
}

TEST(Modules, PlatformLibrariesExportTheirFunctionsByName) {
    HMODULE user32 = LoadLibraryW(u"USER32.DLL");
    ASSERT_NE(user32, nullptr);
    EXPECT_NE(GetProcAddress(user32, "TrackMouseEvent"), nullptr);
    EXPECT_EQ(GetProcAddress(user32, "NoSuchFunction"), nullptr);
    // Loading an already loaded library returns the same handle and adds a reference. user32 is
    // now held twice, so it needs two FreeLibrary calls below.
    EXPECT_EQ(LoadLibraryW(u"user32"), user32); // names are case-insensitive, ".dll" optional

    HMODULE comctl = LoadLibraryW(u"ComCtl32.dll");
    ASSERT_NE(comctl, nullptr);
    auto getVersion = Bind<DLLGETVERSIONPROC>(comctl, "DllGetVersion");
    ASSERT_NE(getVersion, nullptr);
    DLLVERSIONINFO info{};
    // The struct's own initializer has already set cbSize to 20, so DllGetVersion can be called
    // without filling it in first.
    EXPECT_EQ(info.cbSize, 20u);
    ASSERT_EQ(getVersion(&info), S_OK);
    EXPECT_EQ(info.dwMajorVersion, 6u);
    EXPECT_EQ(info.dwMinorVersion, 0u);
    EXPECT_NE(GetProcAddress(comctl, "InitCommonControls"), nullptr);

    EXPECT_EQ(LoadLibraryW(u"MISSING.DLL"), nullptr);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "TrackMouseEvent"), nullptr);

    // The first release only drops the count from two to one. The second unloads the library,
    // after which a third release and lookups through the stale handle both fail.
    EXPECT_TRUE(FreeLibrary(user32));
    EXPECT_EQ(GetModuleHandleW(u"USER32.DLL"), user32); // one reference left
    EXPECT_TRUE(FreeLibrary(user32));
    EXPECT_EQ(GetModuleHandleW(u"USER32.DLL"), nullptr);
    EXPECT_FALSE(FreeLibrary(user32));
    EXPECT_EQ(GetProcAddress(user32, "TrackMouseEvent"), nullptr);
    EXPECT_TRUE(FreeLibrary(comctl));
    EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
}

TEST(ThemeLibrary, PresentExportsEveryEntryPointAndDrawsHeadersAndGlyphs) {
    HMODULE theme = LoadLibraryW(u"UXTHEME.DLL");
    ASSERT_NE(theme, nullptr);
    for (const char* name : kThemeEntryPointNames) EXPECT_NE(GetProcAddress(theme, name), nullptr) << name;

    auto isActive = Bind<PFN_IsThemeActive>(theme, "IsThemeActive");
    auto open = Bind<PFN_OpenThemeData>(theme, "OpenThemeData");
    auto close = Bind<PFN_CloseThemeData>(theme, "CloseThemeData");
    auto draw = Bind<PFN_DrawThemeBackground>(theme, "DrawThemeBackground");
    auto drawText = Bind<PFN_DrawThemeText>(theme, "DrawThemeText");
    EXPECT_TRUE(isActive());
    EXPECT_TRUE(Bind<PFN_IsAppThemed>(theme, "IsAppThemed")());
    // Only classes with drawing support open. BUTTON yields null here, while HEADER and TREEVIEW
    // below succeed.
    EXPECT_EQ(open(nullptr, u"BUTTON"), nullptr);

    HTHEME header = open(nullptr, u"HEADER");
    ASSERT_NE(header, nullptr);
    Canvas canvas(100, 60);
    const RECT hot{0, 0, 50, 20}, pressed{0, 20, 50, 40};
    EXPECT_EQ(draw(header, canvas.dc(), HP_HEADERITEM, HIS_HOT, &hot, nullptr), S_OK);
    EXPECT_EQ(draw(header, canvas.dc(), HP_HEADERITEM, HIS_PRESSED, &pressed, nullptr), S_OK);
    // Hot and pressed items fill with different colours. Sampling at x = 10 keeps away from the
    // divider drawn at the right edge.
    EXPECT_EQ(canvas.at(10, 10), RGB(0xD9, 0xEB, 0xF9));
    EXPECT_EQ(canvas.at(10, 30), RGB(186, 219, 244));
    EXPECT_NE(canvas.at(49, 5), canvas.at(10, 10)); // the divider at the right edge
    EXPECT_EQ(drawText(header, canvas.dc(), HP_HEADERITEM, HIS_NORMAL, u"x", 1, 0, 0, &hot), E_NOTIMPL);
    EXPECT_EQ(close(header), S_OK);
    // Once closed, the handle is dead: closing it again and drawing with it both fail.
    EXPECT_NE(close(header), S_OK);
    EXPECT_NE(draw(header, canvas.dc(), HP_HEADERITEM, HIS_HOT, &hot, nullptr), S_OK);

    HTHEME tree = open(nullptr, u"TREEVIEW");
    ASSERT_NE(tree, nullptr);
    const RECT closedBox{60, 0, 76, 16}, openedBox{60, 20, 76, 36};
    EXPECT_EQ(draw(tree, canvas.dc(), TVP_GLYPH, GLPS_CLOSED, &closedBox, nullptr), S_OK);
    EXPECT_EQ(draw(tree, canvas.dc(), TVP_GLYPH, GLPS_OPENED, &openedBox, nullptr), S_OK);
    // Counts the non-white pixels in r. A glyph counts as drawn when more than five pixels are
    // inked, so its exact shape is not pinned down.
    auto inked = [&](const RECT& r) {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) count += canvas.at(x, y) != RGB(255, 255, 255);
        return count;
    };
    EXPECT_GT(inked(closedBox), 5);
    EXPECT_GT(inked(openedBox), 5);
    close(tree);
    EXPECT_TRUE(FreeLibrary(theme));
}

TEST(ThemeLibrary, AbsentOrSwitchedOffLeavesClassicDrawing) {
    ASSERT_EQ(GetModuleHandleW(u"UXTHEME.DLL"), nullptr);
    // With the override naming a file that does not exist, the load fails. Unsetting the override
    // restores the normal lookup.
    setenv("KARVO_THEME_LIBRARY", "/nonexistent/libkarvo-uxtheme.so", 1);
    EXPECT_EQ(LoadLibraryW(u"UXTHEME.DLL"), nullptr);
    unsetenv("KARVO_THEME_LIBRARY");

    // Switching theming off makes the loader refuse the theme library even though the file exists.
    // Switching it back on lets the same load succeed.
    platform::SetThemeEnabled(false);
    EXPECT_FALSE(platform::IsThemeEnabled());
    EXPECT_EQ(LoadLibraryW(u"UXTHEME.DLL"), nullptr);
    platform::SetThemeEnabled(true);
    HMODULE theme = LoadLibraryW(u"UXTHEME.DLL");
    EXPECT_NE(theme, nullptr);
    FreeLibrary(theme);
}

} // namespace
