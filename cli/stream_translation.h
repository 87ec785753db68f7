#pragma once

// The translations of morse/ over files and pipes: bytes in the chosen encoding arrive in blocks
// of any size and leave as the bytes that the whole text's translation gives
// (morse/translation_stream.h says how lines, whole texts and word gaps are read). Input,
// separator, gap and output are in the chosen encoding; the translation itself sees code page 936
// (encoding/code_page_936_reader.h says how bytes that are no character are read).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "encoding/code_page_936_reader.h"
#include "morse/translation_stream.h"

namespace cli {

enum class Direction { encode, decode };

struct TranslationSettings {
    Direction direction = Direction::encode;
    encoding::InputEncoding textEncoding = encoding::InputEncoding::utf8;
    std::string separator = " ";  // bytes in textEncoding
    std::string wordGap;          // bytes in textEncoding; empty: no word gaps
    bool wholeText = false;       // false: each line by itself (a line ends at LF or CR LF)
};

// Where translated bytes go, in the order they come.
class ByteSink {
public:
    virtual void write(std::string_view bytes) = 0;

protected:
    ~ByteSink() = default;
};

class StreamTranslation {
public:
    explicit StreamTranslation(const TranslationSettings& settings);

    // Translates what `bytes` completes and writes it to `sink`, in one write at most.
    void translate(std::string_view bytes, ByteSink& sink);

    // Translates what the end of the input completes.
    void finish(ByteSink& sink);

    // Bytes of the input, the separator and the gap read as placeholders.
    [[nodiscard]] std::uint64_t invalidBytes() const noexcept {
        return reader_.invalidBytes() + settingsInvalidBytes_;
    }

    // Decoding: the pieces that were not empty and no code; 0 when encoding.
    [[nodiscard]] std::uint64_t piecesLeftOut() const noexcept { return stream_.piecesLeftOut(); }

    // How many input bytes to hand to `translate` at a time, so that the translation of a block
    // stays within a few MiB whatever the separator and gap.
    [[nodiscard]] std::size_t blockSize() const noexcept;

    // How many bytes of text wait between blocks.
    [[nodiscard]] std::size_t heldBytes() const noexcept { return stream_.heldBytes(); }

private:
    void write(std::string_view codePage936, ByteSink& sink);

    encoding::InputEncoding textEncoding_;
    encoding::CodePage936Reader reader_;
    std::uint64_t settingsInvalidBytes_;
    morse::TranslationStream stream_;
    bool outputIsAscii_;            // so the same in every encoding
    std::unique_ptr<char[]> read_;  // code page 936 text of the block being translated
    std::size_t readCapacity_ = 0;
    std::string converted_;  // output on its way to another encoding
};

// The translation of a whole text in one piece, the way the window's command makes it for each
// line, or for the whole text, and for each part between word gaps: what the stream must equal.
[[nodiscard]] std::string translateWholeText(const TranslationSettings& settings,
                                             std::string_view input);

}  // namespace cli
