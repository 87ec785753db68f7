// Reading GBK and UTF-8 as the code page 936 text that the translations take: the one rule for
// bytes that are no character, the same road as the window's UTF-16 text, and the same result
// however the bytes are cut into pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "encoding/code_page_936.h"
#include "encoding/code_page_936_reader.h"

namespace {

using encoding::InputEncoding;
using encoding::readAsCodePage936;

// Held as a std::string so the expected texts below can be built with +, as in "A" + p + "B".
const std::string placeholder{encoding::unrepresentablePlaceholder};

// UTF-8 and UTF-16 of one code point, written out here so that the tests do not lean on the
// code under test.
std::string utf8Of(char32_t codePoint) {
    // Encodes with no range check, so a surrogate would still get three bytes; callers skip the
    // surrogates themselves.
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        // Worked example: U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9, the "two-byte sequence"
        // input of the table.
        bytes += static_cast<char>(0xC0 | codePoint >> 6);
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | codePoint >> 12);
        bytes += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Worked example: U+1F600 gives F0, then 0x80 | 0x1F = 9F, 0x80 | 0x18 = 98 and 0x80 | 0 =
        // 80, the four bytes used below.
        bytes += static_cast<char>(0xF0 | codePoint >> 18);
        bytes += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

// One expected reading. invalidBytes counts only input bytes that are no character. A valid
// character with no GBK form still reads as a placeholder but adds nothing, as in the emoji row.
struct ReadingCase {
    const char* label;
    InputEncoding from;
    std::string_view bytes;
    std::string read;
    std::uint64_t invalidBytes;
};

TEST(CodePage936Reader, ReadsEachByteThatIsNoCharacterAsOnePlaceholder) {
    const std::string p = placeholder;
    const InputEncoding gbk = InputEncoding::codePage936;
    // Adjacent literals such as "\xB0" "0" are kept apart because a hex escape takes every hex
    // digit that follows it, so "\xB00" would be one escape rather than B0 then '0'. The table
    // shows the rule for bytes that are no character. Each such byte becomes one placeholder and
    // adds one to the count: an overlong C0 80 gives two. A GBK lead byte whose next byte cannot
    // end a pair yields one placeholder, and that next byte is then read on its own: B0 before '0'
    // keeps the '0', while B0 before FF gives two placeholders.
    const InputEncoding utf8 = InputEncoding::utf8;
    // clang-format off
    const ReadingCase cases[] = {
        {"ascii",                       gbk,  "SOS sos",              "SOS sos",               0},
        {"zero byte",                   gbk,  {"A\0B", 3},            "A" + p + "B",           1},
        {"pairs as they are",           gbk,  "\xD6\xD0\xA3\xC1",     "\xD6\xD0\xA3\xC1",      0},
        {"euro sign pair",              gbk,  "\xA2\xE3",             "\xA2\xE3",              0},
        {"80 and FF lead nothing",      gbk,  "\x80S\xFFO",           p + "S" + p + "O",       2},
        {"lead before a byte below 40", gbk, "\xB0" "0\x81 ", p + "0" + p + " ", 2},
        {"lead before a high non-pair", gbk,  "\xB0\xFF" "A",         p + p + "A",             2},
        {"lead byte at the end",        gbk,  "A\xD6",                "A" + p,                 1},
        {"two-byte sequence",           utf8, "\xC3\xA9",             "\xA8\xA6",              0},
        {"three-byte sequence",         utf8, "\xE4\xB8\xAD" "A",     "\xD6\xD0" "A",          0},
        {"no GBK form: not invalid",    utf8, "\xF0\x9F\x98\x80" "A", p + "A",                 0},
        {"zero byte",                   utf8, {"A\0B", 3},            "A" + p + "B",           1},
        {"overlong form",               utf8, "\xC0\x80" "A",         p + p + "A",             2},
        {"encoded surrogate",           utf8, "\xED\xA0\x80",         p + p + p,               3},
        {"beyond U+10FFFF",             utf8, "\xF4\x90\x80\x80",     p + p + p + p,           4},
        {"cut short before ASCII",      utf8, "\xE4\xB8" "A",         p + p + "A",             2},
        {"cut short by the end",        utf8, "A\xE4\xB8",            "A" + p + p,             2},
        {"lone continuation byte",      utf8, "\x80" "A",             p + "A",                 1},
    };
    // clang-format on
    for (const ReadingCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const encoding::ReadText read = readAsCodePage936(testCase.from, testCase.bytes);
        // Compared as ByteText, so the expected std::string is wrapped the same way before
        // comparing.
        EXPECT_EQ(read.text, text::ByteText{testCase.read});
        EXPECT_EQ(read.invalidBytes, testCase.invalidBytes);
    }
}

TEST(CodePage936Reader, ReadsUtf8AsTheWindowReadsTheSameUtf16) {
    // Starts at 1 because a zero byte is counted as invalid, and so is not comparable with the
    // UTF-16 road. Surrogates are skipped because their UTF-8 form, such as ED A0 80, is invalid
    // input.
    for (char32_t codePoint = 1; codePoint < 0x10000; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
            continue;
        }
        const std::u16string utf16(1, static_cast<char16_t>(codePoint));
        // ASSERT stops at the first mismatch, and the hex code point names the one that failed.
        ASSERT_EQ(readAsCodePage936(InputEncoding::utf8, utf8Of(codePoint)).text,
                  encoding::codePage936FromUtf16(utf16))
            << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
    // Two UTF-16 units forming a surrogate pair; the UTF-8 side is the four-byte form of the same
    // code point.
    const std::u16string pair = u"\U0001F600";
    EXPECT_EQ(readAsCodePage936(InputEncoding::utf8, utf8Of(0x1F600)).text,
              encoding::codePage936FromUtf16(pair));
}

// Walks every lead 81 to FE with every trail 40 to FE. Pairs the window shows as U+FFFD are
// skipped. Each kept pair must read back unchanged from GBK, convert to the UTF-8 of its shown
// code unit, and read back from that UTF-8 to the same two bytes.
TEST(CodePage936Reader, KeepsEveryCharacterPairAndWritesItBackAsTheWindowShowsIt) {
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string shown = encoding::utf16FromCodePage936({pair, 2});
            if (shown == u"\uFFFD") {
                continue;
            }
            const encoding::ReadText read =
                readAsCodePage936(InputEncoding::codePage936, {pair, 2});
            ASSERT_EQ(read.text.bytes(), std::string_view(pair, 2));
            std::string utf8;
            encoding::appendUtf8FromCodePage936({pair, 2}, utf8);
            // Only shown[0] is used, so this holds only while each kept pair shows as one UTF-16
            // unit.
            ASSERT_EQ(utf8, utf8Of(shown[0])) << std::hex << lead << " " << trail;
            ASSERT_EQ(readAsCodePage936(InputEncoding::utf8, utf8).text.bytes(),
                      std::string_view(pair, 2));
        }
    }
}

TEST(CodePage936Reader, GivesTheSameTextAndCountHoweverTheBytesAreCut) {
    // Characters of every length, and bytes that are no character, in both encodings.
    const std::string gbkPieces[] = {"A",    "\xD6\xD0", "\xA3\xC1", {"\0", 1}, "\x80",
                                     "\xB0", "\xFF",     "\xA1\xAA", "\n"};
    const std::string utf8Pieces[] = {"A",           "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80",
                                      "\xE4\xB8",    "\xC0",     "\x80",         {"\0", 1},
                                      "\xED\xA0\x80"};
    // The fixed seed makes every run build the same inputs and cuts, so a failure can be repeated.
    std::mt19937 random(17);
    for (const InputEncoding from : {InputEncoding::codePage936, InputEncoding::utf8}) {
        const auto& pieces = from == InputEncoding::codePage936 ? gbkPieces : utf8Pieces;
        for (int round = 0; round < 200; ++round) {
            std::string bytes;
            // From 0 to 39 pieces, so the empty input is covered too.
            const int count = static_cast<int>(random() % 40);
            for (int piece = 0; piece < count; ++piece) {
                bytes += pieces[random() % std::size(pieces)];
            }
            const encoding::ReadText whole = readAsCodePage936(from, bytes);
            encoding::CodePage936Reader reader(from);
            std::string read;
            for (std::size_t next = 0; next < bytes.size();) {
                // A step of 0 feeds an empty piece and leaves next unchanged. Each step is capped
                // by the bytes left, so the loop ends exactly at the end.
                const std::size_t step = std::min<std::size_t>(random() % 6, bytes.size() - next);
                reader.read(std::string_view(bytes).substr(next, step), read);
                next += step;
            }
            // Called after the last piece, so a sequence still open at the end is settled. A
            // trailing E4 B8 reads whole as two placeholders, and the pieced read must match that.
            reader.finish(read);
            ASSERT_EQ(text::ByteText(read), whole.text) << testing::PrintToString(bytes);
            // The count must agree too, not just the text.
            ASSERT_EQ(reader.invalidBytes(), whole.invalidBytes);
        }
    }
}

}  // namespace
