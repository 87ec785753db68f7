#include "app/toolkit/qt/frame_extents.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace toolkit::qt {

namespace {

struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

[[nodiscard]] xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr)};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property; empty where it has none.
[[nodiscard]] std::vector<std::uint32_t> cardinals(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_atom_t property,
                                                   xcb_atom_t type) {
    const ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr)};
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

[[nodiscard]] xcb_window_t rootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a running window manager says it answers frame-extent requests.
[[nodiscard]] bool managerAnswersRequests(xcb_connection_t* connection, xcb_atom_t request) {
    for (const std::uint32_t atom :
         cardinals(connection, rootOf(connection), atomNamed(connection, "_NET_SUPPORTED"),
                   XCB_ATOM_ATOM)) {
        if (atom == request) {
            return true;
        }
    }
    return false;
}

}  // namespace

FrameExtents frameExtentsOf(QMainWindow& frame) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        // Elsewhere Qt knows the frame it draws or fakes itself once the native window exists.
        frame.winId();
        const QMargins margins = frame.windowHandle()->frameMargins();
        return {margins.left(), margins.right(), margins.top(), margins.bottom()};
    }
    xcb_connection_t* const connection = x11->connection();
    const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atomNamed(connection, "_NET_FRAME_EXTENTS");
    if (request == xcb_atom_t{XCB_ATOM_NONE} || !managerAnswersRequests(connection, request)) {
        return {};
    }
    const auto window = static_cast<xcb_window_t>(frame.winId());
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // The manager answers by setting the property; a manager that said it would but does not
    // costs half a second once.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::vector<std::uint32_t> values =
            cardinals(connection, window, extents, XCB_ATOM_CARDINAL);
        if (values.size() == 4) {
            return {static_cast<int>(values[0]), static_cast<int>(values[1]),
                    static_cast<int>(values[2]), static_cast<int>(values[3])};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

void placeFrame(QMainWindow& frame, app::Size outerSize, app::Point topLeft) {
    // The manager draws a fixed-size window's frame without the grips of a resizable one, so it
    // is told that the window is fixed before it is asked.
    frame.setFixedSize(outerSize.width, outerSize.height);
    const FrameExtents extents = frameExtentsOf(frame);
    const QSize client(outerSize.width - extents.left - extents.right,
                       outerSize.height - extents.top - extents.bottom);
    frame.setFixedSize(client);
    // A top-level widget's geometry is that of its client area, inside the frame.
    frame.setGeometry(QRect(QPoint(topLeft.x + extents.left, topLeft.y + extents.top), client));
}

}  // namespace toolkit::qt
