// Asset packages: manifests, in-memory and folder packages, frame-stepped requests, handles.
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Result.h"
#include "engine/routine/RoutineRunner.h"
#include "support/EngineHarness.h"

namespace {

namespace fs = std::filesystem;
using eng::AssetHandle;
using eng::AssetStatus;

// Collects the names in the order the handle gives its assets, so comparing the result checks the
// order as well as the content.
std::vector<std::string> Names(const AssetHandle& h) {
    std::vector<std::string> out;
    for (const auto& a : h.AllAssetObjects()) {
        out.push_back(a->Name());
    }
    return out;
}

// Makes the parent folders first, since an output stream does not create them. Binary mode keeps
// line ends as given, and the temporary stream closes at the end of its statement, so the text is
// written out before the test goes on to open a package.
void WriteFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Only the last dot of the last path part starts an extension. In "a/b.c/file.tar.gz" the dot in
// the folder is passed over and only ".gz" is cut, giving "file.tar". A leading dot starts no
// extension, so ".hidden" stays whole.
TEST(AssetTest, NameIsTheFileNameWithoutFolderAndExtension) {
    struct Case {
        const char* location;
        const char* name;
    } cases[] = {
        {"Assets/Configs/building.json", "building"},
        {"Assets/Configs/version", "version"},
        {"name_zh_CN.json", "name_zh_CN"},
        {"a/b.c/file.tar.gz", "file.tar"},
        {"a/.hidden", ".hidden"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eng::Asset::NameOf(c.location), c.name) << c.location;
    }
}

// The second bundle depends on the first and lists two assets, so the trip through JSON has to
// keep the bundle order, the dependency names and the asset order.
TEST(PackageManifestTest, RoundTripsThroughJson) {
    eng::PackageManifest m;
    m.package = "DefaultPackage";
    m.bundles.push_back({"base", {}, {"Assets/x.json"}});
    m.bundles.push_back({"configs", {"base"}, {"Assets/Configs/building.json", "Assets/Configs/version"}});
    auto back = eng::PackageManifest::Parse(m.ToJson());
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->package, "DefaultPackage");
    ASSERT_EQ(back->bundles.size(), 2u);
    EXPECT_EQ(back->bundles[1].dependencies, std::vector<std::string>{"base"});
    EXPECT_EQ(back->bundles[1].assets, m.bundles[1].assets);
}

// The cases go from the outer form inwards: the text itself, the required members, the type of
// each value, the asset locations, and last the rules between bundles. An asset may be listed once
// in the whole manifest, not just once in each bundle, and a dependency must name a bundle the
// manifest has.
TEST(PackageManifestTest, RefusesBrokenManifests) {
    struct Case {
        const char* json;
        const char* why;  // part of the error text
    } cases[] = {
        {"not json", "not JSON"},
        {"[]", "not a JSON object"},
        {R"({"bundles":[]})", "\"package\""},
        {R"({"package":"P"})", "\"bundles\""},
        {R"({"package":"P","bundles":[{"assets":[]}]})", "no \"name\""},
        {R"({"package":"P","bundles":[{"name":"b"}]})", "no \"assets\""},
        {R"({"package":"P","bundles":[{"name":"b","assets":[1]}]})", "not a string"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["../etc/passwd"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["/etc/passwd"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["a//b"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["a\\..\\b"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["a/./b"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["C:/b"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["a/"]}]})", "unsafe"},
        {R"({"package":"P","bundles":[{"name":"b","dependencies":"a","assets":[]}]})", "not an array"},
        {R"({"package":"P","bundles":[7]})", "not a JSON object"},
        {R"({"package":"P","bundles":[{"name":"b","assets":["a"]},{"name":"c","assets":["a"]}]})", "twice"},
        {R"({"package":"P","bundles":[{"name":"b","assets":[]},{"name":"b","assets":[]}]})", "twice"},
        {R"({"package":"P","bundles":[{"name":"b","dependencies":["z"],"assets":[]}]})", "unknown bundle"},
    };
    for (const auto& c : cases) {
        auto parsed = eng::PackageManifest::Parse(c.json);
        EXPECT_FALSE(parsed) << c.json;
        // Matching a piece of the error ties each refusal to its own rule, so a manifest turned
        // down for a different reason fails here. The wording around that piece is free to change.
        EXPECT_NE(parsed.error().find(c.why), std::string::npos) << c.json << " -> " << parsed.error();
    }
}

// Gives each test a fresh engine whose asset system owns one memory package with two bundles,
// "configs" with three assets and "art" with one. Members are initialised in the order they are
// declared, so `h` has to stay above `assets`, which is looked up in its engine. `mem` only
// observes the package and is of use until a test removes it.
class PackageTest : public ::testing::Test {
protected:
    PackageTest() {
        auto pkg = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        // The plain pointer is taken before the move, because `pkg` is null once the asset system
        // has been given the package.
        mem = pkg.get();
        mem->Add("configs", "Assets/Configs/building.json", "B");
        mem->Add("configs", "Assets/Configs/hero.json", "H");
        mem->Add("configs", "Assets/Configs/version", "1.0");
        mem->Add("art", "Assets/Art/icon.png", "PNG");
        assets.AddPackage(std::move(pkg));
    }
    eng::test::EngineHarness h;
    eng::AssetSystem& assets = h.GetEngine().Get<eng::AssetSystem>();
    eng::MemoryPackage* mem = nullptr;
};

// With 3 frames the inner loop runs twice, and after each of these frames the request is still
// pending with a progress strictly between 0 and 1; the third frame completes it. With 1 frame the
// inner loop does not run, and the single frame below completes the request.
TEST_F(PackageTest, BundleRequestCompletesAfterTheConfiguredFramesInBundleOrder) {
    for (int frames : {1, 3}) {
        mem->SetLoadFrames(frames);
        // The location only picks the bundle. Asking for hero.json loads all of "configs", and the
        // assets come in the order the fixture added them, not with the requested one first.
        AssetHandle req = mem->LoadAllAssetsAsync("Assets/Configs/hero.json");
        EXPECT_TRUE(req.IsValid());
        EXPECT_EQ(req.Status(), AssetStatus::Pending);
        for (int i = 1; i < frames; ++i) {
            h.Frame();
            EXPECT_FALSE(req.IsDone()) << "frame " << i << " of " << frames;
            EXPECT_GT(req.Progress(), 0.0f);
            EXPECT_LT(req.Progress(), 1.0f);
        }
        h.Frame();
        ASSERT_TRUE(req.IsDone());
        EXPECT_EQ(req.Status(), AssetStatus::Succeeded);
        EXPECT_FLOAT_EQ(req.Progress(), 1.0f);
        EXPECT_EQ(Names(req), (std::vector<std::string>{"building", "hero", "version"}));
        EXPECT_EQ(req.AllAssetObjects()[0]->Bytes(), "B");
    }
}

// No frame is run in this test, so all that is checked must already be finished when the load call
// returns. The synchronous load does not depend on the frame setting in the other tests either,
// which use it while the setting is untouched.
TEST_F(PackageTest, ZeroFramesAndSyncLoadsCompleteWhenMade) {
    mem->SetLoadFrames(0);
    AssetHandle all = mem->LoadAllAssetsAsync("Assets/Art/icon.png");
    EXPECT_TRUE(all.IsDone());
    EXPECT_EQ(Names(all), std::vector<std::string>{"icon"});
    AssetHandle one = mem->LoadAssetSync("Assets/Configs/version");
    ASSERT_TRUE(one.IsDone());
    ASSERT_TRUE(one.AssetObject());
    EXPECT_EQ(one.AssetObject()->Text(), "1.0");
}

TEST_F(PackageTest, RoutineWaitsForTheRequestAndResumesInTheFrameItCompletes) {
    mem->SetLoadFrames(2);
    // No frame has the number -1, so a routine that never resumes cannot be taken for one that
    // resumed in some frame.
    int64_t resumedAt = -1;
    size_t loaded = 0;
    // The routine reaches its captures through the closure object, not through its own frame. The
    // closure therefore has a name and lives until the end of the test; a temporary one would be
    // gone when the routine resumes during `RunFrames`.
    auto body = [&]() -> eng::Routine {
        AssetHandle req = mem->LoadAllAssetsAsync("Assets/Configs/building.json");
        // Named, not a temporary: GCC 12 destroys a temporary co_await operand that owns
        // captures twice.
        eng::Until done{[req] { return req.IsDone(); }};
        co_await std::move(done);
        resumedAt = h.GetEngine().GetClock().FrameCount();
        loaded = req.AllAssetObjects().size();
    };
    h.GetEngine().Get<eng::RoutineRunner>().Start(body());
    h.RunFrames(3);
    // Three frames are run but the load takes two, so a value of 2 shows that the routine resumes
    // in the very frame that completes the request. Resuming one frame late would give 3.
    EXPECT_EQ(resumedAt, 2);
    EXPECT_EQ(loaded, 3u);
}

// Both ways of asking are covered: a whole bundle found through a location, and a single asset.
// Each still returns a handle, and the failure is read from its status and error text. A failed
// bundle request offers an empty list of assets. The log capture is made before the requests so
// that it sees what they report.
TEST_F(PackageTest, FailuresAreReportedOnTheHandle) {
    eng::test::LogCapture log;
    AssetHandle nowhere = mem->LoadAllAssetsAsync("Assets/none.json");
    AssetHandle missing = mem->LoadAssetAsync("Assets/Art/nothing.png");
    h.Frame();
    EXPECT_EQ(nowhere.Status(), AssetStatus::Failed);
    EXPECT_NE(nowhere.LastError().find("Assets/none.json"), std::string::npos);
    EXPECT_TRUE(nowhere.AllAssetObjects().empty());
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
    EXPECT_TRUE(log.Contains("Assets/none.json"));
}

TEST_F(PackageTest, ARefusedRequestLogsItsLocationEscaped) {
    // A location made from a server's text (a badge picture named after an alliance's flag) with ESC, CR and BEL.
    const std::string hostile = "u_f\x1b[2J\rforged\a";
    // This is a raw string, so the backslashes are real characters: the ESC byte has to appear in
    // the log as the four characters \x1B, CR as \r and BEL as \x07.
    const std::string escaped = R"(u_f\x1B[2J\rforged\x07)";
    eng::test::LogCapture log;
    eng::MemoryPackage loose("Loose");
    AssetHandle unadded = loose.LoadAssetAsync(hostile);
    AssetHandle nowhere = mem->LoadAssetAsync(hostile);
    AssetHandle sync = mem->LoadAssetSync(hostile);
    h.Frame();
    EXPECT_EQ(nowhere.Status(), AssetStatus::Failed);
    EXPECT_EQ(sync.Status(), AssetStatus::Failed);
    const auto lines = log.Messages();
    size_t refusals = 0;
    for (const auto& [type, text] : lines) {
        // This holds for every captured message, not just for the refusals counted below, so no
        // line may carry one of the three control characters unescaped.
        EXPECT_EQ(text.find_first_of("\x1b\r\a"), std::string::npos) << text;
        // Comparing the position with 0 demands that the message starts with this prefix; a
        // message that merely quotes it further on is not counted.
        if (text.find("asset request failed: ") == 0 && text.find(escaped) != std::string::npos) {
            ++refusals;
        }
    }
    EXPECT_EQ(refusals, 2u) << "the unknown location of each package's request, escaped";
    EXPECT_EQ(unadded.Status(), AssetStatus::Failed);
}

// Whether a handle is for a raw file is known from the start, while the load is pending, and stays
// true when the load fails. A raw load waits for the configured frames like any other: pending
// after the first of two, done after the second.
TEST_F(PackageTest, ARawFileLoadHandsOutTheStoredBytesAfterTheFrames) {
    mem->SetLoadFrames(2);
    AssetHandle raw = mem->LoadRawFileAsync("Assets/Configs/version");
    AssetHandle plain = mem->LoadAssetAsync("Assets/Configs/version");
    EXPECT_TRUE(raw.IsRawFile());
    EXPECT_FALSE(plain.IsRawFile());
    h.Frame();
    EXPECT_EQ(raw.Status(), AssetStatus::Pending);
    h.Frame();
    ASSERT_EQ(raw.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(raw.AssetObject()->Bytes(), "1.0");
    AssetHandle missing = mem->LoadRawFileAsync("Assets/none.bytes");
    h.RunFrames(2);
    EXPECT_EQ(missing.Status(), AssetStatus::Failed);
    EXPECT_TRUE(missing.IsRawFile());
}

// An unknown location still gets an answer, with the location repeated, an empty bundle name and a
// filled error. That differs from having no package to ask, where the asset system returns no
// value at all.
TEST_F(PackageTest, AssetInformationNamesTheBundleOrWhyThereIsNone) {
    struct Case {
        const char* location;
        const char* bundle;
        bool error;
    } cases[] = {
        {"Assets/Configs/hero.json", "configs", false},
        {"Assets/Art/icon.png", "art", false},
        {"Assets/none.json", "", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        eng::AssetInfo info = mem->GetAssetInfo(c.location);
        EXPECT_EQ(info.location, c.location);
        EXPECT_EQ(info.bundle, c.bundle);
        EXPECT_EQ(info.error.empty(), !c.error);
        auto fromSystem = assets.GetAssetInfo(c.location);
        ASSERT_TRUE(fromSystem.has_value()) << "the default package answers for the system";
        EXPECT_EQ(fromSystem->bundle, c.bundle);
    }
    // This comes last because the asset system owned the package, so `mem` must not be used from
    // here on.
    assets.RemovePackage("DefaultPackage");
    EXPECT_FALSE(assets.GetAssetInfo("Assets/Configs/hero.json").has_value()) << "no default package, no answer";
}

// One asset that cannot be read does not fail the request for its bundle. The load leaves it out,
// logs its location and succeeds with the other two, still in their order.
TEST_F(PackageTest, AnUnreadableAssetIsLeftOutOfItsBundleAlone) {
    eng::test::LogCapture log;
    mem->Remove("Assets/Configs/hero.json");
    AssetHandle req = mem->LoadAllAssetsAsync("Assets/Configs/building.json");
    h.Frame();
    EXPECT_EQ(req.Status(), AssetStatus::Succeeded);
    EXPECT_EQ(Names(req), (std::vector<std::string>{"building", "version"}));
    EXPECT_TRUE(log.Contains("Assets/Configs/hero.json"));
}

// Copies of a handle share one request, so releasing any of them ends it for all. The first half
// releases while the load is pending: the next frame must not complete it, and nothing may stay in
// the pending count. The second half releases a finished load.
TEST_F(PackageTest, ReleaseInvalidatesEveryCopyAndCancelsAPendingRequest) {
    AssetHandle pending = mem->LoadAllAssetsAsync("Assets/Configs/building.json");
    AssetHandle copy = pending;
    pending.Release();
    EXPECT_FALSE(pending.IsValid());
    EXPECT_FALSE(copy.IsValid());
    h.Frame();
    EXPECT_FALSE(copy.IsDone());
    EXPECT_EQ(mem->PendingCount(), 0u);

    AssetHandle done = mem->LoadAllAssetsAsync("Assets/Configs/building.json");
    h.Frame();
    // The asset is taken out before the release, because afterwards every copy of the handle gives
    // an empty list. The pointer keeps the asset alive by itself, so its bytes can still be read.
    eng::AssetPtr kept = done.AssetObject();
    AssetHandle other = done;
    done.Release();
    EXPECT_FALSE(other.IsValid());
    EXPECT_TRUE(other.AllAssetObjects().empty());
    ASSERT_TRUE(kept) << "an asset taken out of the handle lives on with its holder";
    EXPECT_EQ(kept->Bytes(), "B");
}

// Handles may outlive their package, so asking them after the removal has to work: both turn
// invalid, and the pending one reports failure instead of waiting for frames that no longer count
// for it. With its only package gone, the system has no default either.
TEST_F(PackageTest, RemovingAPackageInvalidatesItsHandlesAndFailsItsPendingRequests) {
    AssetHandle done = mem->LoadAssetSync("Assets/Configs/version");
    AssetHandle pending = mem->LoadAssetAsync("Assets/Configs/version");
    assets.RemovePackage("DefaultPackage");
    EXPECT_FALSE(done.IsValid());
    EXPECT_FALSE(pending.IsValid());
    EXPECT_EQ(pending.Status(), AssetStatus::Failed);
    EXPECT_EQ(assets.GetPackage("DefaultPackage"), nullptr);
    EXPECT_EQ(assets.DefaultPackage(), nullptr);
    // Steps the asset system once more after the removal, which must not reach for the removed
    // package or its pending request.
    h.Frame();
}

// A second package with a name already in use is turned down with a null result and a log message,
// and the first one keeps its place. Adding a package under a new name leaves the default alone;
// only `SetDefaultPackage` changes it, and it returns false for a name that is not known.
TEST_F(PackageTest, PackagesAreKnownByNameAndTheFirstIsTheDefault) {
    eng::test::LogCapture log;
    EXPECT_EQ(assets.GetPackage("DefaultPackage"), mem);
    EXPECT_EQ(assets.DefaultPackage(), mem);
    EXPECT_EQ(assets.AddPackage(std::make_unique<eng::MemoryPackage>("DefaultPackage")), nullptr);
    EXPECT_TRUE(log.Contains("exists already"));
    eng::Package* other = assets.AddPackage(std::make_unique<eng::MemoryPackage>("Other"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(assets.DefaultPackage(), mem);
    EXPECT_TRUE(assets.SetDefaultPackage("Other"));
    EXPECT_EQ(assets.DefaultPackage(), other);
    EXPECT_FALSE(assets.SetDefaultPackage("Missing"));
}

// A location that belongs to "configs" cannot be added to "art" as well, and a location leading
// out of the package is refused. Adding to the same bundle again replaces the content without a
// second entry: the text becomes "H2" while the bundle still lists 3 assets.
TEST_F(PackageTest, MemoryPackageKeepsALocationInOneBundle) {
    EXPECT_FALSE(mem->Add("art", "Assets/Configs/hero.json", "x"));
    EXPECT_FALSE(mem->Add("art", "../up.png", "x"));
    EXPECT_TRUE(mem->Add("configs", "Assets/Configs/hero.json", "H2"));
    EXPECT_EQ(mem->LoadAssetSync("Assets/Configs/hero.json").AssetObject()->Text(), "H2");
    ASSERT_NE(mem->BundleOf("Assets/Configs/hero.json"), nullptr);
    EXPECT_EQ(mem->BundleOf("Assets/Configs/hero.json")->assets.size(), 3u);
}

// No engine exists here, so no frames would ever complete the request. It therefore fails at once
// instead of staying pending, while a synchronous load finishes within its call.
TEST(AssetPackageTest, UnaddedPackageFailsAsynchronousRequests) {
    eng::test::LogCapture log;
    eng::MemoryPackage loose("Loose");
    loose.Add("b", "a.json", "{}");
    AssetHandle req = loose.LoadAssetAsync("a.json");
    EXPECT_EQ(req.Status(), AssetStatus::Failed);
    EXPECT_TRUE(loose.LoadAssetSync("a.json").IsDone());
}

// Each test gets its own temporary folder and writes the manifest itself. There is no engine in
// the fixture, because opening a package and loading from it synchronously need none. Calling
// `Manifest` again replaces the earlier text.
class DirectoryPackageTest : public ::testing::Test {
protected:
    eng::test::TempDir dir;
    void Manifest(const std::string& json) { WriteFile(dir / "manifest.json", json); }
};

TEST_F(DirectoryPackageTest, LoadsTheFilesItsManifestLists) {
    Manifest(
        R"({"package":"DefaultPackage","bundles":[{"name":"configs","assets":["Assets/c/b.json","Assets/c/version"]}]})");
    WriteFile(dir / "Assets/c/b.json", "{\"b\":1}");
    WriteFile(dir / "Assets/c/version", " 1.2.3 \n");
    auto pkg = eng::DirectoryPackage::Open(dir.path());
    ASSERT_TRUE(pkg) << pkg.error();
    EXPECT_EQ((*pkg)->Name(), "DefaultPackage");
    eng::test::EngineHarness h;
    // The package is moved out of the result into the asset system, so the test goes on with the
    // returned pointer and no longer touches `pkg`.
    eng::Package* added = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(pkg).value());
    AssetHandle req = added->LoadAllAssetsAsync("Assets/c/version");
    h.Frame();
    EXPECT_EQ(Names(req), (std::vector<std::string>{"b", "version"}));
    // The text keeps its leading space, trailing space and line end: loading does not trim, so a
    // caller who wants a bare version has to do that.
    EXPECT_EQ(req.AllAssetObjects()[1]->Text(), " 1.2.3 \n");
}

// The error of a missing manifest names the file that was looked for, and a manifest that breaks a
// rule passes on the parser's reason. Neither yields a package.
TEST_F(DirectoryPackageTest, OpenReportsAMissingOrBrokenManifest) {
    auto missing = eng::DirectoryPackage::Open(dir.path());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("manifest.json"), std::string::npos);
    Manifest(R"({"package":"P","bundles":[{"name":"b","assets":["../x"]}]})");
    auto unsafe = eng::DirectoryPackage::Open(dir.path());
    EXPECT_FALSE(unsafe);
    EXPECT_NE(unsafe.error().find("unsafe"), std::string::npos);
}

// Links are tried in both places: as a folder on the way to the file and as the file itself. Their
// target exists and is readable, so a refusal can only come from the link. The file that is simply
// absent is treated alike, left out and logged, and ok.json still loads.
TEST_F(DirectoryPackageTest, MissingFilesAndLinksAreNotRead) {
    eng::test::TempDir outside;
    WriteFile(outside / "secret.json", "secret");
    Manifest(
        R"({"package":"P","bundles":[{"name":"b","assets":["ok.json","gone.json","link/secret.json","direct.json"]}]})");
    WriteFile(dir / "ok.json", "ok");
    fs::create_directory_symlink(outside.path(), dir / "link");
    fs::create_symlink(outside / "secret.json", dir / "direct.json");
    eng::test::LogCapture log;
    auto opened = eng::DirectoryPackage::Open(dir.path());
    ASSERT_TRUE(opened);
    const auto& pkg = *opened;
    AssetHandle all = pkg->LoadAllAssetsAsync("ok.json");
    AssetHandle one = pkg->LoadAssetSync("link/secret.json");
    // Load frames are only counted by an asset system; an unadded package still loads synchronously.
    EXPECT_EQ(one.Status(), AssetStatus::Failed);
    EXPECT_NE(one.LastError().find("link"), std::string::npos);
    // With zero frames a request completes when it is made, so even a package without an asset
    // system can serve a whole bundle.
    pkg->SetLoadFrames(0);
    all = pkg->LoadAllAssetsAsync("ok.json");
    EXPECT_EQ(Names(all), std::vector<std::string>{"ok"});
    EXPECT_TRUE(log.Contains("gone.json"));
    EXPECT_TRUE(log.Contains("direct.json"));
}

TEST_F(DirectoryPackageTest, AFifoOrFolderInPlaceOfAFileIsRefusedWithoutWaiting) {
    // A FIFO nobody writes to would block a plain read forever.
    ASSERT_EQ(::mkfifo((dir / "manifest.json").c_str(), 0600), 0);
    auto fifoManifest = eng::DirectoryPackage::Open(dir.path());
    ASSERT_FALSE(fifoManifest);
    EXPECT_NE(fifoManifest.error().find("not a regular file"), std::string::npos) << fifoManifest.error();
    // The FIFO has to go before the manifest is written, since opening it for writing would wait
    // for a reader that never comes.
    fs::remove(dir / "manifest.json");

    Manifest(R"({"package":"P","bundles":[{"name":"b","assets":["ok.json","pipe.json","folder.json"]}]})");
    WriteFile(dir / "ok.json", "ok");
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.json");
    eng::test::LogCapture log;
    auto opened = eng::DirectoryPackage::Open(dir.path());
    ASSERT_TRUE(opened) << opened.error();
    // Opening the package does not look at the listed files, so the FIFO and the folder are
    // refused only when each is loaded, with an error on its own handle.
    for (const char* refused : {"pipe.json", "folder.json"}) {
        AssetHandle one = (*opened)->LoadAssetSync(refused);
        EXPECT_EQ(one.Status(), AssetStatus::Failed) << refused;
        EXPECT_NE(one.LastError().find("not a file"), std::string::npos) << one.LastError();
    }
    (*opened)->SetLoadFrames(0);
    AssetHandle all = (*opened)->LoadAllAssetsAsync("ok.json");
    EXPECT_EQ(Names(all), std::vector<std::string>{"ok"});
}

}  // namespace
