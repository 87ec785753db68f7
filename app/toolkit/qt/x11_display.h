#pragma once

// The one place that knows which window system the program runs on, and that holds the X
// connection for the few calls the Qt backend makes past Qt: the frame the window manager will
// draw, the size hints in the screen's own pixels, an empty title. The window manager's
// properties are read and written through xcb-ewmh and xcb-icccm, which know their layouts.

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

namespace toolkit::qt {

// Whether the program runs as a Wayland client, whose windows the compositor places.
[[nodiscard]] bool onWayland();

// Qt's own connection to the X server, or none where the program does not run on X11 (Qt's xcb
// platform).
[[nodiscard]] xcb_connection_t* qtX11Connection();

// Replies, events and errors of xcb are freed with free().
struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// Qt's connection to the X server, with the atoms of the window manager's hints.
class X11Display {
    struct Key {
        explicit Key() = default;
    };

public:
    // None where the program does not run on X11 or the server does not answer for the atoms.
    [[nodiscard]] static std::unique_ptr<X11Display> ofQt();

    X11Display(Key, xcb_connection_t* qtConnection);
    ~X11Display();
    X11Display(const X11Display&) = delete;
    X11Display& operator=(const X11Display&) = delete;

    [[nodiscard]] xcb_connection_t* connection() const noexcept { return ewmh_.connection; }
    [[nodiscard]] xcb_ewmh_connection_t& ewmh() noexcept { return ewmh_; }
    // The display's first screen, where Qt opens the program's windows.
    [[nodiscard]] static constexpr int screenNumber() noexcept { return 0; }
    [[nodiscard]] const xcb_screen_t& screen() const noexcept;

    // Whether a running window manager lists `hint` in _NET_SUPPORTED; false where none runs.
    // Waits for the server's reply, so everything asked of the server before has been done.
    [[nodiscard]] bool managerSupports(xcb_atom_t hint);

    // Calls `ask`, which asks over connection(), then waits until `property` of `window`
    // changes, at most `patience`; true if it changed in time. Qt's event thread takes every
    // event of Qt's connection, so the change is watched for on a connection of its own to the
    // display named by DISPLAY, Qt's. `window` must already exist on the server.
    [[nodiscard]] bool askAndAwaitPropertyChange(xcb_window_t window, xcb_atom_t property,
                                                 const std::function<void()>& ask,
                                                 std::chrono::milliseconds patience);

private:
    xcb_ewmh_connection_t ewmh_{};
};

}  // namespace toolkit::qt
