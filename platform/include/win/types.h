// Base types of the platform layer: integer widths, wide strings, handles, geometry and colours,
// with the names and published values the library is written against.
#pragma once

#include <cstdint>
#include <string>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BOOL = std::int32_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;
using ATOM = std::uint16_t;
using COLORREF = std::uint32_t;
using LPVOID = void*;
using LPCVOID = const void*;

// Text is UTF-16, as on the platform the library was designed for.
using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using CStringW = std::u16string;

// BOOL is a 32-bit signed integer, not the C++ bool, and these are its two named values. A BOOL
// compared with TRUE matches only the value 1.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
// Each hex literal is written unsigned and then cast, so its top bit becomes the sign bit. Every
// E_ value here is therefore negative, while S_OK and S_FALSE are not, and that sign is all
// SUCCEEDED and FAILED look at.
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
// Success is any non-negative code, so S_FALSE (1) counts as success just as S_OK (0) does.
constexpr bool SUCCEEDED(HRESULT hr) {
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
    return hr < 0;
}

// Handles are opaque: their values name a slot and a generation in the platform's handle tables,
// so a stale or foreign handle is detected rather than dereferenced.
#define KARVO_DECLARE_HANDLE(name)                                                                           \
    struct name##__;                                                                                         \
    using name = name##__*
KARVO_DECLARE_HANDLE(HWND);
KARVO_DECLARE_HANDLE(HDC);
KARVO_DECLARE_HANDLE(HGDIOBJ);
KARVO_DECLARE_HANDLE(HPEN);
KARVO_DECLARE_HANDLE(HBRUSH);
KARVO_DECLARE_HANDLE(HFONT);
KARVO_DECLARE_HANDLE(HBITMAP);
KARVO_DECLARE_HANDLE(HRGN);
KARVO_DECLARE_HANDLE(HICON);
KARVO_DECLARE_HANDLE(HMENU);
KARVO_DECLARE_HANDLE(HINSTANCE);
KARVO_DECLARE_HANDLE(HKEY);
KARVO_DECLARE_HANDLE(HIMAGELIST);
KARVO_DECLARE_HANDLE(HTHEME);
KARVO_DECLARE_HANDLE(HTREEITEM);
KARVO_DECLARE_HANDLE(HRSRC);
KARVO_DECLARE_HANDLE(HGLOBAL);
KARVO_DECLARE_HANDLE(HACCEL);
KARVO_DECLARE_HANDLE(HMONITOR);
#undef KARVO_DECLARE_HANDLE
using HCURSOR = HICON;
using HMODULE = HINSTANCE;

// Coordinates are signed 32-bit values. The defaulted == compares member by member.
struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};
// Width is right - left and height is bottom - top. Nothing here keeps right >= left, so an empty
// or inverted rectangle is representable.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

// The 16-bit counterpart of POINT, the size of the two halves of a packed 32-bit value.
struct POINTS {
    SHORT x = 0;
    SHORT y = 0;
};

// Keeps only bits 0–15, and any bits above 31 of a 64-bit value are dropped by both halves:
// LOWORD(0x12345678) is 0x5678 and HIWORD is 0x1234.
constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(std::uintptr_t v) {
    return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(std::uintptr_t v) {
    return static_cast<BYTE>((v >> 8) & 0xFF);
}
// The inverse of LOWORD/HIWORD: MAKELONG(0x5678, 0x1234) gives 0x12345678.
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
    return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
// hi is promoted to int before the shift, so its bits survive until the final cast: MAKEWORD(0x34,
// 0x12) gives 0x1234.
constexpr WORD MAKEWORD(BYTE lo, BYTE hi) {
    return static_cast<WORD>(lo | (hi << 8));
}
// Goes through the signed LONG, so a high word with bit 15 set gives a negative LPARAM,
// sign-extended when pointers are 64 bits. MAKEWPARAM zero-extends instead.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(static_cast<LONG>(MAKELONG(lo, hi)));
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return static_cast<WPARAM>(MAKELONG(lo, hi));
}
constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) {
    return static_cast<LRESULT>(static_cast<LONG>(MAKELONG(lo, hi)));
}
// The cast to SHORT restores negative coordinates. An lParam of 0x0005FFFF gives x = -1 and,
// through GET_Y_LPARAM, y = 5. LOWORD alone would give 65535.
constexpr int GET_X_LPARAM(LPARAM lp) {
    return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lp)));
}
constexpr int GET_Y_LPARAM(LPARAM lp) {
    return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lp)));
}

// Red sits in the low byte and blue in bits 16–23: RGB(0x11, 0x22, 0x33) is 0x00332211, and
// GetRValue, GetGValue and GetBValue take it apart again. RGB never sets the top byte.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}
// All three special values have a nonzero top byte, so none can equal an RGB result. CLR_NONE and
// CLR_INVALID share one value, so a value alone cannot tell them apart.
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFFu;
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000u;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;
