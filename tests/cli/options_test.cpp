// The command line's arguments, read the GNU way, and the encoding that the locale names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace {

using cli::Direction;
using cli::Request;
using encoding::InputEncoding;

struct ArgumentsCase {
    std::vector<std::string_view> arguments;
    Request request;
    Direction direction = Direction::encode;
    std::string separator = " ";
    std::vector<std::string> files = {};
};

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
        {{"file", "--help", "-x"},        Request::help},
        {{"--vers"},                      Request::version},
    };
    // clang-format on
    for (const ArgumentsCase& testCase : cases) {
        SCOPED_TRACE(testing::PrintToString(testCase.arguments));
        const cli::ParsedArguments parsed = cli::parseArguments(testCase.arguments);
        ASSERT_EQ(parsed.request, testCase.request) << parsed.error;
        if (testCase.request == Request::translate) {
            EXPECT_EQ(parsed.options.direction, testCase.direction);
            EXPECT_EQ(parsed.options.separator, testCase.separator);
            EXPECT_EQ(parsed.options.files, testCase.files);
        }
    }
}

TEST(ParseArguments, RefusesWhatItCannotReadWithOneLineThatSaysWhy) {
    const std::map<std::vector<std::string_view>, std::string_view> cases{
        {{"file"}, "say --encode (-e) or --decode (-d)"},
        {{"-s", "/"}, "say --encode (-e) or --decode (-d)"},
        {{"-e", "-d"}, "--encode and --decode exclude each other"},
        {{"-e", "-x"}, "invalid option -- 'x'"},
        {{"-e", "--bogus"}, "unrecognized option '--bogus'"},
        {{"--enc"}, "ambiguous option '--enc'"},
        {{"-e", "--help=1"}, "option '--help' doesn't allow an argument"},
        {{"-e", "-s"}, "option requires an argument -- 's'"},
        {{"-e", "--separator"}, "option '--separator' requires an argument"},
        {{"-e", "--encoding=latin1"}, "invalid encoding 'latin1': use gbk or utf-8"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        const cli::ParsedArguments parsed = cli::parseArguments(arguments);
        EXPECT_EQ(parsed.request, Request::usageError);
        EXPECT_EQ(parsed.error, error);
    }
    EXPECT_EQ(cli::parseArguments({}).request, Request::usageError);
    EXPECT_EQ(cli::parseArguments({}).error, "");
}

TEST(EncodingNamed, TakesGbkAndUtf8InAnySpelling) {
    EXPECT_EQ(cli::encodingNamed("GBK"), InputEncoding::codePage936);
    EXPECT_EQ(cli::encodingNamed("utf-8"), InputEncoding::utf8);
    EXPECT_EQ(cli::encodingNamed("UTF8"), InputEncoding::utf8);
    EXPECT_EQ(cli::encodingNamed("gb2312"), std::nullopt);
    EXPECT_EQ(cli::encodingNamed(""), std::nullopt);
}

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
    const auto lookupIn = [](std::map<std::string, const char*> variables) {
        return [variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second;
        };
    };
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({})), std::nullopt);
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LANG", "zh_CN.GBK"}})), InputEncoding::codePage936);
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LANG", "zh_CN.GBK"}, {"LC_CTYPE", "C.UTF-8"}})),
              InputEncoding::utf8);
    EXPECT_EQ(cli::encodingOfLocale(
                  lookupIn({{"LC_ALL", "zh_CN.GBK"}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}})),
              InputEncoding::codePage936);
    EXPECT_EQ(cli::encodingOfLocale(lookupIn({{"LC_ALL", ""}, {"LANG", "zh_CN.GBK"}})),
              InputEncoding::codePage936);
}

}  // namespace
