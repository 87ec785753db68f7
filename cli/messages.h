#pragma once

// The warnings that the program writes on standard error, without its name in front. They are
// ASCII but for the characters they show (the placeholder 〓, a look-alike mark), which come in
// `messageEncoding`, the terminal's, whatever the text's encoding.

#include <cstdint>
#include <string>
#include <vector>

#include "cli/options.h"
#include "encoding/code_page_936_reader.h"

namespace cli {

// Bytes of the input, separator or gap read as 〓 because they were no character of
// `textEncoding`. For a count above 0.
[[nodiscard]] std::string invalidBytesWarning(std::uint64_t count,
                                              encoding::InputEncoding textEncoding,
                                              encoding::InputEncoding messageEncoding);

// Decoding's pieces that were no code. For a count above 0.
[[nodiscard]] std::string piecesLeftOutWarning(std::uint64_t count);

// At most one line for each problem of the separator and of the word gap, read in
// `argumentEncoding`: bytes that are no character there, a character that code page 936 (which
// the translation works in) cannot hold, and when decoding a look-alike mark, which the decoder
// reads as - or . in the text but never in the separator or gap, so that they could never match.
// Empty when all is well.
[[nodiscard]] std::vector<std::string> argumentWarnings(const Options& options,
                                                        encoding::InputEncoding argumentEncoding,
                                                        encoding::InputEncoding messageEncoding);

}  // namespace cli
