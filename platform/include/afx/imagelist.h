// The framework image list: owns its HIMAGELIST and destroys it with the object.
#pragma once

#include "afx/dc.h"
#include "win/commctrl.h"

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)

public:
    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;

    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // A one-image list: image1 of list1 with image2 of list2 drawn over it at (dx, dy).
    BOOL Create(CImageList& list1, int image1, CImageList& list2, int image2, int dx, int dy);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST list);

    int GetImageCount() const;
    BOOL SetImageCount(UINT count);
    BOOL GetImageInfo(int index, IMAGEINFO* info) const;
    BOOL GetIconSize(int* cx, int* cy) const;
    int Add(CBitmap* image, CBitmap* mask);
    int Add(CBitmap* image, COLORREF maskColor);
    int Add(HICON icon);
    BOOL Replace(int index, CBitmap* image, CBitmap* mask);
    int Replace(int index, HICON icon);
    BOOL Remove(int index);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    BOOL SetOverlayImage(int image, int overlay);
    HICON ExtractIcon(int index);
    BOOL Draw(CDC* dc, int index, POINT point, UINT style);
    BOOL DrawEx(CDC* dc, int index, POINT point, SIZE size, COLORREF background, COLORREF foreground,
                UINT style);

    // A deep copy goes through a stream: Write here, Read into another list.
    BOOL Write(IStream* stream) const;
    BOOL Read(IStream* stream);

    BOOL BeginDrag(int index, POINT hotspot);
    static void EndDrag();
    static BOOL DragMove(POINT point);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragEnter(HWND lock, POINT point);
    template <class W> static BOOL DragEnter(W* lock, POINT point) {
        return DragEnter(lock ? lock->GetSafeHwnd() : nullptr, point);
    }
    static BOOL DragLeave(HWND lock);
    template <class W> static BOOL DragLeave(W* lock) {
        return DragLeave(lock ? lock->GetSafeHwnd() : nullptr);
    }
};
