// The contract tests' driver over the Qt backend: keys and clicks as Qt's test events through the
// application's event filters, texts and carets read from the widgets.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>

#include "app/toolkit/qt/application_setup.h"
#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/x11_display.h"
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

// Where the window system delivers the user's keys: the window with the keyboard focus, the main
// window when none has it.
[[nodiscard]] QWindow* keyboardWindow(toolkit::Window& window) {
    QWindow* focused = QGuiApplication::focusWindow();
    return focused != nullptr ? focused : window.frame->windowHandle();
}

struct KeyChord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

[[nodiscard]] KeyChord chordOf(Keystroke key) {
    switch (key) {
        case Keystroke::tab:
            return {Qt::Key_Tab, Qt::NoModifier};
        case Keystroke::shiftTab:
            return {Qt::Key_Backtab, Qt::ShiftModifier};
        case Keystroke::escape:
            return {Qt::Key_Escape, Qt::NoModifier};
        case Keystroke::enter:
            return {Qt::Key_Return, Qt::NoModifier};
        case Keystroke::keypadEnter:
            return {Qt::Key_Enter, Qt::KeypadModifier};
        case Keystroke::f1:
            return {Qt::Key_F1, Qt::NoModifier};
        case Keystroke::space:
            return {Qt::Key_Space, Qt::NoModifier};
        case Keystroke::undo:
            return {Qt::Key_Z, Qt::ControlModifier};
        case Keystroke::selectLeft:
            return {Qt::Key_Left, Qt::ShiftModifier};
        case Keystroke::selectAll:
            return {Qt::Key_A, Qt::ControlModifier};
        case Keystroke::copy:
            return {Qt::Key_C, Qt::ControlModifier};
        case Keystroke::paste:
            return {Qt::Key_V, Qt::ControlModifier};
    }
    std::abort();
}

// Through the window system, as the keyboard delivers it: a blocked window does not get it.
void sendKey(QWindow* target, Keystroke key) {
    const KeyChord chord = chordOf(key);
    QTest::keyClick(target, chord.key, chord.modifiers);
}

void sendCharacters(QWindow* target, std::u16string_view characters) {
    const QString text = toolkit::qt::qStringFromUtf16(characters);
    for (qsizetype index = 0; index < text.size();) {
        const char32_t codePoint = text.at(index).isHighSurrogate() && index + 1 < text.size()
                                       ? QChar::surrogateToUcs4(text.at(index), text.at(index + 1))
                                       : text.at(index).unicode();
        const qsizetype units = codePoint > 0xFFFF ? 2 : 1;
        // Qt names a key after its upper-case character.
        const auto key = static_cast<Qt::Key>(QChar::toUpper(codePoint));
        QTest::sendKeyEvent(QTest::Click, target, key, text.mid(index, units), Qt::NoModifier);
        index += units;
    }
}

// A click of the user's mouse at a point of a widget of the main window, through the window
// system.
void clickThroughWindowSystem(toolkit::Window& window, QWidget& widget, QPoint point) {
    QWindow* frame = window.frame->windowHandle();
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, widget.mapTo(window.frame, point));
}

// What a window shows in its title bar: on X11 the name that the window manager reads, elsewhere
// the title that Qt keeps.
[[nodiscard]] std::u16string shownTitle(QWidget& box) {
    const std::unique_ptr<toolkit::qt::X11Display> x11 = toolkit::qt::X11Display::ofQt();
    if (!x11) {
        return toolkit::qt::utf16FromQString(box.windowTitle());
    }
    xcb_ewmh_connection_t& ewmh = x11->ewmh();
    xcb_ewmh_get_utf8_strings_reply_t name{};
    if (xcb_ewmh_get_wm_name_reply(
            &ewmh, xcb_ewmh_get_wm_name(&ewmh, static_cast<xcb_window_t>(box.winId())), &name,
            nullptr) == 0) {
        return u"(no _NET_WM_NAME)";
    }
    const QString shown = QString::fromUtf8(name.strings, name.strings_len);
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return toolkit::qt::utf16FromQString(shown);
}

// Ends a loop once the application's objects have had no event for `quiet`, but for the ticks of
// timers that run for as long as the window does (a caret's blinking).
class QuietWatch : public QObject {
public:
    QuietWatch(QEventLoop& loop, std::chrono::milliseconds quiet) : quiet_(quiet) {
        quietTimer_.setSingleShot(true);
        QObject::connect(&quietTimer_, &QTimer::timeout, &loop, &QEventLoop::quit);
        QCoreApplication::instance()->installEventFilter(this);
        quietTimer_.start(quiet_);
    }
    ~QuietWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    QuietWatch(const QuietWatch&) = delete;
    QuietWatch& operator=(const QuietWatch&) = delete;

    [[nodiscard]] bool cameToQuiet() const { return !quietTimer_.isActive(); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Timer) {
            quietTimer_.start(quiet_);
        }
        return false;
    }

private:
    std::chrono::milliseconds quiet_;
    QTimer quietTimer_;
};

// Waits until the X server has done everything asked of it so far and sent the events that
// came of it; nothing off X11.
void catchUpWithTheServer() {
    if (xcb_connection_t* const connection = toolkit::qt::qtX11Connection()) {
        const toolkit::qt::ReplyPtr<xcb_get_input_focus_reply_t> reply{
            xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr)};
    }
}

// Handles events until none has come for a moment, at most a few seconds, so that a window that
// never quiets down fails the test on what it shows instead of holding it up.
void handleEventsUntilQuiet() {
    using namespace std::chrono_literals;
    catchUpWithTheServer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEventLoop loop;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(5s);
    QuietWatch watch(loop, 30ms);
    // A stop request of the program's, meant for the event loop that is not running, ends this
    // one instead: it is dropped, and the wait goes on.
    while (!watch.cameToQuiet() && patience.isActive()) {
        loop.exec();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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

void settle(toolkit::Window* window) {
    handleEventsUntilQuiet();
    // The window manager activates a window just shown in its own time, and a user types into
    // it once it is active. Only the first time: later the tests themselves make other windows
    // active, and a closed message box leaves none active on some platforms.
    constexpr const char* seenActive = "driverSawItActive";
    if (window != nullptr && isOpen(*window) && !window->frame->property(seenActive).toBool()) {
        window->frame->setProperty(seenActive, true);
        if (QTest::qWaitForWindowActive(window->frame)) {
            handleEventsUntilQuiet();
        }
    }
}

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
    sendKey(keyboardWindow(window), key);
    settle(&window);
}

void type(toolkit::Window& window, std::u16string_view characters) {
    sendCharacters(keyboardWindow(window), characters);
    settle(&window);
}

void putOnClipboard(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(toolkit::qt::qStringFromUtf16(text));
}

void emptyClipboard() {
    QGuiApplication::clipboard()->clear();
}

std::u16string clipboardText() {
    return toolkit::qt::utf16FromQString(QGuiApplication::clipboard()->text());
}

std::optional<int> pressAndRunEventLoop(toolkit::Window& window, Keystroke key,
                                        std::chrono::milliseconds patience) {
    // No exit code of the program's.
    constexpr int notStopped = std::numeric_limits<int>::min();
    QTimer::singleShot(0, window.frame, [&window, key] { sendKey(keyboardWindow(window), key); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(notStopped); });
    guard.start(patience);
    const int exitCode = toolkit::runEventLoop(window);
    guard.stop();
    settle(&window);
    return exitCode == notStopped ? std::nullopt : std::optional{exitCode};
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

void clickAt(toolkit::Window& window, app::ControlId control, app::Point point) {
    clickThroughWindowSystem(window, *widgetOf(window, control), QPoint(point.x, point.y));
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

Placement placementOf(toolkit::Window& window, app::ControlId control) {
    // The controls' parent is the client area below the menu bar.
    const QRect geometry = widgetOf(window, control)->geometry();
    return {.place = {geometry.x(), geometry.y()}, .size = {geometry.width(), geometry.height()}};
}

app::Size outerSize(toolkit::Window& window) {
    const QSize size = window.frame->frameGeometry().size();
    return {size.width(), size.height()};
}

std::vector<app::ControlId> stackingOrder(toolkit::Window& window) {
    // Qt keeps a widget's children from the bottom of the stack to the top.
    std::vector<app::ControlId> stacked;
    for (const QObject* child : window.frame->centralWidget()->children()) {
        if (const auto id = toolkit::qt::controlOfWidget(window, child)) {
            stacked.insert(stacked.begin(), *id);
        }
    }
    return stacked;
}

SeenMenu menuOf(toolkit::Window& window) {
    const auto seen = [](const QAction& action) {
        return SeenMenuItem{
            .text = toolkit::qt::utf16FromQString(action.text()),
            .enabled = action.isEnabled(),
            .checkable = action.isCheckable(),
            .hasShortcut = !action.shortcut().isEmpty() || action.text().contains(u'&'),
            .opensMenu = action.menu() != nullptr,
        };
    };
    SeenMenu menu;
    for (const QAction* item : window.frame->menuBar()->actions()) {
        menu.bar.push_back(seen(*item));
    }
    if (!window.frame->menuBar()->actions().isEmpty()) {
        if (const QMenu* dropDown = window.frame->menuBar()->actions().at(0)->menu()) {
            for (const QAction* item : dropDown->actions()) {
                menu.dropDown.push_back(seen(*item));
            }
        }
    }
    return menu;
}

std::vector<SeenIconImage> iconOf(toolkit::Window& window) {
    const QIcon icon = window.frame->windowIcon();
    std::vector<SeenIconImage> images;
    for (const QSize size : icon.availableSizes()) {
        images.push_back(
            {.size = {size.width(), size.height()}, .bitsPerPixel = icon.pixmap(size).depth()});
    }
    return images;
}

std::optional<std::u16string> accessibleName(toolkit::Window& window, app::ControlId control) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(widgetOf(window, control));
    if (accessible == nullptr) {
        return u"(no accessible object)";
    }
    return toolkit::qt::utf16FromQString(accessible->text(QAccessible::Name));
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
    QString unexpected;
    QElapsedTimer clock;
    clock.start();
    // The box runs its own loop on this thread until closed, so the look is taken from a timer
    // that fires inside that loop.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (modal != nullptr && (box == nullptr || clock.elapsed() > patience.count())) {
            // Whatever it is, it would keep the test waiting for a user.
            unexpected = modal->metaObject()->className();
            watcher.stop();
            modal->close();
            return;
        }
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen = SeenMessageBox{
            .text = toolkit::qt::utf16FromQString(box->text()),
            .caption = shownTitle(*box),
            .buttonCount = static_cast<int>(box->buttons().size()),
            .hasOkButton = ok != nullptr,
            .hasIcon = box->icon() != QMessageBox::NoIcon,
            .hasOwner = box->parentWidget() != nullptr,
            .mainWindowTookInput = takesInput(window),
            .okButtonText = ok != nullptr ? toolkit::qt::utf16FromQString(ok->text()) : u"",
        };
        watcher.stop();
        clickThroughWindowSystem(window, *widgetOf(window, app::ControlId::inputBox), {10, 10});
        sendCharacters(window.frame->windowHandle(), u"x");
        QWidget& encode = *widgetOf(window, app::ControlId::encodeButton);
        clickThroughWindowSystem(window, encode, encode.rect().center());
        box->done(QMessageBox::Ok);
    });
    watcher.start();
    open();
    while (!seen && unexpected.isEmpty() && clock.elapsed() < patience.count()) {
        QTest::qWait(20);
    }
    watcher.stop();
    settle(&window);
    EXPECT_TRUE(unexpected.isEmpty())
        << "a " << unexpected.toStdString() << " was open where a message box was awaited";
    return seen;
}

}  // namespace driver
