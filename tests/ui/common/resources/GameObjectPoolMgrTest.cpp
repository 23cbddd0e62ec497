// The keyed pools by resource key: handing out and back, pre-allocation, stripped templates,
// clearing, and the sprite cache of packaged pictures.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/codec/Picture.h"
#include "engine/scene/Transform.h"
#include "ui/common/resources/GameObjectPoolMgr.h"
#include "ui/common/UiCommonFixture.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

using Pool = GameObjectPoolMgr::GameObjectPool;

// Compares each axis on its own instead of the distance, which is enough for positions and scales
// that went through float arithmetic.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// A unit whose tree holds parts for high quality at several depths.
const char* const kUnit = R"({"name":"Unit","transform":{"position":[7,8,9]},"children":[
  {"name":"Body","children":[{"name":"Body_high"}]},
  {"name":"Shadow_high","children":[{"name":"Deep"}]},
  {"name":"Arm","children":[{"name":"Glow_high"},{"name":"Hand"}]}]})";

class GameObjectPoolMgrTest : public test::UiCommonTest {
protected:
    GameObjectPoolMgrTest() {
        pkg = AddPackage({{ResourceManager::PackagePath("unit/unit.layout"), kUnit},
                          {ResourceManager::PackagePath("later.layout"), kUnit}});
        // Added and then erased, so the package still lists the key but has no bytes for it. A
        // test can put them back with SetBytes and see a load succeed that failed before.
        pkg->Erase(ResourceManager::PackagePath("later.layout"));
    }
    // The pools hang on this component: without it GetPool and Alloc give null. A test therefore
    // calls this before it uses any key.
    GameObjectPoolMgr* MakeManager() { return eng::SceneObject::Create("Pools")->AddComponent<GameObjectPoolMgr>(); }
    // The transform under which free objects and private templates are parked. It dereferences the
    // instance, so the manager must exist first.
    eng::Transform* Root() { return &GameObjectPoolMgr::Instance()->transform(); }
    // How often the template's layout was read from the package, however many clones were made of
    // it.
    int Reads() { return pkg->Reads(ResourceManager::PackagePath("unit/unit.layout")); }
    // Writes a plain picture of the given size into the streaming folder. Its size is what the
    // tests recognise it by. It returns void because ASSERT needs that, and a failure here leaves
    // this helper but not the calling test.
    void WritePicture(const std::string& path, int w, int h) {
        eng::codec::Picture p;
        p.width = w;
        p.height = h;
        // Four bytes for each pixel, so 5 by 3 takes 60. The casts come before the product, so it
        // is worked out in size_t and not in int.
        p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 200);
        auto png = eng::codec::EncodePng(p);
        ASSERT_TRUE(png);
        WriteBytes(path, std::string(png->begin(), png->end()));
    }
    // The path is relative to the streaming folder, the same form that the sprite cache takes as
    // its key.
    void WriteBytes(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(eng::Files::WriteAtomic(eng::Application::Get().StreamingAssetsPath() + "/" + path, bytes));
    }

    test::CountingPackage* pkg = nullptr;
};

TEST_F(GameObjectPoolMgrTest, AllocFromANewPoolLoadsTheTemplateOnceAndPlacesTheClone) {
    MakeManager();
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    // The offset tells local from world placing: an object put at (1, 2, 3) in the world would
    // have the local position (-99, 2, 3) under this parent.
    parent->transform().SetLocalPosition({100, 0, 0});
    const eng::Quaternion rot = eng::Quaternion::Euler({0, 90, 0});
    eng::SceneObject* a = GameObjectPoolMgr::Alloc("unit/unit", &parent->transform(), {1, 2, 3}, {2, 2, 2}, rot);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Unit(Clone)");
    EXPECT_FALSE(a->IsTemplate());
    EXPECT_EQ(a->parent(), parent);
    // The layout itself says (7, 8, 9); the position given to Alloc replaces it.
    EXPECT_TRUE(Near(a->transform().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(a->transform().localScale(), {2, 2, 2}));
    EXPECT_LT(eng::Quaternion::Angle(a->transform().LocalRotation(), rot), 1e-3f);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(Reads(), 1);
    Pool* pool = GameObjectPoolMgr::GetPool("unit/unit");
    ASSERT_NE(pool, nullptr);
    // These two tables are static and shared by all pools. One maps the id of a clone to the pool
    // that made it, which is how Recycle finds the way back; the other holds the ids of clones
    // that are out.
    EXPECT_EQ(Pool::Inst2Pool().at(a->GetInstanceID()), pool);
    EXPECT_TRUE(Pool::UsingInst().contains(a->GetInstanceID()));

    // The first clone is still out and nothing is free, so this request has to make another. The
    // defaults also overwrite the template's position, here with zero.
    eng::SceneObject* b = GameObjectPoolMgr::Alloc("unit/unit");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->parent(), nullptr) << "no parent: the scene root";
    EXPECT_TRUE(Near(b->transform().LocalPosition(), {0, 0, 0}));
    EXPECT_EQ(Reads(), 1) << "the template is loaded once";
}

// The free list works as a stack: a goes in before b, so b comes out before a.
TEST_F(GameObjectPoolMgrTest, HandedBackObjectsGoOutAgainLastParkedFirst) {
    MakeManager();
    eng::SceneObject* a = GameObjectPoolMgr::Alloc("unit/unit");
    eng::SceneObject* b = GameObjectPoolMgr::Alloc("unit/unit");
    GameObjectPoolMgr::Recycle(a);
    GameObjectPoolMgr::Recycle(b);
    Pool* pool = GameObjectPoolMgr::GetPool("unit/unit");
    EXPECT_EQ(pool->FreeCount(), 2u);
    for (eng::SceneObject* o : {a, b}) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(&o->parent()->transform(), Root()) << "parked under the manager";
        // Handing back removes the id from the set of clones that are out, while the clone stays
        // known to its pool.
        EXPECT_FALSE(Pool::UsingInst().contains(o->GetInstanceID()));
    }
    EXPECT_EQ(GameObjectPoolMgr::Peek("unit/unit"), b);
    EXPECT_EQ(pool->FreeCount(), 2u) << "peeking takes nothing";
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), b);
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(pool->FreeCount(), 0u);
    EXPECT_EQ(GameObjectPoolMgr::Peek("unit/unit"), nullptr);

    GameObjectPoolMgr::Recycle(a);
    GameObjectPoolMgr::Recycle(a);
    // The third hand-back goes straight to the pool and past the manager, so the pool must refuse
    // a duplicate too.
    pool->Recycle(a);
    // Just a is free at this point, since b was handed out again above. A list that took
    // duplicates would say 3.
    EXPECT_EQ(pool->FreeCount(), 1u) << "a second hand-back changes nothing";
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), a);
    EXPECT_NE(GameObjectPoolMgr::Alloc("unit/unit"), a) << "so two users never get the same object";
}

TEST_F(GameObjectPoolMgrTest, PreAllocTopsUpTheFreeList) {
    MakeManager();
    eng::SceneObject* a = GameObjectPoolMgr::Alloc("unit/unit");
    eng::SceneObject* b = GameObjectPoolMgr::Alloc("unit/unit");
    GameObjectPoolMgr::Recycle(a);
    GameObjectPoolMgr::Recycle(b);
    // The table counts clones of all pools, so the test compares with the number before the call.
    const size_t made = Pool::Inst2Pool().size();
    // The number is the wanted length of the free list, not how many to add: with two free, a
    // target of 5 makes three.
    GameObjectPoolMgr::PreAlloc("unit/unit", 5);
    Pool* pool = GameObjectPoolMgr::GetPool("unit/unit");
    EXPECT_EQ(pool->FreeCount(), 5u);
    EXPECT_EQ(Pool::Inst2Pool().size(), made + 3) << "three new clones";
    // A target below the current length makes nothing and also removes nothing.
    GameObjectPoolMgr::PreAlloc("unit/unit", 1);
    EXPECT_EQ(pool->FreeCount(), 5u);
    EXPECT_EQ(Pool::Inst2Pool().size(), made + 3) << "none when enough are free";
    eng::SceneObject* fresh = GameObjectPoolMgr::Peek("unit/unit");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_EQ(&fresh->parent()->transform(), Root());
    // The key gets a pool even though its template cannot be loaded, so the pointer below may be
    // dereferenced.
    GameObjectPoolMgr::PreAlloc("missing", 3);
    EXPECT_EQ(GameObjectPoolMgr::GetPool("missing")->FreeCount(), 0u) << "nothing to clone";
}

TEST_F(GameObjectPoolMgrTest, ObjectsNoPoolMadeAreDestroyedAtTheEndOfTheFrame) {
    MakeManager();
    // The handle notices when its object dies. A plain pointer could not be asked once the frame
    // has freed the object.
    eng::Ref<eng::SceneObject> stray = eng::SceneObject::Create("stray");  // freed with the frame
    GameObjectPoolMgr::Recycle(stray.get());
    EXPECT_TRUE(stray.IsAlive());
    h.Frame();
    EXPECT_FALSE(stray.IsAlive());
    eng::SceneObject* dead = eng::SceneObject::Create("dead");
    eng::DestroyImmediate(dead);
    GameObjectPoolMgr::Recycle(dead);  // destroyed (not yet buried): nothing happens
    EXPECT_FALSE(Pool::Inst2Pool().contains(dead->GetInstanceID()));
    // The cast picks the overload that takes a plain pointer; there is another one that takes a
    // handle.
    GameObjectPoolMgr::Recycle(static_cast<eng::SceneObject*>(nullptr));

    eng::Ref<eng::SceneObject> held = GameObjectPoolMgr::Alloc("unit/unit");
    eng::SceneObject* raw = held.get();
    // The overload for handles hands the object back and empties the handle, so the caller cannot
    // go on using an object that may soon belong to someone else.
    GameObjectPoolMgr::Recycle(held);
    EXPECT_FALSE(held) << "the caller's handle is cleared";
    EXPECT_TRUE(raw->IsAlive());
    EXPECT_EQ(GameObjectPoolMgr::Peek("unit/unit"), raw);
}

TEST_F(GameObjectPoolMgrTest, RecycleAllChildHandsPooledChildrenBackAndDestroysTheRest) {
    MakeManager();
    eng::Ref<eng::SceneObject> list = eng::SceneObject::Create("List");
    eng::Ref<eng::SceneObject> a = GameObjectPoolMgr::Alloc("unit/unit", &list->transform());
    eng::Ref<eng::SceneObject> b = GameObjectPoolMgr::Alloc("unit/unit", &list->transform());
    eng::Ref<eng::SceneObject> kept = eng::SceneObject::Create("Header");
    kept->transform().SetParent(&list->transform());
    eng::Ref<eng::SceneObject> stray = eng::SceneObject::Create("Stray");
    stray->transform().SetParent(&list->transform());

    // The name given is that of the child to leave in place. Pooled children go to their pool, and
    // the others are destroyed when the frame ends.
    Utility::RecycleAllChild(&list->transform(), "Header");
    h.Frame();
    EXPECT_TRUE(a.IsAlive());
    EXPECT_TRUE(b.IsAlive());
    EXPECT_NE(a->parent(), list.get()) << "parked under the pool root";
    EXPECT_FALSE(stray.IsAlive()) << "no pool handed it out";
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(kept->parent(), list.get());
    // Going through the children from the last one parks b first and then a. The free list gives
    // out the last one parked, so a comes first and the children return in their old order.
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), a.get()) << "children go back last first";
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), b.get());
}

TEST_F(GameObjectPoolMgrTest, AParkedObjectDestroyedMeanwhileCostsOneRequestItsObject) {
    MakeManager();
    eng::SceneObject* a = GameObjectPoolMgr::Alloc("unit/unit");
    GameObjectPoolMgr::Recycle(a);
    // Destroying the object does not tell the pool, whose free list still has an entry for it.
    eng::DestroyImmediate(a);
    SetDebugMode(true);
    eng::test::LogCapture log;
    // The dead entry is taken off the list and the request ends with null; it does not go on to
    // the next entry or make a clone. Callers have to expect null even for a key that loads.
    EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), nullptr);
    EXPECT_TRUE(log.Contains("无效对象：unit/unit"));
    eng::SceneObject* next = GameObjectPoolMgr::Alloc("unit/unit");
    ASSERT_NE(next, nullptr) << "the dead entry is gone: the next request makes a clone";
    EXPECT_TRUE(next->IsAlive());
}

TEST_F(GameObjectPoolMgrTest, KeysWithoutTemplateOrWithoutManagerGiveNothing) {
    SetDebugMode(true);
    {
        // The capture lives in a block of its own, so the one made after the manager exists starts
        // empty and can be checked for having no errors.
        eng::test::LogCapture log;
        EXPECT_EQ(GameObjectPoolMgr::GetPool("unit/unit"), nullptr);
        EXPECT_EQ(GameObjectPoolMgr::Alloc("unit/unit"), nullptr);
        EXPECT_TRUE(log.Contains("no manager holds the pools"));
    }
    MakeManager();
    eng::test::LogCapture log;
    EXPECT_EQ(GameObjectPoolMgr::GetPool(""), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::Alloc(""), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::Peek(""), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::Alloc("missing"), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::Alloc("missing"), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u) << "a key that cannot be loaded gives nothing without a log";
    EXPECT_EQ(GameObjectPoolMgr::Alloc("later"), nullptr) << "listed in the package, but unreadable for now";
    // The failure was not remembered. With the bytes back, the pool that was already made for this
    // key loads its template.
    pkg->SetBytes(ResourceManager::PackagePath("later.layout"), kUnit);
    EXPECT_NE(GameObjectPoolMgr::Alloc("later"), nullptr) << "every request tries the load again";
    // The two are "missing" and "later". The empty key made no pool, and the second request for
    // "missing" used the first one's pool.
    EXPECT_EQ(GameObjectPoolMgr::PoolCount(), 2u) << "one pool per key; none was made without a manager";
}

TEST_F(GameObjectPoolMgrTest, WithoutHighQualityClonesLackTheHighPartsAndTheAssetKeepsThem) {
    MakeManager();
    // The switch is static and has to be set before the first Alloc, because that is when the pool
    // takes its template and strips it.
    Pool::SetHighQuality(false);
    eng::SceneObject* a = GameObjectPoolMgr::Alloc("unit/unit");
    ASSERT_NE(a, nullptr);
    eng::SceneObject* asset = ResourceManager::Load("unit/unit");
    ASSERT_NE(asset, nullptr);
    // A path in the unit's tree, and whether a clone still has it. The loaded asset must have them
    // all.
    struct Case {
        const char* path;
        bool inClone;
    };
    // Deep is lost with its parent although its own name is harmless, while Hand stays although
    // its neighbour Glow_high goes.
    const Case cases[] = {
        {"Body", true}, {"Body/Body_high", false}, {"Shadow_high", false}, {"Shadow_high/Deep", false},
        {"Arm", true},  {"Arm/Glow_high", false},  {"Arm/Hand", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(a->FindChild(c.path) != nullptr, c.inClone) << c.path;
        EXPECT_NE(asset->FindChild(c.path), nullptr) << c.path << " stays in the loaded asset";
    }
    Pool* pool = GameObjectPoolMgr::GetPool("unit/unit");
    // The parts are cut from a private copy. Cutting them from the loaded asset would take them
    // from everyone else who loads the same key.
    EXPECT_FALSE(pool->TemplateIsAsset());
    ASSERT_NE(pool->Template(), nullptr);
    EXPECT_NE(pool->Template(), asset);
    EXPECT_FALSE(pool->Template()->ActiveSelf()) << "the private copy is parked, inactive";
    EXPECT_EQ(&pool->Template()->parent()->transform(), Root());

    // Held by a handle, so the test can still ask about the copy after Clear and a frame have
    // destroyed it.
    eng::Ref<eng::SceneObject> privateCopy = pool->Template();
    pool->Clear();
    h.Frame();
    EXPECT_FALSE(privateCopy) << "clearing destroys the private copy";
    EXPECT_TRUE(asset->IsAlive());
}

TEST_F(GameObjectPoolMgrTest, ClearingAPoolOfTheAssetItselfLeavesTheAssetAlive) {
    MakeManager();
    eng::Ref<eng::SceneObject> a = GameObjectPoolMgr::Alloc("unit/unit");  // freed with the frame
    eng::Ref<eng::SceneObject> b = GameObjectPoolMgr::Alloc("unit/unit");
    GameObjectPoolMgr::Recycle(a.get());
    Pool* pool = GameObjectPoolMgr::GetPool("unit/unit");
    // With high quality left on there is nothing to strip, so the pool clones from the loaded
    // asset directly. It does not own that object and must not destroy it in Clear.
    EXPECT_TRUE(pool->TemplateIsAsset());
    eng::SceneObject* asset = ResourceManager::Load("unit/unit");
    EXPECT_EQ(pool->Template(), asset);
    // Clear drops the free objects and the template but not the pool itself, which the last line
    // of this test uses again.
    pool->Clear();
    EXPECT_EQ(pool->FreeCount(), 0u);
    EXPECT_EQ(pool->Template(), nullptr) << "forgotten";
    h.Frame();
    EXPECT_FALSE(a.IsAlive()) << "free objects are destroyed";
    EXPECT_TRUE(b.IsAlive()) << "objects that are out are not";
    EXPECT_TRUE(asset->IsAlive());
    EXPECT_NE(GameObjectPoolMgr::Alloc("unit/unit"), nullptr) << "the pool takes the template again";
}

TEST_F(GameObjectPoolMgrTest, AfterClearAllObjectsThatWereOutAreDestroyedOnTheirWayBack) {
    MakeManager();
    eng::Ref<eng::SceneObject> out = GameObjectPoolMgr::Alloc("unit/unit");  // freed with the frame
    eng::Ref<eng::SceneObject> parked = GameObjectPoolMgr::Alloc("unit/unit");
    GameObjectPoolMgr::Recycle(parked.get());
    // A made-up entry, so the check below shows that ClearAll empties this table as well.
    Pool::AllocTimeDict()["x"] = 1;
    // The manager itself stays, so keys can be asked for again afterwards.
    GameObjectPoolMgr::ClearAll();
    EXPECT_EQ(GameObjectPoolMgr::PoolCount(), 0u);
    EXPECT_TRUE(Pool::Inst2Pool().empty());
    EXPECT_TRUE(Pool::UsingInst().empty());
    EXPECT_TRUE(Pool::AllocTimeDict().empty());
    // The table no longer knows this clone, so it is treated like any object that no pool made: it
    // is destroyed when the frame ends, not parked.
    GameObjectPoolMgr::Recycle(out.get());
    h.Frame();
    EXPECT_FALSE(out.IsAlive());
    EXPECT_FALSE(parked.IsAlive());
    eng::SceneObject* again = GameObjectPoolMgr::Alloc("unit/unit");
    ASSERT_NE(again, nullptr) << "a new pool for the key";
    EXPECT_EQ(GameObjectPoolMgr::PoolCount(), 1u);
}

TEST_F(GameObjectPoolMgrTest, TheSpriteCacheDecodesAPathOnce) {
    WritePicture("icons/a.png", 5, 3);
    // The 7 and 8 do not scale the picture, which keeps its own 5 by 3.
    // AnEntryRecordsItsParameters shows where such numbers go.
    eng::SpritePtr s = GameObjectPoolMgr::GetSpriteByPathName("icons/a.png", 7, 8);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->texture, nullptr);
    EXPECT_EQ(s->texture->width, 5) << "the texture takes the picture's size";
    EXPECT_EQ(s->texture->height, 3);
    EXPECT_EQ(s->rect.width, 5);
    EXPECT_EQ(s->rect.height, 3);
    EXPECT_EQ(s->pivot, (eng::Vector2{0.5f, 0.5f}));

    WritePicture("icons/a.png", 9, 9);  // a later read would see this one
    // The path alone is the key: this call leaves out the 7 and 8 of the first and still gets the
    // same sprite.
    EXPECT_EQ(GameObjectPoolMgr::GetSpriteByPathName("icons/a.png"), s) << "served from the cache";
    EXPECT_EQ(GameObjectPoolMgr::GetTextureByPathName("icons/a.png"), s->texture);
    EXPECT_EQ(GameObjectPoolMgr::SpriteCount(), 1u);

    // Adding a path that is already cached reads the file again and replaces the entry. Holders of
    // the old sprite keep the old picture.
    GameObjectPoolMgr::AddSpriteByPathName("icons/a.png");
    eng::SpritePtr replaced = GameObjectPoolMgr::GetSpriteByPathName("icons/a.png");
    ASSERT_NE(replaced, s);
    EXPECT_EQ(replaced->texture->width, 9) << "decoded anew";

    // A reference of its own keeps the texture alive once the cache has let go of the entry.
    eng::TexturePtr kept = replaced->texture;
    GameObjectPoolMgr::ClearDicBagSprite();
    EXPECT_EQ(GameObjectPoolMgr::SpriteCount(), 0u);
    EXPECT_EQ(kept->width, 9) << "the picture stays with its holders";
}

TEST_F(GameObjectPoolMgrTest, AMissingOrBrokenPictureGivesNothingAndIsTriedAgain) {
    WriteBytes("icons/bad.png", "not a picture");
    eng::test::LogCapture log;
    EXPECT_EQ(GameObjectPoolMgr::GetSpriteByPathName("icons/none.png"), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::GetTextureByPathName("icons/bad.png"), nullptr);
    EXPECT_TRUE(log.Contains("icons/none.png"));
    EXPECT_TRUE(log.Contains("icons/bad.png"));
    // Failures leave no entry, neither for a missing file nor for one that does not decode. The
    // next request therefore goes to the file again instead of finding a stored null.
    EXPECT_EQ(GameObjectPoolMgr::SpriteCount(), 0u);
    GameObjectPoolMgr::AddSpriteByPathName("icons/none.png");
    EXPECT_EQ(GameObjectPoolMgr::SpriteCount(), 0u);

    // The path that failed twice now has a file, and the same request succeeds without any
    // clearing in between.
    WritePicture("icons/none.png", 2, 2);
    EXPECT_NE(GameObjectPoolMgr::GetSpriteByPathName("icons/none.png"), nullptr);
    EXPECT_EQ(GameObjectPoolMgr::SpriteCount(), 1u);
    EXPECT_EQ(GameObjectPoolMgr::GetSpriteByPathName("../outside.png"), nullptr) << "paths stay in the folder";
}

TEST_F(GameObjectPoolMgrTest, AnEntryRecordsItsParameters) {
    WritePicture("icons/a.png", 4, 4);
    // Creat builds an entry without putting it in the cache's hands here; the numbers are kept as
    // given, though the picture is 4 by 4.
    auto entry = GameObjectPoolMgr::ItemSprite::Creat("icons/a.png", 3, 4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->param1, 3u);
    EXPECT_EQ(entry->param2, 4u);
    // The sprite and the entry share one texture object, so both getters of the cache can answer
    // from the same entry.
    EXPECT_EQ(entry->sprite->texture, entry->texture);
    EXPECT_EQ(GameObjectPoolMgr::ItemSprite::Creat("icons/none.png"), nullptr);
}

}  // namespace
}  // namespace wendle
