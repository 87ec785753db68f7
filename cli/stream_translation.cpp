/*
 * Feeds text block by block through a code page 936 reader into a Morse stream translator and
 * writes what comes out to a ByteSink, converted back to UTF-8 when the text is UTF-8 and the
 * output may hold non-ASCII bytes. The reader's buffer and the conversion buffer are kept between
 * calls and only grow. The calls must be translate for each block in order, then finish once.
 * translateWholeText gives the result for a whole input at once, cutting lines and word gaps
 * itself.
 */
#include "cli/stream_translation.h"

#include <algorithm>

#include "morse/decoder.h"
#include "morse/encoder.h"
#include "text/character_rule.h"

namespace cli {

namespace {

// Separator and gap go into the stream as code page 936 text; the constructor counts their invalid
// bytes separately.
[[nodiscard]] morse::StreamSettings streamSettingsOf(const TranslationSettings& settings) {
    morse::StreamSettings stream;
    stream.direction = settings.direction == Direction::encode ? morse::StreamDirection::encode
                                                               : morse::StreamDirection::decode;
    stream.separator = encoding::readAsCodePage936(settings.textEncoding, settings.separator).text;
    stream.wordGap = encoding::readAsCodePage936(settings.textEncoding, settings.wordGap).text;
    stream.wholeText = settings.wholeText;
    return stream;
}

// True when any byte is one that text::isLeadByte counts as the start of a two-byte character.
[[nodiscard]] bool holdsLeadByte(std::string_view bytes) noexcept {
    return std::any_of(bytes.begin(), bytes.end(), [](char byte) {
        return text::isLeadByte(static_cast<unsigned char>(byte));
    });
}

void appendInEncoding(std::string_view codePage936, encoding::InputEncoding textEncoding,
                      std::string& output) {
    if (textEncoding == encoding::InputEncoding::utf8) {
        encoding::appendUtf8FromCodePage936(codePage936, output);
    } else {
        output += codePage936;
    }
}

}  // namespace

StreamTranslation::StreamTranslation(const TranslationSettings& settings)
    : textEncoding_(settings.textEncoding),
      reader_(settings.textEncoding),
      settingsInvalidBytes_(
          encoding::readAsCodePage936(settings.textEncoding, settings.separator).invalidBytes +
          encoding::readAsCodePage936(settings.textEncoding, settings.wordGap).invalidBytes),
      stream_(streamSettingsOf(settings)),
      outputIsAscii_(true) {
    // Decoding writes characters of the code table, spaces and line breaks only; encoding
    // codes, line breaks, the separator and the gap.
    const morse::StreamSettings read = streamSettingsOf(settings);
    // Encoding output holds non-ASCII bytes only through the separator or the gap, so without a
    // lead byte in either it can be written as it is.
    outputIsAscii_ =
        settings.direction == Direction::decode ||
        (!holdsLeadByte(read.separator.bytes()) && !holdsLeadByte(read.wordGap.bytes()));
}

std::size_t StreamTranslation::blockSize() const noexcept {
    constexpr std::size_t largest = std::size_t{1} << 20;
    // A byte of input can be read as a placeholder of two bytes.
    constexpr std::size_t outputBudget = std::size_t{16} << 20;
    // The bound for two bytes of stream input, the most one input byte can become. Example: a
    // bound of 8 gives 16 MiB / 8 = 2 MiB, clamped to 1 MiB; a bound of 64 gives blocks of 256
    // KiB.
    const std::size_t mostPerByte = stream_.outputBound(2);
    return std::clamp<std::size_t>(outputBudget / mostPerByte, 1, largest);
}

void StreamTranslation::translate(std::string_view bytes, ByteSink& sink) {
    // The buffer only grows, and make_unique_for_overwrite leaves it unzeroed, so blocks of one
    // size allocate once.
    const std::size_t room = encoding::CodePage936Reader::roomFor(bytes.size());
    if (room > readCapacity_) {
        readCapacity_ = room;
        read_ = std::make_unique_for_overwrite<char[]>(readCapacity_);
    }
    const std::size_t length = reader_.read(bytes, read_.get());
    write(stream_.translate({read_.get(), length}), sink);
}

void StreamTranslation::finish(ByteSink& sink) {
    const std::size_t room = encoding::CodePage936Reader::roomFor(0);
    if (room > readCapacity_) {
        readCapacity_ = room;
        read_ = std::make_unique_for_overwrite<char[]>(readCapacity_);
    }
    // What the reader held back goes through the stream before stream_.finish, so a character cut
    // at the end still reaches the output.
    const std::size_t length = reader_.finish(read_.get());
    write(stream_.translate({read_.get(), length}), sink);
    write(stream_.finish(), sink);
}

void StreamTranslation::write(std::string_view codePage936, ByteSink& sink) {
    if (codePage936.empty()) {
        return;
    }
    // ASCII bytes are the same in both encodings, so no conversion is needed then.
    if (outputIsAscii_ || textEncoding_ == encoding::InputEncoding::codePage936) {
        sink.write(codePage936);
        return;
    }
    // converted_ is reused so that each block does not allocate anew.
    converted_.clear();
    encoding::appendUtf8FromCodePage936(codePage936, converted_);
    sink.write(converted_);
}

std::string translateWholeText(const TranslationSettings& settings, std::string_view input) {
    const auto read = [&](std::string_view bytes) {
        return encoding::readAsCodePage936(settings.textEncoding, bytes).text;
    };
    const text::ByteText text = read(input);
    const text::ByteText separator = read(settings.separator);
    const text::ByteText gapText = read(settings.wordGap);
    const std::string_view gap = gapText.bytes();

    // One line, or the whole text, each part by itself as the window translates it.
    const auto translateLine = [&](std::string_view line) {
        const auto encodeWord = [&](std::string_view word) {
            return std::string(morse::encodeToMorse(text::ByteText(word), separator).bytes());
        };
        const auto decodePart = [&](std::string_view part) {
            return std::string(morse::decodeFromMorse(text::ByteText(part), separator).bytes());
        };
        std::string translated;
        // No gap: the whole line is one word when encoding and one piece when decoding.
        if (gap.empty()) {
            return settings.direction == Direction::encode ? encodeWord(line) : decodePart(line);
        }
        if (settings.direction == Direction::encode) {
            std::size_t wordStart = 0;
            for (std::size_t position = 0; position <= line.size(); ++position) {
                // Each space ends a word, and a gap follows only the first space of a run.
                // Example: "ab  c" gives encode("ab"), the gap, encode("") for the empty word
                // between the spaces, then encode("c"); a leading space writes a gap at once.
                if (position == line.size() || line[position] == ' ') {
                    translated += encodeWord(line.substr(wordStart, position - wordStart));
                    if (position < line.size() && (position == 0 || line[position - 1] != ' ')) {
                        translated += gap;
                    }
                    wordStart = position + 1;
                }
            }
            return translated;
        }
        std::size_t partStart = 0;
        std::size_t position = 0;
        while (position < line.size()) {
            // The gap is looked for only where a character starts: a lead byte steps two bytes, so
            // the gap cannot match from a character's second byte. Each gap becomes one space
            // between decoded parts.
            if (line.substr(position).starts_with(gap)) {
                translated += decodePart(line.substr(partStart, position - partStart));
                translated += ' ';
                position += gap.size();
                partStart = position;
            } else {
                position += text::isLeadByte(static_cast<unsigned char>(line[position])) ? 2U : 1U;
            }
        }
        // The part after the last gap, possibly empty.
        return translated + decodePart(line.substr(partStart));
    };

    std::string translated;
    std::string_view rest = text.bytes();
    for (;;) {
        std::string_view line = rest;
        std::string_view lineBreak;
        // Without whole-text reading the text is cut at each LF; a CR before it is taken off the
        // line and written back with the break.
        if (const std::size_t end = rest.find('\n');
            !settings.wholeText && end != std::string_view::npos) {
            line = rest.substr(0, end);
            lineBreak = "\n";
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
                lineBreak = "\r\n";
            }
        }
        translated += translateLine(line);
        translated += lineBreak;
        // A piece without a break is the last; a text ending in LF still translates the empty line
        // after it.
        if (lineBreak.empty()) {
            break;
        }
        rest.remove_prefix(line.size() + lineBreak.size());
    }
    std::string output;
    // Conversion back to the text's encoding happens once, over the whole result.
    appendInEncoding(translated, settings.textEncoding, output);
    return output;
}

}  // namespace cli
