#include "app/toolkit/qt/window_title.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include "app/toolkit/qt/x11_atoms.h"

namespace toolkit::qt {

void setShownTitle(QWidget& window, const QString& title) {
    window.setWindowTitle(title);
    // Qt hands every other title over as it is, WM_NAME in the encoding that the desktop reads.
    if (!title.isEmpty()) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr ||
        x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* const connection = x11->connection();
    const auto native = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native,
                        atomNamed(connection, "_NET_WM_NAME"), atomNamed(connection, "UTF8_STRING"),
                        8, 0, nullptr);
    // The older name, for managers that read only it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}

}  // namespace toolkit::qt
