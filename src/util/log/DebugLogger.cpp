// The game's log front and the diagnostic record files.
#include "util/log/DebugLogger.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "util/io/FileError.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/log/StackTrace.h"

namespace wendle {
namespace {

struct LoggerState {
    DebugFilter filter;                            // the per-class filter
    std::unique_ptr<std::ofstream> logFileWriter;  // editor log
    std::unique_ptr<std::ofstream> frameSyncRecorder;
    std::unique_ptr<std::ofstream> ctxSyncRecorder;
    std::unique_ptr<std::ofstream> resRefRecorder;
};

LoggerState& State() { return eng::Global<LoggerState>(); }

// The composite-formatted text; a malformed format is written as it stands, so a broken
// diagnostic line never breaks its caller.
std::string FormatText(std::string_view format, DebugLogger::Args args) {
    std::string out;
    if (!text::TryFormat(format, args, out)) {
        return std::string(format);
    }
    return out;
}

// Opens a fresh record file (an existing one is deleted first); failures reach the caller.
std::unique_ptr<std::ofstream> OpenFresh(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    auto out = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*out) {
        throw FileError("cannot open record " + path);
    }
    return out;
}

std::string RecordPath(const char* name) {
    const std::string& cache = Utility::CachePath();
    if (cache.empty()) {
        throw FileError(std::string("no cache folder for ") + name);
    }
    return cache + name;
}

void WriteLine(std::ofstream& out, std::string_view line) { out << line << '\n'; }

void Close(std::unique_ptr<std::ofstream>& writer) {
    if (writer) {
        writer->close();
        writer.reset();
    }
}

}  // namespace

void DebugLogger::LogError(std::string_view message) {
    if (!DebugConfig::IsDebugMode()) {
        return;
    }
    eng::Logger::Write(eng::LogType::Error, message);
}

void DebugLogger::LogError(const std::exception& e) { LogError(std::string_view(e.what())); }

void DebugLogger::LogErrorFormatOnlyEditorArgs(std::string_view format, Args args) {
    if (!DebugConfig::IsDebugMode()) {
        return;
    }
    eng::Logger::Write(eng::LogType::Error, FormatText(format, args));
}

void DebugLogger::LogErrorStack(std::string_view message) {
    if (!DebugConfig::IsDebugMode()) {
        return;
    }
    eng::Logger::Write(eng::LogType::Error, std::string(message) + "/" + CurrentStackText());
}

bool DebugLogger::EnableNormalLog() { return eng::Logger::Filter() != eng::LogType::Error; }

void DebugLogger::SetEnableNormalLog(bool value) {
    // The engine always keeps exceptions, so "errors only" passes errors and exceptions.
    eng::Logger::SetFilter(value ? eng::LogType::Exception : eng::LogType::Error);
}

DebugFilter& DebugLogger::filter() { return State().filter; }

std::string DebugLogger::EditorLogPath() {
    std::string root = eng::Engine::Current() ? eng::Application::Get().SandboxPath() : std::string(".");
    return root + "/Cache/EditorLog.txt";
}

void DebugLogger::EditorLogToFileArgs(std::string_view format, Args args) {
    LoggerState& s = State();
    if (!s.logFileWriter) {
        std::string path = EditorLogPath();
        Utility::EnsureParentFolder(path);
        s.logFileWriter = OpenFresh(path);
    }
    WriteLine(*s.logFileWriter, FormatText(format, args));
    s.logFileWriter->flush();
}

void DebugLogger::OpenFrameSyncRecorder() {
    LoggerState& s = State();
    if (!s.frameSyncRecorder) {
        s.frameSyncRecorder = OpenFresh(RecordPath("/FrameSyncRecord.txt"));
    }
    if (!s.ctxSyncRecorder) {
        s.ctxSyncRecorder = OpenFresh(RecordPath("/CtxFrameSyncRecord.txt"));
    }
}

void DebugLogger::RecordArgs(Record record, int stackCount, bool withStack, std::string_view format, Args args) {
    LoggerState& s = State();
    std::ofstream* out = record == Record::FrameSync ? s.frameSyncRecorder.get()
                         : record == Record::Context ? s.ctxSyncRecorder.get()
                                                     : s.resRefRecorder.get();
    if (!out) {
        return;
    }
    WriteLine(*out, FormatText(format, args));
    if (!withStack) {
        return;
    }
    std::string stack = CurrentStackText();
    if (stackCount < 0) {
        *out << stack;  // the whole text in one write
        return;
    }
    // Line 0 is the recording call itself; lines 1..min(count, lines - 1) follow.
    std::vector<std::string_view> lines;
    std::string_view rest(stack);
    while (!rest.empty()) {
        size_t lf = rest.find('\n');
        lines.push_back(rest.substr(0, lf));
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    }
    size_t last = std::min<size_t>(static_cast<size_t>(stackCount), lines.empty() ? 0 : lines.size() - 1);
    for (size_t i = 1; i <= last; ++i) {
        WriteLine(*out, lines[i]);
    }
}

void DebugLogger::FlushFrameSync() {
    LoggerState& s = State();
    Close(s.frameSyncRecorder);
    Close(s.ctxSyncRecorder);
}

void DebugLogger::OpenResRefRecorder() {
    LoggerState& s = State();
    if (!s.resRefRecorder) {
        s.resRefRecorder = OpenFresh(RecordPath("/ResRefRecord.txt"));
    }
}

void DebugLogger::ResRefRecord(std::string_view text) {
    LoggerState& s = State();
    if (!s.resRefRecorder) {
        return;
    }
    WriteLine(*s.resRefRecorder, text);
    *s.resRefRecorder << CurrentStackText();
}

void DebugLogger::FlushResRef() { Close(State().resRefRecorder); }

void DebugLogger::Flush() {
    LoggerState& s = State();
    Close(s.logFileWriter);
    Close(s.frameSyncRecorder);
    Close(s.ctxSyncRecorder);
    Close(s.resRefRecorder);
}

}  // namespace wendle
