#pragma once

// How the decoder reads the usual input, Morse code without look-alike marks or two-byte
// characters cut at a one-byte separator: a block at a time (simd/block_reading.h), as masks of
// what each byte is to a code. The readings are listed once, in decoderReadings, fastest first:
// decodeFromMorse takes the first that the processor has, and the tests, the fuzzer and the
// benchmark go through all of them. Each gives the masks of markMasksByByte, which states them
// byte by byte. Internal to the decoder.

#include <string_view>

#include "morse/code_index.h"
#include "simd/block_reading.h"
#include "text/byte_text.h"

namespace morse::detail {

using simd::BlockMask;
using simd::blockSize;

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

// The same masks from a block of registers (simd::Sse2Block, Avx2Block or Avx512Block).
template <class Block>
[[nodiscard]] MarkMasks markMasksOf(const Block& block, char separator) noexcept {
    MarkMasks masks;
    masks.cuts = bytesEqualTo(block, separator);
    const BlockMask dashes = bytesEqualTo(block, '-');
    masks.nonMarks = ~(dashes | bytesEqualTo(block, '.')) | masks.cuts;
    masks.dashesAndCuts = dashes | masks.cuts;
    masks.variants = highBytesOf(block) | bytesEqualTo(block, oneByteVariant);
    return masks;
}

#if SIMD_HAS_SSE2
[[nodiscard, gnu::flatten]] SIMD_SSE2_TARGET inline MarkMasks markMasksWithSse2(
    const char* bytes, char separator) noexcept {
    return markMasksOf(simd::Sse2Block::at(bytes), separator);
}
#endif

#if SIMD_HAS_AVX2
[[nodiscard, gnu::flatten]] SIMD_AVX2_TARGET inline MarkMasks markMasksWithAvx2(
    const char* bytes, char separator) noexcept {
    return markMasksOf(simd::Avx2Block::at(bytes), separator);
}
#endif

#if SIMD_HAS_AVX512
[[nodiscard, gnu::flatten]] SIMD_AVX512_TARGET inline MarkMasks markMasksWithAvx512(
    const char* bytes, char separator) noexcept {
    return markMasksOf(simd::Avx512Block::at(bytes), separator);
}
#endif

// decodeFromMorse as it reads with each reading (morse/decoder.cpp), into a new text or into
// room for as many bytes as the input has (what decodeFromMorseInto gives); each may be called
// only where its reading is available.
[[nodiscard]] text::ByteText decodeByteByByte(std::string_view input, std::string_view separator);
[[nodiscard]] std::size_t decodeIntoByteByByte(std::string_view input, std::string_view separator,
                                               char* out);
#if SIMD_HAS_SSE2
[[nodiscard]] text::ByteText decodeWithSse2(std::string_view input, std::string_view separator);
[[nodiscard]] std::size_t decodeIntoWithSse2(std::string_view input, std::string_view separator,
                                             char* out);
#endif
#if SIMD_HAS_AVX2
[[nodiscard]] text::ByteText decodeWithAvx2(std::string_view input, std::string_view separator);
[[nodiscard]] std::size_t decodeIntoWithAvx2(std::string_view input, std::string_view separator,
                                             char* out);
#endif
#if SIMD_HAS_AVX512
[[nodiscard]] text::ByteText decodeWithAvx512(std::string_view input, std::string_view separator);
[[nodiscard]] std::size_t decodeIntoWithAvx512(std::string_view input, std::string_view separator,
                                               char* out);
#endif

[[nodiscard]] inline bool alwaysAvailable() noexcept {
    return true;
}

struct DecoderReading {
    const char* name;              // a word of letters and digits, to name tests and benchmarks by
    bool (*available)() noexcept;  // whether this processor has it
    MarkMasks (*masks)(const char* block, char separator) noexcept;
    text::ByteText (*decode)(std::string_view input, std::string_view separator);
    std::size_t (*decodeInto)(std::string_view input, std::string_view separator, char* out);
};

// Every reading that this build has, the fastest first; the last one any processor has.
inline constexpr DecoderReading decoderReadings[] = {
#if SIMD_HAS_AVX512
    {"Avx512", simd::avx512Available, markMasksWithAvx512, decodeWithAvx512, decodeIntoWithAvx512},
#endif
#if SIMD_HAS_AVX2
    {"Avx2", simd::avx2Available, markMasksWithAvx2, decodeWithAvx2, decodeIntoWithAvx2},
#endif
#if SIMD_HAS_SSE2
    {"Sse2", simd::sse2Available, markMasksWithSse2, decodeWithSse2, decodeIntoWithSse2},
#endif
    {"ByteByByte", alwaysAvailable, markMasksByByte, decodeByteByByte, decodeIntoByteByByte},
};

// The first of decoderReadings that the processor has.
[[nodiscard]] const DecoderReading& fastestDecoderReading() noexcept;

}  // namespace morse::detail
