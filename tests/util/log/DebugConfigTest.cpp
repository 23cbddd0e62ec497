// Debug configuration: the key-value file, the override files and keys, the build gate,
// the server address setter and the list downloads.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "util/host/AppUtil.h"
#include "util/log/DebugLogger.h"
#include "util/UtilStateFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace wendle;

// Every test follows one path: AllowDebugFiles opens or closes the gate, Write and LocalSettings
// put the sources in place, and the DebugConfig getters show what was taken from them. Settings
// are loaded by Reload or by the first getter that needs them, so the sources must be ready before
// either runs.
class DebugConfigTest : public test::UtilStateTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Reload. Binary mode keeps line ends exactly as given, and an existing file is
    // replaced whole, which drops keys from an earlier call.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(Persistent(name), std::ios::binary) << text;
    }
};

TEST_F(DebugConfigTest, KeyValueFormat) {
    // The doubled backslash puts a literal backslash and n into the input, and the parser turns
    // the pair into a real line break. The last line has no line end and must still count.
    auto kv = DebugConfig::ParseKeyValues(
        "// comment = ignored\n"
        "\n\r\n\t  key one  = \t value with spaces \t\r\n"
        "multi=line1\\nline2\n"
        "empty=\n"
        "  = novalue\n"
        "noequals\n"
        "eq=a=b\n"
        "dup=first\n"
        "dup=second");
    // Four lines leave no entry: the comment, although it holds an equals sign, the empty value,
    // the empty key and the line without a separator. Only the first equals sign splits, so
    // "eq=a=b" gives "a=b", and the later duplicate replaces the earlier one.
    std::map<std::string, std::string> expected{
        {"key one", "value with spaces"}, {"multi", "line1\nline2"}, {"eq", "a=b"}, {"dup", "second"}};
    EXPECT_EQ(kv, expected);
    // The explicit length is needed because a string built from a plain literal would end at the
    // leading zero byte and test nothing but empty input.
    EXPECT_TRUE(DebugConfig::ParseKeyValues(std::string("\0\x01\x1f", 3)).empty());
}

TEST_F(DebugConfigTest, NoFilesGiveTheDefaults) {
    AllowDebugFiles();
    EXPECT_FALSE(DebugConfig::IsDebugMode());
    EXPECT_FALSE(DebugConfig::ServerUrl());
    EXPECT_FALSE(DebugConfig::AppVersion());
    EXPECT_FALSE(DebugConfig::DeviceId());
    // Unlike the other overrides, this one is present but empty by default, so callers can't use
    // has_value to tell whether it was set.
    EXPECT_EQ(DebugConfig::NoticeEnv(), std::optional<std::string>(""));
    EXPECT_TRUE(DebugConfig::ServerList().empty());
    EXPECT_TRUE(DebugConfig::NoticeList().empty());
    // The explicit call is needed before checking the level, because a getter's first read does
    // not apply it.
    DebugConfig::Reload();
    EXPECT_FALSE(DebugLogger::EnableNormalLog()) << "the engine log passes errors and exceptions only";
}

TEST_F(DebugConfigTest, OnlyReloadAndApplySetTheLogLevelNeverAFirstRead) {
    // A program sets its own level after reading the settings at start-up; a getter that reads
    // them for the first time later on (the login asking for the application version) must not
    // put the level back to the debug switch's.
    AllowDebugFiles();
    Write("wendle_debugconfig.txt", "version=3.1\n");  // the switch is off
    eng::Logger::SetFilter(eng::LogType::Exception);   // the program's own level: everything
    EXPECT_EQ(AppUtil::GetAppVersionFull(), "3.1");    // the first read of the settings
    EXPECT_FALSE(DebugConfig::IsDebugMode());
    EXPECT_EQ(eng::Logger::Filter(), eng::LogType::Exception) << "the first read leaves the level alone";
    eng::test::LogCapture log;
    // A plain Log line is the sensitive probe: it would be dropped if the first read had applied
    // the switched-off debug setting.
    eng::Logger::Write(eng::LogType::Log, "begin connect::probe");
    EXPECT_TRUE(log.Contains("begin connect::probe"));
    DebugConfig::Reload();
    EXPECT_FALSE(DebugLogger::EnableNormalLog()) << "Reload applies the switch";
}

TEST_F(DebugConfigTest, DebugSwitchValues) {
    AllowDebugFiles();
    // Only the word "true" turns the switch on, in any letter case and with blanks around the
    // equals sign allowed. Other common spellings such as "yes" and "1" count as off.
    const std::pair<const char*, bool> cases[] = {{"debug = TRUE", true},  {"debug=true", true}, {"debug=tRuE", true},
                                                  {"debug=yes", false},    {"debug=1", false},   {"debug=true!", false},
                                                  {"// debug=true", false}};
    for (auto [line, on] : cases) {
        Write("wendle_debugconfig.txt", std::string(line) + "\n");
        DebugConfig::Reload();
        EXPECT_EQ(DebugConfig::IsDebugMode(), on) << line;
        EXPECT_EQ(DebugLogger::EnableNormalLog(), on) << line;
        // Declared inside the loop so that a "probe" caught in one case can't satisfy the check of
        // the next.
        eng::test::LogCapture log;
        DebugLogger::LogError("probe");
        EXPECT_EQ(log.Contains("probe"), on) << line;
    }
}

TEST_F(DebugConfigTest, FilesAndKeysFillTheOverrides) {
    AllowDebugFiles();
    Write("wendle_serverlist.txt", "s1\ns2\n");
    Write("wendle_noticelist.txt", "n1\n");
    Write("wendle_svrurl.txt", "  ws://from-file/  \nsecond line\n");
    eng::LocalSettings::Get().SetString(DebugConfig::ManualDeviceIdKey, "dev-9");
    eng::LocalSettings::Get().SetString(DebugConfig::ManualNoticeEnvKey, "beta");
    DebugConfig::Reload();
    EXPECT_EQ(DebugConfig::ServerUrl(), std::optional<std::string>("ws://from-file/"));
    EXPECT_EQ(DebugConfig::ServerList(), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(DebugConfig::NoticeList(), (std::vector<std::string>{"n1"}));
    EXPECT_EQ(DebugConfig::DeviceId(), std::optional<std::string>("dev-9"));
    EXPECT_EQ(DebugConfig::NoticeEnv(), std::optional<std::string>("beta"));

    // The parser drops "server=" as an empty value, so the address from wendle_svrurl.txt stays in
    // force.
    Write("wendle_debugconfig.txt", "server=\nversion=2.0.1\nregion=eu\n");
    DebugConfig::Reload();
    EXPECT_EQ(DebugConfig::ServerUrl(), std::optional<std::string>("ws://from-file/")) << "an empty server is ignored";
    EXPECT_EQ(DebugConfig::AppVersion(), std::optional<std::string>("2.0.1"));
    EXPECT_EQ(AppUtil::GetAppVersionFull(), "2.0.1");
    EXPECT_EQ(DebugConfig::DbgRegion(), std::optional<std::string>("eu"));

    // This replaces the whole file, so version and region are gone as well. After Reload the
    // version is unset again, while the region keeps "eu" from the previous load.
    Write("wendle_debugconfig.txt", "server=ws://from-key/\n");
    DebugConfig::Reload();
    EXPECT_EQ(DebugConfig::ServerUrl(), std::optional<std::string>("ws://from-key/")) << "the key wins";
    EXPECT_FALSE(DebugConfig::AppVersion());
    EXPECT_EQ(DebugConfig::DbgRegion(), std::optional<std::string>("eu")) << "kept without the key";
}

TEST_F(DebugConfigTest, ReleaseBuildsIgnoreTheDebugFiles) {
    AllowDebugFiles(false);
    // Each source gets a value that would show up in a getter, so the empty results below come
    // from the closed gate and not from absent files.
    Write("wendle_debugconfig.txt", "debug=true\nserver=ws://evil/\nversion=9\n");
    Write("wendle_svrurl.txt", "ws://evil2/\n");
    Write("wendle_serverlist.txt", "evil\n");
    eng::LocalSettings::Get().SetString(DebugConfig::ManualDeviceIdKey, "someone-else");
    DebugConfig::Reload();
    EXPECT_FALSE(DebugConfig::IsDebugMode());
    EXPECT_FALSE(DebugConfig::ServerUrl());
    EXPECT_FALSE(DebugConfig::AppVersion());
    EXPECT_FALSE(DebugConfig::DeviceId());
    EXPECT_TRUE(DebugConfig::ServerList().empty());
    eng::test::LogCapture log;
    DebugLogger::LogError("hidden");
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(DebugConfigTest, SetServerUrlWritesOrDeletesTheFile) {
    AllowDebugFiles();
    DebugConfig::SetServerUrl("ws://set/");
    EXPECT_EQ(Utility::SearchPersistentText("wendle_svrurl.txt"), "ws://set/");
    DebugConfig::Reload();
    EXPECT_EQ(DebugConfig::ServerUrl(), std::optional<std::string>("ws://set/"));
    // An empty address deletes the file and leaves an empty but present value in memory. Only the
    // next Reload, which finds no file, turns it into no value at all.
    DebugConfig::SetServerUrl("");
    EXPECT_FALSE(fs::exists(Persistent("wendle_svrurl.txt")));
    EXPECT_EQ(DebugConfig::ServerUrl(), std::optional<std::string>(""));
    DebugConfig::Reload();
    EXPECT_FALSE(DebugConfig::ServerUrl());
}

TEST_F(DebugConfigTest, DownloadsStoreTheListsOrLogTheFailure) {
    AllowDebugFiles();
    DebugConfigSettings& settings = DebugConfigSettings::Current();
    settings.debugFileHost = "http://debug-host";
    std::vector<std::string> asked;
    // Holds the latest request's completion callback, so the test decides when the answer arrives
    // and whether it is a success.
    std::function<void(bool, std::string, std::string)> pending;
    // The lambda refers to locals of this test, so it may be called only while the test body runs.
    settings.httpGet = [&](const std::string& url, std::function<void(bool, std::string, std::string)> done) {
        asked.push_back(url);
        pending = std::move(done);
    };
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    eng::RoutineHandle job = runner.Start(DebugConfig::DownloadServerList());
    h.RunFrames(3);
    EXPECT_TRUE(runner.IsRunning(job)) << "waits for the answer";
    ASSERT_EQ(asked, (std::vector<std::string>{"http://debug-host/debug/wendle_serverlist.txt"}));
    pending(true, "a\nb\n", "");
    h.RunFrames(2);
    EXPECT_FALSE(runner.IsRunning(job));
    // The list is usable without a Reload, and the file keeps the answer's text unchanged, final
    // line end included.
    EXPECT_EQ(DebugConfig::ServerList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Utility::SearchPersistentText("wendle_serverlist.txt"), "a\nb\n");

    eng::test::LogCapture log;
    runner.Start(DebugConfig::DownloadServerList());
    // No frame runs between Start and this answer, so the routine must issue its request inside
    // Start. Otherwise `pending` would not yet hold the new callback.
    pending(false, "", "404");
    h.RunFrames(2);
    EXPECT_TRUE(log.Contains("DownloadServerList: 404"));
    // Without this, the 404 message from the server list would fail the check that the notice list
    // stays silent.
    log.Clear();
    runner.Start(DebugConfig::DownloadNoticeList());
    EXPECT_EQ(asked.back(), "http://debug-host/debug/wendle_noticelist.txt");
    pending(false, "", "500");
    h.RunFrames(2);
    EXPECT_TRUE(log.Messages().empty()) << "a failed notice list is not reported";
    runner.Start(DebugConfig::DownloadNoticeList());
    pending(true, "n\n", "");
    h.RunFrames(2);
    EXPECT_EQ(DebugConfig::NoticeList(), (std::vector<std::string>{"n"}));
}

}  // namespace
