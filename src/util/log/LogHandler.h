// The exception sink: collects caught exceptions and failed assertions from the whole client
// and hands each, as a condition text and a stack text, to its subscribers.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/design/CallbackList.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Auto-created on the first `Instance()`. Subscribes to the engine log and passes on only
/// its exceptions and assertions; `AddException` reports caught errors directly.
class LogHandler : public Singleton<LogHandler>, public AutoCreateSingletonAttribute {
public:
    /// A subscriber: (condition text, stack trace text).
    using ExceptionCallback = std::function<void(const std::string& condition, const std::string& stackTrace)>;

    LogHandler() = default;

    void Initialize() override;
    void Uninitialize() override;

    /// Adds a subscriber for as long as the handle lives.
    [[nodiscard]] eng::Subscription AddHandleExceptionCallback(ExceptionCallback callback);

    /// Engine log hook: exceptions and assertions reach the subscribers, other kinds do not.
    void LogCallback(std::string_view condition, std::string_view stackTrace, eng::LogType type);
    /// Reports a caught exception (its text, and the stack where it was caught).
    void AddException(const std::exception& e);
    /// Reports a condition with the current stack.
    void AddException(std::string_view condition);
    /// Reports a condition with the given stack text.
    void AddException(std::string_view condition, std::string_view stackTrace);

private:
    void Dispatch(const std::string& condition, const std::string& stackTrace);

    CallbackList<const std::string&, const std::string&> HandleExceptionCallback;  ///< subscribers in order
    eng::Subscription listener_;  ///< the engine log listener while initialised
    std::thread::id mainThread_;  ///< where subscribers run
    bool inLogCallback_ = false;  ///< a subscriber that logs an exception does not loop
};

}  // namespace wendle
