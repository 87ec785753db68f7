/*
 * Converts text between Qt's QString and the program's forms. UTF-16 is copied straight in both
 * directions, and code page 936 goes by way of UTF-16. A box's paragraph separators become CR LF
 * on the way out.
 */
#include "app/toolkit/qt/text_boundary.h"

#include "app/line_breaks.h"
#include "encoding/code_page_936.h"

namespace toolkit::qt {

QString qStringFromUtf16(std::u16string_view utf16) {
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

std::u16string utf16FromQString(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// U+2029 is the separator that app::withCrLfLineBreaks is told to read as a line break.
std::u16string utf16FromBoxText(QStringView raw) {
    return app::withCrLfLineBreaks(
        std::u16string_view{raw.utf16(), static_cast<std::size_t>(raw.size())}, u'\u2029');
}

QString qStringFromCodePage936(std::string_view bytes) {
    return qStringFromUtf16(encoding::utf16FromCodePage936(bytes));
}

text::ByteText codePage936FromBoxText(QStringView raw) {
    return encoding::codePage936FromUtf16(utf16FromBoxText(raw));
}

}  // namespace toolkit::qt
