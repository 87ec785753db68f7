/*
 * Handlers that the frame's window procedure calls. A command is found by its control identifier
 * and run. A static control's colouring is chosen by the kind its definition gives it.
 * Deactivation stores the focused control and a focus message restores it. Destruction clears the
 * box names and ends the message loop only for a fully built window.
 */
#include "app/toolkit/win32/window_events.h"

#include "app/exit_codes.h"

#include "app/toolkit/win32/focus.h"
#include "app/toolkit/win32/native_window.h"

namespace toolkit::win32 {

void onCommand(Window& window, WORD identifier, WORD notification) {
    // BN_CLICKED and a menu choice both arrive with notification 0.
    if (notification != BN_CLICKED) {
        // Any other notification, such as one from an edit box, is ignored here.
        return;
    }
    if (const app::Command command = commandOfIdentifier(window, identifier)) {
        command(window);
    }
}

HBRUSH onStaticColour(const Window& window, HDC context, HWND control) noexcept {
    const std::optional<app::ControlId> id = controlOfHandle(window, control);
    if (!id) {
        return nullptr;
    }
    switch (app::controlOf(window.definition, *id).kind) {
        case app::ControlKind::transparentLabel:
            SetBkMode(context, TRANSPARENT);
            return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        case app::ControlKind::readOnlyTextBox:
            SetBkColor(context, GetSysColor(COLOR_BTNFACE));
            return GetSysColorBrush(COLOR_BTNFACE);
        default:
            return nullptr;
    }
}

void onActivate(Window& window, WORD state) noexcept {
    if (state == WA_INACTIVE) {
        rememberFocus(window);
    }
}

void onFocus(Window& window) noexcept {
    restoreFocus(window);
}

void onDestroy(Window& window) noexcept {
    clearBoxNames(window);
    // A window torn down by its deleter after creation failed part way is not complete, so the
    // loop is left running.
    if (window.complete) {
        PostQuitMessage(app::closedExitCode);
    }
}

}  // namespace toolkit::win32
