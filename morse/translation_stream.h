#pragma once

// The translations of a text that arrives in pieces of any size, giving exactly the bytes that
// the translations of the whole text give, in memory bounded whatever the text. The stream owns
// what waits between pieces: when decoding, the piece of code after the last separator, kept up
// to the longest code and, past that, only as far as a separator or word gap could still begin.
//
// A text is read as lines, or as one whole text:
//  - Lines: a line ends at LF or CR LF (the CR belongs to the break; a CR before anything else is
//    text). Each line is translated by itself, and its break is written after it as it came. A
//    last line without a break gets none; an empty line gives its break alone.
//  - Whole text: line breaks are characters like any other, as the window reads its box.
//
// Word gaps, when given: encoding writes the gap in place of each run of ASCII spaces; decoding
// first cuts each line (or the whole text) at the gap, at character boundaries from left to right
// and before look-alike marks are read, decodes each part by itself and joins the parts with one
// space. An empty gap is none. A gap that holds a line break or equals the separator, or in lines
// a separator that holds one, is the caller's to refuse: the stream translates with it all the
// same (a line break in either then never matches within a line).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/byte_text.h"

namespace morse {

namespace detail {
class PieceEncoder;
struct Cuts;
}  // namespace detail

enum class StreamDirection { encode, decode };

struct StreamSettings {
    StreamDirection direction = StreamDirection::encode;
    text::ByteText separator;
    text::ByteText wordGap;  // empty: no word gaps
    bool wholeText = false;
};

class TranslationStream {
public:
    explicit TranslationStream(const StreamSettings& settings);
    TranslationStream(const TranslationStream&) = delete;
    TranslationStream& operator=(const TranslationStream&) = delete;
    ~TranslationStream();

    // The translation of what `text`, code page 936 text of whole characters, completes. The
    // bytes are the stream's, good until the next call.
    [[nodiscard]] std::string_view translate(std::string_view text);

    // The translation of what the end of the text completes; the stream then starts afresh.
    [[nodiscard]] std::string_view finish();

    // Decoding: how many pieces that were not empty were no code and so were left out. The empty
    // piece after a separator that ends a line or part is none (every encoding ends so); 0 when
    // encoding.
    [[nodiscard]] std::uint64_t piecesLeftOut() const noexcept { return piecesLeftOut_; }

    // How many bytes of text the stream holds between pieces.
    [[nodiscard]] std::size_t heldBytes() const noexcept { return held_.size(); }

    // The most bytes that the translation of `length` bytes of text can take.
    [[nodiscard]] std::size_t outputBound(std::size_t length) const noexcept;

private:
    class Output;

    void encode(std::string_view text, Output& out);
    void encodeLine(std::string_view line, Output& out);
    void decode(std::string_view text, bool atEnd, Output& out);
    [[nodiscard]] bool decodeLinesAtOnce(std::string_view lines, Output& out);
    void decodeLine(std::string_view line, Output& out);
    [[nodiscard]] std::string_view decodePartsBeforeGaps(std::string_view text, Output& out);
    void decodePart(std::string_view part, Output& out);
    void decodePart(std::string_view part, detail::Cuts cuts, Output& out);
    void decodeHeld(Output& out);

    StreamSettings settings_;
    std::unique_ptr<const detail::PieceEncoder> encoder_;  // when encoding
    // When encoding lines without gaps: the same, writing LF and CR as they are.
    std::unique_ptr<const detail::PieceEncoder> lineEncoder_;
    std::size_t holdLimit_;  // held_ beyond this, without a cut, forgets the front of its piece
    std::size_t keptOfLongPiece_;  // what may still hold the beginning of a separator or gap
    std::string held_;             // text read and not yet translated
    // Decoding: the first piece of held_ is the end of one already counted as left out.
    bool pieceSpoiled_ = false;
    std::size_t nextLookAt_ = 0;  // decoding: the size of held_ at which to translate from it
    // Encoding: the last character read was an ASCII space (so a gap was written for its run).
    bool inSpaceRun_ = false;
    std::uint64_t piecesLeftOut_ = 0;
    std::unique_ptr<char[]> output_;
    std::size_t outputCapacity_ = 0;
    std::unique_ptr<char[]> scratch_;  // decoding lines at once: the text cut, its characters
    std::size_t scratchCapacity_ = 0;
};

}  // namespace morse
