// The off-screen device context of one paint pass: drawing goes into a bitmap compatible with the
// target, and destruction copies the covered rectangle to the target in one block transfer.
#pragma once

#include "afx/dc.h"
#include "win/types.h"

namespace duvovire::foundation {

class SECMemDC : public CDC {
public:
    // Raises the platform's resource exception when the context or bitmap cannot be made.
    SECMemDC(CDC* target, const RECT& rect);
    SECMemDC(const SECMemDC&) = delete;
    SECMemDC& operator=(const SECMemDC&) = delete;
    ~SECMemDC() override;

    // These act on the memory context's own output handle.
    BOOL PtVisible(int x, int y) const override;
    BOOL RectVisible(const RECT* rect) const override;
    BOOL TextOut(int x, int y, LPCWSTR text, int count) override;
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                    const INT* dx) override;
    SIZE TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const INT* tabs,
                       int origin) override;
    int DrawTextEx(LPWSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) override;
    BOOL GrayString(CBrush* brush, BOOL (*output)(HDC, LPARAM, int), LPARAM data, int count, int x, int y,
                    int width, int height) override;
    int Escape(int escape, int count, const char* input, void* output) override;

private:
    void ApplyTargetMapping();

    CDC* target_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    RECT rect_;
    POINT targetViewportOrg_;
    POINT targetWindowOrg_;
    SIZE targetViewportExt_;
    SIZE targetWindowExt_;
};

} // namespace duvovire::foundation

using duvovire::foundation::SECMemDC;
