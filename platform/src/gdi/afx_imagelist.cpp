#include "afx/imagelist.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace {
std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList>>& Temporary() {
    static auto* map = new std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList>>;
    return *map;
}
} // namespace

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::~CImageList() {
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(CImageList& list1, int image1, CImageList& list2, int image2, int dx, int dy) {
    return Attach(ImageList_Merge(list1, image1, list2, image2, dx, dy));
}

// Detach clears the member before the destroy call, so this object no longer refers to the list
// even when ImageList_Destroy fails.
BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    return ImageList_Destroy(Detach());
}

// Destroys the list this object held before taking the new one. A null handle returns FALSE and
// changes nothing.
BOOL CImageList::Attach(HIMAGELIST list) {
    if (!list) return FALSE;
    DeleteImageList();
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach() {
    return std::exchange(m_hImageList, nullptr);
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
    if (!list) return nullptr;
    auto& slot = Temporary()[list];
    if (!slot) {
        slot = std::make_unique<CImageList>();
        slot->m_hImageList = list;
    }
    return slot.get();
}

int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}
BOOL CImageList::SetImageCount(UINT count) {
    return ImageList_SetImageCount(m_hImageList, count);
}
BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const {
    return ImageList_GetImageInfo(m_hImageList, index, info);
}
BOOL CImageList::GetIconSize(int* cx, int* cy) const {
    return ImageList_GetIconSize(m_hImageList, cx, cy);
}
int CImageList::Add(CBitmap* image, CBitmap* mask) {
    return ImageList_Add(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr,
                         mask ? static_cast<HBITMAP>(*mask) : nullptr);
}
int CImageList::Add(CBitmap* image, COLORREF maskColor) {
    return ImageList_AddMasked(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr, maskColor);
}
// Index -1 appends the icon, so the result is the new image's index, or -1 on failure.
int CImageList::Add(HICON icon) {
    return ImageList_ReplaceIcon(m_hImageList, -1, icon);
}
BOOL CImageList::Replace(int index, CBitmap* image, CBitmap* mask) {
    return ImageList_Replace(m_hImageList, index, image ? static_cast<HBITMAP>(*image) : nullptr,
                             mask ? static_cast<HBITMAP>(*mask) : nullptr);
}
int CImageList::Replace(int index, HICON icon) {
    return ImageList_ReplaceIcon(m_hImageList, index, icon);
}
BOOL CImageList::Remove(int index) {
    return ImageList_Remove(m_hImageList, index);
}
COLORREF CImageList::SetBkColor(COLORREF color) {
    return ImageList_SetBkColor(m_hImageList, color);
}
COLORREF CImageList::GetBkColor() const {
    return ImageList_GetBkColor(m_hImageList);
}
BOOL CImageList::SetOverlayImage(int image, int overlay) {
    return ImageList_SetOverlayImage(m_hImageList, image, overlay);
}
HICON CImageList::ExtractIcon(int index) {
    return ImageList_GetIcon(m_hImageList, index, 0);
}
BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) {
    // A null DC returns FALSE without drawing.
    return dc && ImageList_Draw(m_hImageList, index, dc->m_hDC, point.x, point.y, style);
}
BOOL CImageList::DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                        UINT style) {
    return dc && ImageList_DrawEx(m_hImageList, index, dc->m_hDC, point.x, point.y, size.cx, size.cy,
                                  background, foreground, style);
}
BOOL CImageList::Write(IStream* stream) const {
    return ImageList_Write(m_hImageList, stream);
}
BOOL CImageList::Read(IStream* stream) {
    return Attach(ImageList_Read(stream));
}

BOOL CImageList::BeginDrag(int index, POINT hotspot) {
    return ImageList_BeginDrag(m_hImageList, index, hotspot.x, hotspot.y);
}
void CImageList::EndDrag() {
    ImageList_EndDrag();
}
BOOL CImageList::DragMove(POINT point) {
    return ImageList_DragMove(point.x, point.y);
}
BOOL CImageList::DragShowNolock(BOOL show) {
    return ImageList_DragShowNolock(show);
}
BOOL CImageList::DragEnter(HWND lock, POINT point) {
    return ImageList_DragEnter(lock, point.x, point.y);
}
BOOL CImageList::DragLeave(HWND lock) {
    return ImageList_DragLeave(lock);
}
