// Selection markers: released when their owner is hidden or no longer presented, and a
// destroyed owner ends with its status.
#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

class SelectionMarkerTest : public ::testing::Test {
protected:
    SelectionMarkerTest() : em(CreateDefaultEntityWorld().Entities()) { ECSHelper::SetTimeScale(1, 1); }
    // A presented, visible owner that is selected and holds a marker.
    Entity SelectedOwner(Entity marker) {
        const Entity e = em.CreateEntity<PerformerType, VisibleState, UnitStatus>();
        UnitStatus& status = em.WriteComponent<UnitStatus>(e);
        status.selected = true;
        status.selectedEntity = marker;
        return e;
    }
    Entity Marker() { return em.CreateEntity<DefSpritePlay>(); }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(SelectionMarkerTest, AVisiblePresentedOwnerKeepsItsMarker) {
    const Entity marker = Marker();
    const Entity owner = SelectedOwner(marker);
    Step(2);
    EXPECT_TRUE(em.Exists(marker));
    EXPECT_EQ(em.GetComponent<UnitStatus>(owner).selectedEntity, marker);
    EXPECT_TRUE(em.GetComponent<UnitStatus>(owner).selected);
}

TEST_F(SelectionMarkerTest, HidingReleasesTheMarkerButKeepsTheSelection) {
    const Entity marker = Marker();
    const Entity owner = SelectedOwner(marker);
    em.RemoveComponent<VisibleState>(owner);
    Step();
    EXPECT_FALSE(em.Exists(marker));
    ASSERT_TRUE(em.HasComponent<UnitStatus>(owner));
    EXPECT_TRUE(em.GetComponent<UnitStatus>(owner).selectedEntity.IsNull());
    EXPECT_TRUE(em.GetComponent<UnitStatus>(owner).selected);
}

TEST_F(SelectionMarkerTest, ADestroyedSelectedOwnerLosesItsMarkerAndItsStatus) {
    const Entity marker = Marker();
    const Entity other = Marker();
    const Entity owner = SelectedOwner(marker);
    SelectedOwner(other);
    em.DestroyEntity(owner);
    ASSERT_TRUE(em.Exists(owner)) << "the status keeps a destroyed owner until it is released";
    Step();
    EXPECT_FALSE(em.Exists(marker));
    EXPECT_FALSE(em.Exists(owner));
    EXPECT_TRUE(em.Exists(other)) << "another owner's marker stays";
}

TEST_F(SelectionMarkerTest, AnOwnerNoLongerPresentedLosesItsStatus) {
    // Without a marker, and with one that is already gone.
    const Entity plain = em.CreateEntity<VisibleState, UnitStatus>();
    const Entity gone = Marker();
    const Entity stale = SelectedOwner(gone);
    em.DestroyEntity(gone);
    em.RemoveComponent<PerformerType>(stale);
    Step();
    EXPECT_TRUE(em.Exists(plain));
    EXPECT_FALSE(em.HasComponent<UnitStatus>(plain));
    EXPECT_TRUE(em.Exists(stale));
    EXPECT_FALSE(em.HasComponent<UnitStatus>(stale));
}

}  // namespace
}  // namespace wendle::test
