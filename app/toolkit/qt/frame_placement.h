#pragma once

// The main window's size is its outer size, frame and title bar included, but Qt sizes the
// client area: the client area is the outer size less the frame that the window manager will
// draw (frame_extents.h). On a scaled screen the outer size and the place are in the screen's own
// pixels, which Qt's scaled pixels cannot always give: there the client area is set in the
// screen's pixels once the window is shown.

#include <QMainWindow>
#include <QRect>

#include <optional>

#include "app/window_definition.h"

namespace toolkit::qt {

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
