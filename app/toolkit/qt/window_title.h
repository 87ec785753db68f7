#pragma once

// On X11 Qt never hands the window manager an empty title: a window whose title is empty is
// named after the application instead, so a message box with an empty caption would read
// "morse" in its title bar. The title is written to the window's X11 properties here as given.

#include <QString>
#include <QWidget>

namespace toolkit::qt {

// Gives the top-level `window` the title `title`, an empty one included, as the window manager
// reads it (_NET_WM_NAME and WM_NAME on X11; Qt's own title elsewhere). Creates the native window
// if it does not exist yet. Leaves the window's class and icon alone: they, not the title, are
// what desktops match to the program's menu entry.
void setShownTitle(QWidget& window, const QString& title);

}  // namespace toolkit::qt
