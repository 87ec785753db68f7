#pragma once

#include <QMainWindow>

namespace toolkit::qt {

// Keeps the shown window of fixed size from staying maximised on Wayland, where Qt's own title
// bar offers maximise whatever the window's flags say.
void refuseMaximising(QMainWindow& frame);

}  // namespace toolkit::qt
