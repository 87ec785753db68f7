#pragma once

// Where the keyboard focus goes when the main window itself receives it: when it is shown, and
// whenever the user returns to it from another window or a message box. Backends report the
// window's deactivation and its receiving the focus, and give the focus to the answer.

#include <optional>
#include <span>

#include "app/tab_ring.h"
#include "app/window_definition.h"

namespace app {

class FocusMemory {
public:
    // The window is being deactivated while `focused` has the focus. With none (the focus is
    // already outside the window) the control remembered before stays remembered.
    void windowDeactivated(std::optional<ControlId> focused) noexcept;

    // The window has received the focus: the remembered control if it `isPresent` (still
    // there), otherwise the first control of the tab order that `isAvailable` (visible and
    // enabled); none when there is neither. The remembered control is forgotten either way.
    [[nodiscard]] std::optional<ControlId> windowFocused(std::span<const ControlId> tabOrder,
                                                         const FocusAvailability& isPresent,
                                                         const FocusAvailability& isAvailable);

private:
    std::optional<ControlId> remembered_;
};

}  // namespace app
