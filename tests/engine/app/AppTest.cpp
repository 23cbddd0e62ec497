// Data folders, local settings persisted across restarts, the main-thread queue, host bridge.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "support/BadPaths.h"
#include "support/EngineHarness.h"

namespace {

TEST(ApplicationTest, DataFoldersLiveUnderTheSandbox) {
    eng::test::EngineHarness h;
    auto& app = eng::Application::Get();
    // rfind with position 0 looks for the text at the very start only, so a result of 0 means that
    // the folder's path begins with the sandbox's.
    for (const std::string& dir : {app.PersistentDataPath(), app.TemporaryCachePath(), app.StreamingAssetsPath()}) {
        EXPECT_EQ(dir.rfind(h.sandbox(), 0), 0u) << dir;
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    }
    app.OpenURL("https://example.org/");
    EXPECT_EQ(app.OpenedUrls().size(), 1u);
    // Quitting through the application only leaves a request on the engine, which is still alive
    // to be asked on the next line.
    app.Quit();
    EXPECT_TRUE(h.GetEngine().QuitRequested());
}

TEST(LocalSettingsTest, ValuesSurviveARestartWithTheirTypes) {
    eng::test::EngineHarness h;
    {
        auto& s = eng::LocalSettings::Get();
        // Quotes, bytes outside ASCII and a newline all need correct escaping or copying to come
        // back unchanged.
        s.SetString("name", "Ann \"the\" \xE2\x9C\x93\n");
        s.SetInt("level", -7);
        s.SetFloat("volume", 0.25f);
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        ASSERT_TRUE(s.Save());
    }
    // Restart replaces the engine, so the settings reference from before must not be used again.
    // The block above ends its scope, and Get is called anew.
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
    // Save is not called anywhere in this test, so the value can reach the next engine only
    // through Quit.
    eng::LocalSettings::Get().SetInt("k", 5);
    h.GetEngine().Quit();
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("k"), 5);
}

TEST(LocalSettingsTest, AFileWrittenByHandKeepsTheValuesOfTheirOwnFormOnly) {
    eng::test::EngineHarness h;
    // The path is copied out first, because the file has to be in place before the new engine's
    // settings are first used.
    std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();  // settings not yet loaded in the new engine
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the settings read the file. Each valid entry is an object whose member name gives
        // the type: s for text, i for int, f for float.
        std::ofstream(path) << R"({"text":{"s":"x"},"count":{"i":3},"whole":{"f":2},"huge":{"f":1e300},)"
                               R"("bare":5,"quoted":{"i":"7"},"list":[1],"both":{"s":"a","i":4}})";
    }
    auto& s = eng::LocalSettings::Get();
    EXPECT_EQ(s.GetString("text"), "x");
    EXPECT_EQ(s.GetInt("count"), 3);
    // A float entry may be written as a whole number, but an int in quotes or a value without its
    // typed object is dropped.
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
    // The capture has to exist before the settings are first used, since the message comes from
    // loading the file.
    eng::test::LogCapture log;
    auto& s = eng::LocalSettings::Get();
    EXPECT_FALSE(s.HasKey("x"));
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
}

TEST(LocalSettingsTest, EveryDamagedFileIsKeptAsideUnderANameOfItsOwn) {
    eng::test::EngineHarness h;
    const std::string path = eng::LocalSettings::Get().FilePath();
    for (const char* damage : {"{first", "{second"}) {
        // Each pass needs a new engine, because the damaged file is noticed when the settings are
        // loaded. The first pass leaves .damaged, which forces the second on to .damaged-2.
        h.Restart();
        { std::ofstream(path) << damage; }
        eng::test::LogCapture log;
        (void)eng::LocalSettings::Get().HasKey("x");
        EXPECT_TRUE(log.Contains("damaged")) << damage;
    }
    EXPECT_EQ(eng::Files::ReadAll(path + ".damaged").value_or(""), "{first") << "the earlier copy is never overwritten";
    EXPECT_EQ(eng::Files::ReadAll(path + ".damaged-2").value_or(""), "{second");
}

TEST(LocalSettingsTest, ADamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
    eng::test::EngineHarness h;
    const std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();
    { std::ofstream(path) << "{damaged"; }
    // Every name a copy may take is taken.
    ASSERT_TRUE(eng::Files::WriteAtomic(path + ".damaged", "old"));
    // Together with .damaged this occupies 100 names, up to .damaged-100, after which the settings
    // stop looking for a free one.
    for (int n = 2; n <= 100; ++n) {
        ASSERT_TRUE(eng::Files::WriteAtomic(path + ".damaged-" + std::to_string(n), "old"));
    }
    eng::test::LogCapture log;
    auto& s = eng::LocalSettings::Get();
    s.SetInt("k", 1);
    EXPECT_TRUE(log.Contains("could not be moved aside")) << "says what happened";
    EXPECT_FALSE(log.Contains("kept as")) << "never claims a copy it did not make";
    EXPECT_FALSE(s.Save()) << "refused, and logged";
    EXPECT_TRUE(log.Contains("not saved"));
    // Quit normally saves pending changes, and k is still pending here, so this second way of
    // writing must leave the damaged file alone too.
    h.GetEngine().Quit();
    EXPECT_EQ(eng::Files::ReadAll(path).value_or(""), "{damaged") << "the damaged original stays as it was";
    EXPECT_EQ(eng::Files::ReadAll(path + ".damaged").value_or(""), "old");
}

TEST(LocalSettingsTest, WhatTheClientDoesNotReadIsWrittenBackAsItWasRead) {
    eng::test::EngineHarness h;
    const std::string path = eng::LocalSettings::Get().FilePath();
    h.Restart();
    {
        // 4294967296 is 2^32, one more than 32 bits can hold. That entry, the bare number and the
        // list cannot be read by a getter, yet they must survive the save below.
        std::ofstream(path) << R"({"bare":5,"big":{"i":4294967296},"list":[1,{"a":2}],"huge":{"f":1e300},)"
                               R"("text":{"s":"x"},"set":{"i":1}})";
    }
    auto& s = eng::LocalSettings::Get();
    EXPECT_FALSE(s.HasKey("big")) << "no getter gives an int beyond int";
    s.SetInt("set", 2);
    s.SetString("new", "n");
    ASSERT_TRUE(s.Save());
    const std::string saved = eng::Files::ReadAll(path).value_or("");
    for (const char* kept : {R"("bare":5)", R"("big":{"i":4294967296})", R"("list":[1,{"a":2}])", R"("text":{"s":"x"})",
                             R"("set":{"i":2})", R"("new":{"s":"n"})"}) {
        EXPECT_NE(saved.find(kept), std::string::npos) << kept << " in " << saved;
    }
    // Both spellings mean the same number, so the test does not depend on how the writer prints an
    // exponent.
    EXPECT_TRUE(saved.find(R"("huge":{"f":1e300})") != std::string::npos ||
                saved.find(R"("huge":{"f":1e+300})") != std::string::npos)
        << "a number beyond float is kept, not its infinity: " << saved;
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetInt("set"), 2);
    EXPECT_EQ(eng::LocalSettings::Get().GetString("text"), "x");
}

TEST(LocalSettingsTest, APrivateFileStaysPrivateWhenSaved) {
    eng::test::EngineHarness h;
    auto& s = eng::LocalSettings::Get();
    s.SetInt("k", 1);
    ASSERT_TRUE(s.Save());
    // The mode is narrowed after the first save, so the second one has to keep it. A file newly
    // created in its place would otherwise get a mode derived from the process's umask.
    ASSERT_EQ(::chmod(s.FilePath().c_str(), 0600), 0);
    s.SetInt("k", 2);
    ASSERT_TRUE(s.Save());
    struct stat st {};
    ASSERT_EQ(::stat(s.FilePath().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries and keeps the permission bits,
    // along with setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(LocalSettingsTest, ASettingsFileThatIsNoRegularFileIsRefusedAtOnce) {
    eng::test::EngineHarness h;
    const std::string path = eng::LocalSettings::Get().FilePath();
    eng::test::TempDir outside;
    const std::string elsewhere = outside / "elsewhere.json";
    ASSERT_TRUE(eng::Files::WriteAtomic(elsewhere, R"({"k":{"i":9}})"));
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link", [&] { std::filesystem::create_symlink(elsewhere, path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous engine still holds an unsaved k, so it is shut down before its path is
        // cleared and the next object is made there.
        h.Restart();
        // remove_all deletes a link itself and not its target, so the file elsewhere survives for
        // the final check.
        std::filesystem::remove_all(path);
        c.make();
        eng::test::LogCapture log;
        auto& s = eng::LocalSettings::Get();  // a FIFO without a writer would block here
        // The file behind the link does hold k, with the value 9, so a missing key proves that the
        // link was not followed.
        EXPECT_FALSE(s.HasKey("k"));
        EXPECT_TRUE(log.Contains("not read"));
        s.SetInt("k", 1);
        EXPECT_FALSE(s.Save()) << "nothing replaces it";
        // symlink_status looks at the link itself; following it would report the regular file
        // behind it.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
    EXPECT_EQ(eng::Files::ReadAll(elsewhere).value_or(""), R"({"k":{"i":9}})") << "nothing is written through the link";
    std::filesystem::remove_all(path);
}

// Sets an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The old value is copied into a string because the pointer from getenv may become
            // invalid once setenv runs.
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was unset before is removed again and not left empty, as the two can mean
    // different things to a reader.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    // Empty when the variable was not set, which is distinct from being set to an empty string.
    std::optional<std::string> old_;
};

TEST(ApplicationTest, TheDefaultSandboxIsAFolderOnlyThisUserMayEnter) {
    eng::test::TempDir tmp;
    // Declared after tmp, so it is destroyed first: TMPDIR is restored before the folder it names
    // goes away.
    ScopedEnv env("TMPDIR", tmp.path());
    eng::test::TempDir elsewhere;
    const std::string named = tmp / ("wendle-sandbox-" + std::to_string(::getuid()));
    auto modeOf = [](const std::string& p) {
        struct stat st {};
        // lstat describes a link and not its target, so a sandbox that is a link fails the folder
        // check. A path that cannot be examined gives 0, which fails it as well.
        return ::lstat(p.c_str(), &st) == 0 ? st.st_mode : 0u;
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        bool sameName;  // the fixed name is used
    };
    // The order matters, as each case works on what the one before it left: the first has the
    // engine make the folder, the second opens that folder to everyone, and the third swaps it for
    // a link.
    const Case cases[] = {
        {"made fresh", [] {}, true},
        {"ours, open to others", [&] { ASSERT_EQ(::chmod(named.c_str(), 0777), 0); }, true},
        {"a link someone planted",
         [&] {
             std::filesystem::remove_all(named);
             std::filesystem::create_directory_symlink(elsewhere.path(), named);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        eng::test::LogCapture quiet;
        // Each pass builds its own engine, so the sandbox is chosen again from what the case has
        // prepared.
        eng::Engine engine;
        const std::string sandbox = engine.Get<eng::Application>().SandboxPath();
        EXPECT_EQ(sandbox == named, c.sameName) << sandbox;
        // Even when the fixed name is refused, the replacement has to lie under TMPDIR.
        EXPECT_EQ(sandbox.rfind(tmp.path(), 0), 0u) << sandbox;
        EXPECT_TRUE(S_ISDIR(modeOf(sandbox)));
        // For the second case this means that the existing folder is kept but narrowed from 0777
        // to 0700.
        EXPECT_EQ(modeOf(sandbox) & 0777, 0700u);
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path())) << "nothing is made through the link";
}

TEST(FilesTest, AtomicWriteCreatesFoldersAndReplaces) {
    eng::test::TempDir dir;
    std::string path = dir / "a/b/c.txt";
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "one"));
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "two"));
    EXPECT_EQ(eng::Files::ReadAll(path).value_or(""), "two");
    EXPECT_FALSE(eng::Files::ReadAll(dir / "missing").has_value());
    // c.txt is already a file, so the folder needed for x cannot be made. The failure must come
    // back as a status with a text.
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

TEST(FilesTest, SafeJoinAndIsUnderGiveOneAnswerForEveryPath) {
    eng::test::TempDir dir;
    eng::test::TempDir outside;
    const std::string root = dir / "root";
    std::filesystem::create_directories(root + "/real");
    std::filesystem::create_directory_symlink(outside.path(), root + "/" + std::string(eng::test::kOutsideLink));
    for (const auto& bad : eng::test::BadRelativePaths()) {
        SCOPED_TRACE(bad.relative);
        auto joined = eng::Files::SafeJoin(root, bad.relative);
        ASSERT_FALSE(joined);
        EXPECT_EQ(joined.error(), bad.why);
        // The base is tried with and without a trailing slash, and both must give the same reason
        // as SafeJoin does for the relative part.
        for (const std::string& base : {root, root + "/"}) {
            const eng::Status under = eng::Files::IsUnder(base, root + "/" + bad.relative);
            ASSERT_FALSE(under);
            EXPECT_EQ(under.error(), bad.why);
        }
    }
    // These only look suspicious: "..x" is an ordinary name that starts with two dots, and a
    // backslash is a plain character in a POSIX file name. Some of the files do not exist, which
    // neither function minds.
    for (const std::string good : {"a.png", "real/x.png", "NotVer/a.png", "a\\b.png", "..x/y", "./a.png"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(eng::Files::SafeJoin(root, good));
        EXPECT_TRUE(eng::Files::IsUnder(root, root + "/" + good));
        EXPECT_TRUE(eng::Files::IsUnder(root + "/", root + "/" + good));
    }
    // What only a full path can get wrong: a name beside the root, above it, or the root itself.
    for (const std::string& beside : {dir / "root2/a.png", dir / "roo", dir / "root\\a.png", dir.path() + "/a.png",
                                      root, root + "/", std::string("a.png")}) {
        SCOPED_TRACE(beside);
        EXPECT_FALSE(eng::Files::IsUnder(root, beside));
    }
    // An empty base contains nothing. Treating it as a harmless prefix would let it match every
    // path.
    EXPECT_FALSE(eng::Files::IsUnder("", root + "/a.png"));
    EXPECT_TRUE(eng::Files::IsUnder("/", "/a.png"));
    EXPECT_FALSE(eng::Files::IsUnder("/", "/"));
}

// Every entry of a folder by name, links as links.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    // A directory iterator gives entries in no particular order, so they are sorted to compare
    // with a fixed list.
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
    // The source yields 1, 2, 3 in turn and captures the counter by reference, so the test can
    // later tell how many names were tried.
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
    // Names 1 and 2 were taken and 3 was free, so exactly three were asked for. The listing below
    // lacks the third because that file has become save.json.
    EXPECT_EQ(next, 3u);
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"save.json", "save.json.0000000000000001.tmp",
                                                             "save.json.0000000000000002.tmp"}));

    // A file dropped before it is committed leaves nothing; one whose every name is taken is no file.
    {
        // The block ends without a commit, so leaving it has to delete the temporary file; the
        // listing afterwards is back at three entries.
        auto dropped = eng::Files::TemporaryFile::Create(target);
        ASSERT_TRUE(dropped) << dropped.error();
        ASSERT_TRUE(dropped->Write("half"));
        EXPECT_TRUE(std::filesystem::exists(dropped->Path()));
    }
    EXPECT_EQ(Listing(dir.path()).size(), 3u);
    EXPECT_EQ(eng::Files::ReadAll(target).value_or(""), "data");
    // This source repeats a name that is already taken, so Create has to give up after a limited
    // number of tries and not loop forever.
    auto taken = eng::Files::TemporaryFile::Create(target, [] { return uint64_t{2}; });
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.error().find("taken"), std::string::npos) << taken.error();
}

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsInTheNextFrameInOrder) {
    eng::test::EngineHarness h;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) {
            // i is captured by value because the task runs long after the loop has ended; seen is
            // safe by reference since it outlives the frame.
            h.GetEngine().Queue().Post([&seen, i] { seen.push_back(i); });
        }
    });
    // Joining first makes sure that all three tasks are posted, so an empty list afterwards shows
    // that posting alone runs nothing.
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
    // The count includes the task that threw: Drain catches its exception, logs it and goes on to
    // the next one.
    EXPECT_EQ(q.Drain(), 2u);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains("task broke"));
}

TEST(HostBridgeTest, FakeHostAnswersRecordsAndCallsBackBetweenFrames) {
    eng::test::EngineHarness h;
    EXPECT_EQ(eng::Host::Current(), nullptr);
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    host->Respond("getChannel", eng::HostResult::Ok(std::string("gp")));
    auto* bridge = eng::Host::Current();
    ASSERT_EQ(bridge, host.get());

    EXPECT_EQ(bridge->CallStatic("com.x.AppUtil", "getChannel", {}).Text(), "gp");
    // A method without a prepared answer returns a failed result and does not throw. The call is
    // still recorded with its arguments.
    auto failed = bridge->CallStatic("com.x.AppUtil", "missing", {int64_t{3}});
    EXPECT_FALSE(failed.ok);
    // ASSERT guards the index below, which would read past the end if the failed call had not been
    // recorded.
    ASSERT_EQ(host->Calls().size(), 2u);
    EXPECT_EQ(std::get<int64_t>(host->Calls()[1].args[0]), 3);

    std::vector<std::string> got;
    bridge->SetReceiver([&](const std::string& m, const std::string& p) { got.push_back(m + ":" + p); });
    // The callback is held until the next frame, so the receiver runs between frames and not
    // inside the host's call.
    host->SendCallback("OnLogin", R"({"result":"success"})");
    EXPECT_TRUE(got.empty());
    h.Frame();
    EXPECT_EQ(got, (std::vector<std::string>{R"(OnLogin:{"result":"success"})"}));
}

}  // namespace
