/*
 * Checks the definition, creates the window at its centred place, shows it and runs the loop. The
 * first failure ends the process through the fatal-error report.
 */
#include "app/start_up.h"

#include "app/fatal_error.h"
#include "app/placement.h"
#include "app/strings.h"
#include "app/toolkit/toolkit.h"

namespace app {

Point startingPlace(const WindowDefinition& definition) {
    // The defined outer size is scaled to screen pixels first, so that it and the screen are
    // compared in one unit.
    return centredOnScreen(toolkit::sizeOnScreen(definition.outerSize),
                           toolkit::primaryScreenSize());
}

int runProgram(const WindowDefinition& definition) {
    if (!isWellFormed(definition)) {
        reportFatalError(text::ByteText{strings::windowDefinitionUnusable});
    }
    const toolkit::WindowPtr window =
        toolkit::createMainWindow(definition, startingPlace(definition));
    if (!window) {
        reportFatalError(text::ByteText{strings::mainWindowNotCreated});
    }
    toolkit::showMainWindow(*window);
    return toolkit::runEventLoop(*window);
}

}  // namespace app
