#include "app/toolkit/qt/window_title.h"

#include <xcb/xcb_icccm.h>

#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

void setShownTitle(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    // Qt hands every other title over as it is, WM_NAME in the encoding that the desktop reads.
    if (!title.isEmpty()) {
        return;
    }
    const std::unique_ptr<X11Display> x11 = X11Display::ofQt();
    if (!x11) {
        return;
    }
    const auto native = static_cast<xcb_window_t>(window.winId());
    xcb_ewmh_set_wm_name(&x11->ewmh(), native, 0, nullptr);
    // The older name, for managers that read only it.
    xcb_icccm_set_wm_name(x11->connection(), native, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(x11->connection());
}

}  // namespace toolkit::qt
