/*
 * Holds a text as an owned zero-terminated copy, as the value Marker() returns for a callback
 * entry, or as null, and copies texts into bounded caller buffers. Assign sorts its input into
 * these three cases, and moving hands the pointer over and leaves the source null.
 */
#include "listengine/ListText.h"

#include <algorithm>
#include <memory>

// Writes at most capacity-1 characters plus a terminator and returns the count written; e.g.
// "hello" into capacity 4 gives "hel" and returns 3.
int CopyBounded(std::u16string_view text, LPWSTR buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    const int length =
        static_cast<int>(std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1)));
    std::copy_n(text.begin(), length, buffer);
    buffer[length] = 0;
    return length;
}

ListText& ListText::operator=(ListText&& other) noexcept {
    if (this != &other) {
        Release();
        text_ = other.text_;
        other.text_ = nullptr;
    }
    return *this;
}

ListText ListText::Callback() {
    ListText text;
    text.text_ = Marker();
    return text;
}

void ListText::Assign(LPCWSTR text) {
    if (text == nullptr) {
        Release();
    } else if (text == Marker()) {
        MakeCallback();
    } else {
        Assign(std::u16string_view(text));
    }
}

void ListText::Assign(std::u16string_view text) {
    // Copy first: `text` may point into the string being replaced.
    auto copy = std::make_unique<WCHAR[]>(text.size() + 1);
    std::copy(text.begin(), text.end(), copy.get());
    copy[text.size()] = 0;
    Release();
    text_ = copy.release();
}

void ListText::MakeCallback() {
    Release();
    text_ = Marker();
}

void ListText::Release() {
    if (HasText()) delete[] text_;
    text_ = nullptr;
}
