#pragma once

// The main window's size is its outer size, frame and title bar included, but Qt sizes the
// client area. Before the window is first shown, the window manager is asked how wide a frame it
// will draw, so that the window opens at its outer size with no visible resize. On a scaled
// screen the outer size and the place are in the screen's own pixels, which Qt's scaled pixels
// cannot always give: there the client area is set in the screen's pixels once it is shown.

#include <QMainWindow>
#include <QRect>

#include <optional>

#include "app/window_definition.h"

namespace toolkit::qt {

// In the screen's own pixels.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The screen's own pixels to one of Qt's on the primary screen, where the window opens: 1 where
// nothing is scaled, 2 at QT_SCALE_FACTOR=2 or Xft.dpi 192.
[[nodiscard]] qreal primaryScreenScale();

// The primary screen's full size in its own pixels.
[[nodiscard]] QSize primaryScreenSizeInItsPixels();

// Whether the program runs as a Wayland client, whose windows the compositor places.
[[nodiscard]] bool onWayland();

// What will be drawn around `frame`: on X11 what the window manager says it will draw, nothing
// where no manager answers; elsewhere the frame that Qt reports for the native window (the
// decorations that Qt draws itself on Wayland, two pixels a side on the offscreen platform).
[[nodiscard]] FrameExtents frameExtentsOf(QMainWindow& frame);

// Fixes the client area at the outer size on the screen (`outerSize` of the definition times the
// scale) less the frame, and puts the frame's top-left corner at `topLeft` (screen pixels);
// on Wayland only the size. Returns the client area in the screen's pixels where Qt's own pixels
// come out a pixel off it, for finishPlacing.
[[nodiscard]] std::optional<QRect> placeFrame(QMainWindow& frame, app::Size outerSize,
                                              app::Point topLeft);

// Once the frame is shown: on X11 sets its client area to what placeFrame returned, in the
// screen's pixels, as its fixed size; on Wayland, where Qt makes its decorations only when the
// window is first shown, fits the client area and them into `outerSize`.
void finishPlacing(QMainWindow& frame, app::Size outerSize,
                   const std::optional<QRect>& clientAreaOnScreen);

}  // namespace toolkit::qt
