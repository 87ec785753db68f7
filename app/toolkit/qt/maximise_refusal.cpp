#include "app/toolkit/qt/maximise_refusal.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace toolkit::qt {

namespace {

// Qt draws its title bar on Wayland with a maximise button whatever the window's flags say, and
// some compositors maximise a window of fixed size when asked, then end the program's connection
// when the window answers at its own size. So the window's limits are lifted the moment it asks
// to be maximised, before the compositor answers; once the compositor has made it larger it asks
// to be its own size again, and when it is back at that size its limits are set again.
class MaximiseRefusal : public QObject {
public:
    explicit MaximiseRefusal(QMainWindow& frame)
        : QObject(&frame), frame_(frame), window_(*frame.windowHandle()), size_(frame.size()) {
        QObject::connect(&window_, &QWindow::windowStateChanged, this, [this] {
            if (maximised() && !lifted_) {
                lifted_ = true;
                frame_.setMinimumSize(0, 0);
                frame_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
        });
        frame.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Resize || !lifted_) {
            return false;
        }
        if (maximised() && frame_.size() != size_) {
            // Qt resizes the window before it counts the compositor's maximised state as applied,
            // and asks the compositor only for a change from that state.
            QTimer::singleShot(0, this, [this] {
                window_.setWindowStates(window_.windowStates() & ~Qt::WindowMaximized);
            });
        } else if (!maximised() && frame_.size() == size_) {
            lifted_ = false;
            frame_.setFixedSize(size_);
        }
        return false;
    }

private:
    [[nodiscard]] bool maximised() const {
        return window_.windowStates().testFlag(Qt::WindowMaximized);
    }

    QMainWindow& frame_;
    QWindow& window_;
    const QSize size_;
    bool lifted_ = false;
};

}  // namespace

void refuseMaximising(QMainWindow& frame) {
    // The frame owns it.
    new MaximiseRefusal(frame);
}

}  // namespace toolkit::qt
