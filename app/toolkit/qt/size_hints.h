#pragma once

// The window's size hints (WM_NORMAL_HINTS) in the screen's own pixels, where Qt writes them in
// its scaled ones.

#include <QRect>

#include "app/toolkit/qt/x11_display.h"

namespace toolkit::qt {

// Fixes `window`'s client area at `clientArea` (screen pixels): its place, its size, the same
// size as the least and the most the manager may give it, and no resize steps; keeps the other
// hints Qt wrote (the gravity among them). Then moves and sizes the window there.
void pinClientArea(X11Display& x11, xcb_window_t window, const QRect& clientArea);

}  // namespace toolkit::qt
