// The template pool: handing out at world z 0, taking back one by one or all at once, parking,
// pre-loading, disposal and the guards against dead and doubly handed-back objects.
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "ui/common/GameObjectPool.h"

namespace wendle {
namespace {

// Tests the pool that clones scene objects from a template, one rule per test, inside a real scene
// supplied by the harness. A pool keeps two lists that the tests read directly: objects handed out
// sit in `_ActivePoolObject`, free ones in `_UnActivePoolObject`. `Peek` serves a free object or
// makes a clone, while `RCycle` and `RCycleAll` bring objects back. The `Toggles` component
// travels with each clone of the fixture's `row`, so a test can tell a needless off-and-on from no
// change. Positions are compared with a tolerance, since they pass through parent transforms.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

// Counts how often its object was switched on and off, to tell a toggle from no change.
class Toggles : public eng::Component {
public:
    int enabled = 0;
    int disabled = 0;

protected:
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

class TemplatePoolTest : public ::testing::Test {
protected:
    // The three objects get different coordinates, so an asserted position shows whose values it
    // came from. `Toggles` goes on before a pool sees the template, so the clones carry it too.
    TemplatePoolTest() {
        row = eng::SceneObject::Create("Row");
        row->transform().SetLocalPosition({3, 4, 5});
        row->AddComponent<Toggles>();
        parent = eng::SceneObject::Create("List");
        parent->transform().SetPosition({10, 20, 30});
        parked = eng::SceneObject::Create("UnActiveNode");
        parked->transform().SetPosition({-1, -2, -3});
    }
    // Every live clone of the template in the scene.
    static size_t Clones() {
        const eng::Scene& scene = *eng::Scene::Current();
        size_t n = 0;
        for (size_t i = 0; i < scene.RootCount(); ++i) {
            n += ClonesIn(*scene.GetRoot(i));
        }
        return n;
    }
    // Counts the object itself and then everything below it. Activity is not looked at, so parked
    // clones count as well, and the exact name leaves out the template and clones of other
    // templates.
    static size_t ClonesIn(const eng::SceneObject& o) {
        size_t n = o.name() == "Row(Clone)" ? 1 : 0;
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            n += ClonesIn(*o.GetChild(i));
        }
        return n;
    }

    eng::test::EngineHarness h;
    eng::SceneObject* row = nullptr;
    eng::SceneObject* parent = nullptr;
    eng::SceneObject* parked = nullptr;
};

TEST_F(TemplatePoolTest, TheTemplateIsSwitchedOffAndHandedOutObjectsStandAtWorldZeroZ) {
    // Read before the pool exists, so the last check can show that handing out clones never woke
    // the template.
    const int templateEnabled = row->GetComponent<Toggles>()->enabled;
    GameObjectPool pool(row);
    EXPECT_FALSE(row->ActiveSelf());
    std::vector<eng::SceneObject*> out;
    for (int i = 0; i < 3; ++i) {
        out.push_back(pool.Peek(&parent->transform()));
        ASSERT_NE(out.back(), nullptr);
    }
    // A set drops duplicates, so a size of 3 proves three different objects.
    EXPECT_EQ(std::set<eng::SceneObject*>(out.begin(), out.end()).size(), 3u);
    for (eng::SceneObject* o : out) {
        EXPECT_EQ(o->name(), "Row(Clone)");
        EXPECT_EQ(o->parent(), parent);
        EXPECT_TRUE(o->ActiveInHierarchy());
        EXPECT_EQ(o->GetComponent<Toggles>()->enabled, 1) << "woken once, when handed out";
        // The parent stands at (10, 20, 30) and the local offset is (3, 4, 5): 10 + 3 = 13 and 20
        // + 4 = 24. World z would be 35, but `Peek` sets it to 0.
        EXPECT_TRUE(Near(o->transform().position(), {13, 24, 0})) << "the template's local x and y, world z 0";
    }
    ASSERT_EQ(pool._ActivePoolObject.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pool._ActivePoolObject[i].get(), out[i]) << "in the order of handing out";
    }
    EXPECT_TRUE(row->IsAlive());
    EXPECT_EQ(row->GetComponent<Toggles>()->enabled, templateEnabled) << "the template is not switched on again";
}

TEST_F(TemplatePoolTest, RecyclingAllHandsTheObjectsOutAgainInReverseOrderWithoutNewClones) {
    GameObjectPool pool(row);
    pool.UnActiveTransParent = &parked->transform();
    eng::SceneObject* a = pool.Peek(&parent->transform());
    eng::SceneObject* b = pool.Peek(&parent->transform());
    eng::SceneObject* c = pool.Peek(&parent->transform());
    // Moved off its starting place, so the checks below can tell parking, which changes z alone,
    // from a reset of the whole position.
    a->transform().SetPosition({7, 8, 0});

    // The newest goes back first, so the free queue reads c, b, a. `Peek` takes from its front,
    // which gives the order checked below.
    pool.RCycleAll();
    EXPECT_TRUE(pool._ActivePoolObject.empty());
    EXPECT_EQ(pool._UnActivePoolObject.size(), 3u);
    for (eng::SceneObject* o : {a, b, c}) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->parent(), parked) << "parked under the parking parent";
        EXPECT_FLOAT_EQ(o->transform().position().z, GameObjectPool::kParkedZ);
    }
    EXPECT_TRUE(Near(a->transform().position(), {7, 8, -100000})) << "x and y are kept";

    // Counted after the hand-back, so equality after three requests means all three were served
    // from the free queue.
    const size_t clones = Clones();
    auto* other = eng::SceneObject::Create("Other");
    EXPECT_EQ(pool.Peek(&parent->transform()), c);
    EXPECT_EQ(pool.Peek(&parent->transform()), b);
    EXPECT_EQ(pool.Peek(&other->transform()), a);
    EXPECT_EQ(Clones(), clones) << "no new clone";
    EXPECT_EQ(a->parent(), other);
    EXPECT_TRUE(Near(a->transform().position(), {7, 8, 0})) << "world position kept, z back to 0";
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(pool._UnActivePoolObject.empty());
}

TEST_F(TemplatePoolTest, PeekWithoutParentKeepsTheParentOfAFreeObject) {
    GameObjectPool pool(row);
    eng::SceneObject* a = pool.Peek();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), nullptr) << "a new clone stands at the scene root";
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(Near(a->transform().position(), {3, 4, 0}));
    pool.RCycle(a);
    EXPECT_EQ(a->parent(), nullptr) << "no parking parent: it stays where it was";
    // Moved by hand while free. `Peek` without a parent must leave it there and not send it to the
    // scene root.
    a->transform().SetParent(&parent->transform(), true);
    EXPECT_EQ(pool.Peek(), a);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FLOAT_EQ(a->transform().position().z, 0);
}

TEST_F(TemplatePoolTest, PreLoadTopsUpTheFreeQueueWithParkedInactiveClones) {
    GameObjectPool pool(row);
    pool.UnActiveTransParent = &parked->transform();
    // The number is a target for the free queue, not an amount to add: the later call with 4 finds
    // ten free and makes none.
    pool.PreLoad(10);
    ASSERT_EQ(pool._UnActivePoolObject.size(), 10u);
    EXPECT_EQ(parked->ChildCount(), 10u);
    for (const auto& o : pool._UnActivePoolObject) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->parent(), parked);
        EXPECT_EQ(o->GetComponent<Toggles>()->enabled, 0) << "never woken";
        // Clones move under the parking parent with their world position kept. Unlike objects
        // handed back, they are not pushed to `kParkedZ`.
        EXPECT_TRUE(Near(o->transform().position(), {3, 4, 5})) << "the template's world position is kept";
    }
    pool.PreLoad(4);
    EXPECT_EQ(pool._UnActivePoolObject.size(), 10u);
    EXPECT_EQ(parked->ChildCount(), 10u) << "none made";
    EXPECT_TRUE(pool._ActivePoolObject.empty());

    // Destroyed behind the pool's back, so the queue still holds a dead entry. `PreLoad` must not
    // count it: 9 live ones plus 1 new make 10.
    eng::DestroyImmediate(pool._UnActivePoolObject.front().get());
    pool.PreLoad(10);
    EXPECT_EQ(pool._UnActivePoolObject.size(), 10u) << "a destroyed one is replaced";
    EXPECT_EQ(parked->ChildCount(), 10u);
}

TEST_F(TemplatePoolTest, AFreeObjectThatIsAlreadyActiveIsNotToggled) {
    GameObjectPool pool(row);
    eng::SceneObject* a = pool.Peek(&parent->transform());
    pool.RCycle(a);
    a->SetActive(true);
    Toggles* t = a->GetComponent<Toggles>();
    // Read after the switch by hand, so equal counts afterwards mean `Peek` neither switched the
    // object off and on nor woke it again.
    const int enabled = t->enabled;
    const int disabled = t->disabled;
    EXPECT_EQ(pool.Peek(&parent->transform()), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(t->enabled, enabled);
    EXPECT_EQ(t->disabled, disabled);
}

TEST_F(TemplatePoolTest, NoObjectIsEverHandedOutTwice) {
    GameObjectPool pool(row);
    eng::SceneObject* a = pool.Peek(&parent->transform());
    pool.RCycle(a);
    // If this queued the object a second time, two callers would end up sharing it; the two
    // requests below would both return `a`.
    pool.RCycle(a);
    EXPECT_EQ(pool._UnActivePoolObject.size(), 1u) << "a second hand-back changes nothing";
    EXPECT_EQ(pool.Peek(&parent->transform()), a);
    EXPECT_NE(pool.Peek(&parent->transform()), a);

    // One that the pool never handed out is taken all the same.
    eng::SceneObject* stranger = eng::SceneObject::Create("Stranger");
    // The free queue is empty here, because `a` and a new clone are both out. The next request
    // therefore has to return the stranger.
    pool.RCycle(stranger);
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_FLOAT_EQ(stranger->transform().position().z, GameObjectPool::kParkedZ);
    EXPECT_EQ(pool.Peek(&parent->transform()), stranger);

    pool.RCycle(nullptr);
    EXPECT_TRUE(pool._UnActivePoolObject.empty());
}

TEST_F(TemplatePoolTest, FreeObjectsDestroyedByOthersAreSkipped) {
    GameObjectPool pool(row);
    eng::SceneObject* a = pool.Peek(&parent->transform());
    eng::SceneObject* b = pool.Peek(&parent->transform());
    pool.RCycleAll();  // b, a
    // `b` is at the front of the queue, so the request has to step over it to reach `a`.
    eng::DestroyImmediate(b);
    EXPECT_EQ(pool.Peek(&parent->transform()), a) << "the dead one is dropped";
    // `a` dies while handed out, which tests the other list: `RCycleAll` must drop it and not
    // queue a dead object.
    eng::DestroyImmediate(a);
    pool.RCycleAll();  // a is dead: nothing to take back
    EXPECT_TRUE(pool._UnActivePoolObject.empty());
    eng::SceneObject* fresh = pool.Peek();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
}

TEST_F(TemplatePoolTest, DisposingDestroysEveryCloneButKeepsTheTemplate) {
    GameObjectPool pool(row);
    pool.UnActiveTransParent = &parked->transform();
    // Handles: the clones are freed with the frame that destroys them.
    eng::Ref<eng::SceneObject> out = pool.Peek(&parent->transform());
    eng::Ref<eng::SceneObject> free = pool.Peek(&parent->transform());
    pool.RCycle(free.get());
    // One object is already free, so this adds two. Disposal then meets one handed-out and three
    // free clones.
    pool.PreLoad(3);
    // Both lists are empty at once, but the objects live until the frame ends.
    pool.DisposePool();
    EXPECT_TRUE(pool._ActivePoolObject.empty());
    EXPECT_TRUE(pool._UnActivePoolObject.empty());
    EXPECT_TRUE(out.IsAlive()) << "destroyed at the end of the frame";
    h.Frame();
    EXPECT_FALSE(out.IsAlive());
    EXPECT_FALSE(free.IsAlive());
    EXPECT_EQ(Clones(), 0u);
    EXPECT_TRUE(row->IsAlive());
    EXPECT_EQ(pool.Template(), row);

    eng::SceneObject* next = pool.Peek(&parent->transform());
    ASSERT_NE(next, nullptr) << "the pool stays usable";
    EXPECT_EQ(Clones(), 1u);
}

TEST_F(TemplatePoolTest, ClonesMadeOnTheirOwnAreRecordedNowhere) {
    GameObjectPool pool(row);
    eng::SceneObject* loose = pool.InstantiateObj();
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_EQ(loose->parent(), nullptr);
    pool.UnActiveTransParent = &parked->transform();
    // The same numbers mean different spaces in this test. Under the parking parent the world
    // position is (3, 4, 5); under a parent passed in, the local position is, which puts the clone
    // at world (13, 24, 35).
    eng::SceneObject* parkedClone = pool.InstantiateObj();
    EXPECT_EQ(parkedClone->parent(), parked);
    EXPECT_TRUE(Near(parkedClone->transform().position(), {3, 4, 5})) << "world position kept";
    eng::SceneObject* under = pool.InstantiateObj(&parent->transform());
    EXPECT_EQ(under->parent(), parent);
    EXPECT_TRUE(Near(under->transform().LocalPosition(), {3, 4, 5})) << "the template's local values";
    EXPECT_FALSE(under->ActiveSelf());
    EXPECT_TRUE(pool._ActivePoolObject.empty());
    EXPECT_TRUE(pool._UnActivePoolObject.empty());
}

TEST_F(TemplatePoolTest, ANewTemplateServesTheNextClonesAndKeepsWhatWasMade) {
    GameObjectPool pool(row);
    eng::SceneObject* a = pool.Peek(&parent->transform());
    pool.RCycle(a);
    eng::SceneObject* other = eng::SceneObject::Create("Bullet");
    // The swap touches neither list. The first request still gets the free `a`, and only the
    // second, with nothing free, clones the new template.
    pool.LoadUseAsset(other);
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(pool.Peek(&parent->transform()), a) << "objects already made stay";
    EXPECT_EQ(pool.Peek(&parent->transform())->name(), "Bullet(Clone)");
}

TEST_F(TemplatePoolTest, WithoutATemplateNothingIsMadeAndEachRequestIsLogged) {
    eng::test::LogCapture log;
    GameObjectPool none(nullptr);
    EXPECT_EQ(none.Peek(), nullptr);
    EXPECT_EQ(none.Peek(&parent->transform()), nullptr);
    EXPECT_EQ(none.InstantiateObj(), nullptr);
    EXPECT_EQ(none.InstantiateObj(&parent->transform()), nullptr);
    none.PreLoad(3);
    EXPECT_TRUE(none._UnActivePoolObject.empty());
    EXPECT_TRUE(none._ActivePoolObject.empty());
    // Two `Peek`, two `InstantiateObj` and one `PreLoad` make five requests. The lower bound
    // leaves open how many lines `PreLoad(3)` writes.
    EXPECT_GE(log.Count(eng::LogType::Error), 5u);
    EXPECT_TRUE(log.Contains("has no template"));

    // The template was alive when the pool took it, so its life must be checked at each request
    // and not just at construction.
    GameObjectPool gone(row);
    eng::DestroyImmediate(row);
    EXPECT_EQ(gone.Peek(), nullptr) << "a destroyed template is none";
}

}  // namespace
}  // namespace wendle
