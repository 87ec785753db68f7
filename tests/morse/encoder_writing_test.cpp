// The encoder writes each character's code and separator as one copy of a fixed-size slot: two
// characters to a slot of 16 bytes for a separator of at most one byte and an input of 64 KiB or
// more (or wherever morse/encoder_writing.h asks for it), one character to a slot of 8 or 16 bytes
// for shorter inputs or separators up to 9 bytes, and byte for byte for longer separators and
// wherever a slot would run past the end of the result. These tests cross each of those paths and
// their edges, on inputs too long for the step-by-step encoder, against a plain encoder written
// here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "morse/code_table.h"
#include "morse/encoder.h"
#include "morse/encoder_writing.h"
#include "text/byte_text.h"
#include "text/character_rule.h"

namespace {

using text::ByteText;

// The code of each byte as a one-byte character, upper-cased; through the public lookup.
std::string_view codeOf(unsigned char byte) {
    static const std::array<std::string_view, 256> codes = [] {
        std::array<std::string_view, 256> table{};
        for (unsigned value = 1; value < 0x80; ++value) {
            const auto upper =
                static_cast<char>(text::upperCaseOf(static_cast<unsigned char>(value)));
            const std::optional<std::string_view> code =
                morse::codeForCharacter(ByteText(std::string(1, upper)));
            table[value] = code.value_or(std::string_view());
        }
        return table;
    }();
    return codes[byte];
}

// The translation's plain steps, appending to one string: narrow, then step through by character,
// and for each one-byte character write its code and the separator.
std::string plainEncoding(std::string_view input, std::string_view separator) {
    const ByteText narrowed = text::toHalfWidth(ByteText(input));
    const std::string_view bytes = narrowed.bytes();
    std::string result;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (text::isLeadByte(byte)) {
            ++i;  // a pair that stays has no code
        } else if (!codeOf(byte).empty()) {
            result += codeOf(byte);
            result += separator;
        }
    }
    return result;
}

// Text as people paste it, as in the benchmark, `length` bytes long.
std::string mixedText(std::size_t length, std::uint32_t seed) {
    static constexpr std::string_view words[] = {"the",
                                                 "Quick",
                                                 "brown",
                                                 "$5",
                                                 "jumps",
                                                 "over",
                                                 "2024",
                                                 "lazy",
                                                 "dog.",
                                                 "SOS",
                                                 "\xD6\xD0\xCE\xC4",
                                                 "\xA3\xC1\xA3\xC2",
                                                 "(ok)",
                                                 "e@h",
                                                 "\"q\"",
                                                 "\xC4\xFA\xBA\xC3\xA3\xAC",
                                                 "\xD5\x66",
                                                 "\xA3\xA4!?",
                                                 "_;:",
                                                 "\xA1\xEE"};
    static constexpr std::string_view gaps[] = {" ", ", ", "\r\n", ""};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < length) {
        text += words[random() % std::size(words)];
        text += gaps[random() % std::size(gaps)];
    }
    text.resize(length);
    return text;
}

using Encoder = ByteText (*)(const ByteText& input, const ByteText& separator);

::testing::AssertionResult encodesPlainly(std::string_view input, std::string_view separator,
                                          Encoder encode = morse::encodeToMorse) {
    const ByteText encoded = encode(ByteText(input), ByteText(separator));
    const std::string expected = plainEncoding(input, separator);
    if (encoded.bytes() == expected) {
        return ::testing::AssertionSuccess();
    }
    std::size_t first = 0;
    while (first < expected.size() && first < encoded.size() &&
           expected[first] == encoded.bytes()[first]) {
        ++first;
    }
    return ::testing::AssertionFailure()
           << input.size() << " bytes of input with separator " << ByteText(separator) << ": "
           << encoded.size() << " bytes instead of " << expected.size()
           << ", the first difference at byte " << first;
}

// Separators of every length up to 12 and a long one, with bytes that a slot copy could confuse:
// dots, dashes, lead bytes.
// clang-format off
constexpr std::string_view separators[] = {
    "", "/", "\xFF", "\r\n", "\xA3\xAC", " / ", "-.-.", "\xD6\xD0\xD6\xD0/", "123456",
    "1234567", "12345678", "123456789", "1234567890", "12345678901", "./-.\xA3\xAC./-.\xA3",
    " <> \xA3\xAC <> \xA3\xAC <> \xA3\xAC <> ",
};
// clang-format on

constexpr std::size_t lengths[] = {0,   1,    7,    8,    9,    63,   64,    65,    127,   128,
                                   500, 4095, 4096, 4097, 5000, 8191, 20000, 65535, 65536, 65537};

TEST(EncoderWriting, WritesEverySeparatorAtEveryLength) {
    for (const std::string_view separator : separators) {
        for (const std::size_t length : lengths) {
            ASSERT_TRUE(encodesPlainly(mixedText(length, 936), separator));
        }
    }
}

// Two characters to a copy: every ordered pair of one-byte characters, the first on an even
// byte, in an input long enough to be written that way.
TEST(EncoderWriting, WritesEveryPairOfCharactersInOneCopy) {
    std::string everyPair;
    for (unsigned first = 0x01; first < 0x80; ++first) {
        for (unsigned second = 0x01; second < 0x80; ++second) {
            everyPair += static_cast<char>(first);
            everyPair += static_cast<char>(second);
        }
    }
    const std::string input = std::string(1024, 'e') + everyPair + everyPair;
    ASSERT_GE(input.size(), std::size_t{65536});
    for (const std::string_view separator : separators) {
        ASSERT_TRUE(encodesPlainly(input, separator));
    }
}

// The same path asked for on inputs of any length, as the encoder fuzzer does: separators of at
// most one byte, and others, which it leaves to the usual writing.
TEST(EncoderWriting, WritesTwoCharactersToACopyWhenAskedAtAnyLength) {
    for (const std::string_view separator : separators) {
        for (const std::size_t length : lengths) {
            ASSERT_TRUE(encodesPlainly(mixedText(length, 20240229), separator,
                                       morse::detail::encodeTwoToACopy));
        }
    }
}

// The last copies of a result are made with less room than a slot: every table character, and
// every character without a code, as the last one of a long and of a short input.
TEST(EncoderWriting, EndsEveryResultExactly) {
    std::string lastCharacters;
    for (unsigned byte = 0x01; byte < 0x80; ++byte) {
        lastCharacters += static_cast<char>(byte);
    }
    for (const std::string_view separator : separators) {
        for (const std::size_t length : {std::size_t{40}, std::size_t{6000}}) {
            const std::string text = mixedText(length, 1);
            for (std::size_t cut = 0; cut < lastCharacters.size(); ++cut) {
                // The text, then 1 to 24 characters ending in the one at `cut`.
                const std::size_t first = cut >= 23 ? cut - 23 : 0;
                const std::string input = text + lastCharacters.substr(first, cut - first + 1);
                ASSERT_TRUE(encodesPlainly(input, separator)) << "ending in byte " << cut + 1;
            }
            ASSERT_TRUE(encodesPlainly(text + "\xA3\xC1\xA3", separator));  // a lone lead byte
            ASSERT_TRUE(encodesPlainly(text + "\xD5\x66", separator));
        }
    }
}

// A long input whose result is short: little room from the first copy on.
TEST(EncoderWriting, WritesShortResultsOfLongInputs) {
    std::string chinese;
    while (chinese.size() < 10000) {
        chinese += "\xD6\xD0\xCE\xC4\xC4\xFA\xBA\xC3";
    }
    for (const std::string_view separator : separators) {
        ASSERT_TRUE(encodesPlainly(chinese, separator));
        ASSERT_TRUE(encodesPlainly("e" + chinese, separator));
        ASSERT_TRUE(encodesPlainly(chinese + "e", separator));
        ASSERT_TRUE(encodesPlainly("$" + chinese + "\xA3\xA4", separator));
        ASSERT_TRUE(encodesPlainly(std::string(5000, ' ') + "SOS" + chinese, separator));
    }
}

// Random text of random length, the separator from the list.
TEST(EncoderWriting, WritesRandomTexts) {
    for (const std::uint32_t seed : {1U, 936U, 20240229U}) {
        std::mt19937 random(seed);
        for (int round = 0; round < 60; ++round) {
            const std::size_t length = random() % 9000;
            const std::string_view separator = separators[random() % std::size(separators)];
            ASSERT_TRUE(
                encodesPlainly(mixedText(length, static_cast<std::uint32_t>(random())), separator))
                << "seed " << seed << ", round " << round;
        }
    }
}

}  // namespace
