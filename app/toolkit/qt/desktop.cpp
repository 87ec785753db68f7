// The verbs that need no window: the screen, the event loop, message boxes and the end of the
// process.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QWindow>

#include <cstdlib>

#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/screen_metrics.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/window_title.h"
#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

namespace {

// The program's main window while it is on the screen; none before it is shown or once closed.
[[nodiscard]] QWindow* shownMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) {
            return widget->windowHandle();
        }
    }
    return nullptr;
}

}  // namespace

}  // namespace toolkit::qt

namespace toolkit {

app::Size primaryScreenSize() {
    const QSize size = qt::primaryScreenSizeInItsPixels();
    return {size.width(), size.height()};
}

app::Size sizeOnScreen(app::Size size) {
    const QSize onScreen = QSize(size.width, size.height) * qt::primaryScreenScale();
    return {onScreen.width(), onScreen.height()};
}

int runEventLoop(Window& /*window*/) {
    return QApplication::exec();
}

void showMessageBox(const text::ByteText& message, const text::ByteText& caption,
                    MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString(), qt::qStringFromCodePage936(message.bytes()), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    qt::setShownTitle(box, qt::qStringFromCodePage936(caption.bytes()));
    if (qt::onWayland()) {
        // The compositor would place an ownerless box anywhere, far from the window it speaks
        // for; tied to the main window's surface it opens over it. The box keeps no owner
        // widget and holds the whole program.
        box.winId();
        box.windowHandle()->setTransientParent(qt::shownMainWindow());
    }
    box.exec();
}

void endProcess(int exitCode) {
    std::exit(exitCode);
}

}  // namespace toolkit
