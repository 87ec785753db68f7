// The encoder's reading of its input (morse/encoder_reading.h): both readings, byte by byte and
// 64 bytes at a time with SSE2, give for every byte position the table character that narrowing
// and reading by character give, and the two give the same lanes. The inputs put the bytes where
// the readings could go wrong across every boundary they have: the lanes of a word (eight or
// four), the 16 of an SSE2 register, the 64 of a block and the hand-over from blocks to bytes at
// the end.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "morse/code_table.h"
#include "morse/encoder_reading.h"
#include "text/byte_text.h"
#include "text/character_rule.h"

namespace {

using Lanes = std::vector<unsigned char>;

// The character that the code table has for `byte` upper-cased, or 0; through the public lookup.
unsigned char tableCharacterOf(unsigned char byte) {
    static const std::array<unsigned char, 256> characters = [] {
        std::array<unsigned char, 256> table{};
        for (unsigned value = 1; value < 256; ++value) {
            const auto upper =
                static_cast<char>(text::upperCaseOf(static_cast<unsigned char>(value)));
            if (morse::codeForCharacter(text::ByteText(std::string(1, upper)))) {
                table[value] = static_cast<unsigned char>(upper);
            }
        }
        return table;
    }();
    return characters[byte];
}

// What each byte position stands for, by the plain steps of narrowing: step through the text
// by character; a one-byte character stands for itself, a pair for what halfWidthOf makes of it,
// at its second byte, and a lone lead byte at the end for nothing.
std::vector<unsigned char> expectedCharacters(std::string_view input) {
    std::vector<unsigned char> characters(input.size(), 0);
    std::size_t i = 0;
    while (i < input.size()) {
        const auto byte = static_cast<unsigned char>(input[i]);
        if (!text::isLeadByte(byte)) {
            characters[i] = tableCharacterOf(byte);
            i += 1;
        } else if (i + 1 < input.size()) {
            characters[i + 1] =
                tableCharacterOf(text::halfWidthOf(byte, static_cast<unsigned char>(input[i + 1])));
            i += 2;
        } else {
            break;
        }
    }
    return characters;
}

// The characters that the lanes stand for, one per byte position; the lanes that fill up the
// last word must stand for nothing.
std::vector<unsigned char> charactersOf(const Lanes& lanes, std::size_t length) {
    std::vector<unsigned char> characters;
    for (const unsigned char lane : lanes) {
        EXPECT_LT(lane, 0x80) << "lane " << characters.size();
        characters.push_back(tableCharacterOf(lane));
    }
    for (std::size_t padding = length; padding < characters.size(); ++padding) {
        EXPECT_EQ(characters[padding], 0) << "padding lane " << padding;
    }
    characters.resize(length);
    return characters;
}

// The lanes of the words that a reading hands on, in order.
void appendLanes(Lanes& lanes, morse::detail::LaneWord word) {
    for (unsigned lane = 0; lane < morse::detail::lanesPerWord; ++lane) {
        lanes.push_back(morse::detail::laneOf(word, lane));
    }
}

Lanes lanesByByte(std::string_view input) {
    Lanes lanes;
    morse::detail::forEachWordByByte(
        input, [&](morse::detail::LaneWord word) { appendLanes(lanes, word); });
    return lanes;
}

bool sse2Reading() {
#if SIMD_HAS_SSE2
    return simd::sse2Available();
#else
    return false;
#endif
}

Lanes lanesWithSse2(std::string_view input) {
    Lanes lanes;
#if SIMD_HAS_SSE2
    morse::detail::forEachWordSse2(input,
                                   [&](morse::detail::LaneWord word) { appendLanes(lanes, word); });
#else
    (void)input;
#endif
    return lanes;
}

std::string hexOf(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex += digits[value / 16];
        hex += digits[value % 16];
        hex += ' ';
    }
    return hex;
}

// Both readings against the steps, and against each other lane for lane.
::testing::AssertionResult readsAsNarrowed(std::string_view input) {
    const std::vector<unsigned char> expected = expectedCharacters(input);
    const Lanes byByte = lanesByByte(input);
    const std::size_t perWord = morse::detail::lanesPerWord;
    if (byByte.size() != (input.size() + perWord - 1) / perWord * perWord) {
        return ::testing::AssertionFailure() << "byte by byte gave " << byByte.size()
                                             << " lanes for " << input.size() << " bytes";
    }
    if (charactersOf(byByte, input.size()) != expected) {
        return ::testing::AssertionFailure() << "byte by byte misreads " << hexOf(input);
    }
    if (sse2Reading() && lanesWithSse2(input) != byByte) {
        return ::testing::AssertionFailure() << "SSE2 reads differently " << hexOf(input);
    }
    return ::testing::AssertionSuccess();
}

// `filler` over and over, cut to `length` bytes (a pair may be cut in half).
std::string repeatedTo(std::string_view filler, std::size_t length) {
    std::string text;
    while (text.size() < length) {
        text += filler;
    }
    text.resize(length);
    return text;
}

TEST(EncoderReading, ReadsEveryPairAsItNarrows) {
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned second = 0x01; second <= 0xFF; ++second) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(second)};
            // At the start, straddling a word, and straddling a block and its byte-by-byte end.
            ASSERT_TRUE(readsAsNarrowed(pair));
            ASSERT_TRUE(readsAsNarrowed(std::string(7, 'e') + pair + "e"));
            ASSERT_TRUE(readsAsNarrowed(std::string(63, 'e') + pair + std::string(64, 't')));
            ASSERT_TRUE(readsAsNarrowed(std::string(63, 'e') + pair));
        }
    }
}

TEST(EncoderReading, ReadsEveryOneByteCharacter) {
    std::string all;
    for (unsigned byte = 0x01; byte < 0x80; ++byte) {
        all += static_cast<char>(byte);
    }
    for (std::size_t shift = 0; shift < 8; ++shift) {
        EXPECT_TRUE(readsAsNarrowed(std::string(shift, 'x') + all + all));
    }
}

// Runs of lead bytes decide by their length whether the byte after them is a second byte; the
// runs here start at every position of two blocks, in text and after a pair left open.
TEST(EncoderReading, CountsRunsOfLeadBytesAcrossWordsAndBlocks) {
    const std::string_view fillers[] = {"e", "\xD6\xD0", "\x81"};
    const std::string_view afterRuns[] = {"e", "\xA3\xC1", "\xC1", "@", ""};
    for (const std::string_view filler : fillers) {
        for (std::size_t start = 0; start < 136; ++start) {
            const std::string prefix = repeatedTo(filler, start);
            for (std::size_t run = 1; run <= 10; ++run) {
                for (const std::string_view after : afterRuns) {
                    for (const char lead : {'\x80', '\xA3', '\xFF'}) {
                        const std::string input =
                            prefix + std::string(run, lead) + std::string(after) + "sos";
                        ASSERT_TRUE(readsAsNarrowed(input));
                    }
                }
            }
        }
    }
}

// Each of the pairs that matter at every position from 0 to 135, in three kinds of text, with
// the input ending right after it or a little or a block later.
TEST(EncoderReading, ReadsFullWidthAndOtherPairsAtEveryPosition) {
    const std::string_view fillers[] = {"sos, ", "\xD6\xD0\xCE\xC4", "\xA3\xC1\xA3", "\x80"};
    const std::string_view pairs[] = {
        "\xA3\xC1",
        "\xA3\xE1",
        "\xA3\xA4",
        "\xA3\xC0",
        "\xA3\xDF",
        "\xA3\xAE",
        "\xA3\xA1",
        "\xA3\xFE",
        "\xA3\xA0",
        "\xA3\xFF",
        "\xA3\x80",
        "\xA3"
        "A",
        "\xD5\x66",
        "\xDF\x40",
        "\x80"
        "a",
        "\xFF"
        "_",
        "\xA1\xEE",
        "\xA1\xA1",
        "\xA1\xE7",
        "\xA3",  // the last is a lone lead byte at the end
    };
    const std::size_t tails[] = {0, 1, 9, 70};
    for (const std::string_view filler : fillers) {
        for (std::size_t position = 0; position < 136; ++position) {
            const std::string prefix = repeatedTo(filler, position);
            for (const std::string_view pair : pairs) {
                for (const std::size_t tail : tails) {
                    ASSERT_TRUE(
                        readsAsNarrowed(prefix + std::string(pair) + repeatedTo(filler, tail)));
                }
            }
        }
    }
}

TEST(EncoderReading, ReadsRandomBytesOfEveryLength) {
    const std::string_view alphabet[] = {"\xA3", "\xA1", "\x80", "\xFF", "\xD6", "\xC1", "\xEE",
                                         "a",    "Z",    "@",    "_",    "*",    " ",    "0",
                                         "\x7F", "`",    "{",    "\x01", "\xA4", "\xE1"};
    for (const std::uint32_t seed : {1U, 936U, 20240229U}) {
        std::mt19937 random(seed);
        for (int round = 0; round < 400; ++round) {
            std::string input;
            const std::size_t length = random() % 300;
            while (input.size() < length) {
                input += alphabet[random() % std::size(alphabet)];
            }
            ASSERT_TRUE(readsAsNarrowed(input)) << "seed " << seed << ", round " << round;
        }
    }
}

TEST(EncoderReading, ReadsTheEmptyInputAsNoLanes) {
    EXPECT_TRUE(lanesByByte("").empty());
    EXPECT_TRUE(lanesWithSse2("").empty());
}

}  // namespace
