#pragma once

// How a text box wraps long lines. Word wrapping is what users expect, but Qt lays a paragraph
// out in time that grows with the square of its length when word wrapping finds no place to
// break it, as in a translation with the separator "/": a mebibyte takes over a minute. In a run
// of characters far wider than the box, word boundaries cannot matter, so a box that holds such
// a run wraps anywhere, which Qt lays out in linear time.

#include <QPlainTextEdit>
#include <QString>

namespace toolkit::qt {

// Runs without a space or line break longer than this wrap anywhere: some hundred lines of the
// box, far past the point where a word boundary could change how the run looks.
inline constexpr qsizetype longestWordWrappedRun = 4096;

// Whether `text` has a run of more than `limit` characters without a space or line break.
[[nodiscard]] bool hasRunLongerThan(QStringView text, qsizetype limit) noexcept;

// Sets the box to wrap anywhere when `incoming`, text about to be put into it, holds a run too
// long for word wrapping. Text that replaces all of the box's text decides afresh; text added to
// a box that already wraps anywhere leaves it so.
void chooseWrapping(QPlainTextEdit& box, QStringView incoming, bool replacesAll);

// A multi-line box that chooses its wrapping before the user's paste or drop arrives, and takes
// a paste from an empty clipboard as nothing.
class TextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace toolkit::qt
