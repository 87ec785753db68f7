// The verbs that need no window: the screen, the event loop, message boxes and the end of the
// process.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include <cstdlib>

#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"
#include "app/toolkit/qt/window_title.h"

namespace toolkit {

app::Size primaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->geometry().size();
    return {size.width(), size.height()};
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
    box.exec();
}

void endProcess(int exitCode) {
    std::exit(exitCode);
}

}  // namespace toolkit
