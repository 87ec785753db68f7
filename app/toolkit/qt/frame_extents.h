#pragma once

// What the window manager will draw around the main window, asked before the window is first
// shown, so that the window can open at its outer size with no visible resize.

#include <QMainWindow>

namespace toolkit::qt {

// In the screen's own pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// What will be drawn around `frame`: on X11 what the window manager says it will draw, nothing
// where no manager answers within half a second; elsewhere the frame that Qt reports for the
// native window (the decorations that Qt draws itself on Wayland, two pixels a side on the
// offscreen platform). Creates the native window if it does not exist yet.
[[nodiscard]] FrameExtents frameExtentsOf(QMainWindow& frame);

}  // namespace toolkit::qt
