// The game's log front: errors reach the engine log only in debug mode, lower levels are
// silent, the engine's level filter follows the debug switch, and four optional diagnostic
// record files.
#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "util/log/DebugFilter.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

/// A display colour of the silent print forms.
struct LogColor {
    float r = 1, g = 1, b = 1, a = 1;  ///< red, green, blue, alpha in 0-1
};

/// Static log front of game code. Errors are written only while `DebugConfig::IsDebugMode`
/// is on; `Log`, `LogWarning`, the prints and the asserts accept anything and do nothing.
/// Code below util (foundation) cannot reach this class: it writes to `eng::Logger`, whose
/// level filter `EnableNormalLog` sets from the debug switch.
class DebugLogger {
public:
    using Args = std::span<const text::FormatArg>;

    // ---- error level (debug mode only) ----

    /// Writes the message to the engine log as an error.
    static void LogError(std::string_view message);
    /// Writes the exception's text to the engine log as an error.
    static void LogError(const std::exception& e);
    /// Writes the composite-formatted text ("{0}" placeholders) as an error.
    template <class... A>
    static void LogErrorFormatOnlyEditor(std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        LogErrorFormatOnlyEditorArgs(format, Args(list, sizeof...(A)));
    }
    static void LogErrorFormatOnlyEditorArgs(std::string_view format, Args args);
    /// Writes one error: the message, "/", and the current call-stack text.
    static void LogErrorStack(std::string_view message);

    // ---- silent levels ----

    template <class... A>
    static void Log(const A&...) {}
    template <class... A>
    static void LogWarning(const A&...) {}
    template <class... A>
    static void Print(const A&...) {}
    template <class... A>
    static void PrintFormat(const A&...) {}
    static void Assert(bool) {}
    static void AssertLog(bool, std::string_view) {}

    // ---- engine log level ----

    /// True unless the engine log is at the errors-only level.
    [[nodiscard]] static bool EnableNormalLog();
    /// True: the engine log passes every kind; false: errors and exceptions only.
    static void SetEnableNormalLog(bool value);

    // ---- diagnostic records ----

    /// Writes a formatted line to the editor log, opening it (fresh) on first use.
    template <class... A>
    static void EditorLogToFile(std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        EditorLogToFileArgs(format, Args(list, sizeof...(A)));
    }
    static void EditorLogToFileArgs(std::string_view format, Args args);
    /// Opens, each when not open, the frame-sync and context frame-sync records (fresh files).
    static void OpenFrameSyncRecorder();
    template <class... A>
    static void FrameSyncRecord(std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::FrameSync, -1, false, format, Args(list, sizeof...(A)));
    }
    /// The formatted line, then the whole stack text.
    template <class F, class... A>
    requires(!std::is_integral_v<F>)  // keeps (count, format) calls off this form
        static void FrameSyncRecordWithStack(const F& format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::FrameSync, -1, true, std::string_view(format), Args(list, sizeof...(A)));
    }
    /// The formatted line, then stack lines 1 to min(stackCount, lines - 1), one each.
    template <class... A>
    static void FrameSyncRecordWithStack(int stackCount, std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::FrameSync, stackCount, true, format, Args(list, sizeof...(A)));
    }
    template <class... A>
    static void ContextFrameSyncRecord(std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::Context, -1, false, format, Args(list, sizeof...(A)));
    }
    template <class F, class... A>
    requires(!std::is_integral_v<F>)  // keeps (count, format) calls off this form
        static void ContextFrameSyncRecordWithStack(const F& format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::Context, -1, true, std::string_view(format), Args(list, sizeof...(A)));
    }
    template <class... A>
    static void ContextFrameSyncRecordWithStack(int stackCount, std::string_view format, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(args)..., text::FormatArg()};
        RecordArgs(Record::Context, stackCount, true, format, Args(list, sizeof...(A)));
    }
    /// Closes both frame-sync records.
    static void FlushFrameSync();
    /// Opens the resource-reference record (fresh) when not open.
    static void OpenResRefRecorder();
    /// The text, then the whole stack text.
    static void ResRefRecord(std::string_view text);
    template <class A0, class... A>
    static void ResRefRecord(std::string_view format, const A0& arg0, const A&... args) {
        const text::FormatArg list[] = {text::FormatArg(arg0), text::FormatArg(args)...};
        RecordArgs(Record::ResRef, -1, true, format, Args(list, 1 + sizeof...(A)));
    }
    /// Closes the resource-reference record.
    static void FlushResRef();
    /// Closes every open record: editor log, frame-sync, context, resource-reference.
    static void Flush();

    /// The per-class filter (built on first use).
    [[nodiscard]] static DebugFilter& filter();

    /// Where the editor log goes: the sandbox folder + "/Cache/EditorLog.txt".
    [[nodiscard]] static std::string EditorLogPath();

private:
    enum class Record : uint8_t { FrameSync, Context, ResRef };
    static void RecordArgs(Record record, int stackCount, bool withStack, std::string_view format, Args args);
};

}  // namespace wendle
