// The connection's information lines.
#include "net/detail/NetLog.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace wendle::detail {

// Filters and formats log lines; a line type is kept when its number is at or below the logger's
// filter.
bool NetLog::InfoOn() { return static_cast<uint8_t>(eng::LogType::Log) <= static_cast<uint8_t>(eng::Logger::Filter()); }

void NetLog::Info(std::string_view text) { eng::Logger::Write(eng::LogType::Log, text); }

std::string NetLog::WallText(int64_t wallUtcMicros) {
    // Whole days drop out at % 24: 90061001000 microseconds are 90061 s and 1 ms, shown as
    // 01:01:01.001.
    const int64_t ms = wallUtcMicros / 1000;
    const int64_t s = ms / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", static_cast<int>((s / 3600) % 24),
                  static_cast<int>((s / 60) % 60), static_cast<int>(s % 60), static_cast<int>(ms % 1000));
    return buf;
}

std::string NetLog::Seconds(double t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", t);
    return buf;
}

}  // namespace wendle::detail
