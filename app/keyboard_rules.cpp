/*
 * Maps a key press to the window's own action, then turns that action into what a backend carries
 * out: a step through the tab ring, a close, or a swallowed key.
 */
#include "app/keyboard_rules.h"

namespace app {

std::optional<KeyAction> keyActionFor(Key key, KeyModifiers modifiers,
                                      std::optional<ControlKind> focused) noexcept {
    // Ctrl or Alt hands the key to the control before Shift is looked at, so Ctrl+Tab is no focus
    // step.
    if (modifiers.control || modifiers.alt) {
        return std::nullopt;
    }
    switch (key) {
        case Key::tab:
            return modifiers.shift ? KeyAction::focusPrevious : KeyAction::focusNext;
        case Key::escape:
            return modifiers.shift ? std::nullopt : std::optional{KeyAction::closeWindow};
        case Key::enter:
            // Enter reaches the control only in a multi-line box, where it starts a new line. With
            // no focused control, `focused` is empty, so the key is swallowed.
            if (modifiers.shift || focused == ControlKind::multiLineEditBox) {
                return std::nullopt;
            }
            return KeyAction::swallow;
        case Key::other:
            return std::nullopt;
    }
    return std::nullopt;
}

KeyResponse respondToKey(const WindowDefinition& definition, Key key, KeyModifiers modifiers,
                         std::optional<ControlId> focused, const FocusAvailability& isAvailable) {
    // Enter's rule needs the focused control's kind, so the id is looked up in the definition
    // first.
    const std::optional<ControlKind> focusedKind =
        focused ? std::optional{controlOf(definition, *focused).kind} : std::nullopt;
    const std::optional<KeyAction> action = keyActionFor(key, modifiers, focusedKind);
    if (!action) {
        return {};
    }
    switch (*action) {
        case KeyAction::focusNext:
        case KeyAction::focusPrevious: {
            const TabDirection direction =
                *action == KeyAction::focusNext ? TabDirection::forward : TabDirection::backward;
            return {.consumed = true,
                    .focusTo = stepInTabRing(definition.tabOrder, focused, direction, isAvailable),
                    .closeWindow = false};
        }
        case KeyAction::closeWindow:
            return {.consumed = true, .focusTo = std::nullopt, .closeWindow = true};
        case KeyAction::swallow:
            return {.consumed = true, .focusTo = std::nullopt, .closeWindow = false};
    }
    return {};
}

}  // namespace app
