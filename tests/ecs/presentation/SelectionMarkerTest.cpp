// Selection markers: made under a selected building or unit and removed on unselection,
// released when their owner is hidden or no longer presented, and a destroyed owner ends with its
// status.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/factory/PListSpriteConst.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/UnitSelectStateFreshSystem.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;

// Checks how the selection state in UnitStatus and the marker entity it points to follow each
// other as frames run. Two kinds of owner are used: SelectedOwner starts with a bare marker
// already attached, which isolates the release, while Owner has the components needed for the
// systems to make a marker themselves. Tests change the selection, visibility or existence of an
// owner, call Step, and then read the marker back through MarkerOf or count markers in the world.
// Nothing is expected to change before the next Step.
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
    // Carries no SyncParentNode or DefSpriteReq, so MarkerCount does not see these hand-made
    // markers; tests follow them by their entity.
    Entity Marker() { return em.CreateEntity<DefSpritePlay>(); }
    // A visible, presented building or unit of `itemId`, not selected yet.
    template <class Kind>
    Entity Owner(int32_t itemId) {
        // Kind is the tag that decides between a building footprint and a unit ring:
        // UnitBuildingType, UnitArmyType or UnitHeroType.
        const Entity e =
            em.CreateEntity<PerformerType, VisibleState, UnitStatus, ConfigID, DepthSort, Size, Position, Kind>();
        em.WriteComponent<ConfigID>(e).itemId = itemId;
        // A layer is written explicitly so that the wall test can check that the marker ends up on
        // its owner's layer.
        em.WriteComponent<DepthSort>(e).sortingLayer = static_cast<int32_t>(CSortingLayer::Layer2);
        return e;
    }
    // Only flips the flag; the marker is made or removed during the next step.
    void Select(Entity e, bool selected) { em.WriteComponent<UnitStatus>(e).selected = selected; }
    Entity MarkerOf(Entity e) { return em.GetComponent<UnitStatus>(e).selectedEntity; }
    // Counts markers in the whole world, whoever owns them, so it also reveals a second marker
    // that no status points to.
    size_t MarkerCount() {
        eng::ecs::Query markers(em, eng::ecs::QueryDesc{}.With<SyncParentNode, DefSpriteReq>());
        return markers.ToEntityArray().size();
    }
    // Registers an item with just the selection range, the value that decides a unit's ring size.
    static void AddItem(int32_t id, int32_t selectedRange) {
        auto item = std::make_shared<Item>();
        item->id = id;
        item->selectedRange = selectedRange;
        Config::AddItem(id, std::move(item));
    }
    void Step(int n = 1) { h.RunFrames(n, 1.0 / 30.0); }

    // Comes before em so that the engine harness exists when the constructor's initialiser creates
    // the world.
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
    // The reference is cleared along with the marker, so the status does not keep pointing to a
    // destroyed entity, while the flag stays set.
    EXPECT_TRUE(em.GetComponent<UnitStatus>(owner).selectedEntity.IsNull());
    EXPECT_TRUE(em.GetComponent<UnitStatus>(owner).selected);
}

TEST_F(SelectionMarkerTest, ADestroyedSelectedOwnerLosesItsMarkerAndItsStatus) {
    const Entity marker = Marker();
    const Entity other = Marker();
    const Entity owner = SelectedOwner(marker);
    // A second selected owner is left alone, to show that the release is limited to the markers of
    // the destroyed one.
    SelectedOwner(other);
    em.DestroyEntity(owner);
    ASSERT_TRUE(em.Exists(owner)) << "the status keeps a destroyed owner until it is released";
    Step();
    EXPECT_FALSE(em.Exists(marker));
    // Releasing the status removes what kept the destroyed owner in existence, so the entity
    // itself ends in the same step.
    EXPECT_FALSE(em.Exists(owner));
    EXPECT_TRUE(em.Exists(other)) << "another owner's marker stays";
}

TEST_F(SelectionMarkerTest, AnOwnerNoLongerPresentedLosesItsStatus) {
    // Without a marker, and with one that is already gone.
    const Entity plain = em.CreateEntity<VisibleState, UnitStatus>();
    // The marker is destroyed behind its owner's back, so the status holds a reference to an
    // entity that no longer exists, and the release has to cope with it.
    const Entity gone = Marker();
    const Entity stale = SelectedOwner(gone);
    em.DestroyEntity(gone);
    // Only PerformerType is taken away. The owner stays visible and alive, so losing the status
    // comes from no longer being presented.
    em.RemoveComponent<PerformerType>(stale);
    Step();
    EXPECT_TRUE(em.Exists(plain));
    EXPECT_FALSE(em.HasComponent<UnitStatus>(plain));
    EXPECT_TRUE(em.Exists(stale));
    EXPECT_FALSE(em.HasComponent<UnitStatus>(stale));
}

TEST_F(SelectionMarkerTest, ASelectedWallGetsTheMiddleFootprintSortedWithIt) {
    const Entity wall = Owner<UnitBuildingType>(17);
    // A step without a selection comes first, to show that a marker depends on the flag and not
    // just on the owner's components.
    Step();
    EXPECT_TRUE(MarkerOf(wall).IsNull()) << "not selected: no marker";
    Select(wall, true);
    Step(2);
    const Entity marker = MarkerOf(wall);
    ASSERT_TRUE(em.Exists(marker));
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    const DefSpriteReq& req = em.GetComponent<DefSpriteReq>(marker);
    EXPECT_EQ(req.plistId, keys.plist_building_bottom);
    EXPECT_EQ(req.spriteKey, keys.building_select_middle);
    EXPECT_EQ(req.pivot, (eng::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(req.playType, EffectPlayStyle::Fixed);
    EXPECT_EQ(req.destroyType, EffectDestroyStyle::Manual);
    // Scale, pivot and y offset here are the same values that the table in the next test expects
    // for item 17.
    EXPECT_EQ(em.GetComponent<Scale>(marker).scale, (eng::Vector2{0.75f, 0.75f}));
    const SyncParentNode& sync = em.GetComponent<SyncParentNode>(marker);
    EXPECT_EQ(sync.parent, wall);
    EXPECT_EQ(sync.type, SyncParentNode::SyncType::Position);
    EXPECT_FLOAT_EQ(sync.offset.y, -0.12f);
    EXPECT_FLOAT_EQ(sync.offset.x, 0);
    // Sorted with the wall, below it.
    EXPECT_EQ(em.GetComponent<DepthSort>(marker).sortingLayer, static_cast<int32_t>(CSortingLayer::Layer2));
    // The marker shares the wall's sorting layer, and the offset of -100 places it beneath the
    // wall within that layer.
    EXPECT_FLOAT_EQ(em.GetComponent<DepthSort>(marker).offsetSortingY, -100);
    // The selection stays set for two more frames; a system that went by the flag alone would make
    // another marker in each of them.
    Step(2);
    EXPECT_EQ(MarkerOf(wall), marker) << "one marker per selection";
    EXPECT_EQ(MarkerCount(), 1u);

    Select(wall, false);
    Step();
    EXPECT_FALSE(em.Exists(marker));
    EXPECT_TRUE(MarkerOf(wall).IsNull());
}

TEST_F(SelectionMarkerTest, BuildingMarkersFollowTheirItem) {
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    struct Case {
        int32_t itemId, spriteKey;
        float pivotY, scale, offsetY;
    };
    const Case cases[] = {
        {10, keys.building_select_large, 1.0f, 0.5f, 0.12f}, {17, keys.building_select_middle, 0.5f, 0.75f, -0.12f},
        {23, keys.building_select_large, 1.0f, 0.5f, 0},     {24, keys.building_select_small, 0.5f, 1.0f, 0},
        {51, keys.building_select_small, 0.5f, 1.0f, 0},     {28, keys.building_select_large, 1.0f, 0.66f, 0},
        {3, keys.building_select_large, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        // The row is looked up by item id alone, so these cases need no entities and no frames.
        const SelectionMarkerRow row = UnitSelectStateFreshSystem::BuildingMarkerOf(c.itemId);
        EXPECT_EQ(row.spriteKey, c.spriteKey) << c.itemId;
        EXPECT_FLOAT_EQ(row.pivotY, c.pivotY) << c.itemId;
        EXPECT_FLOAT_EQ(row.scale, c.scale) << c.itemId;
        EXPECT_FLOAT_EQ(row.offset.y, c.offsetY) << c.itemId;
        EXPECT_FLOAT_EQ(row.offset.x, 0) << c.itemId;
    }
}

TEST_F(SelectionMarkerTest, AUnitsRingSizeFollowsItsSelectionRange) {
    const PListSpriteConst::Keys& keys = PListSpriteConst::Const();
    // The two ranges sit on either side of the limit: 64 still gives the small ring and 65 already
    // gives the large one.
    AddItem(901, 64);
    AddItem(902, 65);
    // The small and large cases also differ in kind, army and hero, so both tags are seen to
    // produce a ring.
    const Entity small = Owner<UnitArmyType>(901);
    const Entity large = Owner<UnitHeroType>(902);
    const Entity unknown = Owner<UnitArmyType>(12345);  // no item row
    // All three are selected before one step, so each has to receive its own marker in the same
    // frame.
    for (Entity e : {small, large, unknown}) {
        Select(e, true);
    }
    Step();
    struct Case {
        Entity unit;
        int32_t ring;
    };
    for (const Case& c : {Case{small, keys.unit_select_small}, Case{large, keys.unit_select_large},
                          Case{unknown, keys.unit_select_small}}) {
        const Entity marker = MarkerOf(c.unit);
        ASSERT_TRUE(em.Exists(marker));
        const DefSpriteReq& req = em.GetComponent<DefSpriteReq>(marker);
        EXPECT_EQ(req.plistId, keys.plist_unit_bottom);
        EXPECT_EQ(req.spriteKey, c.ring);
        EXPECT_EQ(req.pivot, (eng::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(em.GetComponent<Scale>(marker).scale, (eng::Vector2{1, 1}));
        const SyncParentNode& sync = em.GetComponent<SyncParentNode>(marker);
        EXPECT_EQ(sync.parent, c.unit);
        // Unlike the wall's footprint, which is checked for its owner's sorting layer, a ring does
        // not follow its unit's depth sorting.
        EXPECT_FALSE(sync.syncDepthSort);
        EXPECT_EQ(sync.offset, (eng::Vector2{0, 0}));
    }
    // A hero that is also an army unit gets one ring.
    const Entity both = Owner<UnitArmyType>(901);
    // With both tags the entity matches as an army unit and as a hero, so it could be served
    // twice.
    em.AddComponent<UnitHeroType>(both);
    Select(both, true);
    Step();
    // Three rings from above plus one for this unit; a ring for each tag would make five.
    EXPECT_EQ(MarkerCount(), 4u);
}

TEST_F(SelectionMarkerTest, ADestroyedSelectedUnitLosesItsRingNextFrame) {
    AddItem(903, 30);
    const Entity unit = Owner<UnitArmyType>(903);
    // Here the systems make the ring themselves, so its removal is checked for a real marker and
    // not for the bare one that SelectedOwner attaches.
    Select(unit, true);
    Step();
    const Entity marker = MarkerOf(unit);
    ASSERT_TRUE(em.Exists(marker));
    em.DestroyEntity(unit);
    Step();
    EXPECT_FALSE(em.Exists(marker));
    EXPECT_FALSE(em.Exists(unit));
    // The count shows that no ring is left over, even one that the destroyed unit's status did not
    // point to.
    EXPECT_EQ(MarkerCount(), 0u);
}

TEST_F(SelectionMarkerTest, AHiddenSelectedOwnerGetsNoMarker) {
    // Item 3 has a row in the building table, so the missing marker comes from the owner being
    // hidden and not from its item.
    const Entity building = Owner<UnitBuildingType>(3);
    // Hidden before it is selected, so there is no frame in which it is both visible and selected.
    em.RemoveComponent<VisibleState>(building);
    Select(building, true);
    Step(2);
    EXPECT_TRUE(MarkerOf(building).IsNull());
    EXPECT_EQ(MarkerCount(), 0u);
}

}  // namespace
}  // namespace wendle::test
