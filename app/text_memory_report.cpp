// The byte-text library leaves the report of exhausted memory to the program that links it; the
// desktop program ends through its fatal-error box.
#include "app/fatal_error.h"
#include "app/toolkit/toolkit.h"
#include "text/text_memory.h"

namespace text {

namespace {

// Set while a report is being made. Only one thread ever gets here.
bool reporting = false;

// Clears the flag again should the report ever be left by an exception, as a test's toolkit
// leaves it in place of ending the process.
struct ReportInProgress {
    ReportInProgress() noexcept { reporting = true; }
    ~ReportInProgress() { reporting = false; }
    ReportInProgress(const ReportInProgress&) = delete;
    ReportInProgress& operator=(const ReportInProgress&) = delete;
};

}  // namespace

void reportTextAllocationFailure(std::size_t requestedBytes) {
    // Making the report needs a little memory of its own. Should even that fail, the report
    // would call itself without end: the second failure ends the process with the same code,
    // without a box.
    if (reporting) {
        toolkit::endProcess(app::fatalExitCode);
    }
    const ReportInProgress inProgress;
    app::reportFatalError(app::allocationFailureMessage(requestedBytes));
}

}  // namespace text
