// The drawing half of the platform at a glance: raster primitives, edges and frame controls, text
// layouts, image lists and icons, and the theme library's header and tree glyph parts (classic
// frames when the theme library is not there). Painted off screen and copied in one transfer.
#include "afx/dc.h"
#include "afx/imagelist.h"
#include "screen.h"
#include "win/windows.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace demo {
namespace {

constexpr const WCHAR* kGraphicsClass = u"KarvoDemoGraphics";
// Pixels of this colour in the image-list pictures become transparent through the mask.
constexpr COLORREF kMaskColor = RGB(255, 0, 255);

// Loads the theme library on construction and binds three entry points; a missing library or entry
// leaves its pointer null and makes Usable false. Members initialise in declaration order, so
// module is set before the Bind calls that read it.
struct Theme {
    HMODULE module = LoadLibraryW(u"UXTHEME.DLL");
    PFN_OpenThemeData open = Bind<PFN_OpenThemeData>("OpenThemeData");
    PFN_CloseThemeData close = Bind<PFN_CloseThemeData>("CloseThemeData");
    PFN_DrawThemeBackground draw = Bind<PFN_DrawThemeBackground>("DrawThemeBackground");
    // Freeing the module invalidates the bound function pointers, so a Theme must outlive every
    // call through them.
    ~Theme() {
        if (module) FreeLibrary(module);
    }
    template <typename F> F Bind(const char* name) const {
        return module ? reinterpret_cast<F>(GetProcAddress(module, name)) : nullptr;
    }
    bool Usable() const { return open && close && draw; }
};

// Per-window resources built once in WM_CREATE and reused by every paint.
struct GraphicsState {
    CImageList images;
    CFont titleFont;
    Theme theme;
};

// Keyed by graphics window; an entry is added on WM_CREATE and erased on WM_NCDESTROY.
std::unordered_map<HWND, std::unique_ptr<GraphicsState>> screens;

// A 16x16 picture on the mask colour: a disc, or (overlay) a small corner arrow.
void AddPicture(CImageList& list, CDC& reference, COLORREF color, bool overlay) {
    CDC dc;
    dc.CreateCompatibleDC(&reference);
    CBitmap bitmap;
    // The bitmap is made compatible with reference, not with the new memory DC, whose default
    // bitmap is one monochrome pixel.
    bitmap.CreateCompatibleBitmap(&reference, 16, 16);
    CBitmap* old = dc.SelectObject(&bitmap);
    // Filling with the mask colour first makes every pixel outside the shape transparent once the
    // picture is added.
    dc.FillSolidRect(0, 0, 16, 16, kMaskColor);
    CBrush brush(color);
    CPen pen(PS_SOLID, 1, RGB(40, 40, 40));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    if (overlay) {
        // A right triangle in the lower left corner with both legs 6 pixels long.
        const POINT arrow[] = {{0, 15}, {0, 9}, {6, 15}};
        dc.Polygon(arrow, 3);
    } else {
        dc.Ellipse(1, 1, 15, 15);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    // The bitmap is deselected before Add hands it to the image list.
    dc.SelectObject(old);
    list.Add(&bitmap, kMaskColor);
}

// Restores the previous font so the caller's DC state is kept; Caption, by contrast, leaves its
// text colour set.
void Title(CDC& dc, CFont& font, int x, int y, const char16_t* text) {
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(x, y, text);
    dc.SelectObject(old);
}

void Caption(CDC& dc, int x, int y, const char16_t* text) {
    dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.TextOut(x, y, text);
}

// Draws the top band in four column groups: primitives, edges, frame controls, and the check box
// with focus and drag rectangles, each captioned at y 92.
void DrawPrimitives(CDC& dc, GraphicsState& state) {
    Title(dc, state.titleFont, 10, 8, u"Primitives, edges and frame controls");
    CPen pen(PS_SOLID, 1, RGB(0, 90, 160));
    CBrush brush(RGB(190, 220, 245));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(10, 30, 70, 80);
    // Seven lines fan out from (80, 30) to x 80 through 140 along y 80.
    for (int i = 0; i <= 6; ++i) {
        dc.MoveTo(80, 30);
        dc.LineTo(80 + i * 10, 80);
    }
    CPen dots(PS_DOT, 1, RGB(160, 0, 0));
    dc.SelectObject(&dots);
    dc.MoveTo(80, 86);
    dc.LineTo(150, 86);
    // Restoring the old pen also deselects the dotted pen, which is destroyed at the end of the
    // scope while no longer selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    // Every second pixel from x 10 to 68, on the same row as the dotted line.
    for (int x = 0; x < 60; x += 2) dc.SetPixel(10 + x, 86, RGB(0, 128, 0));
    Caption(dc, 10, 92, u"Rectangle, LineTo, PS_DOT");

    RECT raised{170, 30, 230, 80}, sunken{240, 30, 300, 80}, flat{310, 30, 370, 80};
    dc.DrawEdge(&raised, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    dc.DrawEdge(&sunken, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    dc.DrawEdge(&flat, EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE);
    Caption(dc, 170, 92, u"raised, sunken, flat edges");

    RECT normal{390, 30, 460, 52}, pushed{390, 58, 460, 80}, flatPushed{470, 30, 540, 52};
    dc.DrawFrameControl(&normal, DFC_BUTTON, DFCS_BUTTONPUSH);
    dc.DrawFrameControl(&pushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    dc.DrawFrameControl(&flatPushed, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED | DFCS_FLAT);
    const UINT arrows[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
    for (int i = 0; i < 4; ++i) {
        // Four 17x17 squares placed 18 pixels apart.
        RECT arrow{470 + i * 18, 60, 487 + i * 18, 77};
        dc.DrawFrameControl(&arrow, DFC_SCROLL, arrows[i]);
    }
    Caption(dc, 390, 92, u"push buttons, scroll arrows");

    RECT check{560, 32, 576, 48};
    dc.DrawFrameControl(&check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    RECT label{582, 32, 700, 48};
    // The & makes C the mnemonic, drawn underlined because DT_NOPREFIX is not given.
    dc.DrawText(u"&Checked", &label, DT_SINGLELINE | DT_VCENTER);
    // The focus rectangle surrounds both the check box and its label.
    RECT focus{556, 30, 650, 50};
    dc.DrawFocusRect(&focus);
    RECT drag{560, 58, 700, 80};
    // A frame 3 pixels thick, with no earlier rectangle to erase.
    dc.DrawDragRect(&drag, SIZE{3, 3}, nullptr, SIZE{0, 0});
    Caption(dc, 556, 92, u"focus and drag rects");
}

void DrawTextLayouts(CDC& dc, GraphicsState& state) {
    Title(dc, state.titleFont, 10, 118, u"Text layout");
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    CBrush frame(GetSysColor(COLOR_BTNSHADOW));
    const char16_t* paragraph =
        u"Word-wrapped text breaks between words and reports its height, so a row can grow to fit its label.";
    // Given zero height on purpose: with DT_CALCRECT, DrawText only measures and extends bottom to
    // the height of the wrapped text.
    RECT wrap{10, 140, 230, 140};
    dc.DrawText(paragraph, -1, &wrap, DT_CALCRECT | DT_WORDBREAK);
    // The measured bottom sizes the real box, and the outline sits 2 pixels outside it.
    RECT box{10, 140, 230, wrap.bottom};
    dc.DrawText(paragraph, -1, &box, DT_WORDBREAK);
    RECT outline{8, 138, 232, wrap.bottom + 2};
    dc.FrameRect(&outline, &frame);

    struct Line {
        const char16_t* text;
        UINT format;
    };
    // One row per format flag, each drawn single-line and centred vertically in a framed cell.
    const Line lines[] = {
        {u"An end ellipsis cuts a title that does not fit the column", DT_END_ELLIPSIS},
        {u"C:\\Program Files\\Karvo\\Shared\\Settings\\report-2026.txt", DT_PATH_ELLIPSIS},
        {u"Centred", DT_CENTER},
        {u"Right aligned with a &prefix", DT_RIGHT},
        {u"Tabs\tat\teight\tcharacters", DT_EXPANDTABS},
    };
    int y = 140;
    for (const Line& line : lines) {
        // Rows 18 high and 22 apart from y 140: 140, 162, 184, 206 and 228.
        RECT r{250, y, 470, y + 18};
        dc.FrameRect(&r, &frame);
        // A 3-pixel inset on both sides keeps the text off the frame.
        RECT inner{r.left + 3, r.top, r.right - 3, r.bottom};
        dc.DrawText(line.text, -1, &inner, line.format | DT_SINGLELINE | DT_VCENTER);
        y += 22;
    }

    const char16_t* memo = u"DT_EDITCONTROL shows only whole lines: the third line of this note would be cut "
                           u"in half, so it is not drawn at all.";
    // 34 pixels high, so the note's later lines do not fit whole and DT_EDITCONTROL leaves them
    // out.
    RECT edit{490, 140, 700, 140 + 34};
    dc.FillSolidRect(&edit, RGB(255, 255, 240));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(memo, -1, &edit, DT_WORDBREAK | DT_EDITCONTROL);
    // One pixel outside the filled box on every side.
    RECT editFrame{489, 139, 701, 140 + 34 + 1};
    dc.FrameRect(&editFrame, &frame);
}

void DrawImages(CDC& dc, GraphicsState& state) {
    Title(dc, state.titleFont, 10, 262, u"Image lists, icons and cursors");
    const struct {
        UINT style;
        const char16_t* caption;
    } styles[] = {{ILD_NORMAL, u"normal"}, {ILD_SELECTED, u"selected"}, {INDEXTOOVERLAYMASK(1), u"overlay"}};
    int x = 10;
    for (const auto& style : styles) {
        // Three images per style, 20 pixels apart, with the groups 80 apart from x 10.
        for (int i = 0; i < 3; ++i) state.images.Draw(&dc, i, POINT{x + i * 20, 288}, style.style);
        Caption(dc, x, 308, style.caption);
        x += 80;
    }
    LPCWSTR icons[] = {IDI_APPLICATION, IDI_INFORMATION, IDI_WARNING, IDI_ERROR, IDI_QUESTION};
    x = 260;
    for (LPCWSTR icon : icons) {
        dc.DrawIcon(x, 284, LoadIconW(nullptr, icon));
        x += 40;
    }
    LPCWSTR cursors[] = {IDC_ARROW, IDC_HAND, IDC_IBEAM, IDC_SIZEWE, IDC_SIZENS, IDC_WAIT, IDC_CROSS, IDC_NO};
    x = 470;
    for (LPCWSTR cursor : cursors) {
        // Cursors are drawn at 28x28 and 30 pixels apart from x 470, so the eighth ends at x 708,
        // inside the 720-wide content.
        DrawIconEx(dc, x, 284, LoadCursorW(nullptr, cursor), 28, 28, 0, nullptr, DI_NORMAL);
        x += 30;
    }
}

// width is the client width; the header filler stretches to 10 pixels short of the right edge.
void DrawThemeParts(CDC& dc, GraphicsState& state, int width) {
    const bool themed = state.theme.Usable();
    Title(dc, state.titleFont, 10, 330,
          themed ? u"Theme library: header items and tree glyphs"
                 : u"Classic header items and tree buttons (no theme library)");
    const int top = 352, height = 24;
    const char16_t* titles[] = {u"Normal", u"Hot", u"Pressed"};
    HTHEME header = themed ? state.theme.open(nullptr, u"HEADER") : nullptr;
    int left = 10;
    for (int i = 0; i < 3; ++i) {
        RECT item{left, top, left + 100, top + height};
        if (header) {
            // i + 1 maps Normal, Hot and Pressed to the header item states 1 to 3.
            state.theme.draw(header, dc, HP_HEADERITEM, i + 1, &item, nullptr);
        } else {
            dc.DrawFrameControl(&item, DFC_BUTTON,
                                i == 2 ? DFCS_BUTTONPUSH | DFCS_PUSHED | DFCS_FLAT : DFCS_BUTTONPUSH);
        }
        // In the classic pressed item the text moves one pixel right and down, as a pressed
        // button's face does; the bool converts to 0 or 1.
        RECT text{item.left + 6 + (i == 2 && !header), item.top + (i == 2 && !header), item.right - 6,
                  item.bottom};
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(titles[i], -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        // Stepping 101 leaves a one-pixel gap between items.
        left += 101;
    }
    // The filler runs to width - 10 but stays at least 2 wide when the window is narrow.
    RECT filler{left, top, std::max<int>(left + 2, width - 10), top + height};
    if (header)
        state.theme.draw(header, dc, HP_HEADERITEMRIGHT, HIS_NORMAL, &filler, nullptr);
    else
        dc.DrawFrameControl(&filler, DFC_BUTTON, DFCS_BUTTONPUSH);
    // Each theme handle is closed within the same paint that opened it.
    if (header) state.theme.close(header);

    HTHEME tree = themed ? state.theme.open(nullptr, u"TREEVIEW") : nullptr;
    for (int i = 0; i < 2; ++i) {
        // Two 16x16 glyphs, 120 pixels apart, 36 below the header row.
        RECT glyph{10 + i * 120, top + 36, 10 + i * 120 + 16, top + 52};
        if (tree) {
            state.theme.draw(tree, dc, TVP_GLYPH, i == 0 ? GLPS_CLOSED : GLPS_OPENED, &glyph, nullptr);
        } else {
            // A 9x9 box with a minus across its middle; the closed glyph adds a vertical stroke to
            // make a plus.
            RECT box{glyph.left + 3, glyph.top + 3, glyph.left + 12, glyph.top + 12};
            CPen* old = dc.SelectObject(CPen::FromHandle(reinterpret_cast<HPEN>(GetStockObject(BLACK_PEN))));
            dc.Rectangle(&box);
            dc.MoveTo(box.left + 2, box.top + 4);
            dc.LineTo(box.right - 2, box.top + 4);
            if (i == 0) {
                dc.MoveTo(box.left + 4, box.top + 2);
                dc.LineTo(box.left + 4, box.bottom - 2);
            }
            dc.SelectObject(old);
        }
        Caption(dc, glyph.right + 6, glyph.top, i == 0 ? u"closed" : u"opened");
    }
    if (tree) state.theme.close(tree);
}

// Draws everything into a memory bitmap the size of the client area and copies it with one BitBlt;
// if the memory DC or bitmap cannot be made, it draws straight onto the window DC.
void Paint(HWND hwnd, GraphicsState& state) {
    CPaintDC target(hwnd);
    RECT client;
    GetClientRect(hwnd, &client);
    CDC memory;
    CBitmap picture;
    const bool offscreen = memory.CreateCompatibleDC(&target) &&
                           picture.CreateCompatibleBitmap(&target, client.right, client.bottom);
    CDC& dc = offscreen ? memory : target;
    CBitmap* old = offscreen ? memory.SelectObject(&picture) : nullptr;
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
    CFont* oldFont =
        dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))));
    dc.SetBkMode(TRANSPARENT);
    DrawPrimitives(dc, state);
    DrawTextLayouts(dc, state);
    DrawImages(dc, state);
    // client.right is the width because client rectangles start at 0.
    DrawThemeParts(dc, state, client.right);
    dc.SelectObject(oldFont);
    if (offscreen) {
        target.BitBlt(0, 0, client.right, client.bottom, &memory, 0, 0, SRCCOPY);
        // Deselects the picture before it is destroyed at the end of the scope.
        memory.SelectObject(old);
    }
}

LRESULT GraphicsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        auto state = std::make_unique<GraphicsState>();
        // 16x16 32-bit images with a mask, room for 4 at first and growing by 4.
        state->images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
        CDC reference; // compatible with the screen: the window has no pixels before it is shown
        reference.CreateCompatibleDC(nullptr);
        AddPicture(state->images, reference, RGB(220, 60, 40), false);
        AddPicture(state->images, reference, RGB(60, 160, 60), false);
        AddPicture(state->images, reference, RGB(50, 100, 210), false);
        AddPicture(state->images, reference, RGB(250, 250, 250), true);
        // Image 3, the arrow, becomes overlay 1; the paint draws only images 0 to 2, the third
        // group with this overlay.
        state->images.SetOverlayImage(3, 1);
        LOGFONTW lf;
        // Copies the stock GUI font's description to make a bold version for titles.
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
        lf.lfWeight = FW_BOLD;
        state->titleFont.CreateFontIndirect(&lf);
        screens[hwnd] = std::move(state);
        return 0;
    }
    case WM_PAINT:
        // Without state, the default procedure handles the paint.
        if (auto it = screens.find(hwnd); it != screens.end()) {
            Paint(hwnd, *it->second);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing would only add flicker.
        return 1;
    case WM_SYSCOLORCHANGE:
        // System colours are read at paint time, so a repaint picks up the new ones; FALSE because
        // no erase is needed.
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets, so the state stays available through
        // WM_DESTROY.
        screens.erase(hwnd);
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND CreateGraphicsScreen(HWND frame, const RECT& area, const ScreenContext&) {
    // Registered once on first use; if that fails, every later call returns null.
    static const bool registered = [] {
        WNDCLASSW graphicsClass;
        graphicsClass.lpfnWndProc = GraphicsProc;
        graphicsClass.lpszClassName = kGraphicsClass;
        return RegisterClassW(&graphicsClass) != 0;
    }();
    if (!registered) return nullptr;
    // The window fills the area the frame gives it, and the frame resizes it afterwards.
    return CreateWindowExW(0, kGraphicsClass, u"Graphics", WS_CHILD | WS_VISIBLE, area.left, area.top,
                           area.right - area.left, area.bottom - area.top, frame, nullptr, nullptr, nullptr);
}

} // namespace

// 720x430 is the content size the frame is built around.
extern const Screen kGraphicsScreen{"graphics", u"Graphics", {720, 430}, CreateGraphicsScreen};

} // namespace demo
