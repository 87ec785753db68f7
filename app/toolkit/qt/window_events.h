#pragma once

// The main window's events that the program acts on, from Qt's event filters: the window's keys
// before the focused control sees them, the focus rule on activation, and the end of the event
// loop when the window is closed.

namespace toolkit {
struct Window;
}

namespace toolkit::qt {

// Watches the frame and every control of the complete window for as long as the frame lives.
void watchWindowEvents(Window& window);

}  // namespace toolkit::qt
