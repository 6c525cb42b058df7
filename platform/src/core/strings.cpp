// String services on UTF-16 text.
#include "win/strings.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Maps a UTF-16 unit to upper case for a fixed set of ranges and returns any other unit unchanged,
// so comparisons stay case-sensitive outside those ranges. Most ranges shift by a constant of 32
// or 80. In the paired ranges, one parity is the upper case: 0x101 & ~1 gives 0x100, while in the
// 0x139 to 0x148 range odd units are kept and 0x13A becomes 0x139.
char16_t FoldUpper(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
    // A few units fall outside the range rules and are mapped one by one.
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) return static_cast<char16_t>(c & ~1u);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1u) ? c : static_cast<char16_t>(c - 1);
    if (c >= 0x14A && c <= 0x177) return static_cast<char16_t>(c & ~1u);
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return static_cast<char16_t>(c - 32);
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 32);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 80);
    return c;
}

// Compares up to count units after folding both sides and returns -1, 0 or 1 by the folded values.
// The terminator test comes after the inequality test, so the loop stops only when both strings
// end together. A shorter string compares lower because 0 stays below any other folded unit.
int CompareFolded(const WCHAR* a, const WCHAR* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t x = FoldUpper(a[i]);
        const char16_t y = FoldUpper(b[i]);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
    return 0;
}

// Matches the space and the five control characters from tab through carriage return.
bool IsSpace(WCHAR c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// One conversion of a format, as parsed.
struct FormatField {
    bool left = false, plus = false, space = false, alternate = false, zero = false;
    int width = 0;
    // -1 means no precision was given.
    int precision = -1;
    enum class Length { Default, Short, Long, LongLong, Size } length = Length::Default;
    // Set by the h length, which makes s and S read narrow UTF-8 text.
    bool narrowString = false;
};

void Pad(std::u16string& out, std::size_t count, char16_t fill) {
    out.append(count, fill);
}

// Pads prefix plus body out to field.width. Left justification wins over zero padding, and zeros
// are used only for numeric fields without a precision, placed between sign and digits. For
// example, "%05d" with -42 gives prefix "-", body "42" and two zeros, so "-0042".
void EmitField(std::u16string& out, const FormatField& field, std::u16string_view prefix,
               std::u16string_view body, bool numeric) {
    const std::size_t length = prefix.size() + body.size();
    const std::size_t width = field.width > 0 ? static_cast<std::size_t>(field.width) : 0;
    const std::size_t padding = width > length ? width - length : 0;
    if (field.left) {
        out += prefix;
        out += body;
        Pad(out, padding, u' ');
    } else if (field.zero && numeric && field.precision < 0) {
        out += prefix;
        Pad(out, padding, u'0');
        out += body;
    } else {
        Pad(out, padding, u' ');
        out += prefix;
        out += body;
    }
}

// Digits are produced least significant first and inserted at the front. Zero produces no digits,
// so the default precision of 1 turns it into "0" while an explicit precision of 0 leaves it
// empty. A plus or space sign is added only in base 10. # adds 0x or 0X to a nonzero hex value, so
// 255 with %#X gives "0XFF", and it adds a leading zero to octal.
void EmitInteger(std::u16string& out, const FormatField& field, unsigned long long magnitude, bool negative,
                 int base, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::u16string body;
    while (magnitude != 0) {
        body.insert(body.begin(), static_cast<char16_t>(digits[magnitude % static_cast<unsigned>(base)]));
        magnitude /= static_cast<unsigned>(base);
    }
    const std::size_t precision = field.precision < 0 ? 1 : static_cast<std::size_t>(field.precision);
    if (body.size() < precision) body.insert(0, precision - body.size(), u'0');
    std::u16string prefix;
    if (negative)
        prefix = u"-";
    else if (field.plus && base == 10)
        prefix = u"+";
    else if (field.space && base == 10)
        prefix = u" ";
    if (field.alternate && base == 16 && !body.empty() && body != u"0") prefix += upper ? u"0X" : u"0x";
    if (field.alternate && base == 8 && body.front() != u'0') body.insert(body.begin(), u'0');
    EmitField(out, field, prefix, body, true);
}

} // namespace

// A null pointer counts as length 0.
std::size_t wcslen(const WCHAR* text) {
    if (!text) return 0;
    std::size_t n = 0;
    while (text[n]) ++n;
    return n;
}

// Stops at maxLength even when no terminator has been reached.
std::size_t wcsnlen(const WCHAR* text, std::size_t maxLength) {
    if (!text) return 0;
    std::size_t n = 0;
    while (n < maxLength && text[n]) ++n;
    return n;
}

int wcscpy_s(WCHAR* dest, std::size_t size, const WCHAR* source) {
    // Passing the largest size_t as count copies up to the terminator.
    return wcsncpy_s(dest, size, source, static_cast<std::size_t>(-1));
}

// Copies the whole source or nothing. When the source and its terminator do not fit in size units,
// dest becomes the empty string and kRange is returned. A null source also empties dest and
// returns kInvalid, while a null dest or zero size returns kInvalid without writing. Success
// returns 0.
int wcsncpy_s(WCHAR* dest, std::size_t size, const WCHAR* source, std::size_t count) {
    constexpr int kInvalid = 22;
    constexpr int kRange = 34;
    if (!dest || size == 0) return kInvalid;
    if (!source) {
        dest[0] = 0;
        return kInvalid;
    }
    const std::size_t length = wcsnlen(source, count);
    if (length >= size) {
        dest[0] = 0;
        return kRange;
    }
    std::memcpy(dest, source, length * sizeof(WCHAR));
    dest[length] = 0;
    return 0;
}

// Unlike wcsncpy_s, this truncates: at most maxLength - 1 units are copied and a terminator
// follows, so maxLength 1 yields an empty string. A null source also gives an empty string.
LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR source, int maxLength) {
    if (!dest || maxLength <= 0) return dest;
    const std::size_t length = source ? wcsnlen(source, static_cast<std::size_t>(maxLength - 1)) : 0;
    if (length) std::memcpy(dest, source, length * sizeof(WCHAR));
    dest[length] = 0;
    return dest;
}

int wcscmp(const WCHAR* a, const WCHAR* b) {
    return wcsncmp(a, b, static_cast<std::size_t>(-1));
}

// Compares raw unit values and stops at the first difference or at a terminator both strings
// share.
int wcsncmp(const WCHAR* a, const WCHAR* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (a[i] == 0) return 0;
    }
    return 0;
}

int _wcsicmp(const WCHAR* a, const WCHAR* b) {
    return CompareFolded(a, b, static_cast<std::size_t>(-1));
}
int _wcsnicmp(const WCHAR* a, const WCHAR* b, std::size_t count) {
    return CompareFolded(a, b, count);
}

// A null pointer sorts below any string: (null, "x") gives -1, ("x", null) gives 1, and two nulls
// compare equal.
int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return _wcsicmp(a, b);
}

int lstrcmpW(LPCWSTR a, LPCWSTR b) {
    if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
    return wcscmp(a, b);
}

int lstrlenW(LPCWSTR text) {
    return static_cast<int>(wcslen(text));
}

// Skips leading white space and one optional sign, then reads decimal digits up to the first
// non-digit. Overflow saturates: the test value > (limit - digit) / 10 stops before value * 10 +
// digit would pass limit. For negatives, limit is one larger, so "-9223372036854775808" yields
// LLONG_MIN exactly. A null pointer gives 0.
long long _wtoi64(const WCHAR* text) {
    if (!text) return 0;
    while (IsSpace(*text)) ++text;
    bool negative = false;
    if (*text == u'-' || *text == u'+') negative = *text++ == u'-';
    unsigned long long value = 0;
    const unsigned long long limit = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    for (; *text >= u'0' && *text <= u'9'; ++text) {
        const unsigned digit = static_cast<unsigned>(*text - u'0');
        if (value > (limit - digit) / 10) {
            value = limit;
            break;
        }
        value = value * 10 + digit;
    }
    if (negative) return value == limit ? LLONG_MIN : -static_cast<long long>(value);
    return static_cast<long long>(value);
}

// Clamps the 64-bit result into int range, so "3000000000" gives INT_MAX.
int _wtoi(const WCHAR* text) {
    const long long value = _wtoi64(text);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

namespace platform {

// Formats printf-style into a UTF-16 string. Arguments are read from a copy of args, so the
// caller's list is untouched and still needs its own va_end. Each conversion is parsed as flags,
// width, precision, length and type, in that order.
std::u16string FormatStringV(const WCHAR* format, va_list args) {
    std::u16string out;
    if (!format) return out;
    va_list ap;
    va_copy(ap, args);
    for (const WCHAR* p = format; *p; ++p) {
        if (*p != u'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == u'%') {
            out += u'%';
            continue;
        }
        FormatField field;
        for (;; ++p) {
            if (*p == u'-')
                field.left = true;
            else if (*p == u'+')
                field.plus = true;
            else if (*p == u' ')
                field.space = true;
            else if (*p == u'#')
                field.alternate = true;
            else if (*p == u'0')
                field.zero = true;
            else
                break;
        }
        // A '*' width is taken from the arguments. A negative value means left justification with
        // its magnitude as the width.
        if (*p == u'*') {
            field.width = va_arg(ap, int);
            if (field.width < 0) {
                field.left = true;
                field.width = -field.width;
            }
            ++p;
        } else {
            while (*p >= u'0' && *p <= u'9') field.width = field.width * 10 + (*p++ - u'0');
        }
        if (*p == u'.') {
            ++p;
            field.precision = 0;
            if (*p == u'*') {
                field.precision = va_arg(ap, int);
                ++p;
            } else {
                while (*p >= u'0' && *p <= u'9') field.precision = field.precision * 10 + (*p++ - u'0');
            }
        }
        // h both narrows integer values to short and switches s and S to narrow text.
        if (*p == u'h') {
            field.length = FormatField::Length::Short;
            field.narrowString = true;
            ++p;
        } else if (*p == u'l') {
            field.length = FormatField::Length::Long;
            ++p;
            if (*p == u'l') {
                field.length = FormatField::Length::LongLong;
                ++p;
            }
        } else if (p[0] == u'I' && p[1] == u'6' && p[2] == u'4') {
            field.length = FormatField::Length::LongLong;
            p += 3;
        } else if (*p == u'z' || *p == u'I') {
            field.length = FormatField::Length::Size;
            ++p;
        }
        const WCHAR conversion = *p;
        // A terminator where the type letter should be ends formatting, so the outer loop never
        // steps past the end of the format.
        if (!conversion) break;
        switch (conversion) {
        case u'd':
        case u'i': {
            long long value;
            // The long of the original platform is 32 bits wide.
            if (field.length == FormatField::Length::LongLong)
                value = va_arg(ap, long long);
            else if (field.length == FormatField::Length::Size)
                value = static_cast<long long>(va_arg(ap, std::intptr_t));
            else
                value = va_arg(ap, int);
            // Short truncates after a full int has been read, so 70000 with %hd prints 4464.
            if (field.length == FormatField::Length::Short) value = static_cast<short>(value);
            // The magnitude is negated in unsigned arithmetic, so LLONG_MIN gives
            // 9223372036854775808 without signed overflow.
            const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                           : static_cast<unsigned long long>(value);
            EmitInteger(out, field, magnitude, value < 0, 10, false);
            break;
        }
        case u'u':
        case u'x':
        case u'X':
        case u'o': {
            unsigned long long value;
            if (field.length == FormatField::Length::LongLong)
                value = va_arg(ap, unsigned long long);
            else if (field.length == FormatField::Length::Size)
                value = va_arg(ap, std::uintptr_t);
            else
                value = va_arg(ap, unsigned);
            if (field.length == FormatField::Length::Short) value = static_cast<unsigned short>(value);
            const int base = conversion == u'u' ? 10 : conversion == u'o' ? 8 : 16;
            EmitInteger(out, field, value, false, base, conversion == u'X');
            break;
        }
        // Pointers print in upper-case hex, zero-padded to two digits per pointer byte, which is
        // 16 digits where pointers are 8 bytes.
        case u'p': {
            FormatField pointer = field;
            pointer.precision = static_cast<int>(sizeof(void*) * 2);
            EmitInteger(out, pointer, reinterpret_cast<std::uintptr_t>(va_arg(ap, void*)), false, 16, true);
            break;
        }
        // c and C both read an int and keep its low 16 bits as a single UTF-16 unit.
        case u'c':
        case u'C': {
            const char16_t c = static_cast<char16_t>(va_arg(ap, int));
            EmitField(out, field, {}, std::u16string_view(&c, 1), false);
            break;
        }
        // Without h, both s and S read a WCHAR string. The precision limits how many units, or
        // bytes for narrow text before UTF-8 conversion, are read. A null pointer prints "(null)".
        case u's':
        case u'S': {
            std::u16string body;
            const std::size_t limit = field.precision < 0 ? static_cast<std::size_t>(-1)
                                                          : static_cast<std::size_t>(field.precision);
            if (field.narrowString) {
                const char* text = va_arg(ap, const char*);
                if (!text) text = "(null)";
                body = FromUtf8(std::string_view(text, strnlen(text, limit)));
            } else {
                const WCHAR* text = va_arg(ap, const WCHAR*);
                if (!text) text = u"(null)";
                body.assign(text, wcsnlen(text, limit));
            }
            EmitField(out, field, {}, body, false);
            break;
        }
        case u'f':
        case u'F':
        case u'e':
        case u'E':
        case u'g':
        case u'G': {
            // Floating-point conversions rebuild a narrow format from the flags, pass width and
            // precision as '*' arguments, let snprintf render into a 512-byte buffer, and widen
            // the result. Without a precision, 6 is used.
            const double value = va_arg(ap, double);
            char narrow[8] = "%";
            std::size_t n = 1;
            if (field.left) narrow[n++] = '-';
            if (field.plus) narrow[n++] = '+';
            if (field.space) narrow[n++] = ' ';
            if (field.alternate) narrow[n++] = '#';
            if (field.zero) narrow[n++] = '0';
            narrow[n++] = '*';
            narrow[n++] = '.';
            narrow[n++] = '*';
            narrow[n] = static_cast<char>(conversion);
            char buffer[512];
            std::snprintf(buffer, sizeof buffer, narrow, field.width,
                          field.precision < 0 ? 6 : field.precision, value);
            out += FromUtf8(buffer);
            break;
        }
        // An unknown type letter is copied out as '%' followed by the letter and consumes no
        // argument.
        default:
            out += u'%';
            out += conversion;
            break;
        }
    }
    va_end(ap);
    return out;
}

std::u16string FormatString(const WCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    std::u16string result = FormatStringV(format, args);
    va_end(args);
    return result;
}

} // namespace platform

// Returns the number of units written, not counting the terminator. When the text and its
// terminator do not fit, buffer becomes empty and -1 is returned. A null buffer or zero size
// returns -1 without writing.
int vswprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, va_list args) {
    if (!buffer || size == 0) return -1;
    const std::u16string text = platform::FormatStringV(format, args);
    if (text.size() >= size) {
        buffer[0] = 0;
        return -1;
    }
    std::memcpy(buffer, text.data(), text.size() * sizeof(WCHAR));
    buffer[text.size()] = 0;
    return static_cast<int>(text.size());
}

// Variadic form of vswprintf_s, with the same results.
int swprintf_s(WCHAR* buffer, std::size_t size, const WCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = vswprintf_s(buffer, size, format, args);
    va_end(args);
    return result;
}
