/*
 * Turns the arguments after the program's name into a ParsedArguments by running getopt_long over
 * a writable copy of them, giving short letters and long names one shared set of values, and
 * turning getopt's silenced errors into the program's own messages. The first problem found is the
 * one reported, and --help or --version stop the reading at once. After the options, a check
 * covers what only the options together can make wrong. The file also names encodings, reads a
 * locale's codeset, and converts the separator and the word gap from the arguments' encoding into
 * the text's.
 */
#include "cli/options.h"

#include <getopt.h>

#include <algorithm>
#include <array>

namespace cli {

namespace {

// Only ASCII letters change, so the bytes of a multibyte character pass through untouched.
[[nodiscard]] char lowerCaseOf(char byte) noexcept {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// The name in lower case without '-' and '_', so that UTF-8, utf8 and Utf_8 compare equal.
[[nodiscard]] std::string foldedName(std::string_view name) {
    std::string folded;
    for (const char byte : name) {
        if (byte != '-' && byte != '_') {
            folded.push_back(lowerCaseOf(byte));
        }
    }
    return folded;
}

// getopt_long answers a long option with its value and a short one with its letter. Values
// above any byte tell the two apart in its errors, where optopt holds the one or the other.
enum Option : int {
    encodeOption = 0x100,
    decodeOption,
    separatorOption,
    wordGapOption,
    wholeTextOption,
    quietOption,
    encodingOption,
    helpOption,
    versionOption,
};

// Leading ':': a missing argument comes back as ':', apart from the other errors.
constexpr char shortOptions[] = ":eds:w:q";

// clang-format off
constexpr std::array<option, 10> longOptions{{
    {"encode",     no_argument,       nullptr, encodeOption},
    {"decode",     no_argument,       nullptr, decodeOption},
    {"separator",  required_argument, nullptr, separatorOption},
    {"word-gap",   required_argument, nullptr, wordGapOption},
    {"whole-text", no_argument,       nullptr, wholeTextOption},
    {"quiet",      no_argument,       nullptr, quietOption},
    {"encoding",   required_argument, nullptr, encodingOption},
    {"help",       no_argument,       nullptr, helpOption},
    {"version",    no_argument,       nullptr, versionOption},
    {nullptr,      0,                 nullptr, 0},
}};
// clang-format on

[[nodiscard]] int optionOfLetter(int letter) noexcept {
    // Gives a short letter the value of its long option, so apply handles -e and --encode in one
    // case; long values and any other letter pass through unchanged.
    switch (letter) {
        case 'e':
            return encodeOption;
        case 'd':
            return decodeOption;
        case 's':
            return separatorOption;
        case 'w':
            return wordGapOption;
        case 'q':
            return quietOption;
        default:
            return letter;
    }
}

struct LongOptionName {
    std::string_view name;
    bool hasArgument;
};

// The long option of a value from getopt_long's optopt.
[[nodiscard]] LongOptionName longOptionOf(int value) noexcept {
    // The terminating entry has value 0 and no name, so a value of 0, or one that matches no
    // entry, gives an empty name.
    const auto found = std::ranges::find(longOptions, value, &option::val);
    if (found == longOptions.end() || found->name == nullptr) {
        return {"", false};
    }
    return {found->name, found->has_arg != no_argument};
}

// "ambiguous" or "unrecognized" for a long option that getopt_long took for neither, with the
// candidates of an ambiguous one.
[[nodiscard]] std::string unknownLongOptionError(std::string_view argument) {
    // Takes the name between "--" and any '='; without '=', find gives npos, and npos minus 2 is
    // still a count past the end, so substr keeps the rest. Example: "--e" begins both encode and
    // encoding, so it is ambiguous; "--x=1" gives "x", which begins none, so it is unrecognized.
    const std::string_view name = argument.substr(2, argument.find('=') - 2);
    std::string candidates;
    int candidateCount = 0;
    for (const option& candidate : longOptions) {
        // An empty name, as in "--=x", would begin every option, so it counts as no candidate.
        if (candidate.name != nullptr && !name.empty() &&
            std::string_view(candidate.name).starts_with(name)) {
            candidates += std::string(" '--") + candidate.name + "'";
            ++candidateCount;
        }
    }
    if (candidateCount > 1) {
        return "option '--" + std::string(name) + "' is ambiguous; possibilities:" + candidates;
    }
    return "unrecognized option '" + std::string(argument) + "'";
}

// Holds the argument vector that getopt_long needs, the result being built and whether a mode was
// given; one reader serves one read.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string_view>& arguments) {
        // Index 0 stands for the program's name, since getopt_long starts at argv[1].
        storage_.emplace_back("morse-translator-cli");
        storage_.insert(storage_.end(), arguments.begin(), arguments.end());
        // The pointers are taken only once every string is in storage_, so no later insertion can
        // move the bytes they point to; getopt_long may reorder argv_, never storage_.
        for (std::string& argument : storage_) {
            argv_.push_back(argument.data());
        }
        argv_.push_back(nullptr);
    }

    ParsedArguments read() {
        // Only the program's name: no argument at all gives a usage error with an empty reason.
        if (storage_.size() == 1) {
            result_.request = Request::usageError;
            return result_;
        }
        // Zero starts getopt_long afresh, forgetting a bundle it was half-way through, in glibc
        // and in mingw-w64 alike; no messages of its own.
        optind = 0;
        opterr = 0;
        // The trailing null pointer is not counted.
        const int count = static_cast<int>(argv_.size() - 1);
        // The loop ends at the first help, version or failure, so nothing after it is read or
        // reported.
        while (result_.request == Request::translate) {
            const int found =
                getopt_long(count, argv_.data(), shortOptions, longOptions.data(), nullptr);
            if (found == -1) {
                break;
            }
            readOption(found);
        }
        if (result_.request != Request::translate) {
            return result_;
        }
        // getopt_long has moved the operands behind the options, so everything from optind on is a
        // file, a lone "-" and whatever followed "--" included.
        for (int index = optind; index < count; ++index) {
            result_.options.files.emplace_back(argv_[static_cast<std::size_t>(index)]);
        }
        check();
        return result_;
    }

private:
    // Keeps the first reason only and never overrides a help or version request already made.
    void fail(std::string reason) {
        if (result_.request == Request::translate) {
            result_.request = Request::usageError;
            result_.error = std::move(reason);
        }
    }

    // getopt_long has stepped past a long option whenever it reports one.
    [[nodiscard]] std::string_view lastArgument() const {
        // Needs optind to be at least 1, which holds once getopt_long has returned something.
        return argv_[static_cast<std::size_t>(optind - 1)];
    }

    void readOption(int found) {
        if (found != ':' && found != '?') {
            apply(optionOfLetter(found), optarg != nullptr ? optarg : "");
        } else if (optopt == 0) {
            fail(unknownLongOptionError(lastArgument()));
        } else if (optopt >= 0x100) {
            // glibc answers an argument given to an option without one with '?', mingw-w64
            // with ':', as it answers a missing one: the option tells which it was.
            const auto& [name, hasArgument] = longOptionOf(optopt);
            fail("option '--" + std::string(name) +
                 (hasArgument ? "' requires an argument" : "' doesn't allow an argument"));
        } else if (found == ':') {
            // A short option whose argument is missing, such as -s as the last argument.
            fail(std::string("option requires an argument -- '") + static_cast<char>(optopt) + "'");
        } else {
            fail(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
        }
    }

    void apply(int found, std::string_view value) {
        Options& options = result_.options;
        switch (found) {
            case encodeOption:
            case decodeOption: {
                const Direction direction =
                    found == encodeOption ? Direction::encode : Direction::decode;
                // Repeating the same mode is allowed; -e -d fails, though the later mode is still
                // stored.
                if (directionGiven_ && options.direction != direction) {
                    fail("--encode and --decode exclude each other");
                }
                options.direction = direction;
                directionGiven_ = true;
                break;
            }
            case separatorOption:
                // A later -s or -w replaces an earlier one; the bytes are kept as typed and
                // converted only in translationSettings.
                options.separator = value;
                break;
            case wordGapOption:
                options.wordGap = value;
                break;
            case wholeTextOption:
                options.wholeText = true;
                break;
            case quietOption:
                options.quiet = true;
                break;
            case encodingOption:
                options.textEncoding = encodingNamed(value);
                // An empty or unknown name leaves textEncoding empty and fails.
                if (!options.textEncoding) {
                    fail("invalid encoding '" + std::string(value) + "': use gbk or utf-8");
                }
                break;
            case helpOption:
                result_.request = Request::help;
                break;
            case versionOption:
                result_.request = Request::version;
                break;
            default:
                fail(std::string("invalid option -- '") + static_cast<char>(found) + "'");
                break;
        }
    }

    // What no single option can say wrong on its own.
    void check() {
        Options& options = result_.options;
        // A missing mode is reported first and ends the check, so no word gap problem is shown
        // with it.
        if (!directionGiven_) {
            fail("say --encode (-e) or --decode (-d)");
            return;
        }
        constexpr std::string_view lineBreaks = "\r\n";
        // A line break in the separator cuts across lines, so the lines cannot be read apart.
        if (options.separator.find_first_of(lineBreaks) != std::string::npos) {
            options.wholeText = true;
        }
        if (!options.wordGap) {
            return;
        }
        if (options.wordGap->empty()) {
            fail("the word gap must not be empty");
        } else if (*options.wordGap == options.separator) {
            fail("the word gap must differ from the separator");
        } else if (options.wordGap->find_first_of(lineBreaks) != std::string::npos) {
            fail("the word gap must not hold a line break");
        }
    }

    std::vector<std::string> storage_;
    std::vector<char*> argv_;
    bool directionGiven_ = false;
    ParsedArguments result_;
};

}  // namespace

ParsedArguments parseArguments(const std::vector<std::string_view>& arguments) {
    return ArgumentReader(arguments).read();
}

std::optional<encoding::InputEncoding> encodingNamed(std::string_view name) {
    // Example: "UTF_8" and "Utf-8" fold to "utf8"; "G-B-K" folds to "gbk" and is accepted too.
    const std::string folded = foldedName(name);
    if (folded == "gbk") {
        return encoding::InputEncoding::codePage936;
    }
    if (folded == "utf8") {
        return encoding::InputEncoding::utf8;
    }
    return std::nullopt;
}

encoding::InputEncoding encodingOfLocaleName(std::string_view locale) {
    const std::size_t dot = locale.find('.');
    if (dot == std::string_view::npos) {
        // Without a codeset, the Chinese locales of mainland China and Singapore are GB2312.
        const std::string_view language = locale.substr(0, locale.find('@'));
        // Example: "zh_CN@x" has no dot and its language "zh_CN" gives GBK, while "zh_TW", "C" or
        // "POSIX" give UTF-8.
        return language == "zh_CN" || language == "zh_SG" ? encoding::InputEncoding::codePage936
                                                          : encoding::InputEncoding::utf8;
    }
    // The codeset runs from after the dot to '@' or the end. Example: "en_US.UTF-8@euro" gives
    // "UTF-8", folded "utf8", so UTF-8; "zh_CN.EUC-CN" folds to "euccn", so GBK.
    const std::string_view codeset = locale.substr(dot + 1, locale.find('@', dot) - dot - 1);
    const std::string folded = foldedName(codeset);
    constexpr std::array<std::string_view, 5> gbkNames{"gbk", "gb2312", "gb18030", "cp936",
                                                       "euccn"};
    return std::ranges::find(gbkNames, folded) != gbkNames.end()
               ? encoding::InputEncoding::codePage936
               : encoding::InputEncoding::utf8;
}

std::string convertedText(std::string_view bytes, encoding::InputEncoding from,
                          encoding::InputEncoding to) {
    if (from == to) {
        // Same encoding: the bytes are copied untouched, those that are no character included, so
        // no placeholder appears.
        return std::string(bytes);
    }
    // Whatever the target, the bytes are first read into code page 936, where those that are no
    // character of `from` become placeholders.
    const encoding::ReadText read = encoding::readAsCodePage936(from, bytes);
    if (to == encoding::InputEncoding::codePage936) {
        return std::string(read.text.bytes());
    }
    std::string utf8;
    encoding::appendUtf8FromCodePage936(read.text.bytes(), utf8);
    return utf8;
}

TranslationSettings translationSettings(const Options& options,
                                        encoding::InputEncoding argumentEncoding,
                                        encoding::InputEncoding textEncoding) {
    TranslationSettings settings;
    settings.direction = options.direction;
    settings.textEncoding = textEncoding;
    settings.separator = convertedText(options.separator, argumentEncoding, textEncoding);
    // No word gap leaves settings.wordGap empty, which the translation takes as none; quiet and
    // files stay out of the settings.
    if (options.wordGap) {
        settings.wordGap = convertedText(*options.wordGap, argumentEncoding, textEncoding);
    }
    settings.wholeText = options.wholeText;
    return settings;
}

}  // namespace cli
