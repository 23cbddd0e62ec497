// The error log of the config layer.
#include "config/ConfigLog.h"

#include "util/log/DebugLogger.h"

namespace wendle {

void ConfigLogError(std::string_view message) { DebugLogger::LogError(message); }

}  // namespace wendle
