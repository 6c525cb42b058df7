// The narrow interface through which the engine's companion windows (label editor, cell tooltip)
// call back into the engine. The engine implements every slot; the defaults answer "nothing".
#pragma once

#include "win/types.h"

class CWnd;
class CFont;

class SECListClient {
public:
    virtual ~SECListClient() = default;

    virtual CWnd* GetListWindow() { return nullptr; }
    virtual BOOL IsLabelWrap() const { return FALSE; }
    virtual void EndLabelEdit(BOOL /*commit*/) {}
    virtual int GetColumnSubItem(int /*column*/) const { return -1; }
    // Horizontal and vertical scroll offsets in pixels.
    virtual POINT GetScrollOffsets() const { return {}; }
    virtual void GetInnerRect(RECT& /*rect*/) const {}
    // part 0 whole cell, 1 image, 2 label; FALSE when the row is above the top row.
    virtual BOOL GetSubItemRect(int /*row*/, int /*column*/, RECT& /*rect*/, int /*part*/) { return FALSE; }
    virtual CStringW GetCellText(int /*row*/, int /*column*/) { return {}; }
    virtual void ClientToScreenPoint(POINT& /*point*/) const {}
    // With `capture` the engine window takes the mouse and the previous capture window is returned.
    virtual HWND CaptureMouse(BOOL /*capture*/) { return nullptr; }
    virtual BOOL IsRowSelected(int /*row*/) const { return FALSE; }
    virtual COLORREF GetSelTextColor() const { return 0; }
    virtual COLORREF GetSelTextBkColor() const { return 0; }
    virtual COLORREF GetToolTipTextColor() const { return 0; }
    virtual COLORREF GetToolTipBkColor() const { return 0; }
    virtual CFont* GetListFont() const { return nullptr; }
    virtual UINT GetRowState(int /*row*/) const { return 0; }
};
