// The Qt program itself, except that memory runs out at a size of the test's choosing:
// allocation_failure_probe N makes every array of N bytes or more that operator new[] is asked for
// fail with std::bad_alloc, as exhausted memory would. The shell, the backend and the translations
// are the real ones, so a translation whose result needs N bytes or more ends in the fatal-error
// box.
#include <QApplication>

#include <cstdint>
#include <cstdlib>

#include "app/start_up.h"
#include "app/toolkit/qt/application_setup.h"
#include "app/window_definition.h"
#include "tests/app/refused_memory.h"

int main(int argc, char* argv[]) {
    const unsigned long long threshold = argc == 2 ? std::strtoull(argv[1], nullptr, 10) : 0;
    if (threshold < 1 || threshold > SIZE_MAX) {
        return 2;
    }
    QApplication application(argc, argv);
    toolkit::qt::setUpApplication(application);
    refused_memory::refuseFrom(static_cast<std::size_t>(threshold));
    return app::runProgram(app::mainWindowDefinition);
}
