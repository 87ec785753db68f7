#include "encoding/code_page_936_reader.h"

#include <algorithm>
#include <cstring>

#include "encoding/code_page_936.h"

namespace encoding {

namespace {

// Where a reading stopped: how many bytes it took and wrote.
struct Progress {
    std::size_t read = 0;
    std::size_t written = 0;
};

// The most that one input byte can become: a placeholder.
constexpr std::size_t mostWrittenPerByte = 2;

constexpr std::uint64_t highBits = 0x8080808080808080U;
constexpr std::uint64_t lowBits = 0x0101010101010101U;

// Whether the eight bytes are all ASCII and none of them is zero, the case that is copied as it
// is. A zero byte borrows from the byte above it only when it is zero itself, so the test needs
// no exact count of zeros.
[[nodiscard]] bool plainAscii(const unsigned char* bytes) noexcept {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ((word | (word - lowBits)) & highBits) == 0;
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
    if (lead == 0x80 || lead == 0xFF) {
        return 0;
    }
    if (end - next < 2) {
        return -1;
    }
    return characterOfCodePage936Pair(lead, next[1]) != u'\uFFFD' ? 2 : 0;
}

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

// Reads from `bytes` into `out` (room for mostWrittenPerByte bytes for each byte read) up to
// the end, or up to a character that the end leaves unfinished unless `atEnd`.
Progress readSome(InputEncoding from, std::string_view bytes, bool atEnd, char* out,
                  std::uint64_t& invalidBytes) noexcept {
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const auto* next = begin;
    Writer writer(out);
    while (next != end) {
        if (end - next >= 8 && plainAscii(next)) {
            writer.putEight(next);
            next += 8;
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
            const std::uint16_t pair =
                codePoint > 0xFFFF ? 0 : codePage936PairOf(static_cast<char16_t>(codePoint));
            if (pair != 0) {
                writer.putPair(pair);
            } else {
                writer.putPlaceholder();
            }
            next += length;
        }
    }
    return {static_cast<std::size_t>(next - begin), writer.written()};
}

// Runs `readSome` into room made at the end of `out`, and gives back what it did not read.
std::string_view readInto(InputEncoding from, std::string_view bytes, bool atEnd, std::string& out,
                          std::uint64_t& invalidBytes) {
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * mostWrittenPerByte);
    const Progress progress = readSome(from, bytes, atEnd, out.data() + start, invalidBytes);
    out.resize(start + progress.written);
    return bytes.substr(progress.read);
}

}  // namespace

void CodePage936Reader::read(std::string_view bytes, std::string& out) {
    if (keptLength_ > 0) {
        // The kept bytes and enough of the new ones to finish any character; what the kept
        // character does not take is read again from `bytes`.
        char joined[2 * longestSequence];
        const std::size_t taken = std::min(bytes.size(), longestSequence);
        std::memcpy(joined, kept_, keptLength_);
        std::memcpy(joined + keptLength_, bytes.data(), taken);
        const std::string_view unread = readInto(
            from_, std::string_view(joined, keptLength_ + taken), false, out, invalidBytes_);
        const std::size_t readOfJoined = keptLength_ + taken - unread.size();
        if (readOfJoined < keptLength_) {
            // Still unfinished: `bytes` was too short to tell.
            std::memcpy(kept_, unread.data(), unread.size());
            keptLength_ = unread.size();
            return;
        }
        bytes.remove_prefix(readOfJoined - keptLength_);
        keptLength_ = 0;
    }
    const std::string_view unread = readInto(from_, bytes, false, out, invalidBytes_);
    std::memcpy(kept_, unread.data(), unread.size());
    keptLength_ = unread.size();
}

void CodePage936Reader::finish(std::string& out) {
    (void)readInto(from_, std::string_view(kept_, keptLength_), true, out, invalidBytes_);
    keptLength_ = 0;
}

ReadText readAsCodePage936(InputEncoding from, std::string_view bytes) {
    CodePage936Reader reader(from);
    std::string read;
    reader.read(bytes, read);
    reader.finish(read);
    return {text::ByteText(read), reader.invalidBytes()};
}

void appendUtf8FromCodePage936(std::string_view bytes, std::string& out) {
    const std::size_t start = out.size();
    // A byte below 80 gives one byte, a pair at most three, a lone lead byte three (U+FFFD).
    out.resize(start + bytes.size() * 3);
    char* const begin = out.data() + start;
    char* write = begin;
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = next + bytes.size();
    while (next != end) {
        if (end - next >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, next, sizeof word);
            if ((word & highBits) == 0) {
                std::memcpy(write, next, 8);
                write += 8;
                next += 8;
                continue;
            }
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
    out.resize(start + static_cast<std::size_t>(write - begin));
}

}  // namespace encoding
