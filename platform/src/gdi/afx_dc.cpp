// Framework device contexts: output and attribute contexts, window, client and paint DCs.
#include "afx/dc.h"
#include "win/colors.h"

#include <memory>
#include <unordered_map>

namespace {

// Per-handle CDC wrappers for FromHandle; the map is allocated once and never freed, so it stays
// usable during static destruction.
std::unordered_map<HDC, std::unique_ptr<CDC>>& TemporaryDcs() {
    static auto* map = new std::unordered_map<HDC, std::unique_ptr<CDC>>;
    return *map;
}

// Output and attribute contexts, each once.
template <typename Fn> void Both(const CDC& dc, Fn&& fn) {
    // When both handles are equal only the attribute call runs; the setters below keep the value
    // from the last call, so their old value comes from the attribute DC whenever one is attached.
    if (dc.m_hDC && dc.m_hDC != dc.m_hAttribDC) fn(dc.m_hDC);
    if (dc.m_hAttribDC) fn(dc.m_hAttribDC);
}

HDC ToHdc(const CDC* dc) {
    // A null CDC gives a null HDC; for CreateCompatibleDC that means a DC compatible with the
    // screen.
    return dc ? dc->m_hDC : nullptr;
}

} // namespace

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CDC::~CDC() {
    // The window, client and paint DCs detach in their own destructors first, so this never
    // deletes a DC they must release.
    if (m_hDC) ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hdc) {
    // A null handle fails and leaves the current handles in place; otherwise both handles become
    // the same DC and m_bPrinting records whether it is a raster printer.
    if (!hdc) return FALSE;
    m_hDC = m_hAttribDC = hdc;
    m_bPrinting = ::GetDeviceCaps(hdc, TECHNOLOGY) == DT_RASPRINTER;
    return TRUE;
}

HDC CDC::Detach() {
    // Clears both handles but returns only the output one; the caller takes ownership of it.
    HDC hdc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return hdc;
}

// These four setters change one handle and leave the other, so output and attribute DC can
// diverge.
void CDC::SetAttribDC(HDC hdc) {
    m_hAttribDC = hdc;
}
void CDC::SetOutputDC(HDC hdc) {
    m_hDC = hdc;
}
void CDC::ReleaseAttribDC() {
    m_hAttribDC = nullptr;
}
void CDC::ReleaseOutputDC() {
    m_hDC = nullptr;
}

CDC* CDC::FromHandle(HDC hdc) {
    if (!hdc) return nullptr;
    auto& map = TemporaryDcs();
    // Once 64 wrappers exist, those whose handle no longer names a GDI object are erased,
    // destroying their CDC objects, so pointers returned earlier for dead handles must not be
    // kept.
    if (map.size() >= 64)
        std::erase_if(map, [](const auto& entry) {
            return ::GetObjectType(reinterpret_cast<HGDIOBJ>(entry.first)) == 0;
        });
    // operator[] creates an empty slot on first sight of hdc; later calls with that handle reuse
    // the same wrapper.
    auto& slot = map[hdc];
    if (!slot) {
        slot = std::make_unique<CDC>();
        slot->m_hDC = slot->m_hAttribDC = hdc;
    }
    // m_bPrinting is refreshed on every lookup, reused wrappers included.
    slot->m_bPrinting = ::GetDeviceCaps(hdc, TECHNOLOGY) == DT_RASPRINTER;
    // The stand-in never owns the handle; clear it on destruction at exit.
    return slot.get();
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    // A failed create leaves this object's handles unchanged, since Attach rejects null.
    return Attach(::CreateCompatibleDC(ToHdc(dc)));
}
BOOL CDC::CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* init) {
    return Attach(::CreateDCW(driver, device, output, init));
}
BOOL CDC::DeleteDC() {
    // Returns FALSE when nothing is attached; otherwise both handles are cleared before the
    // delete.
    if (!m_hDC) return FALSE;
    return ::DeleteDC(Detach());
}
int CDC::SaveDC() {
    int level = 0;
    // Both DCs are saved; the returned level is the attribute DC's whenever one is attached, and
    // RestoreDC applies that single level to both.
    Both(*this, [&](HDC hdc) { level = ::SaveDC(hdc); });
    return level;
}
BOOL CDC::RestoreDC(int savedDc) {
    BOOL ok = TRUE;
    // The restore call sits left of && so it still runs on the second DC after the first fails; ok
    // stays TRUE only if every restore succeeded.
    Both(*this, [&](HDC hdc) { ok = ::RestoreDC(hdc, savedDc) && ok; });
    return ok;
}
int CDC::GetDeviceCaps(int index) const {
    // Queries go to the attribute DC and drawing to the output DC; GetOutputTextExtent and
    // GetOutputTextMetrics are the output-side queries.
    return ::GetDeviceCaps(m_hAttribDC, index);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
    HGDIOBJ old = nullptr;
    Both(*this, [&](HDC hdc) { old = ::SelectObject(hdc, object); });
    return old;
}
CPen* CDC::SelectObject(CPen* pen) {
    // Each typed overload selects into both DCs and wraps the previous object from the last call;
    // a null argument selects nothing and returns null.
    return pen ? CPen::FromHandle(reinterpret_cast<HPEN>(SelectObject(pen->m_hObject))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush) {
    return brush ? CBrush::FromHandle(reinterpret_cast<HBRUSH>(SelectObject(brush->m_hObject))) : nullptr;
}
CFont* CDC::SelectObject(CFont* font) {
    return font ? CFont::FromHandle(reinterpret_cast<HFONT>(SelectObject(font->m_hObject))) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!bitmap) return nullptr;
    // Bitmaps are selected into the output DC only.
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject)));
}
int CDC::SelectObject(CRgn* region) {
    // A region sets only the output DC's clip and returns its region type, unlike the
    // SelectClipRgn members, which act on both DCs; null gives ERROR.
    return region ? ::SelectClipRgn(m_hDC, *region) : ERROR;
}
CGdiObject* CDC::SelectObject(CGdiObject* object) {
    return object ? CGdiObject::FromHandle(SelectObject(object->m_hObject)) : nullptr;
}
CGdiObject* CDC::SelectStockObject(int index) {
    HGDIOBJ stock = ::GetStockObject(index);
    return stock ? CGdiObject::FromHandle(SelectObject(stock)) : nullptr;
}
CPen* CDC::GetCurrentPen() const {
    return CPen::FromHandle(reinterpret_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const {
    return CBrush::FromHandle(reinterpret_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(reinterpret_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

COLORREF CDC::SetTextColor(COLORREF color) {
    // CLR_INVALID comes back when no DC is attached and Both calls nothing.
    COLORREF old = CLR_INVALID;
    Both(*this, [&](HDC hdc) { old = ::SetTextColor(hdc, color); });
    return old;
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hAttribDC);
}
COLORREF CDC::SetBkColor(COLORREF color) {
    COLORREF old = CLR_INVALID;
    Both(*this, [&](HDC hdc) { old = ::SetBkColor(hdc, color); });
    return old;
}
COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hAttribDC);
}
int CDC::SetBkMode(int mode) {
    int old = 0;
    Both(*this, [&](HDC hdc) { old = ::SetBkMode(hdc, mode); });
    return old;
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hAttribDC);
}
int CDC::SetROP2(int mode) {
    int old = 0;
    Both(*this, [&](HDC hdc) { old = ::SetROP2(hdc, mode); });
    return old;
}
int CDC::GetROP2() const {
    return ::GetROP2(m_hAttribDC);
}
UINT CDC::SetTextAlign(UINT flags) {
    UINT old = GDI_ERROR;
    Both(*this, [&](HDC hdc) { old = ::SetTextAlign(hdc, flags); });
    return old;
}
UINT CDC::GetTextAlign() const {
    return ::GetTextAlign(m_hAttribDC);
}

int CDC::SetMapMode(int mode) {
    int old = 0;
    Both(*this, [&](HDC hdc) { old = ::SetMapMode(hdc, mode); });
    return old;
}
int CDC::GetMapMode() const {
    return ::GetMapMode(m_hAttribDC);
}
POINT CDC::SetViewportOrg(int x, int y) {
    POINT old{};
    Both(*this, [&](HDC hdc) { ::SetViewportOrgEx(hdc, x, y, &old); });
    return old;
}
POINT CDC::OffsetViewportOrg(int dx, int dy) {
    POINT old{};
    Both(*this, [&](HDC hdc) { ::OffsetViewportOrgEx(hdc, dx, dy, &old); });
    return old;
}
POINT CDC::GetViewportOrg() const {
    POINT p{};
    ::GetViewportOrgEx(m_hAttribDC, &p);
    return p;
}
SIZE CDC::SetViewportExt(int cx, int cy) {
    SIZE old{};
    Both(*this, [&](HDC hdc) { ::SetViewportExtEx(hdc, cx, cy, &old); });
    return old;
}
SIZE CDC::GetViewportExt() const {
    SIZE s{};
    ::GetViewportExtEx(m_hAttribDC, &s);
    return s;
}
POINT CDC::SetWindowOrg(int x, int y) {
    POINT old{};
    Both(*this, [&](HDC hdc) { ::SetWindowOrgEx(hdc, x, y, &old); });
    return old;
}
POINT CDC::OffsetWindowOrg(int dx, int dy) {
    POINT old{};
    Both(*this, [&](HDC hdc) { ::OffsetWindowOrgEx(hdc, dx, dy, &old); });
    return old;
}
POINT CDC::GetWindowOrg() const {
    POINT p{};
    ::GetWindowOrgEx(m_hAttribDC, &p);
    return p;
}
SIZE CDC::SetWindowExt(int cx, int cy) {
    SIZE old{};
    Both(*this, [&](HDC hdc) { ::SetWindowExtEx(hdc, cx, cy, &old); });
    return old;
}
SIZE CDC::GetWindowExt() const {
    SIZE s{};
    ::GetWindowExtEx(m_hAttribDC, &s);
    return s;
}
void CDC::DPtoLP(POINT* points, int count) const {
    ::DPtoLP(m_hAttribDC, points, count);
}
void CDC::DPtoLP(RECT* rect) const {
    ::DPtoLP(m_hAttribDC, reinterpret_cast<POINT*>(rect), 2);
}
void CDC::DPtoLP(SIZE* size) const {
    // Converting two points and taking their difference cancels origin offsets, so only scaling
    // applies: a window origin of (100, 100) alone leaves a 10x10 size at 10x10.
    POINT points[2] = {{0, 0}, {size->cx, size->cy}};
    ::DPtoLP(m_hAttribDC, points, 2);
    *size = {points[1].x - points[0].x, points[1].y - points[0].y};
}
void CDC::LPtoDP(POINT* points, int count) const {
    ::LPtoDP(m_hAttribDC, points, count);
}
void CDC::LPtoDP(RECT* rect) const {
    ::LPtoDP(m_hAttribDC, reinterpret_cast<POINT*>(rect), 2);
}
void CDC::LPtoDP(SIZE* size) const {
    POINT points[2] = {{0, 0}, {size->cx, size->cy}};
    ::LPtoDP(m_hAttribDC, points, 2);
    *size = {points[1].x - points[0].x, points[1].y - points[0].y};
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    int result = ERROR;
    Both(*this, [&](HDC hdc) { result = ::IntersectClipRect(hdc, left, top, right, bottom); });
    return result;
}
int CDC::IntersectClipRect(const RECT* r) {
    return r ? IntersectClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}
int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
    int result = ERROR;
    Both(*this, [&](HDC hdc) { result = ::ExcludeClipRect(hdc, left, top, right, bottom); });
    return result;
}
int CDC::ExcludeClipRect(const RECT* r) {
    return r ? ExcludeClipRect(r->left, r->top, r->right, r->bottom) : ERROR;
}
int CDC::SelectClipRgn(CRgn* region) {
    return SelectClipRgn(region, RGN_COPY);
}
int CDC::SelectClipRgn(CRgn* region, int mode) {
    int result = ERROR;
    // A null region passes a null HRGN, which with RGN_COPY removes the clip region from both DCs.
    HRGN handle = region ? static_cast<HRGN>(*region) : nullptr;
    Both(*this, [&](HDC hdc) { result = ::ExtSelectClipRgn(hdc, handle, mode); });
    return result;
}
int CDC::GetClipBox(RECT* rect) const {
    // Clip tests use the output DC, where drawing happens.
    return ::GetClipBox(m_hDC, rect);
}
BOOL CDC::PtVisible(int x, int y) const {
    return ::PtVisible(m_hDC, x, y);
}
BOOL CDC::RectVisible(const RECT* rect) const {
    return ::RectVisible(m_hDC, rect);
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
    ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}
void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}
void CDC::FrameRect(const RECT* rect, CBrush* brush) {
    ::FrameRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}
void CDC::InvertRect(const RECT* rect) {
    ::InvertRect(m_hDC, rect);
}
void CDC::Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    // Top and left edges use topLeft; right and bottom use width or height -1 from x + cx or y +
    // cy, so with x = 10 and cx = 5 the top line runs from 10 to 14 and the right edge rect from
    // 15 back to 14.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx, y, -1, cy, bottomRight);
    FillSolidRect(x, y + cy, cx, -1, bottomRight);
}
BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return ::Rectangle(m_hDC, left, top, right, bottom);
}
BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    return ::Ellipse(m_hDC, left, top, right, bottom);
}
BOOL CDC::Polygon(const POINT* points, int count) {
    return ::Polygon(m_hDC, points, count);
}
BOOL CDC::Polyline(const POINT* points, int count) {
    return ::Polyline(m_hDC, points, count);
}
POINT CDC::MoveTo(int x, int y) {
    POINT old{};
    Both(*this, [&](HDC hdc) { ::MoveToEx(hdc, x, y, &old); });
    return old;
}
BOOL CDC::LineTo(int x, int y) {
    // LineTo draws only on the output DC, so the attribute DC's current position is moved to the
    // end point to keep the two in step.
    if (m_hAttribDC && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}
POINT CDC::GetCurrentPosition() const {
    POINT p{};
    ::GetCurrentPositionEx(m_hAttribDC, &p);
    return p;
}
COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    return ::SetPixel(m_hDC, x, y, color);
}
BOOL CDC::SetPixelV(int x, int y, COLORREF color) {
    return ::SetPixelV(m_hDC, x, y, color);
}
COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, ToHdc(source), sourceX, sourceY, rop);
}
BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, ToHdc(source), sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
}
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
    return ::PatBlt(m_hDC, x, y, width, height, rop);
}

void CDC::DrawFocusRect(const RECT* rect) {
    ::DrawFocusRect(m_hDC, rect);
}
BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
    return ::DrawEdge(m_hDC, rect, edge, flags);
}
BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
    return ::DrawFrameControl(m_hDC, rect, type, state);
}
BOOL CDC::DrawIcon(int x, int y, HICON icon) {
    return ::DrawIcon(m_hDC, x, y, icon);
}

CBrush* CDC::GetHalftoneBrush() {
    // Built on first call and kept for the life of the process; the pattern bitmap is deleted once
    // the brush has been made from it.
    static CBrush* brush = [] {
        // Alternate pixels of a checkerboard, so inverting with it is its own undo.
        std::uint8_t pixels[8 * 8 * 4];
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const std::uint8_t v = ((x + y) & 1) ? 0xFF : 0x00;
                std::uint8_t* p = pixels + (y * 8 + x) * 4;
                p[0] = p[1] = p[2] = v;
                p[3] = 0xFF;
            }
        HBITMAP pattern = ::CreateBitmap(8, 8, 1, 32, pixels);
        auto* made = new CBrush;
        made->Attach(ToGdiObject(::CreatePatternBrush(pattern)));
        ::DeleteObject(pattern);
        return made;
    }();
    return brush;
}

void CDC::DrawDragRect(const RECT* rect, SIZE size, const RECT* last, SIZE sizeLast, CBrush* brush,
                       CBrush* brushLast) {
    auto frame = [this](const RECT* r, SIZE s, CBrush* b) {
        // Null, empty or inverted rects draw nothing.
        if (!r || r->right <= r->left || r->bottom <= r->top) return;
        // The given brush, else the halftone one, is selected for the XOR passes and the previous
        // object is restored after.
        HGDIOBJ old = SelectObject((b ? b : GetHalftoneBrush())->m_hObject);
        const int w = r->right - r->left, h = r->bottom - r->top;
        // Bands are capped by the rect: s = 4x4 on a 100x50 rect inverts 100x4 strips at top and
        // bottom, then 4x42 strips at left and right, so no pixel is inverted twice.
        const int sx = std::min<int>(s.cx, w), sy = std::min<int>(s.cy, h);
        PatBlt(r->left, r->top, w, sy, PATINVERT);
        if (h > sy) PatBlt(r->left, r->bottom - sy, w, sy, PATINVERT);
        if (h > 2 * sy) {
            PatBlt(r->left, r->top + sy, sx, h - 2 * sy, PATINVERT);
            if (w > sx) PatBlt(r->right - sx, r->top + sy, sx, h - 2 * sy, PATINVERT);
        }
        SelectObject(old);
    };
    // The previous rect is inverted again first, which erases it because PATINVERT twice restores
    // the pixels, then the new one is drawn; brushLast defaults to brush.
    frame(last, sizeLast, brushLast ? brushLast : brush);
    frame(rect, size, brush);
}

BOOL CDC::TextOut(int x, int y, LPCWSTR text, int count) {
    return ::TextOutW(m_hDC, x, y, text, count);
}
BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT* dx) {
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, dx);
}
SIZE CDC::TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const INT* tabPositions,
                        int tabOrigin) {
    const LONG result = ::TabbedTextOutW(m_hDC, x, y, text, count, tabCount, tabPositions, tabOrigin);
    // The result packs width in the low word and height in the high word.
    return {LOWORD(static_cast<DWORD>(result)), HIWORD(static_cast<DWORD>(result))};
}
int CDC::DrawText(LPCWSTR text, int count, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
}
int CDC::DrawTextEx(LPWSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
    return ::DrawTextExW(m_hDC, text, count, rect, format, params);
}
BOOL CDC::GrayString(CBrush*, BOOL (*output)(HDC, LPARAM, int), LPARAM data, int count, int x, int y, int,
                     int) {
    // Only plain text is drawn: an output callback or null data returns FALSE, and the brush and
    // size arguments are unused.
    if (output || !data) return FALSE;
    const COLORREF old = ::SetTextColor(m_hDC, ::GetSysColor(COLOR_GRAYTEXT));
    const auto* text = reinterpret_cast<LPCWSTR>(data);
    // A count of zero or less measures the text up to its terminating zero.
    const BOOL ok =
        ::TextOutW(m_hDC, x, y, text, count > 0 ? count : static_cast<int>(std::u16string_view(text).size()));
    ::SetTextColor(m_hDC, old);
    return ok;
}
int CDC::Escape(int, int, const char*, void*) {
    // Escapes are not passed to any device; every call reports 0.
    return 0;
}
SIZE CDC::GetTextExtent(LPCWSTR text, int count) const {
    SIZE size{};
    ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
    return size;
}
SIZE CDC::GetOutputTextExtent(LPCWSTR text, int count) const {
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}
SIZE CDC::GetTabbedTextExtent(LPCWSTR text, int count, int tabCount, const INT* tabPositions) const {
    const DWORD extent = ::GetTabbedTextExtentW(m_hAttribDC, text, count, tabCount, tabPositions);
    return {LOWORD(extent), HIWORD(extent)};
}
BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
    return ::GetTextMetricsW(m_hAttribDC, metrics);
}
BOOL CDC::GetOutputTextMetrics(TEXTMETRICW* metrics) const {
    return ::GetTextMetricsW(m_hDC, metrics);
}

int CDC::StartDoc(const DOCINFOW* info) {
    return ::StartDocW(m_hDC, info);
}
int CDC::StartPage() {
    return ::StartPage(m_hDC);
}
int CDC::EndPage() {
    return ::EndPage(m_hDC);
}
int CDC::EndDoc() {
    return ::EndDoc(m_hDC);
}
int CDC::AbortDoc() {
    return ::AbortDoc(m_hDC);
}

namespace {
// A window DC, or for a window without pixels a screen-compatible memory DC (window handle cleared).
HDC WindowOrScreenDc(HWND& hwnd, HDC hdc) {
    // hwnd is taken by reference: when the window gave no DC it is cleared, so the release side
    // deletes a memory DC instead of releasing.
    if (hdc) return hdc;
    hwnd = nullptr;
    return ::CreateCompatibleDC(nullptr);
}
void ReleaseWindowOrScreenDc(HWND hwnd, HDC hdc) {
    if (hwnd)
        ::ReleaseDC(hwnd, hdc);
    else
        ::DeleteDC(hdc);
}
} // namespace

CClientDC::CClientDC(HWND hwnd) : m_hWnd(hwnd) {
    // m_hWnd is initialized before the body runs, so WindowOrScreenDc can clear it in place.
    Attach(WindowOrScreenDc(m_hWnd, ::GetDC(hwnd)));
}
CClientDC::~CClientDC() {
    // Detaching here leaves ~CDC nothing to delete, since a window DC must be released, not
    // deleted.
    if (m_hDC) ReleaseWindowOrScreenDc(m_hWnd, Detach());
}

CWindowDC::CWindowDC(HWND hwnd) : m_hWnd(hwnd) {
    Attach(WindowOrScreenDc(m_hWnd, ::GetWindowDC(hwnd)));
}
CWindowDC::~CWindowDC() {
    if (m_hDC) ReleaseWindowOrScreenDc(m_hWnd, Detach());
}

CPaintDC::CPaintDC(HWND hwnd) : m_hWnd(hwnd) {
    // BeginPaint fills m_ps, which EndPaint needs later; a null result attaches nothing.
    Attach(::BeginPaint(hwnd, &m_ps));
}
CPaintDC::~CPaintDC() {
    if (m_hDC) {
        ::EndPaint(m_hWnd, &m_ps);
        // Detached after EndPaint so ~CDC does not delete the paint DC.
        Detach();
    }
}
