// Military unit presentation: the hit test on the current frame, the selection marker by the row's selected range,
// and the muzzle point by facing.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/legacy/SpriteFrameCache.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "legacy/EntityManager.h"
#include "legacy/EntityPerformerCtrl.h"
#include "legacy/Game.h"
#include "legacy/LegacyTestSupport.h"
#include "legacy/MilitaryUnit.h"
#include "legacy/PerformerStage.h"

namespace wendle::legacy::test {
namespace {

// Only the strip offset and the size are filled in; the other fields of FRAME_DATA keep their
// defaults.
FRAME_DATA Frame(int32_t x, int32_t w, int32_t h) {
    FRAME_DATA f;
    f.nX = x;
    f.nWidth = w;
    f.nHeight = h;
    return f;
}

// Every test gets its own fixture, so the game and the performer stage are set up anew before each
// body runs. The units come from Rifleman() and stay without a presentation until the test calls
// Attach().
class MilitaryUnitPresentationTest : public LegacyTest {
protected:
    MilitaryUnitPresentationTest() {
        Game::Init();
        StagePerformers();
    }

    /// A rifleman at (100, 200) facing its first direction, whose standing state is an animation
    /// of a 40 x 60 and a 44 x 64 frame.
    static std::shared_ptr<MilitaryUnit> Rifleman(int32_t air) {
        // Each call makes a new row, so a test may change selectedRange or the shoot point of one
        // unit without touching another.
        auto row = std::make_shared<Item>();
        row->id = 302;
        row->air = air;
        row->loopLength = 8;
        row->m_data.nId = 302;
        row->m_data.nFps = 10;
        auto state = std::make_shared<STATE_DATA>();
        state->strName = "static";
        state->strImagePath = "images/units.png";
        // The two sizes differ so that a result computed from the wrong frame shows. The second
        // frame starts at x 40, where the first one ends.
        state->frameList = {Frame(0, 40, 60), Frame(40, 44, 64)};
        row->m_data.stateList.InsertOrAssign("static", state);
        auto u = std::make_shared<MilitaryUnit>();
        u->Type = 302;
        u->ItemConfig = row;
        u->X = 100;
        u->Y = 200;
        u->Position = {100, 200};
        u->Angle = -45;  // direction 0: the first frame
        return u;
    }
};

TEST_F(MilitaryUnitPresentationTest, AHitFallsInTheCurrentFrameAroundTheHitPoint) {
    struct Case {
        const char* what;
        int32_t air;
        eng::Vector2 point;
        bool hit;
    } cases[] = {
        // A ground unit's 40 x 60 frame spans x 80..120 and y 185..245: a quarter of it below the unit.
        {"ground, at the unit", 0, {100, 200}, true},
        {"ground, lower left corner", 0, {80, 185}, true},
        {"ground, upper right corner", 0, {120, 245}, true},
        {"ground, left of it", 0, {79, 200}, false},
        {"ground, right of it", 0, {121, 200}, false},
        {"ground, below it", 0, {100, 184}, false},
        {"ground, above it", 0, {100, 246}, false},
        // A flying unit is hit 150 higher, half its frame below that point: y 320..380.
        {"air, at the hit point", 1, {100, 350}, true},
        {"air, bottom edge", 1, {100, 320}, true},
        {"air, at the shadow", 1, {100, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto u = Rifleman(c.air);
        EXPECT_FALSE(u->HitTest(c.point)) << "nothing is hit before the presentation is set up";
        u->Attach();
        // The table holds only for the first frame. With the 44 x 64 one the ground box would be x
        // 78..122 and y 184..248, and all four ground misses would become hits.
        ASSERT_EQ(u->Performer->GetCurrentFrameRect().width, 40);
        EXPECT_EQ(u->HitTest(c.point), c.hit);
    }
}

TEST_F(MilitaryUnitPresentationTest, SelectingShowsTheMarkerOfTheSelectedRangeUnlessSelectionIsBlocked) {
    auto small = std::make_shared<SpriteFrame>();
    small->Sprite = eng::Sprite::Create("small", nullptr, eng::Rect{0, 0, 64, 64});
    auto large = std::make_shared<SpriteFrame>();
    large->Sprite = eng::Sprite::Create("large", nullptr, eng::Rect{0, 0, 128, 128});
    // The markers are found in the cache under exactly these names, one with "select" and one with
    // "selected".
    SpriteFrameCache::AddSpriteFrame(small, "select_64.png");
    SpriteFrameCache::AddSpriteFrame(large, "selected_128.png");
    struct Case {
        int32_t selectedRange;
        // Borrowed pointer: small and large own the frames until the end of the test. A range up
        // to and including 64 takes the small marker, 65 already the large one.
        const SpriteFrame* marker;
    } cases[] = {{50, small.get()}, {64, small.get()}, {65, large.get()}, {128, large.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectedRange);
        const auto u = Rifleman(0);
        u->ItemConfig->selectedRange = c.selectedRange;
        u->Attach();
        u->SetSelected(false);
        EXPECT_EQ(u->Performer->SelectedGO.get(), nullptr) << "deselecting makes no marker";
        u->SetSelected(true);
        EXPECT_TRUE(u->IsSelected());
        // The marker is made by the first selection and stays owned by the performer. Deselecting
        // only deactivates it, which is why this raw pointer can still be read after
        // SetSelected(false).
        eng::SceneObject* marker = u->Performer->SelectedGO.get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetComponent<eng::SpriteRenderer>()->sprite, c.marker->Sprite);
        EXPECT_TRUE(marker->ActiveSelf());
        u->SetSelected(false);
        EXPECT_FALSE(u->IsSelected());
        EXPECT_FALSE(marker->ActiveSelf());
    }

    Game::EntityMgr()->m_bBlockSelect = true;
    const auto u = Rifleman(0);
    u->Attach();
    u->SetSelected(true);
    EXPECT_FALSE(u->IsSelected()) << "blocked";
    EXPECT_EQ(u->Performer->SelectedGO.get(), nullptr);
    // The block is lifted for one selection only, so that the deselection under the block has a
    // selected unit and a visible marker to work on.
    Game::EntityMgr()->m_bBlockSelect = false;
    u->SetSelected(true);
    Game::EntityMgr()->m_bBlockSelect = true;
    u->SetSelected(false);
    EXPECT_FALSE(u->IsSelected()) << "deselecting is never blocked";
    EXPECT_FALSE(u->Performer->SelectedGO->ActiveSelf());
}

TEST_F(MilitaryUnitPresentationTest, TheMuzzleIsTheFacingsOffsetWithTheStatesOrTheRowsShootPoint) {
    // Four facings on an ellipse of radius 10 around the shoot point (5, 20), from -45 degrees:
    // facing 0 at (12, 27), facing 1 at (-2, 27).
    struct Case {
        const char* what;
        int32_t air;
        int32_t radius;
        int32_t facing;
        // The unit stands at (100, 200); x offsets are added and y offsets subtracted. For facing
        // 0, 10 at 45 degrees is 7.07 each way: 5 + 7.07 gives 12 and 20 + 7.07 gives 27, so the
        // muzzle is (115, 169). Without a facing offset the state's (3, 4) is left out too: (105,
        // 180), not (108, 176). A flying unit uses neither, just 150 above its position.
        eng::Vector2 muzzle;
    } cases[] = {
        {"facing 0 with the state's offset", 0, 10, 0, {100 + 12 + 3, 200 - 27 - 4}},
        {"facing 1", 0, 10, 1, {100 - 2 + 3, 200 - 27 - 4}},
        {"a facing beyond the offsets", 0, 10, 4, {105, 180}},
        {"a negative facing", 0, 10, -1, {105, 180}},
        {"no offsets without radii", 0, 0, 0, {105, 180}},
        {"a flying unit shoots from above", 1, 10, 0, {100, 350}},
    };
    // Incremented before use, so the six cases take types 303 to 308 and none meets the offsets
    // kept for an earlier one.
    int32_t type = 302;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto u = Rifleman(c.air);
        u->Type = ++type;  // the offsets are kept per type
        Item& row = *u->ItemConfig;
        // Four facings make 0..3 the valid range, so 4 is the first one beyond it.
        row.loopLength = 4;
        row.radiusX = row.radiusY = c.radius;
        row.shootX = 5;
        row.shootY = 20;
        u->GetStateConfig()->nOffsetX = 3;
        u->GetStateConfig()->nOffsetY = 4;
        // The row is complete and the unit already has its new type when the row is added under
        // that type.
        Config::AddItem(u->Type, u->ItemConfig);
        u->ShootAngle = c.facing;
        EXPECT_EQ(u->GetShootPosition(), c.muzzle);
        // Only X and Y move; Position stays at (100, 200). The muzzle must therefore be worked out
        // from X and Y on each call.
        u->X = 0;
        u->Y = 0;
        EXPECT_EQ(u->GetShootPosition(), c.muzzle - eng::Vector2(100, 200)) << "from where it stands now";
    }

    const auto stray = Rifleman(0);  // a type the config does not know
    stray->Type = 999;
    // This shoot point stands only in the row the unit itself carries, as the test adds no row for
    // type 999.
    stray->ItemConfig->shootX = 5;
    stray->ItemConfig->shootY = 20;
    EXPECT_EQ(stray->GetShootPosition(), (eng::Vector2{105, 180})) << "no offsets: the row's shoot point";
}

}  // namespace
}  // namespace wendle::legacy::test
