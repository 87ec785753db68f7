#include "cli/stream_translation.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "morse/code_table.h"
#include "morse/decoder.h"
#include "morse/encoder.h"
#include "morse/mark_variants.h"
#include "text/character_rule.h"

namespace cli {

namespace {

constexpr std::size_t longestCode =
    std::ranges::max_element(morse::codeTable, {}, [](auto& entry) { return entry.code.size(); })
        -> code.size();

// The ASCII mark that each character of code page 936 stands for when decoding, by its bytes
// (a one-byte character in the high byte's place is 00), or 00 where it is none.
constexpr auto markOfCharacter = [] {
    std::array<char, 0x10000> marks{};
    for (const morse::MarkVariant& row : morse::markVariants) {
        const auto first = static_cast<unsigned char>(row.variant[0]);
        const std::size_t index =
            row.variant.size() == 1
                ? first
                : std::size_t{first} << 8 | static_cast<unsigned char>(row.variant[1]);
        marks[index] = row.replacement[0];
    }
    return marks;
}();

// Rewrites the look-alike marks of the text from `begin` to `end`, which starts a character and
// holds whole characters only, into their ASCII marks, as the decoder's own rewriting does, so
// that separators are looked for in what the decoder cuts. Returns the new end.
char* rewriteMarks(char* const begin, const char* const end) {
    // Morse code in ASCII has neither lead bytes nor asterisks, and stays as it is: eight bytes at
    // a time are passed over until the first that may change.
    constexpr std::uint64_t lowBits = 0x0101010101010101U;
    constexpr std::uint64_t highBits = 0x8080808080808080U;
    const char* read = begin;
    while (end - read >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, read, sizeof word);
        const std::uint64_t asterisks = word ^ (lowBits * '*');
        if (((word | ((asterisks - lowBits) & ~asterisks)) & highBits) != 0) {
            break;
        }
        read += 8;
    }
    char* write = begin + (read - begin);
    while (read != end) {
        const auto byte = static_cast<unsigned char>(*read);
        if (!text::isLeadByte(byte)) {
            const char mark = markOfCharacter[byte];
            *write++ = mark != 0 ? mark : static_cast<char>(byte);
            ++read;
            continue;
        }
        const char mark =
            markOfCharacter[std::size_t{byte} << 8 | static_cast<unsigned char>(read[1])];
        if (mark != 0) {
            *write++ = mark;
        } else {
            *write++ = read[0];
            *write++ = read[1];
        }
        read += 2;
    }
    return write;
}

struct Cuts {
    std::size_t firstEnd = std::string_view::npos;  // where the first separator found ends
    std::size_t lastEnd = std::string_view::npos;   // where the last one ends
    std::size_t resumeAt = 0;                       // where the search goes on with more text
};

// The separators that the decoder's cutting finds in `text` from `from` on, which it reaches
// without having found one that reaches past it: left to right, never overlapping, at character
// boundaries. Stops where too few bytes are left to tell whether one begins.
[[nodiscard]] Cuts findCuts(std::string_view text, std::size_t from, std::string_view separator) {
    Cuts cuts;
    const std::size_t length = separator.size();
    if (length == 0) {
        cuts.resumeAt = text.size();
        return cuts;
    }
    const auto record = [&cuts](std::size_t end) {
        if (cuts.firstEnd == std::string_view::npos) {
            cuts.firstEnd = end;
        }
        cuts.lastEnd = end;
    };
    std::size_t position = from;
    if (static_cast<unsigned char>(separator[0]) < 0x40) {
        // A byte below 40 is never the second byte of a pair, so wherever the separator occurs,
        // it occurs at a character boundary.
        if (length == 1) {
            const std::size_t first = text.find(separator[0], position);
            if (first != std::string_view::npos) {
                cuts.firstEnd = first + 1;
                cuts.lastEnd = text.rfind(separator[0]) + 1;
            }
            cuts.resumeAt = text.size();
            return cuts;
        }
        for (std::size_t found = text.find(separator, position); found != std::string_view::npos;
             found = text.find(separator, position)) {
            position = found + length;
            record(position);
        }
        cuts.resumeAt =
            text.size() >= length ? std::max(position, text.size() - length + 1) : position;
        return cuts;
    }
    while (text.size() - position >= length) {
        if (text.compare(position, length, separator) == 0) {
            position += length;
            record(position);
        } else {
            position += text::isLeadByte(static_cast<unsigned char>(text[position])) ? 2U : 1U;
        }
    }
    cuts.resumeAt = position;
    return cuts;
}

void writeInEncoding(std::string_view codePage936, encoding::InputEncoding textEncoding, bool ascii,
                     std::string& converted, ByteSink& sink) {
    if (codePage936.empty()) {
        return;
    }
    if (ascii || textEncoding == encoding::InputEncoding::codePage936) {
        sink.write(codePage936);
        return;
    }
    converted.clear();
    encoding::appendUtf8FromCodePage936(codePage936, converted);
    sink.write(converted);
}

}  // namespace

StreamTranslation::StreamTranslation(Direction direction, encoding::InputEncoding textEncoding,
                                     std::string_view separator)
    : direction_(direction), textEncoding_(textEncoding), reader_(textEncoding) {
    encoding::ReadText read = encoding::readAsCodePage936(textEncoding, separator);
    separator_ = std::move(read.text);
    separatorInvalidBytes_ = read.invalidBytes;
    // Decoding writes characters of the code table only; encoding codes and the separator.
    const std::string_view separatorBytes = separator_.bytes();
    outputIsAscii_ = direction == Direction::decode ||
                     std::none_of(separatorBytes.begin(), separatorBytes.end(), [](char byte) {
                         return text::isLeadByte(static_cast<unsigned char>(byte));
                     });
}

char* TextBuffer::roomAtEnd(std::size_t count) {
    if (capacity_ - size_ < count) {
        const std::size_t capacity = std::max(size_ + count, 2 * capacity_);
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(bytes.get(), bytes_.get(), size_);
        }
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }
    return bytes_.get() + size_;
}

void TextBuffer::dropFront(std::size_t count) noexcept {
    if (count < size_) {
        std::memmove(bytes_.get(), bytes_.get() + count, size_ - count);
    }
    size_ -= std::min(count, size_);
}

std::size_t StreamTranslation::blockSize() const noexcept {
    constexpr std::size_t largest = std::size_t{1} << 20;
    if (direction_ == Direction::decode) {
        return largest;
    }
    // A byte of input gives at most a code and the separator, and a placeholder two of them.
    constexpr std::size_t outputBudget = std::size_t{16} << 20;
    const std::size_t mostPerByte = 2 * (longestCode + separator_.size());
    return std::clamp<std::size_t>(outputBudget / mostPerByte, 1, largest);
}

void StreamTranslation::readInto(std::string_view bytes, bool atEnd) {
    const std::size_t before = read_.size();
    char* const room = read_.roomAtEnd(encoding::CodePage936Reader::roomFor(bytes.size()));
    const std::size_t written = atEnd ? reader_.finish(room) : reader_.read(bytes, room);
    if (direction_ == Direction::decode) {
        read_.keepFirst(before +
                        static_cast<std::size_t>(rewriteMarks(room, room + written) - room));
    } else {
        read_.grow(written);
    }
}

void StreamTranslation::translate(std::string_view bytes, ByteSink& sink) {
    readInto(bytes, false);
    if (direction_ == Direction::encode) {
        encodeRead(sink);
    } else {
        decodeRead(false, sink);
    }
}

void StreamTranslation::finish(ByteSink& sink) {
    readInto({}, true);
    if (direction_ == Direction::encode) {
        encodeRead(sink);
    } else {
        decodeRead(true, sink);
    }
}

void StreamTranslation::encodeRead(ByteSink& sink) {
    if (read_.size() == 0) {
        return;
    }
    // The text read ends at a character boundary, and the encoder reads character by character.
    const text::ByteText morse = morse::encodeToMorse(text::ByteText(read_.view()), separator_);
    read_.keepFirst(0);
    writeInEncoding(morse.bytes(), textEncoding_, outputIsAscii_, converted_, sink);
}

void StreamTranslation::decodeRead(bool atEnd, ByteSink& sink) {
    const Cuts cuts = findCuts(read_.view(), cutFrom_, separator_.bytes());
    cutFrom_ = cuts.resumeAt;
    if (cuts.lastEnd != std::string_view::npos) {
        // A separator just found ends the spoiled piece; the pieces after it are whole.
        decodePieces(pieceSpoiled_ ? cuts.firstEnd : 0, cuts.lastEnd, sink);
        read_.dropFront(cuts.lastEnd);
        cutFrom_ -= cuts.lastEnd;
        pieceSpoiled_ = false;
    }
    if (atEnd) {
        // No separator begins in what is left: it is the last piece.
        if (!pieceSpoiled_) {
            decodePieces(0, read_.size(), sink);
        }
        read_.keepFirst(0);
        cutFrom_ = 0;
        pieceSpoiled_ = false;
    } else if (pieceSpoiled_ || cutFrom_ > longestCode) {
        // What comes before cutFrom_ belongs to the piece being read, which is already too long
        // to be a code; only where it ends still matters.
        read_.dropFront(cutFrom_);
        cutFrom_ = 0;
        pieceSpoiled_ = true;
    }
}

void StreamTranslation::decodePieces(std::size_t from, std::size_t to, ByteSink& sink) {
    if (from >= to) {
        return;
    }
    const text::ByteText plain =
        morse::decodeFromMorse(text::ByteText(read_.view().substr(from, to - from)), separator_);
    writeInEncoding(plain.bytes(), textEncoding_, outputIsAscii_, converted_, sink);
}

std::string translateWholeText(Direction direction, encoding::InputEncoding textEncoding,
                               std::string_view input, std::string_view separator) {
    const encoding::ReadText text = encoding::readAsCodePage936(textEncoding, input);
    const encoding::ReadText readSeparator = encoding::readAsCodePage936(textEncoding, separator);
    const text::ByteText translation = direction == Direction::encode
                                           ? morse::encodeToMorse(text.text, readSeparator.text)
                                           : morse::decodeFromMorse(text.text, readSeparator.text);
    std::string output;
    if (textEncoding == encoding::InputEncoding::utf8) {
        encoding::appendUtf8FromCodePage936(translation.bytes(), output);
    } else {
        output = translation.bytes();
    }
    return output;
}

}  // namespace cli
