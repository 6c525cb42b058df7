// Common controls: image lists and drag images, library initialisation and version.
#pragma once

#include "win/draw.h"

#include <cstddef>
#include <vector>

inline constexpr UINT ILC_MASK = 0x00000001;
inline constexpr UINT ILC_COLOR = 0x00000000;
inline constexpr UINT ILC_COLORDDB = 0x000000FE;
inline constexpr UINT ILC_COLOR4 = 0x00000004;
inline constexpr UINT ILC_COLOR8 = 0x00000008;
inline constexpr UINT ILC_COLOR16 = 0x00000010;
inline constexpr UINT ILC_COLOR24 = 0x00000018;
inline constexpr UINT ILC_COLOR32 = 0x00000020;

inline constexpr UINT ILD_NORMAL = 0x00000000;
inline constexpr UINT ILD_TRANSPARENT = 0x00000001;
inline constexpr UINT ILD_BLEND25 = 0x00000002;
inline constexpr UINT ILD_FOCUS = ILD_BLEND25;
inline constexpr UINT ILD_BLEND50 = 0x00000004;
inline constexpr UINT ILD_SELECTED = ILD_BLEND50;
inline constexpr UINT ILD_BLEND = ILD_BLEND50;
inline constexpr UINT ILD_MASK = 0x00000010;
inline constexpr UINT ILD_IMAGE = 0x00000020;
inline constexpr UINT ILD_OVERLAYMASK = 0x00000F00;
constexpr UINT INDEXTOOVERLAYMASK(UINT index) {
    return index << 8;
}

struct IMAGEINFO {
    HBITMAP hbmImage = nullptr;
    HBITMAP hbmMask = nullptr;
    int Unused1 = 0;
    int Unused2 = 0;
    RECT rcImage;
};

// A byte stream for ImageList_Write/ImageList_Read.
struct IStream {
    virtual ~IStream() = default;
    virtual HRESULT Read(void* buffer, ULONG size, ULONG* read) = 0;
    virtual HRESULT Write(const void* buffer, ULONG size, ULONG* written) = 0;
};

namespace platform {
// A growable in-memory stream; reads continue where the last read stopped.
class MemoryStream : public IStream {
public:
    HRESULT Read(void* buffer, ULONG size, ULONG* read) override;
    HRESULT Write(const void* buffer, ULONG size, ULONG* written) override;
    const std::vector<BYTE>& Data() const { return data_; }
    void Rewind() { position_ = 0; }

private:
    std::vector<BYTE> data_;
    std::size_t position_ = 0;
};
} // namespace platform

// `flags` ILC_COLOR24 or ILC_COLOR32 (others are treated as ILC_COLOR32), with or without ILC_MASK.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy);
// Appends the images of a bitmap (one per cx-wide slice); returns the index of the first or -1.
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF maskColor);
BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
// `index` -1 appends. Returns the index of the image or -1.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
inline int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
    return ImageList_ReplaceIcon(list, -1, icon);
}
// `index` -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST list, int index);
inline BOOL ImageList_RemoveAll(HIMAGELIST list) {
    return ImageList_Remove(list, -1);
}
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC hdc, int x, int y, UINT style);
// `background` CLR_DEFAULT uses the list's colour, CLR_NONE none; `foreground` is the blend colour
// (CLR_DEFAULT: COLOR_HIGHLIGHT). `dx`/`dy` 0 mean the image size.
BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC hdc, int x, int y, int dx, int dy, COLORREF background,
                      COLORREF foreground, UINT style);
BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info);
HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT flags);
inline HICON ImageList_ExtractIcon(HINSTANCE, HIMAGELIST list, int index) {
    return ImageList_GetIcon(list, index, 0);
}
// A new list of one image: image1 with image2 drawn over it at (dx, dy).
HIMAGELIST ImageList_Merge(HIMAGELIST list1, int index1, HIMAGELIST list2, int index2, int dx, int dy);
HIMAGELIST ImageList_Duplicate(HIMAGELIST list);
BOOL ImageList_Write(HIMAGELIST list, IStream* stream);
HIMAGELIST ImageList_Read(IStream* stream);

// Drag images: drawn over the locked window (the desktop when null) without changing its
// picture: the pixels under the image are kept and put back when it moves or hides.
BOOL ImageList_BeginDrag(HIMAGELIST list, int index, int hotspotX, int hotspotY);
BOOL ImageList_DragEnter(HWND lock, int x, int y);
BOOL ImageList_DragMove(int x, int y);
BOOL ImageList_DragLeave(HWND lock);
BOOL ImageList_DragShowNolock(BOOL show);
void ImageList_EndDrag();
HIMAGELIST ImageList_GetDragImage(POINT* position, POINT* hotspot);

struct INITCOMMONCONTROLSEX {
    DWORD dwSize = sizeof(INITCOMMONCONTROLSEX);
    DWORD dwICC = 0;
};
void InitCommonControls();
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

struct DLLVERSIONINFO {
    DWORD cbSize = sizeof(DLLVERSIONINFO);
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformID = 0;
};
using DLLGETVERSIONPROC = HRESULT (*)(DLLVERSIONINFO*);
// The common controls report version 6.0.
HRESULT DllGetVersion(DLLVERSIONINFO* info);
