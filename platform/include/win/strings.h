// The few string services the library uses on its UTF-16 text: length, bounded copies, comparison
// ignoring case, integer parsing and printf-style formatting; and conversion to and from UTF-8 at
// the boundaries (files, terminal, text layout, databases).
#pragma once

#include "win/types.h"

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

std::size_t wcslen(const WCHAR* text);
std::size_t wcsnlen(const WCHAR* text, std::size_t maxLength);
// Copies at most size-1 units and always terminates; returns 0, or an error code (22, invalid
// argument) with an empty destination when the source does not fit.
int wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* source);
int wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* source, std::size_t count);
// Copies at most maxLength-1 units, truncating, and always terminates.
LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR source, int maxLength);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count);
// Case-insensitive comparisons fold with simple one-to-one case mappings.
int _wcsicmp(const WCHAR* a, const WCHAR* b);
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count);
int lstrcmpiW(LPCWSTR a, LPCWSTR b);
int lstrcmpW(LPCWSTR a, LPCWSTR b);
int lstrlenW(LPCWSTR text);
// Leading white space, optional sign, decimal digits; stops at the first other character; 0 when
// none; saturates on overflow.
int _wtoi(const WCHAR* text);
long long _wtoi64(const WCHAR* text);

// printf-style formatting: %d %i %u %x %X %o %c %s %ls %S %hs %p %f %e %g %%, flags - + space # 0,
// width and precision (also *), length h l ll I64 z. In wide formats %s takes a wide string, %hs a
// narrow one. Returns the length written, or -1 when the result does not fit (buffer emptied).
int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...);
int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, va_list args);

namespace platform {
std::u16string FormatString(const WCHAR* format, ...);
std::u16string FormatStringV(const WCHAR* format, va_list args);

// Invalid sequences become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
} // namespace platform
