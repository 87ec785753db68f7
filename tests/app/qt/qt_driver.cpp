// The contract tests' driver over the Qt backend: keys and clicks as Qt's test events through the
// application's event filters, texts and carets read from the widgets.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "app/toolkit/qt/application_setup.h"
#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "tests/app/contract/driver.h"

namespace driver {

namespace {

// Every control lives as long as the window.
[[nodiscard]] QWidget* widgetOf(toolkit::Window& window, app::ControlId id) {
    QWidget* widget = toolkit::qt::controlWidget(window, id);
    if (widget == nullptr) {
        std::abort();
    }
    return widget;
}

// The other window of activateAnotherWindow(); test state only.
std::unique_ptr<QWidget> otherWindow;

}  // namespace

int runWithToolkit(int argc, char** argv, const std::function<int()>& body) {
    toolkit::qt::choosePlatform();
    QApplication application(argc, argv);
    toolkit::qt::setUpApplication(application);
    return body();
}

testing::AssertionResult canShowWindows() {
    if (qApp == nullptr) {
        return testing::AssertionFailure() << "no QApplication: the test program's main makes one";
    }
    return testing::AssertionSuccess();
}

void settle(toolkit::Window* /*window*/) {
    // Rounds of a few milliseconds, so that what one event posts is handled too.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(2);
    }
}

std::optional<int> stopRequest(toolkit::Window& window) {
    return window.stopRequest;
}

void forgetStopRequest() {}

bool isOpen(toolkit::Window& window) {
    const QWidget* frame = window.frame;
    return frame != nullptr && frame->isVisible();
}

void putText(toolkit::Window& window, app::ControlId box, std::u16string_view text) {
    QWidget* widget = widgetOf(window, box);
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(widget)) {
        textBox->setPlainText(toolkit::qt::qStringFromUtf16(text));
    } else {
        qobject_cast<QLineEdit*>(widget)->setText(toolkit::qt::qStringFromUtf16(text));
    }
    settle(&window);
}

std::u16string shownText(toolkit::Window& window, app::ControlId box) {
    QWidget* widget = widgetOf(window, box);
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(widget)) {
        return toolkit::qt::utf16FromBoxText(textBox->document()->toRawText());
    }
    return toolkit::qt::utf16FromQString(qobject_cast<QLineEdit*>(widget)->text());
}

bool boxesKeepLoneCarriageReturns() {
    return false;
}

void press(toolkit::Window& window, Keystroke key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = window.frame;
    }
    switch (key) {
        case Keystroke::tab:
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case Keystroke::shiftTab:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Keystroke::escape:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case Keystroke::enter:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case Keystroke::f1:
            QTest::keyClick(target, Qt::Key_F1);
            break;
        case Keystroke::space:
            QTest::keyClick(target, Qt::Key_Space);
            break;
        case Keystroke::undo:
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            break;
    }
    settle(&window);
}

void focus(toolkit::Window& window, app::ControlId control) {
    QWidget* widget = widgetOf(window, control);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(widget)) {
        textBox->moveCursor(QTextCursor::End);
    } else if (auto* lineBox = qobject_cast<QLineEdit*>(widget)) {
        lineBox->end(false);
    }
    settle(&window);
}

std::optional<app::ControlId> focusedControl(toolkit::Window& window) {
    return toolkit::qt::controlOfWidget(window, QApplication::focusWidget());
}

void setVisible(toolkit::Window& window, app::ControlId control, bool visible) {
    widgetOf(window, control)->setVisible(visible);
    settle(&window);
}

void click(toolkit::Window& window, app::ControlId button) {
    QTest::mouseClick(widgetOf(window, button), Qt::LeftButton);
    settle(&window);
}

void chooseMenuItem(toolkit::Window& window, std::size_t item) {
    QMenu* menu = window.frame->menuBar()->actions().at(0)->menu();
    menu->actions().at(static_cast<qsizetype>(item))->trigger();
    settle(&window);
}

CaretPlace caretPlace(toolkit::Window& window, app::ControlId box) {
    QWidget* widget = widgetOf(window, box);
    if (auto* lineBox = qobject_cast<QLineEdit*>(widget)) {
        return {.atEnd = lineBox->cursorPosition() == lineBox->text().size() &&
                         !lineBox->hasSelectedText(),
                .endInView = true,
                .startInView = true,
                .canUndo = lineBox->isUndoAvailable()};
    }
    auto& textBox = *qobject_cast<QPlainTextEdit*>(widget);
    const QTextCursor caret = textBox.textCursor();
    QTextCursor end(textBox.document());
    end.movePosition(QTextCursor::End);
    const QRect view = textBox.viewport()->rect();
    return {.atEnd = caret.atEnd() && !caret.hasSelection(),
            .endInView = view.contains(textBox.cursorRect(end).center()),
            .startInView = textBox.verticalScrollBar()->value() == 0,
            .canUndo = textBox.document()->isUndoAvailable()};
}

void activateAnotherWindow(toolkit::Window& window) {
    otherWindow = std::make_unique<QWidget>();
    otherWindow->setWindowTitle(QStringLiteral("other"));
    otherWindow->resize(100, 100);
    otherWindow->show();
    otherWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(otherWindow.get()));
    settle(&window);
}

void returnToWindow(toolkit::Window& window) {
    window.frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.frame));
    settle(&window);
    otherWindow.reset();
    settle(&window);
}

bool takesInput(toolkit::Window& window) {
    const QWidget* frame = window.frame;
    const QWidget* modal = QApplication::activeModalWidget();
    return frame != nullptr && frame->isEnabled() && (modal == nullptr || modal == frame);
}

std::optional<SeenMessageBox> watchMessageBox(toolkit::Window& window,
                                              const std::function<void()>& open,
                                              std::chrono::milliseconds patience) {
    std::optional<SeenMessageBox> seen;
    QElapsedTimer clock;
    clock.start();
    // The box runs its own loop on this thread until closed, so the look is taken from a timer
    // that fires inside that loop.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen = SeenMessageBox{
            .text = toolkit::qt::utf16FromQString(box->text()),
            .caption = toolkit::qt::utf16FromQString(box->windowTitle()),
            .buttonCount = static_cast<int>(box->buttons().size()),
            .hasOkButton = ok != nullptr,
            .hasIcon = box->icon() != QMessageBox::NoIcon,
            .hasOwner = box->parentWidget() != nullptr,
            .mainWindowTookInput = takesInput(window),
            .okButtonText = ok != nullptr ? toolkit::qt::utf16FromQString(ok->text()) : u"",
        };
        watcher.stop();
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    open();
    while (!seen && clock.elapsed() < patience.count()) {
        QTest::qWait(20);
    }
    watcher.stop();
    settle(&window);
    return seen;
}

}  // namespace driver
