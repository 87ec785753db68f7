#include "app/toolkit/qt/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

qreal primaryScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QSize primaryScreenSizeInItsPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    if (QGuiApplication::screens().size() == 1) {
        // Qt's size is the screen's divided by the scale and rounded, which multiplied again can
        // come out a pixel off; X has the exact one where the screen is the whole display.
        if (const std::unique_ptr<X11Display> x11 = X11Display::ofQt()) {
            return {x11->screen().width_in_pixels, x11->screen().height_in_pixels};
        }
    }
    return screen->geometry().size() * screen->devicePixelRatio();
}

}  // namespace toolkit::qt
