// The clipboard API over the backend's text clipboard. Only one window holds it open at a time;
// blocks the clipboard owns (given by SetClipboardData, made by GetClipboardData) live until the
// clipboard is closed, so callers copy what they read before closing.
#include "win/clipboard.h"

#include "core/window_manager.h"
#include "platform/backend.h"
#include "win/kernel.h"

#include <cstring>
#include <vector>

namespace {

struct ClipboardState {
    bool open = false;
    HWND owner = nullptr;
    std::vector<HGLOBAL> ownedBlocks;
};

ClipboardState& Clipboard() {
    static ClipboardState state;
    return state;
}

void FreeOwnedBlocks(ClipboardState& state) {
    for (HGLOBAL block : state.ownedBlocks) GlobalFree(block);
    state.ownedBlocks.clear();
}

// The block's text up to its first null or its end; false for a block that is not valid.
bool ReadText(HGLOBAL data, std::u16string& text) {
    const std::size_t units = GlobalSize(data) / sizeof(WCHAR);
    const auto* chars = static_cast<const WCHAR*>(GlobalLock(data));
    if (!chars) return false;
    std::size_t length = 0;
    while (length < units && chars[length] != 0) ++length;
    text.assign(chars, length);
    GlobalUnlock(data);
    return true;
}

} // namespace

BOOL OpenClipboard(HWND owner) {
    ClipboardState& state = Clipboard();
    if (owner && !platform::core::Find(owner)) return FALSE;
    if (state.open && state.owner != owner) return FALSE;
    state.open = true;
    state.owner = owner;
    return TRUE;
}

BOOL CloseClipboard() {
    ClipboardState& state = Clipboard();
    if (!state.open) return FALSE;
    FreeOwnedBlocks(state);
    state.open = false;
    state.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!Clipboard().open) return FALSE;
    return platform::GetBackend().SetClipboardText(u"") ? TRUE : FALSE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL data) {
    ClipboardState& state = Clipboard();
    std::u16string text;
    if (!state.open || format != CF_UNICODETEXT || !ReadText(data, text)) return nullptr;
    if (!platform::GetBackend().SetClipboardText(text)) return nullptr;
    state.ownedBlocks.push_back(data);
    return data;
}

HGLOBAL GetClipboardData(UINT format) {
    ClipboardState& state = Clipboard();
    std::u16string text;
    if (!state.open || format != CF_UNICODETEXT || !platform::GetBackend().GetClipboardText(text))
        return nullptr;
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    if (!copy) return nullptr;
    auto* chars = static_cast<WCHAR*>(GlobalLock(copy));
    std::memcpy(chars, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    GlobalUnlock(copy);
    state.ownedBlocks.push_back(copy);
    return copy;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    std::u16string text;
    return format == CF_UNICODETEXT && platform::GetBackend().GetClipboardText(text) ? TRUE : FALSE;
}
