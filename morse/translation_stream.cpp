#include "morse/translation_stream.h"

#include <algorithm>
#include <cstring>

#include "morse/code_index.h"
#include "morse/stream_parts.h"
#include "text/character_rule.h"

namespace morse {

namespace {

constexpr std::string_view carriageReturnLineFeed = "\r\n";

// A line and the break that ends it.
struct EndedLine {
    std::string_view text;
    std::string_view lineBreak;
};

// The line whose bytes before its LF are `beforeLineFeed`: a CR at their end belongs to the break.
[[nodiscard]] EndedLine endedLine(std::string_view beforeLineFeed) noexcept {
    if (beforeLineFeed.ends_with('\r')) {
        beforeLineFeed.remove_suffix(1);
        return {beforeLineFeed, carriageReturnLineFeed};
    }
    return {beforeLineFeed, "\n"};
}

// Where the first occurrence of `gap` (not empty) that starts at a character boundary of `text`
// begins, or npos.
[[nodiscard]] std::size_t findGap(std::string_view text, std::string_view gap) noexcept {
    // A byte below 40 is never the second byte of a pair: wherever it occurs, a character begins.
    if (static_cast<unsigned char>(gap[0]) < 0x40) {
        return text.find(gap);
    }
    for (std::size_t position = 0; text.size() - position >= gap.size();) {
        if (text.compare(position, gap.size(), gap) == 0) {
            return position;
        }
        position += text::isLeadByte(static_cast<unsigned char>(text[position])) ? 2U : 1U;
    }
    return std::string_view::npos;
}

// The first character boundary of `text` at or after `from`, walking from its start.
[[nodiscard]] std::size_t characterBoundaryFrom(std::string_view text, std::size_t from) noexcept {
    std::size_t position = 0;
    while (position < from) {
        position += text::isLeadByte(static_cast<unsigned char>(text[position])) ? 2U : 1U;
    }
    return std::min(position, text.size());
}

// Whether each CR of `text` stands right before an LF.
[[nodiscard]] bool everyCarriageReturnBeginsABreak(std::string_view text) noexcept {
    for (std::size_t at = text.find('\r'); at != std::string_view::npos;
         at = text.find('\r', at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != '\n') {
            return false;
        }
    }
    return true;
}

// How many pieces end from `from` to `to` (not included) of plain text cut at the one byte `cut`:
// a piece ends at each byte that is no cut and stands before a cut. The byte at `to` must be
// there. Counted in runs of 255 into a byte, which the vector registers add up byte-wise.
[[nodiscard]] std::size_t piecesEndingIn(const char* text, std::size_t from, std::size_t to,
                                         char cut) noexcept {
    std::size_t count = 0;
    for (std::size_t i = from; i < to;) {
        const std::size_t runEnd = std::min(to, i + 255);
        unsigned char inRun = 0;
        for (; i < runEnd; ++i) {
            inRun = static_cast<unsigned char>(inRun + (static_cast<unsigned>(text[i] != cut) &
                                                        static_cast<unsigned>(text[i + 1] == cut)));
        }
        count += inRun;
    }
    return count;
}

}  // namespace

// Where a call's translation is written: storage of the stream's, sized for the call beforehand.
class TranslationStream::Output {
public:
    explicit Output(char* begin) noexcept : begin_(begin), end_(begin) {}
    [[nodiscard]] char* end() const noexcept { return end_; }
    void grow(std::size_t count) noexcept { end_ += count; }
    void moveTo(char* end) noexcept { end_ = end; }
    void put(std::string_view bytes) noexcept {
        if (!bytes.empty()) {
            std::memcpy(end_, bytes.data(), bytes.size());
            end_ += bytes.size();
        }
    }
    [[nodiscard]] std::string_view written() const noexcept {
        return {begin_, static_cast<std::size_t>(end_ - begin_)};
    }

private:
    char* begin_;
    char* end_;
};

TranslationStream::TranslationStream(const StreamSettings& settings)
    : settings_(settings),
      keptOfLongPiece_(2 * settings.separator.size() + settings.wordGap.size() + 2) {
    // A piece of more than 16 bytes holds more than the longest code's seven marks, even as
    // look-alike marks of two bytes each.
    static_assert(2 * detail::longestCode < 16);
    holdLimit_ = std::max<std::size_t>(4096, 2 * keptOfLongPiece_ + 16);
    if (settings.direction == StreamDirection::encode) {
        encoder_ = std::make_unique<const detail::PieceEncoder>(settings.separator.bytes());
        if (!settings.wholeText && settings.wordGap.empty()) {
            lineEncoder_ = std::make_unique<const detail::PieceEncoder>(settings.separator.bytes(),
                                                                        detail::LineBreaks::kept);
        }
    }
}

TranslationStream::~TranslationStream() = default;

std::size_t TranslationStream::outputBound(std::size_t length) const noexcept {
    if (settings_.direction == StreamDirection::decode) {
        // Each part gives at most a byte for each of its bytes and one more, and the parts are
        // apart by a break or gap that gives at most its own length.
        return 2 * length + 2;
    }
    // A byte gives at most a code and the separator, a gap, or a line break with a CR held from
    // before it.
    const std::size_t mostPerByte = std::max<std::size_t>(
        {detail::longestCode + settings_.separator.size(), settings_.wordGap.size(), 2});
    return length * mostPerByte + 2;
}

std::string_view TranslationStream::translate(std::string_view text) {
    const std::size_t needed = outputBound(held_.size() + text.size());
    if (needed > outputCapacity_) {
        outputCapacity_ = std::max(needed, 2 * outputCapacity_);
        output_ = std::make_unique_for_overwrite<char[]>(outputCapacity_);
    }
    Output out(output_.get());
    if (settings_.direction == StreamDirection::encode) {
        encode(text, out);
    } else {
        decode(text, false, out);
    }
    return out.written();
}

std::string_view TranslationStream::finish() {
    if (settings_.direction == StreamDirection::encode) {
        // A CR that waited for an LF ends the text: it was text, and no code.
        held_.clear();
        inSpaceRun_ = false;
        return {};
    }
    const std::size_t needed = outputBound(held_.size());
    if (needed > outputCapacity_) {
        outputCapacity_ = needed;
        output_ = std::make_unique_for_overwrite<char[]>(outputCapacity_);
    }
    Output out(output_.get());
    decode({}, true, out);
    return out.written();
}

// ---- Encoding ----------------------------------------------------------------------------------
// Each character is encoded by itself, so any text of whole characters is encoded at once; only
// a CR at the end waits, to learn whether a line break begins with it.

void TranslationStream::encode(std::string_view text, Output& out) {
    if (!held_.empty() && !text.empty()) {
        held_.clear();
        inSpaceRun_ = false;
        if (!text.empty() && text.front() == '\n') {
            out.put(carriageReturnLineFeed);
            text.remove_prefix(1);
        }
    }
    if (settings_.wholeText) {
        encodeLine(text, out);
        return;
    }
    if (text.ends_with('\r')) {
        held_.push_back('\r');
        text.remove_suffix(1);
    }
    if (lineEncoder_ && everyCarriageReturnBeginsABreak(text)) {
        // Every line break is written as it came, and nothing else of a line waits for its end.
        out.moveTo(lineEncoder_->encode(text, out.end()));
        return;
    }
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const EndedLine line = endedLine(text.substr(0, end));
        encodeLine(line.text, out);
        out.put(line.lineBreak);
        inSpaceRun_ = false;
        text.remove_prefix(end + 1);
    }
    encodeLine(text, out);
}

void TranslationStream::encodeLine(std::string_view line, Output& out) {
    const std::string_view gap = settings_.wordGap.bytes();
    if (gap.empty()) {
        out.moveTo(encoder_->encode(line, out.end()));
        return;
    }
    while (!line.empty()) {
        if (line.front() == ' ') {
            if (!inSpaceRun_) {
                out.put(gap);
                inSpaceRun_ = true;
            }
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            continue;
        }
        const std::size_t wordEnd = std::min(line.find(' '), line.size());
        out.moveTo(encoder_->encode(line.substr(0, wordEnd), out.end()));
        inSpaceRun_ = false;
        line.remove_prefix(wordEnd);
    }
}

// ---- Decoding ----------------------------------------------------------------------------------

void TranslationStream::decode(std::string_view text, bool atEnd, Output& out) {
    if (!settings_.wholeText) {
        bool triedAtOnce = false;
        for (std::size_t end = text.find('\n'); end != std::string_view::npos;
             end = text.find('\n')) {
            if (held_.empty() && !triedAtOnce) {
                triedAtOnce = true;
                const std::size_t wholeLines = text.rfind('\n') + 1;
                if (decodeLinesAtOnce(text.substr(0, wholeLines), out)) {
                    text.remove_prefix(wholeLines);
                    break;
                }
            }
            std::string_view beforeLineFeed = text.substr(0, end);
            if (!held_.empty()) {
                held_.append(beforeLineFeed);
                beforeLineFeed = held_;
            }
            const EndedLine line = endedLine(beforeLineFeed);
            decodeLine(line.text, out);
            out.put(line.lineBreak);
            held_.clear();
            text.remove_prefix(end + 1);
        }
    }
    held_.append(text);
    if (atEnd) {
        decodeLine(held_, out);
        held_.clear();
    } else if (held_.size() >= nextLookAt_) {
        // Looked at again only once it has doubled, so that a text handed over a few bytes at a
        // time is not read over and over.
        decodeHeld(out);
        nextLookAt_ = std::max<std::size_t>(2 * held_.size(), 64);
    }
}

// The usual input, lines of Morse code without look-alike marks or two-byte characters cut at a
// one-byte separator, decoded in one call: with each line break read as a separator, the
// characters of all lines come out one after another, and each line's are as many as its pieces
// where every piece is a code. Where one is not, or the input is other, returns false with
// nothing written (what was is taken back), and the lines are decoded one by one.
bool TranslationStream::decodeLinesAtOnce(std::string_view lines, Output& out) {
    const std::string_view separator = settings_.separator.bytes();
    if (!settings_.wordGap.empty() || separator.size() != 1 || pieceSpoiled_) {
        return false;
    }
    const char cut = separator[0];
    if (static_cast<unsigned char>(cut) >= 0x80 || cut == detail::oneByteVariant || cut == '\n' ||
        cut == '\r') {
        return false;
    }
    if (2 * lines.size() + 1 > scratchCapacity_) {
        scratchCapacity_ = 2 * lines.size() + 1;
        scratch_ = std::make_unique_for_overwrite<char[]>(scratchCapacity_);
    }
    char* const cutText = scratch_.get();
    char* const characters = cutText + lines.size();
    // Written whether plain or not, without an early exit, so that the loop is vectorised.
    const std::size_t last = lines.size() - 1;  // the last line's LF
    unsigned char variants = 0;
    for (std::size_t i = 0; i < last; ++i) {
        const auto byte = static_cast<unsigned char>(lines[i]);
        const auto lineBreak = static_cast<unsigned char>(
            static_cast<unsigned>(byte == '\n') |
            (static_cast<unsigned>(byte == '\r') & static_cast<unsigned>(lines[i + 1] == '\n')));
        variants = static_cast<unsigned char>(
            variants | (byte >> 7U) |
            static_cast<unsigned>(byte == static_cast<unsigned char>(detail::oneByteVariant)));
        cutText[i] = lineBreak != 0 ? cut : static_cast<char>(byte);
    }
    cutText[last] = cut;
    if (variants != 0) {
        return false;
    }
    const std::size_t decoded =
        detail::decodeFromMorseInto({cutText, lines.size()}, separator, characters);
    // Each line's characters are written as if every piece were a code, and taken back if not.
    char* const start = out.end();
    std::size_t pieces = 0;
    std::size_t written = 0;
    std::size_t from = 0;
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos;
         end = lines.find('\n', from)) {
        const std::size_t count = piecesEndingIn(cutText, from, end, cut);
        pieces += count;
        const std::size_t taken = std::min(count, decoded - written);
        out.put({characters + written, taken});
        written += taken;
        out.put(end > from && lines[end - 1] == '\r' ? carriageReturnLineFeed : "\n");
        from = end + 1;
    }
    if (pieces != decoded) {
        out.moveTo(start);
        return false;
    }
    return true;
}

void TranslationStream::decodeLine(std::string_view line, Output& out) {
    decodePart(decodePartsBeforeGaps(line, out), out);
}

// Decodes each part of `text` that a gap ends, with a space for the gap; returns what follows the
// last gap.
std::string_view TranslationStream::decodePartsBeforeGaps(std::string_view text, Output& out) {
    const std::string_view gap = settings_.wordGap.bytes();
    if (gap.empty()) {
        return text;
    }
    for (std::size_t at = findGap(text, gap); at != std::string_view::npos;
         at = findGap(text, gap)) {
        decodePart(text.substr(0, at), out);
        out.put(" ");
        text.remove_prefix(at + gap.size());
    }
    return text;
}

// `part` is a whole part, or one whose end is that of a separator.
void TranslationStream::decodePart(std::string_view part, Output& out) {
    decodePart(part, detail::findCuts(part, settings_.separator.bytes()), out);
}

// The same where `cuts` are those of `part`.
void TranslationStream::decodePart(std::string_view part, detail::Cuts cuts, Output& out) {
    const std::string_view separator = settings_.separator.bytes();
    if (pieceSpoiled_) {
        // The first piece was counted when it was forgotten; the rest decodes as a text of its own.
        pieceSpoiled_ = false;
        if (cuts.firstEnd == detail::noCut) {
            return;
        }
        part.remove_prefix(cuts.firstEnd);
        cuts = detail::findCuts(part, separator);
    }
    const std::size_t lastPiece = cuts.lastEnd == detail::noCut ? 0 : cuts.lastEnd;
    const std::size_t nonEmptyPieces = cuts.nonEmptyPieces + (part.size() > lastPiece ? 1U : 0U);
    const std::size_t characters = detail::decodeFromMorseInto(part, separator, out.end());
    out.grow(characters);
    piecesLeftOut_ += nonEmptyPieces - characters;
}

// held_ is the line (or text) still being read, from where its translation stopped. Translates
// every part it completes and its pieces up to the last separator that no later text can change,
// and forgets the front of a piece grown too long to be a code.
void TranslationStream::decodeHeld(Output& out) {
    const std::string_view gap = settings_.wordGap.bytes();
    std::string_view rest = decodePartsBeforeGaps(held_, out);
    // The end may still become the beginning of a gap: a separator that reaches into it is not
    // known yet.
    const std::size_t settled =
        rest.size() - std::min(rest.size(), gap.empty() ? 0 : gap.size() - 1);
    const detail::Cuts cuts =
        detail::findCuts(rest.substr(0, settled), settings_.separator.bytes());
    if (cuts.lastEnd != detail::noCut) {
        decodePart(rest.substr(0, cuts.lastEnd), cuts, out);
        rest.remove_prefix(cuts.lastEnd);
    }
    if (rest.size() > holdLimit_) {
        if (!pieceSpoiled_) {
            ++piecesLeftOut_;
            pieceSpoiled_ = true;
        }
        rest.remove_prefix(characterBoundaryFrom(rest, rest.size() - keptOfLongPiece_));
    }
    held_.erase(0, held_.size() - rest.size());
}

}  // namespace morse
