/*
 * Turns the colour setting text into pairs of scheme index and colour, then applies them.
 * ParseColorSetting cuts the text into entries, Trim and IndexOf resolve each name, and ParseColor
 * reads each value. Entries that fail any step are dropped without error. ApplyColorSetting hands
 * all the surviving pairs to SetSysColors in a single call.
 */
#include "gdi/color_setting.h"

#include "gdi/system_colors.h"
#include "win/colors.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

namespace platform::gdi {

namespace {

// The scheme's colour names by index; empty for the unused index.
constexpr std::array<std::string_view, kColorCount> kColorNames = {
    "scrollbar",
    "background",
    "activecaption",
    "inactivecaption",
    "menu",
    "window",
    "windowframe",
    "menutext",
    "windowtext",
    "captiontext",
    "activeborder",
    "inactiveborder",
    "appworkspace",
    "highlight",
    "highlighttext",
    "btnface",
    "btnshadow",
    "graytext",
    "btntext",
    "inactivecaptiontext",
    "btnhighlight",
    "3ddkshadow",
    "3dlight",
    "infotext",
    "infobk",
    "",
    "hotlight",
    "gradientactivecaption",
    "gradientinactivecaption",
    "menuhilight",
    "menubar",
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// A whole-string number is accepted only inside the table and only where the name is not empty, so
// "25" and "-3" give -1. Anything else is lowercased and loses an optional color_ prefix, so
// "COLOR_BtnFace" finds btnface at index 15.
int IndexOf(std::string_view name) {
    int number = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc() && end == name.data() + name.size())
        return number >= 0 && number < kColorCount && !kColorNames[number].empty() ? number : -1;
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.starts_with("color_")) lower.erase(0, 6);
    for (int i = 0; i < kColorCount; ++i)
        if (!kColorNames[i].empty() && kColorNames[i] == lower) return i;
    return -1;
}

bool ParseColor(std::string_view text, COLORREF& color) {
    // Requires exactly '#' followed by six hex digits: "#ff8000" gives 0xFF8000, which becomes
    // RGB(255, 128, 0).
    if (text.size() != 7 || text[0] != '#') return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
    if (error != std::errc() || end != text.data() + 7) return false;
    color = RGB(static_cast<BYTE>(value >> 16), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value));
    return true;
}

} // namespace

std::vector<ColorEntry> ParseColorSetting(std::string_view setting) {
    std::vector<ColorEntry> entries;
    while (!setting.empty()) {
        const std::size_t cut = setting.find_first_of(";,");
        const std::string_view entry = setting.substr(0, cut);
        // Entries without '=' and empty entries between separators are skipped. Duplicate names
        // are all kept, in their order in the text.
        setting = cut == std::string_view::npos ? std::string_view() : setting.substr(cut + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) continue;
        const int index = IndexOf(Trim(entry.substr(0, equals)));
        COLORREF color = 0;
        if (index >= 0 && ParseColor(Trim(entry.substr(equals + 1)), color))
            entries.push_back({index, color});
    }
    return entries;
}

} // namespace platform::gdi

int platform::ApplyColorSetting(std::string_view setting) {
    const std::vector<gdi::ColorEntry> entries = gdi::ParseColorSetting(setting);
    std::vector<INT> indices;
    std::vector<COLORREF> colors;
    for (const gdi::ColorEntry& entry : entries) {
        indices.push_back(entry.index);
        colors.push_back(entry.color);
    }
    // Returns 0 when nothing parsed or SetSysColors fails. Otherwise it returns the number of
    // entries passed, duplicates included.
    if (entries.empty() || !SetSysColors(static_cast<int>(entries.size()), indices.data(), colors.data()))
        return 0;
    return static_cast<int>(entries.size());
}
