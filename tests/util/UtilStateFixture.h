// Test fixture for the file, log, debug and host helpers: an engine on a fresh sandbox, whose
// teardown resets the process's global state (every cache, setting and record file of the
// helpers, and the engine log's level filter).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

class UtilStateTest : public ::testing::Test {
protected:
    /// Lets the debug files steer the client, as a debug build does.
    void AllowDebugFiles(bool allow = true) { DebugConfigSettings::Current().honourDebugFiles = allow; }
    /// Path of a file in the persistent data folder.
    [[nodiscard]] std::string Persistent(const std::string& name) const {
        return Utility::PersistentDataPath() + "/" + name;
    }

    /// The whole file as bytes ("" when it cannot be read), read without the helpers under test.
    [[nodiscard]] static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// Writes `text` to `path`, making its folders first.
    static void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    eng::test::EngineHarness h;
};

}  // namespace wendle::test
