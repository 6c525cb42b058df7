// System metrics and parameters of a 96-dpi desktop.
#include "win/colors.h"

#include <cstring>

namespace {
// The screen size shared by the metrics and the work area; it starts at 1280 by 1024.
SIZE& ScreenSize() {
    static SIZE size{1280, 1024};
    return size;
}

// Fills only height, weight, charset and face name. The face array includes its terminator, and it
// is copied along with the name.
LOGFONTW UiFont(LONG height, LONG weight) {
    LOGFONTW lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"Segoe UI";
    std::memcpy(lf.lfFaceName, face, sizeof(face));
    return lf;
}
} // namespace

// Non-positive sizes are ignored, and the previous size is kept.
void platform::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) ScreenSize() = {width, height};
}

// Returns fixed values; only the screen-based ones follow SetScreenSize. Unknown indices return 0.
int GetSystemMetrics(int index) {
    const SIZE screen = ScreenSize();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXMAXIMIZED:
        return screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
    case SM_CYMAXIMIZED:
        return screen.cy;
    case SM_CYFULLSCREEN:
        // The screen height minus the 23 px given for SM_CYCAPTION, so a height of 1024 gives
        // 1001.
        return screen.cy - 23;
    case SM_CXMAXTRACK:
        // 12 px larger than the screen in each direction, so 1280 by 1024 gives 1292 by 1036.
        return screen.cx + 12;
    case SM_CYMAXTRACK:
        return screen.cy + 12;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CXHTHUMB:
    case SM_CYVTHUMB:
        return 17;
    case SM_CYCAPTION:
        return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return 20;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE:
        return 12;
    case SM_CYSMCAPTION:
        return 17;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE:
        return 19;
    case SM_CXMIN:
        return 112;
    case SM_CYMIN:
        return 27;
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK:
        return 13;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_SWAPBUTTON:
    case SM_MENUDROPALIGNMENT:
    case SM_CXPADDEDBORDER:
        return 0;
    }
    return 0;
}

// Answers only three actions, and returns FALSE for the others and for a null param. The second
// and last arguments are ignored.
BOOL SystemParametersInfoW(UINT action, UINT, void* param, UINT) {
    if (!param) return FALSE;
    switch (action) {
    case SPI_GETNONCLIENTMETRICS: {
        auto* metrics = static_cast<NONCLIENTMETRICSW*>(param);
        // The caller must set cbSize to this structure's size; otherwise nothing is written.
        if (metrics->cbSize != sizeof(NONCLIENTMETRICSW)) return FALSE;
        metrics->iBorderWidth = 1;
        metrics->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        metrics->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        metrics->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
        metrics->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
        metrics->lfCaptionFont = UiFont(-12, FW_NORMAL);
        metrics->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
        metrics->iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
        metrics->lfSmCaptionFont = UiFont(-12, FW_NORMAL);
        metrics->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
        metrics->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
        metrics->lfMenuFont = UiFont(-12, FW_NORMAL);
        metrics->lfStatusFont = UiFont(-12, FW_NORMAL);
        metrics->lfMessageFont = UiFont(-12, FW_NORMAL);
        metrics->iPaddedBorderWidth = 0;
        return TRUE;
    }
    // The work area is the whole screen, with nothing reserved.
    case SPI_GETWORKAREA: {
        const SIZE screen = ScreenSize();
        *static_cast<RECT*>(param) = RECT{0, 0, screen.cx, screen.cy};
        return TRUE;
    }
    case SPI_GETICONTITLELOGFONT:
        *static_cast<LOGFONTW*>(param) = UiFont(-12, FW_NORMAL);
        return TRUE;
    }
    return FALSE;
}
