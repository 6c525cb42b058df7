// Framework GDI object wrappers and the handle-to-object maps behind FromHandle.
#include "afx/dc.h"
#include "afx/exceptions.h"
#include "afx/gdiobj.h"
#include "win/colors.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {

// Objects that own their handles, and stand-ins made for handles nobody wraps.
// Never destroyed: wrappers with static lifetime may still unregister at exit.
std::unordered_map<HGDIOBJ, CGdiObject*>& Permanent() {
    static auto* map = new std::unordered_map<HGDIOBJ, CGdiObject*>;
    return *map;
}

std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temporary() {
    static auto* map = new std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>;
    return *map;
}

template <class T> T* Wrap(HGDIOBJ handle) {
    if (!handle) return nullptr;
    if (auto it = Permanent().find(handle); it != Permanent().end()) return static_cast<T*>(it->second);
    auto& temporary = Temporary();
    if (auto it = temporary.find(handle); it != temporary.end()) return static_cast<T*>(it->second.get());
    // Drop stand-ins of handles that are gone before the map grows further.
    if (temporary.size() >= 256) {
        std::erase_if(temporary, [](const auto& entry) { return ::GetObjectType(entry.first) == 0; });
    }
    auto object = std::make_unique<T>();
    object->m_hObject = handle;
    T* raw = object.get();
    temporary.emplace(handle, std::move(object));
    return raw;
}

} // namespace

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject() {
    DeleteObject();
}

// Takes ownership: the handle goes into Permanent mapped to this object, and that entry is what
// later lets DeleteObject delete it. A null handle fails, so each Create* below returns FALSE when
// its GDI call fails.
BOOL CGdiObject::Attach(HGDIOBJ object) {
    if (!object) return FALSE;
    if (auto it = Temporary().find(object); it != Temporary().end())
        it->second->m_hObject = nullptr, Temporary().erase(it);
    m_hObject = object;
    Permanent()[object] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ object = m_hObject;
    if (object) {
        if (auto it = Permanent().find(object); it != Permanent().end() && it->second == this)
            Permanent().erase(it);
    }
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    HGDIOBJ object = m_hObject;
    const bool owned = Permanent().contains(object) && Permanent()[object] == this;
    Detach();
    return owned ? ::DeleteObject(object) : FALSE;
}

int CGdiObject::GetObject(int size, void* buffer) const {
    return ::GetObjectW(m_hObject, size, buffer);
}
UINT CGdiObject::GetObjectType() const {
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int index) {
    HGDIOBJ stock = ::GetStockObject(index);
    if (!stock) return FALSE;
    // Stock objects are shared: wrap without taking ownership.
    m_hObject = stock;
    return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
    return Wrap<CGdiObject>(object);
}

// Reports failure by throwing, while CreatePen itself returns FALSE.
CPen::CPen(int style, int width, COLORREF color) {
    if (!CreatePen(style, width, color)) AfxThrowResourceException();
}
BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Attach(ToGdiObject(::CreatePen(style, width, color)));
}
BOOL CPen::CreatePenIndirect(const LOGPEN* pen) {
    return Attach(ToGdiObject(::CreatePenIndirect(pen)));
}
int CPen::GetLogPen(LOGPEN* pen) const {
    return GetObject(sizeof(LOGPEN), pen);
}
CPen* CPen::FromHandle(HPEN pen) {
    return Wrap<CPen>(ToGdiObject(pen));
}

CBrush::CBrush(COLORREF color) {
    if (!CreateSolidBrush(color)) AfxThrowResourceException();
}
BOOL CBrush::CreateSolidBrush(COLORREF color) {
    return Attach(ToGdiObject(::CreateSolidBrush(color)));
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush) {
    return Attach(ToGdiObject(::CreateBrushIndirect(brush)));
}
BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    // A null bitmap returns FALSE before any brush is created.
    return bitmap && Attach(ToGdiObject(::CreatePatternBrush(static_cast<HBITMAP>(*bitmap))));
}
// Like CreateStockObject, this stores the shared brush without Attach, so DeleteObject and the
// destructor leave it alive.
BOOL CBrush::CreateSysColorBrush(int index) {
    HBRUSH brush = ::GetSysColorBrush(index);
    if (!brush) return FALSE;
    m_hObject = ToGdiObject(brush);
    return TRUE;
}
int CBrush::GetLogBrush(LOGBRUSH* brush) const {
    return GetObject(sizeof(LOGBRUSH), brush);
}
CBrush* CBrush::FromHandle(HBRUSH brush) {
    return Wrap<CBrush>(ToGdiObject(brush));
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) {
    return Attach(ToGdiObject(::CreateFontIndirectW(font)));
}
BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) {
    return Attach(ToGdiObject(::CreateFontW(height, width, escapement, orientation, weight, italic, underline,
                                            strikeOut, charSet, outPrecision, clipPrecision, quality,
                                            pitchAndFamily, faceName)));
}
// Copies at most LF_FACESIZE - 1 characters of the face name. pointSize is in tenths of a point
// and is converted by CreatePointFontIndirect.
BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc) {
    LOGFONTW lf;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = pointSize;
    for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = faceName[i];
    return CreatePointFontIndirect(&lf, dc);
}
BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC* dc) {
    if (!font) return FALSE;
    // Tenths of a point to logical units of the DC (the screen's 96 dpi without one).
    const int dpi = dc && dc->m_hAttribDC ? ::GetDeviceCaps(dc->m_hAttribDC, LOGPIXELSY) : 96;
    LOGFONTW lf = *font;
    // Rounds to the nearest device pixel: 120 tenths (12 pt) at 96 dpi gives (11520 + 360) / 720 =
    // 16.
    POINT height{0, (font->lfHeight * dpi + 360) / 720};
    // Mapping both the height and the origin and then subtracting turns a device distance into a
    // logical one, whatever the DC's window origin.
    if (dc && dc->m_hAttribDC) {
        POINT origin{0, 0};
        ::DPtoLP(dc->m_hAttribDC, &height, 1);
        ::DPtoLP(dc->m_hAttribDC, &origin, 1);
        height.y -= origin.y;
    }
    // A negative lfHeight asks GDI to match character height rather than cell height. abs keeps
    // the sign right when the mapping flips the y axis, so 16 becomes -16.
    lf.lfHeight = -std::abs(height.y);
    return CreateFontIndirect(&lf);
}
int CFont::GetLogFont(LOGFONTW* font) const {
    return GetObject(sizeof(LOGFONTW), font);
}
CFont* CFont::FromHandle(HFONT font) {
    return Wrap<CFont>(ToGdiObject(font));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return dc && Attach(ToGdiObject(::CreateCompatibleBitmap(dc->m_hDC, width, height)));
}
BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    return Attach(ToGdiObject(::CreateBitmap(width, height, planes, bitsPerPixel, bits)));
}
int CBitmap::GetBitmap(BITMAP* bitmap) const {
    return GetObject(sizeof(BITMAP), bitmap);
}
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
    return Wrap<CBitmap>(ToGdiObject(bitmap));
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    return Attach(ToGdiObject(::CreateRectRgn(left, top, right, bottom)));
}
BOOL CRgn::CreateRectRgnIndirect(const RECT* rect) {
    return Attach(ToGdiObject(::CreateRectRgnIndirect(rect)));
}
// Writes the result into this region. A null source is passed to GDI as a null region, which
// RGN_COPY accepts as the second source.
int CRgn::CombineRgn(const CRgn* source1, const CRgn* source2, int mode) {
    return ::CombineRgn(*this, source1 ? static_cast<HRGN>(*source1) : nullptr,
                        source2 ? static_cast<HRGN>(*source2) : nullptr, mode);
}
int CRgn::CopyRgn(const CRgn* source) {
    return CombineRgn(source, nullptr, RGN_COPY);
}
void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
    ::SetRectRgn(*this, left, top, right, bottom);
}
void CRgn::SetRectRgn(const RECT* rect) {
    if (rect) SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}
int CRgn::OffsetRgn(int dx, int dy) {
    return ::OffsetRgn(*this, dx, dy);
}
int CRgn::GetRgnBox(RECT* rect) const {
    return ::GetRgnBox(*this, rect);
}
BOOL CRgn::PtInRegion(int x, int y) const {
    return ::PtInRegion(*this, x, y);
}
BOOL CRgn::RectInRegion(const RECT* rect) const {
    return ::RectInRegion(*this, rect);
}
CRgn* CRgn::FromHandle(HRGN region) {
    return Wrap<CRgn>(ToGdiObject(region));
}
