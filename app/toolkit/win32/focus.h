#pragma once

// The Win32 side of the focus rules: which control has the focus, which can take it, and giving
// it. What the rules decide is app's (app/keyboard_rules.h, app/focus_rule.h).

#include <optional>

#include "app/tab_ring.h"
#include "app/window_definition.h"

namespace toolkit {
struct Window;
}

namespace toolkit::win32 {

// The control of the window that has the focus now; none when the focus is elsewhere.
[[nodiscard]] std::optional<app::ControlId> focusedControl(const Window& window) noexcept;

// Controls that are visible and enabled.
[[nodiscard]] app::FocusAvailability visibleAndEnabled(const Window& window);

void focusControl(const Window& window, std::optional<app::ControlId> id) noexcept;

// The window is deactivated, or has received the focus itself: the focus rule remembers the
// focused control, or passes the focus on.
void rememberFocus(Window& window) noexcept;
void restoreFocus(Window& window);

}  // namespace toolkit::win32
