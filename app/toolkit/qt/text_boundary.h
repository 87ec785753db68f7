#pragma once

// Qt's text is UTF-16 in QString, with the paragraphs of a text box apart by U+2029; the program's
// text is code page 936 with CR LF line breaks (app/code_page_936.h).

#include <QString>

#include "text/byte_text.h"

namespace toolkit::qt {

[[nodiscard]] QString qStringFromCodePage936(std::string_view bytes);

// A box's raw text, its paragraph separators read as CR LF.
[[nodiscard]] text::ByteText codePage936FromBoxText(const QString& raw);

}  // namespace toolkit::qt
