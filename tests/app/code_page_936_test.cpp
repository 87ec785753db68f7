// The conversion at the box boundary, on its own.
#include <gtest/gtest.h>

#include <string>

#include "encoding/code_page_936.h"
#include "morse/decoder.h"
#include "morse/encoder.h"
#include "tests/app/contract/box_text_conformance.h"

namespace {

using encoding::codePage936FromUtf16;
using encoding::utf16FromCodePage936;

const std::string placeholder{encoding::unrepresentablePlaceholder};

TEST(CodePage936Boundary, ReadsAndWritesBackEveryConformanceCase) {
    for (const conformance::BoxTextCase& testCase : conformance::boxTextCases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(codePage936FromUtf16(testCase.typed), text::ByteText{testCase.read});
        EXPECT_EQ(utf16FromCodePage936(testCase.read), testCase.shown);
    }
}

TEST(CodePage936FromUtf16, LeavesOutTheZeroCharacterOnly) {
    EXPECT_EQ(codePage936FromUtf16(std::u16string(u"A\0B", 3)), text::ByteText{"AB"});
    EXPECT_EQ(codePage936FromUtf16(u""), text::ByteText{});
}

TEST(CodePage936FromUtf16, NeverLeavesALeadByteWithoutItsPartner) {
    // Every character of the basic plane: a byte of 80 or above is always followed by a second
    // byte, the only ASCII results come from ASCII, and every character that is not the
    // placeholder comes back unchanged.
    for (char16_t character = 1; character != 0; ++character) {
        const std::u16string utf16(1, character);
        const text::ByteText read = codePage936FromUtf16(utf16);
        const std::string_view bytes = read.bytes();
        if (character < 0x80) {
            ASSERT_EQ(bytes, std::string(1, static_cast<char>(character)));
            continue;
        }
        ASSERT_EQ(bytes.size(), 2U) << "U+" << std::hex << static_cast<unsigned>(character);
        ASSERT_GE(static_cast<unsigned char>(bytes[0]), 0x81U);
        if (bytes != encoding::unrepresentablePlaceholder) {
            ASSERT_EQ(utf16FromCodePage936(bytes), utf16)
                << "U+" << std::hex << static_cast<unsigned>(character);
        }
    }
}

TEST(Utf16FromCodePage936, ShowsBytesThatNoBoxGivesAsReplacementCharacters) {
    const struct {
        std::string bytes;
        std::u16string utf16;
    } cases[] = {
        {"A\xD6", u"A\uFFFD"},  // lone lead byte at the end
        {"\x80"
         "A",
         u"\uFFFD"},  // 80 leads a pair that is no character
        {"\xFF\xA1"
         "B",
         u"\uFFFD"
         "B"},  // so does FF
        {"\x81\x7F"
         "C",
         u"\uFFFD"
         "C"},  // 7F is no trail byte
        {"\xA1\x30"
         "D",
         u"\uFFFD"
         "D"},  // nor is anything below 40
        {"\xD6\xD0\xCE\xC4", u"\u4E2D\u6587"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(utf16FromCodePage936(testCase.bytes), testCase.utf16);
    }
}

TEST(UnrepresentablePlaceholder, MatchesNothingInEitherTranslation) {
    const text::ByteText unreadable{encoding::unrepresentablePlaceholder};
    for (const text::ByteText& separator :
         {text::ByteText{"/"}, text::ByteText{" "}, text::ByteText{}}) {
        EXPECT_EQ(morse::encodeToMorse(unreadable, separator), text::ByteText{});
        EXPECT_EQ(morse::decodeFromMorse(unreadable, separator), text::ByteText{});
    }
}

}  // namespace
