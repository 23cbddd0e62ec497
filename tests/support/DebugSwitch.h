// Turning the debug switch on or off in a test, through the debug settings file as a tester does.
#pragma once

#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

/// Writes the debug settings file with the switch `on` and reads it again, so the lines the game's
/// design writes only in debug mode reach the log (or stop reaching it). Whether the switch now
/// reads `on`; a test asserts it, since a file that did not take would let a log check pass
/// for the wrong reason.
[[nodiscard]] inline bool SetDebugSwitch(bool on) {
    DebugConfigSettings::Current().honourDebugFiles = true;
    if (!Utility::SavePersistentText(DebugConfig::DebugConfigFile, on ? "debug = true\n" : "debug = false\n")) {
        return false;
    }
    DebugConfig::Reload();
    return DebugConfig::IsDebugMode() == on;
}

}  // namespace wendle::test
