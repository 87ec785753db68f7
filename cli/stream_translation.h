#pragma once

// The translations of morse/ over a text that arrives in blocks of any size, giving exactly the
// bytes that the whole text would: what the window's command appends for the same text and
// separator. Input, separator and output are in the chosen encoding; the translation itself sees
// code page 936 (encoding/code_page_936_reader.h says how bytes that are no character are read).
//
// What waits between blocks: a character cut in two, and when decoding the piece of Morse code
// after the last separator, up to the longest code, with as many bytes as a separator could still
// begin with. Memory stays bounded whatever the input.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "encoding/code_page_936_reader.h"
#include "text/byte_text.h"

namespace cli {

enum class Direction { encode, decode };

// What to translate and how: the separator and the word gap are bytes in textEncoding.
struct TranslationSettings {
    Direction direction = Direction::encode;
    encoding::InputEncoding textEncoding = encoding::InputEncoding::utf8;
    std::string separator = " ";
    std::string wordGap;     // empty: no word gaps
    bool wholeText = false;  // false: each line by itself (a line ends at LF or CR LF)
};

// Where translated bytes go, in the order they come.
class ByteSink {
public:
    virtual void write(std::string_view bytes) = 0;

protected:
    ~ByteSink() = default;
};

// Text that grows at its end and is taken from its front, in storage that is kept, so that
// block after block costs no clearing of fresh memory.
class TextBuffer {
public:
    [[nodiscard]] std::string_view view() const noexcept { return {bytes_.get(), size_}; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] char* data() noexcept { return bytes_.get(); }
    // Room for `count` more bytes after the text; `grow` then counts those that were written.
    [[nodiscard]] char* roomAtEnd(std::size_t count);
    void grow(std::size_t count) noexcept { size_ += count; }
    // The first `size` bytes (at most the text and the room written) are the text.
    void keepFirst(std::size_t size) noexcept { size_ = size; }
    void dropFront(std::size_t count) noexcept;

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

class StreamTranslation {
public:
    StreamTranslation(Direction direction, encoding::InputEncoding textEncoding,
                      std::string_view separator);
    explicit StreamTranslation(const TranslationSettings& settings)
        : StreamTranslation(settings.direction, settings.textEncoding, settings.separator) {}

    // Translates what `bytes` completes and writes it to `sink`.
    void translate(std::string_view bytes, ByteSink& sink);

    // Translates what the end of the input completes.
    void finish(ByteSink& sink);

    // Bytes of the input and of the separator read as placeholders.
    [[nodiscard]] std::uint64_t invalidBytes() const noexcept {
        return reader_.invalidBytes() + separatorInvalidBytes_;
    }

    // Decoding: the pieces that were not empty and no code, left out of the result.
    [[nodiscard]] std::uint64_t piecesLeftOut() const noexcept { return 0; }

    // How many input bytes to hand to `translate` at a time, so that the translation of a block
    // stays within a few MiB whatever the separator.
    [[nodiscard]] std::size_t blockSize() const noexcept;

private:
    void readInto(std::string_view bytes, bool atEnd);
    void encodeRead(ByteSink& sink);
    void decodeRead(bool atEnd, ByteSink& sink);
    void decodePieces(std::size_t from, std::size_t to, ByteSink& sink);

    Direction direction_;
    encoding::InputEncoding textEncoding_;
    encoding::CodePage936Reader reader_;
    text::ByteText separator_;
    std::uint64_t separatorInvalidBytes_ = 0;
    TextBuffer read_;            // code page 936 text read and not yet translated
    std::string converted_;      // output on its way to another encoding
    bool outputIsAscii_ = true;  // so the same in every encoding
    // Decoding: read_ begins where the piece being read begins, unless pieceSpoiled_, when its
    // beginning is gone; no separator begins before cutFrom_.
    std::size_t cutFrom_ = 0;
    bool pieceSpoiled_ = false;
};

// The translation of a whole text in one piece, the way the window's command makes it: what the
// stream must equal.
[[nodiscard]] std::string translateWholeText(Direction direction,
                                             encoding::InputEncoding textEncoding,
                                             std::string_view input, std::string_view separator);

}  // namespace cli
