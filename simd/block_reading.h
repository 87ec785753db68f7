#pragma once

// Reading input 64 bytes at a time:
//  - a block is 64 bytes of input, loaded into registers once for all the masks made of it;
//  - a mask is one bit per byte of a block, bit i for byte i: which bytes are high, which equal
//    a given byte, and whatever a reader makes of those by bit arithmetic.
// Testing 64 bytes at once and stepping through the set bits of a mask takes the place of a test
// and a branch per byte.
//
// One block type per instruction set, each with the same operations (at, highBytesOf,
// bytesEqualTo), so that a reading is written once as a template over the block and compiled
// for each: Sse2Block (four registers of 16 bytes), Avx2Block (two of 32) and Avx512Block (one
// of 64). Each is there only where the build can compile it (SIMD_HAS_...), and may be used only
// where the processor has it (...Available): a build for 32-bit x86 may not assume even SSE2.
// A function that uses a block carries its instruction set's SIMD_..._TARGET; a template over
// blocks is compiled into such a function with [[gnu::flatten]], which takes everything it
// calls into that compilation.

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || (defined(__GNUC__) && defined(__i386__))
#include <emmintrin.h>
#define SIMD_HAS_SSE2 1
#if defined(__SSE2__)
#define SIMD_SSE2_TARGET
#else
#define SIMD_SSE2_TARGET __attribute__((target("sse2")))
#endif
#endif

// AVX2 and AVX-512 come with the bit instructions of BMI1 and BMI2 (a shift by a count in any
// register, clearing the lowest set bit), which their targets include for the readers' sake.
// Only for 64-bit x86 outside Windows: Windows' compilers do not keep the stack aligned for
// registers of 32 bytes or more.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#include <immintrin.h>
#define SIMD_HAS_AVX2 1
#define SIMD_AVX2_TARGET __attribute__((target("avx2,bmi,bmi2")))
// With the byte instructions BW, VBMI and VBMI2, which make 64 bytes one register.
#define SIMD_HAS_AVX512 1
#define SIMD_AVX512_TARGET \
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))
#endif

namespace simd {

inline constexpr std::size_t blockSize = 64;
using BlockMask = std::uint64_t;

// How far ahead of a block the processor is asked to fetch the input. A reading of blocks is quick
// enough that the processor may not fetch an input far larger than its caches in time unless
// told to: translate_benchmark's 16 MiB inputs read markedly slower per byte than its 1 MiB
// ones without it.
inline constexpr std::size_t inputPrefetchDistance = 1024;

inline void prefetchInput(const char* next, const char* end) noexcept {
    if (static_cast<std::size_t>(end - next) > inputPrefetchDistance) {
        __builtin_prefetch(next + inputPrefetchDistance);
    }
}

// ---- Eight bytes in a word, where a block is too much -------------------------------------------

inline constexpr std::uint64_t lowBitOfEachByte = 0x0101010101010101U;
inline constexpr std::uint64_t highBitOfEachByte = 0x8080808080808080U;

[[nodiscard]] inline std::uint64_t eightBytesAt(const void* bytes) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// ---- Pairs of bytes -------------------------------------------------------------------------

// Which bytes of a block are second bytes of two-byte characters, given which are high, in an
// encoding where every high byte at a character boundary leads a pair. A run of high bytes that
// begins at a character boundary alternates lead, second, lead, ...; the byte after the run is a
// second byte when the run is odd in length. `nextIsSecond` (0 or 1) says on entry whether the
// block's first byte is a second byte and on return whether the next block's is. This is the
// scan for escaped characters of simdjson (Langdale and Lemire, 2019): a run that begins on an
// odd bit is added to its own first bit, so that the carry clears it, and every run left begins
// on an even bit.
[[nodiscard]] constexpr BlockMask secondBytesOf(BlockMask high, BlockMask& nextIsSecond) noexcept {
    constexpr BlockMask evenBits = 0x5555555555555555U;
    const BlockMask leads = high & ~nextIsSecond;  // a second byte leads nothing
    const BlockMask afterLead = (leads << 1) | nextIsSecond;
    const BlockMask oddStarts = leads & ~evenBits & ~afterLead;
    const BlockMask evenRuns = oddStarts + leads;
    nextIsSecond = evenRuns < leads ? 1 : 0;  // the carry out of the last byte
    return (evenBits ^ (evenRuns << 1)) & afterLead;
}

// ---- SSE2 ----------------------------------------------------------------------------------
// (No lambdas in code that uses the registers: a lambda is not compiled for the target of the
// function around it, and on a 32-bit build cannot take or give SSE2 values.)

#if SIMD_HAS_SSE2

// Whether the processor runs SSE2 instructions: always, where the build assumes it.
[[nodiscard]] inline bool sse2Available() noexcept {
#if defined(__SSE2__)
    return true;
#else
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("sse2") != 0;
    }();
    return available;
#endif
}

[[nodiscard]] SIMD_SSE2_TARGET inline __m128i sixteenOf(char byte) noexcept {
    return _mm_set1_epi8(byte);
}

// The high bit of each of 16 bytes, byte i at bit i.
[[nodiscard]] SIMD_SSE2_TARGET inline BlockMask highBitsOf(__m128i bytes) noexcept {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}

struct Sse2Block {
    __m128i parts[blockSize / 16];

    [[nodiscard]] SIMD_SSE2_TARGET static Sse2Block at(const char* bytes) noexcept {
        Sse2Block block;
        for (unsigned i = 0; i < blockSize / 16; ++i) {
            block.parts[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * i));
        }
        return block;
    }
};

// Which bytes of the block are 80 or above; of a block of comparisons' results, FF and 00, which
// are FF.
[[nodiscard]] SIMD_SSE2_TARGET inline BlockMask highBytesOf(const Sse2Block& block) noexcept {
    BlockMask mask = 0;
    for (unsigned i = 0; i < blockSize / 16; ++i) {
        mask |= highBitsOf(block.parts[i]) << (16 * i);
    }
    return mask;
}

[[nodiscard]] SIMD_SSE2_TARGET inline BlockMask bytesEqualTo(const Sse2Block& block,
                                                             char byte) noexcept {
    const __m128i every = sixteenOf(byte);
    BlockMask mask = 0;
    for (unsigned i = 0; i < blockSize / 16; ++i) {
        mask |= highBitsOf(_mm_cmpeq_epi8(block.parts[i], every)) << (16 * i);
    }
    return mask;
}

#endif  // SIMD_HAS_SSE2

// ---- AVX2 ----------------------------------------------------------------------------------

#if SIMD_HAS_AVX2

[[nodiscard]] inline bool avx2Available() noexcept {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
               __builtin_cpu_supports("bmi2") != 0;
    }();
    return available;
}

struct Avx2Block {
    __m256i halves[2];

    [[nodiscard]] SIMD_AVX2_TARGET static Avx2Block at(const char* bytes) noexcept {
        return {{_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes)),
                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + 32))}};
    }
};

// The high bits of the 64 bytes of two registers, the first register's lowest.
[[nodiscard]] SIMD_AVX2_TARGET inline BlockMask highBitsOf(__m256i low, __m256i high) noexcept {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
           BlockMask{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

[[nodiscard]] SIMD_AVX2_TARGET inline BlockMask highBytesOf(const Avx2Block& block) noexcept {
    return highBitsOf(block.halves[0], block.halves[1]);
}

[[nodiscard]] SIMD_AVX2_TARGET inline BlockMask bytesEqualTo(const Avx2Block& block,
                                                             char byte) noexcept {
    const __m256i every = _mm256_set1_epi8(byte);
    return highBitsOf(_mm256_cmpeq_epi8(block.halves[0], every),
                      _mm256_cmpeq_epi8(block.halves[1], every));
}

#endif  // SIMD_HAS_AVX2

// ---- AVX-512 -------------------------------------------------------------------------------

#if SIMD_HAS_AVX512

[[nodiscard]] inline bool avx512Available() noexcept {
    static const bool available = [] {
        __builtin_cpu_init();
        return avx2Available() && __builtin_cpu_supports("avx512bw") != 0 &&
               __builtin_cpu_supports("avx512vbmi") != 0 &&
               __builtin_cpu_supports("avx512vbmi2") != 0 && __builtin_cpu_supports("popcnt") != 0;
    }();
    return available;
}

struct Avx512Block {
    __m512i bytes;

    [[nodiscard]] SIMD_AVX512_TARGET static Avx512Block at(const char* bytes) noexcept {
        return {_mm512_loadu_si512(bytes)};
    }
};

[[nodiscard]] SIMD_AVX512_TARGET inline BlockMask highBytesOf(const Avx512Block& block) noexcept {
    return _mm512_movepi8_mask(block.bytes);
}

[[nodiscard]] SIMD_AVX512_TARGET inline BlockMask bytesEqualTo(const Avx512Block& block,
                                                               char byte) noexcept {
    return _mm512_cmpeq_epi8_mask(block.bytes, _mm512_set1_epi8(byte));
}

#endif  // SIMD_HAS_AVX512

}  // namespace simd
