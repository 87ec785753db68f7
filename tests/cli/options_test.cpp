// The command line's arguments, read the GNU way, the encoding that the locale names, and what
// the separator and the word gap become in the text's encoding.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/messages.h"
#include "cli/options.h"

namespace {

using cli::Direction;
using cli::Request;
using encoding::InputEncoding;

// One row of the table below. Rows name only what differs from these defaults: a space separator,
// no files, no word gap, neither whole text nor quiet. The encode default serves only the rows
// that give -e, because a missing direction is refused.
struct ArgumentsCase {
    std::vector<std::string_view> arguments;
    Request request;
    Direction direction = Direction::encode;
    std::string separator = " ";
    std::vector<std::string> files = {};
    std::optional<std::string> wordGap = {};
    bool wholeText = false;
    bool quiet = false;
};

// Shows getopt_long's rules. Options and files mix in any order and the files keep their order.
// After -- everything is a file, and a lone - is a file. An unambiguous prefix such as --sep is
// accepted. In -dqw the last letter takes the next argument, and --separator takes -d as its
// argument. A separator holding CR or LF turns whole text on by itself. --help or --version wins
// over every other argument, even one that would be an error.
TEST(ParseArguments, ReadsModesSeparatorsAndFilesTheGnuWay) {
    // clang-format off
    const ArgumentsCase cases[] = {
        {{"-e"},                          Request::translate, Direction::encode},
        {{"--decode", "a", "-", "b"},     Request::translate, Direction::decode, " ", {"a", "-", "b"}},
        {{"-ds/"},                        Request::translate, Direction::decode, "/"},
        {{"-d", "-s", ""},                Request::translate, Direction::decode, ""},
        {{"--sep=, ", "--encoding", "gbk", "-e"},     Request::translate, Direction::encode, ", "},
        {{"-e", "--separator", "-d"},     Request::translate, Direction::encode, "-d"},
        {{"-e", "--", "-d", "--help"},    Request::translate, Direction::encode, " ", {"-d", "--help"}},
        {{"-e", "-e"},                    Request::translate, Direction::encode},
        {{"a", "-d", "b", "-s/"},         Request::translate, Direction::decode, "/", {"a", "b"}},
        {{"-dqw", " / "},                 Request::translate, Direction::decode, " ", {}, " / ", false, true},
        {{"-e", "--word-gap=|", "-s/"},   Request::translate, Direction::encode, "/", {}, "|"},
        {{"-e", "--whole", "--quiet"},    Request::translate, Direction::encode, " ", {}, {}, true, true},
        {{"-d", "-s", "\n"},             Request::translate, Direction::decode, "\n", {}, {}, true},
        {{"-d", "-s", "\r"},             Request::translate, Direction::decode, "\r", {}, {}, true},
        {{"-e", "-s", "\r\n", "-w", "/"}, Request::translate, Direction::encode, "\r\n", {}, "/", true},
        {{"file", "--help", "-x"},        Request::help},
        {{"-e", "-w", "", "--version"},   Request::version},
        {{"--vers"},                      Request::version},
    };
    // clang-format on
    for (const ArgumentsCase& testCase : cases) {
        // Prints the row's arguments with any failure, so that the failing row can be found.
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        const cli::ParsedArguments parsed = cli::parseArguments(testCase.arguments);
        // ASSERT skips the row's other checks when the request already differs, and parsed.error
        // shows the parser's reason.
        ASSERT_EQ(parsed.request, testCase.request) << parsed.error;
        // Options are compared only for translate rows; help and version rows leave them
        // unchecked.
        if (testCase.request == Request::translate) {
            EXPECT_EQ(parsed.options.direction, testCase.direction);
            EXPECT_EQ(parsed.options.separator, testCase.separator);
            EXPECT_EQ(parsed.options.files, testCase.files);
            EXPECT_EQ(parsed.options.wordGap, testCase.wordGap);
            EXPECT_EQ(parsed.options.wholeText, testCase.wholeText);
            EXPECT_EQ(parsed.options.quiet, testCase.quiet);
        }
    }
}

// Option errors use getopt_long's wording: unknown, ambiguous, missing or unwanted arguments. The
// program's own checks follow. A direction is required, and -e and -d exclude each other. Only gbk
// or utf-8 is accepted as an encoding. The word gap must be non-empty, must hold no CR or LF, and
// must differ from the separator. The default separator is a space, so -w " " fails on its own.
TEST(ParseArguments, RefusesWhatItCannotReadWithOneLineThatSaysWhy) {
    // The map keys are argument lists, and a duplicate key in this initializer would drop its row
    // without notice.
    const std::map<std::vector<std::string_view>, std::string_view> cases{
        {{"file"}, "say --encode (-e) or --decode (-d)"},
        {{"-s", "/"}, "say --encode (-e) or --decode (-d)"},
        {{"-e", "-d"}, "--encode and --decode exclude each other"},
        {{"-e", "-x"}, "invalid option -- 'x'"},
        {{"-e", "--bogus"}, "unrecognized option '--bogus'"},
        {{"-e", "--bogus=1"}, "unrecognized option '--bogus=1'"},
        {{"--enc"}, "option '--enc' is ambiguous; possibilities: '--encode' '--encoding'"},
        {{"-e", "--w=x"}, "option '--w' is ambiguous; possibilities: '--word-gap' '--whole-text'"},
        {{"-e", "--help=1"}, "option '--help' doesn't allow an argument"},
        {{"-e", "--whole-text=yes"}, "option '--whole-text' doesn't allow an argument"},
        {{"-e", "-s"}, "option requires an argument -- 's'"},
        {{"-qe", "-w"}, "option requires an argument -- 'w'"},
        {{"-e", "--separator"}, "option '--separator' requires an argument"},
        {{"-e", "--word-gap"}, "option '--word-gap' requires an argument"},
        {{"-e", "--encoding=latin1"}, "invalid encoding 'latin1': use gbk or utf-8"},
        {{"-e", "-w", ""}, "the word gap must not be empty"},
        {{"-d", "--word-gap="}, "the word gap must not be empty"},
        {{"-d", "-w", " "}, "the word gap must differ from the separator"},
        {{"-d", "-s/", "-w/"}, "the word gap must differ from the separator"},
        {{"-d", "-w", "/\n"}, "the word gap must not hold a line break"},
        {{"-e", "-w", "\r"}, "the word gap must not hold a line break"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const cli::ParsedArguments parsed = cli::parseArguments(arguments);
        EXPECT_EQ(parsed.request, Request::usageError);
        EXPECT_EQ(parsed.error, error);
    }
    // No arguments at all is a usage error with an empty message, unlike {"file"}, which names the
    // missing direction.
    EXPECT_EQ(cli::parseArguments({}).request, Request::usageError);
    EXPECT_EQ(cli::parseArguments({}).error, "");
}

// Case and the hyphen do not matter. gb2312 is refused here, although a GB2312 locale counts as
// GBK in the next test, and an empty name is refused too.
TEST(EncodingNamed, TakesGbkAndUtf8InAnySpelling) {
    EXPECT_EQ(cli::encodingNamed("GBK"), InputEncoding::codePage936);
    EXPECT_EQ(cli::encodingNamed("utf-8"), InputEncoding::utf8);
    EXPECT_EQ(cli::encodingNamed("UTF8"), InputEncoding::utf8);
    EXPECT_EQ(cli::encodingNamed("gb2312"), std::nullopt);
    EXPECT_EQ(cli::encodingNamed(""), std::nullopt);
}

// The codeset is read after the dot and before any @modifier. zh_CN without a codeset counts as
// GBK. Every other language or codeset falls back to UTF-8, Big5, C and POSIX included.
TEST(EncodingOfLocale, IsGbkForTheGbCodesetsOnly) {
    const std::map<std::string_view, InputEncoding> cases{
        {"zh_CN.GBK", InputEncoding::codePage936},
        {"zh_CN.gb18030", InputEncoding::codePage936},
        {"zh_CN.GB2312@stroke", InputEncoding::codePage936},
        {"zh_CN", InputEncoding::codePage936},
        {"zh_CN.UTF-8", InputEncoding::utf8},
        {"en_US.UTF-8", InputEncoding::utf8},
        {"C.UTF-8", InputEncoding::utf8},
        {"C", InputEncoding::utf8},
        {"POSIX", InputEncoding::utf8},
        {"zh_TW.Big5", InputEncoding::utf8},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(cli::encodingOfLocaleName(locale), expected) << locale;
    }
}

TEST(EncodingOfLocale, TakesTheFirstSetVariableOfLcAllLcCtypeAndLang) {
    // Turns a map into a getenv-like lookup. The inner lambda copies the map, so the lookup
    // outlives the argument it was built from.
    const auto lookupIn = [](std::map<std::string, const char*> variables) {
        return [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second;
        };
    };
    // With nothing set the result is nullopt, not UTF-8, so the caller decides.
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({})), std::nullopt);
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LANG", "zh_CN.GBK"}})), InputEncoding::codePage936);
    // LC_CTYPE is read before LANG.
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LANG", "zh_CN.GBK"}, {"LC_CTYPE", "C.UTF-8"}})),
              InputEncoding::utf8);
    // LC_ALL is read before both LC_CTYPE and LANG.
    EXPECT_EQ(cli::encodingOfLocale(
                  lookupIn({{"LC_ALL", "zh_CN.GBK"}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}})),
              InputEncoding::codePage936);
    // An empty LC_ALL counts as unset, so LANG decides.
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LC_ALL", ""}, {"LANG", "zh_CN.GBK"}})),
              InputEncoding::codePage936);
}

TEST(ParseArguments, StartsAfreshAfterStoppingInsideABundle) {
    // The first call stops at 'x' with "qs/" of its bundle unread; what getopt_long keeps of it
    // must not leak into the next call.
    ASSERT_EQ(cli::parseArguments({"-xqs/"}).request, Request::usageError);
    // The call sees only its own arguments. The separator is the default space and quiet is off,
    // so neither the s/ nor the q of the earlier bundle carried over.
    const cli::ParsedArguments parsed = cli::parseArguments({"-d", "file"});
    ASSERT_EQ(parsed.request, Request::translate) << parsed.error;
    EXPECT_EQ(parsed.options.separator, " ");
    EXPECT_FALSE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.files, std::vector<std::string>{"file"});
}

// 分隔 and 〓 in either encoding, an emoji in UTF-8.
constexpr std::string_view dividerUtf8 = "\xE5\x88\x86\xE9\x9A\x94";
constexpr std::string_view dividerGbk = "\xB7\xD6\xB8\xF4";
constexpr std::string_view placeholderUtf8 = "\xE3\x80\x93";
constexpr std::string_view placeholderGbk = "\xA1\xFE";
constexpr std::string_view emojiUtf8 = "\xF0\x9F\x98\x80";

// The first argument is the bytes, the second the encoding they came in, the third the encoding
// wanted. A character the target cannot hold becomes placeholderGbk. Each byte that is no
// character in the source becomes the placeholder, so "\xFF/" keeps its slash. ASCII passes
// unchanged, and an empty string stays empty.
TEST(ConvertedText, TakesArgumentsFromTheTerminalsEncodingToTheTexts) {
    struct Case {
        std::string_view bytes;
        InputEncoding from;
        InputEncoding to;
        std::string_view expected;
    };
    // clang-format off
    const Case cases[] = {
        {dividerUtf8,            InputEncoding::utf8,        InputEncoding::codePage936, dividerGbk},
        {dividerGbk,             InputEncoding::codePage936, InputEncoding::utf8,        dividerUtf8},
        {"/ \\",                 InputEncoding::utf8,        InputEncoding::codePage936, "/ \\"},
        {emojiUtf8,              InputEncoding::utf8,        InputEncoding::codePage936, placeholderGbk},
        {"\xFF/",                InputEncoding::utf8,        InputEncoding::codePage936, "\xA1\xFE/"},
        {"\x80",                 InputEncoding::codePage936, InputEncoding::utf8,        placeholderUtf8},
        // The same encoding: as they are, so that the stream reads them as it reads the text.
        {"\xFF\xE5",             InputEncoding::utf8,        InputEncoding::utf8,        "\xFF\xE5"},
        {"",                     InputEncoding::utf8,        InputEncoding::codePage936, ""},
    };
    // clang-format on
    for (const Case& testCase : cases) {
        // Prints the row's input bytes with any failure.
        SCOPED_TRACE(testing::PrintToString(testCase.bytes));
        EXPECT_EQ(cli::convertedText(testCase.bytes, testCase.from, testCase.to),
                  testCase.expected);
    }
}

// The separator and word gap are converted from the argument encoding to the text encoding, and
// that encoding becomes the settings' textEncoding. Direction and whole text are copied. An absent
// word gap becomes an empty string, which the stream tests use to mean no gap.
TEST(TranslationSettings, CarriesTheOptionsWithSeparatorAndGapConverted) {
    cli::Options options;
    options.direction = Direction::decode;
    options.separator = dividerUtf8;
    options.wordGap = std::string(" ") + std::string(dividerUtf8);
    options.wholeText = true;
    const cli::TranslationSettings settings =
        cli::translationSettings(options, InputEncoding::utf8, InputEncoding::codePage936);
    EXPECT_EQ(settings.direction, Direction::decode);
    EXPECT_EQ(settings.textEncoding, InputEncoding::codePage936);
    EXPECT_EQ(settings.separator, dividerGbk);
    EXPECT_EQ(settings.wordGap, std::string(" ") + std::string(dividerGbk));
    EXPECT_TRUE(settings.wholeText);
    options.wordGap.reset();
    EXPECT_EQ(cli::translationSettings(options, InputEncoding::utf8, InputEncoding::utf8).wordGap,
              "");
}

// Only the arguments themselves are checked: one line per problem, the separator before the word
// gap. When encoding, a separator or gap that GBK cannot hold is warned of, even though both
// encodings passed here are UTF-8. Bytes that are no character are named with the argument
// encoding. When decoding, a look-alike mark in either argument is warned of, because decoding
// reads marks in the text. Encoding with the same arguments gives no warning.
TEST(ArgumentWarnings, NameTheArgumentThatCanNeverMatchOrIsNoText) {
    struct Case {
        Direction direction;
        std::string separator;
        std::optional<std::string> wordGap;
        InputEncoding argumentEncoding;
        std::vector<std::string> expected;
    };
    // The shared tail of the two "cannot hold" messages; only the argument's name differs in front
    // of it.
    const std::string notInGbk =
        "holds a character that GBK cannot hold; it is read as \xE3\x80\x93";
    // The shared middle of the look-alike messages, each followed by the argument's own name.
    const std::string markNeverMatches =
        ", which never matches: decoding reads marks in the text, not in the ";
    // clang-format off
    const Case cases[] = {
        {Direction::decode, "/",                      " / ",              InputEncoding::utf8,        {}},
        {Direction::decode, std::string(dividerUtf8), {},                 InputEncoding::utf8,        {}},
        {Direction::decode, std::string(placeholderUtf8), {},             InputEncoding::utf8,        {}},
        {Direction::encode, std::string(emojiUtf8),   {},                 InputEncoding::utf8,
            {"warning: the separator " + notInGbk}},
        {Direction::encode, "/",                      std::string(placeholderUtf8) + std::string(emojiUtf8) + std::string(emojiUtf8),
                                                                          InputEncoding::utf8,
            {"warning: the word gap " + notInGbk}},
        {Direction::decode, "\xFF",                   {},                 InputEncoding::utf8,
            {"warning: the separator holds bytes that are no UTF-8 character; each is read as \xE3\x80\x93"}},
        {Direction::decode, "\x80",                   {},                 InputEncoding::codePage936,
            {"warning: the separator holds bytes that are no GBK character; each is read as \xE3\x80\x93"}},
        {Direction::decode, "\xE2\x80\x94",           "*",                InputEncoding::utf8,
            {"warning: the separator holds the look-alike mark \xE2\x80\x94" + markNeverMatches + "separator",
             "warning: the word gap holds the look-alike mark *" + markNeverMatches + "word gap"}},
        {Direction::decode, "\xA1\xAA\xA1\xAA",       {},                 InputEncoding::codePage936,
            {"warning: the separator holds the look-alike mark \xE2\x80\x94" + markNeverMatches + "separator"}},
        {Direction::encode, "\xE2\x80\x94",           "*",                InputEncoding::utf8,        {}},
    };
    // clang-format on
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.separator));
        cli::Options options;
        options.direction = testCase.direction;
        options.separator = testCase.separator;
        options.wordGap = testCase.wordGap;
        // Every expected message is in UTF-8, including the GBK row whose separator came in as GBK
        // bytes. That row expects the same text as the UTF-8 look-alike row.
        EXPECT_EQ(cli::argumentWarnings(options, testCase.argumentEncoding, InputEncoding::utf8),
                  testCase.expected);
    }
}

// The second argument is the encoding the bytes were read in, the third the one the message is
// shown in. The placeholder bytes match placeholderUtf8 or placeholderGbk accordingly. A count of
// one takes the singular ("byte was", "piece was not a code"), and any other count the plural.
TEST(Warnings, ShowThePlaceholderInTheTerminalsEncodingAndCountInTheRightNumber) {
    EXPECT_EQ(cli::invalidBytesWarning(1, InputEncoding::codePage936, InputEncoding::utf8),
              "warning: 1 byte was not part of a GBK character; each was read as \xE3\x80\x93");
    EXPECT_EQ(cli::invalidBytesWarning(2, InputEncoding::utf8, InputEncoding::codePage936),
              "warning: 2 bytes were not part of a UTF-8 character; each was read as \xA1\xFE");
    EXPECT_EQ(cli::piecesLeftOutWarning(1), "warning: 1 piece was not a code and was left out");
    EXPECT_EQ(cli::piecesLeftOutWarning(3), "warning: 3 pieces were not codes and were left out");
}

}  // namespace
