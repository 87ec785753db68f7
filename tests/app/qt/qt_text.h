#pragma once

// QString to and from the UTF-16 of the contract tests.

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace qt_text {

[[nodiscard]] inline QString fromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::u16string toUtf16(QStringView text) {
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// A box's raw text with its paragraph separators written as CR LF.
[[nodiscard]] inline std::u16string withCrLf(const QString& raw) {
    QString text = raw;
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return toUtf16(text);
}

}  // namespace qt_text
