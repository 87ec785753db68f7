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

// How the keyboard focus reaches a box.
enum class FocusArrival {
    tab,
    shiftTab,
    click,
    windowActivated,  // the user came back from another window or a closed message box
};

enum class CaretOnArrival {
    keepAsLeft,    // caret and selection as they were when the focus left the box
    placeAtClick,  // the caret goes where the mouse pressed, as the platform places it
};

// What a box does with its caret and selection when the focus arrives. Only a click moves the
// caret: Tab into a box that holds text, then typing, adds to the text and does not replace it,
// and a selection made before the focus left is still there (shown again) when it comes back.
[[nodiscard]] constexpr CaretOnArrival caretOnArrival(FocusArrival arrival) noexcept {
    return arrival == FocusArrival::click ? CaretOnArrival::placeAtClick
                                          : CaretOnArrival::keepAsLeft;
}

}  // namespace app
