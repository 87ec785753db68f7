#pragma once

// How the decoder reads the usual input, Morse code without look-alike marks or two-byte
// characters cut at a one-byte separator: a block at a time (morse/block_reading.h), as masks of
// what each byte is to a code. Two readings give the same masks: one byte by byte, for any
// processor, and one with SSE2 where the processor has it. Internal to the decoder;
// tests/morse/decoder_reading_test.cpp holds the two against each other.

#include <cstddef>

#include "morse/block_reading.h"
#include "morse/code_index.h"

namespace morse::detail {

struct MarkMasks {
    BlockMask cuts = 0;      // the separator
    BlockMask nonMarks = 0;  // every byte that is no dot or dash of a code, the separator included
    // Among the marks the dashes, among the other bytes the separator: what a piece's marks are,
    // and whether a cut stands before them.
    BlockMask dashesAndCuts = 0;
    // Bytes that the rewriting of look-alike marks could change or that begin a two-byte
    // character: where there is one, this reading does not apply.
    BlockMask variants = 0;
};

[[nodiscard]] constexpr MarkMasks markMasksByByte(const char* block, char separator) noexcept {
    MarkMasks masks;
    for (unsigned i = 0; i < blockSize; ++i) {
        const char byte = block[i];
        const BlockMask bit = BlockMask{1} << i;
        const bool cut = byte == separator;
        masks.cuts |= cut ? bit : 0;
        masks.nonMarks |= cut || (byte != '.' && byte != '-') ? bit : 0;
        masks.dashesAndCuts |= cut || byte == '-' ? bit : 0;
        masks.variants |=
            static_cast<unsigned char>(byte) >= 0x80 || byte == oneByteVariant ? bit : 0;
    }
    return masks;
}

#if MORSE_HAS_SSE2_READING

[[nodiscard]] MORSE_SSE2_TARGET inline MarkMasks markMasksWithSse2(const char* bytes,
                                                                   char separator) noexcept {
    const Sse2Block block = blockAt(bytes);
    MarkMasks masks;
    masks.cuts = bytesEqualTo(block, everyByte(static_cast<unsigned char>(separator)));
    const BlockMask dashes = bytesEqualTo(block, everyByte('-'));
    masks.nonMarks = ~(dashes | bytesEqualTo(block, everyByte('.'))) | masks.cuts;
    masks.dashesAndCuts = dashes | masks.cuts;
    masks.variants = highBytesOf(block) |
                     bytesEqualTo(block, everyByte(static_cast<unsigned char>(oneByteVariant)));
    return masks;
}

#endif  // MORSE_HAS_SSE2_READING

}  // namespace morse::detail
