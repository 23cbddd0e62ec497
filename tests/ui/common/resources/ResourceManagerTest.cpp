// The resource manager: key paths, the cache, preloads, asynchronous loads and bundle files.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/codec/Zip.h"
#include "engine/scene/Scene.h"
#include "ui/common/resources/BuiltinResources.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

// Eight bytes of PNG signature and nine of filler make the 17. It cannot be decoded as a picture;
// the tests need only the signature, by which the texture's encoding is recognised.
const std::string kPng("\x89PNG\r\n\x1A\n-picture-", 17);

class ResourceManagerTest : public test::UiCommonTest {
protected:
    // The component is what works through the preload queue, frame by frame. The static loads run
    // without it, so only tests that need the queue, Unload or the bundle manifest create one.
    ResourceManager* MakeManager() {
        eng::SceneObject* obj = eng::SceneObject::Create("Resources");
        return obj->AddComponent<ResourceManager>();
    }
    static std::string P(std::string_view key) { return ResourceManager::PackagePath(key); }
};

TEST_F(ResourceManagerTest, KeysBecomePackagePaths) {
    struct Case {
        const char* resName;
        const char* assetName;
        const char* path;
    };
    // The two parts are joined with a slash, and an empty second part leaves the first as it is. A
    // leading AbRes is dropped so that it does not appear twice. Assets gets no such treatment, so
    // Assets/x ends up below the root as Assets/AbRes/Assets/x.
    const Case cases[] = {
        {"unit", "unit", "Assets/AbRes/unit/unit"},    {"unit/unit", "", "Assets/AbRes/unit/unit"},
        {"AbRes/ui/main", "", "Assets/AbRes/ui/main"}, {"AbRes", "x", "Assets/AbRes/x"},
        {"Assets/x", "", "Assets/AbRes/Assets/x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceManager::PackagePath(ResourceManager::JoinKey(c.resName, c.assetName)), c.path)
            << c.resName << " + " << c.assetName;
    }
}

TEST_F(ResourceManagerTest, SecondLoadIsServedFromTheCache) {
    auto* pkg = AddPackage({{"Assets/AbRes/unit/unit", "template"}});
    auto first = ResourceManager::Load<TextAsset>("unit", "unit");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "template");
    EXPECT_EQ(pkg->TotalReads(), 1);
    // The key is spelled in one piece here and in two parts above. Both give the same path, and
    // the cache goes by the path.
    auto second = ResourceManager::Load<TextAsset>("unit/unit");
    EXPECT_EQ(second, first);
    EXPECT_EQ(pkg->TotalReads(), 1) << "no package call for a cached path";
}

TEST_F(ResourceManagerTest, TypesDecideWhatALoadReturns) {
    auto* pkg = AddPackage({{P("t"), "text"}, {P("pic"), kPng}});
    ASSERT_NE(ResourceManager::Load<TextAsset>("t"), nullptr);
    // The cached object decides. A request for another type gives null and does not go back to the
    // package, so the first type loaded under a path settles it until the entry is unloaded.
    EXPECT_EQ(ResourceManager::Load<Texture>("t"), nullptr) << "cached as text, asked as texture";
    EXPECT_EQ(pkg->Reads(P("t")), 1) << "no new load for another type";

    EXPECT_EQ(ResourceManager::Load<TextAsset>("pic"), nullptr) << "a picture is no text asset";
    // Had the mismatched object been stored, the texture load below would depend on which request
    // came first.
    EXPECT_FALSE(ResourceManager::IsCached(P("pic"))) << "an object of another type is not cached";
    auto tex = ResourceManager::Load<Texture>("pic");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->encoding(), Texture::Encoding::Png);
    // ResObject is the common base, so asking for it accepts whatever is cached, here the same
    // texture.
    EXPECT_EQ(ResourceManager::Load<ResObject>("pic"), tex);
}

TEST_F(ResourceManagerTest, MissingAssetLogsNothingAndIsTriedAgain) {
    auto* pkg = AddPackage({{P("later"), "x"}});
    // The path was listed when the package was made and now has no content. That is a different
    // miss from the key below, which the package has never heard of.
    pkg->Erase(P("later"));
    SetDebugMode(true);  // even with every error shown, a miss writes nothing
    eng::test::LogCapture log;
    EXPECT_EQ(ResourceManager::Load<TextAsset>("nothing/here"), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
    EXPECT_FALSE(ResourceManager::IsCached(P("nothing/here")));

    EXPECT_EQ(ResourceManager::Load<TextAsset>("later"), nullptr);
    pkg->SetBytes(P("later"), "arrived");
    auto obj = ResourceManager::Load<TextAsset>("later");
    ASSERT_NE(obj, nullptr) << "nothing was cached, so the next call tries again";
    EXPECT_EQ(obj->text(), "arrived");
}

TEST_F(ResourceManagerTest, BuiltinResourcesAreCachedUnderTheJoinedKey) {
    // Counts how often the factory runs, which tells a cache hit from a new object. The factory
    // holds this local by reference, so it is unregistered before the test ends.
    int made = 0;
    BuiltinResources::Register("Test/Builtin/item", [&made] {
        ++made;
        return std::make_shared<TextAsset>("Test/Builtin/item", "builtin");
    });
    auto a = ResourceManager::LoadResource<TextAsset>("Test/Builtin", "item");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ResourceManager::LoadResource<TextAsset>("Test/Builtin/item"), a);
    EXPECT_EQ(made, 1);
    // Builtin objects are cached under the joined key itself, without the Assets/AbRes prefix that
    // package assets get.
    EXPECT_TRUE(ResourceManager::IsCached("Test/Builtin/item"));

    // Unload is a member function and needs a manager, unlike the static loads above.
    ResourceManager* mgr = MakeManager();
    mgr->Unload("");
    EXPECT_TRUE(ResourceManager::IsCached("Test/Builtin/item")) << "an empty key changes nothing";
    mgr->Unload("Test/Builtin/item");
    auto b = ResourceManager::LoadResource<TextAsset>("Test/Builtin/item");
    // `a` still holds the first object, so its address cannot be reused and differing pointers
    // really mean a new object.
    EXPECT_NE(b, a);
    EXPECT_EQ(made, 2) << "loaded again after Unload";
    BuiltinResources::Unregister("Test/Builtin/item");
}

TEST_F(ResourceManagerTest, ADestroyedCachedObjectIsLoadedAfresh) {
    int made = 0;
    BuiltinResources::Register("Test/Builtin/gone", [&made] {
        ++made;
        return std::make_shared<TextAsset>("Test/Builtin/gone", "builtin");
    });
    auto a = ResourceManager::LoadResource<TextAsset>("Test/Builtin/gone");
    ASSERT_NE(a, nullptr);
    a->DestroyObject();  // destroyed by its user while cached, without a manager to unload it
    // The cache still has an entry for the key, but its object is dead. The load has to test for
    // that and run the factory again, or the caller would receive a destroyed object.
    auto b = ResourceManager::LoadResource<TextAsset>("Test/Builtin/gone");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsAlive());
    EXPECT_EQ(made, 2);
    // The new object has replaced the dead one in the cache, so the factory does not run on every
    // later call.
    EXPECT_EQ(ResourceManager::LoadResource<TextAsset>("Test/Builtin/gone"), b);
    BuiltinResources::Unregister("Test/Builtin/gone");
}

TEST_F(ResourceManagerTest, PreloadsRunNewestFirstOneAtATime) {
    auto* pkg = AddPackage({{P("a"), "A"}, {P("b"), "B"}, {P("c"), "C"}});
    MakeManager();
    // AsyncLoad takes the full package path, whereas Load takes the short key and builds the path
    // itself. A short key here would be queued under a different name.
    ResourceManager::AsyncLoad(P("a"));
    ResourceManager::AsyncLoad(P("b"));
    ResourceManager::AsyncLoad(P("c"));
    // Waiting entries count as loading even before a frame has run, so a caller can start waiting
    // at once.
    EXPECT_TRUE(ResourceManager::IsAsyncLoading());
    ASSERT_TRUE(h.RunUntil([] { return !ResourceManager::IsAsyncLoading(); }, 50));
    // The last key queued is the first one read. Queued as a, b, c, they are read as c, b, a.
    EXPECT_EQ(pkg->ReadOrder(), (std::vector<std::string>{P("c"), P("b"), P("a")}));
    EXPECT_EQ(ResourceManager::Load<TextAsset>("a")->text(), "A");
    EXPECT_EQ(pkg->TotalReads(), 3) << "preloaded objects are served from the cache";
}

TEST_F(ResourceManagerTest, AsyncLoadIsIgnoredWithoutComponentOrForCachedKeys) {
    AddPackage({{P("a"), "A"}});
    // Without a component nobody would work through the queue, so the key is dropped, not kept for
    // a manager made later.
    ResourceManager::AsyncLoad(P("a"));
    EXPECT_EQ(ResourceManager::QueuedCount(), 0u) << "no component: dropped";
    MakeManager();
    ASSERT_NE(ResourceManager::Load<TextAsset>("a"), nullptr);
    ResourceManager::AsyncLoad(P("a"));
    EXPECT_EQ(ResourceManager::QueuedCount(), 0u) << "already cached";
    // The package has no x, yet the key is accepted: at this point only the component and the
    // cache are looked at. No frame runs, so both entries are still waiting when they are counted.
    ResourceManager::AsyncLoad(P("x"));
    ResourceManager::AsyncLoad(P("x"));
    EXPECT_EQ(ResourceManager::QueuedCount(), 2u) << "a queued key is queued again";
}

TEST_F(ResourceManagerTest, KeyCachedMeanwhileIsSkippedWithoutAFrame) {
    auto* pkg = AddPackage({{P("a"), "A"}, {P("b"), "B"}});
    MakeManager();
    ResourceManager::AsyncLoad(P("a"));
    // b is queued last and so is taken first. That leaves a time to be cached by the direct load
    // before its turn comes.
    ResourceManager::AsyncLoad(P("b"));
    ASSERT_NE(ResourceManager::Load<TextAsset>("a"), nullptr);  // cached before the worker gets to it
    h.Frame();                                                  // the worker starts b
    ASSERT_TRUE(ResourceManager::IsAsyncLoading());
    h.Frame();  // b completes; a is skipped and the queue found empty in the same frame
    EXPECT_TRUE(ResourceManager::IsCached(P("b")));
    EXPECT_FALSE(ResourceManager::IsAsyncLoading());
    // The single read is the direct load; the queue did not ask the package for a again.
    EXPECT_EQ(pkg->Reads(P("a")), 1);
}

TEST_F(ResourceManagerTest, LeftCountAddsTheUnfinishedPartOfTheLoadInFlight) {
    // The 5 makes each load take five frames, so the progress in between can be seen.
    AddPackage({{P("a"), "A"}, {P("b"), "B"}, {P("c"), "C"}, {P("d"), "D"}}, 5);
    MakeManager();
    for (const char* k : {"a", "b", "c", "d"}) {
        ResourceManager::AsyncLoad(P(k));
    }
    // Nothing has started yet, so the four waiting keys count as one each.
    EXPECT_FLOAT_EQ(ResourceManager::AsyncLeftCnt(), 4.0f);
    h.Frame();  // d in flight, progress 0
    h.RunFrames(2);
    // After two of its five frames, d is 0.4 done. Three waiting keys and the remaining 0.6 make
    // 3.6.
    EXPECT_NEAR(ResourceManager::AsyncLeftCnt(), 3.6f, 1e-5);
}

TEST_F(ResourceManagerTest, SlowPreloadIsAbandonedAfterTwoRealSeconds) {
    AddPackage({{P("fast"), "F"}, {P("slow"), "S"}}, 5);
    MakeManager();
    ResourceManager::AsyncLoad(P("fast"));
    // Queued second and therefore started first, which leaves fast waiting behind it.
    ResourceManager::AsyncLoad(P("slow"));
    h.Frame();              // slow starts
    // The limit is measured in real time, not in frames or progress. A single long frame is enough
    // to use it up, even though the load itself would have needed only a few more frames.
    h.time().Advance(2.5);  // a hitch: more than 2 s of real time pass before the next frame
    h.Frame();              // slow is abandoned, fast starts in this same frame
    EXPECT_EQ(ResourceManager::QueuedCount(), 0u);
    EXPECT_TRUE(ResourceManager::IsAsyncLoading());
    // The queue is empty and the load in flight has made no progress, so 0 + 1 remains. Any
    // progress of the abandoned load is gone from the sum.
    EXPECT_FLOAT_EQ(ResourceManager::AsyncLeftCnt(), 1.0f) << "fast has just started";
    ASSERT_TRUE(h.RunUntil([] { return !ResourceManager::IsAsyncLoading(); }, 50));
    EXPECT_TRUE(ResourceManager::IsCached(P("fast")));
    h.RunFrames(10);  // the abandoned request completes in the package, unheeded
    EXPECT_FALSE(ResourceManager::IsCached(P("slow"))) << "an abandoned preload is never stored";
}

TEST_F(ResourceManagerTest, PreloadThatFoundNothingIsNotCachedAsNothing) {
    auto* pkg = AddPackage({{P("gone"), "x"}});
    // Two kinds of miss go through the queue: a path that is listed but has no content, and below
    // it one that was never listed. Neither may hold up the worker.
    pkg->Erase(P("gone"));
    MakeManager();
    eng::test::LogCapture log;
    ResourceManager::AsyncLoad(P("gone"));
    ResourceManager::AsyncLoad(P("never/listed"));
    ASSERT_TRUE(h.RunUntil([] { return !ResourceManager::IsAsyncLoading(); }, 50));
    EXPECT_FALSE(ResourceManager::IsCached(P("gone")));
    EXPECT_FALSE(ResourceManager::IsCached(P("never/listed")));
    // If the failed preload had stored an empty entry, this load would be answered from the cache
    // and never see the new bytes.
    pkg->SetBytes(P("gone"), "back");
    ASSERT_NE(ResourceManager::Load<TextAsset>("gone"), nullptr) << "a later load finds it";
}

TEST_F(ResourceManagerTest, DisabledComponentPausesTheQueue) {
    AddPackage({{P("a"), "A"}});
    ResourceManager* mgr = MakeManager();
    mgr->SetEnabled(false);
    // A disabled component still accepts keys; it just does not work on them. This differs from
    // having no component at all, where the key is dropped.
    ResourceManager::AsyncLoad(P("a"));
    h.RunFrames(5);
    EXPECT_EQ(ResourceManager::QueuedCount(), 1u) << "the queue survives a stop";
    // Enabling takes the work up again with the key queued during the pause, without another
    // AsyncLoad.
    mgr->SetEnabled(true);
    ASSERT_TRUE(h.RunUntil([] { return ResourceManager::IsCached(P("a")); }, 50));
}

TEST_F(ResourceManagerTest, UnloadUnusedKeepsTheCacheUnloadAllDropsIt) {
    AddPackage({{P("a"), "A"}});
    MakeManager();
    ASSERT_NE(ResourceManager::Load<TextAsset>("a"), nullptr);
    ResourceManager::AsyncLoad(P("q1"));
    // Both calls empty the queue. The difference is the cache, which this one keeps and UnloadAll
    // clears, so the key is queued anew before the second call.
    ResourceManager::UnloadUnused();
    EXPECT_EQ(ResourceManager::QueuedCount(), 0u);
    EXPECT_TRUE(ResourceManager::IsCached(P("a")));
    ResourceManager::AsyncLoad(P("q2"));
    ResourceManager::UnloadAll();
    EXPECT_EQ(ResourceManager::QueuedCount(), 0u);
    EXPECT_FALSE(ResourceManager::IsCached(P("a")));
}

TEST_F(ResourceManagerTest, UncachedSyncAndAsyncLoads) {
    auto* pkg = AddPackage({{P("t"), "text"}, {P("pic"), kPng}}, 3);
    EXPECT_NE(ResourceManager::LoadSync(P("t"), std::type_identity<TextAsset>{}), nullptr);
    // The wrong type gives null only after the asset was read. That read is one of the three
    // counted below.
    EXPECT_EQ(ResourceManager::LoadSync(P("t"), std::type_identity<Texture>{}), nullptr);
    EXPECT_NE(ResourceManager::LoadSync(P("t")), nullptr);
    EXPECT_NE(ResourceManager::LoadSync<Texture>(P("pic")), nullptr);
    EXPECT_FALSE(ResourceManager::IsCached(P("t")));
    EXPECT_EQ(pkg->Reads(P("t")), 3) << "LoadSync never caches";

    ResLoadHandle tex = ResourceManager::LoadAsync<Texture>(P("pic"), 1);
    ResLoadHandle wrong = ResourceManager::LoadAsync<Texture>(P("t"));
    EXPECT_FALSE(tex.IsDone());
    // The package was made with loads of three frames, so both requests are complete after exactly
    // that many.
    h.RunFrames(3);
    ASSERT_TRUE(tex.IsDone());
    EXPECT_NE(tex.ObjectAs<Texture>(), nullptr);
    ASSERT_TRUE(wrong.IsDone());
    // A finished handle does not promise an object. A caller has to check the object as well as
    // IsDone.
    EXPECT_EQ(wrong.Object(), nullptr) << "a text asset is no texture";

    // There is nothing to wait for, so a loop that waits on IsDone ends immediately instead of
    // hanging on a load that never began.
    ResLoadHandle missing = ResourceManager::LoadAsync(P("not/there"));
    EXPECT_TRUE(missing.IsDone()) << "a load that cannot start is done at once";
    EXPECT_EQ(missing.Object(), nullptr);
}

TEST_F(ResourceManagerTest, BoundPackageServesTheManagersOwnLoads) {
    // The package added first serves as the default until the manager has set up its own, so the
    // order of these two lines matters.
    AddPackage({{P("other"), "other"}}, 1, "Other");
    AddPackage({{P("own"), "own"}}, 1);
    ResourceManager* mgr = MakeManager();
    EXPECT_EQ(ResourceManager::LoadSync(P("own")), nullptr) << "unbound: the default package (Other) serves";
    auto& runner = h.GetEngine().Get<eng::RoutineRunner>();
    // InitializeAssets is a routine and does its work only while the runner steps it through
    // frames. Calling it without starting it would bind nothing.
    auto task = runner.Start(mgr->InitializeAssets());
    ASSERT_TRUE(h.RunUntil([&] { return !runner.IsRunning(task); }, 5));
    EXPECT_EQ(eng::AssetSystem::Get().DefaultPackage()->Name(), "DefaultPackage");
    EXPECT_NE(ResourceManager::LoadSync(P("own")), nullptr);
}

/// Writes a bundle file (a zip archive) with the given entries under the bundle folder.
void WriteBundle(const std::string& rel, const std::vector<std::pair<std::string, std::string>>& entries) {
    // The name is appended to the root as it stands, so it has to be relative. The ASSERT checks
    // below leave only this helper when they fail, not the calling test.
    const std::string path = ResourceManager::AssetBundleRootPath() + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto writer = eng::codec::ZipWriter::Create(path);
    ASSERT_TRUE(writer.ok()) << writer.error();
    for (const auto& [name, data] : entries) {
        ASSERT_TRUE(writer.value().Add(name, eng::codec::AsBytes(data), {}).ok());
    }
    // Closing writes the directory at the end of the archive, without which a reader cannot open
    // the file.
    ASSERT_TRUE(writer.value().Close().ok());
}

TEST_F(ResourceManagerTest, BundleFilesOpenWithTheirDependenciesOnce) {
    // rm_dep2.ab is needed by rm_main.ab both directly and through rm_dep1.ab, so it would be
    // opened twice if opened bundles were not remembered. The other entries form a loop of two and
    // a bundle that depends on itself.
    eng::PackageManifest m;
    m.package = "bundles";
    m.bundles = {{"rm_main.ab", {"rm_dep1.ab", "rm_dep2.ab"}, {}},
                 {"rm_dep1.ab", {"rm_dep2.ab"}, {}},
                 {"rm_dep2.ab", {}, {}},
                 {"rm_cyc_a.ab", {"rm_cyc_b.ab"}, {}},
                 {"rm_cyc_b.ab", {"rm_cyc_a.ab"}, {}},
                 {"rm_self.ab", {"rm_self.ab"}, {}}};
    // The manifest is itself an entry in a bundle, the one named "ab". It has to be on disk before
    // MakeManager below, because the manager reads it when it is created.
    WriteBundle("ab", {{std::string(AssetBundle::kManifestEntry), m.ToJson()}});
    for (const char* name : {"rm_main.ab", "rm_dep1.ab", "rm_dep2.ab", "rm_cyc_a.ab", "rm_cyc_b.ab", "rm_self.ab"}) {
        // Each bundle's text holds its own name, so a mix-up between bundles would show in the
        // content.
        WriteBundle(name, {{"hello.txt", std::string("from ") + name}});
    }
    MakeManager();  // reads the manifest

    auto main = ResourceManager::LoadAssetBundle("rm_main.ab");
    ASSERT_NE(main, nullptr);
    auto hello = std::dynamic_pointer_cast<TextAsset>(main->LoadAsset("hello.txt"));
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->text(), "from rm_main.ab");

    // The dependencies were opened first and are remembered: gone from disk, still there.
    std::filesystem::remove(ResourceManager::AssetBundleRootPath() + "rm_dep2.ab");
    EXPECT_NE(ResourceManager::LoadAssetBundle("rm_dep2.ab"), nullptr);
    // An opened bundle is handed out again as the same object, so its users share it.
    EXPECT_EQ(ResourceManager::LoadAssetBundle("rm_main.ab"), main);

    // Cycles end: every bundle of the cycle opens once.
    EXPECT_NE(ResourceManager::LoadAssetBundle("rm_cyc_a.ab"), nullptr);
    // Opening rm_cyc_a.ab follows the dependency to b and from there back to a. It ends because a
    // bundle already being dealt with is not entered again.
    EXPECT_NE(ResourceManager::LoadAssetBundle("rm_cyc_b.ab"), nullptr);
    // The shortest loop, a bundle listed as its own dependency, must not keep it from opening.
    EXPECT_NE(ResourceManager::LoadAssetBundle("rm_self.ab"), nullptr);
}

TEST_F(ResourceManagerTest, MissingBrokenAndUnsafeBundleFiles) {
    EXPECT_EQ(ResourceManager::LoadAssetBundle("rm_missing.ab"), nullptr);
    // The file now exists and is a valid archive, yet the next call still gives null. A miss is
    // final for that name, so a bundle has to be in place before it is first asked for.
    WriteBundle("rm_missing.ab", {{"x", "y"}});
    EXPECT_EQ(ResourceManager::LoadAssetBundle("rm_missing.ab"), nullptr) << "remembered as missing";

    const std::string broken = ResourceManager::AssetBundleRootPath() + "rm_broken.ab";
    std::filesystem::create_directories(ResourceManager::AssetBundleRootPath());
    // This file exists, so the null below comes from its content and not from a missing path.
    ASSERT_TRUE(eng::Files::WriteAtomic(broken, "not a zip archive"));
    EXPECT_EQ(ResourceManager::LoadAssetBundle("rm_broken.ab"), nullptr);

    SetDebugMode(true);
    // Capture starts after the missing and broken files were tried, so the two errors counted
    // below belong to the two refused names alone. One climbs out of the bundle folder and the
    // other is absolute.
    eng::test::LogCapture log;
    EXPECT_EQ(ResourceManager::LoadAssetBundle("../outside.ab"), nullptr);
    EXPECT_EQ(ResourceManager::LoadAssetBundle("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Error), 2u);
}

// A small template: a card at (1, 2, 3) with one child.
const char* const kCardLayout = R"({"name":"Card","transform":{"position":[1,2,3]},"children":[{"name":"Icon"}]})";

TEST_F(ResourceManagerTest, LayoutAssetsLoadAsTemplatesOutsideTheScene) {
    auto* pkg = AddPackage({{P("ui/card.layout"), kCardLayout}, {P("ui/plain"), "text"}});
    // Without a type argument Load gives the root object of the template. The pointer belongs to
    // the cached asset, so the caller must not treat it as its own object.
    eng::SceneObject* card = ResourceManager::Load("ui/card");
    ASSERT_NE(card, nullptr) << "a key without the extension finds the layout asset";
    EXPECT_TRUE(card->IsTemplate());
    EXPECT_EQ(card->name(), "Card");
    EXPECT_NE(card->FindChild("Icon"), nullptr);
    EXPECT_EQ(eng::SceneObject::Find("Card"), nullptr) << "a template is not part of the scene";
    EXPECT_EQ(pkg->Reads(P("ui/card.layout")), 1);

    // All three forms run here, before the loop, and must lead to the one cached tree.
    const std::pair<const char*, eng::SceneObject*> again[] = {
        {"the same key", ResourceManager::Load("ui/card")},
        {"joined from two parts", ResourceManager::Load("ui", "card")},
        {"as the template object", ResourceManager::Load<TemplateObject>("ui/card")->root()},
    };
    for (const auto& [what, obj] : again) {
        EXPECT_EQ(obj, card) << what;
    }
    EXPECT_EQ(pkg->Reads(P("ui/card.layout")), 1) << "served from the cache";
    EXPECT_EQ(ResourceManager::Load<TextAsset>("ui/card"), nullptr) << "cached as a template";
    // The key exists and has content, but no template can come from it. The typed load after it
    // still succeeds, so the failed attempt did not block the key.
    EXPECT_EQ(ResourceManager::Load("ui/plain"), nullptr) << "a text asset is no template";
    EXPECT_NE(ResourceManager::Load<TextAsset>("ui/plain"), nullptr);

    // LoadAsync passes by the cache in both directions. It reads the layout again and builds a
    // second tree, which is why its root differs from `card` although the key is the same.
    ResLoadHandle async = ResourceManager::LoadAsync<TemplateObject>(P("ui/card"));
    ASSERT_TRUE(h.RunUntil([&] { return async.IsDone(); }, 10));
    ASSERT_NE(async.ObjectAs<TemplateObject>(), nullptr);
    EXPECT_TRUE(async.ObjectAs<TemplateObject>()->root()->IsTemplate()) << "an uncached load builds its own";
    EXPECT_NE(async.ObjectAs<TemplateObject>()->root(), card);
}

TEST_F(ResourceManagerTest, ABrokenLayoutGivesNothingAndIsTriedAgain) {
    // The JSON breaks off after the first name, so parsing fails while the asset itself is found
    // and read.
    auto* pkg = AddPackage({{P("ui/bad.layout"), "{\"name\": "}});
    eng::test::LogCapture log;
    EXPECT_EQ(ResourceManager::Load("ui/bad"), nullptr);
    EXPECT_TRUE(log.Contains("layout asset 'Assets/AbRes/ui/bad.layout' dropped"));
    // The cache entry would go under the key without the extension, so that is the name to look
    // for.
    EXPECT_FALSE(ResourceManager::IsCached(P("ui/bad")));
    pkg->SetBytes(P("ui/bad.layout"), kCardLayout);
    EXPECT_NE(ResourceManager::Load("ui/bad"), nullptr);
}

TEST_F(ResourceManagerTest, BuiltinLayoutsLoadAsTemplates) {
    // The layout is registered with its extension and found without it, as with package assets,
    // but no package or path prefix is involved.
    BuiltinResources::RegisterBytes("Common/Item.layout", kCardLayout);
    eng::SceneObject* item = ResourceManager::LoadResource("Common/Item");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsTemplate());
    EXPECT_EQ(ResourceManager::LoadResource("Common", "Item"), item);
    EXPECT_EQ(ResourceManager::LoadResource("Common/None"), nullptr);
}

TEST_F(ResourceManagerTest, ATemplateGoesWithItsLastHolder) {
    AddPackage({{P("ui/card.layout"), kCardLayout}});
    // The Ref does not keep the object alive and turns false once it is destroyed, so it can be
    // tested after the tree has gone. A plain pointer could not.
    eng::Ref<eng::SceneObject> first = ResourceManager::Load("ui/card");
    ASSERT_TRUE(first);
    std::shared_ptr<TemplateObject> held = ResourceManager::Load<TemplateObject>("ui/card");
    // Clears the cache's hold on the asset. `held` is now the last owner, and the tree lives as
    // long as it does.
    ResourceManager::UnloadAll();
    EXPECT_TRUE(first) << "still held";
    held.reset();
    EXPECT_FALSE(first) << "the tree goes with the asset";
    // The cache was emptied, so this builds a new tree from the layout and does not hand out the
    // destroyed one.
    eng::SceneObject* second = ResourceManager::Load("ui/card");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
}

}  // namespace
}  // namespace wendle
