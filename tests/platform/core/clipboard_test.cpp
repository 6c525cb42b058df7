// Global memory blocks and the clipboard round trip through the headless backend.
#include "message_recorder.h"
#include "platform/backend.h"
#include "support/platform_test.h"

#include <cstring>

namespace karvo::test {
namespace {

// Allocates a GHND (moveable, zero-filled) block of text.size() + extraUnits UTF-16 units and
// copies only the text into it, so the extra units stay zero. With the default of 1, u"x" gives 2
// units (4 bytes) ending in a null; with 0 the block holds no terminator at all.
HGLOBAL TextBlock(std::u16string_view text, std::size_t extraUnits = 1) {
    const HGLOBAL block = GlobalAlloc(GHND, (text.size() + extraUnits) * sizeof(WCHAR));
    auto* chars = static_cast<WCHAR*>(GlobalLock(block));
    std::memcpy(chars, text.data(), text.size() * sizeof(WCHAR));
    GlobalUnlock(block);
    return block;
}

std::u16string ReadClipboard() {
    const HGLOBAL data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return u"<none>";
    const auto* chars = static_cast<const WCHAR*>(GlobalLock(data));
    std::u16string text(chars);
    GlobalUnlock(data);
    return text;
}

using GlobalMemoryTest = PlatformTest;

// Checks that locking is counted, that the lock pointer stays fixed, and that a freed handle fails
// every later call.
TEST_F(GlobalMemoryTest, BlocksLockCountAndBecomeStaleWhenFreed) {
    const HGLOBAL block = GlobalAlloc(GHND, 10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 10u);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[9], 0) << "GMEM_ZEROINIT clears the block";
    // A second lock returns the same pointer and raises the lock count to 2.
    EXPECT_EQ(GlobalLock(block), bytes) << "blocks never move";
    // The first unlock leaves a count of 1, so it returns TRUE; the second brings it to zero and
    // returns FALSE; the third finds nothing locked.
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block)) << "not locked any more";
    // GlobalFree returns null on success and returns the handle itself on failure, as the next
    // check shows.
    EXPECT_EQ(GlobalFree(block), nullptr);

    EXPECT_EQ(GlobalFree(block), block) << "a stale handle is refused";
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalLock(nullptr), nullptr);
    EXPECT_EQ(GlobalLock(reinterpret_cast<HGLOBAL>(ParentHandle())), nullptr) << "a window is no block";
    // Zero-byte requests fail, and so does a 1 TiB request (1 << 40 bytes).
    EXPECT_EQ(GlobalAlloc(GHND, 0), nullptr);
    EXPECT_EQ(GlobalAlloc(GHND, std::size_t{1} << 40), nullptr);
}

// Closes the clipboard after each test so that a failed ASSERT cannot leave it open for the next
// one. Closing when it is not open just returns FALSE, which is ignored here.
class ClipboardTest : public PlatformTest {
protected:
    void TearDown() override {
        CloseClipboard();
        PlatformTest::TearDown();
    }
};

TEST_F(ClipboardTest, TextGoesRoundTripAndStaysAfterClosing) {
    // Each test is expected to start with no Unicode text on the clipboard.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(ParentHandle()));
    ASSERT_TRUE(EmptyClipboard());
    // Accented letters and a character outside the BMP, which takes a surrogate pair, are both
    // sent through the round trip.
    const HGLOBAL block = TextBlock(u"Kiln \u00e9t\u00e9 \U0001F600");
    // On success SetClipboardData returns the block and takes ownership of it; the test does not
    // free it.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), block);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GlobalSize(block), 0u) << "the clipboard owned the block and freed it on closing";

    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    std::u16string backendText;
    // The text reaches the backend directly, without going through any HGLOBAL.
    ASSERT_TRUE(platform::GetBackend().GetClipboardText(backendText));
    EXPECT_EQ(backendText, u"Kiln \u00e9t\u00e9 \U0001F600");

    // A null owner is accepted when opening.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(ReadClipboard(), u"Kiln \u00e9t\u00e9 \U0001F600");
    // No CF_TEXT is synthesised from the Unicode text.
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_EQ(ReadClipboard(), u"<none>");
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, TextFromTheDesktopIsReadAndItsBlockFreedOnClose) {
    platform::GetBackend().SetClipboardText(u"pasted");
    ASSERT_TRUE(OpenClipboard(ParentHandle()));
    const HGLOBAL data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    // Six characters plus a null make 7 units, which is 14 bytes.
    EXPECT_EQ(GlobalSize(data), 7 * sizeof(WCHAR)) << "the copy is null-terminated";
    EXPECT_EQ(ReadClipboard(), u"pasted");
    CloseClipboard();
    EXPECT_EQ(GlobalSize(data), 0u);
}

TEST_F(ClipboardTest, TextStopsAtTheFirstNullOrTheBlockEnd) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    // extraUnits 0 gives exactly 12 units with no null, yet the text still reads back whole.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(u"unterminated", 0)), nullptr);
    EXPECT_EQ(ReadClipboard(), u"unterminated");
    // The explicit length of 8 keeps the embedded null in the view, giving a 9-unit block. Storing
    // it replaces the previous data without a call to EmptyClipboard.
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, TextBlock(std::u16string_view(u"cut\0tail", 8))), nullptr);
    EXPECT_EQ(ReadClipboard(), u"cut");
}

TEST_F(ClipboardTest, MisuseFails) {
    const HGLOBAL block = TextBlock(u"x");
    EXPECT_FALSE(CloseClipboard()) << "not open";
    EXPECT_FALSE(EmptyClipboard());
    // Every operation fails until the clipboard is opened.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr) << "not open";
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);

    MessageRecorder recorder;
    // A second window, used to show that another window cannot open the clipboard while it is
    // held.
    const HWND other = recorder.Create(ParentHandle(), WS_CHILD, {0, 0, 1, 1});
    ASSERT_TRUE(OpenClipboard(ParentHandle()));
    EXPECT_TRUE(OpenClipboard(ParentHandle())) << "the holder may open it again";
    EXPECT_FALSE(OpenClipboard(other)) << "another window waits until it is closed";
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "only Unicode text is kept";
    // A null data handle is refused as well.
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
    // Because both calls were refused, the block still belongs to the caller, so it can be freed
    // here and becomes stale.
    EXPECT_EQ(GlobalFree(block), nullptr) << "a refused block stays the caller's";
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, block), nullptr) << "stale block";
    EXPECT_TRUE(CloseClipboard());

    DestroyWindow(other);
    EXPECT_FALSE(OpenClipboard(other)) << "destroyed owner";
}

} // namespace
} // namespace karvo::test
