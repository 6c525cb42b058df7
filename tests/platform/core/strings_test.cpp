// String services: formatting, parsing, bounded copies, case-insensitive comparison, UTF-8.
#include "win/strings.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs the expected text with a live FormatString call. Both sides are compared as
// UTF-8, with %hs taking a narrow string and %s a wide one.
TEST(StringsTest, FormatsTheConversionsTheLibraryUses) {
    struct Case {
        std::u16string expected;
        std::u16string actual;
    };
    const Case cases[] = {
        {u"42", platform::FormatString(u"%d", 42)},
        {u"-7|  -7|-7  |-007", platform::FormatString(u"%d|%4d|%-4d|%04d", -7, -7, -7, -7)},
        {u"4294967295", platform::FormatString(u"%u", 0xFFFFFFFFu)},
        {u"ff FF 0x1f 000a", platform::FormatString(u"%x %X %#x %04x", 255u, 255u, 31u, 10u)},
        {u"wide|narrow|ab", platform::FormatString(u"%s|%hs|%.2ls", u"wide", "narrow", u"abc")},
        {u"[   x]% A", platform::FormatString(u"[%4s]%% %c", u"x", u'A')},
        {u"12345678901", platform::FormatString(u"%I64d", 12345678901LL)},
        {u"3.14", platform::FormatString(u"%.2f", 3.14159)},
        {u"(null)", platform::FormatString(u"%s", static_cast<const WCHAR*>(nullptr))},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::ToUtf8(c.actual), platform::ToUtf8(c.expected));
    WCHAR small[5];
    // The count excludes the terminator: "1234" plus its terminator fits exactly in 5.
    EXPECT_EQ(swprintf_s(small, 5, u"%d", 1234), 4);
    // "12345" would need 6 characters, so the call fails with -1.
    EXPECT_EQ(swprintf_s(small, 5, u"%d", 12345), -1);
    // On failure the buffer is left empty.
    EXPECT_EQ(small[0], 0);
}

TEST(StringsTest, ParsesIntegersLikeTheRuntime) {
    // Leading spaces are skipped and parsing stops at the first non-digit.
    EXPECT_EQ(_wtoi(u"  -123abc"), -123);
    EXPECT_EQ(_wtoi(u"+7"), 7);
    EXPECT_EQ(_wtoi(u"abc"), 0);
    EXPECT_EQ(_wtoi(nullptr), 0);
    // Overflow clamps to the int range instead of wrapping.
    EXPECT_EQ(_wtoi(u"99999999999"), 2147483647);
    EXPECT_EQ(_wtoi(u"-99999999999"), -2147483647 - 1);
}

TEST(StringsTest, CopiesAreBoundedAndTerminated) {
    WCHAR buffer[4] = {u'x', u'x', u'x', u'x'};
    // The limit counts the terminator, so 4 leaves room for 3 characters.
    lstrcpynW(buffer, u"abcdef", 4);
    EXPECT_EQ(std::u16string(buffer), u"abc");
    // "abcd" needs 5 characters with its terminator, so the copy fails and the buffer is emptied.
    EXPECT_NE(wcscpy_s(buffer, 4, u"abcd"), 0);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(wcscpy_s(buffer, 4, u"abc"), 0);
    EXPECT_EQ(wcslen(buffer), 3u);
}

TEST(StringsTest, ComparesIgnoringCase) {
    EXPECT_EQ(_wcsicmp(u"Hello", u"hELLO"), 0);
    EXPECT_LT(_wcsicmp(u"apple", u"Banana"), 0);
    // Case folding reaches beyond ASCII: Latin letters with diacritics here, and Cyrillic below.
    EXPECT_EQ(_wcsicmp(u"\u00C4RGER", u"\u00E4rger"), 0);
    EXPECT_EQ(_wcsnicmp(u"abcX", u"ABCy", 3), 0);
    EXPECT_EQ(lstrcmpiW(u"\u0416", u"\u0436"), 0);
}

TEST(StringsTest, ConvertsUtf8BothWaysAndReplacesBadSequences) {
    const std::u16string text = u"Gr\u00FC\u00DFe \u20AC \U0001F600";
    EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
    EXPECT_EQ(platform::FromUtf8("a\xFF"
                                 "b"),
              u"a\uFFFDb");
    // A truncated three-byte sequence yields one replacement character per byte.
    EXPECT_EQ(platform::FromUtf8("\xE2\x82"), u"\uFFFD\uFFFD");
    // A lone surrogate cannot be encoded, so it becomes U+FFFD, which takes three bytes in UTF-8.
    EXPECT_EQ(platform::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

} // namespace
