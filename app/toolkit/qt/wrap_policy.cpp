#include "app/toolkit/qt/wrap_policy.h"

#include <QMimeData>

namespace toolkit::qt {

bool hasRunLongerThan(QStringView text, qsizetype limit) noexcept {
    qsizetype run = 0;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        const bool breaksRun =
            unit == u' ' || unit == u'\n' || unit == u'\r' || unit == u'\u2029' || unit == u'\t';
        run = breaksRun ? 0 : run + 1;
        if (run > limit) {
            return true;
        }
    }
    return false;
}

void chooseWrapping(QPlainTextEdit& box, QStringView incoming, bool replacesAll) {
    const bool wrapsAnywhere = box.wordWrapMode() == QTextOption::WrapAnywhere;
    if (wrapsAnywhere && !replacesAll) {
        return;
    }
    const QTextOption::WrapMode wanted = hasRunLongerThan(incoming, longestWordWrappedRun)
                                             ? QTextOption::WrapAnywhere
                                             : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (box.wordWrapMode() != wanted) {
        box.setWordWrapMode(wanted);
    }
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // An empty clipboard (no program owns it) gives data without a single format, which Qt 6.4
    // reads past the end of: a paste of nothing must do nothing.
    if (source == nullptr || source->formats().isEmpty()) {
        return;
    }
    if (source->hasText()) {
        chooseWrapping(*this, source->text(), false);
    }
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace toolkit::qt
