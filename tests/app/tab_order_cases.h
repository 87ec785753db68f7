#pragma once

// The main window's tab order as the focus tests walk it, and availability by exception.

#include <array>
#include <set>

#include "app/tab_ring.h"

namespace tab_order_cases {

inline constexpr std::array<app::ControlId, 6> ring{
    app::ControlId::inputBox,     app::ControlId::resultBox,    app::ControlId::decodeButton,
    app::ControlId::separatorBox, app::ControlId::encodeButton, app::ControlId::helpBox};

// Every control can take the focus but those named.
[[nodiscard]] inline app::FocusAvailability allBut(std::set<app::ControlId> unavailable) {
    return [unavailable](app::ControlId id) { return !unavailable.contains(id); };
}

}  // namespace tab_order_cases
