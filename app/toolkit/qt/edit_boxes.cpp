// The verbs on edit boxes.
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/wrap_policy.h"

namespace toolkit {

namespace {

[[nodiscard]] QPlainTextEdit* textBoxOf(Window& window, app::ControlId box) {
    return qobject_cast<QPlainTextEdit*>(qt::controlWidget(window, box));
}

[[nodiscard]] QLineEdit* lineBoxOf(Window& window, app::ControlId box) {
    return qobject_cast<QLineEdit*>(qt::controlWidget(window, box));
}

}  // namespace

text::ByteText readBoxText(Window& window, app::ControlId box) {
    if (QPlainTextEdit* textBox = textBoxOf(window, box)) {
        // The raw text keeps every character as typed; toPlainText would turn no-break spaces
        // into spaces.
        return qt::codePage936FromBoxText(textBox->document()->toRawText());
    }
    return qt::codePage936FromBoxText(lineBoxOf(window, box)->text());
}

void setBoxText(Window& window, app::ControlId box, const text::ByteText& text) {
    const QString replacement = qt::qStringFromCodePage936(text.bytes());
    if (QPlainTextEdit* textBox = textBoxOf(window, box)) {
        // Emptied first: the old text must not be laid out again in the new text's wrapping.
        textBox->clear();
        qt::chooseWrapping(*textBox, replacement, true);
        // Clears the undo history as well.
        textBox->setPlainText(replacement);
        return;
    }
    lineBoxOf(window, box)->setText(replacement);
}

void appendBoxText(Window& window, app::ControlId box, const text::ByteText& text) {
    const QString addition = qt::qStringFromCodePage936(text.bytes());
    QPlainTextEdit& textBox = *textBoxOf(window, box);
    textBox.moveCursor(QTextCursor::End);
    textBox.ensureCursorVisible();
    qt::chooseWrapping(textBox, addition, false);
    QTextDocument& document = *textBox.document();
    // With undo off the insertion is no step that undo could take back.
    document.setUndoRedoEnabled(false);
    textBox.textCursor().insertText(addition);
    document.setUndoRedoEnabled(true);
    textBox.moveCursor(QTextCursor::End);
    textBox.ensureCursorVisible();
}

}  // namespace toolkit
