// The Qt window tests run in a QApplication set up as the program's own entry point sets it up.
#include <QApplication>

#include <gtest/gtest.h>

#include "app/toolkit/qt/application_setup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    toolkit::qt::setUpApplication(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
