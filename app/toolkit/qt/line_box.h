#pragma once

// The one-line box. QLineEdit selects its whole text when the focus comes by Tab and drops the
// selection when it leaves by Tab, so that typing after Tab, Shift+Tab would replace the text.
// This box keeps its caret and selection as app::caretOnArrival says, and has no length limit of
// its own (QLineEdit's default cuts a paste at 32,767 characters).

#include <QLineEdit>

#include <optional>

namespace toolkit::qt {

class LineBox : public QLineEdit {
public:
    LineBox(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Caret {
        int anchor = 0;
        int position = 0;
    };
    // While the focus is away: where the caret and the selection were. The selection is hidden
    // meanwhile, as a selection is shown only in the focused box.
    std::optional<Caret> keptCaret_;
};

}  // namespace toolkit::qt
