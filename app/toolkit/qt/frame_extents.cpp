#include "app/toolkit/qt/frame_extents.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "app/toolkit/qt/maximise_refusal.h"
#include "app/toolkit/qt/x11_atoms.h"

namespace toolkit::qt {

namespace {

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

// Qt's connection to the X server; none on other platforms.
[[nodiscard]] xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

[[nodiscard]] const xcb_screen_t& screenOf(xcb_connection_t* connection) {
    return *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

[[nodiscard]] xcb_window_t rootOf(xcb_connection_t* connection) {
    return screenOf(connection).root;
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

qreal primaryScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

QSize primaryScreenSizeInItsPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    xcb_connection_t* const connection = x11Connection();
    if (connection != nullptr && QGuiApplication::screens().size() == 1) {
        // Qt's size is the screen's divided by the scale and rounded, which multiplied again can
        // come out a pixel off; X has the exact one where the screen is the whole display.
        const xcb_screen_t& display = screenOf(connection);
        return {display.width_in_pixels, display.height_in_pixels};
    }
    return screen->geometry().size() * screen->devicePixelRatio();
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

FrameExtents frameExtentsOf(QMainWindow& frame) {
    xcb_connection_t* const connection = x11Connection();
    if (connection == nullptr) {
        // Elsewhere Qt knows the frame it draws or fakes itself once the native window exists,
        // in its own pixels.
        frame.winId();
        const QMarginsF margins =
            QMarginsF(frame.windowHandle()->frameMargins()) * primaryScreenScale();
        return {qRound(margins.left()), qRound(margins.right()), qRound(margins.top()),
                qRound(margins.bottom())};
    }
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

namespace {

void pinClientArea(xcb_connection_t* connection, QMainWindow& frame, const QRect& clientArea) {
    const auto window = static_cast<xcb_window_t>(frame.winId());
    // Qt has just written the size hints from its own pixels; the manager keeps a window within
    // their minimum and maximum and at a whole number of their steps (Qt's pixel at a whole
    // scale), so they are written again in the screen's pixels, without steps, with the gravity
    // as Qt set it.
    constexpr std::size_t hintCount = 18;
    constexpr std::uint32_t position = 4;  // PPosition
    constexpr std::uint32_t size = 8;      // PSize
    constexpr std::uint32_t minimum = 16;  // PMinSize
    constexpr std::uint32_t maximum = 32;  // PMaxSize
    constexpr std::uint32_t steps = 64;    // PResizeInc
    std::vector<std::uint32_t> hints =
        cardinals(connection, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    hints.resize(hintCount, 0);
    const auto x = static_cast<std::uint32_t>(clientArea.x());
    const auto y = static_cast<std::uint32_t>(clientArea.y());
    const auto width = static_cast<std::uint32_t>(clientArea.width());
    const auto height = static_cast<std::uint32_t>(clientArea.height());
    hints[0] = (hints[0] | position | size | minimum | maximum) & ~steps;
    hints[1] = x;
    hints[2] = y;
    hints[3] = hints[5] = hints[7] = width;
    hints[4] = hints[6] = hints[8] = height;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, hintCount, hints.data());
    const std::uint32_t geometry[] = {x, y, width, height};
    xcb_configure_window(connection, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_flush(connection);
}

}  // namespace

void finishPlacing(QMainWindow& frame, app::Size outerSize,
                   const std::optional<QRect>& clientAreaOnScreen) {
    if (onWayland()) {
        const QMargins decorations = frame.windowHandle()->frameMargins();
        frame.setFixedSize(outerSize.width - decorations.left() - decorations.right(),
                           outerSize.height - decorations.top() - decorations.bottom());
        refuseMaximising(frame);
        return;
    }
    xcb_connection_t* const connection = x11Connection();
    if (connection != nullptr && clientAreaOnScreen) {
        pinClientArea(connection, frame, *clientAreaOnScreen);
    }
}

}  // namespace toolkit::qt
