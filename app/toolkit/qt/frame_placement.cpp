#include "app/toolkit/qt/frame_placement.h"

#include <QWindow>

#include "app/toolkit/qt/frame_extents.h"
#include "app/toolkit/qt/maximise_refusal.h"
#include "app/toolkit/qt/screen_metrics.h"
#include "app/toolkit/qt/size_hints.h"
#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

std::optional<QRect> placeFrame(QMainWindow& frame, app::Size outerSize, app::Point topLeft) {
    // The manager draws a fixed-size window's frame without the grips of a resizable one, so it
    // is told that the window is fixed before it is asked.
    frame.setFixedSize(outerSize.width, outerSize.height);
    const FrameExtents extents = frameExtentsOf(frame);
    const qreal scale = primaryScreenScale();
    // Qt rounds a scaled size to the nearest pixel, and so does the outer size.
    const QSize outer = QSize(outerSize.width, outerSize.height) * scale;
    const QRect client(QPoint(topLeft.x + extents.left, topLeft.y + extents.top),
                       QSize(outer.width() - extents.left - extents.right,
                             outer.height() - extents.top - extents.bottom));
    const QRect inQtPixels((QPointF(client.topLeft()) / scale).toPoint(),
                           (QSizeF(client.size()) / scale).toSize());
    frame.setFixedSize(inQtPixels.size());
    if (onWayland()) {
        // The compositor places the window; the place asked for here would be ignored.
        return std::nullopt;
    }
    // A top-level widget's geometry is that of its client area, inside the frame.
    frame.setGeometry(inQtPixels);
    // At scale 2 Qt's pixels give only even sizes and places on the screen, at 1.5 only two of
    // every three: the frame's extents and the centring can ask for the others.
    if (QRect(inQtPixels.topLeft() * scale, inQtPixels.size() * scale) == client) {
        return std::nullopt;
    }
    return client;
}

void finishPlacing(QMainWindow& frame, app::Size outerSize,
                   const std::optional<QRect>& clientAreaOnScreen) {
    if (onWayland()) {
        const QMargins decorations = frame.windowHandle()->frameMargins();
        frame.setFixedSize(outerSize.width - decorations.left() - decorations.right(),
                           outerSize.height - decorations.top() - decorations.bottom());
        refuseMaximising(frame);
        return;
    }
    if (!clientAreaOnScreen) {
        return;
    }
    if (const std::unique_ptr<X11Display> x11 = X11Display::ofQt()) {
        pinClientArea(*x11, static_cast<xcb_window_t>(frame.winId()), *clientAreaOnScreen);
    }
}

}  // namespace toolkit::qt
