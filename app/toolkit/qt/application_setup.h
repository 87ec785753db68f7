#pragma once

#include <QApplication>

namespace toolkit::qt {

// Where an X display is there, Wayland's included, the program runs on X, whose window manager
// frames the window and lets it be centred; Qt would take Wayland when the session says it is
// one. With only a Wayland display it runs there. QT_QPA_PLATFORM, when set, decides instead.
// Must come before the QApplication is made.
void choosePlatform();

// What the program's entry point sets up before the first verb: the window's closing is the one
// thing that ends the loop, every window carries the program's icon, and Qt's own texts (the
// message boxes' button) read in Chinese, as on a Chinese desktop, whatever the locale.
void setUpApplication(QApplication& application);

}  // namespace toolkit::qt
