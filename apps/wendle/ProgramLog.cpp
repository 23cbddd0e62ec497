// The client program's log on the console.
#include "ProgramLog.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/LogHoldBack.h"
#include "engine/core/Subscription.h"
#include "util/log/DebugConfig.h"

namespace wendle::app {
namespace {

void Print(eng::LogType type, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", std::string(eng::LogTypeName(type)).c_str(), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace

// The listener may run on any thread that logs (the local server's among them).
struct ProgramLog::Sink {
    std::mutex mutex;
    eng::LogHoldBack holdBack;
};

ProgramLog::ProgramLog(bool verbose) : sink_(std::make_unique<Sink>()) {
    // The debug switch sets the log's level when the settings are read: read them now, before
    // the program sets its own level below.
    DebugConfig::Reload();
    console_ = eng::Logger::Console();
    filter_ = eng::Logger::Filter();
    eng::Logger::SetConsole(false);
    eng::Logger::SetFilter(verbose ? eng::LogType::Exception : eng::LogType::Warning);
    listener_ = eng::Logger::AddListener([verbose, sink = sink_.get()](eng::LogType type, std::string_view text) {
        if (type == eng::LogType::Log) {
            if (verbose) {
                Print(type, text);  // asked for, line by line
            }
            return;
        }
        // Warnings and errors come from what the server and the files hand over: a reply that
        // makes the same complaint a hundred thousand times must not flood the output.
        std::lock_guard lock(sink->mutex);
        sink->holdBack.Write(type, text, Print);
    });
}

ProgramLog::~ProgramLog() {
    listener_.Reset();
    {
        std::lock_guard lock(sink_->mutex);
        sink_->holdBack.Flush(Print);
    }
    eng::Logger::SetConsole(console_);
    eng::Logger::SetFilter(filter_);
}

}  // namespace wendle::app
