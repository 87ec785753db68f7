#pragma once

// Reads bytes of code page 936 or UTF-8 that arrive in pieces of any size as code page 936 text
// that the translations can take: every character is whole and none is the zero byte. A character
// cut by the end of a piece waits for the next one.
//
// The one rule for bytes that are not part of a character of the input encoding: each such byte
// is read as the placeholder 〓 (A1 FE), which no code, look-alike mark or full-width form knows,
// and is counted. Such bytes are
//  - in either encoding: the zero byte, which a text cannot hold, and a character cut short by the
//    end of the input;
//  - in code page 936: 80 and FF, a lead byte whose next byte is below 80 (that byte is read
//    again on its own), and a lead byte with a next byte of 80 or above that together are no
//    character (both bytes);
//  - in UTF-8: any byte that does not begin a well-formed sequence (no overlong forms, no
//    surrogates, nothing beyond U+10FFFF); the bytes after it are read again.
// UTF-8 characters take the same road as the window's UTF-16 text: codePage936FromUtf16 of their
// UTF-16 form, so one that code page 936 cannot hold becomes the placeholder there too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "encoding/code_page_936.h"
#include "text/byte_text.h"

namespace encoding {

enum class InputEncoding { codePage936, utf8 };

class CodePage936Reader {
public:
    explicit CodePage936Reader(InputEncoding from) noexcept : from_(from) {}

    // Appends to `out` the code page 936 form of every character that `bytes` completes, after
    // the bytes kept from the previous call. A character that `bytes` leaves unfinished is kept.
    void read(std::string_view bytes, std::string& out);

    // Appends what is kept, which the end of the input leaves unfinished: placeholders.
    void finish(std::string& out);

    // As read and finish, into `out`, which has room for roomFor(bytes.size()) bytes; they
    // return how many bytes they wrote. For a caller that keeps its own storage.
    [[nodiscard]] std::size_t read(std::string_view bytes, char* out);
    [[nodiscard]] std::size_t finish(char* out);

    // At most two bytes (a placeholder) for each byte given and each byte kept.
    [[nodiscard]] static constexpr std::size_t roomFor(std::size_t count) noexcept {
        return 2 * (count + longestSequence);
    }

    // The bytes read as placeholders so far.
    [[nodiscard]] std::uint64_t invalidBytes() const noexcept { return invalidBytes_; }

private:
    static constexpr std::size_t longestSequence = 4;

    InputEncoding from_;
    char kept_[longestSequence] = {};
    std::size_t keptLength_ = 0;
    std::uint64_t invalidBytes_ = 0;
};

// A whole text read in one piece, and how many of its bytes were read as placeholders.
struct ReadText {
    text::ByteText text;
    std::uint64_t invalidBytes = 0;
};

[[nodiscard]] ReadText readAsCodePage936(InputEncoding from, std::string_view bytes);

}  // namespace encoding
