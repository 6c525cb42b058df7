/*
 * Redirects a paint pass into a bitmap the size of one rectangle and copies it back to the target
 * when destroyed. The constructor reads the target's viewport and window mapping and applies it to
 * the memory context, shifted so the rectangle's top-left lands on the bitmap's origin. The
 * destructor reapplies that mapping, copies the rectangle out, puts back the original bitmap and
 * deletes the context. The text and visibility overrides call the platform directly on the memory
 * context's own output handle. The target context is not owned and must outlive this object.
 */
#include "support/SECMemDC.h"

#include "afx/exceptions.h"
#include "win/gdi.h"

namespace duvovire::foundation {

SECMemDC::SECMemDC(CDC* target, const RECT& rect) : target_(target), rect_(rect) {
    if (!target) AfxThrowResourceException();
    // The mapping is read from the attribute context, falling back to the output handle when no
    // attribute context is set.
    const HDC attributes = target->m_hAttribDC ? target->m_hAttribDC : target->m_hDC;
    GetViewportOrgEx(attributes, &targetViewportOrg_);
    GetWindowOrgEx(attributes, &targetWindowOrg_);
    GetViewportExtEx(attributes, &targetViewportExt_);
    GetWindowExtEx(attributes, &targetWindowExt_);
    const HDC memory = ::CreateCompatibleDC(target->m_hDC);
    if (!memory) AfxThrowResourceException();
    Attach(memory);
    // Example: rect {100,50,300,90} gives a bitmap 200 wide and 40 high.
    bitmap_ = ::CreateCompatibleBitmap(target->m_hDC, rect.right - rect.left, rect.bottom - rect.top);
    if (!bitmap_) {
        // The destructor does not run when the constructor throws, so the context made above is
        // deleted here first.
        DeleteDC();
        AfxThrowResourceException();
    }
    // The bitmap the new context came with is kept so it can be selected back before the bitmap
    // made here is deleted.
    oldBitmap_ = ::SelectObject(m_hDC, bitmap_);
    ApplyTargetMapping();
}

SECMemDC::~SECMemDC() {
    // Drawing may have changed the mapping. It is set again so the block transfer's source
    // coordinates resolve to the bitmap's origin.
    ApplyTargetMapping();
    ::BitBlt(target_->m_hDC, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, m_hDC,
             rect_.left, rect_.top, SRCCOPY);
    ::SelectObject(m_hDC, oldBitmap_);
    ::DeleteObject(bitmap_);
    DeleteDC();
}

// The memory context draws in the target's logical coordinates: its origin is the rectangle's
// top-left corner, so the kept origins are applied shifted by it.
void SECMemDC::ApplyTargetMapping() {
    // Example: the target's viewport origin is (0,0) and rect.left is 100. The memory viewport
    // origin becomes -100, so logical x 100 lands on bitmap column 0.
    SetViewportOrgEx(m_hDC, targetViewportOrg_.x - rect_.left, targetViewportOrg_.y - rect_.top, nullptr);
    SetWindowOrgEx(m_hDC, targetWindowOrg_.x, targetWindowOrg_.y, nullptr);
    SetViewportExtEx(m_hDC, targetViewportExt_.cx, targetViewportExt_.cy, nullptr);
    SetWindowExtEx(m_hDC, targetWindowExt_.cx, targetWindowExt_.cy, nullptr);
}

BOOL SECMemDC::PtVisible(int x, int y) const {
    return ::PtVisible(m_hDC, x, y);
}

BOOL SECMemDC::RectVisible(const RECT* rect) const {
    return ::RectVisible(m_hDC, rect);
}

BOOL SECMemDC::TextOut(int x, int y, LPCWSTR text, int count) {
    return ::TextOutW(m_hDC, x, y, text, count);
}

BOOL SECMemDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                          const INT* dx) {
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, dx);
}

SIZE SECMemDC::TabbedTextOut(int x, int y, LPCWSTR text, int count, int tabCount, const INT* tabs,
                             int origin) {
    const LONG extent = ::TabbedTextOutW(m_hDC, x, y, text, count, tabCount, tabs, origin);
    // The packed result carries the width in its low word and the height in its high word.
    return {static_cast<LONG>(LOWORD(static_cast<DWORD>(extent))),
            static_cast<LONG>(HIWORD(static_cast<DWORD>(extent)))};
}

int SECMemDC::DrawTextEx(LPWSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
    return ::DrawTextExW(m_hDC, text, count, rect, format, params);
}

BOOL SECMemDC::GrayString(CBrush* brush, BOOL (*output)(HDC, LPARAM, int), LPARAM data, int count, int x,
                          int y, int width, int height) {
    // The base draws on the output handle, which is this context's own.
    return CDC::GrayString(brush, output, data, count, x, y, width, height);
}

int SECMemDC::Escape(int escape, int count, const char* input, void* output) {
    return CDC::Escape(escape, count, input, output);
}

} // namespace duvovire::foundation
