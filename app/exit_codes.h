#pragma once

// The two ways the process ends, the same whichever toolkit it runs on.

namespace app {

// The event loop ended because the main window was closed.
inline constexpr int closedExitCode = 0;

// After the fatal-error report: 4294967295 when read as an unsigned Windows status, 255 as a
// Linux one.
inline constexpr int fatalExitCode = -1;

}  // namespace app
