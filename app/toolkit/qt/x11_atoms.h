#pragma once

// The few X11 calls that the Qt backend makes past Qt, for what Qt does not say or write: the
// frame the window manager draws, an empty title. Replies of xcb are freed with free().

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace toolkit::qt {

struct FreeReply {
    void operator()(void* reply) const noexcept { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The atom of that name, made if the server has none yet; XCB_ATOM_NONE where it cannot answer.
[[nodiscard]] xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name);

}  // namespace toolkit::qt
