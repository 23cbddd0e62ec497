// The client program's log on the console.
#include "ProgramLog.h"

#include <cstdio>
#include <string>

#include "engine/core/Subscription.h"
#include "util/log/DebugConfig.h"

namespace wendle::app {

ProgramLog::ProgramLog(bool verbose) {
    // The debug switch sets the log's level when the settings are read: read them now, before
    // the program sets its own level below.
    DebugConfig::Reload();
    console_ = eng::Logger::Console();
    filter_ = eng::Logger::Filter();
    eng::Logger::SetConsole(false);
    eng::Logger::SetFilter(verbose ? eng::LogType::Exception : eng::LogType::Warning);
    listener_ = eng::Logger::AddListener([verbose](eng::LogType type, std::string_view text) {
        if (type != eng::LogType::Log || verbose) {
            std::fprintf(stderr, "[%s] %.*s\n", std::string(eng::LogTypeName(type)).c_str(),
                         static_cast<int>(text.size()), text.data());
        }
    });
}

ProgramLog::~ProgramLog() {
    listener_.Reset();
    eng::Logger::SetConsole(console_);
    eng::Logger::SetFilter(filter_);
}

}  // namespace wendle::app
