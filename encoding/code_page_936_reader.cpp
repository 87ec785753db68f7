#include "encoding/code_page_936_reader.h"

#include <algorithm>
#include <cstring>

#include "encoding/code_page_936.h"
#include "simd/block_reading.h"

namespace encoding {

namespace {

// Where a reading stopped: how many bytes it took and wrote.
struct Progress {
    std::size_t read = 0;
    std::size_t written = 0;
};

// Whether the eight bytes are all ASCII and none of them is zero, the case that is copied as it
// is. A zero byte borrows from the byte above it only when it is zero itself, so the test needs
// no exact count of zeros.
[[nodiscard]] bool plainAscii(const unsigned char* bytes) noexcept {
    const std::uint64_t word = simd::eightBytesAt(bytes);
    return ((word | (word - simd::lowBitOfEachByte)) & simd::highBitOfEachByte) == 0;
}

class Writer {
public:
    explicit Writer(char* out) noexcept : begin_(out), out_(out) {}
    void put(unsigned char byte) noexcept { *out_++ = static_cast<char>(byte); }
    void putPair(std::uint16_t pair) noexcept {
        put(static_cast<unsigned char>(pair >> 8));
        put(static_cast<unsigned char>(pair & 0xFF));
    }
    void putPlaceholder() noexcept {
        std::memcpy(out_, unrepresentablePlaceholder.data(), unrepresentablePlaceholder.size());
        out_ += unrepresentablePlaceholder.size();
    }
    void putEight(const unsigned char* bytes) noexcept {
        std::memcpy(out_, bytes, 8);
        out_ += 8;
    }
    void putSixtyFour(const unsigned char* bytes, std::size_t counted) noexcept {
        std::memcpy(out_, bytes, 64);
        out_ += counted;
    }
    [[nodiscard]] std::size_t written() const noexcept {
        return static_cast<std::size_t>(out_ - begin_);
    }

private:
    char* begin_;
    char* out_;
};

// How many bytes the character at `next` takes, 0 when the bytes are no character, or -1 when
// they end (at `end`) before that is decided.
[[nodiscard]] int codePage936Length(const unsigned char* next, const unsigned char* end) noexcept {
    const unsigned char lead = *next;
    if (lead < 0x80) {
        return lead != 0 ? 1 : 0;
    }
    if (lead < code_page_936::firstLeadByte || lead > code_page_936::lastLeadByte) {
        return 0;
    }
    if (end - next < 2) {
        return -1;
    }
    return code_page_936::isCharacterPair(lead, next[1]) ? 2 : 0;
}

#if SIMD_HAS_SSE2

// The bytes of a block of 64 that start at a character boundary and that are already what they
// read as: one-byte characters but 00, and character pairs. How many of them, from the first on:
// 64, 63 when the block ends with a lead byte whose partner comes after it, and 0 when any
// byte of the block is something else, which the byte-by-byte reading then takes.
[[nodiscard]] SIMD_SSE2_TARGET std::size_t validCodePage936Block(
    const unsigned char* bytes) noexcept {
    const simd::Sse2Block block = simd::Sse2Block::at(reinterpret_cast<const char*>(bytes));
    const simd::BlockMask high = simd::highBytesOf(block);
    const simd::BlockMask zero = simd::bytesEqualTo(block, '\0');
    if ((high | zero) == 0) {
        return 64;
    }
    // The bytes that cannot lead (80, FF) and those that cannot follow a lead byte (below 40,
    // 7F, FF), as blocks of FF and 00: or-ing them before they become masks saves a movemask for
    // each of their five kinds.
    simd::Sse2Block noLeads;
    simd::Sse2Block noTrails;
    for (unsigned i = 0; i < simd::blockSize / 16; ++i) {
        const __m128i part = block.parts[i];
        const __m128i ff = _mm_cmpeq_epi8(part, simd::sixteenOf('\xFF'));
        noLeads.parts[i] = _mm_or_si128(_mm_cmpeq_epi8(part, simd::sixteenOf('\x80')), ff);
        const __m128i belowTrails = _mm_cmpeq_epi8(
            _mm_min_epu8(part, simd::sixteenOf(code_page_936::firstTrailByte - 1)), part);
        noTrails.parts[i] = _mm_or_si128(_mm_or_si128(belowTrails, ff),
                                         _mm_cmpeq_epi8(part, simd::sixteenOf(0x7F)));
    }
    const simd::BlockMask noLead = simd::highBytesOf(noLeads);
    const simd::BlockMask noTrail = simd::highBytesOf(noTrails);
    simd::BlockMask endsOnLead = 0;
    const simd::BlockMask trails = simd::secondBytesOf(high, endsOnLead);
    const simd::BlockMask leads = high & ~trails;
    if ((zero & ~trails) != 0 || (leads & noLead) != 0 || (trails & noTrail) != 0) {
        return 0;
    }
    return endsOnLead != 0 ? 63 : 64;
}

#endif

// The length and the code point of the UTF-8 sequence at `next`, as codePage936Length.
[[nodiscard]] int utf8Length(const unsigned char* next, const unsigned char* end,
                             char32_t& codePoint) noexcept {
    const unsigned char lead = *next;
    int length = 0;
    unsigned char secondFrom = 0x80;
    unsigned char secondTo = 0xBF;
    if (lead < 0x80) {
        codePoint = lead;
        return lead != 0 ? 1 : 0;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        secondFrom = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        secondTo = lead == 0xED ? 0x9F : 0xBF;    // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        secondFrom = lead == 0xF0 ? 0x90 : 0x80;  // no overlong forms
        secondTo = lead == 0xF4 ? 0x8F : 0xBF;    // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    for (int index = 1; index < length; ++index) {
        if (next + index == end) {
            return -1;
        }
        const unsigned char byte = next[index];
        const unsigned char from = index == 1 ? secondFrom : 0x80;
        const unsigned char to = index == 1 ? secondTo : 0xBF;
        if (byte < from || byte > to) {
            return 0;
        }
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    return length;
}

// Reads from `bytes` into `out` (room for two bytes, a placeholder, for each byte read) up to
// the end, or up to a character that the end leaves unfinished unless `atEnd`.
Progress readSome(InputEncoding from, std::string_view bytes, bool atEnd, char* out,
                  std::uint64_t& invalidBytes) noexcept {
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* next = begin;
    const PairTable& pairOf = codePage936PairTable();
    Writer writer(out);
#if SIMD_HAS_SSE2
    // Most GBK text is already what it reads as: whole blocks of it are copied as they are, and a
    // block that is not is read character by character.
    const bool byBlocks = from == InputEncoding::codePage936 && simd::sse2Available();
    // Where the character by character reading hands back to the block reading.
    const unsigned char* blocksFrom = begin;
#endif
    while (next != end) {
#if SIMD_HAS_SSE2
        if (byBlocks && next >= blocksFrom && end - next >= 64) {
            const std::size_t valid = validCodePage936Block(next);
            if (valid != 0) {
                // All 64 bytes, a copy of fixed size; a lead byte left out is written over next.
                writer.putSixtyFour(next, valid);
                next += valid;
                continue;
            }
            blocksFrom = next + 64;
        }
#endif
        if (end - next >= 8 && plainAscii(next)) {
            writer.putEight(next);
            next += 8;
            continue;
        }
        if (*next != 0 && *next < 0x80) {
            writer.put(*next++);
            continue;
        }
        if (from == InputEncoding::utf8 && end - next >= 3 && *next >= 0xE1 && *next != 0xED &&
            *next <= 0xEF && (next[1] & 0xC0) == 0x80 && (next[2] & 0xC0) == 0x80) {
            // Three bytes without an overlong form or a surrogate to rule out: Chinese, most of
            // the time.
            // Sixteen bits, which spares the lookup its test for the planes beyond the first.
            const auto codePoint = static_cast<char16_t>(
                (*next & 0x0FU) << 12 | (next[1] & 0x3FU) << 6 | (next[2] & 0x3FU));
            writer.putPair(codePage936PairOrPlaceholder(pairOf, codePoint));
            next += 3;
            continue;
        }
        char32_t codePoint = 0;
        const int length = from == InputEncoding::codePage936 ? codePage936Length(next, end)
                                                              : utf8Length(next, end, codePoint);
        if (length < 0 && !atEnd) {
            break;
        }
        if (length <= 0) {
            // A code page 936 lead byte with a high next byte that is no character takes that
            // byte with it: read again, it would pair with the byte after it instead.
            const bool pairOfTwo = from == InputEncoding::codePage936 && length == 0 &&
                                   *next >= 0x81 && *next <= 0xFE && end - next >= 2 &&
                                   next[1] >= 0x80;
            const int taken = pairOfTwo ? 2 : 1;
            for (int index = 0; index < taken; ++index) {
                writer.putPlaceholder();
            }
            invalidBytes += static_cast<std::uint64_t>(taken);
            next += taken;
        } else if (length == 1) {
            writer.put(*next++);
        } else if (from == InputEncoding::codePage936) {
            writer.put(next[0]);
            writer.put(next[1]);
            next += 2;
        } else {
            writer.putPair(codePage936PairOrPlaceholder(pairOf, codePoint));
            next += length;
        }
    }
    return {static_cast<std::size_t>(next - begin), writer.written()};
}

// memcpy, but for an empty view too, whose data may be null.
void copyInto(char* out, std::string_view bytes) noexcept {
    if (!bytes.empty()) {
        std::memcpy(out, bytes.data(), bytes.size());
    }
}

}  // namespace

std::size_t CodePage936Reader::read(std::string_view bytes, char* out) {
    std::size_t written = 0;
    if (keptLength_ > 0) {
        // The kept bytes and enough of the new ones to finish any character; what the kept
        // character does not take is read again from `bytes`.
        char joined[2 * longestSequence];
        const std::size_t taken = std::min(bytes.size(), longestSequence);
        copyInto(joined, std::string_view(kept_, keptLength_));
        copyInto(joined + keptLength_, bytes.substr(0, taken));
        const std::string_view joinedView(joined, keptLength_ + taken);
        const Progress progress = readSome(from_, joinedView, false, out, invalidBytes_);
        written = progress.written;
        if (progress.read < keptLength_) {
            // Still unfinished: `bytes` was too short to tell.
            const std::string_view unread = joinedView.substr(progress.read);
            copyInto(kept_, unread);
            keptLength_ = unread.size();
            return written;
        }
        bytes.remove_prefix(progress.read - keptLength_);
        keptLength_ = 0;
    }
    const Progress progress = readSome(from_, bytes, false, out + written, invalidBytes_);
    const std::string_view unread = bytes.substr(progress.read);
    copyInto(kept_, unread);
    keptLength_ = unread.size();
    return written + progress.written;
}

std::size_t CodePage936Reader::finish(char* out) {
    const Progress progress =
        readSome(from_, std::string_view(kept_, keptLength_), true, out, invalidBytes_);
    keptLength_ = 0;
    return progress.written;
}

void CodePage936Reader::read(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + roomFor(bytes.size()));
    out.resize(start + read(bytes, out.data() + start));
}

void CodePage936Reader::finish(std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + roomFor(0));
    out.resize(start + finish(out.data() + start));
}

ReadText readAsCodePage936(InputEncoding from, std::string_view bytes) {
    CodePage936Reader reader(from);
    std::string read;
    reader.read(bytes, read);
    reader.finish(read);
    return {text::ByteText(read), reader.invalidBytes()};
}

}  // namespace encoding
