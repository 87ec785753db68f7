// What only the Qt backend can get wrong: the frame and the places of the controls, the look of
// the boxes, the menu, Qt's own texts in the message boxes, the icon, the names that screen
// readers hear, and large texts.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "app/strings.h"
#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/wrap_policy.h"
#include "bench/sample_text.h"
#include "encoding/code_page_936.h"
#include "morse/decoder.h"
#include "morse/encoder.h"
#include "tests/app/contract/window_test.h"

namespace {

using namespace std::chrono_literals;
using app::ControlId;
using enum app::ControlId;

const app::WindowDefinition& definition = app::mainWindowDefinition;

class QtWindow : public contract::WindowTest {
protected:
    [[nodiscard]] QMainWindow& frame() { return *window().frame; }
    template <class Widget>
    [[nodiscard]] Widget& control(ControlId id) {
        return *qobject_cast<Widget*>(toolkit::qt::controlWidget(window(), id));
    }
};

[[nodiscard]] QString shown(std::string_view bytes) {
    return toolkit::qt::qStringFromUtf16(encoding::utf16FromCodePage936(bytes));
}

TEST_F(QtWindow, OpensAtItsOuterSizeFixedWithTheControlsInPlaceBelowTheMenuBar) {
    EXPECT_EQ(frame().frameGeometry().size(), QSize(286, 390));
    EXPECT_EQ(frame().minimumSize(), frame().maximumSize());
    EXPECT_FALSE(frame().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(frame().windowTitle(), shown(app::strings::windowCaption));
    const QWidget& clientArea = *frame().centralWidget();
    EXPECT_EQ(clientArea.geometry().top(), frame().menuBar()->geometry().bottom() + 1);
    for (const app::ControlDefinition& row : definition.controls) {
        SCOPED_TRACE(row.name);
        const QWidget& widget = *toolkit::qt::controlWidget(window(), row.id);
        EXPECT_EQ(widget.parentWidget(), &clientArea);
        EXPECT_EQ(widget.pos(), QPoint(row.place.x, row.place.y));
        EXPECT_EQ(widget.width(), row.size.width);
        // A one-line box may grow to fit its font's line; every other control keeps its height.
        if (row.kind == app::ControlKind::oneLineEditBox) {
            EXPECT_GE(widget.height(), row.size.height);
        } else {
            EXPECT_EQ(widget.height(), row.size.height);
        }
        EXPECT_TRUE(clientArea.rect().contains(widget.geometry()));
        EXPECT_TRUE(widget.isVisible());
    }
}

// Where a box shows its text, inside its edge and beside its scroll bar.
[[nodiscard]] QRect textArea(QWidget& box) {
    if (const auto* scrolled = qobject_cast<QAbstractScrollArea*>(&box)) {
        return scrolled->viewport()->geometry();
    }
    return box.contentsRect();
}

// The lines that a multi-line box lays its text out in.
[[nodiscard]] int linesLaidOut(const QPlainTextEdit& box) {
    int lines = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        lines += block.layout()->lineCount();
    }
    return lines;
}

TEST_F(QtWindow, BoxesLookAsTheirKindsSay) {
    // Far wider than any box, in words, so that a box that wraps has places to wrap it.
    std::u16string wideLine;
    for (int word = 0; word < 40; ++word) {
        wideLine += u"dot dash ";
    }
    const struct {
        ControlId box;
        bool takesTyping;
        bool oneLine;  // scrolls sideways with the caret instead of wrapping
        bool sunkenEdge;
        bool scrollBarShown;
        bool onWindowColour;  // instead of white
    } looks[] = {
        {inputBox, true, false, true, true, false},
        {resultBox, true, false, true, true, false},
        {separatorBox, true, true, true, false, false},
        {helpBox, false, false, false, false, true},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(testing::Message() << "control " << app::indexOf(look.box));
        openWindow();
        setText(look.box, "");
        QWidget& box = *toolkit::qt::controlWidget(window(), look.box);
        const QImage drawn = box.grab().toImage();
        const QColor paper = drawn.pixelColor(textArea(box).center());
        EXPECT_EQ(paper, look.onWindowColour ? frame().palette().color(QPalette::Window)
                                             : QColor(Qt::white));
        EXPECT_EQ(drawn.pixelColor(0, box.height() / 2) != paper, look.sunkenEdge);
        const auto* textBox = qobject_cast<QPlainTextEdit*>(&box);
        EXPECT_EQ(textBox != nullptr && textBox->verticalScrollBar()->isVisible(),
                  look.scrollBarShown);

        driver::focus(window(), look.box);
        driver::type(window(), u"x");
        EXPECT_EQ(driver::shownText(window(), look.box) == u"x", look.takesTyping);

        const int height = box.height();
        const auto caretOf = [&box] {
            return box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        };
        driver::focus(window(), look.box);
        const QRect caretOnFirstLine = caretOf();
        driver::putText(window(), look.box, wideLine);
        driver::focus(window(), look.box);
        EXPECT_EQ(box.height(), height);
        // The caret at the end of the text is in view: on the first line where the text moved
        // aside for it, further down where the text was wrapped.
        const QRect caretAtEnd = caretOf();
        EXPECT_TRUE(box.rect().contains(caretAtEnd.center())) << "the caret is out of view";
        EXPECT_EQ(caretAtEnd.top() == caretOnFirstLine.top(), look.oneLine);
        if (textBox != nullptr) {
            EXPECT_EQ(linesLaidOut(*textBox) == 1, look.oneLine);
            EXPECT_FALSE(textBox->horizontalScrollBar()->isVisible());
        }
    }
}

TEST_F(QtWindow, MessageBoxesSpeakChineseAndTheFatalBoxShowsTheCriticalIcon) {
    const auto help = driver::watchMessageBox(
        window(), [this] { driver::chooseMenuItem(window(), 0); }, 10s);
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->okButtonText, u"\u786E\u5B9A");  // 确定
    const auto fatal = driver::watchMessageBox(
        window(),
        [] {
            toolkit::showMessageBox(text::ByteText{"x"},
                                    text::ByteText{app::strings::fatalErrorCaption},
                                    toolkit::MessageIcon::error);
        },
        10s);
    ASSERT_TRUE(fatal.has_value());
    EXPECT_EQ(fatal->caption, u"\u9519\u8BEF");  // 错误
    EXPECT_TRUE(fatal->hasIcon);
    EXPECT_FALSE(fatal->hasOwner);
}

TEST_F(QtWindow, LargeTextsArriveWholeBothWays) {
    const text::ByteText separator{"/"};
    const text::ByteText plain = bench::mixedText(4U << 20);
    const text::ByteText encoded = morse::encodeToMorse(plain, separator);
    setText(separatorBox, "/");
    setText(inputBox, plain.bytes());
    driver::click(window(), encodeButton);
    EXPECT_TRUE(text(resultBox) == encoded.bytes()) << "the encoder's result is not whole";
    // One paragraph of Morse code: the box must wrap it anywhere to lay it out in time.
    EXPECT_EQ(control<QPlainTextEdit>(resultBox).wordWrapMode(), QTextOption::WrapAnywhere);

    setText(inputBox, encoded.bytes());
    driver::click(window(), decodeButton);
    EXPECT_TRUE(text(resultBox) == morse::decodeFromMorse(encoded, separator).bytes())
        << "the decoder's result is not whole";
    // The mixed text's lines are short: word wrapping again.
    setText(resultBox, plain.bytes());
    EXPECT_EQ(control<QPlainTextEdit>(resultBox).wordWrapMode(),
              QTextOption::WrapAtWordBoundaryOrAnywhere);
}

TEST_F(QtWindow, APasteWithARunTooLongForWordWrappingWrapsTheBoxAnywhere) {
    const auto runOf = [](qsizetype length) {
        return std::u16string(static_cast<std::size_t>(length), u'-');
    };
    const struct {
        std::u16string pasted;
        QTextOption::WrapMode wrapping;
    } cases[] = {
        {runOf(toolkit::qt::longestWordWrappedRun), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {runOf(toolkit::qt::longestWordWrappedRun + 1), QTextOption::WrapAnywhere},
    };
    for (const ControlId box : {inputBox, resultBox}) {
        for (const auto& testCase : cases) {
            SCOPED_TRACE(testCase.pasted.size());
            openWindow();
            driver::putOnClipboard(testCase.pasted);
            driver::focus(window(), box);
            driver::press(window(), driver::Keystroke::paste);
            ASSERT_EQ(driver::shownText(window(), box), testCase.pasted);
            EXPECT_EQ(control<QPlainTextEdit>(box).wordWrapMode(), testCase.wrapping);
        }
    }
}

TEST(WrapPolicy, CountsRunsBetweenSpacesAndLineBreaks) {
    const struct {
        QString text;
        bool longerThanFour;
    } cases[] = {
        {QStringLiteral("abcd abcd"), false},
        {QStringLiteral("abcde"), true},
        {QStringLiteral("ab\ncd\r\nef"), false},
        {QStringLiteral("ab") + QChar(0x2029) + "cd", false},
        {QStringLiteral(".-/-./---"), true},
        {QString(), false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(toolkit::qt::hasRunLongerThan(testCase.text, 4), testCase.longerThanFour)
            << testCase.text.toStdString();
    }
}

}  // namespace
