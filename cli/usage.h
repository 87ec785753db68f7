/*
 * Holds the program's name, its usage line and its help text as compile-time strings, with two
 * passages of the help chosen per platform by macros. The macros are spliced into helpText and
 * undefined afterwards, so they do not reach files that include this one. The Windows build shows
 * cmd's "" for an empty separator and the system code page as the default encoding; other builds
 * show the shell's '' and the locale as the default. The help's description rows are indented 24
 * spaces so that they line up under their options.
 */
#pragma once

// What the command line says about itself. ASCII only, so that it reads the same in either
// encoding. The Windows console program quotes for cmd and takes its default encoding from the
// system's code page, so its help says so.

#include <string_view>

namespace cli {

inline constexpr std::string_view programName = "morse-translator-cli";

// The second row is indented to start under the first option, after "Usage: " and the name; the
// help text says this usage alone answers a call without arguments.
inline constexpr std::string_view usageLine =
    "Usage: morse-translator-cli (-e | -d) [-s SEP] [-w GAP] [--whole-text] [-q]\n"
    "                           [--encoding gbk|utf-8] [FILE]...\n";

#if defined(_WIN32)
// This row ends mid-sentence: the row after it in helpText, "the whole text, as --whole-text
// does", finishes the sentence about a separator with a line break.
#define MORSE_CLI_NO_SEPARATOR \
    "                        -s \"\" for none); one with a line break reads\n"
// These rows continue the sentence of the --encoding row, so each of them keeps the 24-space
// indent and ends in a line break.
#define MORSE_CLI_DEFAULT_ENCODING                                                      \
    "                        by default GBK where the system's code page is 936\n"      \
    "                        (Simplified Chinese Windows) and UTF-8 under any other;\n" \
    "                        LC_ALL, LC_CTYPE or LANG decide instead when one is set\n"
#else
// Only the quoting of the empty argument differs from the Windows row, '' for a POSIX shell
// against "" for cmd.
#define MORSE_CLI_NO_SEPARATOR \
    "                        -s '' for none); one with a line break reads\n"
#define MORSE_CLI_DEFAULT_ENCODING                                                        \
    "                        by default the locale's (LC_ALL, LC_CTYPE, LANG): GBK for\n" \
    "                        zh_CN.GBK and the other GB codesets, UTF-8 for any other\n"  \
    "                        locale and when none is set or it is C\n"
#endif

// The help's lines as they are shown, one a row.
// clang-format off
inline constexpr std::string_view helpText =
    "Translate plain text to Morse code (-e) or Morse code to plain text (-d) line by line,\n"
    "each line the way the morse-translator window translates that text, and write it to\n"
    "standard output followed by the line break it came with (LF or CR LF; none after a last\n"
    "line without one). With no FILE, or where FILE is -, read standard input; several files\n"
    "are read one after another as one text.\n"
    "\n"
    "  -e, --encode          every letter, digit and known punctuation mark (full-width forms\n"
    "                        too) becomes its code followed by the separator; everything else\n"
    "                        is left out\n"
    "  -d, --decode          look-alike dashes and dots (em dash, full-width hyphen, heavy\n"
    "                        line, ideographic and full-width full stop, middle dot, asterisk,\n"
    "                        black circle) are read as - and ., the text is cut at every\n"
    "                        separator, and each piece that is exactly a code becomes its\n"
    "                        character; the other pieces are left out\n"
    "  -s, --separator=SEP   the separator, used exactly as given (default: one space;\n"
    MORSE_CLI_NO_SEPARATOR
    "                        the whole text, as --whole-text does\n"
    "  -w, --word-gap=GAP    encoding writes GAP for each run of spaces; decoding cuts at GAP\n"
    "                        first and joins the words with one space (default: none; not\n"
    "                        empty, not the separator, no line break)\n"
    "      --whole-text      read the input as one text in which line breaks are characters\n"
    "                        like any other: byte for byte what the window writes\n"
    "  -q, --quiet           no warnings\n"
    "      --encoding=NAME   gbk or utf-8, for the input and the output; SEP and GAP are\n"
    "                        taken as the terminal typed them and converted to it;\n"
    MORSE_CLI_DEFAULT_ENCODING
    "      --help            display this help and exit\n"
    "      --version         output version information and exit\n"
    "\n"
    "Each byte that is not part of a character of the encoding, the zero byte included, is\n"
    "read as the placeholder U+3013 (A1 FE in GBK), which no code or mark matches. Warnings on\n"
    "standard error, which leave the exit status as it is: such bytes, counted once at the\n"
    "end; when decoding, the number of pieces that were no code; a separator or gap with a\n"
    "character that GBK cannot hold or, when decoding, a look-alike mark, which never matches.\n"
    "A mode is always needed: without any argument the usage is shown, with status 2.\n"
    "\n"
    "Exit status: 0 on success, 1 when a file could not be read or the output could not be\n"
    "written (the other files are still translated), 2 for a wrong command line, 141 when the\n"
    "reader of the output went away (nothing is reported then).\n";

// clang-format on

#undef MORSE_CLI_NO_SEPARATOR
#undef MORSE_CLI_DEFAULT_ENCODING

}  // namespace cli
