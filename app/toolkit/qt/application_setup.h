#pragma once

#include <QApplication>

namespace toolkit::qt {

// What the program's entry point sets up before the first verb: the window's closing is the one
// thing that ends the loop, every window carries the program's icon, and Qt's own texts (the
// message boxes' button) read in Chinese, as on a Chinese desktop, whatever the locale.
void setUpApplication(QApplication& application);

}  // namespace toolkit::qt
