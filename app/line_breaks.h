#pragma once

// Line breaks cross the box boundary as CR LF. A toolkit that separates lines with a character of
// its own (Qt's text boxes: U+2029) has it turned into CR LF here before the text is read.

#include <string>
#include <string_view>

namespace app {

// The text with every `lineBreak` unit replaced by CR LF; everything else, CR and LF included,
// unchanged.
[[nodiscard]] std::u16string withCrLfLineBreaks(std::u16string_view text, char16_t lineBreak);

}  // namespace app
