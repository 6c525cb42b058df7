/*
 * Holds per-variant colour and metric cells and lazily made GDI objects in one function-local
 * LibraryResources, created on first access. The constructor fills each variant's cells from
 * system colours and metrics, then loads the common-controls version and the theme binding.
 * Release frees the pens, the brush and the theme binding at exit. It is registered again each
 * time a pen or brush is created, so it runs several times, and every run after the first finds
 * nothing left to free.
 */
#include "support/SystemColorCells.h"

#include "support/ThemeBinding.h"
#include "win/colors.h"
#include "win/gdi.h"

#include <array>
#include <cstdlib>

namespace {

// One set per engine variant: the shared cells plus objects that stay null until first requested.
struct VariantObjects {
    SharedColorCells cells;
    HPEN horzGridPen = nullptr;
    HPEN vertGridPen = nullptr;
    HBRUSH headerFaceBrush = nullptr;
};

// What the library sets up when it is loaded and releases when it is unloaded.
class LibraryResources {
public:
    LibraryResources() {
        for (VariantObjects& variant : variants_) {
            // At construction the inactive-selection colours come from the menu colours.
            // ReloadSharedColors later takes the background from the 3D-light colour instead.
            variant.cells.inactiveSelBkColor = GetSysColor(COLOR_MENU);
            variant.cells.inactiveSelTextColor = GetSysColor(COLOR_MENUTEXT);
            variant.cells.faceColor = GetSysColor(COLOR_BTNFACE);
            // Scroll-bar metrics are read only here; ReloadSharedColors leaves them as they are.
            variant.cells.vscrollWidth = GetSystemMetrics(SM_CXVSCROLL);
            variant.cells.hscrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        }
        ThemeBinding::LoadComCtlVersion();
        ThemeBinding::LoadThemeApi();
        ReleaseAtUnload();
    }
    LibraryResources(const LibraryResources&) = delete;
    LibraryResources& operator=(const LibraryResources&) = delete;

    // Window maps to slot 0 and View to slot 1.
    VariantObjects& Of(EngineVariant variant) { return variants_[variant == EngineVariant::Window ? 0 : 1]; }

    // Registered again after each object is created: exit handlers run in reverse order of
    // registration and static destructors, so the release runs while the platform's object and
    // module tables still exist.
    static void ReleaseAtUnload() { std::atexit(&Release); }

private:
    static void Release();

    std::array<VariantObjects, 2> variants_;
};

LibraryResources& Resources() {
    static LibraryResources resources;
    return resources;
}

// Handles are nulled after deletion, so a repeated run deletes nothing twice. UnloadThemeApi
// returns at once when nothing is loaded.
void LibraryResources::Release() {
    ThemeBinding::UnloadThemeApi();
    for (VariantObjects& variant : Resources().variants_) {
        if (variant.horzGridPen) DeleteObject(variant.horzGridPen);
        if (variant.vertGridPen) DeleteObject(variant.vertGridPen);
        if (variant.headerFaceBrush) DeleteObject(variant.headerFaceBrush);
        variant.horzGridPen = nullptr;
        variant.vertGridPen = nullptr;
        variant.headerFaceBrush = nullptr;
    }
}

VariantObjects& Objects(EngineVariant variant) {
    return Resources().Of(variant);
}

} // namespace

SharedColorCells& GetSharedCells(EngineVariant variant) {
    return Objects(variant).cells;
}

// A header brush that already exists keeps the face colour it was made with.
void ReloadSharedColors(EngineVariant variant) {
    SharedColorCells& cells = Objects(variant).cells;
    cells.inactiveSelBkColor = GetSysColor(COLOR_3DLIGHT);
    cells.inactiveSelTextColor = GetSysColor(COLOR_MENUTEXT);
    cells.faceColor = GetSysColor(COLOR_BTNFACE);
}

namespace {

// Both grid pens are made the same way. Each creation registers Release once more.
HPEN CachedGridPen(HPEN& pen) {
    if (!pen) {
        pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        LibraryResources::ReleaseAtUnload();
    }
    return pen;
}

} // namespace

HPEN GetHorzGridPen(EngineVariant variant) {
    return CachedGridPen(Objects(variant).horzGridPen);
}

HPEN GetVertGridPen(EngineVariant variant) {
    return CachedGridPen(Objects(variant).vertGridPen);
}

HBRUSH GetHeaderFaceBrush(EngineVariant variant) {
    VariantObjects& objects = Objects(variant);
    if (!objects.headerFaceBrush) {
        objects.headerFaceBrush = CreateSolidBrush(objects.cells.faceColor);
        LibraryResources::ReleaseAtUnload();
    }
    return objects.headerFaceBrush;
}

void ListColorTable::LoadFromSystem() {
    clrText = GetSysColor(COLOR_WINDOWTEXT);
    clrTextBk = GetSysColor(COLOR_WINDOW);
    clrSelText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    clrSelTextBk = GetSysColor(COLOR_HIGHLIGHT);
    clrGrayText = GetSysColor(COLOR_GRAYTEXT);
    clrCellFill = GetSysColor(COLOR_WINDOW);
    // Selected cells fill with the plain window colour, the same as unselected cells.
    clrSelCellFill = GetSysColor(COLOR_WINDOW);
    clrTipBk = GetSysColor(COLOR_INFOBK);
    clrTipText = GetSysColor(COLOR_INFOTEXT);
    clrBk = GetSysColor(COLOR_WINDOW);
}
