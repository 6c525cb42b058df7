/*
 * Tests text measuring and drawing on a 400 by 200 Canvas with the default GUI font selected. The
 * Text fixture measures strings with Width and LineHeight. InkColumns finds where drawing landed
 * by scanning for non-white pixels. Most tests first measure with DT_CALCRECT or
 * GetTextExtentPoint32W, then draw, and check that the ink stays within the measured or clipped
 * area. Others cover font creation, ellipses that rewrite the caller's buffer, tab stops,
 * per-character advances, background modes and bad input.
 */
#include "canvas.h"
#include "win/draw.h"

#include <gtest/gtest.h>
#include <string>

using karvo_test::Canvas;

namespace {

class Text : public ::testing::Test {
protected:
    // Selecting the stock font here gives every test the same metrics. The test that selects other
    // fonts puts this one back before deleting them.
    Text() : canvas_(400, 200) { SelectObject(dc(), GetStockObject(DEFAULT_GUI_FONT)); }
    HDC dc() const { return canvas_.dc(); }
    int Width(const std::u16string& text) {
        SIZE size;
        GetTextExtentPoint32W(dc(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    int LineHeight() {
        TEXTMETRICW tm;
        GetTextMetricsW(dc(), &tm);
        return tm.tmHeight;
    }
    // Columns in `r` that hold any non-background pixel.
    std::pair<int, int> InkColumns(const RECT& r) {
        // Scans column by column, stopping each column at its first inked pixel. The result is the
        // leftmost and rightmost inked columns, or -1 for both when r is untouched. Any colour
        // other than white counts, background fills included.
        int first = -1, last = -1;
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y)
                if (canvas_.at(x, y) != RGB(255, 255, 255)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

    Canvas canvas_;
};

TEST_F(Text, MetricsOfTheDefaultGuiFont) {
    TEXTMETRICW tm;
    ASSERT_TRUE(GetTextMetricsW(dc(), &tm));
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 12);
    EXPECT_LE(tm.tmHeight, 15);
    EXPECT_GT(tm.tmAveCharWidth, 3);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    // A negative lfHeight of -11 asks for an 11-pixel character height, so internal leading is
    // whatever the cell adds on top. With a 13-pixel cell that is 2.
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 11);
    LOGFONTW lf;
    ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf), static_cast<int>(sizeof(lf)));
    EXPECT_EQ(lf.lfHeight, -11);
}

TEST_F(Text, FontsFromLogFontFollowHeightWeightAndUnderline) {
    LOGFONTW lf{};
    lf.lfHeight = -20;
    std::u16string face = u"Tahoma";
    // lf{} has zeroed lfFaceName, so the copied name stays terminated even though copy writes no
    // terminator.
    face.copy(lf.lfFaceName, face.size());
    HFONT big = CreateFontIndirectW(&lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirectW(&lf);
    // A positive height asks for the cell height rather than the character height, so the line
    // height comes out at exactly 20.
    lf.lfHeight = 20; // cell height
    lf.lfWeight = FW_NORMAL;
    HFONT cell = CreateFontIndirectW(&lf);

    const int normalWidth = Width(u"Hello world");
    SelectObject(dc(), big);
    EXPECT_GT(Width(u"Hello world"), normalWidth);
    const int bigWidth = Width(u"Hello world");
    SelectObject(dc(), bold);
    EXPECT_GT(Width(u"Hello world"), bigWidth);
    SelectObject(dc(), cell);
    EXPECT_EQ(LineHeight(), 20);

    LOGFONTW back;
    GetObjectW(bold, sizeof(back), &back);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(std::u16string(back.lfFaceName), u"Tahoma");
    SelectObject(dc(), GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(big);
    DeleteObject(bold);
    DeleteObject(cell);
}

TEST_F(Text, CalcRectMatchesWhatIsDrawn) {
    const std::u16string text = u"Column title";
    // Starts as an empty rectangle at (10, 10). DT_CALCRECT grows it to the text's size without
    // moving its top-left corner.
    RECT calc{10, 10, 10, 10};
    const int height = DrawTextW(dc(), text.c_str(), -1, &calc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(height, LineHeight());
    EXPECT_EQ(calc.right - calc.left, Width(text));
    EXPECT_EQ(calc.bottom - calc.top, LineHeight());
    RECT draw{10, 10, 300, 60};
    DrawTextW(dc(), text.c_str(), -1, &draw, DT_SINGLELINE | DT_NOPREFIX);
    const auto [first, last] = InkColumns({0, 0, 400, 60});
    EXPECT_GE(first, calc.left);
    EXPECT_LE(last, calc.right);
    // The ink must span more than three quarters of the measured width, so the drawn text cannot
    // be much narrower than its measurement.
    EXPECT_GT(last - first, (calc.right - calc.left) * 3 / 4);
}

TEST_F(Text, WordBreakWrapsAtWordsAndReportsTheHeight) {
    const std::u16string text = u"alpha beta gamma delta epsilon zeta eta theta";
    const int wide = Width(text);
    // A third of the full width forces at least three lines, and DT_CALCRECT replaces the zero
    // height. A height that is a whole multiple of the line height shows no partial line was
    // counted.
    RECT r{0, 0, wide / 3, 0};
    const int height = DrawTextW(dc(), text.c_str(), -1, &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_GE(height, 3 * LineHeight());
    EXPECT_EQ(height % LineHeight(), 0);
    EXPECT_EQ(r.bottom, height);
    EXPECT_LE(r.right, wide / 3);
    // A word longer than the line is not broken without DT_EDITCONTROL; it is with it.
    const std::u16string word = u"Supercalifragilisticexpialidocious";
    RECT narrow{0, 0, Width(word) / 2, 0};
    EXPECT_EQ(DrawTextW(dc(), word.c_str(), -1, &narrow, DT_CALCRECT | DT_WORDBREAK), LineHeight());
    RECT edit{0, 0, Width(word) / 2, 0};
    EXPECT_GE(DrawTextW(dc(), word.c_str(), -1, &edit, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL),
              2 * LineHeight());
    // Line feeds start new lines.
    RECT lines{0, 0, 300, 0};
    // A bare line feed and a CR LF pair each end a line, giving three lines.
    EXPECT_EQ(DrawTextW(dc(), u"one\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * LineHeight());
}

TEST_F(Text, EditControlDropsAPartlyVisibleLastLine) {
    const std::u16string text = u"first\nsecond\nthird";
    const int h = LineHeight();
    // Room for two and a half lines. With DT_EDITCONTROL the third line is not drawn at all;
    // without it, the top of the third line shows in the last half-line band.
    RECT r{0, 0, 200, 2 * h + h / 2};
    DrawTextW(dc(), text.c_str(), -1, &r, DT_WORDBREAK | DT_EDITCONTROL);
    EXPECT_NE(InkColumns({0, 0, 200, h}).first, -1);
    EXPECT_NE(InkColumns({0, h, 200, 2 * h}).first, -1);
    EXPECT_EQ(InkColumns({0, 2 * h, 200, 200}).first, -1);
    RECT clipped{0, 100, 200, 100 + 2 * h + h / 2};
    DrawTextW(dc(), text.c_str(), -1, &clipped, DT_WORDBREAK);
    EXPECT_NE(InkColumns({0, 100 + 2 * h, 200, 100 + 2 * h + h / 2}).first, -1);
}

TEST_F(Text, EndEllipsisFitsTheRectangle) {
    std::u16string text = u"A header title that is far too long";
    const int limit = Width(text) / 2;
    // Four spare characters past the counted length give DT_MODIFYSTRING room to write the
    // shortened text with "..." and a terminator. shown then reads up to that terminator.
    std::u16string buffer = text + u"    ";
    RECT r{0, 0, limit, 20};
    DrawTextExW(dc(), buffer.data(), static_cast<int>(text.size()), &r,
                DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_NOPREFIX, nullptr);
    const std::u16string shown(buffer.c_str());
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
    EXPECT_EQ(text.substr(0, shown.size() - 3), shown.substr(0, shown.size() - 3));
    EXPECT_LE(Width(shown), limit);
    // Keeping one more character before the ellipsis would overflow the limit, so the cut comes as
    // late as it can.
    EXPECT_GT(Width(text.substr(0, shown.size() - 2) + u"..."), limit); // as much as possible is kept
    // Text that fits is left alone.
    std::u16string fits = u"short    ";
    RECT wide{0, 0, 300, 20};
    DrawTextExW(dc(), fits.data(), 5, &wide, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING, nullptr);
    // Fitting text is not rewritten, so c_str still sees the padding spaces.
    EXPECT_EQ(std::u16string(fits.c_str()), u"short    ");
}

TEST_F(Text, PathEllipsisKeepsTheFileName) {
    const std::u16string path = u"C:\\Program Files\\Common Data\\Settings\\report.txt";
    // Just wide enough for the path's start, an ellipsis and the whole file name, so the middle
    // folders are the part that gets replaced.
    const int limit = Width(u"C:\\Pro...\\report.txt") + 2;
    std::u16string buffer = path + u"    ";
    RECT r{0, 0, limit, 20};
    DrawTextExW(dc(), buffer.data(), static_cast<int>(path.size()), &r,
                DT_PATH_ELLIPSIS | DT_EDITCONTROL | DT_MODIFYSTRING | DT_SINGLELINE, nullptr);
    const std::u16string shown(buffer.c_str());
    EXPECT_EQ(shown.substr(shown.size() - 11), u"\\report.txt");
    EXPECT_NE(shown.find(u"..."), std::u16string::npos);
    EXPECT_EQ(shown.substr(0, 5), u"C:\\Pr");
    EXPECT_LE(Width(shown), limit);
    // When not even the name fits, it is cut at its end after the ellipsis.
    std::u16string tight = path + u"    ";
    // Too narrow even for "...\report.txt", so the name itself is cut at its end and the result
    // starts with the ellipsis.
    RECT small{0, 0, Width(u"...\\rep"), 20};
    DrawTextExW(dc(), tight.data(), static_cast<int>(path.size()), &small,
                DT_PATH_ELLIPSIS | DT_MODIFYSTRING | DT_SINGLELINE, nullptr);
    EXPECT_EQ(std::u16string(tight.c_str()).substr(0, 3), u"...");
}

TEST_F(Text, AlignmentAndVerticalCentre) {
    const std::u16string text = u"Right";
    RECT r{0, 0, 200, 40};
    const int result = DrawTextW(dc(), text.c_str(), -1, &r, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    const auto [first, last] = InkColumns({0, 0, 200, 40});
    EXPECT_GE(first, 200 - Width(text) - 1);
    EXPECT_LE(last, 199);
    // DT_VCENTER moves the line down by half the spare height, and the result is where the line's
    // bottom lands. With a 13-pixel line in 40 pixels, that is 13 + 13 = 26.
    EXPECT_EQ(result, (40 - LineHeight()) / 2 + LineHeight());
    RECT c{0, 50, 200, 70};
    DrawTextW(dc(), text.c_str(), -1, &c, DT_SINGLELINE | DT_CENTER);
    const auto [cf, cl] = InkColumns({0, 50, 200, 70});
    EXPECT_NEAR((cf + cl) / 2, 100, 3);
}

TEST_F(Text, PrefixUnderlinesAndDoubleAmpersand) {
    RECT a{0, 0, 0, 0}, b{0, 0, 0, 0};
    DrawTextW(dc(), u"&File && Edit", -1, &a, DT_CALCRECT | DT_SINGLELINE);
    DrawTextW(dc(), u"File & Edit", -1, &b, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // With prefix processing, "&F" becomes an underlined F and "&&" a single "&", so both strings
    // measure the same width.
    EXPECT_EQ(a.right, b.right);
}

TEST_F(Text, ExpandTabsUsesEightAverageCharacters) {
    TEXTMETRICW tm;
    GetTextMetricsW(dc(), &tm);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc(), u"a\tb", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    // Tab stops fall every eight average character widths, so "b" starts at the first stop after
    // the narrow "a". With an average width of 5, r.right is 40 plus the width of "b".
    EXPECT_EQ(r.right, 8 * tm.tmAveCharWidth + Width(u"b"));
    // Zero tab positions select the same default stops. The result packs the width in the low word
    // and the height in the high word.
    const DWORD extent = GetTabbedTextExtentW(dc(), u"a\tb", 3, 0, nullptr);
    EXPECT_EQ(LOWORD(extent), r.right);
    EXPECT_EQ(HIWORD(extent), tm.tmHeight);
    const INT stops[] = {50};
    EXPECT_EQ(LOWORD(GetTabbedTextExtentW(dc(), u"a\tb", 3, 1, stops)), 50 + Width(u"b"));
}

TEST_F(Text, TextOutOpaqueFillsBackgroundAndTransparentDoesNot) {
    SetBkColor(dc(), RGB(0, 255, 0));
    TextOutW(dc(), 10, 10, u"Hi", 2);
    // The default background mode is opaque, so the pixel under the start of the text is the
    // background colour.
    EXPECT_EQ(canvas_.at(10, 10), RGB(0, 255, 0));
    SetBkMode(dc(), TRANSPARENT);
    TextOutW(dc(), 10, 50, u"Hi", 2);
    EXPECT_EQ(canvas_.at(10, 50), RGB(255, 255, 255));
    const RECT box{100, 100, 120, 110};
    // ETO_OPAQUE fills the box with the background colour even in transparent mode. ETO_CLIPPED
    // keeps glyphs from drawing past x = 120.
    ExtTextOutW(dc(), 100, 100, ETO_OPAQUE | ETO_CLIPPED, &box, u"Clipped text", 12, nullptr);
    EXPECT_EQ(canvas_.at(119, 100), RGB(0, 255, 0));
    EXPECT_EQ(InkColumns({121, 95, 200, 115}).first, -1);
}

TEST_F(Text, ExtTextOutPlacesCharactersAtTheGivenAdvances) {
    SetBkMode(dc(), TRANSPARENT);
    const INT advances[] = {60, 60, 60};
    ExtTextOutW(dc(), 10, 10, 0, nullptr, u"iii", 3, advances);
    // Three narrow glyphs, each alone in its 60-pixel cell.
    for (int cell = 0; cell < 3; ++cell) {
        // Each "i" must start inside its own 60-pixel cell and end within 10 pixels of the cell's
        // start. Glyphs placed at their natural width would miss the later cells.
        const auto [first, last] = InkColumns({10 + 60 * cell, 5, 10 + 60 * (cell + 1), 30});
        EXPECT_GE(first, 10 + 60 * cell) << cell;
        EXPECT_LT(last, 10 + 60 * cell + 10) << cell;
    }
    SetBkMode(dc(), OPAQUE);
    SetBkColor(dc(), RGB(0, 0, 255));
    ExtTextOutW(dc(), 10, 50, 0, nullptr, u"ab", 2, advances);
    // Two advances of 60 give a 120-pixel background from x = 10 to 129, so x = 129 is blue and x
    // = 131 is white.
    EXPECT_EQ(canvas_.at(10 + 119, 50), RGB(0, 0, 255)) << "the background spans the advances";
    EXPECT_EQ(canvas_.at(10 + 121, 50), RGB(255, 255, 255));
}

TEST_F(Text, TabbedTextOutDrawsWhatItMeasures) {
    const INT stops[] = {80};
    // Tab positions count from the origin argument of 10, so the stop at 80 puts "b" at x = 90.
    // The return packs width and height like GetTabbedTextExtentW.
    const LONG drawn = TabbedTextOutW(dc(), 10, 10, u"a\tb", 3, 1, stops, 10);
    EXPECT_EQ(static_cast<DWORD>(drawn), GetTabbedTextExtentW(dc(), u"a\tb", 3, 1, stops));
    EXPECT_EQ(LOWORD(static_cast<DWORD>(drawn)), 80 + Width(u"b"));
    const auto [first, last] = InkColumns({10 + Width(u"a") + 1, 0, 400, 40});
    EXPECT_GE(first, 10 + 80);
    EXPECT_LE(last, 10 + 80 + Width(u"b"));
}

TEST_F(Text, TextIsClippedToItsRectangleUnlessNoClip) {
    const std::u16string text = u"A long line of text";
    // Only a third of the text's width, so most of the line falls past r.right unless DT_NOCLIP is
    // given.
    const RECT r{10, 10, 10 + Width(text) / 3, 10 + LineHeight()};
    RECT clipped = r;
    DrawTextW(dc(), text.c_str(), -1, &clipped, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(InkColumns({r.right, 0, 400, 40}).first, -1);
    RECT open{r.left, 50, r.right, 50 + LineHeight()};
    DrawTextW(dc(), text.c_str(), -1, &open, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    EXPECT_NE(InkColumns({r.right, 45, 400, 80}).first, -1);
}

// The measuring formats the list and tree use keep the rectangle's top-left corner whatever the
// alignment, and report the wrapped size.
TEST_F(Text, CalcRectKeepsTheTopLeftForEveryAlignment) {
    const std::u16string text = u"alpha beta gamma delta epsilon";
    const int limit = Width(text) / 2;
    // DT_LEFT, DT_CENTER and DT_RIGHT all measure alike: left and top stay put, and only right and
    // bottom change.
    for (const UINT align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
        RECT r{30, 40, 30 + limit, 40};
        const int height = DrawTextW(dc(), text.c_str(), -1, &r,
                                     DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK | align);
        EXPECT_EQ(r.left, 30) << align;
        EXPECT_EQ(r.top, 40) << align;
        EXPECT_EQ(r.bottom - r.top, height) << align;
        EXPECT_GE(height, 2 * LineHeight()) << align;
        EXPECT_EQ(height % LineHeight(), 0) << align;
        EXPECT_LE(r.right, 30 + limit) << align;
    }
}

TEST_F(Text, BadTextFailsOrDrawsCleanly) {
    // UTF-16 surrogates left unpaired, in both orders. Drawing and measuring must still succeed
    // with a nonzero result.
    const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, 0};
    RECT r{0, 0, 200, 40};
    EXPECT_GT(DrawTextW(dc(), lone, -1, &r, DT_SINGLELINE), 0);
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32W(dc(), lone, 4, &size));
    EXPECT_GT(size.cx, 0);
    std::u16string longText(20000, u'x');
    // A space every eighth character makes seven-letter words, so 20000 characters wrap into far
    // more than 100 lines at 300 pixels.
    for (std::size_t i = 7; i < longText.size(); i += 8) longText[i] = u' ';
    RECT wrap{0, 0, 300, 0};
    EXPECT_GT(DrawTextW(dc(), longText.c_str(), -1, &wrap, DT_CALCRECT | DT_WORDBREAK), 100 * LineHeight());
    RECT one{0, 0, 300, 20};
    EXPECT_GT(DrawTextW(dc(), longText.c_str(), -1, &one, DT_SINGLELINE | DT_END_ELLIPSIS), 0);
    EXPECT_EQ(DrawTextW(dc(), nullptr, -1, &r, 0), 0);
    EXPECT_EQ(DrawTextW(dc(), u"x", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextW(nullptr, u"x", -1, &r, 0), 0);
    RECT empty{0, 0, 0, 0};
    // An empty string still measures as one line high.
    EXPECT_EQ(DrawTextW(dc(), u"", -1, &empty, DT_CALCRECT), LineHeight());
    // GetTextExtentPoint32W rejects a count of -1, unlike DrawTextW, where -1 means a terminated
    // string.
    EXPECT_FALSE(GetTextExtentPoint32W(dc(), u"x", -1, &size));
}

} // namespace
