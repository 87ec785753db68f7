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

// Keeps every byte the stream writes, in order, so that a test can compare all the output at once.
class StringSink final : public cli::ByteSink {
public:
    void write(std::string_view bytes) override { written += bytes; }
    std::string written;
};

// The translation of `input` handed over in the pieces that `cuts` (byte counts) give.
std::string translateInPieces(const cli::TranslationSettings& settings, std::string_view input,
                              const std::vector<std::size_t>& cuts,
                              std::uint64_t* piecesLeftOut = nullptr) {
    // Each cut is a byte count taken from the front. For example, cuts {2, 3} on "abcdef" give the
    // blocks "ab" and "cde", then the rest "f". An empty list gives one block holding everything.
    // Either way, finish follows the last block.
    cli::StreamTranslation translation(settings);
    StringSink sink;
    for (const std::size_t cut : cuts) {
        translation.translate(input.substr(0, cut), sink);
        // Cuts may add up to more than the input, as RandomText::cuts makes them. substr clamps,
        // and min keeps remove_prefix in range, so the extra cuts pass empty blocks.
        input.remove_prefix(std::min(cut, input.size()));
    }
    translation.translate(input, sink);
    translation.finish(sink);
    // Read after finish, so pieces that only finish settles are counted too.
    if (piecesLeftOut != nullptr) {
        *piecesLeftOut = translation.piecesLeftOut();
    }
    return sink.written;
}

// An empty wordGap means no gap, as translationSettings gives for an absent one. Whole text is off
// unless asked for.
cli::TranslationSettings settingsOf(Direction direction, InputEncoding textEncoding,
                                    std::string_view separator, std::string_view wordGap = {},
                                    bool wholeText = false) {
    cli::TranslationSettings settings;
    settings.direction = direction;
    settings.textEncoding = textEncoding;
    settings.separator = separator;
    settings.wordGap = wordGap;
    settings.wholeText = wholeText;
    return settings;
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
        // Every row runs with whole text on.
        EXPECT_EQ(translateWholeText(settingsOf(testCase.direction, testCase.textEncoding,
                                                testCase.separator, {}, true),
                                     testCase.input),
                  testCase.output);
    }
}

// piecesLeftOut is the count the stream must report after finish, in one block and a byte at a
// time alike.
struct LineCase {
    const char* label;
    Direction direction;
    std::string_view separator;
    std::string_view wordGap;
    bool wholeText;
    std::string_view input;
    std::string_view output;
    std::uint64_t piecesLeftOut;
};

// The rules of lines, whole texts and word gaps, each case through the whole-text translation,
// the stream in one block and the stream a byte at a time.
TEST(StreamTranslation, KeepsLinesAndWordGaps) {
    const Direction e = Direction::encode;
    const Direction d = Direction::decode;
    // clang-format off
    const LineCase cases[] = {
        {"a line break ends the last code",     d, " ", "",    false, "... --- ...\n",       "SOS\n",                   0},
        {"each line encoded, breaks kept",      e, "/", "",    false, "hello\nworld\n",      "...././.-../.-../---/\n.--/---/.-./.-../-../\n", 0},
        {"CR LF kept when encoding",            e, "/", "",    false, "a\r\nb\r\n",          ".-/\r\n-.../\r\n",        0},
        {"CR LF kept when decoding",            d, " ", "",    false, "... --- ...\r\n.- -...\r\n", "SOS\r\nAB\r\n",      0},
        {"a lone CR is text and spoils",        d, "/", "",    false, ".-/\r-.../",           "A",                       1},
        {"a lone CR is text when encoding",     e, "/", "",    false, "a\rb",                 ".-/-.../",                0},
        {"a last line keeps having no break",   e, "/", "",    false, "a\nb",                 ".-/\n-.../",              0},
        {"empty lines stay",                    d, " ", "",    false, "\n\r\n.-\n\n",          "\n\r\nA\n\n",             0},
        {"a separator with a LF reads it all",  d, "\n", "",   true,  "...\n---\n...\n",      "SOS",                     0},
        {"whole text: a break spoils a code",   d, " ", "",    true,  ".- -...\n.-",          "A",                       1},
        {"encoding: a gap for a run of spaces", e, " ", " / ", false, "hi there\n",           ".... ..  / - .... . .-. . \n", 0},
        {"encoding: leading and trailing runs", e, "/", "|",   false, "  a   b \n c",         "|.-/|-.../|\n|-.-./",      0},
        {"encoding: a gap in a whole text",     e, "/", "|",   true,  "a\nb c",               ".-/-.../|-.-./",           0},
        {"decoding: parts joined by a space",   d, " ", " / ", false, ".... . .-.. .-.. --- / .-- --- .-. .-.. -..\n", "HELLO WORLD\n", 0},
        {"decoding: a gap cut before pieces",   d, "/", "|",   false, ".../---/.../|.../---/.../\n", "SOS SOS\n",         0},
        {"decoding: every gap is a space",      d, "/", "|",   false, "|.-/||-/|\n",          " A  T \n",                0},
        {"decoding: gaps cut before marks read", d, "/", "*",  false, ".-/*/...",             "A S",                     0},
        {"pieces left out, not empty ones",     d, " ", "",    false, "  .- x  -... ........ \n", "AB\n",                 2},
        {"parts with pieces left out",         d, "/", "|",   false, "x|\n|y\n",             " \n \n",                 2},
    };
    // clang-format on
    for (const LineCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        const cli::TranslationSettings settings =
            settingsOf(testCase.direction, InputEncoding::utf8, testCase.separator,
                       testCase.wordGap, testCase.wholeText);
        // Each row is run three ways, and all three must agree. For example, "pieces left out, not
        // empty ones" splits on spaces into empty pieces plus .-, x, -... and ......... Of these,
        // x and ........ are left out, giving 2, while the empty pieces are neither written nor
        // counted.
        EXPECT_EQ(translateWholeText(settings, testCase.input), testCase.output);
        // Each translateInPieces call overwrites leftOut, so one variable serves both stream runs.
        std::uint64_t leftOut = 0;
        EXPECT_EQ(translateInPieces(settings, testCase.input, {}, &leftOut), testCase.output);
        EXPECT_EQ(leftOut, testCase.piecesLeftOut);
        // One cut of one byte per input byte, so every block is a single byte.
        const std::vector<std::size_t> bytes(testCase.input.size(), 1);
        EXPECT_EQ(translateInPieces(settings, testCase.input, bytes, &leftOut), testCase.output);
        EXPECT_EQ(leftOut, testCase.piecesLeftOut);
    }
}

// Texts made of what matters at a cut: codes, separators, word gaps, look-alike marks, Chinese
// and full-width characters, line breaks and bytes that are no character.
class RandomText {
public:
    // A fixed seed gives the same texts each run, so any failure repeats.
    RandomText(InputEncoding textEncoding, unsigned seed)
        : textEncoding_(textEncoding), random_(seed) {}

    // Three calls in four pick a fixed separator: empty, multi-byte, line-break or look-alike,
    // written in the text's encoding. The rest build a long one from random pieces, reaching at
    // least a length of 200 to 599 bytes. A long one may hold line breaks, marks or bytes that are
    // no character.
    std::string separator() {
        const bool gbk = textEncoding_ == InputEncoding::codePage936;
        // clang-format off
        const std::vector<std::string> fixed{
            "", " ", "/", "-", ".", "*", "--", "  ", "A", "ab", " / ", "\n", "\r\n",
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

    // A gap as the options allow it: none, or one that is not the separator and holds no break.
    std::string wordGap(const std::string& separator) {
        const bool gbk = textEncoding_ == InputEncoding::codePage936;
        // Two of the ten entries are empty, so at least one gap in five is none.
        const std::vector<std::string> fixed{"",
                                             "",
                                             "|",
                                             " / ",
                                             " ",
                                             "//",
                                             "  ",
                                             "-",
                                             gbk ? "\xD6\xD0" : "中",
                                             gbk ? "\xA3\xAC" : "，"};
        std::string gap = fixed[random_() % fixed.size()];
        // A gap equal to the separator becomes none, keeping to the rule that parseArguments
        // enforces.
        return gap == separator || gap.find_first_of("\r\n") != std::string::npos ? "" : gap;
    }

    // Up to 299 items. Two in eight are the separator. One in eight is the gap when there is one,
    // and a random piece otherwise. This puts separators and gaps beside codes, marks and broken
    // bytes.
    std::string text(const std::string& separator, const std::string& wordGap) {
        std::string made;
        const std::size_t pieces = random_() % 300;
        for (std::size_t index = 0; index < pieces; ++index) {
            const unsigned kind = random_() % 8;
            made += kind < 2 ? separator : kind == 2 && !wordGap.empty() ? wordGap : piece();
        }
        return made;
    }

    // Steps are 0 to 4 bytes, or one time in nine 0 to 199, added until they reach the length. The
    // last step may pass the length, and zeros give empty blocks.
    std::vector<std::size_t> cuts(std::size_t length) {
        std::vector<std::size_t> made;
        for (std::size_t cut = 0; cut < length;) {
            const std::size_t step = random_() % 9 == 0 ? random_() % 200 : random_() % 5;
            made.push_back(step);
            cut += step;
        }
        return made;
    }

    bool coin() { return random_() % 2 == 0; }

private:
    // Draws from the table for the text's encoding. {"\0", 1} makes a one-byte string holding NUL,
    // which a plain "\0" would leave empty.
    std::string piece() {
        const bool gbk = textEncoding_ == InputEncoding::codePage936;
        // clang-format off
        static const std::vector<std::string> gbkPieces{
            ".", "-", ".-", "...", "---", "-....-", "........", " ", "/", "\n", "\r\n", "\r",
            "A", "s", "\xA1\xAA", "\xA3\xAD", "\xA1\xA3", "\xA1\xA4", "*", "\xA1\xF1",
            "\xA9\xA5", "\xD6\xD0", "\xA3\xC1", "\xA3\xAC", "\xD5\x66", "\x80", "\xFF", "\xB0",
            {"\0", 1}};
        static const std::vector<std::string> utf8Pieces{
            ".", "-", ".-", "...", "---", "-....-", "........", " ", "/", "\n", "\r\n", "\r",
            "A", "s", "—", "－", "。", "·", "*", "●", "━", "中", "Ａ", "，", "\xF0\x9F\x98\x80",
            "\xE4\xB8", "\xC0", "\x80", {"\0", 1}};
        // clang-format on
        const auto& pieces = gbk ? gbkPieces : utf8Pieces;
        return pieces[random_() % pieces.size()];
    }

    InputEncoding textEncoding_;
    // Every draw comes from this one generator, so the order of calls on a RandomText fixes what
    // it gives.
    std::mt19937 random_;
};

// The options' promise: a separator with a line break comes with the whole text.
cli::TranslationSettings randomSettings(RandomText& random, Direction direction,
                                        InputEncoding textEncoding) {
    // The separator is drawn first because the gap drawn next must differ from it.
    const std::string separator = random.separator();
    // A separator with CR or LF forces whole text; otherwise a coin toss decides.
    const bool wholeText = random.coin() || separator.find_first_of("\r\n") != std::string::npos;
    return settingsOf(direction, textEncoding, separator, random.wordGap(separator), wholeText);
}

// Printed with a failed assertion so that the case can be rebuilt from the output. The direction
// shows as its enum's number.
std::string describe(const cli::TranslationSettings& settings, std::string_view input) {
    return "direction " + std::to_string(static_cast<int>(settings.direction)) + ", separator " +
           testing::PrintToString(settings.separator) + ", gap " +
           testing::PrintToString(settings.wordGap) + ", whole text " +
           std::to_string(settings.wholeText) + ", input " +
           testing::PrintToString(std::string(input));
}

// Two directions by two encodings by 400 rounds make 1600 random cases.
TEST(StreamTranslation, GivesTheWholeTextsBytesForAnyCutsSeparatorsAndGaps) {
    for (const Direction direction : {Direction::encode, Direction::decode}) {
        for (const InputEncoding textEncoding : {InputEncoding::codePage936, InputEncoding::utf8}) {
            // Each direction and encoding pair starts from the same seed.
            RandomText random(textEncoding, 2026);
            for (int round = 0; round < 400; ++round) {
                const cli::TranslationSettings settings =
                    randomSettings(random, direction, textEncoding);
                const std::string input = random.text(settings.separator, settings.wordGap);
                std::uint64_t leftOutInOne = 0;
                std::uint64_t leftOutInPieces = 0;
                const std::string inOne = translateInPieces(settings, input, {}, &leftOutInOne);
                // One block must first match the whole-text translation. A mismatch under the
                // random cuts below then points at the cutting, not at the translation.
                ASSERT_EQ(inOne, translateWholeText(settings, input)) << describe(settings, input);
                ASSERT_EQ(
                    translateInPieces(settings, input, random.cuts(input.size()), &leftOutInPieces),
                    inOne)
                    << describe(settings, input);
                // Cutting must not change how many pieces are counted as left out.
                ASSERT_EQ(leftOutInPieces, leftOutInOne) << describe(settings, input);
            }
        }
    }
}

// The usual input, lines of plain Morse code cut at one byte, has a way of its own through the
// stream: held against each line's translation, with a piece that is no code now and then.
TEST(StreamTranslation, DecodesLinesOfPlainCodeAsEachLineAlone) {
    // Decoding in line mode with no gap, one-character separators and plain codes: the common
    // case, checked the same three ways.
    std::mt19937 random(936);
    const std::vector<std::string> codes{".-", "-...", "...", "---", "-", ".", "", "........"};
    RandomText cuts(InputEncoding::utf8, 5);
    for (int round = 0; round < 300; ++round) {
        // The separator is a space, slash, bar or hyphen. A hyphen also occurs inside the codes.
        const std::string separator(1, " /|-"[random() % 4]);
        std::string input;
        // Up to 39 lines of up to 11 codes, each code followed by the separator.
        for (std::size_t line = random() % 40; line > 0; --line) {
            for (std::size_t piece = random() % 12; piece > 0; --piece) {
                // Every third round draws from the whole list, including "........", so some
                // pieces are left out. The empty entry gives empty pieces in every round.
                input += codes[random() % (round % 3 == 0 ? codes.size() : codes.size() - 1)];
                input += separator;
            }
            // One line in four ends with CR LF, the rest with LF.
            input += random() % 4 == 0 ? "\r\n" : "\n";
        }
        const cli::TranslationSettings settings =
            settingsOf(Direction::decode, InputEncoding::utf8, separator);
        std::uint64_t leftOutInOne = 0;
        std::uint64_t leftOutInPieces = 0;
        const std::string inOne = translateInPieces(settings, input, {}, &leftOutInOne);
        ASSERT_EQ(inOne, translateWholeText(settings, input)) << describe(settings, input);
        ASSERT_EQ(translateInPieces(settings, input, cuts.cuts(input.size()), &leftOutInPieces),
                  inOne)
            << describe(settings, input);
        ASSERT_EQ(leftOutInPieces, leftOutInOne) << describe(settings, input);
    }
}

// Cut after any line break, a text's translation is its parts' translations one after another,
// so that files can be split, translated apart and joined.
TEST(StreamTranslation, TranslatesAFileAsItsPartsCutAtLineBreaks) {
    for (const Direction direction : {Direction::encode, Direction::decode}) {
        RandomText random(InputEncoding::utf8, 23);
        for (int round = 0; round < 300; ++round) {
            cli::TranslationSettings settings =
                randomSettings(random, direction, InputEncoding::utf8);
            // With whole text on, a line break spoils a code instead of ending a part, so those
            // settings are skipped.
            if (settings.wholeText) {
                continue;
            }
            const std::string input = random.text(settings.separator, settings.wordGap);
            std::string joined;
            std::size_t partStart = 0;
            // Each line feed, which also ends a CR LF, becomes a cut with chance one half.
            // partStart marks where the current part begins, and each part keeps its own line
            // feed.
            for (std::size_t lineEnd = input.find('\n'); lineEnd != std::string::npos;
                 lineEnd = input.find('\n', lineEnd + 1)) {
                if (random.coin()) {
                    joined += translateInPieces(
                        settings,
                        std::string_view(input).substr(partStart, lineEnd + 1 - partStart), {});
                    partStart = lineEnd + 1;
                }
            }
            // What follows the last chosen cut, possibly empty, is the last part. The joined
            // translations must equal the whole file's.
            joined += translateInPieces(settings, std::string_view(input).substr(partStart), {});
            ASSERT_EQ(joined, translateInPieces(settings, input, {})) << describe(settings, input);
        }
    }
}

TEST(StreamTranslation, FindsACodeWhosePieceIsCutIntoSingleBytes) {
    // Every byte its own block: the code, the two-byte separator and the mark all wait.
    const std::string input = "\xA1\xAA\xA1\xA3\xA3\xAC...\xA3\xAC";
    const std::vector<std::size_t> cuts(input.size(), 1);
    // The input holds the separator twice, each time ending one code, which gives two letters.
    EXPECT_EQ(
        translateInPieces(settingsOf(Direction::decode, InputEncoding::codePage936, "\xA3\xAC"),
                          input, cuts),
        "NS");
}

// A piece of 16 MiB without a separator, and a line of 16 MiB of codes, pass through in blocks
// of 64 KiB while the stream holds a few KiB at most; the code after the long piece still counts.
TEST(StreamTranslation, ForgetsALongPieceButNotWhereItEnds) {
    // Each block repeats the text until it reaches at least 64 KiB. Blocks pass until 16 MiB have
    // gone by, and heldBytes is read after each one.
    constexpr std::size_t sixteenMiB = std::size_t{16} << 20;
    constexpr std::size_t block = std::size_t{64} << 10;
    struct LongCase {
        const char* label;
        std::string_view wordGap;
        std::string repeated;
        std::string_view end;
        std::string_view endOutput;
        std::uint64_t piecesLeftOut;
    };
    // The first row makes one long piece of dots, ended by the slash in its end text and left out.
    // The second does the same with dashes, then shows the gap as a space. The third is a long
    // line of codes, whose output before the end text is not compared.
    const LongCase cases[] = {
        {"a piece too long for a code", "", ".", "/.-\n", "A\n", 1},
        {"a long piece among word gaps", "|", "-", "/|.-/\n", " A\n", 1},
        {"a long line of codes", "", ".-/", "\n", "\n", 0},
    };
    for (const LongCase& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        cli::StreamTranslation translation(
            settingsOf(Direction::decode, InputEncoding::utf8, "/", testCase.wordGap));
        StringSink sink;
        std::string chunk;
        while (chunk.size() < block) {
            chunk += testCase.repeated;
        }
        std::size_t mostHeld = 0;
        for (std::size_t passed = 0; passed < sixteenMiB; passed += chunk.size()) {
            translation.translate(chunk, sink);
            mostHeld = std::max(mostHeld, translation.heldBytes());
        }
        // Held bytes stay under 8 KiB while 64 KiB blocks pass, so the stream does not keep a long
        // piece or line in memory.
        EXPECT_LT(mostHeld, std::size_t{8} << 10);
        // Only what the end text and finish add is compared.
        const std::size_t before = sink.written.size();
        translation.translate(testCase.end, sink);
        translation.finish(sink);
        EXPECT_EQ(std::string_view(sink.written).substr(before), testCase.endOutput);
        // One for the long piece in the first two rows, none in the third.
        EXPECT_EQ(translation.piecesLeftOut(), testCase.piecesLeftOut);
    }
}

// Both the separator and the gap hold an invalid UTF-8 byte. The input's two invalid bytes are
// split between two calls.
TEST(StreamTranslation, CountsInvalidBytesOfTheInputTheSeparatorAndTheGap) {
    cli::StreamTranslation translation(
        settingsOf(Direction::encode, InputEncoding::utf8, "/\xFF", "\xC0|"));
    StringSink sink;
    translation.translate("S\xC0", sink);
    translation.translate("\x80O P", sink);
    translation.finish(sink);
    // 4 is the input's two bytes plus one each for the separator and the gap. The separator is
    // written three times, yet its byte adds only one.
    EXPECT_EQ(translation.invalidBytes(), 4U);
    // Every placeholder in the output comes from the separator or the gap, written at each use.
    // The input's invalid bytes write nothing, and the space between O and P becomes the gap.
    EXPECT_EQ(sink.written, ".../〓---/〓〓|.--./〓");
}

}  // namespace
