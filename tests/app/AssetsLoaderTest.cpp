// The asset loading front: packages by flag, the shared and raw-file handles, asset information,
// and the preloader of path lists.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/ObjectLoader.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// Runs the loader against in-memory packages inside an engine harness. The constructor fills
// "DefaultPackage" with two text files, and AddPackage supplies further packages when a test needs
// them. A request returns its handle at once; the package finishes the load some frames later, so
// tests step the harness until the handle is done and then read the object. Pending counts taken
// before the first frame show whether two requests share one load. Routines such as LoadBaseInfo
// go through Run, which steps frames until they end.
class AssetsLoaderTest : public ::testing::Test {
protected:
    AssetsLoaderTest() {
        eng::Logger::SetConsole(false);
        def = AddPackage("DefaultPackage", {{"Assets/UI/a.txt", "A"}, {"Assets/UI/b.txt", "B"}});
    }
    // Files every entry under the group "main". The asset system takes ownership through the moved
    // unique_ptr, and the plain pointer returned is for watching the package, for example its
    // PendingCount. The cast back is valid because the object handed in is a MemoryPackage. With
    // the default of 2 frames a load is still pending right after its request.
    eng::MemoryPackage* AddPackage(const std::string& name, std::vector<std::pair<std::string, std::string>> files,
                                   int frames = 2) {
        auto pkg = std::make_unique<eng::MemoryPackage>(name);
        for (auto& [location, bytes] : files) {
            pkg->Add("main", location, bytes);
        }
        pkg->SetLoadFrames(frames);
        return static_cast<eng::MemoryPackage*>(assets.AddPackage(std::move(pkg)));
    }
    // Allows the routine 50 frames. A failed ASSERT here returns from this helper alone, so the
    // calling test still goes on to its next line.
    void Run(eng::Routine routine) {
        auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
        eng::RoutineHandle handle = runner.Start(std::move(routine));
        ASSERT_TRUE(h.RunUntil([&] { return !runner.IsRunning(handle); }, 50));
    }

    // Declared first because the assets reference below is taken from its engine. Members are
    // destroyed in reverse order, so the loader and the manager go before the engine.
    eng::test::EngineHarness h;
    eng::AssetSystem& assets = h.GetEngine().Get<eng::AssetSystem>();
    eng::MemoryPackage* def = nullptr;
    CObjectManager mgr;
    std::shared_ptr<AssetsLoader> loader = mgr.CreateSingleT<AssetsLoader>();
};

TEST_F(AssetsLoaderTest, APathLoadsFromTheDefaultPackageOrFromBasePackageAndNothingWithoutOne) {
    struct Case {
        const char* what;
        const char* path;
        bool useDefault;
        bool basePackage;  // "BasePackage" exists
        bool handle;
    };
    // The order of the rows matters. The second row needs "BasePackage" to be absent, and the
    // third row is the first to add it; from then on the package stays for the rest of the loop.
    const Case cases[] = {
        {"default package", "Assets/UI/a.txt", true, false, true},
        {"no BasePackage yet", "Assets/UI/a.txt", false, false, false},
        {"empty path", "", true, true, false},
        {"BasePackage", "Assets/Base/login.txt", false, true, true},
        {"empty path, BasePackage", "", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.basePackage && !assets.GetPackage("BasePackage")) {
            AddPackage("BasePackage", {{"Assets/Base/login.txt", "L"}});
        }
        ResLoadHandle handle = loader->AsyncLoad(c.path, c.useDefault);
        ASSERT_EQ(handle.IsValid(), c.handle);
        if (c.handle) {
            ASSERT_TRUE(h.RunUntil([&] { return handle.IsDone(); }, 10));
            auto text = handle.ObjectAs<TextAsset>();
            ASSERT_NE(text, nullptr);
            // The two packages hold different bytes, so the text tells which one served the path:
            // "A" comes from the default package and "L" from BasePackage.
            EXPECT_EQ(text->text(), c.useDefault ? "A" : "L");
        } else {
            // A wait on a load that cannot start must end, not hang.
            EXPECT_TRUE(handle.IsDone());
            EXPECT_TRUE(handle.IsFailed());
            EXPECT_EQ(handle.Object(), nullptr);
        }
    }
    EXPECT_FALSE(loader->IsLoadedAsset("Assets/UI/a.txt")) << "a plain load is the caller's, not cached";
}

TEST_F(AssetsLoaderTest, TheTypedFormGivesNoObjectOfAnotherClass) {
    ResLoadHandle asText = loader->AsyncLoad<TextAsset>("Assets/UI/a.txt", true);
    // The file holds text, so this request finishes without a Texture. Callers of the typed form
    // have to check the object itself, since IsFailed stays false for a mismatch of class.
    ResLoadHandle asTexture = loader->AsyncLoad<Texture>("Assets/UI/a.txt", true);
    ASSERT_TRUE(h.RunUntil([&] { return asText.IsDone() && asTexture.IsDone(); }, 10));
    EXPECT_NE(asText.Object(), nullptr);
    EXPECT_EQ(asTexture.Object(), nullptr);
    EXPECT_FALSE(asTexture.IsFailed()) << "an object of another class is no failed load";
}

TEST_F(AssetsLoaderTest, SharedHandlesAreOnePerPathAndAFailedOneLoadsAgain) {
    ResLoadHandle first = loader->AsyncLoadFromCache("Assets/UI/a.txt");
    ResLoadHandle second = loader->AsyncLoadFromCache("Assets/UI/a.txt");
    EXPECT_TRUE(first.SameLoad(second));
    EXPECT_EQ(def->PendingCount(), 1u) << "one load for both requests";
    // No frame has run yet, so the load is still pending here. The answer tells that a shared
    // handle is held for the path, not that the asset is ready.
    EXPECT_TRUE(loader->IsLoadedAsset("Assets/UI/a.txt"));
    EXPECT_FALSE(loader->IsLoadedAsset("Assets/UI/b.txt"));
    EXPECT_FALSE(loader->AsyncLoadFromCache("").IsValid());
    ASSERT_TRUE(h.RunUntil([&] { return first.IsDone(); }, 10));
    EXPECT_TRUE(loader->AsyncLoadFromCache("Assets/UI/a.txt").SameLoad(first)) << "kept once loaded";

    // The package does not hold this path yet, so the load ends as failed and gives the shared map
    // a handle that must not be reused.
    ResLoadHandle missing = loader->AsyncLoadFromCache("Assets/UI/late.txt");
    ASSERT_TRUE(h.RunUntil([&] { return missing.IsDone(); }, 10));
    EXPECT_TRUE(missing.IsFailed());
    EXPECT_FALSE(loader->AsyncLoadFromCache("Assets/UI/late.txt").SameLoad(missing))
        << "a failed shared handle is dropped and the load starts again";
    // The file appears only now. Had the failed handle stayed shared, the request below would have
    // returned it and the text could not be read without a restart.
    def->Add("main", "Assets/UI/late.txt", "late");
    ResLoadHandle again = loader->AsyncLoadFromCache("Assets/UI/late.txt");
    ASSERT_TRUE(h.RunUntil([&] { return again.IsDone(); }, 10));
    ASSERT_NE(again.ObjectAs<TextAsset>(), nullptr);
    EXPECT_EQ(again.ObjectAs<TextAsset>()->text(), "late");
}

TEST_F(AssetsLoaderTest, RawFilesLoadFromRawfileOncePerPath) {
    EXPECT_FALSE(loader->AsyncLoadRawFile("Assets/Raw/data.bin").IsValid()) << "no package \"rawfile\" yet";
    // The length is given because the data begins with a zero byte; built from the literal alone,
    // the string would end there and be empty.
    eng::MemoryPackage* raw = AddPackage("rawfile", {{"Assets/Raw/data.bin", std::string("\0\1\2", 3)}});
    eng::AssetHandle first = loader->AsyncLoadRawFile("Assets/Raw/data.bin");
    eng::AssetHandle second = loader->AsyncLoadRawFile("Assets/Raw/data.bin");
    EXPECT_TRUE(first.IsRawFile());
    EXPECT_EQ(raw->PendingCount(), 1u);
    // The wait is on the second handle while the bytes are read from the first, which works
    // because both stand for the same load.
    ASSERT_TRUE(h.RunUntil([&] { return second.IsDone(); }, 10));
    ASSERT_NE(first.AssetObject(), nullptr);
    EXPECT_EQ(first.AssetObject()->Bytes(), std::string("\0\1\2", 3));
}

TEST_F(AssetsLoaderTest, AnAssetExistsWhenTheDefaultPackageKnowsIt) {
    struct Case {
        const char* path;
        bool exists;
    };
    // No frame runs in this test, so the answer has to come straight from the package's
    // information, without waiting for a load.
    for (const Case& c : {Case{"Assets/UI/a.txt", true}, Case{"Assets/UI/none.txt", false}, Case{"", false}}) {
        EXPECT_EQ(loader->CheckAssetExist(c.path), c.exists) << c.path;
    }
    assets.RemovePackage("DefaultPackage");
    EXPECT_FALSE(loader->CheckAssetExist("Assets/UI/a.txt")) << "no default package, no information";
}

TEST_F(AssetsLoaderTest, BaseInfoSetsTheFlagAndDisposalKeepsTheHandles) {
    EXPECT_FALSE(loader->isInit());
    Run(loader->LoadBaseInfo());
    EXPECT_TRUE(loader->isInit());
    ResLoadHandle shared = loader->AsyncLoadFromCache("Assets/UI/a.txt");
    int steps = 0;
    // The closure must be a named variable: a lambda coroutine reads its captures from the closure
    // object, which therefore has to outlive the running routine.
    auto loop = [&]() -> eng::Routine {
        for (;;) {
            ++steps;
            co_await eng::NextFrame{};
        }
    };
    loader->StartCoroutine(loop());
    loader->Dispose();
    EXPECT_TRUE(loader->isdisposed);
    EXPECT_TRUE(loader->IsDisposed());
    h.Frame();
    // The single step comes from StartCoroutine, which runs the routine up to its first co_await.
    // A routine that survived Dispose would have made it 2 in the frame above.
    EXPECT_EQ(steps, 1) << "the loader's routines stop";
    EXPECT_TRUE(loader->IsLoadedAsset("Assets/UI/a.txt")) << "the handle maps are kept";
    // The manager no longer hands the loader out. The object itself still lives through the
    // fixture's shared_ptr, which is why its maps could be asked above.
    EXPECT_EQ(mgr.GetSingleT<AssetsLoader>(), nullptr);
}

TEST_F(AssetsLoaderTest, ThePreloaderStartsEachPathOnceAndWaitsAFrameForAnEmptyOne) {
    // The preloader is passed no loader by argument, so the fixture's loader is put into the
    // global slot beforehand.
    Global::asset_loader_plus() = loader;
    def->SetLoadFrames(100);  // every load started stays pending, so the requests can be counted
    EXPECT_EQ(ObjectLoader::Instance()->PreLoaded(), nullptr);
    const int64_t start = h.GetEngine().GetClock().FrameCount();
    // Traced through: a starts, the empty path waits a frame, b starts, a is skipped, the second
    // empty path waits a frame, b is skipped, and one closing frame makes 3. The routine does not
    // wait for the loads, which would need 100 frames and exceed the 50 that Run allows.
    Run(ObjectLoader::Instance()->LoadObjWithStringArray(
        {"Assets/UI/a.txt", "", "Assets/UI/b.txt", "Assets/UI/a.txt", "", "Assets/UI/b.txt"}));
    EXPECT_EQ(h.GetEngine().GetClock().FrameCount() - start, 3) << "two empty paths and the last frame";
    const auto* started = ObjectLoader::Instance()->PreLoaded();
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->size(), 2u);
    EXPECT_TRUE(started->contains("Assets/UI/a.txt"));
    EXPECT_EQ(def->PendingCount(), 2u) << "one load per path";
    Run(ObjectLoader::Instance()->LoadObjWithStringArray({"Assets/UI/a.txt"}));
    // Read through the pointer obtained before the second run, so the preloader has to keep one
    // set across runs instead of building a new one for each list.
    EXPECT_EQ(started->size(), 2u) << "a path started before is not started again";
}

}  // namespace
}  // namespace wendle::test
