// Framework device contexts. A CDC has an output context (m_hDC, where drawing goes) and an
// attribute context (m_hAttribDC, which answers queries); usually both are the same handle.
// Setters change both, queries read the attribute context.
#pragma once

#include "afx/gdiobj.h"
#include "win/draw.h"
#include "win/user.h"

#include <string>

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)

public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // The output handle: operator HDC and GetSafeHdc both return it, and it is null while nothing
    // is attached.
    HDC m_hDC = nullptr;
    // May be null. SECMemDC, when reading the mapping, falls back to m_hDC in that case.
    HDC m_hAttribDC = nullptr;
    BOOL m_bPrinting = FALSE;

    HDC GetSafeHdc() const { return m_hDC; }
    // The implicit conversion passes the output handle, not the attribute handle, to raw platform
    // calls.
    operator HDC() const { return m_hDC; }
    // ScopedMeasureDC pairs Attach with Detach and then gives back the returned handle itself,
    // through ReleaseDC or DeleteDC.
    BOOL Attach(HDC hdc);
    HDC Detach();
    virtual void SetAttribDC(HDC hdc);
    virtual void SetOutputDC(HDC hdc);
    virtual void ReleaseAttribDC();
    virtual void ReleaseOutputDC();
    BOOL IsPrinting() const { return m_bPrinting; }
    static CDC* FromHandle(HDC hdc);

    // Takes a CDC. SECMemDC and ScopedMeasureDC call the platform function of the same name
    // through :: to get a bare handle instead.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* init);
    // SECMemDC calls this in its destructor after putting its original bitmap back. It also calls
    // it in its constructor before throwing when no bitmap could be made.
    BOOL DeleteDC();
    int SaveDC();
    // Takes a value returned by SaveDC; saved states nest.
    BOOL RestoreDC(int savedDc);
    int GetDeviceCaps(int index) const;

    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // Only the font overload and SelectStockObject are virtual among the selection calls.
    virtual CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    // Selecting a region copies it into the clipping region, so this returns an int region kind
    // rather than a previous object.
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    virtual CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;

    // The colour setters are virtual and return the previous colour.
    virtual COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    virtual COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);
    int GetROP2() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;

    virtual int SetMapMode(int mode);
    int GetMapMode() const;
    virtual POINT SetViewportOrg(int x, int y);
    // The point and size overloads forward to the virtual forms, so a subclass overriding
    // SetViewportOrg(int,int) or SetViewportExt(int,int) covers them too. SetWindowOrg is not
    // virtual.
    POINT SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    virtual POINT OffsetViewportOrg(int dx, int dy);
    POINT GetViewportOrg() const;
    virtual SIZE SetViewportExt(int cx, int cy);
    SIZE SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    SIZE GetViewportExt() const;
    POINT SetWindowOrg(int x, int y);
    POINT SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    POINT OffsetWindowOrg(int dx, int dy);
    POINT GetWindowOrg() const;
    virtual SIZE SetWindowExt(int cx, int cy);
    SIZE SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    SIZE GetWindowExt() const;
    // count defaults to 1 for a single point; the RECT and SIZE forms each convert one value.
    void DPtoLP(POINT* points, int count = 1) const;
    void DPtoLP(RECT* rect) const;
    void DPtoLP(SIZE* size) const;
    void LPtoDP(POINT* points, int count = 1) const;
    void LPtoDP(RECT* rect) const;
    void LPtoDP(SIZE* size) const;

    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(const RECT* rect);
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    virtual int GetClipBox(RECT* rect) const;
    virtual BOOL PtVisible(int x, int y) const;
    // Forwards to the virtual (x, y) form, so SECMemDC's override also answers this overload.
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    virtual BOOL RectVisible(const RECT* rect) const;

    void FillRect(const RECT* rect, CBrush* brush);
    // Sets the background colour and fills with it, as the framework always has.
    void FillSolidRect(const RECT* rect, COLORREF color);
    // Takes an origin plus a width and height, as the int form of Draw3dRect does, while Rectangle
    // takes both corners.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const RECT* rect, CBrush* brush);
    void InvertRect(const RECT* rect);
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    POINT MoveTo(int x, int y);
    POINT MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    POINT GetCurrentPosition() const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    BOOL SetPixelV(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    // The destination takes a width and height. The source position is read in the source
    // context's coordinates, and rop selects the raster operation, SRCCOPY being a plain copy.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);

    void DrawFocusRect(const RECT* rect);
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
    BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
    // A tracking rectangle drawn by inverting a halftone frame of `size`; the previous one
    // (`last`, `sizeLast`) is erased first, so drawing a rectangle twice removes it.
    void DrawDragRect(const RECT* rect, SIZE size, const RECT* last, SIZE sizeLast, CBrush* brush = nullptr,
                      CBrush* brushLast = nullptr);
    static CBrush* GetHalftoneBrush();

    virtual BOOL TextOut(int x, int y, LPCWSTR text, int count);
    // The string overloads of TextOut, ExtTextOut and DrawText pass size() as the count and
    // forward to the virtual pointer form. An override of that form therefore covers them too.
    BOOL TextOut(int x, int y, const std::u16string& text) {
        return TextOut(x, y, text.c_str(), static_cast<int>(text.size()));
    }
    virtual BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                            const INT* dx);
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::u16string& text, const INT* dx) {
        return ExtTextOut(x, y, options, rect, text.c_str(), static_cast<UINT>(text.size()), dx);
    }
    virtual SIZE TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const INT* tabPositions,
                               int tabOrigin);
    virtual int DrawText(LPCWSTR text, int count, RECT* rect, UINT format);
    int DrawText(const std::u16string& text, RECT* rect, UINT format) {
        return DrawText(text.c_str(), static_cast<int>(text.size()), rect, format);
    }
    // The buffer is non-const because some formats let the platform call write into the text.
    virtual int DrawTextEx(LPWSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params);
    // Draws text in the grey-text colour (the output procedure is not supported: `output` must be null).
    virtual BOOL GrayString(CBrush* brush, BOOL (*output)(HDC, LPARAM, int), LPARAM data, int count, int x,
                            int y, int width, int height);
    // No escapes are supported; returns 0.
    virtual int Escape(int escape, int count, const char* input, void* output);
    SIZE GetTextExtent(LPCWSTR text, int count) const;
    SIZE GetTextExtent(const std::u16string& text) const {
        return GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    }
    SIZE GetOutputTextExtent(LPCWSTR text, int count) const;
    SIZE GetTabbedTextExtent(LPCWSTR text, int count, int tabCount, const INT* tabPositions) const;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const;
    BOOL GetOutputTextMetrics(TEXTMETRICW* metrics) const;

    // Printing runs StartDoc, then StartPage and EndPage for each page, then EndDoc, or AbortDoc
    // to cancel.
    int StartDoc(const DOCINFOW* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
};

// The window's client area, released on destruction. `W` is any window class with GetSafeHwnd().
// A window without pixels yet (not shown) gets a screen-compatible context, so measuring works.
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)

public:
    explicit CClientDC(HWND hwnd);
    // A null window pointer passes a null handle on to the HWND constructor; CWindowDC and
    // CPaintDC work the same way.
    template <class W> explicit CClientDC(W* wnd) : CClientDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}
    ~CClientDC() override;
    HWND m_hWnd = nullptr;
};

// The whole window, frame included.
class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)

public:
    explicit CWindowDC(HWND hwnd);
    template <class W> explicit CWindowDC(W* wnd) : CWindowDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}
    ~CWindowDC() override;
    HWND m_hWnd = nullptr;
};

// BeginPaint/EndPaint around the object's life.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(HWND hwnd);
    template <class W> explicit CPaintDC(W* wnd) : CPaintDC(wnd ? wnd->GetSafeHwnd() : nullptr) {}
    ~CPaintDC() override;
    HWND m_hWnd = nullptr;
    // Filled by BeginPaint; it holds the area this paint pass must redraw.
    PAINTSTRUCT m_ps;
};
