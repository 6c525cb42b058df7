// One stored text of a row, cell or column: empty, owner-supplied (the callback marker) or an owned
// copy. Eight bytes, since a million-row list holds several of them per row.
#pragma once

#include "win/types.h"

#include <string_view>

// Bounded copy that always terminates: at most capacity - 1 characters; returns the length copied.
int CopyBounded(std::u16string_view text, LPWSTR buffer, int capacity);

class ListText {
public:
    ListText() = default;
    ListText(const ListText&) = delete;
    ListText& operator=(const ListText&) = delete;
    ListText(ListText&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    ListText& operator=(ListText&& other) noexcept;
    ~ListText() { Release(); }

    static ListText Callback();

    // The stored pointer as the records publish it: null, the callback marker, or the owned copy.
    LPWSTR Get() const { return text_; }
    bool IsCallback() const { return text_ == Marker(); }
    bool IsNull() const { return text_ == nullptr; }
    bool HasText() const { return !IsNull() && !IsCallback(); }
    std::u16string_view View() const {
        return HasText() ? std::u16string_view(text_) : std::u16string_view();
    }

    // Copies `text`; null stores null, the callback marker stores the marker.
    void Assign(LPCWSTR text);
    void Assign(std::u16string_view text);
    void MakeCallback();
    void Clear() { Release(); }

private:
    static LPWSTR Marker() { return reinterpret_cast<LPWSTR>(static_cast<INT_PTR>(-1)); }
    void Release();

    LPWSTR text_ = nullptr;
};
