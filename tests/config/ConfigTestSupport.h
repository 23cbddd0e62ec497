// Test support of the config tests: the debug switch on, so the config layer's error lines are written.
#pragma once

#include <fstream>
#include <string>

#include "support/DebugSwitch.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

/// Turns the debug switch on through the debug file (the config layer logs errors only then).
/// Needs a running engine, whose persistent folder receives the debug file; the switch stays on
/// until the engine harness's teardown resets the global state.
class DebugSwitchOn {
public:
    DebugSwitchOn() { EXPECT_TRUE(wendle::test::SetDebugSwitch(true)); }
    DebugSwitchOn(const DebugSwitchOn&) = delete;
    DebugSwitchOn& operator=(const DebugSwitchOn&) = delete;

    [[nodiscard]] static bool On() { return DebugConfig::IsDebugMode(); }
};

}  // namespace wendle::test
