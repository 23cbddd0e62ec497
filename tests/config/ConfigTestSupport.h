// Test support of the config tests: the debug switch on, so the config layer's error lines are written.
#pragma once

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

/// Turns the debug switch on for its lifetime (the config layer logs errors only then).
/// Needs a running engine, whose persistent folder receives the debug file.
class DebugSwitchOn {
public:
    DebugSwitchOn() {
        Utility::ResetFileState();
        DebugConfigSettings::Current().honourDebugFiles = true;
        path_ = Utility::PersistentDataPath() + "/" + std::string(DebugConfig::DebugConfigFile);
        std::ofstream(path_) << "debug=true\n";
        DebugConfig::Reload();
    }
    ~DebugSwitchOn() {
        std::remove(path_.c_str());
        DebugConfig::ForgetForTests();
        DebugConfigSettings::Current() = DebugConfigSettings{};
        Utility::ResetFileState();
        eng::Logger::SetFilter(filter_);
    }
    DebugSwitchOn(const DebugSwitchOn&) = delete;
    DebugSwitchOn& operator=(const DebugSwitchOn&) = delete;

    [[nodiscard]] static bool On() { return DebugConfig::IsDebugMode(); }

private:
    std::string path_;                              // the debug file written
    eng::LogType filter_ = eng::Logger::Filter();  // engine log level to restore
};

}  // namespace wendle::test
