#include "cli/options.h"

#include <algorithm>
#include <array>

namespace cli {

namespace {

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

enum class Option { encode, decode, separator, encoding, help, version };

struct LongOption {
    std::string_view name;
    Option option;
    bool takesValue;
};

// clang-format off
constexpr std::array<LongOption, 6> longOptions{{
    {"encode",    Option::encode,    false},
    {"decode",    Option::decode,    false},
    {"separator", Option::separator, true},
    {"encoding",  Option::encoding,  true},
    {"help",      Option::help,      false},
    {"version",   Option::version,   false},
}};
// clang-format on

[[nodiscard]] const LongOption* shortOption(char letter) noexcept {
    switch (letter) {
        case 'e':
            return &longOptions[0];
        case 'd':
            return &longOptions[1];
        case 's':
            return &longOptions[2];
        default:
            return nullptr;
    }
}

class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string_view>& arguments)
        : arguments_(arguments) {}

    ParsedArguments read() {
        if (arguments_.empty()) {
            result_.request = Request::usageError;
            return result_;
        }
        bool operandsOnly = false;
        for (next_ = 0; next_ < arguments_.size() && !finished(); ++next_) {
            const std::string_view argument = arguments_[next_];
            if (operandsOnly || argument == "-" || !argument.starts_with('-')) {
                result_.options.files.emplace_back(argument);
            } else if (argument == "--") {
                operandsOnly = true;
            } else if (argument.starts_with("--")) {
                readLong(argument.substr(2));
            } else {
                readShort(argument.substr(1));
            }
        }
        if (result_.request == Request::translate && !directionGiven_) {
            fail("say --encode (-e) or --decode (-d)");
        }
        return result_;
    }

private:
    [[nodiscard]] bool finished() const noexcept { return result_.request != Request::translate; }

    void fail(std::string reason) {
        if (result_.request == Request::translate) {
            result_.request = Request::usageError;
            result_.error = std::move(reason);
        }
    }

    void readLong(std::string_view body) {
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const LongOption* match = nullptr;
        int matches = 0;
        for (const LongOption& candidate : longOptions) {
            if (candidate.name == name) {
                match = &candidate;
                matches = 1;
                break;
            }
            if (!name.empty() && candidate.name.starts_with(name)) {
                match = &candidate;
                ++matches;
            }
        }
        if (matches != 1) {
            fail(std::string(matches == 0 ? "unrecognized option '--" : "ambiguous option '--") +
                 std::string(name) + "'");
            return;
        }
        if (equals != std::string_view::npos) {
            if (!match->takesValue) {
                fail("option '--" + std::string(match->name) + "' doesn't allow an argument");
                return;
            }
            apply(*match, body.substr(equals + 1));
        } else if (match->takesValue) {
            if (next_ + 1 == arguments_.size()) {
                fail("option '--" + std::string(match->name) + "' requires an argument");
                return;
            }
            apply(*match, arguments_[++next_]);
        } else {
            apply(*match, {});
        }
    }

    void readShort(std::string_view letters) {
        for (std::size_t index = 0; index < letters.size() && !finished(); ++index) {
            const LongOption* option = shortOption(letters[index]);
            if (option == nullptr) {
                fail(std::string("invalid option -- '") + letters[index] + "'");
                return;
            }
            if (!option->takesValue) {
                apply(*option, {});
                continue;
            }
            if (index + 1 < letters.size()) {
                apply(*option, letters.substr(index + 1));
            } else if (next_ + 1 < arguments_.size()) {
                apply(*option, arguments_[++next_]);
            } else {
                fail(std::string("option requires an argument -- '") + letters[index] + "'");
            }
            return;
        }
    }

    void apply(const LongOption& option, std::string_view value) {
        switch (option.option) {
            case Option::encode:
            case Option::decode: {
                const Direction direction =
                    option.option == Option::encode ? Direction::encode : Direction::decode;
                if (directionGiven_ && result_.options.direction != direction) {
                    fail("--encode and --decode exclude each other");
                }
                result_.options.direction = direction;
                directionGiven_ = true;
                break;
            }
            case Option::separator:
                result_.options.separator = value;
                break;
            case Option::encoding:
                result_.options.textEncoding = encodingNamed(value);
                if (!result_.options.textEncoding) {
                    fail("invalid encoding '" + std::string(value) + "': use gbk or utf-8");
                }
                break;
            case Option::help:
                result_.request = Request::help;
                break;
            case Option::version:
                result_.request = Request::version;
                break;
        }
    }

    const std::vector<std::string_view>& arguments_;
    std::size_t next_ = 0;
    bool directionGiven_ = false;
    ParsedArguments result_;
};

}  // namespace

ParsedArguments parseArguments(const std::vector<std::string_view>& arguments) {
    return ArgumentReader(arguments).read();
}

std::optional<encoding::InputEncoding> encodingNamed(std::string_view name) {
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
        return language == "zh_CN" || language == "zh_SG" ? encoding::InputEncoding::codePage936
                                                          : encoding::InputEncoding::utf8;
    }
    const std::string_view codeset = locale.substr(dot + 1, locale.find('@', dot) - dot - 1);
    const std::string folded = foldedName(codeset);
    constexpr std::array<std::string_view, 5> gbkNames{"gbk", "gb2312", "gb18030", "cp936",
                                                       "euccn"};
    return std::ranges::find(gbkNames, folded) != gbkNames.end()
               ? encoding::InputEncoding::codePage936
               : encoding::InputEncoding::utf8;
}

}  // namespace cli
