// UTF-16 to UTF-8 at the Pango boundary.
#pragma once

#include <string>
#include <string_view>

namespace platform::gdi {

// Lone surrogates and NUL (where Pango would stop) become U+FFFD, so any text can be drawn.
std::string ToUtf8(std::u16string_view text);

} // namespace platform::gdi
