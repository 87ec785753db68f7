#pragma once

// How the decoder reads the usual input, Morse code without look-alike marks or two-byte
// characters cut at a one-byte separator: a block at a time (morse/block_reading.h), as masks of
// what each byte is to a code. Four readings give the same masks: one byte by byte, for any
// processor, and one each with SSE2, AVX2 and AVX-512 where the processor has them. Internal to the
// decoder; tests/morse/decoder_reading_test.cpp holds the two against each other.

#include <cstddef>
#include <cstdint>

#include "morse/block_reading.h"
#include "morse/code_index.h"

#if MORSE_HAS_AVX2_READING
#include <immintrin.h>
#endif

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

#if MORSE_HAS_AVX2_READING

// Which bytes of the 64 held by `low` and `high` equal the byte that `every` holds in each of its
// 32.
[[nodiscard]] MORSE_AVX2_TARGET inline BlockMask bytesEqualTo(__m256i low, __m256i high,
                                                              __m256i every) noexcept {
    const auto lowBits =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, every)));
    const auto highBits =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, every)));
    return lowBits | BlockMask{highBits} << 32;
}

[[nodiscard]] MORSE_AVX2_TARGET inline MarkMasks markMasksWithAvx2(const char* bytes,
                                                                   char separator) noexcept {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32));
    MarkMasks masks;
    masks.cuts = bytesEqualTo(low, high, _mm256_set1_epi8(separator));
    const BlockMask dashes = bytesEqualTo(low, high, _mm256_set1_epi8('-'));
    masks.nonMarks = ~(dashes | bytesEqualTo(low, high, _mm256_set1_epi8('.'))) | masks.cuts;
    masks.dashesAndCuts = dashes | masks.cuts;
    const auto highBytes = static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
                           BlockMask{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
    masks.variants = highBytes | bytesEqualTo(low, high, _mm256_set1_epi8(oneByteVariant));
    return masks;
}

#endif  // MORSE_HAS_AVX2_READING

#if MORSE_HAS_AVX512_READING

[[nodiscard]] MORSE_AVX512_TARGET inline MarkMasks markMasksWithAvx512(const char* bytes,
                                                                       char separator) noexcept {
    const __m512i block = _mm512_loadu_si512(bytes);
    MarkMasks masks;
    masks.cuts = _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8(separator));
    const BlockMask dashes = _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8('-'));
    masks.nonMarks = ~(dashes | _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8('.'))) | masks.cuts;
    masks.dashesAndCuts = dashes | masks.cuts;
    masks.variants = _mm512_movepi8_mask(block) |
                     _mm512_cmpeq_epi8_mask(block, _mm512_set1_epi8(oneByteVariant));
    return masks;
}

#endif  // MORSE_HAS_AVX512_READING

}  // namespace morse::detail
