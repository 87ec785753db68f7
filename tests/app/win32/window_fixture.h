#pragma once

// The real main window of the Win32 backend, opened as start-up opens it, with its native
// handles at hand for what only Win32 can get wrong.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "app/toolkit/win32/native_window.h"
#include "tests/app/contract/window_test.h"
#include "tests/app/win32/gui_session.h"

class MainWindowTest : public contract::WindowTest {
protected:
    [[nodiscard]] HWND frame() { return window().frame; }
    [[nodiscard]] HWND control(app::ControlId id) {
        return toolkit::win32::controlHandle(window(), id);
    }
    [[nodiscard]] bool windowIsOpen() { return driver::isOpen(window()); }
    [[nodiscard]] std::optional<app::ControlId> focused() {
        return driver::focusedControl(window());
    }
    void focus(app::ControlId id) { driver::focus(window(), id); }

    // Key presses and typing through the real input path, then settle().
    void pressWithControl(WORD virtualKey) {
        gui::pressWithControl(virtualKey);
        settle();
    }
    void type(std::wstring_view characters) {
        gui::typeText(characters);
        settle();
    }

    // The box's text as the control holds it.
    [[nodiscard]] std::wstring wideText(app::ControlId box) {
        return gui::windowText(control(box));
    }
};
