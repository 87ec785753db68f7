#pragma once

// The command line's arguments, read the GNU way with getopt_long: short options that may be
// bundled (-es/), long ones that may be cut to any unambiguous beginning (--sep=/), options
// before and after operands, "--" before operands that begin with a dash, and "-" for standard
// input. Messages are the program's own, with getopt's silenced.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/stream_translation.h"
#include "encoding/code_page_936_reader.h"

namespace cli {

struct Options {
    Direction direction = Direction::encode;
    std::string separator = " ";                          // in the arguments' encoding
    std::optional<std::string> wordGap;                   // none: no word gaps
    bool wholeText = false;                               // also set by a separator with CR or LF
    bool quiet = false;                                   // no warnings
    std::optional<encoding::InputEncoding> textEncoding;  // none: the locale's
    std::vector<std::string> files;                       // empty: standard input
};

enum class Request { translate, help, version, usageError };

struct ParsedArguments {
    Request request = Request::translate;
    Options options;
    std::string error;  // the one-line reason of a usage error
};

// The arguments after the program's name. --help and --version win over everything after them
// and over a missing mode; no argument at all is a usage error without a reason, which the
// program answers with its usage alone. A word gap that is empty, equal to the separator or
// holds a line break is a usage error. Not reentrant: it drives getopt_long's global state,
// which it resets first, so calls one after another are independent.
[[nodiscard]] ParsedArguments parseArguments(const std::vector<std::string_view>& arguments);

// "gbk" or "utf-8" (also "utf8"), in any case; none for anything else.
[[nodiscard]] std::optional<encoding::InputEncoding> encodingNamed(std::string_view name);

// The encoding of one locale name such as zh_CN.GBK or en_US.UTF-8@euro.
[[nodiscard]] encoding::InputEncoding encodingOfLocaleName(std::string_view locale);

// The encoding that the locale's variables name (LC_ALL, else LC_CTYPE, else LANG, the first
// that is set and not empty): GBK for a codeset GBK, GB2312, GB18030, CP936 or EUC-CN, UTF-8 for
// any other, C and POSIX included; none when no variable is set. `variable` gives a variable's
// value or null.
template <class Lookup>
[[nodiscard]] std::optional<encoding::InputEncoding> encodingOfLocale(Lookup&& variable) {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return encodingOfLocaleName(value);
        }
    }
    return std::nullopt;
}

// `bytes` of `from` in `to`: as they are when the two are the same, else through code page 936,
// the translation's own encoding, so that a character it cannot hold, and each byte that is no
// character of `from`, becomes the placeholder 〓. Empty for empty.
[[nodiscard]] std::string convertedText(std::string_view bytes, encoding::InputEncoding from,
                                        encoding::InputEncoding to);

// What the options ask of the translation, the separator and the word gap converted from the
// arguments' encoding into the text's.
[[nodiscard]] TranslationSettings translationSettings(const Options& options,
                                                      encoding::InputEncoding argumentEncoding,
                                                      encoding::InputEncoding textEncoding);

}  // namespace cli
