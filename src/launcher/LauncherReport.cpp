// The launcher's progress reporter.
#include "launcher/LauncherReport.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

// Holds one process-wide reporter; setting another replaces it, and lines are passed on within the
// reporting call.
struct ReportState {
    LauncherReporter reporter;
};

}  // namespace

void SetLauncherReporter(LauncherReporter reporter) { eng::Global<ReportState>().reporter = std::move(reporter); }

void ReportLauncher(const std::string& line) {
    // An empty function tests false, so the line is dropped.
    if (const LauncherReporter& r = eng::Global<ReportState>().reporter) {
        r(line);
    }
}

}  // namespace wendle
