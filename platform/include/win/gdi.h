// Graphics device interface: device contexts, pens, brushes, fonts, bitmaps, regions, raster and text
// output, printing. Names and values are the published ones.
#pragma once

#include "win/types.h"

#include <type_traits>

// Stock objects (GetStockObject).
inline constexpr int WHITE_BRUSH = 0;
// Indices passed to GetStockObject; the sequence skips 9 and 15, so code that loops over stock
// indices must not assume every number from 0 to 19 is named.
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// An alias with the same value, so HOLLOW_BRUSH and NULL_BRUSH name one stock object.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEVICE_DEFAULT_FONT = 14;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;
// DC_BRUSH and DC_PEN take their colour from the DC, as set by SetDCBrushColor and SetDCPenColor.
inline constexpr int DC_BRUSH = 18;
inline constexpr int DC_PEN = 19;

// Object types (GetObjectType).
inline constexpr DWORD OBJ_PEN = 1;
inline constexpr DWORD OBJ_BRUSH = 2;
inline constexpr DWORD OBJ_DC = 3;
inline constexpr DWORD OBJ_FONT = 6;
inline constexpr DWORD OBJ_BITMAP = 7;
inline constexpr DWORD OBJ_REGION = 8;
inline constexpr DWORD OBJ_MEMDC = 10;

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;

// Only lopnWidth.x gives the pen width; the y member is not used for it.
struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth;
    COLORREF lopnColor = 0;
};

// lbHatch is pointer-sized so that, for BS_PATTERN, it can hold a bitmap handle rather than a
// hatch index.
struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    ULONG_PTR lbHatch = 0;
};

// The face-name buffer length including its terminating null, so a face name holds at most 31
// characters.
inline constexpr int LF_FACESIZE = 32;

// A negative lfHeight asks for a character height and a positive one for a cell height; a
// default-constructed LOGFONTW, all zero, leaves height, weight and face to the font mapper.
struct LOGFONTW {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    // An empty face name lets the family and pitch bits choose the font.
    WCHAR lfFaceName[LF_FACESIZE] = {};
};
using LPLOGFONTW = LOGFONTW*;

// FW_DONTCARE is 0, which is also what a default-constructed LOGFONTW holds.
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_THIN = 100;
inline constexpr LONG FW_LIGHT = 300;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_MEDIUM = 500;
inline constexpr LONG FW_SEMIBOLD = 600;
inline constexpr LONG FW_BOLD = 700;
inline constexpr LONG FW_HEAVY = 900;
// DEFAULT_CHARSET is 1 while ANSI_CHARSET is 0, so a zero-initialised lfCharSet asks for ANSI, not
// the default set.
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
// Values for lfQuality; DEFAULT_QUALITY is what a zeroed LOGFONTW carries.
inline constexpr BYTE ANTIALIASED_QUALITY = 4;
inline constexpr BYTE CLEARTYPE_QUALITY = 5;
inline constexpr BYTE DEFAULT_PITCH = 0;
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
// Families sit in the high nibble and pitches in the low bits, so they are ORed into
// lfPitchAndFamily: FF_SWISS | VARIABLE_PITCH gives 0x22.
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;

// tmHeight is tmAscent plus tmDescent; tmExternalLeading is extra line spacing outside that
// height.
struct TEXTMETRICW {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    LONG tmOverhang = 0;
    LONG tmDigitizedAspectX = 0;
    LONG tmDigitizedAspectY = 0;
    WCHAR tmFirstChar = 0;
    WCHAR tmLastChar = 0;
    WCHAR tmDefaultChar = 0;
    WCHAR tmBreakChar = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};

// bmWidthBytes is the row stride in bytes; for the 32-bit bitmaps CreateBitmap makes, each pixel
// takes four bytes of a row.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    LPVOID bmBits = nullptr;
};

// Background modes, mapping modes, text alignment.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// MM_TEXT maps one logical unit to one pixel with y growing downwards; the other two use the
// window and viewport extents.
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;
// TA_CENTER (6) shares the TA_RIGHT bit and TA_BASELINE (24) the TA_BOTTOM bit, so test a setting
// by masking, as (align & TA_CENTER) == TA_CENTER, never by a single bit.
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;
// The failure value for the UINT-returning text-alignment calls.
inline constexpr UINT GDI_ERROR = 0xFFFFFFFFu;

// Binary raster operations (SetROP2).
inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_WHITE = 16;

// Ternary raster operations (BitBlt, PatBlt).
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Regions.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
// Modes for CombineRgn and ExtSelectClipRgn; RGN_COPY takes only the first source and ignores the
// second.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// Device capabilities.
inline constexpr int DRIVERVERSION = 0;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
// Page size and printable offset in device units, meaningful for printer DCs.
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
// Results of GetDeviceCaps(TECHNOLOGY); their values overlap the DrawText DT_ flags (1 is also
// DT_CENTER), so the two sets must not be mixed.
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;

// ExtTextOutW options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
inline constexpr UINT ETO_CLIPPED = 0x0004;

// Printing.
struct DOCINFOW {
    int cbSize = sizeof(DOCINFOW);
    LPCWSTR lpszDocName = nullptr;
    LPCWSTR lpszOutput = nullptr; // the PDF file the pages go to
    LPCWSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};
// Returned by the printing calls on failure.
inline constexpr int SP_ERROR = -1;

// Device contexts.
HDC CreateCompatibleDC(HDC hdc);
// `driver` u"DISPLAY" makes a screen information context; otherwise `device` names a printer
// (PrinterName()) whose pages go to a PDF file given to StartDocW.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* devmode);
// Releases DCs from CreateCompatibleDC or CreateDCW.
BOOL DeleteDC(HDC hdc);
DWORD GetObjectType(HGDIOBJ object);
int GetDeviceCaps(HDC hdc, int index);
// SaveDC returns a level that RestoreDC returns the DC to; pair them so selected objects and modes
// revert after drawing.
int SaveDC(HDC hdc);
BOOL RestoreDC(HDC hdc, int savedDc);

// Returns the object previously selected, which should be selected back before the new object is
// deleted.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
int GetROP2(HDC hdc);
UINT SetTextAlign(HDC hdc, UINT align);
UINT GetTextAlign(HDC hdc);
COLORREF SetDCBrushColor(HDC hdc, COLORREF color);
COLORREF SetDCPenColor(HDC hdc, COLORREF color);

// Coordinates.
int SetMapMode(HDC hdc, int mode);
int GetMapMode(HDC hdc);
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetViewportOrgEx(HDC hdc, POINT* origin);
BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* previous);
BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous);
BOOL GetWindowOrgEx(HDC hdc, POINT* origin);
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous);
BOOL SetViewportExtEx(HDC hdc, int cx, int cy, SIZE* previous);
BOOL GetViewportExtEx(HDC hdc, SIZE* extent);
BOOL SetWindowExtEx(HDC hdc, int cx, int cy, SIZE* previous);
BOOL GetWindowExtEx(HDC hdc, SIZE* extent);
// Convert `count` points in place through the current mapping.
BOOL DPtoLP(HDC hdc, POINT* points, int count);
BOOL LPtoDP(HDC hdc, POINT* points, int count);

// Clipping.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC hdc, HRGN region);
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
int GetClipBox(HDC hdc, RECT* box);
int GetClipRgn(HDC hdc, HRGN region);
BOOL RectVisible(HDC hdc, const RECT* rect);
BOOL PtVisible(HDC hdc, int x, int y);

// Pens, brushes, fonts, bitmaps and regions.
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
// Fills LOGPEN, LOGBRUSH, LOGFONTW or BITMAP according to the object's type, so `size` should be
// that structure's size.
int GetObjectW(HGDIOBJ object, int size, void* buffer);
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HFONT CreateFontIndirectW(const LOGFONTW* font);
HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// 32 bits per pixel only (one plane): rows of blue, green, red, alpha bytes, top row first; null
// `bits` makes an opaque black bitmap.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
BOOL GetBitmapDimensionEx(HBITMAP bitmap, SIZE* size);
// Right and bottom are exclusive, so (0, 0, 10, 10) covers 10 by 10 pixels.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
int CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN region1, HRGN region2);

// Raster output.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC hdc, const RECT* rect);
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush);
// Outlined with the selected pen and filled with the selected brush.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL Polyline(HDC hdc, const POINT* points, int count);
// MoveToEx sets the current position; LineTo draws from it, excluding the end pixel, and moves it
// to the end.
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
BOOL LineTo(HDC hdc, int x, int y);
BOOL GetCurrentPositionEx(HDC hdc, POINT* position);
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// Like SetPixel but reports only success, not the colour actually set.
BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);

// Text output and measurement.
BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count);
BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx);
BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* size);
BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics);
int GetTextFaceW(HDC hdc, int count, LPWSTR face);

// Printing: a printer DC's pages are pages of the PDF file named by DOCINFOW::lpszOutput.
int StartDocW(HDC hdc, const DOCINFOW* info);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);
int StartPage(HDC hdc);
int EndPage(HDC hdc);

// Typed GDI handles pass wherever an HGDIOBJ is taken, as on the original platform.
template <typename H>
concept TypedGdiHandle = std::is_same_v<H, HPEN> || std::is_same_v<H, HBRUSH> || std::is_same_v<H, HFONT> ||
    std::is_same_v<H, HBITMAP> || std::is_same_v<H, HRGN>;
// Only the five typed handles match, so HDC or a plain HGDIOBJ never reaches these wrappers.
inline HGDIOBJ ToGdiObject(TypedGdiHandle auto handle) {
    return reinterpret_cast<HGDIOBJ>(handle);
}
// Returns a plain HGDIOBJ, so putting the previous object back uses the untyped overload.
inline HGDIOBJ SelectObject(HDC hdc, TypedGdiHandle auto handle) {
    return SelectObject(hdc, ToGdiObject(handle));
}
// Forwards to the untyped DeleteObject after conversion.
inline BOOL DeleteObject(TypedGdiHandle auto handle) {
    return DeleteObject(ToGdiObject(handle));
}
// The buffer rules are those of the untyped GetObjectW.
inline int GetObjectW(TypedGdiHandle auto handle, int size, void* buffer) {
    return GetObjectW(ToGdiObject(handle), size, buffer);
}
// Lets code check a typed handle's kind against the OBJ_ values without a cast.
inline DWORD GetObjectType(TypedGdiHandle auto handle) {
    return GetObjectType(ToGdiObject(handle));
}

namespace platform {
// The name of the printer that prints to PDF files, for CreateDCW.
LPCWSTR PrinterName();
} // namespace platform
