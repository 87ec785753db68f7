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
#include <vector>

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
// the event loop that comes meanwhile is dropped.
void settle(toolkit::Window* window);

// Whether the window is still open.
[[nodiscard]] bool isOpen(toolkit::Window& window);

// Replaces the box's whole text as pasting over all of it would, past the program's verbs.
void putText(toolkit::Window& window, app::ControlId box, std::u16string_view text);

// What the box shows.
[[nodiscard]] std::u16string shownText(toolkit::Window& window, app::ControlId box);

// Whether a multi-line box keeps a lone CR as a character (Win32) rather than starting a new
// line at it (Qt, whose boxes then read CR LF there).
[[nodiscard]] bool boxesKeepLoneCarriageReturns();

enum class Keystroke {
    tab,
    shiftTab,
    escape,
    enter,
    keypadEnter,
    f1,
    space,
    undo,        // Ctrl+Z
    selectLeft,  // Shift+Left: the selection grows by the character before the caret
    selectAll,   // Ctrl+A
    copy,        // Ctrl+C
    paste,       // Ctrl+V
};

// One key pressed and released through the toolkit's real input path, then settle().
void press(toolkit::Window& window, Keystroke key);

// The characters typed through the toolkit's real input path into the control with the focus,
// then settle().
void type(toolkit::Window& window, std::u16string_view characters);

// The text on the clipboard, as another program puts it there and reads it.
void putOnClipboard(std::u16string_view text);
[[nodiscard]] std::u16string clipboardText();

// Leaves the clipboard empty, as on a desktop where nothing has been copied yet.
void emptyClipboard();

// Presses the key through the real input path and runs the program's own event loop
// (toolkit::runEventLoop) until it returns: its exit code, none when it has not returned within
// `patience` (the driver then stops the loop itself).
[[nodiscard]] std::optional<int> pressAndRunEventLoop(toolkit::Window& window, Keystroke key,
                                                      std::chrono::milliseconds patience);

// Puts the focus into the control, with the caret at the end of a box's text.
void focus(toolkit::Window& window, app::ControlId control);

// The control that has the focus; none when the focus is outside the window.
[[nodiscard]] std::optional<app::ControlId> focusedControl(toolkit::Window& window);

// Hides (or shows again) a control, so that it cannot take the focus.
void setVisible(toolkit::Window& window, app::ControlId control, bool visible);

// A click on a button, or a menu item chosen by the mouse, then settle().
void click(toolkit::Window& window, app::ControlId button);

// A press and release of the left mouse button at a point of a control (client coordinates of
// the control), through the toolkit's real input path as the user's mouse gives it, then settle().
void clickAt(toolkit::Window& window, app::ControlId control, app::Point point);
void chooseMenuItem(toolkit::Window& window, std::size_t item);

struct CaretPlace {
    bool atEnd = false;        // the caret stands after the last character, nothing selected
    bool endInView = false;    // the last line is in the box's view
    bool startInView = false;  // so is the first
    bool canUndo = true;       // the box's undo has something to take back
};
[[nodiscard]] CaretPlace caretPlace(toolkit::Window& window, app::ControlId box);

// Where a control is: its top-left corner in the client area, below the menu bar, and its size.
struct Placement {
    app::Point place;
    app::Size size;
    friend bool operator==(const Placement&, const Placement&) = default;
};
[[nodiscard]] Placement placementOf(toolkit::Window& window, app::ControlId control);

// The window's outer size: frame, title bar and menu bar included.
[[nodiscard]] app::Size outerSize(toolkit::Window& window);

// The controls from the top of the stacking order down.
[[nodiscard]] std::vector<app::ControlId> stackingOrder(toolkit::Window& window);

struct SeenMenuItem {
    std::u16string text;
    bool enabled = false;
    bool checkable = true;    // can carry a tick mark
    bool hasShortcut = true;  // a shortcut key or a keyboard-access letter
    bool opensMenu = true;
};
struct SeenMenu {
    std::vector<SeenMenuItem> bar;       // the items of the menu bar
    std::vector<SeenMenuItem> dropDown;  // the items of the first one's drop-down menu
};
[[nodiscard]] SeenMenu menuOf(toolkit::Window& window);

struct SeenIconImage {
    app::Size size;
    int bitsPerPixel = 0;
};
// The images of the window's own icon; none when it has no icon of its own.
[[nodiscard]] std::vector<SeenIconImage> iconOf(toolkit::Window& window);

// The name that a screen reader says for the control; none where the platform keeps no name that
// a program gives (Wine's accessibility service does not).
[[nodiscard]] std::optional<std::u16string> accessibleName(toolkit::Window& window,
                                                           app::ControlId control);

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
// and whether the main window took input meanwhile, then, while it is still open, clicks into the
// input box, types "x" and clicks the button "明文→摩斯码" of the main window with the real mouse
// and keyboard (a window that the box does not block would take them), and presses its OK button.
// None when no box came; a window that is not a message box fails the test and is closed.
[[nodiscard]] std::optional<SeenMessageBox> watchMessageBox(toolkit::Window& window,
                                                            const std::function<void()>& open,
                                                            std::chrono::milliseconds patience);

}  // namespace driver
