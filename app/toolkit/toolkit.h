#pragma once

// The verbs that the program needs from a windowing toolkit, worded as what the user sees. Each
// backend (one folder under app/toolkit/) defines all of them and the Window type, and its entry
// point sets the toolkit up before it calls app::runProgram, so that the screen can be measured
// and a message box shown from the first verb on. A program links exactly one backend.
// Texts cross this line as code page 936 ByteText with CR LF line breaks, whatever the toolkit's
// own text is; encoding/code_page_936.h converts.

#include <memory>

#include "app/window_definition.h"
#include "text/byte_text.h"

namespace toolkit {

// The live main window with its controls; what it holds is the backend's business.
struct Window;

struct WindowDeleter {
    void operator()(Window* window) const noexcept;
};

// Takes the window off the screen if it is still there.
using WindowPtr = std::unique_ptr<Window, WindowDeleter>;

enum class MessageIcon { none, error };

// The full size of the primary screen, task bar included, in the screen's own pixels.
[[nodiscard]] app::Size primaryScreenSize();

// How many of the screen's own pixels a size of the window definition covers: the same where the
// toolkit does not scale the window, the size times the scale where it does.
[[nodiscard]] app::Size sizeOnScreen(app::Size size);

// The window, not yet shown, with its outer top-left corner at `topLeft` (in the screen's
// pixels), its menu and its
// controls in the stacking order of the definition. A button click and a menu choice run the
// command that the definition binds to them; no other event runs anything of the program's.
// Empty when the window, its menu or any control cannot be created; nothing of it is left on
// the screen then.
[[nodiscard]] WindowPtr createMainWindow(const app::WindowDefinition& definition,
                                         app::Point topLeft);

// Shows and activates the window; the focus goes where app::FocusMemory puts it.
void showMainWindow(Window& window);

// Takes the user's input until the main window is closed, and returns app::closedExitCode then.
// Tab, Shift+Tab, Esc and Enter pressed anywhere in the window are the window's first
// (app/keyboard_rules.h): the focused control sees only what the rules leave to it. Closing the
// window by its close button, its system menu, the platform's close shortcut or Esc asks nothing.
[[nodiscard]] int runEventLoop(Window& window);

// The box's whole text, nothing trimmed; the empty text for an empty box.
[[nodiscard]] text::ByteText readBoxText(Window& window, app::ControlId box);

// Replaces the box's whole text; the box's undo has nothing to take back afterwards.
void setBoxText(Window& window, app::ControlId box, const text::ByteText& text);

// Puts the caret at the end, scrolls it into view and inserts the text there as an edit that undo
// cannot take back; the caret ends after it, in view. For the multi-line boxes, read-only ones
// too: the program appends only to the result box.
void appendBoxText(Window& window, app::ControlId box, const text::ByteText& text);

// A box with the message, the caption as its title (empty: an empty title bar), one OK button
// and the icon, owned by no window and modal for the whole application: no window of the
// program takes input until the user has closed it. Returns then.
void showMessageBox(const text::ByteText& message, const text::ByteText& caption, MessageIcon icon);

// Ends the process at once with the exit code.
[[noreturn]] void endProcess(int exitCode);

}  // namespace toolkit
