#include "app/toolkit/win32/focus.h"

#include "app/toolkit/win32/native_window.h"

namespace toolkit::win32 {

std::optional<app::ControlId> focusedControl(const Window& window) noexcept {
    return controlOfHandle(window, GetFocus());
}

app::FocusAvailability visibleAndEnabled(const Window& window) {
    return [&window](app::ControlId id) {
        const HWND control = controlHandle(window, id);
        return control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control);
    };
}

void focusControl(const Window& window, std::optional<app::ControlId> id) noexcept {
    // Given the focus directly, not through the dialog manager, an edit control keeps its caret
    // and selection: what app::caretOnArrival asks for Tab, Shift+Tab and activation.
    if (id) {
        SetFocus(controlHandle(window, *id));
    }
}

void rememberFocus(Window& window) noexcept {
    window.focusMemory.windowDeactivated(focusedControl(window));
}

void restoreFocus(Window& window) {
    const app::FocusAvailability stillThere = [&window](app::ControlId id) {
        const HWND control = controlHandle(window, id);
        return control != nullptr && IsWindow(control) && IsChild(window.frame, control);
    };
    focusControl(window, window.focusMemory.windowFocused(window.definition.tabOrder, stillThere,
                                                          visibleAndEnabled(window)));
}

}  // namespace toolkit::win32
