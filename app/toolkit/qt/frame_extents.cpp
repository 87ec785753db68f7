#include "app/toolkit/qt/frame_extents.h"

#include <QWindow>

#include <chrono>

#include "app/toolkit/qt/screen_metrics.h"
#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

FrameExtents frameExtentsOf(QMainWindow& frame) {
    const auto window = static_cast<xcb_window_t>(frame.winId());
    const std::unique_ptr<X11Display> x11 = X11Display::ofQt();
    if (!x11) {
        // Elsewhere Qt knows the frame it draws or fakes itself once the native window exists,
        // in its own pixels.
        const QMarginsF margins =
            QMarginsF(frame.windowHandle()->frameMargins()) * primaryScreenScale();
        return {qRound(margins.left()), qRound(margins.right()), qRound(margins.top()),
                qRound(margins.bottom())};
    }
    xcb_ewmh_connection_t& ewmh = x11->ewmh();
    // The manager answers by setting the property. One that said it would but does not costs
    // half a second once; a manager's answer takes a few milliseconds.
    using namespace std::chrono_literals;
    if (!x11->managerSupports(ewmh._NET_REQUEST_FRAME_EXTENTS) ||
        !x11->askAndAwaitPropertyChange(
            window, ewmh._NET_FRAME_EXTENTS,
            [&] { xcb_ewmh_request_frame_extents(&ewmh, X11Display::screenNumber(), window); },
            500ms)) {
        return {};
    }
    xcb_ewmh_get_extents_reply_t extents{};
    if (xcb_ewmh_get_frame_extents_reply(&ewmh, xcb_ewmh_get_frame_extents(&ewmh, window), &extents,
                                         nullptr) == 0) {
        return {};
    }
    return {static_cast<int>(extents.left), static_cast<int>(extents.right),
            static_cast<int>(extents.top), static_cast<int>(extents.bottom)};
}

}  // namespace toolkit::qt
