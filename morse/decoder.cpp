#include "morse/decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "morse/code_index.h"
#include "morse/decoder_reading.h"
#include "morse/stream_parts.h"
#include "simd/block_reading.h"
#include "text/character_rule.h"
#include "text/text_memory.h"

namespace morse {
namespace {

using detail::BlockMask;
using detail::blockSize;
using detail::MarkMasks;

// ---- Any input, any separator, a byte at a time ------------------------------------------------

// Reads the input as the mark rewriting leaves it, without building that text: a look-alike
// mark reads as its one ASCII byte, every other character as its own bytes, and a lone lead
// byte at the end is gone (the rewriting of the one-byte asterisk drops it). The cutting that
// follows works on these bytes with character boundaries of its own, which after a separator
// may fall on the second byte of a pair, so the reader goes byte by byte.
class RewrittenMarks {
public:
    explicit RewrittenMarks(std::string_view input) noexcept : input_(input) {}

    [[nodiscard]] bool atEnd() const noexcept {
        return next_ == input_.size() ||
               (!inPair_ && next_ + 1 == input_.size() && text::isLeadByte(byteAt(next_)));
    }

    [[nodiscard]] char current() const noexcept {
        const unsigned char byte = byteAt(next_);
        if (inPair_) {
            return static_cast<char>(byte);
        }
        if (!text::isLeadByte(byte)) {
            return detail::markOfByte(static_cast<char>(byte));
        }
        const char mark = detail::markOfPair(byte, byteAt(next_ + 1));
        return mark != 0 ? mark : static_cast<char>(byte);
    }

    // Where the next byte to read stands in the input.
    [[nodiscard]] std::size_t position() const noexcept { return next_; }

    void advance() noexcept {
        const unsigned char byte = byteAt(next_);
        if (inPair_ || !text::isLeadByte(byte)) {
            inPair_ = false;
            ++next_;
        } else if (detail::markOfPair(byte, byteAt(next_ + 1)) != 0) {
            next_ += 2;
        } else {
            inPair_ = true;
            ++next_;
        }
    }

private:
    [[nodiscard]] unsigned char byteAt(std::size_t index) const noexcept {
        return static_cast<unsigned char>(input_[index]);
    }

    std::string_view input_;
    std::size_t next_ = 0;
    bool inPair_ = false;  // next_ is the second byte of a pair that stays as it is
};

// The input as it stands, for the common case of an input without look-alike marks or lead
// bytes, where the rewriting changes nothing.
class PlainBytes {
public:
    explicit PlainBytes(std::string_view input) noexcept : input_(input) {}
    [[nodiscard]] bool atEnd() const noexcept { return next_ == input_.size(); }
    [[nodiscard]] char current() const noexcept { return input_[next_]; }
    void advance() noexcept { ++next_; }

private:
    std::string_view input_;
    std::size_t next_ = 0;
};

// Whether `separator` (not empty) stands at the reader's position; if so, moves past it.
template <class Reader>
[[nodiscard]] bool skipSeparator(Reader& reader, std::string_view separator) noexcept {
    if (reader.current() != separator[0]) {
        return false;
    }
    Reader ahead = reader;
    for (const char expected : separator) {
        if (ahead.atEnd() || ahead.current() != expected) {
            return false;
        }
        ahead.advance();
    }
    reader = ahead;
    return true;
}

// What one byte adds to the key of its piece: bit 0 is the mark (0 dot, 1 dash), bit 1 says
// that the byte is no mark at all.
inline constexpr std::array<unsigned char, 256> markBitsOf = [] {
    std::array<unsigned char, 256> bits{};
    bits.fill(2);
    bits['.'] = 0;
    bits['-'] = 1;
    return bits;
}();

// Builds one piece's code key byte by byte as it is read, so that no piece is ever copied. The
// key and the checks are plain arithmetic rather than a table walk, so that each byte does not
// wait for the lookup of the one before it.
class PieceKey {
public:
    void add(char byte) noexcept {
        const unsigned bits = markBitsOf[static_cast<unsigned char>(byte)];
        key_ = key_ * 2 + (bits & 1U);
        notCode_ |= bits >> 1U;
        ++length_;
    }
    // The character of the piece read so far, or 0; then starts the next piece.
    [[nodiscard]] char take() noexcept {
        const bool code = notCode_ == 0 && length_ <= detail::longestCode;
        const char character = detail::characterOfKey[code ? key_ : 0];
        *this = PieceKey();
        return character;
    }

private:
    unsigned key_ = 1;  // a marker bit above the marks; wraps harmlessly past seven of them
    unsigned notCode_ = 0;
    std::size_t length_ = 0;
};

template <class Reader, class Sink>
void decodePieces(Reader reader, std::string_view separator, Sink& sink) {
    PieceKey piece;
    while (!reader.atEnd()) {
        if (!separator.empty() && skipSeparator(reader, separator)) {
            sink.put(piece.take());
            continue;
        }
        const char byte = reader.current();
        piece.add(byte);
        reader.advance();
        // A lead byte takes the next byte into the piece unseen, so no separator starts there.
        if (text::isLeadByte(static_cast<unsigned char>(byte)) && !reader.atEnd()) {
            piece.add(reader.current());
            reader.advance();
        }
    }
    sink.put(piece.take());
}

// Whether the rewriting of look-alike marks could change anything: only a lead byte or the
// one-byte variant can. Written without an early exit so that the compiler can vectorise it.
[[nodiscard]] bool holdsMarkVariant(std::string_view bytes) noexcept {
    unsigned char found = 0;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        found |= static_cast<unsigned char>(value >= 0x80 || byte == detail::oneByteVariant);
    }
    return found != 0;
}

// ---- Plain input cut at one byte, a block at a time --------------------------------------------

// The character of a piece by the number of marks that stand right before its end (0 to 8) and
// what dashesAndCuts says of the eight bytes before its end (byte i at bit i): the last of them
// are the marks, and the byte before those must be a cut. 0 where the piece is no code.
inline constexpr auto characterOfPiece = [] {
    std::array<std::array<char, 256>, 9> characters{};
    for (const CodeEntry& entry : codeTable) {
        const std::size_t marks = entry.code.size();
        unsigned bits = 0x80U >> marks;  // the cut
        for (std::size_t i = 0; i < marks; ++i) {
            bits |= entry.code[i] == '-' ? 0x80U >> (marks - 1 - i) : 0;
        }
        // Whatever the bytes before the cut are.
        for (unsigned before = 0; before < (0x80U >> marks); ++before) {
            characters[marks][bits | before] = entry.character[0];
        }
    }
    return characters;
}();

// The row of characterOfPiece for the number of marks before a piece's end, by which of the eight
// bytes before its end are no marks (byte i at bit i).
inline constexpr auto rowOfNonMarks = [] {
    std::array<const std::array<char, 256>*, 256> rows{};
    for (unsigned nonMarks = 0; nonMarks < 256; ++nonMarks) {
        unsigned marks = 0;
        while (marks < 8 && (nonMarks & (0x80U >> marks)) == 0) {
            ++marks;
        }
        rows[nonMarks] = &characterOfPiece[marks];
    }
    return rows;
}();

// The character of the piece that ends right after the given eight bytes, each mask holding byte
// i of them at bit i. A piece is a code only if a cut (or the start of the input) stands right
// before its marks, and a code has at most seven of them, so these eight bytes tell it all.
[[nodiscard]] constexpr char characterBefore(unsigned nonMarks, unsigned dashesAndCuts) noexcept {
    return (*rowOfNonMarks[nonMarks])[dashesAndCuts];
}

// A window is a block whose first `context` bytes have been read already: they are only there
// for the pieces that end in the rest of it, which the window reads. Each piece is read from the
// eight bytes before its end, so no piece waits for the one before it.
inline constexpr unsigned context = 8;
inline constexpr std::size_t windowStep = blockSize - context;

// Puts the character of the piece whose eight bytes start at the lowest bit of `eights` and clears
// that bit. Once `eights` is 0 it reads the window's last eight bytes, and puts 0 as long as the
// last of them counts as no mark (see readPieces).
template <class Output>
void readPiece(const MarkMasks& masks, BlockMask& eights, Output& output) noexcept {
    const auto first =
        static_cast<unsigned>(__builtin_ctzll(eights | (BlockMask{1} << windowStep)));
    output.put(characterBefore(static_cast<unsigned>((masks.nonMarks >> first) & 0xFF),
                               static_cast<unsigned>((masks.dashesAndCuts >> first) & 0xFF)));
    eights &= eights - 1;
}

// Puts the character of the piece that ends at each bit of `ends` (none among the context), in
// order. The pieces are read eight at a time, whether there are as many or not, so that the
// number of pieces in a window, which varies, is not branched on for each of them. A piece that
// ends in the window never reads its last byte, which the next window reads again, so that byte
// can be taken for no mark, and the reads past the last piece put nothing.
template <class Output>
void readPieces(MarkMasks masks, BlockMask ends, Output& output) noexcept {
    constexpr unsigned group = 8;
    masks.nonMarks |= BlockMask{1} << (blockSize - 1);
    BlockMask eights = ends >> context;
    do {
        for (unsigned i = 0; i < group; ++i) {
            readPiece(masks, eights, output);
        }
    } while (eights != 0);
}

#if SIMD_HAS_AVX512

// ---- All the pieces of a window at once, with AVX-512 ------------------------------------------
// The same reading as readPieces, one piece to a byte of a register: each piece's eight bytes are
// taken from the masks by their place in the window, and its character looked up by byte.

// A table of 256 bytes, indexed by any byte, as the four registers that the lookup takes.
struct ByteTable {
    __m512i quarters[4];
};

[[nodiscard]] SIMD_AVX512_TARGET inline ByteTable byteTableOf(
    const std::array<char, 256>& bytes) noexcept {
    ByteTable table;
    for (unsigned i = 0; i < 4; ++i) {
        table.quarters[i] = _mm512_loadu_si512(bytes.data() + 64 * i);
    }
    return table;
}

[[nodiscard]] SIMD_AVX512_TARGET inline __m512i lookUp(const ByteTable& table,
                                                       __m512i indexes) noexcept {
    const __m512i low = _mm512_permutex2var_epi8(table.quarters[0], indexes, table.quarters[1]);
    const __m512i high = _mm512_permutex2var_epi8(table.quarters[2], indexes, table.quarters[3]);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(indexes), low, high);
}

// For what nonMarks says of a piece's eight bytes, those from the last of them that is no mark
// on: the one that must be a cut and the piece's marks after it. None where all eight are marks.
inline constexpr auto fromLastNonMark = [] {
    std::array<char, 256> kept{};
    for (unsigned nonMarks = 1; nonMarks < 256; ++nonMarks) {
        unsigned last = 7;
        while ((nonMarks & (1U << last)) == 0) {
            --last;
        }
        kept[nonMarks] = static_cast<char>((0xFFU << last) & 0xFFU);
    }
    return kept;
}();

// characterOfPiece by what dashesAndCuts says of a piece's eight bytes from its cut on alone: the
// cut is the lowest bit left, so the number of marks is known from it.
inline constexpr auto characterOfCutAndMarks = [] {
    std::array<char, 256> characters{};
    for (unsigned bits = 1; bits < 256; ++bits) {
        unsigned cut = 0;
        while ((bits & (1U << cut)) == 0) {
            ++cut;
        }
        characters[bits] = characterOfPiece[7 - cut][bits];
    }
    return characters;
}();

// The characters of the pieces that end at the bits of `ends` (none among the context), in
// order, one to a byte: 0 for a piece that is no code and in every byte after the last piece.
[[nodiscard]] SIMD_AVX512_TARGET inline __m512i charactersAtOnce(const MarkMasks& masks,
                                                                 BlockMask ends) noexcept {
    alignas(64) static constexpr auto places = [] {
        std::array<char, blockSize> bytes{};
        for (unsigned i = 0; i < blockSize; ++i) {
            bytes[i] = static_cast<char>(i);
        }
        return bytes;
    }();
    const __mmask64 pieces =
        _bzhi_u64(~BlockMask{0}, static_cast<unsigned>(__builtin_popcountll(ends)));
    // Where each piece's eight bytes start.
    const __m512i firsts =
        _mm512_sub_epi8(_mm512_maskz_compress_epi8(ends, _mm512_load_si512(places.data())),
                        _mm512_set1_epi8(static_cast<char>(context)));
    const __m512i nonMarks = _mm512_maskz_multishift_epi64_epi8(
        pieces, firsts, _mm512_set1_epi64(static_cast<long long>(masks.nonMarks)));
    const __m512i dashesAndCuts = _mm512_maskz_multishift_epi64_epi8(
        pieces, firsts, _mm512_set1_epi64(static_cast<long long>(masks.dashesAndCuts)));
    const __m512i fromCut =
        _mm512_and_si512(dashesAndCuts, lookUp(byteTableOf(fromLastNonMark), nonMarks));
    // The last byte that is no mark is a cut where dashesAndCuts keeps it too.
    const __mmask64 cutBefore = _mm512_test_epi8_mask(fromCut, nonMarks);
    return _mm512_maskz_mov_epi8(cutBefore, lookUp(byteTableOf(characterOfCutAndMarks), fromCut));
}

// readPieces for a whole window: the characters that are not 0 put together, then put as a run.
template <class Output>
SIMD_AVX512_TARGET void readPiecesAtOnce(const MarkMasks& masks, BlockMask ends,
                                         Output& output) noexcept {
    const __m512i characters = charactersAtOnce(masks, ends);
    const __mmask64 written = _mm512_test_epi8_mask(characters, characters);
    alignas(64) std::array<char, blockSize> run;
    _mm512_store_si512(run.data(), _mm512_maskz_compress_epi8(written, characters));
    output.putRun(run.data(), static_cast<std::size_t>(__builtin_popcountll(written)));
}

#endif  // SIMD_HAS_AVX512

// From here on the decoding is compiled once for each reading: `masksOf` is the reading's masks
// function (decoder_reading.h), a template argument so that every call of it is a direct one.

// Whether the reading reads all the pieces of a window at once. A specialisation rather than a
// comparison of function addresses, which sanitizer builds do not take as a constant.
template <auto masksOf>
inline constexpr bool readsPiecesAtOnce = false;
#if SIMD_HAS_AVX512
template <>
inline constexpr bool readsPiecesAtOnce<detail::markMasksWithAvx512> = true;
#endif

// The pieces of a window as the reading reads them: all at once with AVX-512, else one by one.
template <auto masksOf, class Output>
void readPiecesBy(const MarkMasks& masks, BlockMask ends, Output& output) noexcept {
#if SIMD_HAS_AVX512
    if constexpr (readsPiecesAtOnce<masksOf>) {
        readPiecesAtOnce(masks, ends, output);
        return;
    }
#endif
    readPieces(masks, ends, output);
}

inline constexpr BlockMask afterContext = ~BlockMask{0} << context;

// Decodes a plain input cut at a one-byte separator into `output`; none as soon as a window shows
// a byte that makes the input other than plain. The first window and the last, where the input
// has too few bytes, are copied into a block of their own: the first behind eight separators,
// which stand for the start of the input as a cut would, the last filled up with 00, which is
// neither a mark nor a separator.
template <auto masksOf, class Output>
[[nodiscard]] std::optional<Output> decodePlain(std::string_view input, char separator,
                                                Output output) {
    const char* const end = input.data() + input.size();
    std::array<char, blockSize> copied{};
    std::fill_n(copied.begin(), context, separator);
    std::size_t count = std::min(input.size(), windowStep);  // the window's bytes of input
    if (count != 0) {
        std::memcpy(copied.data() + context, input.data(), count);
    }
    const char* next = input.data() + count;  // the first byte after the window
    MarkMasks masks = masksOf(copied.data(), separator);
    while (count == windowStep) {
        if ((masks.variants & afterContext) != 0) {
            return std::nullopt;
        }
        readPiecesBy<masksOf>(masks, masks.cuts & afterContext, output);
        const auto left = static_cast<std::size_t>(end - next);
        if (left >= windowStep) {
            simd::prefetchInput(next, end);
            masks = masksOf(next - context, separator);
            next += windowStep;
        } else {
            copied.fill('\0');
            std::memcpy(copied.data(), next - context, context + left);
            masks = masksOf(copied.data(), separator);
            count = left;
            next = end;
        }
    }
    if ((masks.variants & afterContext) != 0) {
        return std::nullopt;
    }
    // The end of the input ends the last piece as a cut would; after a cut that ends the input,
    // that piece is empty and yields nothing.
    readPiecesBy<masksOf>(masks, (masks.cuts & afterContext) | (BlockMask{1} << (context + count)),
                          output);
    return output;
}

// ---- Where the characters go -------------------------------------------------------------------
// Each is given 0 for a piece that is no code, which a text never holds, and writes nothing for
// it.

class CharacterCounter {
public:
    void put(char character) noexcept { count_ += character != 0 ? 1 : 0; }
    void putRun(const char* /*characters*/, std::size_t count) noexcept { count_ += count; }
    [[nodiscard]] std::size_t count() const noexcept { return count_; }

private:
    std::size_t count_ = 0;
};

// Into storage of exactly the result's size.
class ExactWriter {
public:
    explicit ExactWriter(char* out) noexcept : out_(out) {}
    void put(char character) noexcept {
        if (character != 0) {
            *out_++ = character;
        }
    }
    void putRun(const char* characters, std::size_t count) noexcept {
        std::memcpy(out_, characters, count);
        out_ += count;
    }

private:
    char* out_;
};

// Into storage as long as the input, writing every character, 0 too, without a branch: the next
// character goes where the last 0 went. The storage is never overrun where the input has two bytes
// or more: every code takes a byte, and every code but the last its separator after it, so no
// character is put beyond byte (length + 1) / 2.
class RoomyWriter {
public:
    explicit RoomyWriter(char* out) noexcept : out_(out) {}
    void put(char character) noexcept {
        *out_ = character;
        out_ += character != 0 ? 1 : 0;
    }
    void putRun(const char* characters, std::size_t count) noexcept {
        std::memcpy(out_, characters, count);
        out_ += count;
    }
    [[nodiscard]] char* end() const noexcept { return out_; }

private:
    char* out_;
};

// `plain` says on entry whether the input may be read as plain, and on return whether it was: a
// second pass over the same input need not look again.
template <auto masksOf, class Output>
[[nodiscard]] Output decodeInto(std::string_view input, std::string_view separator, Output output,
                                bool& plain) {
    if (plain && separator.size() == 1) {
        if (std::optional<Output> decoded = decodePlain<masksOf>(input, separator[0], output)) {
            return *decoded;
        }
    }
    plain = false;
    if (holdsMarkVariant(input)) {
        decodePieces(RewrittenMarks(input), separator, output);
    } else {
        decodePieces(PlainBytes(input), separator, output);
    }
    return output;
}

// A short result is sized in a pass of its own instead: the reservation stays with the text, and
// below a few pages it would hold the heap's memory for little time saved.
inline constexpr std::size_t reserveFrom = 64 << 10;
static_assert(reserveFrom >= 2, "RoomyWriter needs two bytes of input at least");

// Where storage that is never written costs nothing, one pass writes into room for the longest
// result, as long as the input, and the rest is given back. The room stays on pages of the usual
// size: the result is most often a fraction of the input, and a huge page where it ends would be
// backed whole. Otherwise, or should that room be refused, one pass counts the characters and a
// second one writes them into memory of exactly that size.
template <auto masksOf>
text::ByteText decodeBy(std::string_view input, std::string_view separator) {
    bool plain = true;
    if constexpr (text::unwrittenReservationIsFree) {
        if (input.size() >= reserveFrom) {
            std::optional<text::ByteText> result = text::ByteText::buildWithin(
                input.size(),
                [&](char* out) {
                    return static_cast<std::size_t>(
                        decodeInto<masksOf>(input, separator, RoomyWriter(out), plain).end() - out);
                },
                text::ReservedPages::usual);
            if (result) {
                return *std::move(result);
            }
        }
    }
    const std::size_t length =
        decodeInto<masksOf>(input, separator, CharacterCounter(), plain).count();
    return text::ByteText::build(length, [&](char* out) {
        (void)decodeInto<masksOf>(input, separator, ExactWriter(out), plain);
    });
}

template <auto masksOf>
std::size_t decodeIntoBy(std::string_view input, std::string_view separator, char* out) {
    bool plain = true;
    return static_cast<std::size_t>(
        decodeInto<masksOf>(input, separator, RoomyWriter(out), plain).end() - out);
}

}  // namespace

namespace detail {

text::ByteText decodeByteByByte(std::string_view input, std::string_view separator) {
    return decodeBy<markMasksByByte>(input, separator);
}

std::size_t decodeIntoByteByByte(std::string_view input, std::string_view separator, char* out) {
    return decodeIntoBy<markMasksByByte>(input, separator, out);
}

#if SIMD_HAS_SSE2
text::ByteText decodeWithSse2(std::string_view input, std::string_view separator) {
    return decodeBy<markMasksWithSse2>(input, separator);
}

std::size_t decodeIntoWithSse2(std::string_view input, std::string_view separator, char* out) {
    return decodeIntoBy<markMasksWithSse2>(input, separator, out);
}
#endif

// The whole decoding compiled for AVX2 or AVX-512 and their bit instructions, the reading of
// pieces as well as that of blocks: flatten takes everything it calls into it, and so into that
// compilation.
#if SIMD_HAS_AVX2
[[gnu::flatten]] SIMD_AVX2_TARGET text::ByteText decodeWithAvx2(std::string_view input,
                                                                std::string_view separator) {
    return decodeBy<markMasksWithAvx2>(input, separator);
}

[[gnu::flatten]] SIMD_AVX2_TARGET std::size_t decodeIntoWithAvx2(std::string_view input,
                                                                 std::string_view separator,
                                                                 char* out) {
    return decodeIntoBy<markMasksWithAvx2>(input, separator, out);
}
#endif

#if SIMD_HAS_AVX512
[[gnu::flatten]] SIMD_AVX512_TARGET text::ByteText decodeWithAvx512(std::string_view input,
                                                                    std::string_view separator) {
    return decodeBy<markMasksWithAvx512>(input, separator);
}

[[gnu::flatten]] SIMD_AVX512_TARGET std::size_t decodeIntoWithAvx512(std::string_view input,
                                                                     std::string_view separator,
                                                                     char* out) {
    return decodeIntoBy<markMasksWithAvx512>(input, separator, out);
}
#endif

const DecoderReading& fastestDecoderReading() noexcept {
    // The last reading is there on any processor, so one is always found.
    return *std::find_if(std::begin(decoderReadings), std::end(decoderReadings),
                         [](const DecoderReading& reading) { return reading.available(); });
}

std::size_t decodeFromMorseInto(std::string_view input, std::string_view separator, char* out) {
    return fastestDecoderReading().decodeInto(input, separator, out);
}

Cuts findCuts(std::string_view input, std::string_view separator) {
    Cuts cuts;
    if (separator.empty()) {
        return cuts;
    }
    if (!holdsMarkVariant(input) && separator.size() == 1) {
        // Plain text: every byte is a character of its own and reads as itself. The pieces are
        // counted without a branch, so that the loop is vectorised: a piece ends at each
        // separator and is empty where the byte before it is a separator too, or is none.
        const char mark = separator[0];
        const std::size_t first = input.find(mark);
        if (first == std::string_view::npos) {
            return cuts;
        }
        cuts.firstEnd = first + 1;
        cuts.lastEnd = input.rfind(mark) + 1;
        // Counted in runs of 255 bytes into a byte, which the vector registers add up byte-wise.
        std::size_t nonEmpty = first != 0 ? 1 : 0;
        for (std::size_t i = first + 1; i < cuts.lastEnd;) {
            const std::size_t runEnd = std::min(cuts.lastEnd, i + 255);
            unsigned char inRun = 0;
            for (; i < runEnd; ++i) {
                inRun = static_cast<unsigned char>(inRun +
                                                   (static_cast<unsigned>(input[i] == mark) &
                                                    static_cast<unsigned>(input[i - 1] != mark)));
            }
            nonEmpty += inRun;
        }
        cuts.nonEmptyPieces = nonEmpty;
        return cuts;
    }
    // As decodePieces walks the text, recording where the separators end.
    RewrittenMarks reader(input);
    std::size_t pieceLength = 0;
    while (!reader.atEnd()) {
        if (skipSeparator(reader, separator)) {
            if (cuts.firstEnd == noCut) {
                cuts.firstEnd = reader.position();
            }
            cuts.lastEnd = reader.position();
            cuts.nonEmptyPieces += pieceLength != 0 ? 1 : 0;
            pieceLength = 0;
            continue;
        }
        const char byte = reader.current();
        reader.advance();
        ++pieceLength;
        if (text::isLeadByte(static_cast<unsigned char>(byte)) && !reader.atEnd()) {
            reader.advance();
        }
    }
    return cuts;
}

}  // namespace detail

text::ByteText decodeFromMorse(const text::ByteText& input, const text::ByteText& separator) {
    return detail::fastestDecoderReading().decode(input.bytes(), separator.bytes());
}

}  // namespace morse
