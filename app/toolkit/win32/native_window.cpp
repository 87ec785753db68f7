/*
 * Maps native handles and WM_COMMAND identifiers back to the window definition's controls and
 * commands.
 */
#include "app/toolkit/win32/native_window.h"

#include <algorithm>

namespace toolkit::win32 {

std::optional<app::ControlId> controlOfHandle(const Window& window, HWND handle) noexcept {
    if (handle == nullptr) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(window.controls, handle);
    if (found == window.controls.end()) {
        return std::nullopt;
    }
    // The handle's position in controls, which is kept by app::indexOf, becomes the id.
    return static_cast<app::ControlId>(found - window.controls.begin());
}

app::Command commandOfIdentifier(const Window& window, int identifier) noexcept {
    const auto& items = window.definition.menu.items;
    // Menu items are tried first. For example, identifier 203 selects items[3] when the menu has
    // at least four items.
    const int item = identifier - firstMenuItemIdentifier;
    if (item >= 0 && static_cast<std::size_t>(item) < items.size()) {
        return items[static_cast<std::size_t>(item)].onChoose;
    }
    // Identifier 105 selects control 5 when that is below controlCount.
    const int control = identifier - firstControlIdentifier;
    if (control >= 0 && static_cast<std::size_t>(control) < app::controlCount) {
        return app::controlOf(window.definition, static_cast<app::ControlId>(control)).onClick;
    }
    return nullptr;
}

}  // namespace toolkit::win32
