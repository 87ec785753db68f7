// The text value itself and the operations that count bytes and know nothing of characters:
// textLength, textMid, compareText and concatText.
#include <cstdint>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "text/byte_text.h"

namespace {

using text::ByteText;

// The extremes of int32_t, so that textMid meets position and count whose sum passes int32Max:
// position 3 with count int32Max would add past the limit, yet that case expects "C", and the
// out-of-range table expects the empty text for the other extremes.
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// Two-byte characters are written as hex escapes, each escape in a literal of its own so that
// the next letter is not read as one more hex digit.
ByteText t(std::string_view bytes) {
    return ByteText(bytes);
}

// The constructor drops each zero byte and keeps the others, so the length counts only what is
// kept: "a\0b" gives "ab", length 2, and a zero between two halves of a pair joins them. The sv
// literals are needed so that the zero bytes reach the constructor at all; a plain literal would
// end at the first one.
TEST(ByteTextValue, DropsEveryZeroByteAndKeepsTheRest) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view given;
        std::string_view kept;
    } cases[] = {
        {""sv, ""sv},
        {"\0"sv, ""sv},
        {"\0\0\0"sv, ""sv},
        {"a\0b"sv, "ab"sv},
        {"\0a\0"sv, "a"sv},
        {"\xD6\0\xD0"sv, "\xD6\xD0"sv},
        {"\x80\xFF\x01"sv, "\x80\xFF\x01"sv},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.given)));
        const ByteText built(c.given);
        EXPECT_EQ(built.bytes(), c.kept);
        EXPECT_EQ(textLength(built), static_cast<std::int32_t>(c.kept.size()));
    }
}

TEST(ByteTextValue, DefaultIsTheEmptyText) {
    const ByteText none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(textLength(none), 0);
    EXPECT_EQ(none, t(""));
}

TEST(ByteTextValue, CopiesOwnTheirBytes) {
    ByteText original =
        t("\xD6\xD0"
          "abc");
    const ByteText copy = original;
    EXPECT_EQ(copy, t("\xD6\xD0"
                      "abc"));
    // Different addresses show that the copy holds a buffer of its own, not a share of the
    // original's, which is why reassigning the original below leaves the copy unchanged.
    EXPECT_NE(copy.bytes().data(), original.bytes().data());

    ByteText assigned = t("old");
    assigned = original;
    original = t("replaced");
    EXPECT_EQ(copy, t("\xD6\xD0"
                      "abc"));
    EXPECT_EQ(assigned, t("\xD6\xD0"
                          "abc"));

    // Assigning a text to itself through a reference must leave its bytes whole.
    const ByteText& alias = assigned;
    assigned = alias;
    EXPECT_EQ(assigned, t("\xD6\xD0"
                          "abc"));

    ByteText emptied = t("x");
    // An emptied text must copy as empty.
    emptied = ByteText();
    EXPECT_TRUE(emptied.empty());
    const ByteText emptyCopy = emptied;
    EXPECT_TRUE(emptyCopy.empty());
}

TEST(ByteTextValue, MovedFromTextIsEmpty) {
    ByteText source = t("SOS");
    const ByteText constructed = std::move(source);
    EXPECT_EQ(constructed, t("SOS"));
    // The tests hold the moved-from state to empty, not just to some valid value.
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): the moved-from state
    EXPECT_EQ(textLength(source), 0);

    ByteText again = t("\xA3\xAC");
    ByteText target = t("overwritten");
    target = std::move(again);
    EXPECT_EQ(target, t("\xA3\xAC"));
    EXPECT_TRUE(again.empty());  // NOLINT(bugprone-use-after-move)

    // A moved-from text is still a whole value: it can be given a new one and copied.
    again = t("new");
    EXPECT_EQ(again, t("new"));
}

// Bytes at 0x7F and above, control bytes, the quote and the backslash all print as \x with two
// uppercase hex digits, so a failure message shows bytes that a terminal would swallow or draw
// wrongly.
TEST(ByteTextValue, PrintsEveryByteAFailureCouldHide) {
    std::ostringstream out;
    out << t("A\xD6\xD0\"\\\r\n\x7F\x80\xFF");
    EXPECT_EQ(out.str(), R"("A\xD6\xD0\x22\x5C\x0D\x0A\x7F\x80\xFF")");
    // The stream's own number format must survive the hex escapes.
    out.str("");
    // 255 printing in decimal right after a hex escape shows the printer leaves the stream's
    // number format as it found it.
    out << t("\xFF") << 255;
    EXPECT_EQ(out.str(), R"("\xFF"255)");
}

// A pair counts 2 and a lone lead byte counts 1.
TEST(TextLength, CountsBytesNotCharacters) {
    const struct {
        std::string_view bytes;
        std::int32_t length;
    } cases[] = {
        {"", 0},
        {"A", 1},
        {"\xD6\xD0"
         "A",
         3},
        {"\xD6", 1},
        {"\r\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(t(c.bytes));
        EXPECT_EQ(textLength(t(c.bytes)), c.length);
    }
}

// Positions start at 1, and a count running past the end is cut at the end: "ABC" from 2 with
// count 5 gives "BC".
TEST(TextMid, TakesBytesFromAOneBasedPosition) {
    const struct {
        std::string_view bytes;
        std::int32_t position;
        std::int32_t count;
        std::string_view piece;
    } cases[] = {
        {"ABC", 1, 1, "A"},
        {"ABC", 1, 3, "ABC"},
        {"ABC", 2, 5, "BC"},
        {"ABC", 3, 1, "C"},
        {"ABC", 3, 2, "C"},
        {"ABC", 2, 1, "B"},
        {"ABC", 1, int32Max, "ABC"},
        {"ABC", 3, int32Max, "C"},
        // Blind to characters: either half of a pair can be cut out alone.
        {"\xD6\xD0", 1, 1, "\xD6"},
        {"\xD6\xD0", 2, 1, "\xD0"},
        {"A\xD6\xD0", 2, 2, "\xD6\xD0"},
        {"\xD6\xD0"
         "AB",
         2, 2,
         "\xD0"
         "A"},  // across a pair
        {"\x80\xFF", 2, 1, "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << t(c.bytes) << " from " << c.position << " count " << c.count);
        EXPECT_EQ(textMid(t(c.bytes), c.position, c.count), t(c.piece));
    }
}

// A position below 1 is refused, not clipped: from -1 with count 5 would otherwise reach bytes 1
// to 3, yet the result is empty. A count below 1, or a position past the last byte, gives the
// empty text too.
TEST(TextMid, OutOfRangePositionOrCountGivesTheEmptyText) {
    const struct {
        std::string_view bytes;
        std::int32_t position;
        std::int32_t count;
    } cases[] = {
        {"ABC", 0, 1},
        {"ABC", -1, 5},
        {"ABC", 4, 1},
        {"ABC", 5, 0},
        {"ABC", 1, 0},
        {"ABC", 2, -1},
        {"ABC", int32Min, int32Max},
        {"ABC", int32Max, 1},
        {"ABC", int32Max, int32Max},
        {"ABC", 1, int32Min},
        {"ABC", int32Min, int32Min},
        {"", 1, 1},
        {"", 0, 0},
        {"", int32Max, int32Max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << t(c.bytes) << " from " << c.position << " count " << c.count);
        EXPECT_TRUE(textMid(t(c.bytes), c.position, c.count).empty());
    }
}

// Bytes compare as unsigned, and when one text is a prefix of the other the shorter sorts first.
// The result is exactly -1, 0 or +1, not any negative or positive number.
TEST(CompareText, OrdersByUnsignedBytesThenByLength) {
    const struct {
        std::string_view first;
        std::string_view second;
        int order;
    } cases[] = {
        {"", "", 0},
        {"A", "A", 0},
        {"\xD6\xD0", "\xD6\xD0", 0},
        {"A", "a", -1},
        {"ab", "a", +1},
        {"", "a", -1},
        {"", "\x01", -1},
        {"abc", "abd", -1},
        {"b", "abc", +1},
        // Bytes of 0x80 and above sort after every ASCII byte, not before.
        {"\x80", "\x7F", +1},
        {"\xFF", "\x01", +1},
        {"\xD6\xD0", "\xD6\xD1", -1},
        {"\xD6\xD0"
         "A",
         "\xD6\xD0", +1},
        {".-", ".- ", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << t(c.first) << " vs " << t(c.second));
        EXPECT_EQ(compareText(t(c.first), t(c.second)), c.order);
        // Swapping the arguments must negate the order, so each row checks both directions.
        EXPECT_EQ(compareText(t(c.second), t(c.first)), -c.order);
    }
}

// concatText takes any number of texts from one up, in order, and leaves its arguments unchanged;
// the same text may be passed more than once.
TEST(ConcatText, JoinsTheTextsInTheOrderGiven) {
    EXPECT_EQ(concatText(t(".-"), t("")), t(".-"));
    EXPECT_EQ(concatText(t(""), t(".-")), t(".-"));
    EXPECT_EQ(concatText(t(""), t("")), t(""));
    EXPECT_EQ(concatText(t("abc")), t("abc"));
    EXPECT_EQ(concatText(t("-..."), t("/")), t("-.../"));
    EXPECT_EQ(concatText(t("a"), t(""), t("\xA3\xAC"), t("b")), t("a\xA3\xAC"
                                                                  "b"));
    // Concatenation knows nothing of characters: two halves make one pair.
    EXPECT_EQ(concatText(t("\xD6"), t("\xD0")), t("\xD6\xD0"));

    const ByteText first = t("ab");
    const ByteText second = t("cd");
    EXPECT_EQ(concatText(first, second, first), t("abcdab"));
    EXPECT_EQ(first, t("ab"));
    EXPECT_EQ(second, t("cd"));
}

}  // namespace
