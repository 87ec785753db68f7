/*
 * Remembers one control between the window's deactivation and its next focus, then falls back to
 * the tab order.
 */
#include "app/focus_rule.h"

#include <utility>

namespace app {

void FocusMemory::windowDeactivated(std::optional<ControlId> focused) noexcept {
    if (focused) {
        remembered_ = focused;
    }
}

std::optional<ControlId> FocusMemory::windowFocused(std::span<const ControlId> tabOrder,
                                                    const FocusAvailability& isPresent,
                                                    const FocusAvailability& isAvailable) {
    // Exchanged, so the memory is spent once: a second focus with no deactivation between goes to
    // the tab order.
    const std::optional<ControlId> remembered = std::exchange(remembered_, std::nullopt);
    if (remembered && isPresent(*remembered)) {
        return remembered;
    }
    return firstAvailableInTabOrder(tabOrder, isAvailable);
}

}  // namespace app
