#include "app/toolkit/qt/application_setup.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "app/toolkit/qt/program_icon.h"

namespace toolkit::qt {

void choosePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
}

void setUpApplication(QApplication& application) {
    // The installed program's name. The window's X11 class and its Wayland app id follow it,
    // whatever the program file was called, and they must match the desktop entry
    // (morse-translator.desktop, StartupWMClass) for a desktop to put the window under its icon.
    QApplication::setApplicationName(QStringLiteral("morse-translator"));
    QApplication::setDesktopFileName(QStringLiteral("morse-translator"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    auto* qtTexts = new QTranslator(&application);
    // Without the translations Qt's English texts stay, which is all a user would lose.
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts);
    }
}

}  // namespace toolkit::qt
