// Text output and measurement: DrawTextW and its formats, TextOutW, ExtTextOutW, tabbed text.
#include "gdi/text_encoding.h"
#include "gdi/text_renderer.h"
#include "win/draw.h"
#include "win/strings.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

namespace platform::gdi {
namespace {

// Both ellipsis styles use these three dots, and their width counts in every fit test, so a cut
// prefix together with the dots must fit the box.
constexpr std::u16string_view kEllipsis = u"...";

// Each character starts where the caller's advances (one per UTF-16 unit) put it, not the font's.
void DrawAtAdvances(TextRenderer& renderer, std::u16string_view units, const INT* dx, int left, int top) {
    int pen = left;
    for (std::size_t i = 0; i < units.size();) {
        // Only a high surrogate followed by a low one forms a pair that is drawn as one character;
        // a lone half is drawn by itself, and ToUtf8 turns it into U+FFFD.
        const bool pair = units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size() &&
                          units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
        const std::size_t length = pair ? 2 : 1;
        renderer.Draw(ToUtf8(units.substr(i, length)), pen, top);
        // The advances of both units of a pair are summed, so dx needs one entry per UTF-16 unit;
        // e.g. dx {5,5,7} for a pair then a letter puts the letter at left+10.
        for (std::size_t k = 0; k < length; ++k) pen += dx[i + k];
        i += length;
    }
}

// Clips output to a rectangle until the scope ends; with no rectangle it does nothing.
class ScopedClip {
public:
    // hdc_ stays null without a rectangle, which both the constructor and the destructor test.
    // SaveDC before narrowing the clip lets RestoreDC(-1) bring back the caller's clip region
    // exactly.
    ScopedClip(HDC hdc, const RECT* rect) : hdc_(rect ? hdc : nullptr) {
        if (!hdc_) return;
        SaveDC(hdc_);
        IntersectClipRect(hdc_, rect->left, rect->top, rect->right, rect->bottom);
    }
    // A copy would restore the same saved state a second time.
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;
    ~ScopedClip() {
        if (hdc_) RestoreDC(hdc_, -1);
    }

private:
    HDC hdc_;
};

// A null pointer gives empty text whatever the count; a negative count means the string ends at
// its NUL.
std::u16string_view TextOf(LPCWSTR text, int count) {
    if (!text) return {};
    if (count < 0) return std::u16string_view(text);
    return std::u16string_view(text, static_cast<std::size_t>(count));
}

// Removes mnemonic prefixes: "&x" underlines x, "&&" is "&". Returns the UTF-16 indices to underline.
std::u16string StripPrefixes(std::u16string_view text, std::vector<std::size_t>& underlined) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An '&' with a unit after it consumes that unit: "&&" emits one '&' with no underline,
        // and "&x" emits x and records its index in the output; e.g. "a&&b&c" becomes "a&bc" with
        // index 3 underlined.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') underlined.push_back(out.size());
        } else if (text[i] == u'&') {
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// UTF-8 byte offsets of the given UTF-16 indices within `text`.
std::vector<int> ByteOffsets(std::u16string_view text, const std::vector<std::size_t>& indices) {
    std::vector<int> offsets;
    // Each offset is the UTF-8 length of the text before the index, and indices past the end are
    // skipped; e.g. index 1 in "éx" gives byte offset 2.
    for (std::size_t index : indices)
        if (index <= text.size()) offsets.push_back(static_cast<int>(ToUtf8(text.substr(0, index)).size()));
    return offsets;
}

// Never cut between the halves of a surrogate pair.
std::size_t SafeCut(std::u16string_view text, std::size_t n) {
    // When position n holds a low surrogate, a cut there would split a pair, so it moves back one
    // unit; e.g. in "a" followed by a pair, n=2 becomes 1.
    if (n > 0 && n < text.size() && text[n] >= 0xDC00 && text[n] <= 0xDFFF) --n;
    return n;
}

// The longest prefix (in UTF-16 units) of `text` for which fits(prefix length) holds.
template <typename Fits> std::size_t LongestFitting(std::u16string_view text, Fits&& fits) {
    // Binary search over prefix lengths, which assumes a longer prefix is never narrower. mid
    // rounds up so that low = mid always makes progress, and length 0 is accepted without being
    // tested.
    std::size_t low = 0, high = text.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (fits(SafeCut(text, mid)))
            low = mid;
        else
            high = mid - 1;
    }
    // Cutting again matters when low lands between the halves of a pair.
    return SafeCut(text, low);
}

// Both ellipses are for text known not to fit `width`.
std::u16string EndEllipsis(TextRenderer& renderer, std::u16string_view text, int width,
                           const TabStops& tabs) {
    auto widthOf = [&](const std::u16string& s) { return renderer.Width(ToUtf8(s), tabs); };
    // When not even the dots alone fit, keep is 0 and the result is "..." by itself, which still
    // overflows.
    const std::size_t keep = LongestFitting(text, [&](std::size_t n) {
        return widthOf(std::u16string(text.substr(0, n)) + std::u16string(kEllipsis)) <= width;
    });
    return std::u16string(text.substr(0, keep)) + std::u16string(kEllipsis);
}

// Replaces characters before the last backslash with an ellipsis, keeping as much of the file name
// after it as fits; when even that is too wide the name itself is cut at its end.
std::u16string PathEllipsis(TextRenderer& renderer, std::u16string_view text, int width,
                            const TabStops& tabs) {
    auto widthOf = [&](const std::u16string& s) { return renderer.Width(ToUtf8(s), tabs); };
    // tail begins at the backslash itself, so results read as a head prefix, then "...", then
    // "\name".
    const std::size_t slash = text.rfind(u'\\');
    if (slash == std::u16string_view::npos) return EndEllipsis(renderer, text, width, tabs);
    const std::u16string_view head = text.substr(0, slash);
    const std::u16string tail(text.substr(slash));
    auto candidate = [&](std::size_t n) {
        return std::u16string(head.substr(0, n)) + std::u16string(kEllipsis) + tail;
    };
    // When "..." plus the name fits, as much of the head as fits stays before the dots; e.g.
    // "C:\dir\file.txt" can become "C:\d...\file.txt". Otherwise EndEllipsis cuts "...\file.txt"
    // at its end.
    if (widthOf(candidate(0)) <= width)
        return candidate(LongestFitting(head, [&](std::size_t n) { return widthOf(candidate(n)) <= width; }));
    return EndEllipsis(renderer, std::u16string(kEllipsis) + tail, width, tabs);
}

std::vector<std::u16string_view> SplitParagraphs(std::u16string_view text) {
    std::vector<std::u16string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR, LF and CRLF each end one paragraph, and CRLF counts once because its LF is skipped.
        // Text ending in a break gives a trailing empty paragraph and empty text gives one, so at
        // least one line is always laid out.
        if (text[i] == u'\r' || text[i] == u'\n') {
            paragraphs.push_back(text.substr(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            start = i + 1;
        }
    }
    // Paragraphs are views into text, which the caller relies on to find each one's offset.
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

// underlined holds byte offsets into utf8, and width is utf8 measured with the call's tab stops.
struct Line {
    std::string utf8;
    std::vector<int> underlined;
    int width = 0;
};

// Shared body of DrawTextW and DrawTextExW: text is read and writable receives the DT_MODIFYSTRING
// result. Returns 0 on bad arguments, otherwise the text height or, for single-line DT_VCENTER or
// DT_BOTTOM, the distance from rect->top to the bottom of the text.
int DrawFormattedText(HDC hdc, LPWSTR writable, LPCWSTR text, int count, RECT* rect, UINT format,
                      DRAWTEXTPARAMS* params) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !rect || !text) return 0;
    // A DRAWTEXTPARAMS whose cbSize is wrong rejects the whole call.
    if (params && params->cbSize != sizeof(DRAWTEXTPARAMS)) return 0;
    TextRenderer renderer(*dc);
    const int lineHeight = renderer.LineHeight();

    // Tab width counts average character widths: 8 by default, the second byte of format with
    // DT_TABSTOP, or iTabLength when that is positive. That byte is then cleared so that its bits
    // are not read as flags; e.g. 4 tabs at tmAveCharWidth 7 give a 28-pixel interval.
    int tabChars = 8;
    if (format & DT_TABSTOP) {
        tabChars = static_cast<int>((format >> 8) & 0xFF);
        format &= ~0xFF00u;
    }
    if (params && params->iTabLength > 0) tabChars = params->iTabLength;
    TabStops tabs;
    // Without DT_EXPANDTABS the interval stays 0 and the font lays out tabs itself.
    if (format & DT_EXPANDTABS) tabs.interval = std::max(1, tabChars) * renderer.Metrics().tmAveCharWidth;

    // The margins narrow only the horizontal extent used for layout, alignment and clipping.
    RECT box = *rect;
    if (params) {
        box.left += params->iLeftMargin;
        box.right -= params->iRightMargin;
    }
    const int boxWidth = box.right - box.left;

    std::u16string_view source = TextOf(text, count);
    std::vector<std::size_t> prefixes;
    std::u16string stripped;
    // stripped must outlive source, which then views it, and prefix indices refer to the stripped
    // text.
    if (!(format & DT_NOPREFIX)) {
        stripped = StripPrefixes(source, prefixes);
        source = stripped;
    }
    // DT_HIDEPREFIX still removes the '&'s but underlines nothing.
    if (format & DT_HIDEPREFIX) prefixes.clear();

    const bool singleLine = format & DT_SINGLELINE;
    std::vector<Line> lines;
    std::u16string modified;
    bool changed = false;
    if (singleLine) {
        std::u16string flat;
        std::vector<std::size_t> flatPrefixes;
        // Single-line mode drops CR and LF, and j walks the sorted prefix list beside i so that
        // each underline index moves to its place in flat; e.g. "a\nbc" with c underlined at index
        // 3 becomes "abc" with index 2.
        for (std::size_t i = 0, j = 0; i < source.size(); ++i) {
            if (source[i] == u'\r' || source[i] == u'\n') continue;
            while (j < prefixes.size() && prefixes[j] < i) ++j;
            if (j < prefixes.size() && prefixes[j] == i) flatPrefixes.push_back(flat.size());
            flat.push_back(source[i]);
        }
        // One measurement in the common case: text that fits (or may overflow) is drawn as it is.
        Line line;
        line.utf8 = ToUtf8(flat);
        line.width = renderer.Width(line.utf8, tabs);
        // DT_WORD_ELLIPSIS takes the end ellipsis here. Shortened text no longer matches the
        // underline positions, so they are dropped.
        if ((format & (DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && line.width > boxWidth) {
            modified = (format & DT_PATH_ELLIPSIS) ? PathEllipsis(renderer, flat, boxWidth, tabs)
                                                   : EndEllipsis(renderer, flat, boxWidth, tabs);
            changed = true;
            flatPrefixes.clear();
            line.utf8 = ToUtf8(modified);
            line.width = renderer.Width(line.utf8, tabs);
        }
        line.underlined = ByteOffsets(flat, flatPrefixes);
        lines.push_back(std::move(line));
    } else {
        for (std::u16string_view paragraph : SplitParagraphs(source)) {
            // Paragraphs are views into source, so a pointer difference gives each paragraph's
            // start, and the prefixes are made relative to it.
            const std::size_t paragraphStart = static_cast<std::size_t>(paragraph.data() - source.data());
            std::vector<std::size_t> local;
            for (std::size_t p : prefixes)
                if (p >= paragraphStart && p < paragraphStart + paragraph.size())
                    local.push_back(p - paragraphStart);
            std::u16string shownParagraph(paragraph);
            // Per-paragraph ellipses apply only without DT_WORDBREAK and only to paragraphs wider
            // than the box.
            if (!(format & DT_WORDBREAK) && (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) &&
                renderer.Width(ToUtf8(paragraph), tabs) > boxWidth) {
                shownParagraph = (format & DT_PATH_ELLIPSIS)
                                     ? PathEllipsis(renderer, paragraph, boxWidth, tabs)
                                     : EndEllipsis(renderer, paragraph, boxWidth, tabs);
                if (shownParagraph != paragraph) {
                    changed = true;
                    local.clear();
                }
            }
            const std::string utf8 = ToUtf8(shownParagraph);
            const std::vector<int> underlined = ByteOffsets(shownParagraph, local);
            if (format & DT_WORDBREAK) {
                // Wrap returns byte ranges into utf8, and each underline offset is kept only by
                // the line that holds it, rebased to that line's start. DT_EDITCONTROL lets a word
                // that is too long break inside itself.
                for (auto [begin, end] : renderer.Wrap(utf8, boxWidth, format & DT_EDITCONTROL, tabs)) {
                    Line line;
                    line.utf8 = utf8.substr(begin, end - begin);
                    for (int u : underlined)
                        if (u >= begin && u < end) line.underlined.push_back(u - begin);
                    line.width = renderer.Width(line.utf8, tabs);
                    lines.push_back(std::move(line));
                }
            } else {
                Line line;
                line.utf8 = utf8;
                line.underlined = underlined;
                line.width = renderer.Width(utf8, tabs);
                lines.push_back(std::move(line));
            }
        }
        // modified becomes the laid-out lines joined by CRLF, so wrapped text written back also
        // carries its line breaks.
        if (changed) {
            modified.clear();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (i) modified += u"\r\n";
                modified += platform::FromUtf8(lines[i].utf8);
            }
        }
    }

    const int textHeight = lineHeight * static_cast<int>(lines.size());
    int maxWidth = 0;
    for (const Line& line : lines) maxWidth = std::max(maxWidth, line.width);

    // DT_VCENTER and DT_BOTTOM move only single-line text; e.g. a 30-pixel box and 16-pixel lines
    // put the text at box.top+7.
    int top = box.top;
    if (singleLine && (format & DT_VCENTER))
        top = box.top + (box.bottom - box.top - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = box.bottom - lineHeight;
    // In that example the result is 7+16=23, the bottom of the text measured from rect->top.
    const int result =
        (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) ? top + textHeight - rect->top : textHeight;

    // The length reported is that of the caller's text, counting the '&'s too.
    if (params) params->uiLengthDrawn = static_cast<UINT>(TextOf(text, count).size());
    if ((format & DT_MODIFYSTRING) && changed && writable && !(format & DT_CALCRECT)) {
        // The caller's buffer holds count + 4 characters by contract.
        const std::size_t capacity = TextOf(text, count).size() + 4;
        // n leaves room for the terminating NUL.
        const std::size_t n = std::min(modified.size(), capacity - 1);
        std::memcpy(writable, modified.data(), n * sizeof(WCHAR));
        writable[n] = 0;
    }

    if (format & DT_CALCRECT) {
        // The rectangle keeps its top-left corner and takes the text's size, whatever the alignment.
        rect->right = rect->left + maxWidth + (params ? params->iLeftMargin + params->iRightMargin : 0);
        rect->bottom = rect->top + textHeight;
        return result;
    }

    const bool clip = !(format & DT_NOCLIP);
    // The clip to box lasts until the function returns, so it covers every line.
    const ScopedClip clipToBox(hdc, clip ? &box : nullptr);
    int y = top;
    for (const Line& line : lines) {
        // DT_EDITCONTROL stops before any line that would end below the box.
        if ((format & DT_EDITCONTROL) && y + lineHeight > box.bottom) break;
        int x = box.left;
        // DT_CENTER takes precedence over DT_RIGHT; e.g. a 40-pixel line in a 100-pixel box starts
        // at box.left+30.
        if (format & DT_CENTER)
            x = box.left + (boxWidth - line.width) / 2;
        else if (format & DT_RIGHT)
            x = box.right - line.width;
        // An opaque background fills only behind the line's own width.
        if (dc->state.bkMode == OPAQUE) renderer.FillBackground(RECT{x, y, x + line.width, y + lineHeight});
        renderer.Draw(line.utf8, x, y, tabs, line.underlined);
        y += lineHeight;
        // With clipping, lines starting at or below box.bottom could not be seen, so drawing
        // stops.
        if (clip && y >= box.bottom && !(format & DT_CALCRECT)) break;
    }
    return result;
}

// No positions gives a stop every 8 average character widths, and one position is the repeat
// interval. With several, each is made relative to x through origin, and stops at or before x or
// out of order are dropped; e.g. origin 0, x 10, {50,100} give stops {40,90}.
TabStops TabStopsOf(TextRenderer& renderer, int x, int count, const INT* positions, int origin) {
    TabStops tabs;
    if (count <= 0 || !positions) {
        tabs.interval = 8 * renderer.Metrics().tmAveCharWidth;
    } else if (count == 1) {
        tabs.interval = std::max(1, std::abs(positions[0]));
    } else {
        for (int i = 0; i < count; ++i) {
            const int stop = origin + std::abs(positions[i]) - x;
            if (stop > 0 && (tabs.stops.empty() || stop > tabs.stops.back())) tabs.stops.push_back(stop);
        }
        tabs.interval = std::max(1, renderer.Metrics().tmAveCharWidth);
    }
    return tabs;
}

} // namespace
} // namespace platform::gdi

using namespace platform::gdi;

int DrawTextW(HDC hdc, LPCWSTR text, int count, RECT* rect, UINT format) {
    // DT_MODIFYSTRING is cleared because this entry point has no writable buffer.
    return DrawFormattedText(hdc, nullptr, text, count, rect, format & ~DT_MODIFYSTRING, nullptr);
}

int DrawTextExW(HDC hdc, LPWSTR text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) {
    return DrawFormattedText(hdc, text, text, count, rect, format, params);
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* size) {
    DeviceContext* dc = ResolveDc(hdc);
    // Unlike TextOf, a negative count is rejected here.
    if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
    TextRenderer renderer(*dc);
    size->cx = renderer.Width(ToUtf8(TextOf(text, count)));
    size->cy = renderer.LineHeight();
    return TRUE;
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || !metrics) return FALSE;
    *metrics = TextRenderer(*dc).Metrics();
    return TRUE;
}

int GetTextFaceW(HDC hdc, int count, LPWSTR face) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc) return 0;
    Font* font = Resolve<Font>(dc->state.font);
    if (!font) return 0;
    const std::u16string name(font->logFont.lfFaceName);
    // With no buffer the result is the length needed including the NUL. Otherwise the copy is cut
    // to count-1 units and the result leaves out the NUL; e.g. "Arial" with count 4 copies "Ari"
    // and returns 3.
    if (!face) return static_cast<int>(name.size()) + 1;
    if (count <= 0) return 0;
    const std::size_t n = std::min<std::size_t>(name.size(), static_cast<std::size_t>(count - 1));
    std::memcpy(face, name.data(), n * sizeof(WCHAR));
    face[n] = 0;
    return static_cast<int>(n);
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || (!text && count > 0)) return FALSE;
    TextRenderer renderer(*dc);
    // The ETO_OPAQUE fill happens before the clip is set up, so ETO_CLIPPED does not limit it.
    if ((options & ETO_OPAQUE) && rect) renderer.FillBackground(*rect);
    const bool clip = (options & ETO_CLIPPED) && rect;
    const ScopedClip clipToRect(hdc, clip ? rect : nullptr);
    const std::u16string_view units = TextOf(text, static_cast<int>(count));
    const std::string utf8 = ToUtf8(units);
    // With dx the width is the sum of the advances, one per UTF-16 unit.
    const int width = dx ? std::accumulate(dx, dx + units.size(), 0) : renderer.Width(utf8);
    const UINT align = dc->state.textAlign;
    // With TA_UPDATECP the DC's current position replaces x and y.
    POINT origin = (align & TA_UPDATECP) ? dc->state.position : POINT{x, y};
    int left = origin.x;
    // TA_CENTER shares a bit with TA_RIGHT, and TA_BASELINE one with TA_BOTTOM, so the wider value
    // is compared whole first.
    if ((align & TA_CENTER) == TA_CENTER)
        left -= width / 2;
    else if (align & TA_RIGHT)
        left -= width;
    int top = origin.y;
    if ((align & TA_BASELINE) == TA_BASELINE)
        top -= renderer.Metrics().tmAscent;
    else if (align & TA_BOTTOM)
        top -= renderer.LineHeight();
    // The background is filled behind the text only when ETO_OPAQUE has not already filled.
    if (dc->state.bkMode == OPAQUE && !(options & ETO_OPAQUE))
        renderer.FillBackground(RECT{left, top, left + width, top + renderer.LineHeight()});
    if (dx)
        DrawAtAdvances(renderer, units, dx, left, top);
    else
        renderer.Draw(utf8, left, top);
    if (align & TA_UPDATECP)
        dc->state.position.x = ((align & TA_RIGHT) && !(align & 4)) ? left : left + width;
    return TRUE;
}

BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
    // ExtTextOutW takes an unsigned count, so a negative one is rejected first.
    if (count < 0) return FALSE;
    return ExtTextOutW(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

LONG TabbedTextOutW(HDC hdc, int x, int y, LPCWSTR text, int count, int tabCount, const INT* tabPositions,
                    int tabOrigin) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || count < 0 || (!text && count > 0)) return 0;
    TextRenderer renderer(*dc);
    const TabStops tabs = TabStopsOf(renderer, x, tabCount, tabPositions, tabOrigin);
    const std::string utf8 = ToUtf8(TextOf(text, count));
    const int width = renderer.Width(utf8, tabs);
    if (dc->state.bkMode == OPAQUE) renderer.FillBackground(RECT{x, y, x + width, y + renderer.LineHeight()});
    renderer.Draw(utf8, x, y, tabs);
    // Width goes in the low word and height in the high word, each cut to 16 bits.
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(width), static_cast<WORD>(renderer.LineHeight())));
}

DWORD GetTabbedTextExtentW(HDC hdc, LPCWSTR text, int count, int tabCount, const INT* tabPositions) {
    DeviceContext* dc = ResolveDc(hdc);
    if (!dc || count < 0 || (!text && count > 0)) return 0;
    TextRenderer renderer(*dc);
    // With x and origin both 0 the stops are the given positions themselves.
    const TabStops tabs = TabStopsOf(renderer, 0, tabCount, tabPositions, 0);
    const int width = renderer.Width(ToUtf8(TextOf(text, count)), tabs);
    return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(renderer.LineHeight()));
}
