#include "app/toolkit/qt/text_boundary.h"

#include <QStringView>

#include "app/code_page_936.h"
#include "app/line_breaks.h"

namespace toolkit::qt {

QString qStringFromCodePage936(std::string_view bytes) {
    const std::u16string utf16 = app::utf16FromCodePage936(bytes);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

text::ByteText codePage936FromBoxText(const QString& raw) {
    const QStringView view{raw};
    return app::codePage936FromUtf16(app::withCrLfLineBreaks(
        std::u16string_view{view.utf16(), static_cast<std::size_t>(view.size())}, u'\u2029'));
}

}  // namespace toolkit::qt
