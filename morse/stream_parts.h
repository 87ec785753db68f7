#pragma once

// The few ways into the encoder and the decoder that a translation arriving in pieces needs
// (morse/translation_stream.h): writing into storage the caller keeps, and where the decoder's
// cutting falls. Internal to morse/; each gives exactly what encodeToMorse and decodeFromMorse
// give for the same text.

#include <cstddef>
#include <memory>
#include <string_view>

namespace morse::detail {

// decodeFromMorse of `input` written at `out`, which has room for input.size() + 1 bytes;
// returns how many bytes the characters take (the byte after them may have been written too).
[[nodiscard]] std::size_t decodeFromMorseInto(std::string_view input, std::string_view separator,
                                              char* out);

inline constexpr std::size_t noCut = static_cast<std::size_t>(-1);

// Where the decoder's cutting of `input` by `separator` falls, for input and separator that are
// code page 936 text of whole characters (where the cutting always stays on the input's own
// character boundaries, so that the text after a cut decodes as a text of its own).
struct Cuts {
    std::size_t firstEnd = noCut;  // where the first separator found ends
    std::size_t lastEnd = noCut;   // where the last one ends
    std::size_t nonEmptyPieces =
        0;  // of the pieces that end at a separator; empty before the first
};

// None for an empty separator.
[[nodiscard]] Cuts findCuts(std::string_view input, std::string_view separator);

enum class LineBreaks { leftOut, kept };

// encodeToMorse for one separator, set up once and used on many texts, written into storage the
// caller keeps. With line breaks kept, every LF and CR is written as it is, so that the lines of a
// text whose every CR begins a CR LF are encoded in one call, each followed by its break.
class PieceEncoder {
public:
    explicit PieceEncoder(std::string_view separator, LineBreaks lineBreaks = LineBreaks::leftOut);
    PieceEncoder(const PieceEncoder&) = delete;
    PieceEncoder& operator=(const PieceEncoder&) = delete;
    ~PieceEncoder();

    // The most bytes that the translation of `length` bytes can take.
    [[nodiscard]] std::size_t bound(std::size_t length) const noexcept;

    // encodeToMorse of `input` written at `out`, which has room for bound(input.size()) bytes;
    // returns the end of what it wrote.
    [[nodiscard]] char* encode(std::string_view input, char* out) const;

private:
    struct Slots;
    std::unique_ptr<const Slots> slots_;
};

}  // namespace morse::detail
