// The grid collision world: pair states step by step, carried pairs, soft separation against
// movable and static colliders, disabled colliders, world-edge pushes, the collider pool, the
// cell cover rule, cell masks, a second grid and the visit stamps.
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/math/MathPrinters.h"
#include "physics/grid/CollisionManager.h"
#include "physics/grid/CollisionStatusWrapper.h"
#include "physics/grid/CollisionWorld.h"

namespace wendle::test {
namespace {

/// The status of the pair of a and b, None when they have no pair.
CollisionStatus StatusOf(const CollisionManager& m, const SimCollider* a, const SimCollider* b) {
    // Walks the manager's whole pair list. Which collider became C1 is up to the manager, so both
    // orders are accepted and tests can name the two in any order.
    for (const CollisionPair* p = m.PairList(); p; p = p->Next) {
        if ((p->C1 == a && p->C2 == b) || (p->C1 == b && p->C2 == a)) {
            return p->Status;
        }
    }
    // The same answer as for a pair that exists with the status None. Tests that must tell the two
    // apart also use PairCount.
    return CollisionStatus::None;
}

// Counts the pairs in the list whatever their status, including those at None that are waiting to
// be dropped.
int PairCount(const CollisionManager& m) {
    int n = 0;
    for (const CollisionPair* p = m.PairList(); p; p = p->Next) {
        ++n;
    }
    return n;
}

// Follows one pair through its whole life. Positions are raw fixed-point numbers with 1,000,000 to
// the unit, and the expected values keep the truncation of each division: 500,000 / 3 gives
// 166,666.
TEST(CollisionManagerTest, TwoMovableCollidersEnterStayExitThenNone) {
    World w;
    // Radius 1 each, centres 1.5 apart: 0.5 of overlap, a third of it (166,666 raw) each way.
    Body& a = w.Circle(At(3, 5), kOne);
    Body& b = w.Circle(At(4.5, 5), kOne);
    std::vector<std::pair<int, CollisionStatus>> events;
    // Only the first collider listens. It records the other one's id, which is 2 because ids are
    // given out from 1 in order of creation.
    a.collider->EventHandler = [&](SimCollider*, SimCollider* other, CollisionPair* pair) {
        events.emplace_back(static_cast<int>(other->Id), pair->Status);
    };

    struct Row {
        const char* what;
        bool separate;  // b is taken far away before the step
        CollisionStatus status;
        int64_t ax, bx;  // the transforms after the step
    };
    const Row rows[] = {
        {"first touch", false, CollisionStatus::Enter, 3'000'000 - 166'666, 4'500'000 + 166'666},
        // 1.833332 apart, still touching: the root works in steps of 0.001, so the offset is
        // (1,833,332 × 167,000) / 1,833,000 = 167,030 raw, a third of it 55,676.
        {"still touching", false, CollisionStatus::Stay, 3'000'000 - 166'666 - 55'676, 4'500'000 + 166'666 + 55'676},
        {"parted", true, CollisionStatus::Exit, 3'000'000 - 166'666 - 55'676, 8'000'000},
        {"apart", false, CollisionStatus::None, 3'000'000 - 166'666 - 55'676, 8'000'000},
    };
    // The rows share one world and each is one step further, so they depend on their order. The
    // positions after the parting stay as they are because nothing overlaps any more.
    for (const Row& r : rows) {
        if (r.separate) {
            b.MoveTo(At(8, 5));
        }
        w.Step();
        EXPECT_EQ(StatusOf(w.manager, a.collider, b.collider), r.status) << r.what;
        EXPECT_EQ(a.transform.pos, Vector2d(r.ax, 5'000'000)) << r.what;
        EXPECT_EQ(b.transform.pos, Vector2d(r.bx, 5'000'000)) << r.what;
    }
    const std::vector<std::pair<int, CollisionStatus>> expected = {
        {2, CollisionStatus::Enter}, {2, CollisionStatus::Stay}, {2, CollisionStatus::Exit}};
    EXPECT_EQ(events, expected) << "the handler hears Enter, Stay and Exit, never None";

    // The step that turned the pair to None kept it in the list; this further step removes it.
    w.Step();
    EXPECT_EQ(PairCount(w.manager), 0) << "a None pair whose cells no longer meet is dropped";
    // The pair must be unlinked from the collider's own list too, and not just from the manager's.
    EXPECT_EQ(a.collider->CollisionList, nullptr);
}

// A step tests only pairs where something was marked as changed. All others move on by rule: Enter
// becomes Stay and Exit becomes None. Code that moves a shape must therefore mark it dirty, or its
// contacts go on as if nothing had moved.
TEST(CollisionManagerTest, AnUnchangedPairIsCarriedWithoutATest) {
    // Shapes moved behind the manager's back (no SetDirty) are not tested again: the pair
    // keeps its state by the carry rule alone.
    struct Row {
        const char* what;
        bool touchFirst;  // the pair touches in the first step
        CollisionStatus before;
        CollisionStatus carried;
    };
    const Row rows[] = {
        {"Enter is carried as Stay although the shapes parted", true, CollisionStatus::Enter, CollisionStatus::Stay},
        {"Exit is carried as None although the shapes meet", false, CollisionStatus::Exit, CollisionStatus::None},
    };
    for (const Row& r : rows) {
        World w;
        // With both masks at 0 the colliders are detected but not separated. A push would move
        // them and disturb the unchanged state this test needs.
        const BodyOptions noPush{.cmask = 0, .targetCMask = 0};
        Body& a = w.Circle(At(3, 5), kOne, noPush);
        Body& b = w.Circle(At(4, 5), kOne, noPush);
        // Exit can only follow a contact, so this row needs an extra step first. At (4, 7.5) the
        // centres are about 2.7 apart, more than the two radii together.
        if (!r.touchFirst) {
            w.Step();              // Enter
            b.MoveTo(At(4, 7.5));  // parted, so the next step gives Exit
        }
        w.Step();
        ASSERT_EQ(StatusOf(w.manager, a.collider, b.collider), r.before) << r.what;
        // Flip the contact without telling the manager.
        const Vector2d other = r.touchFirst ? At(8, 5) : At(4, 5);
        // Moves the shape directly without marking it. The transform is set to the same place
        // afterwards so that the two agree.
        b.collider->UpdateTransform(other, kOne, 0);
        b.transform.pos = other;
        w.manager.UpdateFrame();
        EXPECT_EQ(StatusOf(w.manager, a.collider, b.collider), r.carried) << r.what;
    }
}

// The result must not depend on which collider comes first in the pair. Against a static partner
// the movable one takes half of the overlap, where two movable ones take a third each.
TEST(CollisionManagerTest, AMovableColliderMovesHalfAgainstAStaticOneThatStays) {
    // Whichever of the two finds the pair, the movable side takes half of the 0.5 overlap.
    for (const bool staticFirst : {true, false}) {
        World w;
        const BodyOptions wall{.flag = ColliderFlag::Static};
        Body* fixed;
        Body* mover;
        if (staticFirst) {
            fixed = &w.Circle(At(6.5, 5), kOne, wall);
            mover = &w.Circle(At(5, 5), kOne);
        } else {
            mover = &w.Circle(At(5, 5), kOne);
            fixed = &w.Circle(At(6.5, 5), kOne, wall);
        }
        w.Step();
        EXPECT_EQ(StatusOf(w.manager, mover->collider, fixed->collider), CollisionStatus::Enter);
        // The radii add up to 2 and the centres are 1.5 apart, so the overlap is 0.5 and the mover
        // goes back by 0.25, from 5 to 4.75.
        EXPECT_EQ(mover->transform.pos, At(4.75, 5)) << "static first: " << staticFirst;
        EXPECT_EQ(fixed->transform.pos, At(6.5, 5)) << "static first: " << staticFirst;
    }
}

TEST(CollisionManagerTest, ARotatableColliderTurnsByTheTangentialPartOfItsShare) {
    // A 2 × 1 rectangle at (5, 5) under a static circle at (5.8, 5.9): the rectangle's offset is
    // (0, -0.1), its half (0, -0.05), at the contact point (5.8, 5.4). The lever r = (0.8, 0.4)
    // of length 0.894 takes the radial part (-20,018, -10,009) as a move and turns by
    // -sqrt(0.0025 - 0.022371²) / 0.894 = -49,217.
    struct Row {
        const char* what;
        ColliderFlag flag;
        Vector2d pos;
        int64_t angle;
    };
    // The turn shows the coarse root: sqrt(0.0025 - 0.022371²) is 0.0447, cut to 0.044 in steps of
    // 0.001, and 0.044 / 0.894 = 0.049217. The sign is negative because the push points down on
    // the right of the centre. Without the flag the whole half goes into the move and the angle
    // stays 0.
    const Row rows[] = {
        {"rotatable", ColliderFlag::Rotatable, Vector2d(5'000'000 - 20'018, 5'000'000 - 10'009), -49'217},
        {"not rotatable", ColliderFlag::None, Vector2d(5'000'000, 5'000'000 - 50'000), 0},
    };
    for (const Row& r : rows) {
        World w;
        Body& rect = w.Rect(At(5, 5), At(2, 1), {.flag = r.flag});
        Body& wall = w.Circle(At(5.8, 5.9), kOne / 2, {.flag = ColliderFlag::Static});
        w.Step();
        ASSERT_EQ(StatusOf(w.manager, rect.collider, wall.collider), CollisionStatus::Enter) << r.what;
        EXPECT_EQ(rect.transform.pos, r.pos) << r.what;
        EXPECT_EQ(rect.transform.angle, r.angle) << r.what;
        EXPECT_EQ(wall.transform.pos, At(5.8, 5.9)) << r.what;
    }
}

// Detection and separation are governed by different masks. The centres are 1 apart with radii of
// 1, so the pair enters, but both targetCMasks are 0 and neither collider moves, even though one
// of them has a cmask bit.
TEST(CollisionManagerTest, CollidersThatOnlyDetectAreNotPushed) {
    World w;
    Body& a = w.Circle(At(3, 5), kOne, {.cmask = 0, .targetCMask = 0});
    Body& b = w.Circle(At(4, 5), kOne, {.cmask = 2, .targetCMask = 0});
    w.Step();
    EXPECT_EQ(StatusOf(w.manager, a.collider, b.collider), CollisionStatus::Enter);
    EXPECT_EQ(a.transform.pos, At(3, 5));
    EXPECT_EQ(b.transform.pos, At(4, 5));
}

// Disabling a collider does not cut its pairs off. They run through Exit and None like those of a
// collider that moved away, so listeners still get their Exit.
TEST(CollisionManagerTest, ADisabledColliderLeavesItsCellsAndItsPairsEnd) {
    World w;
    const BodyOptions noPush{.cmask = 0, .targetCMask = 0};
    Body& a = w.Circle(At(3, 5), kOne, noPush);
    Body& b = w.Circle(At(4, 5), kOne, noPush);
    w.Step();
    w.Step();
    ASSERT_EQ(StatusOf(w.manager, a.collider, b.collider), CollisionStatus::Stay);

    b.collider->IsEnable = false;
    // A pair of unmarked colliders is carried on without a test, so the change of the flag has to
    // be announced.
    b.collider->SetDirty();
    const CollisionStatus expected[] = {CollisionStatus::Exit, CollisionStatus::None};
    // In both steps the pair is still in the list. The count is checked because StatusOf alone
    // would also report None for a pair that is gone.
    for (const CollisionStatus s : expected) {
        w.Step();
        EXPECT_EQ(PairCount(w.manager), 1);
        EXPECT_EQ(StatusOf(w.manager, a.collider, b.collider), s);
    }
    EXPECT_EQ(b.collider->GridMaxX, 0) << "a disabled collider covers no cell";
    // These are the columns the disabled collider covered in row 5, from x 3 to 5 with the end
    // left out. The other collider is still in column 3, so the test looks for this one node and
    // not for an empty cell.
    for (int32_t x = 3; x <= 4; ++x) {
        for (const GridNode* n = w.manager.GetGridNode(x, 5); n; n = n->Next) {
            EXPECT_NE(n->Collider, b.collider) << "cell " << x;
        }
    }
    w.Step();
    EXPECT_EQ(PairCount(w.manager), 0) << "dropped in the step after None";
    EXPECT_EQ(b.collider->CollisionList, nullptr);
}

// The world is 10 × 10 with 4 as its edge bit. A collider is pushed back inside only if its
// targetCMask has that bit and it is not static; further bits, as in 4 | 1, do not matter.
TEST(CollisionManagerTest, WorldEdgesPushMovableCollidersUnderTheEdgeBit) {
    struct Row {
        const char* what;
        Vector2d at;
        ColliderFlag flag;
        uint32_t targetCMask;
        Vector2d after;
        // Counted because the position alone cannot tell a correction of 0 from no correction at
        // all.
        int writes;  // moves written back to the transform
    };
    // In the corner row the box runs from -0.3 in x and up to 10.4 in y. The corrections +0.3 and
    // -0.4 are written together, so both axes cost one write.
    const Row rows[] = {
        {"Min.x -0.5 is pushed +0.5", At(0, 5), ColliderFlag::None, 4, At(0.5, 5), 1},
        {"a static collider is not pushed", At(0, 5), ColliderFlag::Static, 4, At(0, 5), 0},
        {"without the edge bit nothing happens", At(0, 5), ColliderFlag::None, 2, At(0, 5), 0},
        {"Max.x 10.25 is pushed -0.25", At(9.75, 5), ColliderFlag::None, 4, At(9.5, 5), 1},
        {"both axes at a corner", At(0.2, 9.9), ColliderFlag::None, 4 | 1, At(0.5, 9.5), 1},
        {"inside the world nothing moves", At(5, 5), ColliderFlag::None, 4, At(5, 5), 0},
        // A box ending exactly on the far edge gets a correction of 0, written back all the same.
        {"Max.x exactly 10 is written back unmoved", At(9.5, 5), ColliderFlag::None, 4, At(9.5, 5), 1},
        {"Max.y exactly 10 is written back unmoved", At(5, 9.5), ColliderFlag::None, 4, At(5, 9.5), 1},
        {"Min.x exactly 0 is not", At(0.5, 5), ColliderFlag::None, 4, At(0.5, 5), 0},
    };
    for (const Row& r : rows) {
        // A new world for each row keeps the count of writes at that row's own.
        World w(10, 10, 4);
        Body& b = w.Circle(r.at, kOne / 2, {.flag = r.flag, .targetCMask = r.targetCMask});
        w.Step();
        EXPECT_EQ(b.transform.pos, r.after) << r.what;
        EXPECT_EQ(b.transform.writes, r.writes) << r.what;
    }
}

// A removed collider becomes invalid at once but goes back to the pool only in the next step.
// Until then the manager may still have it in its cells and pairs, so handing it out earlier would
// mix the old use with the new one.
TEST(CollisionManagerTest, ARemovedColliderIsReusedOnlyAfterTheStep) {
    World w;
    Body& a = w.Circle(At(2, 2), kOne / 2);
    w.Step();
    // Kept for the comparison further down. The object belongs to the pool and may still be read
    // after its removal.
    SimCollider* removed = a.collider;
    ASSERT_EQ(removed->PoolVersion(), 1u);
    ASSERT_EQ(removed->Id, 1u);

    w.manager.RemoveCollider(removed);
    w.manager.RemoveCollider(nullptr);  // ignored
    EXPECT_FALSE(removed->IsValid);
    SimCollider* before = w.manager.AddCollider();
    EXPECT_NE(before, removed) << "never handed out before the step";
    EXPECT_EQ(before->Id, 2u);
    before->Ready();  // stays without a shape, so it covers no cell

    w.Step();
    // Only the collider added before the step is left; the removed one is no longer counted.
    EXPECT_EQ(w.manager.ColliderCount(), 1);
    SimCollider* after = w.manager.AddCollider();
    EXPECT_EQ(after, removed) << "the first reused after the step";
    // The version rises with each reuse. Whoever kept the old pointer can compare versions to see
    // that the object now stands for another collider.
    EXPECT_EQ(after->PoolVersion(), 2u);
    EXPECT_EQ(after->Id, 3u) << "a removed collider's id is not reused";
    EXPECT_EQ(w.manager.ColliderCount(), 2);

    // A collider added but never made valid is recycled at the next step with its id back.
    w.manager.UpdateFrame();
    // The collider just added never had Ready called, so this step takes it back. Its id, 3, is
    // handed out again because it was the last one given.
    EXPECT_EQ(w.manager.ColliderCount(), 1);
    EXPECT_EQ(w.manager.AddCollider()->Id, 3u);
}

// The lower bound is rounded down and the upper bound is rounded up and not included. A circle of
// 0.5 at (2, 2) spans 1.5 to 2.5 and covers cells 1 and 2 on each axis. A point exactly on a line
// gets equal bounds there, hence no cell.
TEST(CollisionManagerTest, TheCellCoverRule) {
    struct Row {
        const char* what;
        Vector2d at;
        int64_t radius;  // 0 for a point
        int32_t minX, minY, maxX, maxY;
    };
    const Row rows[] = {
        {"a point on a column line covers columns 5 to 4, none", At(5, 2.5), 0, 5, 2, 5, 3},
        {"a point inside covers its cell", At(5.1, 2.5), 0, 5, 2, 6, 3},
        {"a circle over four cells", At(2, 2), kOne / 2, 1, 1, 3, 3},
        {"partly outside is clamped", At(-0.2, 9.8), kOne / 2, 0, 9, 1, 10},
        {"wholly outside keeps a border cell", At(20, -5), kOne / 2, 9, 0, 10, 1},
    };
    for (const Row& r : rows) {
        World w;
        Body& b = r.radius == 0 ? w.Point(r.at) : w.Circle(r.at, r.radius);
        w.manager.UpdateFrame();
        const SimCollider& c = *b.collider;
        EXPECT_EQ(c.GridMinX, r.minX) << r.what;
        EXPECT_EQ(c.GridMinY, r.minY) << r.what;
        EXPECT_EQ(c.GridMaxX, r.maxX) << r.what;
        EXPECT_EQ(c.GridMaxY, r.maxY) << r.what;
        int cells = 0;
        // Looks at all 100 cells and not just the expected ones, so a node placed outside the
        // bounds is found as well.
        for (int32_t y = 0; y < 10; ++y) {
            for (int32_t x = 0; x < 10; ++x) {
                for (const GridNode* n = w.manager.GetGridNode(x, y); n; n = n->Next) {
                    EXPECT_EQ(n->Collider, &c);
                    EXPECT_TRUE(x >= r.minX && x < r.maxX && y >= r.minY && y < r.maxY) << r.what;
                    ++cells;
                }
            }
        }
        // The check in the loop catches nodes outside the bounds; the count catches cells inside
        // them that were left out. For the point on the line it is 0 × 1 = 0.
        EXPECT_EQ(cells, (r.maxX - r.minX) * (r.maxY - r.minY)) << r.what;
    }
}

// Camps enter the masks as bits, 1 << camp: camp 1 gives 2 and camp 2 gives 4. A collider adds its
// camp only on the side where its own mask is not 0.
TEST(CollisionManagerTest, CellMasksAreTheUnionsAndZeroOnceTheLastColliderLeaves) {
    World w;
    Body& a = w.Circle(At(2.5, 2.5), kOne / 4, {.camp = 1, .cct = CampCheckType::SelfCamp, .mask = 1, .targetMask = 0});
    Body& b = w.Circle(At(2.5, 2.5), kOne / 4, {.camp = 2, .cct = CampCheckType::SelfCamp, .mask = 0, .targetMask = 8});
    w.Step();
    // Held by reference across the steps, so the later checks see the same cell as it changes.
    const GridInfo& cell = w.manager.GetGridInfo(2, 2);
    EXPECT_EQ(cell.Mask, 1u);
    EXPECT_EQ(cell.CampMask, 2u) << "only the collider that is something";
    EXPECT_EQ(cell.TargetMask, 8u);
    EXPECT_EQ(cell.TargetCampMask, 4u) << "only the collider that detects something";

    w.manager.RemoveCollider(a.collider);
    w.Step();
    // The mask has to be built anew from the colliders that remain. Only adding bits would leave
    // the removed collider's 1 behind, while the 8 must survive because its owner is still here.
    EXPECT_EQ(cell.Mask, 0u);
    EXPECT_EQ(cell.TargetMask, 8u);
    b.MoveTo(At(6.5, 6.5));
    w.Step();
    EXPECT_EQ(cell.Nodes, nullptr);
    // All four are joined by or, so a single bit left over in one of them fails the check.
    EXPECT_EQ(cell.Mask | cell.CampMask | cell.TargetMask | cell.TargetCampMask, 0u);
}

// Changing the grid keeps the colliders but makes their old cells meaningless. The next step must
// place them again although none of them has moved.
TEST(CollisionManagerTest, ASecondGridPlacesTheCollidersAgain) {
    World w;
    Body& a = w.Circle(At(8.5, 8.5), kOne / 4);
    w.Step();
    ASSERT_EQ(a.collider->GridMinX, 8);
    w.manager.Initialize(5, 5, 0);
    w.Step();
    // The circle spans 8.25 to 8.75, beyond the last column of a grid of 5. It is clamped to the
    // border cell, 4 up to but not including 5.
    EXPECT_EQ(a.collider->GridMinX, 4) << "clamped into the smaller grid";
    EXPECT_EQ(a.collider->GridMaxY, 5);
    ASSERT_NE(w.manager.GetGridNode(4, 4), nullptr);
    EXPECT_EQ(w.manager.GetGridNode(4, 4)->Collider, a.collider);
}

// Clear empties the cells and the collider list at once, while the pairs last until the next
// update. Unlike RemoveCollider, it also starts the ids again from 1.
TEST(CollisionManagerTest, ClearRecyclesEveryColliderAndRestartsTheIds) {
    World w;
    Body& a = w.Circle(At(3, 5), kOne);
    w.Circle(At(4, 5), kOne);
    w.Step();
    ASSERT_EQ(PairCount(w.manager), 1);
    w.manager.Clear();
    EXPECT_EQ(w.manager.ColliderCount(), 0);
    EXPECT_EQ(w.manager.ColliderList(), nullptr);
    EXPECT_EQ(w.manager.GetGridNode(3, 5), nullptr);
    EXPECT_FALSE(a.collider->IsValid);
    w.manager.UpdateFrame();
    EXPECT_EQ(PairCount(w.manager), 0) << "pairs of cleared colliders go at the next step";
    EXPECT_EQ(w.manager.AddCollider()->Id, 1u);
}

// The next status depends only on the one before and on whether the shapes touch. All eight
// combinations are listed.
TEST(CollisionManagerTest, TheStatusWrapperStepsByThePairRule) {
    struct Row {
        CollisionStatus before;
        bool touching;
        CollisionStatus after;
    };
    const Row rows[] = {
        {CollisionStatus::None, true, CollisionStatus::Enter}, {CollisionStatus::None, false, CollisionStatus::None},
        {CollisionStatus::Enter, true, CollisionStatus::Stay}, {CollisionStatus::Enter, false, CollisionStatus::Exit},
        {CollisionStatus::Stay, true, CollisionStatus::Stay},  {CollisionStatus::Stay, false, CollisionStatus::Exit},
        {CollisionStatus::Exit, true, CollisionStatus::Enter}, {CollisionStatus::Exit, false, CollisionStatus::None},
    };
    for (const Row& r : rows) {
        CollisionStatusWrapper s{r.before};
        // Step must come first. It moves to the status that holds without contact, so Enter
        // becomes Exit, and SetCollid then corrects that to Stay when there is a contact.
        s.Step();
        if (r.touching) {
            s.SetCollid();
        }
        EXPECT_EQ(s.Status, r.after) << static_cast<int>(r.before) << " " << r.touching;
    }
}

/// Reaches the stamp to put it just before its wrap.
struct StampedManager : CollisionManager {
    void SetSearchVersion(uint32_t v) { _searchVersion = v; }
};

// Searches mark the colliders they visit with a running 32-bit number. When it wraps, old marks
// could equal a new number, so all of them have to be cleared at that point.
TEST(CollisionManagerTest, AWrappingStampClearsEveryStoredStamp) {
    StampedManager m;
    m.Initialize(10, 10, 0);
    PlainTransform t;
    t.pos = At(2, 2);
    SimCollider* c = m.AddCollider();
    // The searches below ask for mask 1, so the collider needs that bit to be found.
    c->Mask = 1;
    c->SetCamp(0);
    c->SetCircle(kOne / 2, false);
    c->Transform = &t;
    c->IsEnable = true;
    // Called before the update, since a collider that was never made ready is taken back by the
    // next one.
    c->Ready();
    m.UpdateFrame();

    c->SearchVersion = 1;  // a mark from a search long ago
    // The highest 32-bit value, so the very next search goes over the end.
    m.SetSearchVersion(0xFFFF'FFFFu);
    // The search reaches from 6 to 8 on each axis and the collider only from 1.5 to 2.5, so it
    // finds nothing.
    EXPECT_FALSE(m.CircleTest(At(7, 7), kOne, 0, CampCheckType::All, 1)) << "a search elsewhere wraps the stamp";
    // The number restarts at 1 and not at 0.
    EXPECT_EQ(m.SearchVersion(), 1u);
    EXPECT_TRUE(m.CircleTest(At(2, 2), kOne, 0, CampCheckType::All, 1)) << "the old mark must not read as visited";
    EXPECT_EQ(m.SearchVersion(), 2u);
}

}  // namespace
}  // namespace wendle::test
