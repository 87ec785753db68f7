#pragma once

// What the contract tests need of a backend's real window beyond the toolkit's own verbs: acting
// as the user does and reading what the user sees. Each backend's test program defines these
// over its toolkit. Texts are UTF-16 with CR LF line breaks, whatever the toolkit keeps.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/toolkit/toolkit.h"
#include "app/window_definition.h"

namespace driver {

// Runs `body` with the toolkit set up as the program's entry point sets it up, and returns what it
// returns.
[[nodiscard]] int runWithToolkit(int argc, char** argv, const std::function<int()>& body);

// Whether windows can be shown at all (a display, the toolkit set up); says why not.
[[nodiscard]] testing::AssertionResult canShowWindows();

// Handles the pending events, the window's keys through its keyboard rules, until none has come
// for a moment; `window` is null once the fixture has taken the window down. A stop request of
// the event loop is kept for stopRequest() instead of ending anything.
void settle(toolkit::Window* window);

// The exit code of the last stop request that closing the window made; none when none came.
[[nodiscard]] std::optional<int> stopRequest(toolkit::Window& window);
void forgetStopRequest();

// Whether the window is still open.
[[nodiscard]] bool isOpen(toolkit::Window& window);

// Replaces the box's whole text as pasting over all of it would, past the program's verbs.
void putText(toolkit::Window& window, app::ControlId box, std::u16string_view text);

// What the box shows.
[[nodiscard]] std::u16string shownText(toolkit::Window& window, app::ControlId box);

// Whether a multi-line box keeps a lone CR as a character (Win32) rather than starting a new
// line at it (Qt, whose boxes then read CR LF there).
[[nodiscard]] bool boxesKeepLoneCarriageReturns();

enum class Keystroke { tab, shiftTab, escape, enter, f1, space, undo };

// One key pressed and released through the toolkit's real input path, then settle().
void press(toolkit::Window& window, Keystroke key);

// Puts the focus into the control, with the caret at the end of a box's text.
void focus(toolkit::Window& window, app::ControlId control);

// The control that has the focus; none when the focus is outside the window.
[[nodiscard]] std::optional<app::ControlId> focusedControl(toolkit::Window& window);

// Hides (or shows again) a control, so that it cannot take the focus.
void setVisible(toolkit::Window& window, app::ControlId control, bool visible);

// A click on a button, or a menu item chosen by the mouse, then settle().
void click(toolkit::Window& window, app::ControlId button);
void chooseMenuItem(toolkit::Window& window, std::size_t item);

struct CaretPlace {
    bool atEnd = false;        // the caret stands after the last character, nothing selected
    bool endInView = false;    // the last line is in the box's view
    bool startInView = false;  // so is the first
    bool canUndo = true;       // the box's undo has something to take back
};
[[nodiscard]] CaretPlace caretPlace(toolkit::Window& window, app::ControlId box);

// Another window of the program's process takes the activation; the main window is inactive
// until returnToWindow() activates it again, as a user switching back would.
void activateAnotherWindow(toolkit::Window& window);
void returnToWindow(toolkit::Window& window);

// Whether the user's input reaches the main window now.
[[nodiscard]] bool takesInput(toolkit::Window& window);

struct SeenMessageBox {
    std::u16string text;
    std::u16string caption;
    int buttonCount = 0;
    bool hasOkButton = false;
    bool hasIcon = true;
    bool hasOwner = true;
    bool mainWindowTookInput = true;  // whether the main window took input while it was open
    std::u16string okButtonText;
};

// Runs `open`, which may show a message box, and waits up to `patience` for a box: records it
// and whether the main window took input meanwhile, then presses its OK button. None when no box
// came.
[[nodiscard]] std::optional<SeenMessageBox> watchMessageBox(toolkit::Window& window,
                                                            const std::function<void()>& open,
                                                            std::chrono::milliseconds patience);

}  // namespace driver
