// The view-entity handle: a null handle ignores everything, repeats are not sent on, the stored
// angle is brought into [0, 360), and building-only operations leave units alone.
#include <gtest/gtest.h>

#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/UnitViewEntity.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using eng::Vector2;
using eng::ecs::Entity;

class UnitViewEntityTest : public ::testing::Test {
protected:
    UnitViewEntityTest() : em(CreateDefaultEntityWorld().Entities()) { ECSHelper::SetTimeScale(1, 1); }

    // Presented, as every view the factory makes is; an entity with a status but no presentation
    // counts as gone and loses its status.
    Entity MakeUnit() {
        return em.CreateEntity<Position, Rotate, Scale, HP, UnitStatus, NavAgentStatus, NavAgentRequest,
                               AnimationFpsVariable, DepthSort, PerformerType>();
    }
    // At least one logic step, so the end-of-step buffer has played.
    void Step() { h.RunFrames(2, 1.0 / 30.0); }

    eng::test::EngineHarness h;
    eng::ecs::EntityManager& em;
};

TEST_F(UnitViewEntityTest, ANullHandleIgnoresEveryCall) {
    const Entity unit = MakeUnit();
    const std::string before = em.DumpEntity(unit);
    UnitViewEntity none;
    EXPECT_FALSE(none.IsValid());
    none.SetPosition({5, 5}, true);
    none.SetScale({2, 2});
    none.SetVisible(false);
    none.SetState("walk");
    none.SetRotation(45);
    none.SetAction(AnimationID::Action::Fire);
    none.SetMovieClipFps(10);
    none.SetLayer(CSortingLayer::Top);
    none.MoveTo({3, 3});
    none.StopMove();
    none.SetSelected(true);
    none.SetBuildingIsOverlap(true);
    none.SetFixedFrameIndex(1, 0);
    none.SetHp(7);
    none.SetSelectState();
    none.SetUnSelectState();
    none.SetDroneAni(UnitDroneAniType::RunFullOil);
    none.Destroy();
    Step();
    EXPECT_EQ(none.GetPosition(), (Vector2{0, 0}));
    EXPECT_EQ(none.GetRotation(), 0);
    EXPECT_EQ(none.GetNavAgentState(), NavAgentStatus::State::None);
    EXPECT_EQ(none.GetScale(), (Vector2{0, 0}));
    EXPECT_EQ(none.lastPos, (Vector2{0, 0}));
    EXPECT_EQ(none.lastAngle, 0);
    EXPECT_EQ(em.EntityCount(), 1u);
    EXPECT_EQ(em.DumpEntity(unit), before);
}

TEST_F(UnitViewEntityTest, RepeatedPositionsAndScalesAreNotSentOn) {
    UnitViewEntity view(MakeUnit());
    view.SetPosition({1, 1}, true);
    EXPECT_EQ(view.GetPosition(), (Vector2{1, 1}));
    // The iso form goes to the centre; the iso position is cleared.
    EXPECT_EQ(em.GetComponent<Position>(view.view).centerIso, (Vector2{1.5f, 0.5f}));
    EXPECT_EQ(em.GetComponent<Position>(view.view).positionIso, (Vector2{0, 0}));
    // Written behind the handle's back: a repeat within 1e-10 (squared) must not overwrite it.
    em.WriteComponent<Position>(view.view).position = {9, 9};
    view.SetPosition({1.000001f, 1}, true);
    EXPECT_EQ(view.GetPosition(), (Vector2{9, 9}));
    view.SetPosition({1.001f, 1}, false);
    EXPECT_EQ(view.GetPosition(), (Vector2{1.001f, 1}));

    view.SetScale({2, 2});
    em.WriteComponent<Scale>(view.view).scale = {7, 7};
    view.SetScale({2, 2.000001f});
    EXPECT_EQ(view.GetScale(), (Vector2{7, 7}));
    // The first position sent is compared with (0, 0).
    UnitViewEntity fresh(MakeUnit());
    em.WriteComponent<Position>(fresh.view).position = {4, 4};
    fresh.SetPosition({0, 0}, false);
    EXPECT_EQ(fresh.GetPosition(), (Vector2{4, 4}));
}

TEST_F(UnitViewEntityTest, TheStoredAngleIsNormalisedAndTheSentOneIsNot) {
    UnitViewEntity view(MakeUnit());
    view.SetRotation(10);
    EXPECT_EQ(view.lastAngle, 10);
    EXPECT_EQ(view.GetRotation(), 0) << "the facing changes at the end of the next logic step";
    Step();
    EXPECT_EQ(view.GetRotation(), 10);
    em.WriteComponent<Rotate>(view.view).angle = 55;
    view.SetRotation(10);  // the same as the last: not sent
    Step();
    EXPECT_EQ(view.GetRotation(), 55);
    view.SetRotation(370);  // 370 is not 10: sent on, and stored as 10
    EXPECT_EQ(view.lastAngle, 10);
    Step();
    EXPECT_EQ(view.GetRotation(), 10);
    view.SetRotation(-90);
    EXPECT_EQ(view.lastAngle, 270);
}

TEST_F(UnitViewEntityTest, BuildingOnlyOperationsLeaveUnitsAlone) {
    UnitViewEntity unit(MakeUnit());
    unit.SetBuildingIsOverlap(true);
    unit.SetFixedFrameIndex(2, 1);
    Step();
    EXPECT_EQ(em.GetComponent<UnitStatus>(unit.view).selectFixedFrameIndex, 0);
    EXPECT_FALSE(em.HasComponent<SequenceFramesFixed>(unit.view));

    UnitViewEntity building(em.CreateEntity<Position, UnitStatus, UnitBuildingType, PerformerType>());
    // An overlapping building shows its selection state at frame 1; once shown, the frame is the
    // selection sprite's, and without that sprite nothing changes.
    building.SetBuildingIsOverlap(true);
    EXPECT_TRUE(em.GetComponent<UnitStatus>(building.view).selected);
    EXPECT_EQ(em.GetComponent<UnitStatus>(building.view).selectFixedFrameIndex, 1);
    building.SetBuildingIsOverlap(false);
    EXPECT_EQ(em.GetComponent<UnitStatus>(building.view).selectFixedFrameIndex, 1);
    const Entity marker = em.CreateEntity<DefSpritePlay>();
    em.WriteComponent<UnitStatus>(building.view).selectedEntity = marker;
    building.SetBuildingIsOverlap(false);
    EXPECT_EQ(em.GetComponent<DefSpritePlay>(marker).index, 0);
    EXPECT_TRUE(em.GetComponent<DefSpritePlay>(marker).update);
    building.SetBuildingIsOverlap(true);
    EXPECT_EQ(em.GetComponent<DefSpritePlay>(marker).index, 1);
    // A building that plays its frames has no fixed frame to set; one that shows a fixed frame
    // gets the new one at once.
    building.SetFixedFrameIndex(2, 1);
    Step();
    EXPECT_FALSE(em.HasComponent<SequenceFramesFixed>(building.view));
    UnitViewEntity mine(em.CreateEntity<Position, UnitStatus, UnitBuildingType, SequenceFramesFixed, PerformerType>());
    mine.SetFixedFrameIndex(2, 1);
    EXPECT_EQ(em.GetComponent<SequenceFramesFixed>(mine.view).frameIndex, 2);
    EXPECT_EQ(em.GetComponent<SequenceFramesFixed>(mine.view).sprietIndex, 1);
}

TEST_F(UnitViewEntityTest, UnselectingStopsThePulseAndWhitensTheColour) {
    UnitViewEntity view(em.CreateEntity<UserDefColor, SpriteTweenReq, SpriteTweenStatus, UnitBuildingType>());
    em.WriteComponent<UserDefColor>(view.view).color = {1, 0, 0, 1};
    em.GetList<SpriteTweenReq>(view.view).push_back(SpriteTweenReq{});
    em.WriteComponent<SpriteTweenStatus>(view.view).enable = true;
    view.SetUnSelectState();
    EXPECT_EQ(em.GetComponent<UserDefColor>(view.view).color, eng::Color::White());
    EXPECT_FALSE(em.GetComponent<SpriteTweenStatus>(view.view).enable);
    EXPECT_TRUE(em.ReadList<SpriteTweenReq>(view.view).empty());
}

TEST_F(UnitViewEntityTest, OperationsReachTheComponents) {
    UnitViewEntity view(MakeUnit());
    view.SetHp(12);
    EXPECT_EQ(em.GetComponent<HP>(view.view).value, 12);
    view.SetSelected(true);
    EXPECT_TRUE(em.GetComponent<UnitStatus>(view.view).selected);
    view.SetSelected(false);
    EXPECT_FALSE(em.GetComponent<UnitStatus>(view.view).selected);
    view.SetLayer(CSortingLayer::Layer2);
    EXPECT_EQ(em.GetComponent<DepthSort>(view.view).sortingLayer, 3);
    view.SetMovieClipFps(4);
    Step();  // at the end of the next logic step
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsVariable>(view.view).runtime, 0.25f);
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsVariable>(view.view).original, 0.25f);
    view.SetMovieClipFps(0);  // no rate: kept
    Step();
    EXPECT_FLOAT_EQ(em.GetComponent<AnimationFpsVariable>(view.view).runtime, 0.25f);
    view.MoveTo({6, 7});
    const NavAgentRequest& req = em.GetComponent<NavAgentRequest>(view.view);
    EXPECT_TRUE(req.enable);
    EXPECT_FALSE(req.isMoveTo);  // a map move is no player's battle order
    EXPECT_EQ(req.point, (Vector2{6, 7}));
    em.WriteComponent<NavAgentStatus>(view.view).state = NavAgentStatus::State::Moving;
    EXPECT_EQ(view.GetNavAgentState(), NavAgentStatus::State::Moving);
    view.SetVisible(true);
    Step();
    EXPECT_TRUE(em.HasComponent<VisibleState>(view.view));
    view.Destroy();
    EXPECT_TRUE(em.Exists(view.view));  // at the end of the next logic step
    Step();
    EXPECT_FALSE(em.HasComponent<Position>(view.view));  // only the retained selection state is left
}

}  // namespace
}  // namespace wendle::test
