// Morse code to plain text: look-alike marks rewritten, the text cut at the separator, and every
// piece that is exactly a code turned into its character.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "morse/code_table.h"
#include "morse/decoder.h"
#include "morse/mark_variants.h"
#include "tests/morse/each_decoder_reading.h"
#include "tests/morse/translation_cases.h"

namespace {

using text::ByteText;

using morse::testing::expectTranslations;
using morse::testing::t;
using morse::testing::TranslationCase;

TEST(DecodeFromMorse, TurnsEachPieceThatIsACodeIntoItsCharacter) {
    const TranslationCase cases[] = {
        {".../---/...", "/", "SOS"},
        {"... --- ...", " ", "SOS"},
        {"/.../---//.../", "/", "SOS"},
        {".../---/.../", "/", "SOS"},
        {"-....-", "/", "-"},
        {".-.-.-", "/", "."},
        {".-\r\n-...", "\r\n", "AB"},
        {".- / -...", " / ", "AB"},
        {".-\xA3\xAC-...", "\xA3\xAC", "AB"},  // a two-byte separator, ，
        {".-\xA3\xAC\xA3\xAC-...\xA3\xAC", "\xA3\xAC", "AB"},
        {".-", "", "A"},  // an empty separator: the whole input is one piece
        {"...---...", "", ""},
        {"", "/", ""},
        {"", "", ""},
        {"   ", " ", ""},
        {"/", "/", ""},
    };
    expectTranslations(morse::decodeFromMorse, cases);
}

TEST(DecodeFromMorse, SkipsPiecesThatAreNotCodes) {
    const TranslationCase cases[] = {
        {"... --- ...", "/", ""},
        {".-.-.", "/", ""},  // the standard's plus sign has no row
        {"........", "/", ""},
        {".-/.-.-./-...", "/", "AB"},
        {"a/.-/A", "/", "A"},
        // Spaces and line breaks beside a code spoil it.
        {".- / -...", "/", ""},
        {".-/-...\r\n", "/", "A"},
        {".- -...\r\n-.-.", " ", "A"},
        {" .-/", "/", ""},
        // No narrowing: a full-width solidus is not the separator.
        {".-\xA3\xAF-...", "/", ""},
    };
    expectTranslations(morse::decodeFromMorse, cases);
}

TEST(DecodeFromMorse, ReadsLookAlikeMarksAsDashesAndDots) {
    const TranslationCase cases[] = {
        {"\xA1\xF1\xA1\xF1\xA1\xF1/\xA9\xA5\xA9\xA5\xA9\xA5/\xA1\xF1\xA1\xF1\xA1\xF1", "/",
         "SOS"},                         // ●●●/━━━/●●●
        {"\xA1\xA3\xA1\xAA", "/", "A"},  // 。—
        {"\xA1\xA4\xA1\xAA/\xA1\xAA\xA1\xA4\xA1\xA4\xA1\xA4", "/", "AB"},  // ·—/—···
        {"\xA3\xAE\xA3\xAD", "/", "A"},                                    // ．－
        {"***", "/", "S"},
        {"\xA1\xA3\xA1\xA4\xA3\xAE*\xA1\xF1", "/", "5"},  // every dot mark in one code
        {"\xA9\xA5\xA1\xAA\xA3\xAD-\xA1\xA3", "/", "9"},  // every dash mark in one code
        // A mark's bytes are found only where they form a whole character.
        {"\xB0\xA1\xAA", "\xB0", ""},
        {".-\x81*", "\x81", "A"},  // 81 2A is one character, not a dot
    };
    expectTranslations(morse::decodeFromMorse, cases);
}

TEST(DecodeFromMorse, EveryMarkVariantStandsForItsMark) {
    for (const morse::MarkVariant& row : morse::markVariants) {
        SCOPED_TRACE(t(row.variant));
        const std::string variant(row.variant);
        const std::string_view threeMarks = row.replacement == "-" ? "O" : "S";
        EXPECT_EQ(morse::decodeFromMorse(t(variant + variant + variant), t("/")), t(threeMarks));
        const std::string_view mixed = row.replacement == "-" ? "ETA" : "EEI";
        EXPECT_EQ(morse::decodeFromMorse(t("./" + variant + "/." + variant), t("/")), t(mixed));
    }
}

TEST(DecodeFromMorse, SeparatorIsUsedAsItIs) {
    const TranslationCase cases[] = {
        // The marks of the input are rewritten before the cut, the separator is not: a
        // separator holding a look-alike mark is never found.
        {".-\xA1\xA3-...", "\xA1\xA3", ""},
        {".-*-...", "*", ""},
        {".-\xA1\xAA-...", "\xA1\xAA", ""},
        // A separator that is a dot or a dash cuts codes apart.
        {".-", "-", "E"},
        {".-", ".", "T"},
        {"-.-.-", ".-", "T"},
        {"..-.-..", "-", "IEI"},
        // Found only at character boundaries.
        {"\x80/.-/-...", "/", "B"},
        {"\xFF/.-", "/", ""},
        {"\xD6\xD0-.-", "\xD0-", ""},
        // A separator of one lead byte is tried before the character rule, and the cut goes on
        // right after it, even inside a pair.
        {".-\x80\x80-...", "\x80", "AB"},
    };
    expectTranslations(morse::decodeFromMorse, cases);
}

// Rewriting the one-byte asterisk stops at a lone lead byte, so the decoder drops one at the
// end of its input before it cuts.
TEST(DecodeFromMorse, LoneLeadByteAtTheEndIsDropped) {
    const TranslationCase cases[] = {
        {".-\x80", "/", "A"}, {".-/-...\xA1", "/", "AB"},
        {"-\xFF", "", "T"},   {".-\xA3\xAC-...\xA3", "\xA3\xAC", "AB"},
        {"\xB0", "/", ""},    {"\xD6\xD0/.-\xFF", "/", "A"},
    };
    expectTranslations(morse::decodeFromMorse, cases);
}

TEST(DecodeFromMorse, EveryCodeOfTheTable) {
    for (const morse::CodeEntry& row : morse::codeTable) {
        SCOPED_TRACE(row.character);
        const std::string code(row.code);
        EXPECT_EQ(morse::decodeFromMorse(t(code), t("/")), t(row.character));
        EXPECT_EQ(morse::decodeFromMorse(t(code), t("")), t(row.character));
        EXPECT_EQ(morse::decodeFromMorse(t("/" + code + "/"), t("/")), t(row.character));
        EXPECT_EQ(morse::decodeFromMorse(t(code + " "), t("/")), t(""));
    }
}

// What depends on how the decoder reads: each reading the processor has.
class EachReading : public morse::testing::EachDecoderReading {};

// Long inputs are read in windows of 64 bytes that overlap by eight: every code must be read
// wherever it stands against their edges, the start and the end of the input included.
TEST_P(EachReading, ReadsEveryCodeAtEveryPosition) {
    for (std::size_t before = 0; before < 140; ++before) {
        SCOPED_TRACE(before);
        const std::string cuts(before, ' ');
        for (const morse::CodeEntry& row : morse::codeTable) {
            const std::string code(row.code);
            const std::string character(row.character);
            ASSERT_EQ(decode(t(cuts + code), t(" ")), t(character)) << code;
            ASSERT_EQ(decode(t(cuts + code + " -"), t(" ")), t(character + "T"));
            // Glued to what stands before it, or run on to eight marks, it is no code.
            const std::string eightMarks = std::string(8 - code.size(), '-') + code;
            ASSERT_EQ(decode(t(cuts + "x" + code), t(" ")), t(""));
            ASSERT_EQ(decode(t(cuts + eightMarks + " "), t(" ")), t(""));
        }
    }
}

// A look-alike mark or a two-byte character far into the input changes how the whole input is
// read; what was read before it must count once.
TEST_P(EachReading, LookAlikesFarIntoTheInput) {
    std::string codes;
    for (int i = 0; i < 100; ++i) {
        codes += ".-/";
    }
    const std::string as(100, 'A');
    const struct {
        std::string ending;
        std::string expected;
    } cases[] = {
        {"***", as + "S"},
        {"\xA1\xF1", as + "E"},
        {"\xD6\xD0/-", as + "T"},
        {"-\x80", as + "T"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(t(one.ending));
        EXPECT_EQ(decode(t(codes + one.ending), t("/")), t(one.expected));
    }
}

// Inputs long enough to be decoded into room as long as the input, among them the densest one,
// one character for every two bytes, and ones that end without a separator.
TEST_P(EachReading, LongInputs) {
    const std::size_t count = 40000;
    std::string dots;
    std::string dashes;
    for (std::size_t i = 0; i < count; ++i) {
        dots += "./";
        dashes += "-/";
    }
    EXPECT_EQ(decode(t(dots), t("/")), t(std::string(count, 'E')));
    EXPECT_EQ(decode(t(dashes + "..."), t("/")), t(std::string(count, 'T') + "S"));
    EXPECT_EQ(decode(t(dots + "x"), t("/")), t(std::string(count, 'E')));
    EXPECT_EQ(decode(t(std::string(2 * count, '-')), t("/")), t(""));
    EXPECT_EQ(decode(t(dots), t("")), t(""));
    EXPECT_EQ(decode(t(dots + "*"), t("/")), t(std::string(count + 1, 'E')));
}

INSTANTIATE_TEST_SUITE_P(DecodeFromMorse, EachReading, morse::testing::allDecoderReadings(),
                         morse::testing::nameOfReading);

}  // namespace
