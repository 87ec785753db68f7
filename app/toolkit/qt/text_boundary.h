#pragma once

// Qt's text is UTF-16 in QString, with the paragraphs of a text box apart by U+2029; the program's
// text is code page 936 with CR LF line breaks (encoding/code_page_936.h).

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

#include "text/byte_text.h"

namespace toolkit::qt {

[[nodiscard]] QString qStringFromUtf16(std::u16string_view utf16);
[[nodiscard]] std::u16string utf16FromQString(QStringView text);

// A box's raw text, its paragraph separators read as CR LF.
[[nodiscard]] std::u16string utf16FromBoxText(QStringView raw);

[[nodiscard]] QString qStringFromCodePage936(std::string_view bytes);
[[nodiscard]] text::ByteText codePage936FromBoxText(QStringView raw);

}  // namespace toolkit::qt
