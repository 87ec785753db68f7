/*
 * Counts the line-break units, reserves the result once, then expands each break into CR LF in a
 * single pass.
 */
#include "app/line_breaks.h"

#include <algorithm>
#include <exception>

#include "text/text_memory.h"

namespace app {

std::u16string withCrLfLineBreaks(std::u16string_view text, char16_t lineBreak) {
    const auto breaks = static_cast<std::size_t>(std::ranges::count(text, lineBreak));
    std::u16string result;
    try {
        // Each break adds one unit, so three units holding one break become four. A failed
        // reservation goes to the text library's report and is not thrown.
        result.reserve(text.size() + breaks + 1);
    } catch (const std::exception&) {
        text::reportTextAllocationFailure((text.size() + breaks + 1) * sizeof(char16_t));
    }
    for (const char16_t unit : text) {
        if (unit == lineBreak) {
            result += u"\r\n";
        } else {
            result += unit;
        }
    }
    return result;
}

}  // namespace app
