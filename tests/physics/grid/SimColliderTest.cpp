// Colliders: camps and masks, set-up and reuse, shape changes, transform placement, the
// write-back of moves with contact dispatch, and the contact queries over live pairs.
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/FixedMath.h"
#include "foundation/math/MathPrinters.h"
#include "physics/grid/CollisionPair.h"
#include "physics/grid/ShapeCircle.h"
#include "physics/grid/ShapeDefine.h"
#include "physics/grid/ShapeRect.h"
#include "physics/grid/SimCollider.h"

namespace wendle {
namespace {

// Drives SimCollider directly, without a collision manager, so the tests carry out the manager's
// steps by hand. A collider is prepared with an id, given masks, a shape and a transform, and made
// ready; Finish and Reset take it out of use again. For contacts, CollisionPair::Initialize links
// two colliders, the test sets the pair's Status in place of a simulation step, and
// ApplyAndDispatchEvent or the contact queries then read it. Pairs point at their colliders, so
// each one is uninitialized before the test ends.
constexpr int64_t One = FixedMath::One;

struct TestTransform : ISimTransform {
    Vector2d pos;
    int64_t angle = 0;
    int64_t scale = FixedMath::One;
    [[nodiscard]] Vector2d Pos() const override { return pos; }
    void SetPos(const Vector2d& p) override { pos = p; }
    [[nodiscard]] int64_t Angle() const override { return angle; }
    void SetAngle(int64_t a) override { angle = a; }
    [[nodiscard]] int64_t Scale() const override { return scale; }
};

struct Unit {
    int id = 0;
};
// Unrelated to Unit, so that the typed contact queries have an object of another type to pass
// over.
struct Building {};

TEST(SimColliderTest, CampRules) {
    struct Case {
        CampCheckType cct;
        uint32_t camp;
        uint32_t campMask, target;
    };
    // CampMask is one bit at the camp number modulo 32: camp 35 lands on bit 3, giving 8 just like
    // camp 3, and camp 31 uses the top bit. EnemyCamp targets every other bit, SelfCamp the same
    // bit, and All the full mask.
    const Case cases[] = {
        {CampCheckType::EnemyCamp, 3, 8, ~8u},
        {CampCheckType::SelfCamp, 3, 8, 8},
        {CampCheckType::All, 3, 8, 0xFFFF'FFFFu},
        {CampCheckType::EnemyCamp, 35, 8, ~8u},
        {CampCheckType::SelfCamp, 31, 0x8000'0000u, 0x8000'0000u},
        {CampCheckType::EnemyCamp, 0, 1, ~1u},
    };
    for (const Case& c : cases) {
        SimCollider col;
        // Cct is set before SetCamp because the target mask depends on both the rule and the camp.
        col.Cct = c.cct;
        col.SetCamp(c.camp);
        EXPECT_EQ(col.CampMask, c.campMask) << c.camp;
        EXPECT_EQ(col.TargetCampMask, c.target) << c.camp;
    }
}

TEST(SimColliderTest, FiltersNeedMutualCampsAndOneDetectingSide) {
    SimCollider a;
    SimCollider b;
    a.Cct = CampCheckType::EnemyCamp;
    a.SetCamp(1);
    b.Cct = CampCheckType::EnemyCamp;
    b.SetCamp(2);
    // One shared bit between b.TargetMask and a.Mask is enough for the pair to be checked, and the
    // answer is the same from either side.
    a.Mask = 1;
    b.TargetMask = 1;
    EXPECT_TRUE(a.NeedCheck(b)) << "b detects a";
    EXPECT_TRUE(b.NeedCheck(a));
    b.TargetMask = 2;
    EXPECT_FALSE(a.NeedCheck(b)) << "neither detects the other";
    // Detection is restored first, so the camps alone can cause the next refusal: both are now bit
    // 2, and each targets ~2.
    b.TargetMask = 1;
    b.SetCamp(1);
    EXPECT_FALSE(a.NeedCheck(b)) << "same camp under EnemyCamp";

    // a is in camp 1, so its CampMask is 2 and it targets ~2, which includes the query's camp bit
    // 4. The last argument has to meet a.CMask: 4 does and 8 does not. In the third call the
    // targeted camps, 4, miss a's bit 2.
    a.CMask = 4;
    EXPECT_TRUE(a.CanCollision(4u, ~0u, 0, 4)) << "the query collides with a's kinds";
    EXPECT_FALSE(a.CanCollision(4u, ~0u, 0, 8));
    EXPECT_FALSE(a.CanCollision(4u, 4u, 0, 4)) << "the query does not target a's camp";

    // a covers cells 0 and 1 on the x axis. A b that starts at 2 shares no cell with it, while one
    // that starts at 1 shares cell 1.
    a.GridMinX = 0;
    a.GridMaxX = 2;
    a.GridMinY = 0;
    a.GridMaxY = 2;
    b.GridMinX = 2;
    b.GridMaxX = 3;
    b.GridMinY = 0;
    b.GridMaxY = 2;
    EXPECT_FALSE(a.TestGridOverlap(b)) << "the maximum is exclusive";
    b.GridMinX = 1;
    EXPECT_TRUE(a.TestGridOverlap(b));
}

TEST(SimColliderTest, ReuseStartsCleanWithAHigherVersion) {
    SimCollider c;
    EXPECT_EQ(c.PoolVersion(), 1u);
    EXPECT_TRUE(c.IsEnable);
    c.Prepare(5);
    EXPECT_EQ(c.Id, 5u);
    // Prepare switches the collider off, although a new one starts enabled, so the owner has to
    // enable it once set-up is done.
    EXPECT_FALSE(c.IsEnable);
    EXPECT_TRUE(c.Dirty);
    TestTransform t;
    c.Transform = &t;
    // Every setting gets a value other than its default, so anything that survives the reuse shows
    // up in the checks at the end.
    c.Mask = c.CMask = c.TargetMask = c.TargetCMask = 3;
    c.Cct = CampCheckType::SelfCamp;
    c.SetCamp(4);
    c.Priority = 9;
    c.Offset = {One, One};
    c.UserData = static_cast<Unit*>(nullptr);
    c.SetCircle(One, false);
    c.IsEnable = true;
    // Ready follows once the shape and transform are in place, and from then on the collider
    // counts as valid.
    c.Ready();
    EXPECT_TRUE(c.IsValid);

    // What the collision world does when it removes a collider and hands it out again.
    c.Finish();
    EXPECT_EQ(c.Id, 0u);
    EXPECT_FALSE(c.IsValid);
    c.Reset();
    EXPECT_EQ(c.Shape, nullptr);
    EXPECT_EQ(c.Transform, nullptr);
    // Finish, Reset and Prepare leave the version alone, so whoever hands the collider out again
    // has to raise it. A changed version tells a holder of the old pointer that the collider now
    // has another owner.
    c.SetPoolVersion(c.PoolVersion() + 1);
    c.Prepare(6);
    EXPECT_EQ(c.PoolVersion(), 2u);
    EXPECT_EQ(c.Id, 6u);
    EXPECT_EQ(c.Shape, nullptr);
    EXPECT_EQ(c.CMask, 0u) << "the previous owner's collision kinds do not carry over";
    // The masks are joined with OR, so the result is 0 only if each of them was cleared.
    EXPECT_EQ(c.Mask | c.TargetMask | c.TargetCMask | c.CampMask | c.TargetCampMask, 0u);
    EXPECT_EQ(c.Cct, CampCheckType::All);
    EXPECT_EQ(c.Priority, 0);
    EXPECT_EQ(c.Offset, Vector2d::Zero);
    EXPECT_EQ(c.Scale(), One);
    EXPECT_FALSE(c.UserData.has_value());
}

TEST(SimColliderTest, ShapeChangesKeepTheSameKindAndRecycleTheOld) {
    SimCollider c;
    c.SetCircle(2 * One, true);
    auto* circle = dynamic_cast<ShapeCircle*>(c.Shape);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->BaseRadius, 2 * One);
    EXPECT_TRUE(circle->OnlyTestCenter);
    c.SetShapeType(ShapeType::Circle);
    EXPECT_EQ(c.Shape, circle) << "the same kind keeps the object and its values";
    EXPECT_EQ(circle->BaseRadius, 2 * One);

    c.SetRect({3 * One, One}, false);
    auto* rect = dynamic_cast<ShapeRect*>(c.Shape);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->BaseHalfSize, Vector2d(1'500'000, 500'000));
    EXPECT_EQ(ShapeCircle::Alloc(), circle) << "the old shape went back to its free list";
    // Alloc took the circle off the free list again, so it has to be handed back here or it would
    // stay without an owner.
    circle->RecycleSelf();

    // An unknown kind drops the rectangle and leaves no shape at all. Placing the collider then
    // changes nothing, not even _pos.
    c.SetShapeType(static_cast<ShapeType>(9));
    EXPECT_EQ(c.Shape, nullptr);
    c.UpdateTransform({One, One}, One, 0);  // nothing to place
    EXPECT_EQ(c._pos, Vector2d::Zero);

    ShapeDefine sd;
    sd.SetShapeType(ShapeType::Circle);
    sd.OnlyTestCenter = true;
    dynamic_cast<ShapeCircleDefine*>(sd.Meta.get())->Radius = 3 * One;
    c.SetShape(sd);
    ASSERT_NE(dynamic_cast<ShapeCircle*>(c.Shape), nullptr);
    EXPECT_EQ(dynamic_cast<ShapeCircle*>(c.Shape)->BaseRadius, 3 * One);
    EXPECT_TRUE(c.Shape->OnlyTestCenter);

    // The sides differ, so swapped axes would be noticed, and OnlyTestCenter goes from true to
    // false, so a value left over from the circle would be too.
    ShapeRect model;
    model.BaseHalfSize = {One, 2 * One};
    model.OnlyTestCenter = false;
    c.SetShape(model);
    ASSERT_NE(dynamic_cast<ShapeRect*>(c.Shape), nullptr);
    EXPECT_EQ(dynamic_cast<ShapeRect*>(c.Shape)->BaseHalfSize, Vector2d(One, 2 * One));
    EXPECT_FALSE(c.Shape->OnlyTestCenter);
}

TEST(SimColliderTest, PlacementFromTheTransform) {
    struct Case {
        const char* name;
        ColliderFlag flag;
        Vector2d pos;
        int64_t halfSize, angle;
    };
    // Transform at (1, 0), scale 2, angle 0.5; offset (1, 0); base half size 0.5.
    const Case cases[] = {
        {"scaled and turned", ColliderFlag::None, {3 * One, 0}, One, 500'000},
        {"IgnoreScale", ColliderFlag::IgnoreScale, {2 * One, 0}, 500'000, 500'000},
        {"IgnoreRotation", ColliderFlag::IgnoreRotation, {3 * One, 0}, One, 0},
        {"both", ColliderFlag::IgnoreScale | ColliderFlag::IgnoreRotation, {2 * One, 0}, 500'000, 0},
    };
    // The offset is scaled but not turned: 1 + 1 * 2 = 3, or 1 + 1 = 2 with IgnoreScale, and y
    // stays 0 even though the angle is 500'000. The half size follows the same scale, 0.5 * 2 = 1.
    // IgnoreRotation affects the angle alone.
    for (const Case& k : cases) {
        TestTransform t;
        t.pos = {One, 0};
        t.scale = 2 * One;
        t.angle = 500'000;
        SimCollider c;
        c.Prepare(1);
        c.Flag = k.flag;
        c.Offset = {One, 0};
        c.Transform = &t;
        c.SetRect({One, One}, false);
        // Ready also places the shape from the transform, which is why no separate UpdateTransform
        // call is needed before the checks.
        c.Ready();
        const auto* rect = static_cast<const ShapeRect*>(c.Shape);
        EXPECT_EQ(c.Pos(), k.pos) << k.name;
        EXPECT_EQ(rect->HalfSize, Vector2d(k.halfSize, k.halfSize)) << k.name;
        EXPECT_EQ(rect->Angle, k.angle) << k.name;
        EXPECT_EQ(c.Angle(), k.angle) << k.name;
        // _pos holds the transform's own position, without the offset that Pos() includes, so it
        // can be compared with the transform to detect a move.
        EXPECT_EQ(c._pos, Vector2d(One, 0)) << k.name;
        EXPECT_EQ(&c.Aabb(), &c.Shape->Aabb) << k.name;
    }
}

TEST(SimColliderTest, MovesAreWrittenBackToTheTransform) {
    TestTransform t;
    t.pos = {One, One};
    t.angle = 10;
    SimCollider c;
    c.Transform = &t;
    c.Moved = true;
    c.TotalMove = {5, -7};
    c.TotalRot = 3;
    c.ApplyAndDispatchEvent();
    EXPECT_EQ(t.pos, Vector2d(One + 5, One - 7));
    EXPECT_EQ(t.angle, 13);
    // The totals are cleared once applied; otherwise the next call would add the same move again.
    EXPECT_FALSE(c.Moved);
    EXPECT_EQ(c.TotalMove, Vector2d::Zero);
    EXPECT_EQ(c.TotalRot, 0);

    SimCollider loose;
    loose.Moved = true;
    loose.TotalMove = {5, 0};
    loose.ApplyAndDispatchEvent();
    EXPECT_TRUE(loose.Moved) << "without a transform the move keeps adding up";
    EXPECT_EQ(loose.TotalMove, Vector2d(5, 0));
}

// Two colliders joined by one pair: a detects b, b does not detect a.
struct OneSided : ::testing::Test {
    SimCollider a;
    SimCollider b;
    CollisionPair pair;
    Unit ua{1};
    Building bb;
    std::vector<std::pair<SimCollider*, CollisionStatus>> aEvents, bEvents;

    void SetUp() override {
        a.Prepare(1);
        b.Prepare(2);
        // a.TargetMask and b.Mask share bit 2, so a detects b. b.TargetMask is 4 and a.Mask is 1,
        // so nothing matches the other way.
        a.Mask = 1;
        a.TargetMask = 2;
        b.Mask = 2;
        b.TargetMask = 4;
        a.UserData = &ua;
        b.UserData = &bb;
        a.EventHandler = [this](SimCollider* self, SimCollider* other, CollisionPair* p) {
            EXPECT_EQ(self, &a);
            // The status is recorded at the moment of the call because the tests overwrite it on
            // the same pair between dispatches.
            aEvents.emplace_back(other, p->Status);
        };
        b.EventHandler = [this](SimCollider*, SimCollider* other, CollisionPair* p) {
            bEvents.emplace_back(other, p->Status);
        };
        // Ids and masks have to be set by now, since the pair's key is built from the ids.
        pair.Initialize(&a, &b);
    }
    // Unlinks the pair while both colliders are still alive.
    void TearDown() override { pair.Uninitialize(); }
};

template <class E>
std::vector<E> All(ContactSequence<E> seq) {
    std::vector<E> out;
    for (E e : seq) {
        out.push_back(e);
    }
    return out;
}

TEST_F(OneSided, OnlyTheDetectingSideGetsEventsAndSeesTheOther) {
    // The key does not depend on the order of the ids: the smaller goes into the upper half, 1 *
    // 65'536 + 2 = 65'538.
    EXPECT_EQ(pair.Key, CollisionPair::GetKey(2, 1));
    EXPECT_EQ(pair.Key, 65'538u);
    EXPECT_EQ(pair._collisionFactor1, 3);
    pair.Status = CollisionStatus::Enter;
    a.ApplyAndDispatchEvent();
    b.ApplyAndDispatchEvent();
    ASSERT_EQ(aEvents.size(), 1u);
    EXPECT_EQ(aEvents[0].first, &b);
    EXPECT_EQ(aEvents[0].second, CollisionStatus::Enter);
    EXPECT_TRUE(bEvents.empty());

    // The plain queries list what this collider detects, and the Invert ones list what detects it,
    // so the single pair appears once from each side.
    EXPECT_EQ(All(a.GetContactColliders()), std::vector<SimCollider*>{&b});
    EXPECT_TRUE(All(a.GetInvertContactColliders()).empty());
    EXPECT_TRUE(All(b.GetContactColliders()).empty());
    EXPECT_EQ(All(b.GetInvertContactColliders()), std::vector<SimCollider*>{&a});
    EXPECT_TRUE(a.HasContactColliders());
    EXPECT_FALSE(b.HasContactColliders());
    EXPECT_TRUE(a.HasContract(2));
    EXPECT_FALSE(a.HasContract(1));
    // This holds although b does not detect a, so it is no substitute for HasContactColliders,
    // which is false for b.
    EXPECT_TRUE(b.CheckContract(&a));
    EXPECT_FALSE(b.CheckContract(nullptr));

    EXPECT_EQ(All(a.GetContactObjects<Building>()), std::vector<Building*>{&bb});
    EXPECT_TRUE(All(a.GetContactObjects<Unit>()).empty()) << "b's object is not a Unit";
    // The optional mask is matched against the other collider's Mask: 4 misses b's 2, and below, 2
    // misses a's 1.
    EXPECT_TRUE(All(a.GetContactObjects<Building>(4)).empty());
    EXPECT_EQ(All(b.GetInvertContactObjects<Unit>()), std::vector<Unit*>{&ua});
    EXPECT_TRUE(All(b.GetInvertContactObjects<Unit>(2)).empty());
    EXPECT_EQ(b.GetInvertContactObject<Unit>(), &ua);
    EXPECT_EQ(b.GetInvertContactObject<Unit>([](Unit* u) { return u->id == 2; }), nullptr);
    EXPECT_EQ(a.GetContactObject<Building>(), &bb);
}

TEST_F(OneSided, TheEndingStepCallsOnceMoreInExit) {
    pair.Status = CollisionStatus::Stay;
    a.ApplyAndDispatchEvent();
    pair.Status = CollisionStatus::Exit;
    a.ApplyAndDispatchEvent();
    EXPECT_FALSE(a.HasContactColliders()) << "no longer touching in the ending step";
    // None means no contact, so this third dispatch adds no event and the count stays at two.
    pair.Status = CollisionStatus::None;
    a.ApplyAndDispatchEvent();
    ASSERT_EQ(aEvents.size(), 2u);
    EXPECT_EQ(aEvents[0].second, CollisionStatus::Stay);
    EXPECT_EQ(aEvents[1].second, CollisionStatus::Exit);

    // A pair that only shares cells or has just ended still counts for the robust query.
    EXPECT_EQ(All(a.GetRobustContactObjects<Building>()), std::vector<Building*>{&bb});
    EXPECT_TRUE(All(a.GetContactObjects<Building>()).empty());
}

TEST_F(OneSided, SequencesWalkOnceOverTheLiveList) {
    pair.Status = CollisionStatus::Stay;
    ContactSequence<SimCollider*> seq = a.GetContactColliders();
    // A sequence starts before its first element, so Current is null until MoveNext has succeeded.
    EXPECT_EQ(seq.Current(), nullptr);
    ASSERT_TRUE(seq.MoveNext());
    EXPECT_EQ(seq.Current(), &b);
    EXPECT_FALSE(seq.MoveNext());
    EXPECT_THROW(seq.Reset(), std::logic_error);
    EXPECT_THROW((void)seq.begin(), std::logic_error) << "a walked sequence does not restart";

    // The list is read at each step: a pair ended before the first step is not seen.
    ContactSequence<SimCollider*> late = a.GetContactColliders();
    pair.Status = CollisionStatus::Exit;
    EXPECT_FALSE(late.MoveNext());
}

TEST(SimColliderQueryTest, NearestInvertContactAsksTheFilterOnlyForNearerCandidates) {
    SimCollider self;
    self.Prepare(1);
    self.Mask = 1;
    self.SetCircle(One, false);
    // There is no transform here, so the position is passed in directly; the nearest query needs
    // it to measure distances.
    self.UpdateTransform({0, 0}, One, 0);
    Unit units[3] = {{0}, {1}, {2}};
    const Vector2d at[3] = {{5 * One, 0}, {2 * One, 0}, {3 * One, 0}};
    SimCollider others[3];
    CollisionPair pairs[3];
    for (int i = 0; i < 3; ++i) {
        others[i].Prepare(static_cast<uint32_t>(i + 2));
        others[i].Mask = 8;
        // Matches self.Mask, so each of the others detects self and counts as an inverted contact.
        // Their Mask of 8 is what the query's mask argument selects on.
        others[i].TargetMask = 1;
        others[i].UserData = &units[i];
        others[i].SetCircle(One, false);
        others[i].UpdateTransform(at[i], One, 0);
        pairs[i].Initialize(&self, &others[i]);
        pairs[i].Status = CollisionStatus::Stay;
    }
    // The list runs newest first: units 2 (at 3), 1 (at 2), 0 (at 5).
    std::vector<int> asked;
    // Unit 2 at distance 3 is accepted and becomes the best. Unit 1 at 2 is nearer, so it is asked
    // but refused, and unit 0 at 5 cannot beat 3. A filter must therefore not count on seeing
    // every candidate.
    const auto filter = [&asked](Unit* u) {
        asked.push_back(u->id);
        return u->id != 1;
    };
    EXPECT_EQ(self.FindNearestInvertContactObject<Unit>(8, filter), &units[2]);
    EXPECT_EQ(asked, (std::vector<int>{2, 1})) << "unit 0 is farther than the best, so it is not asked";
    // Without a filter, unit 1 at distance 2 wins. The next two calls find nothing, one because
    // mask 16 misses 8, the other because no object is a Building.
    EXPECT_EQ(self.FindNearestInvertContactObject<Unit>(8), &units[1]);
    EXPECT_EQ(self.FindNearestInvertContactObject<Unit>(16), nullptr);
    EXPECT_EQ(self.FindNearestInvertContactObject<Building>(8), nullptr);
    // Each call takes its pair out of self's list. After the last one the list head is null, and a
    // query on the empty list returns null.
    for (auto& p : pairs) {
        p.Uninitialize();
    }
    EXPECT_EQ(self.CollisionList, nullptr);
    EXPECT_EQ(self.FindNearestInvertContactObject<Unit>(8), nullptr);
}

}  // namespace
}  // namespace wendle
