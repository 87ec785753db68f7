/*
 * Keeps a one-line box's caret and selection across a focus change. focusOutEvent records them and
 * hides the selection, and focusInEvent puts them back when app::caretOnArrival asks for the caret
 * as it was left. The restore runs after QLineEdit's own handling of the arrival, so it overrides
 * the base class. Focus moves for a popup are neither recorded nor restored.
 */
#include "app/toolkit/qt/line_box.h"

#include <QFocusEvent>

#include <limits>

#include "app/focus_rule.h"

namespace toolkit::qt {

namespace {

// Any reason not listed, window activation among them, counts as the window being activated.
[[nodiscard]] app::FocusArrival arrivalOf(Qt::FocusReason reason) noexcept {
    switch (reason) {
        case Qt::TabFocusReason:
            return app::FocusArrival::tab;
        case Qt::BacktabFocusReason:
            return app::FocusArrival::shiftTab;
        case Qt::MouseFocusReason:
            return app::FocusArrival::click;
        default:
            return app::FocusArrival::windowActivated;
    }
}

// A context menu takes the focus for a moment and acts on the selection: that is no leaving.
[[nodiscard]] bool leavesOrArrives(const QFocusEvent& event) noexcept {
    return event.reason() != Qt::PopupFocusReason;
}

}  // namespace

LineBox::LineBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setMaxLength(std::numeric_limits<int>::max());
}

void LineBox::focusOutEvent(QFocusEvent* event) {
    if (leavesOrArrives(*event)) {
        const int position = cursorPosition();
        int anchor = position;
        if (hasSelectedText()) {
            const int start = selectionStart();
            // Qt gives only the selection's start and length, so the anchor is whichever end the
            // caret is not at. With 1 to 4 selected and the caret at 4, the anchor is start 1;
            // with the caret at 1, the anchor is 1 + 3 = 4.
            anchor = position == start ? start + selectionLength() : start;
        }
        keptCaret_ = Caret{anchor, position};
    }
    QLineEdit::focusOutEvent(event);
    if (keptCaret_) {
        deselect();
    }
}

void LineBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The base class runs first, so the restore below replaces whatever QLineEdit did on arrival,
    // such as selecting everything on Tab.
    if (!keptCaret_ || !leavesOrArrives(*event)) {
        return;
    }
    const Caret caret = *keptCaret_;
    // The kept caret is cleared before the rule is asked, so it is used at most once even when the
    // rule does not keep it.
    keptCaret_.reset();
    if (app::caretOnArrival(arrivalOf(event->reason())) != app::CaretOnArrival::keepAsLeft) {
        return;
    }
    if (caret.anchor == caret.position) {
        setCursorPosition(caret.position);
    } else {
        // A negative length selects backwards and leaves the caret at anchor + length, that is at
        // position: anchor 4 with position 1 gives setSelection(4, -3).
        setSelection(caret.anchor, caret.position - caret.anchor);
    }
}

}  // namespace toolkit::qt
