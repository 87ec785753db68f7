/*
 * Tells Wayland from X11 by Qt's platform name and wraps Qt's own xcb connection together with the
 * EWMH atoms. The constructor interns those atoms on Qt's connection. It zeroes the EWMH state
 * when that fails, and ofQt then returns none. managerSupports reads _NET_SUPPORTED from screen
 * 0's root window. askAndAwaitPropertyChange watches a window on a second connection while the
 * request goes out on Qt's.
 */
#include "app/toolkit/qt/x11_display.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include <poll.h>

#include <algorithm>

namespace toolkit::qt {

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const noexcept { xcb_disconnect(connection); }
};

// Events that another client sent carry the top bit, so it is masked off before the type is
// compared. Otherwise a sent PropertyNotify would be missed.
[[nodiscard]] bool isPropertyChange(const xcb_generic_event_t& event, xcb_atom_t property) {
    // The top bit marks events that another client sent.
    constexpr std::uint8_t sentByAClient = 0x80;
    return (event.response_type & ~sentByAClient) == XCB_PROPERTY_NOTIFY &&
           reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == property;
}

}  // namespace

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

xcb_connection_t* qtX11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Under another platform the native interface may be absent, or it may not belong to an X
    // server Qt is using.
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr) {
        return nullptr;
    }
    return x11->connection();
}

std::unique_ptr<X11Display> X11Display::ofQt() {
    xcb_connection_t* const connection = qtX11Connection();
    if (connection == nullptr) {
        return nullptr;
    }
    // Key has an explicit private constructor, so only members such as ofQt can build a display,
    // though make_unique needs the constructor public.
    auto display = std::make_unique<X11Display>(Key{}, connection);
    if (display->ewmh_.connection == nullptr) {
        return nullptr;
    }
    return display;
}

X11Display::X11Display(Key /*key*/, xcb_connection_t* qtConnection) {
    // Frees the cookies whether or not the atoms came, and on failure what it had allocated.
    if (xcb_ewmh_init_atoms_replies(&ewmh_, xcb_ewmh_init_atoms(qtConnection, &ewmh_), nullptr) ==
        0) {
        // The zeroed state leaves connection() null, which ofQt checks to drop the display.
        ewmh_ = {};
    }
}

X11Display::~X11Display() {
    xcb_ewmh_connection_wipe(&ewmh_);
}

const xcb_screen_t& X11Display::screen() const noexcept {
    // screens is indexed by the constant screenNumber(), which is 0.
    return *ewmh_.screens[screenNumber()];
}

bool X11Display::managerSupports(xcb_atom_t hint) {
    xcb_ewmh_get_atoms_reply_t supported{};
    if (xcb_ewmh_get_supported_reply(&ewmh_, xcb_ewmh_get_supported(&ewmh_, screenNumber()),
                                     &supported, nullptr) == 0) {
        // No reply, for example when no manager has set the property, means nothing is listed, and
        // there is nothing to wipe.
        return false;
    }
    const bool listed = std::find(supported.atoms, supported.atoms + supported.atoms_len, hint) !=
                        supported.atoms + supported.atoms_len;
    // The atom list belongs to the reply and is freed once the search is done.
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return listed;
}

bool X11Display::askAndAwaitPropertyChange(xcb_window_t window, xcb_atom_t property,
                                           const std::function<void()>& ask,
                                           std::chrono::milliseconds patience) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    // Hangs up on scope exit, which also ends this client's interest in the window's events.
    const std::unique_ptr<xcb_connection_t, Disconnect> watcher{xcb_connect(nullptr, nullptr)};
    if (xcb_connection_has_error(watcher.get()) != 0) {
        return false;
    }
    // Each client chooses the events it hears of a window, so this leaves Qt's choice alone. The
    // error is waited for so that the watch has begun before the question is asked.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Waiting for the checked request's outcome guarantees the subscription is in place before ask
    // runs. Any error ends the wait at once.
    if (const ReplyPtr<xcb_generic_error_t> refused{xcb_request_check(
            watcher.get(), xcb_change_window_attributes_checked(watcher.get(), window,
                                                                XCB_CW_EVENT_MASK, &events))}) {
        return false;
    }
    ask();
    // ask's requests may still sit in Qt's output buffer, and the server cannot change the
    // property before they arrive.
    xcb_flush(connection());
    pollfd readable{.fd = xcb_get_file_descriptor(watcher.get()), .events = POLLIN, .revents = 0};
    while (xcb_connection_has_error(watcher.get()) == 0) {
        // Drains every queued event before sleeping, since poll reports only data that has not
        // been read yet.
        while (const ReplyPtr<xcb_generic_event_t> event{xcb_poll_for_event(watcher.get())}) {
            if (isPropertyChange(*event, property)) {
                return true;
            }
        }
        // Rounding up keeps a remainder such as 0.4 ms at 1 ms, so the last fraction is still
        // waited for rather than ending early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        // The result is not needed, because the loop re-reads events and the deadline either way.
        poll(&readable, 1, static_cast<int>(left));
    }
    return false;
}

}  // namespace toolkit::qt
