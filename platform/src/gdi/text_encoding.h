// UTF-16 to UTF-8 at the Pango boundary. Lone surrogates become U+FFFD, so any text can be drawn.
#pragma once

#include <string>
#include <string_view>

namespace platform::gdi {

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view utf8);

} // namespace platform::gdi
