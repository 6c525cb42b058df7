/*
 * Converts UTF-16 text to UTF-8, first replacing each embedded NUL with U+FFFD so that no NUL
 * reaches the conversion.
 */
#include "gdi/text_encoding.h"

#include "win/strings.h"

#include <algorithm>

namespace platform::gdi {

std::string ToUtf8(std::u16string_view text) {
    if (text.find(u'\0') == std::u16string_view::npos) return platform::ToUtf8(text);
    std::u16string copy(text);
    std::replace(copy.begin(), copy.end(), u'\0', u'\xFFFD');
    return platform::ToUtf8(copy);
}

} // namespace platform::gdi
