// The battle trace's buffer, its lines and its saved file.
#include "battle/world/LogRecording.h"

#include <string>

#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/core/BattleTraceHook.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "engine/core/GlobalState.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Gathers one battle's trace lines in a global buffer, then writes them to a file and keeps the
// MD5 of the bytes written. Two flags steer it: Init sets enable from the mode and ClientIsOver
// marks the end. Lines are taken while enabled and not over; Save and Md5 act when enabled and
// over. The working order is therefore Init, lines, ClientIsOver(true), Save, Md5.
struct TraceState {
    std::string sb;
    bool enable = false;
    bool clientIsOver = false;
    std::string digest;  // of the bytes the last Save wrote; empty when none
};

TraceState& State() { return eng::Global<TraceState>(); }

// Without a world the stamp is 0, so seed, random and command lines can be written before one
// exists.
int Frame() {
    const BattleWorld* world = BattleWorld::Instance();
    return world ? world->FrameCount() : 0;
}

void WriteLayerLine(std::string_view line) { LogRecording::DebugLog(line); }

}  // namespace

void LogRecording::Init(EBattleGroupType mode) {
    TraceState& st = State();
    st.clientIsOver = false;
    st.enable = BattleModeExtension::IsPvp(mode);
    // Keeps Md5 from returning an earlier battle's digest. The buffer is left alone here; Clear
    // and Save empty it.
    st.digest.clear();
    // Both are passed as functions, so the flags are read at the moment of each call, not fixed at
    // installation.
    BattleTraceHook::Install(&LogRecording::LogWriteEnable, &WriteLayerLine);
}

void LogRecording::Init() {
    const BattleSessionPort* session = BattleSessionPort::Current();
    Init(session ? session->BattleMode() : EBattleGroupType::None);
}

void LogRecording::Clear() {
    TraceState& st = State();
    st.sb.clear();
    st.digest.clear();
}

void LogRecording::ClientIsOver(bool over) { State().clientIsOver = over; }

bool LogRecording::LogWriteEnable() {
    const TraceState& st = State();
    return st.enable && !st.clientIsOver;
}

bool LogRecording::LogSaveEnable() {
    const TraceState& st = State();
    return st.enable && st.clientIsOver;
}

std::string LogRecording::LocalSaveLogPath() { return Utility::PersistentDataPath() + "/" + std::string(kFileName); }

void LogRecording::Save() {
    TraceState& st = State();
    if (!LogSaveEnable() || st.sb.empty()) {
        return;
    }
    std::string bytes;
    // Four extra bytes: three for the byte-order mark, one for the closing line feed.
    bytes.reserve(st.sb.size() + 4);
    bytes += "\xEF\xBB\xBF";
    bytes += st.sb;
    bytes += '\n';
    // Emptied before the write, so the text is gone even if writing fails, and a second Save
    // returns early with the digest unchanged.
    st.sb.clear();
    // A replacing write: a failure leaves no half file, and the digest never covers stale text.
    eng::Status written = eng::Files::WriteAtomic(LocalSaveLogPath(), bytes);
    if (!written) {
        st.digest.clear();
        DebugLogger::LogError("LogRecording Save Error:" + written.error());
        return;
    }
    st.digest = eng::codec::ToHex(eng::codec::Md5(eng::codec::AsBytes(bytes)));
}

std::string LogRecording::Md5() { return LogSaveEnable() ? State().digest : std::string(); }

void LogRecording::DebugLog(uint32_t randomSeed) {
    if (LogWriteEnable()) {
        Append("===SetRandomSeed:Frame:[" + std::to_string(Frame()) + "]/" + std::to_string(randomSeed));
    }
}

void LogRecording::DebugLog(float v, int result, int randomId, bool global) {
    if (LogWriteEnable()) {
        // Float lines say "Frame:[" and integer lines "Frame["; altering either changes the digest
        // of the same battle.
        Append(text::Format(
            global ? "===Global-FloatRandom:Frame:[{0}]/{1}/{2}/{3}" : "===Single-FloatRandom:Frame:[{0}]/{1}/{2}/{3}",
            Frame(), v, result, randomId));
    }
}

void LogRecording::DebugLog(int v, int result, int randomId, bool global) {
    if (LogWriteEnable()) {
        Append(text::Format(
            global ? "===Global-IntRandom:Frame[{0}]/{1}/{2}/{3}" : "===Single-IntRandom:Frame[{0}]/{1}/{2}/{3}",
            Frame(), v, result, randomId));
    }
}

void LogRecording::DebugCmd(std::string_view v) {
    if (LogWriteEnable()) {
        Append("===Cmd:Frame[" + std::to_string(Frame()) + "]/" + std::string(v));
    }
}

void LogRecording::DebugLog(std::string_view v) {
    if (LogWriteEnable() && BattleWorld::Instance()) {
        Append("===Info:Frame[" + std::to_string(Frame()) + "]/" + std::string(v));
    }
}

void LogRecording::DebugLog(std::string_view format, std::span<const text::FormatArg> args) {
    if (LogWriteEnable() && BattleWorld::Instance()) {
        DebugLog(std::string_view(text::Format(format, args)));
    }
}

// A view into the live buffer: the next appended line, Save or Clear may invalidate it.
std::string_view LogRecording::Text() { return State().sb; }

void LogRecording::Append(std::string_view line) {
    if (!LogWriteEnable()) {
        return;
    }
    TraceState& st = State();
    st.sb += line;
    st.sb += '\n';
}

}  // namespace wendle
