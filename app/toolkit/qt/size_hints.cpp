#include "app/toolkit/qt/size_hints.h"

#include <xcb/xcb_icccm.h>

#include <cstdint>

namespace toolkit::qt {

void pinClientArea(X11Display& x11, xcb_window_t window, const QRect& clientArea) {
    xcb_connection_t* const connection = x11.connection();
    // Qt has just written the hints from its own pixels; the manager keeps a window within their
    // minimum and maximum and at a whole number of their steps (Qt's pixel at a whole scale).
    // Where Qt wrote none they start empty.
    xcb_size_hints_t hints{};
    if (xcb_icccm_get_wm_normal_hints_reply(
            connection, xcb_icccm_get_wm_normal_hints(connection, window), &hints, nullptr) == 0) {
        hints = {};
    }
    // Qt marks a place and a size that the program chose as the user's; they stay so marked.
    const bool placeByUser = (hints.flags & XCB_ICCCM_SIZE_HINT_US_POSITION) != 0;
    const bool sizeByUser = (hints.flags & XCB_ICCCM_SIZE_HINT_US_SIZE) != 0;
    const int width = clientArea.width();
    const int height = clientArea.height();
    xcb_icccm_size_hints_set_position(&hints, placeByUser ? 1 : 0, clientArea.x(), clientArea.y());
    xcb_icccm_size_hints_set_size(&hints, sizeByUser ? 1 : 0, width, height);
    xcb_icccm_size_hints_set_min_size(&hints, width, height);
    xcb_icccm_size_hints_set_max_size(&hints, width, height);
    hints.flags &= ~std::uint32_t{XCB_ICCCM_SIZE_HINT_P_RESIZE_INC};
    xcb_icccm_set_wm_normal_hints(connection, window, &hints);
    const std::uint32_t geometry[] = {
        static_cast<std::uint32_t>(clientArea.x()), static_cast<std::uint32_t>(clientArea.y()),
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_flush(connection);
}

}  // namespace toolkit::qt
