// The verbs that need no window: the screen, the event loop, message boxes and the end of the
// process.
#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

#include "app/toolkit/qt/frame_extents.h"
#include "app/toolkit/qt/native_window.h"
#include "app/toolkit/qt/text_boundary.h"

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
                    qt::qStringFromCodePage936(caption.bytes()),
                    qt::qStringFromCodePage936(message.bytes()), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void endProcess(int exitCode) {
    std::exit(exitCode);
}

}  // namespace toolkit
