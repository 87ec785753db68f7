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
