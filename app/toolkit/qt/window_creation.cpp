// Building the main window from its definition, showing it, and taking it down.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include "app/placement.h"
#include "app/toolkit/qt/frame_placement.h"
#include "app/toolkit/qt/line_box.h"
#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/window_events.h"
#include "app/toolkit/qt/wrap_policy.h"

namespace toolkit::qt {

namespace {

// White, whatever the style's base colour, as on every desktop's text boxes.
void paintBoxWhite(QWidget& box) {
    // Both the background of the editable area and its lettering are set, so the text stays black
    // on white under a dark style.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
}

// Lines wrap at the box's width, so no horizontal scroll bar is needed; the vertical one is always
// shown.
[[nodiscard]] QPlainTextEdit* createTextBox(QWidget& parent, const QString& text) {
    auto* box = new TextBox(text, &parent);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    paintBoxWhite(*box);
    return box;
}

// The help box is read-only yet still reached by Tab and selectable by mouse and keyboard. It has
// the window's colour as its base and no frame or scroll bars, so it reads as part of the window.
[[nodiscard]] QPlainTextEdit* createHelpBox(QWidget& parent, const QString& text) {
    auto* box = new QPlainTextEdit(text, &parent);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFrameStyle(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

// A LineBox rather than a plain QLineEdit, for its kept caret and its lack of a length limit.
[[nodiscard]] QLineEdit* createLineBox(QWidget& parent, const QString& text) {
    auto* box = new LineBox(text, &parent);
    paintBoxWhite(*box);
    return box;
}

[[nodiscard]] QPushButton* createButton(QWidget& parent, const QString& text) {
    auto* button = new QPushButton(text, &parent);
    // Enter never presses a button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

[[nodiscard]] QLabel* createLabel(QWidget& parent, const QString& text) {
    auto* label = new QLabel(text, &parent);
    // Plain text, so a caption that looks like markup shows as it is written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFocusPolicy(Qt::NoFocus);
    // A click passes through to the window, which does nothing with it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Every control's text is code page 936 and is converted once here, whatever the kind.
[[nodiscard]] QWidget* createControl(QWidget& parent, const app::ControlDefinition& control) {
    const QString text = qStringFromCodePage936(control.text);
    switch (control.kind) {
        case app::ControlKind::multiLineEditBox:
            return createTextBox(parent, text);
        case app::ControlKind::oneLineEditBox:
            return createLineBox(parent, text);
        case app::ControlKind::readOnlyTextBox:
            return createHelpBox(parent, text);
        case app::ControlKind::pushButton:
            return createButton(parent, text);
        case app::ControlKind::transparentLabel:
            return createLabel(parent, text);
    }
    // Only a kind that the switch does not list gets here; createMainWindow then gives up on the
    // whole window.
    return nullptr;
}

// A one-line box must fit app's sample character between its sunken edges. The sample is laid out
// as text, so a font without the character is measured with the font that Qt draws it in.
[[nodiscard]] int controlHeight(const QWidget& widget, const app::ControlDefinition& control) {
    // Every other kind keeps the height that the definition gives.
    if (control.kind != app::ControlKind::oneLineEditBox) {
        return control.size.height;
    }
    // The width of the sunken edge as the widget's own style draws it.
    const int edge = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    const int sampleHeight = QFontMetrics(widget.font())
                                 .size(Qt::TextSingleLine, qStringFromUtf16(app::boxHeightSample))
                                 .height();
    // The definition's height, the sample's height and the edge together decide the box's height
    // in app::oneLineBoxHeight.
    return app::oneLineBoxHeight(control.size.height, sampleHeight, edge);
}

void bindCommand(Window& window, QWidget& widget, const app::ControlDefinition& control) {
    // Only a push button with a command is connected. The lambda copies the command but holds the
    // Window by reference, so the Window must outlive the button; WindowDeleter deletes the frame,
    // and its buttons with it, before the Window.
    if (auto* button = qobject_cast<QPushButton*>(&widget); button && control.onClick) {
        QObject::connect(button, &QPushButton::clicked, button,
                         [&window, command = control.onClick] { command(window); });
    }
}

// One menu, with its items in the definition's order. Each connection has the menu as its context,
// so it ends when the menu does.
void createMenu(Window& window) {
    const app::MenuDefinition& definition = window.definition.menu;
    QMenu* menu = window.frame->menuBar()->addMenu(qStringFromCodePage936(definition.title));
    for (const app::MenuItemDefinition& item : definition.items) {
        QAction* action = menu->addAction(qStringFromCodePage936(item.text));
        QObject::connect(action, &QAction::triggered, menu,
                         [&window, command = item.onChoose] { command(window); });
    }
}

}  // namespace

}  // namespace toolkit::qt

namespace toolkit {

// The frame goes first, taking its widgets, its filters and their connections with it while the
// Window they refer to still exists. If the frame is already gone, the QPointer is null and the
// delete does nothing.
void WindowDeleter::operator()(Window* window) const noexcept {
    delete window->frame.data();
    std::default_delete<Window>{}(window);
}

WindowPtr createMainWindow(const app::WindowDefinition& definition, app::Point topLeft) {
    // The Window is built with make_unique and handed over to WindowPtr.
    WindowPtr window{std::make_unique<Window>(definition).release()};
    // CustomizeWindowHint turns off the default decorations, so only the hints listed apply:
    // title, system menu, minimise and close, and no maximise.
    window->frame =
        new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint);
    QMainWindow& frame = *window->frame;
    frame.setWindowTitle(qt::qStringFromCodePage936(definition.caption));
    qt::createMenu(*window);
    // The controls are children of the central widget, so their places count from the client area
    // below the menu bar.
    auto* clientArea = new QWidget(&frame);
    frame.setCentralWidget(clientArea);
    for (const app::ControlDefinition& control : definition.controls) {
        QWidget* widget = qt::createControl(*clientArea, control);
        if (widget == nullptr) {
            // Returning null drops the window that is only partly built.
            return nullptr;
        }
        widget->setGeometry(control.place.x, control.place.y, control.size.width,
                            qt::controlHeight(*widget, control));
        // Each control goes below those made before it, which gives the definition's stacking.
        widget->lower();
        // The slot is chosen by the control's id, not by its order in the definition.
        window->controls[app::indexOf(control.id)] = widget;
        qt::bindCommand(*window, *widget, control);
    }
    // This is a second pass because a label may come after the control it names. The control's
    // accessible name is the label's text.
    for (const app::ControlDefinition& control : definition.controls) {
        if (control.labelledBy) {
            qt::controlWidget(*window, control.id)
                ->setAccessibleName(qt::qStringFromCodePage936(
                    app::controlOf(definition, *control.labelledBy).text));
        }
    }
    // This runs only after every control is in its slot, since the filter is installed on each
    // one.
    qt::watchWindowEvents(*window);
    // Placement comes last, once the menu and controls exist. The native window is created on the
    // way, and the result is kept for showMainWindow.
    window->clientAreaOnScreen = qt::placeFrame(frame, definition.outerSize, topLeft);
    return window;
}

void showMainWindow(Window& window) {
    // finishPlacing needs the window shown: Wayland's decorations exist only then, and on X11 it
    // rewrites the size hints that Qt writes on showing.
    window.frame->show();
    qt::finishPlacing(*window.frame, window.definition.outerSize, window.clientAreaOnScreen);
    // Activation is asked for after placing; the WindowActivate that follows lets the focus memory
    // pick the control to focus.
    window.frame->activateWindow();
    window.frame->raise();
}

}  // namespace toolkit
