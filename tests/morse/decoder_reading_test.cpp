// The decoder's readings of a block (morse/decoder_reading.h), each that the processor has: what
// the masks say of each byte, and that every reading gives the masks of the byte-by-byte one for
// every byte and separator.
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "morse/decoder_reading.h"
#include "tests/morse/each_decoder_reading.h"

namespace {

using morse::detail::BlockMask;
using morse::detail::blockSize;
using morse::detail::MarkMasks;

std::array<char, blockSize> blockOf(std::string_view bytes) {
    std::array<char, blockSize> block{};
    for (std::size_t i = 0; i < bytes.size() && i < blockSize; ++i) {
        block[i] = bytes[i];
    }
    return block;
}

// The bits of the first `count` bytes of a mask, byte 0 first, as 0 and 1.
std::string bitsOf(BlockMask mask, std::size_t count) {
    std::string bits;
    for (std::size_t i = 0; i < count; ++i) {
        bits += ((mask >> i) & 1U) != 0 ? '1' : '0';
    }
    return bits;
}

::testing::AssertionResult sameMasks(const MarkMasks& expected, const MarkMasks& actual) {
    if (expected.cuts == actual.cuts && expected.nonMarks == actual.nonMarks &&
        expected.dashesAndCuts == actual.dashesAndCuts && expected.variants == actual.variants) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "cuts " << bitsOf(actual.cuts, blockSize) << " nonMarks "
           << bitsOf(actual.nonMarks, blockSize) << " dashesAndCuts "
           << bitsOf(actual.dashesAndCuts, blockSize) << " variants "
           << bitsOf(actual.variants, blockSize);
}

class BlockMasks : public morse::testing::EachDecoderReading {};

TEST_P(BlockMasks, MasksSayWhatEachByteIsToACode) {
    const struct {
        std::string_view bytes;
        char separator;
        std::string_view cuts, nonMarks, dashesAndCuts, variants;
    } cases[] = {
        {".-/x -", '/', "001000", "001110", "011001", "000000"},
        // A separator that is itself a mark cuts and is no mark.
        {".-/.-", '-', "01001", "01101", "01001", "00000"},
        {"..-.", '.', "1101", "1101", "1111", "0000"},
        // Look-alikes and lead bytes make the input other than plain, as a separator too.
        {"*.\x80-\xA1", '/', "00000", "10101", "00010", "10101"},
        {"*.*", '*', "101", "101", "101", "101"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bytes) + " cut at " + c.separator);
        const std::array<char, blockSize> block = blockOf(c.bytes);
        const MarkMasks masks = GetParam().masks(block.data(), c.separator);
        const std::size_t count = c.bytes.size();
        EXPECT_EQ(bitsOf(masks.cuts, count), c.cuts);
        EXPECT_EQ(bitsOf(masks.nonMarks, count), c.nonMarks);
        EXPECT_EQ(bitsOf(masks.dashesAndCuts, count), c.dashesAndCuts);
        EXPECT_EQ(bitsOf(masks.variants, count), c.variants);
        // The 00 bytes that fill up a block are neither marks nor separators nor variants.
        EXPECT_EQ(masks.cuts >> count, 0U);
        EXPECT_EQ(masks.variants >> count, 0U);
        EXPECT_EQ(~masks.nonMarks >> count, 0U);
    }
}

// Random blocks of marks, separators, look-alikes, lead bytes and 00, each cut at a random
// separator, read by each block reading and byte by byte.
TEST_P(BlockMasks, ReadsAsByteByByte) {
    if (GetParam().masks == morse::detail::markMasksByByte) {
        GTEST_SKIP() << "the byte-by-byte reading is the one the others are held against";
    }
    const char alphabet[] = {'.', '-',  '.',    '-',    '/',    ' ',    '*',
                             'a', '\0', '\x80', '\xA1', '\xFF', '\x2C', '\x2F'};
    const char separators[] = {'/', ' ', '.', '-', '*', '\x80', '\xFF', '\x2E'};
    std::mt19937 random(936);
    for (int round = 0; round < 2000; ++round) {
        std::array<char, blockSize> block{};
        for (char& byte : block) {
            byte = alphabet[random() % std::size(alphabet)];
        }
        const char separator = separators[random() % std::size(separators)];
        ASSERT_TRUE(sameMasks(morse::detail::markMasksByByte(block.data(), separator),
                              GetParam().masks(block.data(), separator)))
            << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(DecoderReading, BlockMasks, morse::testing::allDecoderReadings(),
                         morse::testing::nameOfReading);

}  // namespace
