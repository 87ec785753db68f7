// The portable code page 936 conversion against Windows' own, for every character of the basic
// plane and every two-byte sequence: the table in app/ must be Windows' table, with only the
// departures that keep the program's character rule.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "encoding/code_page_936.h"

namespace {

constexpr UINT codePage936 = 936;
constexpr char16_t euroSign = u'\u20AC';
const std::string euroSignPair = "\xA2\xE3";
const std::string placeholder{encoding::unrepresentablePlaceholder};

// Windows' reading of one pair; U+FFFD when it is not exactly one character.
[[nodiscard]] char16_t windowsCharacterOf(const char* pair) {
    wchar_t character = 0;
    const int written =
        MultiByteToWideChar(codePage936, MB_ERR_INVALID_CHARS, pair, 2, &character, 1);
    return written == 1 ? static_cast<char16_t>(character) : u'\uFFFD';
}

// Windows' pair for one character, or the placeholder where Windows has no pair that reads back
// as the character, writes a single byte, or takes the pair that is the euro sign's here.
[[nodiscard]] std::string windowsPairOf(char16_t character) {
    if (character == euroSign) {
        return euroSignPair;
    }
    const auto wide = static_cast<wchar_t>(character);
    char pair[2] = {};
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(codePage936, WC_NO_BEST_FIT_CHARS, &wide, 1, pair, 2,
                                            nullptr, &usedDefault);
    if (written != 2 || usedDefault || static_cast<unsigned char>(pair[0]) < 0x81 ||
        windowsCharacterOf(pair) != character || std::string(pair, 2) == euroSignPair) {
        return placeholder;
    }
    return std::string(pair, 2);
}

[[nodiscard]] bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

TEST(CodePage936Table, ReadsEveryCharacterAsWindowsWrites) {
    for (char16_t character = 0x80; character != 0; ++character) {
        const std::string expected =
            isSurrogate(character) ? placeholder : windowsPairOf(character);
        ASSERT_EQ(encoding::codePage936FromUtf16(std::u16string(1, character)).bytes(), expected)
            << "U+" << std::hex << static_cast<unsigned>(character);
    }
}

TEST(CodePage936Table, WritesEveryPairAsWindowsReads) {
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned trail = 0x01; trail <= 0xFF; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string expected(
                1, std::string(pair, 2) == euroSignPair ? euroSign : windowsCharacterOf(pair));
            ASSERT_EQ(encoding::utf16FromCodePage936(std::string_view(pair, 2)), expected)
                << std::hex << lead << " " << trail;
        }
    }
}

}  // namespace
