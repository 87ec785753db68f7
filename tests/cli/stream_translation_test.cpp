// The stream against the whole text: cut anywhere, with any separator, the command line gives
// the bytes that the window's command gives for the same text and separator.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/stream_translation.h"

namespace {

using cli::Direction;
using cli::translateWholeText;
using encoding::InputEncoding;

class StringSink final : public cli::ByteSink {
public:
    void write(std::string_view bytes) override { written += bytes; }
    std::string written;
};

// The translation of `input` handed over in the pieces that `cuts` (byte counts) give.
std::string translateInPieces(Direction direction, InputEncoding textEncoding,
                              std::string_view input, std::string_view separator,
                              const std::vector<std::size_t>& cuts) {
    cli::StreamTranslation translation(direction, textEncoding, separator);
    StringSink sink;
    for (const std::size_t cut : cuts) {
        translation.translate(input.substr(0, cut), sink);
        input.remove_prefix(std::min(cut, input.size()));
    }
    translation.translate(input, sink);
    translation.finish(sink);
    return sink.written;
}

struct WholeTextCase {
    const char* label;
    Direction direction;
    InputEncoding textEncoding;
    std::string_view input;
    std::string_view separator;
    std::string_view output;
};

// What the whole-text translation itself gives, so that the stream is held against the right
// thing: the translations of morse/, and bytes that are no character spoiling nothing beside them.
TEST(WholeTextTranslation, IsTheWindowsTranslationOfTheTextAsRead) {
    const Direction e = Direction::encode;
    const Direction d = Direction::decode;
    const InputEncoding gbk = InputEncoding::codePage936;
    const InputEncoding utf8 = InputEncoding::utf8;
    // clang-format off
    const WholeTextCase cases[] = {
        {"codes with the separator after each",  e, utf8, "SOS sos",            " ",  "... --- ... ... --- ... "},
        {"full-width forms narrowed",            e, utf8, "Ａ１",               "/",  ".-/.----/"},
        {"chinese separator written back",       e, utf8, "E",                  "，", ".，"},
        {"empty input gives nothing",            e, utf8, "",                   "/",  ""},
        {"FF does not swallow the O after it",   e, gbk,  "S\xFFOS",            "",   "...---..."},
        {"a lead byte before a digit",           e, gbk,  "\x81" "0",           "/",  "-----/"},
        {"look-alike marks",                     d, utf8, "●●●/━━━/●●●",        "/",  "SOS"},
        {"marks rewritten before cutting",       d, utf8, ".-。-",              ".",  "TT"},
        {"a line break spoils the last code",    d, utf8, ".- -...\n",          " ",  "A"},
        {"an invalid byte spoils only its piece", d, gbk, ".- \xFF -...",       " ",  "AB"},
        {"the whole text is one piece",          d, utf8, "...",                "",   "S"},
    };
    // clang-format on
    for (const WholeTextCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        EXPECT_EQ(translateWholeText(testCase.direction, testCase.textEncoding, testCase.input,
                                     testCase.separator),
                  testCase.output);
    }
}

// Texts made of what matters at a cut: codes, separators, look-alike marks, Chinese and
// full-width characters, line breaks and bytes that are no character.
class RandomText {
public:
    RandomText(InputEncoding textEncoding, unsigned seed)
        : textEncoding_(textEncoding), random_(seed) {}

    std::string separator() {
        const bool gbk = textEncoding_ == InputEncoding::codePage936;
        // clang-format off
        const std::vector<std::string> fixed{
            "", " ", "/", "-", ".", "*", "--", "  ", "A", "ab", " / ",
            gbk ? "\xA3\xAC" : "，",              // full-width comma
            gbk ? "\xA1\xAA" : "—",               // a look-alike mark: never matches
            gbk ? "\xD6\xD0" "-" : "中-",
        };
        // clang-format on
        if (random_() % 4 != 0) {
            return fixed[random_() % fixed.size()];
        }
        std::string longOne;
        const std::size_t length = 200 + random_() % 400;
        while (longOne.size() < length) {
            longOne += piece();
        }
        return longOne;
    }

    std::string text(const std::string& separator) {
        std::string made;
        const std::size_t pieces = random_() % 300;
        for (std::size_t index = 0; index < pieces; ++index) {
            made += random_() % 3 == 0 ? separator : piece();
        }
        return made;
    }

    std::vector<std::size_t> cuts(std::size_t length) {
        std::vector<std::size_t> made;
        for (std::size_t cut = 0; cut < length;) {
            const std::size_t step = random_() % 9 == 0 ? random_() % 200 : random_() % 5;
            made.push_back(step);
            cut += step;
        }
        return made;
    }

private:
    std::string piece() {
        const bool gbk = textEncoding_ == InputEncoding::codePage936;
        // clang-format off
        static const std::vector<std::string> gbkPieces{
            ".", "-", ".-", "...", "---", "-....-", "........", " ", "/", "\n", "A", "s",
            "\xA1\xAA", "\xA3\xAD", "\xA1\xA3", "\xA1\xA4", "*", "\xA1\xF1", "\xA9\xA5",
            "\xD6\xD0", "\xA3\xC1", "\xA3\xAC", "\xD5\x66", "\x80", "\xFF", "\xB0", {"\0", 1}};
        static const std::vector<std::string> utf8Pieces{
            ".", "-", ".-", "...", "---", "-....-", "........", " ", "/", "\n", "A", "s",
            "—", "－", "。", "·", "*", "●", "━", "中", "Ａ", "，", "\xF0\x9F\x98\x80",
            "\xE4\xB8", "\xC0", "\x80", {"\0", 1}};
        // clang-format on
        const auto& pieces = gbk ? gbkPieces : utf8Pieces;
        return pieces[random_() % pieces.size()];
    }

    InputEncoding textEncoding_;
    std::mt19937 random_;
};

TEST(StreamTranslation, GivesTheWholeTextsBytesForAnyCutsAndSeparators) {
    for (const Direction direction : {Direction::encode, Direction::decode}) {
        for (const InputEncoding textEncoding : {InputEncoding::codePage936, InputEncoding::utf8}) {
            RandomText random(textEncoding, 2026);
            for (int round = 0; round < 400; ++round) {
                const std::string separator = random.separator();
                const std::string input = random.text(separator);
                const std::vector<std::size_t> cuts = random.cuts(input.size());
                ASSERT_EQ(translateInPieces(direction, textEncoding, input, separator, cuts),
                          translateWholeText(direction, textEncoding, input, separator))
                    << "direction " << static_cast<int>(direction) << ", input "
                    << testing::PrintToString(input) << ", separator "
                    << testing::PrintToString(separator);
            }
        }
    }
}

TEST(StreamTranslation, FindsACodeWhosePieceIsCutIntoSingleBytes) {
    // Every byte its own block: the code, the two-byte separator and the mark all wait.
    const std::string input = "\xA1\xAA\xA1\xA3\xA3\xAC...\xA3\xAC";
    const std::vector<std::size_t> cuts(input.size(), 1);
    EXPECT_EQ(
        translateInPieces(Direction::decode, InputEncoding::codePage936, input, "\xA3\xAC", cuts),
        "NS");
}

TEST(StreamTranslation, ForgetsALongPieceButNotWhereItEnds) {
    // A megabyte without a separator is no code; the code after it still is.
    std::string input(1 << 20, '.');
    input += "/.-";
    const std::vector<std::size_t> cuts(64, 1 << 14);
    EXPECT_EQ(translateInPieces(Direction::decode, InputEncoding::utf8, input, "/", cuts), "A");
    EXPECT_EQ(translateInPieces(Direction::decode, InputEncoding::utf8, ".-", "", {1}), "A");
}

TEST(StreamTranslation, CountsInvalidBytesOfTheInputAndTheSeparator) {
    cli::StreamTranslation translation(Direction::encode, InputEncoding::utf8, "/\xFF");
    StringSink sink;
    translation.translate("S\xC0", sink);
    translation.translate("\x80O", sink);
    translation.finish(sink);
    EXPECT_EQ(translation.invalidBytes(), 3U);
    EXPECT_EQ(sink.written, ".../〓---/〓");
}

}  // namespace
