#pragma once

// The main window's size is its outer size, frame and title bar included, but Qt sizes the
// client area. Before the window is first shown, the window manager is asked how wide a frame it
// will draw, so that the window opens at its outer size with no visible resize.

#include <QMainWindow>

#include "app/window_definition.h"

namespace toolkit::qt {

struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// What will be drawn around `frame`: on X11 what the window manager says it will draw, nothing
// where no manager answers; elsewhere the frame that Qt reports for the native window (none on
// Wayland with decorations of the window's own, two pixels a side on the offscreen platform).
[[nodiscard]] FrameExtents frameExtentsOf(QMainWindow& frame);

// Fixes the client area at `outerSize` less the frame and puts the frame's top-left corner at
// `topLeft`.
void placeFrame(QMainWindow& frame, app::Size outerSize, app::Point topLeft);

}  // namespace toolkit::qt
