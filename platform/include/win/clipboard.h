// The clipboard, holding Unicode text. Data goes in and out as global memory blocks (win/kernel.h);
// the backend keeps the text (the desktop's clipboard under SDL2, memory in the headless backend).
#pragma once

#include "win/types.h"

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_UNICODETEXT = 13;

// Fails while another window has the clipboard open; `owner` may be null (the task itself).
BOOL OpenClipboard(HWND owner);
// Frees the blocks handed out by GetClipboardData; FALSE when the clipboard was not open.
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block: the caller must not use or free it afterwards. Only
// CF_UNICODETEXT is kept (the text up to its first null or the block's end); null on failure.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// A null-terminated copy of the text, owned by the clipboard until it is closed; null when the
// clipboard is not open or holds no text of that format.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
