#pragma once

// The primary screen, where the window opens, in its own pixels and in Qt's.

#include <QSize>

namespace toolkit::qt {

// The screen's own pixels to one of Qt's on the primary screen: 1 where nothing is scaled, 2 at
// QT_SCALE_FACTOR=2 or Xft.dpi 192.
[[nodiscard]] qreal primaryScreenScale();

// The primary screen's full size in its own pixels; empty where there is no screen.
[[nodiscard]] QSize primaryScreenSizeInItsPixels();

}  // namespace toolkit::qt
