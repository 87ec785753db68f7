/*
 * Converts between Windows wide strings and code page 936 byte text by passing the UTF-16 units to
 * the encoding layer unchanged. Each direction copies the units once through copyUnits, since
 * wchar_t and char16_t may not alias. Any exception thrown by that copy is handed to the text
 * layer's failure report, with the copy's byte size plus one unit.
 */
#include "app/toolkit/win32/wide_text.h"

#include <exception>

#include "encoding/code_page_936.h"
#include "text/text_memory.h"

namespace toolkit::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

namespace {

// A copy with the units unchanged: the two character types may not alias each other.
template <class To, class From>
[[nodiscard]] std::basic_string<To> copyUnits(std::basic_string_view<From> units) {
    try {
        return std::basic_string<To>(units.begin(), units.end());
    } catch (const std::exception&) {
        text::reportTextAllocationFailure((units.size() + 1) * sizeof(To));
    }
}

}  // namespace

text::ByteText codePage936FromWide(std::wstring_view wide) {
    return encoding::codePage936FromUtf16(copyUnits<char16_t>(wide));
}

std::wstring wideFromCodePage936(std::string_view bytes) {
    const std::u16string utf16 = encoding::utf16FromCodePage936(bytes);
    return copyUnits<wchar_t>(std::u16string_view{utf16});
}

}  // namespace toolkit::win32
