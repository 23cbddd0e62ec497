// Logging: errors only in debug mode, the engine log level, the record files with stacks,
// the per-class filter and the exception sink.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "util/log/DebugLogger.h"
#include "util/log/LogHandler.h"
#include "util/log/StackTrace.h"
#include "util/UtilStateFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

// Drives DebugLogger and checks what comes out, either through `log`, which captures engine
// messages for the whole test, or by reading the record files back. Tests that need exact stack
// text install their own source with SetStackTextSource first.
class DebugLoggerTest : public test::UtilStateTest {
protected:
    // Goes through the settings file and Reload, as a running program would. Reload also applies
    // the switch to the engine log level, so a test that wants another level must set it after
    // this call. A failed ASSERT_EQ leaves only this helper, and the calling test goes on.
    void SetDebug(bool on) {
        AllowDebugFiles();
        std::ofstream(Persistent("wendle_debugconfig.txt")) << "debug=" << (on ? "true" : "false") << "\n";
        DebugConfig::Reload();
        ASSERT_EQ(DebugConfig::IsDebugMode(), on);
    }
    eng::test::LogCapture log;
};

TEST_F(DebugLoggerTest, ErrorsReachTheLogOnlyInDebugMode) {
    SetDebug(false);
    DebugLogger::LogError("e1");
    DebugLogger::LogErrorFormatOnlyEditor("e2 {0}", 5);
    DebugLogger::LogErrorStack("e3");
    EXPECT_TRUE(log.Messages().empty());

    SetDebug(true);
    DebugLogger::LogError("plain");
    DebugLogger::LogError(std::runtime_error("thrown"));
    // The width in {1,4} right-aligns 7 in four columns, giving three blanks before it on top of
    // the one in the text. The bool is written as "True", with a capital.
    DebugLogger::LogErrorFormatOnlyEditor("{0} has {1,4} items, {2}", "bag", 7, true);
    DebugLogger::LogErrorStack("where");
    // Installed only now, so the "where" message above carries whatever the earlier source gave.
    // That is why only its beginning is compared below.
    SetStackTextSource([] { return std::string("frame0\nframe1\n"); });
    DebugLogger::LogErrorStack("");
    ASSERT_EQ(log.Count(eng::LogType::Error), 5u);
    EXPECT_EQ(log.Messages()[0].second, "plain");
    EXPECT_EQ(log.Messages()[1].second, "thrown");
    EXPECT_EQ(log.Messages()[2].second, "bag has    7 items, True");
    EXPECT_EQ(log.Messages()[3].second.rfind("where/", 0), 0u);
    // The slash between message and stack stays even when the message is empty.
    EXPECT_EQ(log.Messages()[4].second, "/frame0\nframe1\n");
}

TEST_F(DebugLoggerTest, LowerLevelsAreSilentWhateverTheSwitches) {
    SetDebug(true);
    // Set after SetDebug so that both switches are on. The silence below therefore comes from the
    // methods themselves and not from the level.
    DebugLogger::SetEnableNormalLog(true);
    DebugLogger::Log("x");
    DebugLogger::LogWarning("x");
    DebugLogger::Print("x");
    DebugLogger::Print(LogColor{1, 0, 0, 1}, "x");
    DebugLogger::PrintFormat("{0}", 1);
    // A failed condition neither stops the program nor writes anything.
    DebugLogger::Assert(false);
    DebugLogger::AssertLog(false, "x");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(DebugLoggerTest, EnableNormalLogSetsTheEngineLevel) {
    // With normal logging off, only errors and exceptions pass. Assert messages are held back
    // together with warnings and plain lines.
    DebugLogger::SetEnableNormalLog(false);
    EXPECT_FALSE(DebugLogger::EnableNormalLog());
    eng::Logger::Write(eng::LogType::Warning, "w");
    eng::Logger::Write(eng::LogType::Log, "l");
    eng::Logger::Write(eng::LogType::Assert, "a");
    eng::Logger::Write(eng::LogType::Error, "e");
    eng::Logger::Write(eng::LogType::Exception, "x");
    ASSERT_EQ(log.Messages().size(), 2u);
    EXPECT_EQ(log.Messages()[0].second, "e");
    EXPECT_EQ(log.Messages()[1].second, "x");
    DebugLogger::SetEnableNormalLog(true);
    EXPECT_TRUE(DebugLogger::EnableNormalLog());
    eng::Logger::Write(eng::LogType::Log, "l");
    EXPECT_TRUE(log.Contains("l"));
}

TEST_F(DebugLoggerTest, FrameSyncRecordsWriteLinesAndStackLines) {
    // The first line stands for the recording call's own frame. The overloads with a count skip it
    // and take up to that many callers: 0 gives none, 1 gives "caller1", and 99 gives the two that
    // exist. The overload without a count writes the whole text, "self" included.
    SetStackTextSource([] { return std::string("self\ncaller1\ncaller2\n"); });
    DebugLogger::FrameSyncRecord("dropped before opening");
    DebugLogger::OpenFrameSyncRecorder();
    DebugLogger::FrameSyncRecord("frame {0}", 1);
    DebugLogger::FrameSyncRecordWithStack(0, "count zero");
    DebugLogger::FrameSyncRecordWithStack(1, "count one");
    DebugLogger::FrameSyncRecordWithStack(99, "count {0}", 99);
    DebugLogger::FrameSyncRecordWithStack("whole");
    // Context records go to a file of their own, but the same open and flush calls serve both
    // recorders.
    DebugLogger::ContextFrameSyncRecord("ctx {0}", "a");
    DebugLogger::ContextFrameSyncRecordWithStack(2, "ctx stack");
    DebugLogger::OpenFrameSyncRecorder();  // already open: content kept
    DebugLogger::FlushFrameSync();
    // Flushing also closes the recorder, so this line is lost and must not appear in the file.
    DebugLogger::FrameSyncRecord("after flush");
    EXPECT_EQ(Read(Utility::CachePath() + "/FrameSyncRecord.txt"),
              "frame 1\ncount zero\ncount one\ncaller1\ncount 99\ncaller1\ncaller2\nwhole\nself\ncaller1\ncaller2\n");
    EXPECT_EQ(Read(Utility::CachePath() + "/CtxFrameSyncRecord.txt"), "ctx a\nctx stack\ncaller1\ncaller2\n");
    // Reopening starts fresh files.
    DebugLogger::OpenFrameSyncRecorder();
    DebugLogger::FrameSyncRecord("new");
    DebugLogger::Flush();
    EXPECT_EQ(Read(Utility::CachePath() + "/FrameSyncRecord.txt"), "new\n");
}

TEST_F(DebugLoggerTest, RealStackTextHasTheCallerFirst) {
    std::string stack = CurrentStackText();
    EXPECT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), '\n');
    // Frame texts differ between builds and platforms, so only the absence of the helper's name is
    // checked, not any particular frame.
    EXPECT_EQ(stack.find("CurrentStackText"), std::string::npos) << "the helper's own frame is not listed";
}

TEST_F(DebugLoggerTest, ResRefRecordAndFlushOrder) {
    // Each resource record is followed by the full stack, first line included, unlike the counted
    // frame records.
    SetStackTextSource([] { return std::string("s0\ns1\n"); });
    DebugLogger::OpenFrameSyncRecorder();
    DebugLogger::OpenResRefRecorder();
    DebugLogger::ResRefRecord("tex {0} refs {1}", "a.png", 2);
    // With no arguments the text is not formatted, so the braces reach the file as they are.
    DebugLogger::ResRefRecord("plain {0}");
    // Closes the resource recorder alone. The frame recorder must still accept the next line,
    // which Flush then writes out.
    DebugLogger::FlushResRef();
    DebugLogger::FrameSyncRecord("still open");
    DebugLogger::Flush();
    EXPECT_EQ(Read(Utility::CachePath() + "/ResRefRecord.txt"), "tex a.png refs 2\ns0\ns1\nplain {0}\ns0\ns1\n");
    EXPECT_EQ(Read(Utility::CachePath() + "/FrameSyncRecord.txt"), "still open\n");
}

TEST_F(DebugLoggerTest, EditorLogIsFreshAndFlushedPerLine) {
    std::string path = DebugLogger::EditorLogPath();
    EXPECT_EQ(path, eng::Application::Get().SandboxPath() + "/Cache/EditorLog.txt");
    fs::create_directories(fs::path(path).parent_path());
    // Planted before the first write to show that the first call starts the file anew, while the
    // second call appends.
    std::ofstream(path) << "old run\n";
    DebugLogger::EditorLogToFile("line {0}", 1);
    EXPECT_EQ(Read(path), "line 1\n") << "flushed at once, old content gone";
    DebugLogger::EditorLogToFile("{0}", "two");
    EXPECT_EQ(Read(path), "line 1\ntwo\n");
}

TEST_F(DebugLoggerTest, FilterPassesOnlyInTheWindowsEditor) {
    DebugFilter& f = DebugLogger::filter();
    ASSERT_EQ(f.debugFilter.size(), 2u);
    EXPECT_FALSE(f.CheckScriptNeedDebug("FcChangeSkill")) << "on a device";
    eng::EngineConfig cfg;
    cfg.platform = "WindowsEditor";
    // A second engine with the editor platform takes over from the fixture's own. It must stay
    // alive through the checks below, since the filter asks for the platform on each call.
    eng::test::EngineHarness editor(cfg);
    EXPECT_TRUE(f.CheckScriptNeedDebug("FcChangeSkill"));
    EXPECT_EQ(f.typeName, DebugFilter::LogScript::FcChangeSkill);
    // A known name that the filter does not list is refused, yet typeName still changes to it. A
    // caller can't take typeName as a sign that the check passed.
    EXPECT_FALSE(f.CheckScriptNeedDebug("TcpNetwork"));
    EXPECT_EQ(f.typeName, DebugFilter::LogScript::TcpNetwork);
    EXPECT_FALSE(f.CheckScriptNeedDebug("NotAScript"));
    // The type is local to this test, so the match has to rest on its bare name without the
    // enclosing scopes.
    struct FnChangeSkill {};
    EXPECT_TRUE(f.CheckScriptNeedDebug<FnChangeSkill>());
}

// Collects what LogHandler passes on, whether it came from the engine log or from a direct
// AddException call.
class LogHandlerTest : public test::UtilStateTest {
protected:
    // One entry per report, in order of arrival: the condition or exception text, then the stack
    // text.
    std::vector<std::pair<std::string, std::string>> seen;
    /// Subscribes a recorder of every report to `seen`, for as long as the handle lives.
    [[nodiscard]] eng::Subscription Subscribe() {
        // The callback uses this fixture, so the handle must be released before the fixture goes.
        // Tests keep it as a local, which ensures that.
        return LogHandler::Instance()->AddHandleExceptionCallback(
            [this](const std::string& c, const std::string& s) { seen.emplace_back(c, s); });
    }
};

TEST_F(LogHandlerTest, OnlyExceptionsAndAssertionsOfTheEngineLogReachSubscribers) {
    eng::Subscription subscription = Subscribe();
    SetStackTextSource([] { return std::string("stack!\n"); });
    eng::test::LogCapture quiet;
    eng::Logger::Write(eng::LogType::Error, "an error");
    eng::Logger::Write(eng::LogType::Warning, "a warning");
    eng::Logger::Write(eng::LogType::Exception, "boom");
    eng::Logger::Write(eng::LogType::Assert, "broken");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"boom", "stack!\n"}));
    EXPECT_EQ(seen[1].first, "broken");
}

TEST_F(LogHandlerTest, AddExceptionFormsAndSubscription) {
    // The report is not kept for later subscribers, as the count of three below confirms.
    LogHandler::Instance()->AddException("nobody listens");  // no subscriber: nothing happens
    eng::Subscription subscription = Subscribe();
    SetStackTextSource([] { return std::string("here\n"); });
    LogHandler::Instance()->AddException(std::runtime_error("caught"));
    LogHandler::Instance()->AddException("cond");
    // A stack passed in is used as given, while the two forms above take the text from the current
    // source.
    LogHandler::Instance()->AddException("cond2", "given stack");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"caught", "here\n"}));
    EXPECT_EQ(seen[1], (std::pair<std::string, std::string>{"cond", "here\n"}));
    EXPECT_EQ(seen[2], (std::pair<std::string, std::string>{"cond2", "given stack"}));
    subscription.Reset();
    LogHandler::Instance()->AddException("after");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LogHandlerTest, ASubscriberThatLogsAnExceptionDoesNotLoop) {
    int calls = 0;
    eng::Subscription subscription =
        LogHandler::Instance()->AddHandleExceptionCallback([&](const std::string&, const std::string&) {
            ++calls;
            // Writing an exception while one is being handled would call this subscriber again
            // without end if the handler passed on nested reports.
            eng::Logger::Write(eng::LogType::Exception, "from the subscriber");
        });
    eng::test::LogCapture quiet;
    eng::Logger::Write(eng::LogType::Exception, "first");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogHandlerTest, DestroyUnsubscribesFromTheEngineLog) {
    eng::Subscription subscription = Subscribe();
    // The subscription is still held here, so the reports stop because the handler is gone. The
    // handle is then released after its handler, an order that must keep working.
    LogHandler::DestroyInstance();
    eng::test::LogCapture quiet;
    eng::Logger::Write(eng::LogType::Exception, "late");
    EXPECT_TRUE(seen.empty());
}

}  // namespace
