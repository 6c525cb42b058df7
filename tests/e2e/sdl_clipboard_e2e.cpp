// The clipboard API through the SDL2 backend on a real (virtual) X display: text a program puts on
// the clipboard comes back from the desktop's clipboard, and emptying it empties the desktop's.
//
// Skipped (exit 77) when KARVO_E2E_DISPLAY is not set.
#include "platform/startup.h"
#include "win/windows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int failures = 0;

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
}

bool PutText(std::u16string_view text) {
    // GHND asks for moveable, zero-filled memory, so the terminating zero is already there and
    // only the characters themselves are copied.
    const HGLOBAL block = GlobalAlloc(GHND, (text.size() + 1) * sizeof(WCHAR));
    std::memcpy(GlobalLock(block), text.data(), text.size() * sizeof(WCHAR));
    GlobalUnlock(block);
    // Once SetClipboardData succeeds the clipboard holds the block; only on failure does it remain
    // the caller's to free.
    if (SetClipboardData(CF_UNICODETEXT, block)) return true;
    GlobalFree(block);
    return false;
}

std::u16string GetText() {
    const HGLOBAL data = GetClipboardData(CF_UNICODETEXT);
    // A text that can never equal the test string, so a missing format fails the comparison below.
    if (!data) return u"<none>";
    std::u16string text(static_cast<const WCHAR*>(GlobalLock(data)));
    GlobalUnlock(data);
    return text;
}

} // namespace

int main() {
    const char* display = std::getenv("KARVO_E2E_DISPLAY");
    if (!display || !*display) {
        std::puts("KARVO_E2E_DISPLAY is not set: no display to test on");
        return 77;
    }
    setenv("DISPLAY", display, 1);
    // The call reports the backend it actually started; anything other than SDL means SDL2 could
    // not reach the display.
    if (platform::InitDefaultBackend(platform::BackendChoice::Sdl) != platform::BackendChoice::Sdl) {
        std::fprintf(stderr, "FAIL: SDL2 cannot open display %s\n", display);
        return 1;
    }
    // The é and arrow characters make sure text outside ASCII survives the trip through the
    // desktop's clipboard.
    const std::u16string text = u"Kiln \u00e9t\u00e9 \u2192 clipboard";
    Expect(OpenClipboard(nullptr) && EmptyClipboard(), "open and empty");
    Expect(PutText(text), "SetClipboardData");
    Expect(CloseClipboard(), "close");
    // Checked after CloseClipboard, when the text must have reached the desktop's clipboard.
    Expect(IsClipboardFormatAvailable(CF_UNICODETEXT), "text available after closing");
    Expect(OpenClipboard(nullptr), "open again");
    Expect(GetText() == text, "the same text comes back, non-ASCII included");
    Expect(EmptyClipboard(), "empty");
    // Once emptied, the desktop's clipboard must have no text left either.
    Expect(!IsClipboardFormatAvailable(CF_UNICODETEXT), "nothing available once emptied");
    Expect(CloseClipboard(), "close again");
    if (failures == 0) std::puts("clipboard round trip through SDL2: ok");
    return failures == 0 ? 0 : 1;
}
