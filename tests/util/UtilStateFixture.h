// Test fixture for the process-wide state of the file, log, debug and host helpers: an
// engine on a fresh sandbox, every cache forgotten before and after, and the engine log's
// level filter restored.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineHarness.h"
#include "util/host/AppUtil.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/log/DebugLogger.h"
#include "util/log/StackTrace.h"

namespace wendle::test {

class UtilStateTest : public ::testing::Test {
protected:
    UtilStateTest() { Forget(); }
    ~UtilStateTest() override {
        Forget();
        eng::Logger::SetFilter(filter_);
    }

    /// Lets the debug files steer the client, as a debug build does.
    void AllowDebugFiles(bool allow = true) { DebugConfigSettings::Current().honourDebugFiles = allow; }
    /// Path of a file in the persistent data folder.
    [[nodiscard]] std::string Persistent(const std::string& name) const {
        return Utility::PersistentDataPath() + "/" + name;
    }

    eng::test::EngineHarness h;

private:
    static void Forget() {
        DebugLogger::Flush();
        Utility::ResetFileState();
        DebugConfig::ForgetForTests();
        AppUtil::ResetCaches();
        DebugConfigSettings::Current() = DebugConfigSettings{};
        SetStackTextSource(nullptr);
    }

    eng::LogType filter_ = eng::Logger::Filter();
};

}  // namespace wendle::test
