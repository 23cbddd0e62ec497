// The engine's log: message kinds, a level filter, listeners that see every message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fwd.h"

namespace eng {

/// Kinds of log messages, from most to least severe (the filter keeps kinds up to a threshold).
enum class LogType : uint8_t {
    Error,      ///< a failure the game recovered from
    Assert,     ///< a broken invariant
    Warning,    ///< something suspicious
    Log,        ///< plain information
    Exception,  ///< a caught exception, reported with its text
};

/// Short upper-case name of a log type ("ERROR", "WARN", ...).
[[nodiscard]] std::string_view LogTypeName(LogType type);

/// Process-wide log. Thread-safe; listeners run on the thread that logs. Its state lives for the
/// whole process (other threads may write while the game's state is reset).
class Logger {
public:
    using Listener = std::function<void(LogType, std::string_view)>;

    /// The level filter of a fresh process: every kind is kept.
    static constexpr LogType kDefaultFilter = LogType::Exception;

    /// Writes a message: it reaches the console (when enabled) and every listener.
    static void Write(LogType type, std::string_view text);

    /// Messages of a kind less severe than this are dropped (Exception is always kept).
    static void SetFilter(LogType maxKept);
    [[nodiscard]] static LogType Filter();

    /// Adds a listener, removed when the handle goes. Once the handle is reset no call of the
    /// listener is running on another thread, so whatever it refers to may go with it.
    [[nodiscard]] static Subscription AddListener(Listener listener);
    /// Number of listeners.
    [[nodiscard]] static size_t ListenerCount();

    /// Console output (stderr) is on by default; tests and tools may turn it off.
    static void SetConsole(bool on);
    [[nodiscard]] static bool Console();

    /// Puts the level filter and the console switch back to their defaults; listeners stay
    /// (their handles own them). Part of the global state reset.
    static void RestoreDefaults();
};

}  // namespace eng
