#pragma once

// Reading input 64 bytes at a time, which both translations do where the processor has SSE2:
//  - a block is 64 bytes of input, read as four registers of 16 (the decoder reads it as two
//    registers of 32 where the processor has AVX2, see below);
//  - a mask is one bit per byte of a block, bit i for byte i: which bytes are high, which equal
//    a given byte, and whatever the reader makes of those by bit arithmetic.
// Testing 64 bytes at once and stepping through the set bits of a mask takes the place of a test
// and a branch per byte. Internal to the translations.

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || (defined(__GNUC__) && defined(__i386__))
#include <emmintrin.h>
#define MORSE_HAS_SSE2_READING 1
#if defined(__SSE2__)
#define MORSE_SSE2_TARGET
#else
// A 32-bit x86 build may not assume SSE2, so the reading that uses it is compiled for SSE2 on its
// own and called only after the processor has been asked (sse2Available).
#define MORSE_SSE2_TARGET __attribute__((target("sse2")))
#endif
#endif

namespace morse::detail {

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

#if MORSE_HAS_SSE2_READING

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

// (No lambdas in the SSE2 code: a lambda is not compiled for SSE2, and cannot take or give
// SSE2 values on a 32-bit build.)

[[nodiscard]] MORSE_SSE2_TARGET inline __m128i everyByte(unsigned char byte) noexcept {
    return _mm_set1_epi8(static_cast<char>(byte));
}

[[nodiscard]] MORSE_SSE2_TARGET inline __m128i sixteenBytesAt(const char* bytes) noexcept {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// The high bit of each of 16 bytes, byte i at bit i.
[[nodiscard]] MORSE_SSE2_TARGET inline BlockMask highBitsOf(__m128i bytes) noexcept {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
}

// A block as its four registers, loaded once for all the masks that are made of it.
struct Sse2Block {
    __m128i parts[blockSize / 16];
};

[[nodiscard]] MORSE_SSE2_TARGET inline Sse2Block blockAt(const char* bytes) noexcept {
    Sse2Block block;
    for (unsigned i = 0; i < blockSize / 16; ++i) {
        block.parts[i] = sixteenBytesAt(bytes + 16 * i);
    }
    return block;
}

// Which bytes of the block are 80 or above.
[[nodiscard]] MORSE_SSE2_TARGET inline BlockMask highBytesOf(const Sse2Block& block) noexcept {
    BlockMask mask = 0;
    for (unsigned i = 0; i < blockSize / 16; ++i) {
        mask |= highBitsOf(block.parts[i]) << (16 * i);
    }
    return mask;
}

// Which bytes of the block equal the byte that `every` holds in each of its 16.
[[nodiscard]] MORSE_SSE2_TARGET inline BlockMask bytesEqualTo(const Sse2Block& block,
                                                              __m128i every) noexcept {
    BlockMask mask = 0;
    for (unsigned i = 0; i < blockSize / 16; ++i) {
        mask |= highBitsOf(_mm_cmpeq_epi8(block.parts[i], every)) << (16 * i);
    }
    return mask;
}

#endif  // MORSE_HAS_SSE2_READING

// On a 64-bit x86 build outside Windows the decoder also has a reading compiled for AVX2 and for
// the bit instructions that came with it (BMI1 and BMI2: a shift by a count in any register,
// clearing the lowest set bit), used only after the processor has been asked (avx2Available).
// With them a block takes half the compares, and each piece half the instructions of a shift by
// a count. Not on Windows: its compilers do not keep the stack aligned for 32-byte registers.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#define MORSE_HAS_AVX2_READING 1
#define MORSE_AVX2_TARGET __attribute__((target("avx2,bmi,bmi2")))

[[nodiscard]] inline bool avx2Available() noexcept {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0 && __builtin_cpu_supports("bmi") != 0 &&
               __builtin_cpu_supports("bmi2") != 0;
    }();
    return available;
}

// And where the processor has AVX-512 with its byte instructions (BW, VBMI, VBMI2), the decoder
// reads a block in one register and all the pieces of a window at once (morse/decoder.cpp).
#define MORSE_HAS_AVX512_READING 1
#define MORSE_AVX512_TARGET \
    __attribute__((target("avx512f,avx512bw,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

[[nodiscard]] inline bool avx512Available() noexcept {
    static const bool available = [] {
        __builtin_cpu_init();
        return avx2Available() && __builtin_cpu_supports("avx512bw") != 0 &&
               __builtin_cpu_supports("avx512vbmi") != 0 &&
               __builtin_cpu_supports("avx512vbmi2") != 0 && __builtin_cpu_supports("popcnt") != 0;
    }();
    return available;
}
#endif

}  // namespace morse::detail
