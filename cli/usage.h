#pragma once

// What the command line says about itself. ASCII only, so that it reads the same in either
// encoding.

#include <string_view>

namespace cli {

inline constexpr std::string_view programName = "morse-translator-cli";

inline constexpr std::string_view usageLine =
    "Usage: morse-translator-cli (-e | -d) [-s SEP] [--encoding gbk|utf-8] [FILE]...\n";

inline constexpr std::string_view helpText =
    "Translate plain text to Morse code (-e) or Morse code to plain text (-d) the way the\n"
    "morse-translator window does, and write exactly its result to standard output, with\n"
    "nothing added. With no FILE, or where FILE is -, read standard input; several files are\n"
    "read one after another as one text.\n"
    "\n"
    "  -e, --encode          every letter, digit and known punctuation mark (full-width forms\n"
    "                        too) becomes its code followed by the separator; everything else\n"
    "                        is left out\n"
    "  -d, --decode          look-alike dashes and dots (em dash, full-width hyphen, heavy\n"
    "                        line, ideographic and full-width full stop, middle dot, asterisk,\n"
    "                        black circle) are read as - and ., the text is cut at every\n"
    "                        separator, and each piece that is exactly a code becomes its\n"
    "                        character\n"
    "  -s, --separator=SEP   the separator, used exactly as given (default: one space;\n"
    "                        -s '' for none)\n"
    "      --encoding=NAME   gbk or utf-8, for the input, the separator and the output alike;\n"
    "                        by default the locale's (LC_ALL, LC_CTYPE, LANG): GBK for\n"
    "                        zh_CN.GBK and the other GB codesets, UTF-8 for any other locale\n"
    "                        and when none is set or it is C\n"
    "      --help            display this help and exit\n"
    "      --version         output version information and exit\n"
    "\n"
    "Line breaks are text like any other: one next to a code spoils that code when decoding,\n"
    "so give codes without a final line break (printf, not echo), or cut at line breaks.\n"
    "Each byte that is not part of a character of the encoding, the zero byte included, is\n"
    "read as the placeholder U+3013 (A1 FE in GBK), which no code or mark matches; such bytes\n"
    "are counted and reported once on standard error and leave the exit status as it is.\n"
    "A mode is always needed: without any argument the usage is shown, with status 2.\n"
    "\n"
    "Exit status: 0 on success, 1 when a file could not be read or the output could not be\n"
    "written (the other files are still translated), 2 for a wrong command line.\n";

}  // namespace cli
