// The program itself, except that memory runs out at a size of the test's choosing:
// allocation_failure_probe N makes every array of N bytes or more that operator new[] is asked for
// fail with std::bad_alloc, as exhausted memory would. The shell, the backend and the translations
// are the real ones, so a translation whose result needs N bytes or more ends in the fatal-error
// box.
#include <windows.h>

#include <cstdint>
#include <cwchar>

#include "app/start_up.h"
#include "app/window_definition.h"
#include "tests/app/refused_memory.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR commandLine,
                    int /*showCommand*/) {
    const unsigned long long threshold = std::wcstoull(commandLine, nullptr, 10);
    if (threshold < 1 || threshold > SIZE_MAX) {
        return 2;
    }
    refused_memory::refuseFrom(static_cast<std::size_t>(threshold));
    return app::runProgram(app::mainWindowDefinition);
}
