// Fills a rectangle with one colour through a brush that lives only for the call.
#pragma once

#include "win/gdi.h"

inline void FillSolid(HDC hdc, const RECT& rect, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}
