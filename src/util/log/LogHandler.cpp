// The exception sink.
#include "util/log/LogHandler.h"

#include "engine/core/Engine.h"
#include "foundation/design/FlagGuard.h"
#include "util/log/StackTrace.h"

namespace wendle {

// Listens to the engine log and passes its exceptions and assertions to the subscribers. A report
// logged on the thread that ran Initialize goes straight to LogCallback; one from another thread
// is posted to the engine's queue and gets there later. AddException skips both the log and
// LogCallback and goes directly to Dispatch.
void LogHandler::Initialize() {
    mainThread_ = std::this_thread::get_id();
    listener_ = eng::Logger::AddListener([](eng::LogType type, std::string_view text) {
        if (type != eng::LogType::Exception && type != eng::LogType::Assert) {
            return;
        }
        // Instance() would create the handler, so a late log message must not reach it when none
        // exists.
        if (!LogHandler::HasInstance()) {
            return;
        }
        LogHandler* self = LogHandler::Instance();
        // The stack is taken here, on the logging thread, because a posted task would see only the
        // stack of the thread that runs it.
        std::string stack = CurrentStackText();
        if (std::this_thread::get_id() == self->mainThread_) {
            self->LogCallback(text, stack, type);
            return;
        }
        // Subscribers run on the main thread; a report from elsewhere waits for the next frame.
        if (eng::Engine* e = eng::Engine::Current()) {
            // The task outlives this call, so it owns copies of both texts, and it looks the
            // handler up again since that may be gone by then.
            e->Queue().Post([condition = std::string(text), stack = std::move(stack), type] {
                if (LogHandler::HasInstance()) {
                    LogHandler::Instance()->LogCallback(condition, stack, type);
                }
            });
        }
    });
}

void LogHandler::Uninitialize() { listener_.Reset(); }

eng::Subscription LogHandler::AddHandleExceptionCallback(ExceptionCallback callback) {
    return HandleExceptionCallback.Add(std::move(callback));
}

void LogHandler::LogCallback(std::string_view condition, std::string_view stackTrace, eng::LogType type) {
    if (type != eng::LogType::Exception && type != eng::LogType::Assert) {
        return;
    }
    if (inLogCallback_) {
        return;  // an exception logged by a subscriber does not come back to it
    }
    // The flag has to stay set for the whole dispatch and be cleared afterwards, or every later
    // report would be dropped by the check above.
    FlagGuard guard(inLogCallback_);
    Dispatch(std::string(condition), std::string(stackTrace));
}

void LogHandler::AddException(const std::exception& e) { Dispatch(e.what(), CurrentStackText()); }

void LogHandler::AddException(std::string_view condition) { Dispatch(std::string(condition), CurrentStackText()); }

void LogHandler::AddException(std::string_view condition, std::string_view stackTrace) {
    Dispatch(std::string(condition), std::string(stackTrace));
}

void LogHandler::Dispatch(const std::string& condition, const std::string& stackTrace) {
    HandleExceptionCallback.Invoke(condition, stackTrace);
}

}  // namespace wendle
