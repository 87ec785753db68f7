// The window tests run with the toolkit set up as the program's own entry point sets it up.
#include <gtest/gtest.h>

#include "tests/app/contract/driver.h"

int main(int argc, char* argv[]) {
    return driver::runWithToolkit(argc, argv, [&argc, argv] {
        testing::InitGoogleTest(&argc, argv);
        return RUN_ALL_TESTS();
    });
}
