// The battle trace: a text log of a recorded battle's simulation (seed, creations, deaths, AI
// state changes, each stamped with its frame), saved when the battle finishes and digested into
// the replay record, so two runs of one battle can be compared.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "battle/world/BattleTypes.h"

namespace wendle {
namespace text {
class FormatArg;
}

class LogRecording {
public:
    /// The trace file's name in the application's persistent data folder.
    static constexpr std::string_view kFileName = "battle_Log.bytes";

    /// Opens the trace of a battle of `mode`: written only for the recorded modes.
    static void Init(EBattleGroupType mode);
    /// Opens the trace of the session's current mode.
    static void Init();
    /// Empties the buffer (and forgets the last save's digest).
    static void Clear();
    /// The client has finished the battle: later lines are dropped, Save may write.
    static void ClientIsOver(bool over);

    [[nodiscard]] static bool LogWriteEnable();
    [[nodiscard]] static bool LogSaveEnable();
    /// The persistent data folder followed by "/battle_Log.bytes".
    [[nodiscard]] static std::string LocalSaveLogPath();

    /// Writes the buffer (byte-order mark, the lines, one more line feed) to a temporary file
    /// renamed over the trace file, keeps the digest of exactly those bytes and empties the
    /// buffer. Nothing when saving is not enabled or the buffer is empty; a failed write logs
    /// one error and leaves no digest.
    static void Save();
    /// The last save's digest as 32 lowercase hexadecimal digits; "" when saving is not
    /// enabled or nothing was saved.
    [[nodiscard]] static std::string Md5();

    static void DebugLog(uint32_t randomSeed);
    static void DebugLog(float v, int result, int randomId, bool global);
    static void DebugLog(int v, int result, int randomId, bool global);
    static void DebugCmd(std::string_view v);
    /// An information line; only while a battle world exists.
    static void DebugLog(std::string_view v);
    /// The format filled with the arguments (util/text/CompositeFormat.h), as an information
    /// line; the text is built only while the trace is written.
    static void DebugLog(std::string_view format, std::span<const text::FormatArg> args);

    /// The buffered text so far.
    [[nodiscard]] static std::string_view Text();

private:
    static void Append(std::string_view line);
};

}  // namespace wendle
