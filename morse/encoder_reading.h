#pragma once

// How the encoder reads its input. The words it uses, here and in encoder.cpp:
//  - lane: what one input byte stands for once the text is narrowed (toHalfWidth) and read by
//    character, a byte below 80 whose code, looked up upper-cased, is the code that the input
//    byte yields, if any (see below);
//  - word: a machine word of lanes, as many as it has bytes (eight on a 64-bit processor, four on
//    a 32-bit one), the first lane lowest; the last word is filled up with 00 lanes where the
//    input ends first;
//  - block and mask: 64 bytes read at once, and one bit per byte of them (simd/block_reading.h);
//  - unit: what a lane becomes in the output, its code followed by the separator, or nothing;
//  - slot: a unit stored with spare bytes after it, so that one copy of a fixed size writes it;
//  - class: a character of the table, or none, so that two lanes pick one slot for both units
//    (a pair) with one lookup.
//
// Two readings give the same lanes: one byte by byte, for any processor and for the last bytes of
// every input, and one 64 bytes at a time with SSE2 where the processor has it, so that no step
// of one or two bytes is ever waited for. tests/morse/encoder_reading_test.cpp holds the two
// against each other and against narrowing.
//
// The lane of each byte:
//  - a one-byte character is itself;
//  - a lead byte is 00, and a lone lead byte at the end of the input too;
//  - the second byte of a pair stands for what the pair narrows to (see fullWidthLead).
// A two-byte character thus yields at most one character, at its second byte, in the order of
// the input; 00 has no code.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "morse/code_index.h"
#include "simd/block_reading.h"
#include "text/character_rule.h"

namespace morse::detail {

using LaneWord = std::size_t;
inline constexpr unsigned lanesPerWord = sizeof(LaneWord);

[[nodiscard]] constexpr unsigned char laneOf(LaneWord word, unsigned lane) noexcept {
    return static_cast<unsigned char>(word >> (8 * lane));
}

// The character of the code table that a byte stands for as a lane, upper-cased; 00 where the
// table has none, as for 00 itself and every byte of 80 or above.
inline constexpr auto tableCharacterOfLane = [] {
    std::array<unsigned char, 256> characters{};
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        const unsigned char upper = text::upperCaseOf(static_cast<unsigned char>(byte));
        characters[byte] = codeOfByte[upper].empty() ? 0 : upper;
    }
    return characters;
}();

// Of all the pairs that halfWidthOf narrows, only the full-width forms A3 A1..A3 FE become a
// character with a code, each its second byte less 80; A3 80..A3 A0 and A3 FF stay pairs, and
// their second bytes less 80 (00..20 and 7F) have no code either. So the lane of a second byte
// is its low seven bits after A3 when it is 80 or above, and 00 otherwise. The check holds this
// rule against halfWidthOf for every pair, so that a change to narrowing stops the build rather
// than changing the encoder's results.
inline constexpr unsigned char fullWidthLead = 0xA3;

[[nodiscard]] constexpr unsigned char laneOfSecond(unsigned char lead,
                                                   unsigned char second) noexcept {
    return lead == fullWidthLead && second >= 0x80 ? static_cast<unsigned char>(second & 0x7F) : 0;
}

[[nodiscard]] consteval bool secondBytesReadAsNarrowed() {
    for (unsigned lead = 0x80; lead < 0x100; ++lead) {
        for (unsigned second = 0; second < 0x100; ++second) {
            const auto leadByte = static_cast<unsigned char>(lead);
            const auto secondByte = static_cast<unsigned char>(second);
            if (tableCharacterOfLane[laneOfSecond(leadByte, secondByte)] !=
                tableCharacterOfLane[text::halfWidthOf(leadByte, secondByte)]) {
                return false;
            }
        }
    }
    return true;
}
static_assert(secondBytesReadAsNarrowed(),
              "the second byte of a pair must read as the character that the pair narrows to");

// Where a reading stands between two words: the byte before, and whether the next byte is the
// second byte of a pair (then `previous` is its lead byte).
struct ReadingState {
    unsigned char previous = 0;
    bool nextIsSecond = false;
};

// ---- Byte by byte ------------------------------------------------------------------------------

// The lane of each byte, by what stands before it: row 0 at a character boundary, row 1 after
// A3, row 2 after any other lead byte.
inline constexpr auto lanesAfter = [] {
    std::array<std::array<unsigned char, 256>, 3> rows{};
    for (unsigned byte = 0; byte < 0x80; ++byte) {
        rows[0][byte] = static_cast<unsigned char>(byte);
    }
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        rows[1][byte] = laneOfSecond(fullWidthLead, static_cast<unsigned char>(byte));
    }
    return rows;
}();

[[nodiscard]] constexpr unsigned rowAfter(unsigned row, unsigned char byte) noexcept {
    if (row != 0 || !text::isLeadByte(byte)) {
        return 0;
    }
    return byte == fullWidthLead ? 1 : 2;
}

// Calls `visit` with each word of lanes of the bytes from `next` to `end`, read on from `state`.
template <class Visit>
void forEachWordByByte(const char* next, const char* end, ReadingState state, Visit&& visit) {
    unsigned row = state.nextIsSecond ? rowAfter(0, state.previous) : 0;
    while (next != end) {
        LaneWord word = 0;
        for (unsigned lane = 0; lane < lanesPerWord && next != end; ++lane, ++next) {
            const auto byte = static_cast<unsigned char>(*next);
            word |= LaneWord{lanesAfter[row][byte]} << (8 * lane);
            row = rowAfter(row, byte);
        }
        visit(word);
    }
}

template <class Visit>
void forEachWordByByte(std::string_view input, Visit&& visit) {
    forEachWordByByte(input.data(), input.data() + input.size(), ReadingState{}, visit);
}

// ---- 64 bytes at a time, with SSE2 -------------------------------------------------------------

#if SIMD_HAS_SSE2

// FF in each byte i whose bit i of `bits` is set, 00 in the others.
[[nodiscard]] SIMD_SSE2_TARGET inline __m128i bytesOfBits(std::uint32_t bits) noexcept {
    const __m128i bitOfByte =
        _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
    __m128i spread = _mm_cvtsi32_si128(static_cast<int>(bits));
    spread = _mm_unpacklo_epi8(spread, spread);
    spread = _mm_shufflelo_epi16(spread, 0x50);
    spread = _mm_shuffle_epi32(spread, 0x50);  // bits 0..7 in bytes 0..7, 8..15 in 8..15
    return _mm_cmpeq_epi8(_mm_and_si128(spread, bitOfByte), bitOfByte);
}

// Calls `visit` with each word of lanes of the input, as forEachWordByByte does. A block of 64
// bytes without a high byte that starts at a character boundary is handed on as it is. Any other
// block is read as masks: which bytes are high, which are A3, which are second bytes. A byte is
// kept where it is a one-byte character, or a high second byte after A3 (less its high bit), and
// cleared everywhere else. The bytes after the last whole block are read byte by byte.
template <class Visit>
SIMD_SSE2_TARGET void forEachWordSse2(std::string_view input, Visit&& visit) {
    static_assert(std::endian::native == std::endian::little, "x86 stores the first byte lowest");
    const char* next = input.data();
    const char* const end = next + input.size();
    const __m128i sevenBits = simd::sixteenOf(0x7F);
    std::uint64_t nextIsSecond = 0;
    std::uint64_t afterFullWidthLead = 0;  // whether the byte before the block is A3
    while (static_cast<std::size_t>(end - next) >= simd::blockSize) {
        simd::prefetchInput(next, end);
        const simd::Sse2Block block = simd::Sse2Block::at(next);
        const simd::BlockMask high = simd::highBytesOf(block);
        if ((high | nextIsSecond) == 0) {
            // Plain ASCII from a character boundary on, the usual block: every byte is its own
            // lane, and the block ends at a character boundary that is no A3.
            for (unsigned i = 0; i < simd::blockSize / lanesPerWord; ++i) {
                LaneWord word = 0;
                std::memcpy(&word, next + lanesPerWord * i, lanesPerWord);
                visit(word);
            }
            afterFullWidthLead = 0;
            next += simd::blockSize;
            continue;
        }
        const simd::BlockMask fullWidthLeadBytes =
            simd::bytesEqualTo(block, static_cast<char>(fullWidthLead));
        const std::uint64_t seconds = simd::secondBytesOf(high, nextIsSecond);
        const std::uint64_t afterFullWidth = (fullWidthLeadBytes << 1) | afterFullWidthLead;
        const std::uint64_t kept = ~(high | seconds) | (seconds & high & afterFullWidth);
        afterFullWidthLead = fullWidthLeadBytes >> 63;
        for (unsigned i = 0; i < simd::blockSize / 16; ++i) {
            const __m128i keptBytes = bytesOfBits(static_cast<std::uint32_t>(kept >> (16 * i)));
            alignas(16) std::array<LaneWord, 16 / lanesPerWord> words{};
            _mm_store_si128(reinterpret_cast<__m128i*>(words.data()),
                            _mm_and_si128(_mm_and_si128(block.parts[i], keptBytes), sevenBits));
            for (const LaneWord word : words) {
                visit(word);
            }
        }
        next += simd::blockSize;
    }
    const ReadingState state{
        next == input.data() ? static_cast<unsigned char>(0) : static_cast<unsigned char>(next[-1]),
        nextIsSecond != 0};
    forEachWordByByte(next, end, state, visit);
}

#endif  // SIMD_HAS_SSE2

}  // namespace morse::detail
