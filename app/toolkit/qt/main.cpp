// The program's entry point: sets Qt up, then runs the program. The command line is not read.
#include <QApplication>

#include "app/start_up.h"
#include "app/toolkit/qt/application_setup.h"
#include "app/window_definition.h"

int main(int argc, char* argv[]) {
    toolkit::qt::choosePlatform();
    QApplication application(argc, argv);
    toolkit::qt::setUpApplication(application);
    return app::runProgram(app::mainWindowDefinition);
}
