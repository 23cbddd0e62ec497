// Data folders, local settings persisted across restarts, the main-thread queue, host bridge.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "support/EngineHarness.h"

namespace {

TEST(ApplicationTest, DataFoldersLiveUnderTheSandbox) {
    eng::test::EngineHarness h;
    auto& app = eng::Application::Get();
    for (const std::string& dir : {app.persistentDataPath(), app.temporaryCachePath(), app.streamingAssetsPath()}) {
        EXPECT_EQ(dir.rfind(h.sandbox(), 0), 0u) << dir;
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    }
    app.OpenURL("https://example.org/");
    EXPECT_EQ(app.OpenedUrls().size(), 1u);
    app.Quit();
    EXPECT_TRUE(h.engine().QuitRequested());
}

TEST(LocalSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    eng::test::EngineHarness h;
    {
        auto& s = eng::LocalSettings::Get();
        s.SetString("name", "Ann \"the\" \xE2\x9C\x93\n");
        s.SetInt("level", -7);
        s.SetFloat("volume", 0.25f);
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    h.Restart();
    auto& s = eng::LocalSettings::Get();
    EXPECT_EQ(s.GetString("name"), "Ann \"the\" \xE2\x9C\x93\n");
    EXPECT_EQ(s.GetInt("level"), -7);
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.25f);
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("name", 42), 42) << "a getter of the wrong type gives its default";
    EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
}

TEST(LocalSettingsTest, UnsavedChangesAreSavedOnQuit) {
    eng::test::EngineHarness h;
    eng::LocalSettings::Get().SetInt("k", 5);
    h.engine().Quit();
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("k"), 5);
}

TEST(LocalSettingsTest, AFileWrittenByHandKeepsTheValuesOfTheirOwnFormOnly) {
    eng::test::EngineHarness h;
    std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();  // settings not yet loaded in the new engine
    {
        std::ofstream(path) << R"({"text":{"s":"x"},"count":{"i":3},"whole":{"f":2},"huge":{"f":1e300},)"
                               R"("bare":5,"quoted":{"i":"7"},"list":[1],"both":{"s":"a","i":4}})";
    }
    auto& s = eng::LocalSettings::Get();
    EXPECT_EQ(s.GetString("text"), "x");
    EXPECT_EQ(s.GetInt("count"), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("whole"), 2.0f);
    EXPECT_EQ(s.GetFloat("huge"), std::numeric_limits<float>::infinity()) << "beyond float's range: its infinity";
    for (const char* dropped : {"bare", "quoted", "list"}) {
        EXPECT_FALSE(s.HasKey(dropped)) << dropped;
    }
    EXPECT_EQ(s.GetInt("both"), 4) << "the last typed member of an entry wins";
}

TEST(LocalSettingsTest, DamagedFileIsKeptAsideNotOverwritten) {
    eng::test::EngineHarness h;
    std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();  // settings not yet loaded in the new engine
    { std::ofstream(path) << "{not json"; }
    eng::test::LogCapture log;
    auto& s = eng::LocalSettings::Get();
    EXPECT_FALSE(s.HasKey("x"));
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST(FilesTest, AtomicWriteCreatesFoldersAndReplaces) {
    eng::test::TempDir dir;
    std::string path = dir / "a/b/c.txt";
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "one"));
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "two"));
    EXPECT_EQ(eng::Files::ReadAll(path).value_or(""), "two");
    EXPECT_FALSE(eng::Files::ReadAll(dir / "missing").has_value());
    const eng::Status refused = eng::Files::WriteAtomic(dir / "a/b/c.txt/x", "no");
    EXPECT_FALSE(refused) << "a file cannot be a folder";
    EXPECT_FALSE(refused.error().empty());
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "a/b")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

// Every entry of a folder by name, links as links.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FilesTest, TemporaryNamesAlreadyTakenAreSkippedAndLinksNeverFollowed) {
    eng::test::TempDir dir;
    eng::test::TempDir outside;
    const std::string secret = outside / "secret";
    ASSERT_TRUE(eng::Files::WriteAtomic(secret, "secret"));
    const std::string target = dir / "save.json";
    // The names the write will try, in order: a link out of the folder, then someone's file.
    uint64_t next = 0;
    const eng::Files::NameSource names = [&next] { return ++next; };
    const std::string linkName = target + ".0000000000000001.tmp";
    const std::string fileName = target + ".0000000000000002.tmp";
    std::filesystem::create_symlink(secret, linkName);
    ASSERT_TRUE(eng::Files::WriteAtomic(fileName, "not ours"));

    const eng::Status written = eng::Files::WriteAtomic(target, "data", names);
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(eng::Files::ReadAll(target).value_or(""), "data");
    EXPECT_EQ(eng::Files::ReadAll(secret).value_or(""), "secret") << "nothing is written through the link";
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(linkName)));
    EXPECT_EQ(eng::Files::ReadAll(fileName).value_or(""), "not ours");
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"save.json", "save.json.0000000000000001.tmp",
                                                             "save.json.0000000000000002.tmp"}));

    // A file dropped before it is committed leaves nothing; one whose every name is taken is no file.
    {
        auto dropped = eng::Files::TemporaryFile::Create(target);
        ASSERT_TRUE(dropped) << dropped.error();
        ASSERT_TRUE(dropped->Write("half"));
        EXPECT_TRUE(std::filesystem::exists(dropped->Path()));
    }
    EXPECT_EQ(Listing(dir.path()).size(), 3u);
    EXPECT_EQ(eng::Files::ReadAll(target).value_or(""), "data");
    auto taken = eng::Files::TemporaryFile::Create(target, [] { return uint64_t{2}; });
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.error().find("taken"), std::string::npos) << taken.error();
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsInTheNextFrameInOrder) {
    eng::test::EngineHarness h;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) {
            h.engine().Queue().Post([&seen, i] { seen.push_back(i); });
        }
    });
    t.join();
    EXPECT_TRUE(seen.empty());
    h.Frame();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MainThreadQueueTest, AFailingTaskDoesNotLoseTheOthers) {
    eng::test::LogCapture log;
    eng::MainThreadQueue q;
    int ran = 0;
    q.Post([] { throw std::runtime_error("task broke"); });
    q.Post([&] { ++ran; });
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("task broke"));
}

TEST(HostBridgeTest, FakeHostAnswersRecordsAndCallsBackBetweenFrames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(eng::Host::Current(), nullptr);
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.engine(), host);
    host->Respond("getChannel", eng::HostResult::Ok(std::string("gp")));
    auto* bridge = eng::Host::Current();
    ASSERT_EQ(bridge, host.get());

    EXPECT_EQ(bridge->CallStatic("com.x.AppUtil", "getChannel", {}).Text(), "gp");
    auto failed = bridge->CallStatic("com.x.AppUtil", "missing", {int64_t{3}});
    EXPECT_FALSE(failed.ok);
    ASSERT_EQ(host->Calls().size(), 2u);
    EXPECT_EQ(std::get<int64_t>(host->Calls()[1].args[0]), 3);

    std::vector<std::string> got;
    bridge->SetReceiver([&](const std::string& m, const std::string& p) { got.push_back(m + ":" + p); });
    host->SendCallback("OnLogin", R"({"result":"success"})");
    EXPECT_TRUE(got.empty());
    h.Frame();
    EXPECT_EQ(got, (std::vector<std::string>{R"(OnLogin:{"result":"success"})"}));
}

}  // namespace
