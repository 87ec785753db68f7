#pragma once

// What the main window does with a key press before the focused control sees it. Only Tab,
// Shift+Tab and Esc are taken by the window itself, and Enter is kept away from every control in
// which it would not start a new line (a one-line box would beep, a button might be pressed).
// Every other key, F1 included, goes to the control as usual. The rules serve a message loop
// that looks at a key before dispatching it as well as an event filter that consumes only the
// keys it handles.

#include <optional>

#include "app/tab_ring.h"
#include "app/window_definition.h"

namespace app {

enum class Key { tab, escape, enter, other };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

enum class KeyAction {
    focusNext,
    focusPrevious,
    closeWindow,  // exactly as the close button does
    swallow,      // nothing happens at all
};

// The window's own action for the key; none when the focused control gets it as usual. `focused`
// is the kind of the control that has the focus, none when no control has it. Keys with Ctrl or
// Alt, and Esc or Enter with Shift, always go to the control.
[[nodiscard]] std::optional<KeyAction> keyActionFor(Key key, KeyModifiers modifiers,
                                                    std::optional<ControlKind> focused) noexcept;

// What a backend carries out for one key press of the window's.
struct KeyResponse {
    bool consumed = false;             // the focused control must not see the key
    std::optional<ControlId> focusTo;  // the control that takes the focus now
    bool closeWindow = false;          // close the window as its close button does
    friend bool operator==(const KeyResponse&, const KeyResponse&) = default;
};

// The key's action applied to the window: `focused` is the control of the window that has the
// focus (none when none has it) and `isAvailable` tells which controls can take the focus now
// (visible and enabled). Tab with no control available consumes the key and moves nothing.
[[nodiscard]] KeyResponse respondToKey(const WindowDefinition& definition, Key key,
                                       KeyModifiers modifiers, std::optional<ControlId> focused,
                                       const FocusAvailability& isAvailable);

}  // namespace app
