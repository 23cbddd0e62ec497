// Data folders, local settings persisted across restarts, the main-thread queue, host bridge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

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
        // rfind with start position 0 can match at the very beginning alone, so a result of 0
        // means that the folder's path starts with the sandbox path.
        EXPECT_EQ(dir.rfind(h.sandbox(), 0), 0u) << dir;
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    }
    app.OpenURL("https://example.org/");
    EXPECT_EQ(app.OpenedUrls().size(), 1u);
    // Quit leaves a request on the engine and does not tear it down, which is why the engine can
    // still be asked on the next line.
    app.Quit();
    EXPECT_TRUE(h.engine().QuitRequested());
}

TEST(LocalSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    eng::test::EngineHarness h;
    {
        // The reference lives in this inner scope because Restart puts a new engine in place; the
        // settings are fetched anew after it.
        auto& s = eng::LocalSettings::Get();
        // Quotes, a non-ASCII character and a newline check that text is escaped on saving and
        // restored on loading.
        s.SetString("name", "Ann \"the\" \xE2\x9C\x93\n");
        s.SetInt("level", -7);
        s.SetFloat("volume", 0.25f);
        // Set and deleted before the save, so the key must not turn up in the file.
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
    // The key exists but holds a string. The getter does not convert it and returns the default it
    // was given.
    EXPECT_EQ(s.GetInt("name", 42), 42) << "a getter of the wrong type gives its default";
    EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
}

TEST(LocalSettingsTest, UnsavedChangesAreSavedOnQuit) {
    eng::test::EngineHarness h;
    eng::LocalSettings::Get().SetInt("k", 5);
    // Nothing calls Save here; quitting the engine has to write the change before the restart.
    h.engine().Quit();
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("k"), 5);
}

TEST(LocalSettingsTest, DamagedFileIsKeptAsideNotOverwritten) {
    eng::test::EngineHarness h;
    // The path is taken from the first engine, because asking the settings for it after the
    // restart would load them before the damaged text is in place.
    std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();  // settings not yet loaded in the new engine
    {
        std::ofstream(path) << "{not json";
    }
    eng::test::LogCapture log;
    // The first use in the new engine reads the file, so the log capture has to be set up before
    // this line.
    auto& s = eng::LocalSettings::Get();
    // Loading goes on with empty settings, while the damaged text stays available under the extra
    // suffix.
    EXPECT_FALSE(s.HasKey("x"));
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST(FilesTest, AtomicWriteCreatesFoldersAndReplaces) {
    eng::test::TempDir dir;
    std::string path = dir / "a/b/c.txt";
    // Neither "a" nor "a/b" exists yet, so the first write has to create both. The second finds
    // the file in place and must replace its content, not append to it.
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "one"));
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "two"));
    EXPECT_EQ(eng::Files::ReadAll(path).value_or(""), "two");
    EXPECT_FALSE(eng::Files::ReadAll(dir / "missing").has_value());
    std::string error;
    // The path treats the regular file c.txt as a folder. The write returns false and puts the
    // reason into the string passed in.
    EXPECT_FALSE(eng::Files::WriteAtomic(dir / "a/b/c.txt/x", "no", &error)) << "a file cannot be a folder";
    EXPECT_FALSE(error.empty());
    // Counts the entries of the folder after two writes; c.txt must be the one entry.
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "a/b")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no temporary file is left behind";
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsInTheNextFrameInOrder) {
    eng::test::EngineHarness h;
    std::vector<int> seen;
    // The thread is joined before the frame, so the three posts are complete and in order. The
    // list is still empty then, which shows that Post does not run the work on the posting thread.
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) {
            // The counter is captured by value, since it has changed by the time the task runs.
            // The list is captured by reference and outlives the frame.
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
    // Drain counts the task that threw as well, so the result is 2 although ran goes up once. The
    // exception ends in the log and does not reach the caller.
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("task broke"));
}

TEST(HostBridgeTest, FakeHostAnswersRecordsAndCallsBackBetweenFrames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(eng::Host::Current(), nullptr);
    auto host = std::make_shared<eng::FakeHost>();
    // The test keeps its own shared pointer to the fake, so it can set answers and read the
    // recorded calls while the code under test goes through Host::Current.
    eng::Host::Install(h.engine(), host);
    host->Respond("getChannel", eng::HostResult::Ok(std::string("gp")));
    auto* bridge = eng::Host::Current();
    ASSERT_EQ(bridge, host.get());

    EXPECT_EQ(bridge->CallStatic("com.x.AppUtil", "getChannel", {}).Text(), "gp");
    // A method with no prepared answer gives a failed result, not an exception, and is still
    // recorded, as the second of the two calls.
    auto failed = bridge->CallStatic("com.x.AppUtil", "missing", {int64_t{3}});
    EXPECT_FALSE(failed.ok);
    ASSERT_EQ(host->Calls().size(), 2u);
    // The argument was passed as int64_t, and std::get throws unless it is asked for exactly the
    // type that is held.
    EXPECT_EQ(std::get<int64_t>(host->Calls()[1].args[0]), 3);

    std::vector<std::string> got;
    bridge->SetReceiver([&](const std::string& m, const std::string& p) { got.push_back(m + ":" + p); });
    host->SendCallback("OnLogin", R"({"result":"success"})");
    // SendCallback puts the message aside; the receiver gets it during the next frame, so game
    // code is not entered in the middle of another call.
    EXPECT_TRUE(got.empty());
    h.Frame();
    EXPECT_EQ(got, (std::vector<std::string>{R"(OnLogin:{"result":"success"})"}));
}

}  // namespace
