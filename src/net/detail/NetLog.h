// The connection's information lines: written only when the engine log keeps them, and the clock texts they show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendle::detail {

/// Helpers of the connection's own log lines. An information line is built only when the
/// engine log keeps it: callers ask InfoOn first when the text costs something to make.
class NetLog {
public:
    NetLog() = delete;

    /// True when the engine log keeps information lines.
    [[nodiscard]] static bool InfoOn();
    /// Writes an information line.
    static void Info(std::string_view text);
    /// The wall clock as "HH:MM:SS.mmm" (UTC), for the send log.
    [[nodiscard]] static std::string WallText(int64_t wallUtcMicros);
    /// Seconds with three decimals ("12.500").
    [[nodiscard]] static std::string Seconds(double t);
};

}  // namespace wendle::detail
