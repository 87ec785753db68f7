/*
 * Asks the server for the named atom, creating it when missing (only_if_exists 0), and blocks for
 * the reply, which ReplyPtr frees.
 */
#include "app/toolkit/qt/x11_atoms.h"

#include <cstdint>

namespace toolkit::qt {

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr)};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace toolkit::qt
