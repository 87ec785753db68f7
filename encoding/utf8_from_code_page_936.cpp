/*
 * Turns code page 936 bytes into UTF-8 appended to `out`, reading each two-byte pair through
 * characterOfCodePage936Pair, so pairs that are no character and a lone final lead byte come out
 * as U+FFFD, the euro sign at A2 E3 included. Runs of eight ASCII bytes are copied at once, and
 * everything else is read one character at a time. The string is first grown to the most the bytes
 * can give, then cut back to what was written.
 */
#include <cstring>
#include <string>
#include <string_view>

#include "encoding/code_page_936.h"
#include "simd/block_reading.h"

namespace encoding {

void appendUtf8FromCodePage936(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    // A byte below 80 gives one byte, a pair at most three, a lone lead byte three (U+FFFD).
    out.resize(start + bytes.size() * 3);
    char* const begin = out.data() + start;
    char* write = begin;
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = next + bytes.size();
    while (next != end) {
        // No high bit in any of the eight bytes means all are ASCII, zero bytes included, and each
        // stays one byte.
        if (end - next >= 8 && (simd::eightBytesAt(next) & simd::highBitOfEachByte) == 0) {
            std::memcpy(write, next, 8);
            write += 8;
            next += 8;
            continue;
        }
        char32_t character = *next;
        if (*next < 0x80) {
            ++next;
        } else if (end - next < 2) {
            character = u'\uFFFD';
            ++next;
        } else {
            character = characterOfCodePage936Pair(next[0], next[1]);
            next += 2;
        }
        // A pair reads as one unit of at most U+FFFF, so three bytes always suffice; U+4E2D, for
        // instance, gives E4 B8 AD.
        if (character < 0x80) {
            *write++ = static_cast<char>(character);
        } else if (character < 0x800) {
            *write++ = static_cast<char>(0xC0 | character >> 6);
            *write++ = static_cast<char>(0x80 | (character & 0x3F));
        } else {
            *write++ = static_cast<char>(0xE0 | character >> 12);
            *write++ = static_cast<char>(0x80 | (character >> 6 & 0x3F));
            *write++ = static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    // Drops the room that one-byte characters did not use.
    out.resize(start + static_cast<std::size_t>(write - begin));
}

}  // namespace encoding
