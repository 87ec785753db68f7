/*
 * Routes the main window's keys and activation through app's rules. One filter, owned by the
 * frame, watches the frame and each control. A key press is turned into an app::Key and modifiers
 * for app::respondToKey, whose answer may move the focus, close the window or swallow the key. The
 * frame's activation and deactivation feed app::FocusMemory, so the focus returns where it was,
 * and closing the frame ends the event loop with app::closedExitCode.
 */
#include "app/toolkit/qt/window_events.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

#include "app/exit_codes.h"
#include "app/keyboard_rules.h"
#include "app/toolkit/qt/native_window.h"

namespace toolkit::qt {

namespace {

// Backtab counts as Tab here; the Shift it stands for is carried in the modifiers instead.
[[nodiscard]] app::Key keyOf(int qtKey) noexcept {
    switch (qtKey) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return app::Key::tab;
        case Qt::Key_Escape:
            return app::Key::escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return app::Key::enter;
        default:
            return app::Key::other;
    }
}

// A control can take the focus only while its widget exists, is shown and is enabled. A deleted
// widget reads as null through its QPointer.
[[nodiscard]] app::FocusAvailability visibleAndEnabled(const Window& window) {
    return [&window](app::ControlId id) {
        const QWidget* control = controlWidget(window, id);
        return control != nullptr && control->isVisible() && control->isEnabled();
    };
}

class WindowEventFilter : public QObject {
public:
    // Lives as long as `frame`, its parent, which it tells apart from the controls by address:
    // the window's QPointer would cast the frame while it is being destroyed.
    WindowEventFilter(Window& window, QWidget& frame)
        : QObject(&frame), window_(window), frame_(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            // Key presses from every watched object come here, so a key pressed in a control
            // reaches onKey before the control sees it.
            case QEvent::KeyPress:
                return onKey(*static_cast<QKeyEvent*>(event));
            case QEvent::WindowActivate:
                if (watched == &frame_) {
                    onActivate();
                }
                return false;
            case QEvent::WindowDeactivate:
                if (watched == &frame_) {
                    window_.focusMemory.windowDeactivated(
                        controlOfWidget(window_, frame_.focusWidget()));
                }
                return false;
            case QEvent::Close:
                if (watched == &frame_) {
                    // The loop is told to exit, but the close itself goes on because false is
                    // returned, and the frame hides.
                    QCoreApplication::exit(app::closedExitCode);
                }
                return false;
            default:
                return false;
        }
    }

private:
    // True when the window has dealt with the key and the control must not see it.
    bool onKey(const QKeyEvent& key) {
        const Qt::KeyboardModifiers held = key.modifiers();
        // Qt reports Shift+Tab as Backtab, with Shift still held.
        const app::KeyModifiers modifiers{
            .shift = held.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab,
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier)};
        const app::KeyResponse response = app::respondToKey(
            window_.definition, keyOf(key.key()), modifiers,
            controlOfWidget(window_, QApplication::focusWidget()), visibleAndEnabled(window_));
        if (response.focusTo) {
            // TabFocusReason makes a LineBox count this arrival as Tab, whichever way the focus
            // moved.
            controlWidget(window_, *response.focusTo)->setFocus(Qt::TabFocusReason);
        }
        if (response.closeWindow) {
            frame_.close();
        }
        // Only a consumed key is withheld from the control; any other goes on to the control as
        // usual.
        return response.consumed;
    }

    void onActivate() {
        // For the memory, a control still counts as there while its widget exists, whether or not
        // it can take the focus now.
        const app::FocusAvailability stillThere = [this](app::ControlId id) {
            return controlWidget(window_, id) != nullptr;
        };
        const std::optional<app::ControlId> target = window_.focusMemory.windowFocused(
            window_.definition.tabOrder, stillThere, visibleAndEnabled(window_));
        if (target) {
            // ActiveWindowFocusReason reaches a LineBox as a window activation.
            controlWidget(window_, *target)->setFocus(Qt::ActiveWindowFocusReason);
        }
    }

    Window& window_;
    QWidget& frame_;
};

}  // namespace

void watchWindowEvents(Window& window) {
    // The filter is a child of the frame and is destroyed with it.
    auto* filter = new WindowEventFilter(window, *window.frame);
    window.frame->installEventFilter(filter);
    for (const QPointer<QWidget>& control : window.controls) {
        // Each slot is dereferenced, so every slot must hold its widget before this is called.
        control->installEventFilter(filter);
    }
}

}  // namespace toolkit::qt
