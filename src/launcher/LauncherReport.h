// Where the launcher tells what it does: each host event it reports and each tip it shows.
#pragma once

#include <functional>
#include <string>

namespace wendle {

/// A line of the launcher's progress ("event baseStart", "event apkUpdate stage 3", "tip ...").
using LauncherReporter = std::function<void(const std::string& line)>;
/// Sets where the lines go (none: nowhere). Global state: a reset drops it.
void SetLauncherReporter(LauncherReporter reporter);
/// Passes `line` to the reporter, when one is set.
void ReportLauncher(const std::string& line);

}  // namespace wendle
