// Rectangle selection on a real base map and in a battle: the outline, the units strictly
// inside, the selection kept or cleared, and the box's short life.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/ports/BattleMgrPort.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MultiRectSelect.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDefine.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "net/records/BaseRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Opens the map's handler slot to the fixture, so the selection made by the rectangle reaches a
// handler that the test can read.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

// Says whether the player may command in battle. It starts at no, so a battle test has to grant
// control first.
class Control final : public BattleMgrPort {
public:
    bool can = false;
    bool IsCanContrl() override { return can; }
};

using Tap = EventTap<CEvent::DrawSelectionBox, CEvent::RectSelect>;

// Joins a map, a handler and the selection component. The tests call SetRectSelect directly and
// read the result from the handler, from the units' views or from the recorded events.
class MultiRectSelectTest : public ::testing::Test {
protected:
    MultiRectSelectTest() {
        eng::SceneObject::Create("SceneObject");
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        root = eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        root->EnterMap(map, map, false, nullptr);
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
        rect = eng::SceneObject::Create("MultiRectSelect")->AddComponent<MultiRectSelect>();
        BattleMgrPort::Install(control);
    }
    // Needs no null check, as the constructor always makes the handler and no test resets it.
    ~MultiRectSelectTest() override { handler->UnInitialize(); }

    // Adds a unit and returns its view, where the tests read whether it is selected. The position
    // is set before the unit joins the map.
    std::shared_ptr<RecordingView> Unit(int64_t id, eng::Vector2 at) {
        auto svr = std::make_shared<CJsonUnit>();
        svr->id = id;
        auto unit = std::make_shared<BaseMapUnitData>(svr, nullptr);
        unit->Id = id;
        unit->SetVPosition(at);
        auto view = std::make_shared<RecordingView>(static_cast<int32_t>(id));
        EXPECT_TRUE(map->AddUnit(unit, view));
        return view;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
    std::shared_ptr<Control> control = std::make_shared<Control>();
    MapDefine* root = nullptr;
    MultiRectSelect* rect = nullptr;
};

TEST_F(MultiRectSelectTest, AnyCornerOrderGivesOneOutlineAndAnEdgeIsOutside) {
    // Starts at the lowest corner, runs up the left side and repeats the first point at the end,
    // so four corners give five points and a closed line.
    const std::vector<eng::Vector2> outline{{-1, -2}, {-1, 3}, {4, 3}, {4, -2}, {-1, -2}};
    for (auto [a, b] : {std::pair<eng::Vector2, eng::Vector2>{{-1, -2}, {4, 3}},
                        {{4, 3}, {-1, -2}},
                        {{-1, 3}, {4, -2}},
                        {{4, -2}, {-1, 3}}}) {
        (void)rect->SetRectSelect(a, b);
        EXPECT_EQ(rect->RectPoints(), outline);
    }
    EXPECT_TRUE(rect->IsUnitInRect({0, 0}));
    // Tests against the last rectangle of the loop, x from -1 to 4 and y from -2 to 3: one point
    // on each side and one beyond. The comparison is strict, so all five are outside.
    for (eng::Vector2 p : {eng::Vector2{-1, 0}, {4, 0}, {0, -2}, {0, 3}, {5, 0}}) {
        EXPECT_FALSE(rect->IsUnitInRect(p)) << p.x << "," << p.y;
    }
}

TEST_F(MultiRectSelectTest, UnitsInsideAreSelectedAndAnEmptyRectangleClearsButKeepsTheState) {
    auto in1 = Unit(1, {0, 0});
    auto in2 = Unit(2, {1, 1});
    auto out = Unit(3, {9, 9});
    auto edge = Unit(4, {2, 0});
    EXPECT_TRUE(rect->SetRectSelect({-1, -1}, {2, 2}));
    EXPECT_EQ(handler->CurState(), MapHandleState::SelectingMixUnits);
    EXPECT_EQ(handler->SelectMixUnitIdList(), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(in1->selected);
    EXPECT_TRUE(in2->selected);
    EXPECT_FALSE(out->selected);
    EXPECT_FALSE(edge->selected) << "on the edge is outside";

    // A second rectangle holding only unit 2 unselects unit 1.
    EXPECT_TRUE(rect->SetRectSelect({0.5f, 0.5f}, {1.5f, 1.5f}));
    EXPECT_FALSE(in1->selected);
    EXPECT_EQ(handler->SelectMixUnitIdList(), (std::vector<int64_t>{2}));

    // A state other than the one a selection sets, so that the check below can tell "left alone"
    // from "set again".
    handler->SetCurState(MapHandleState::SelectingBuild);
    // No unit stands here, the nearest being at (9, 9). The result is false, yet the previous
    // selection is still dropped.
    EXPECT_FALSE(rect->SetRectSelect({20, 20}, {21, 21}));
    EXPECT_EQ(handler->CurState(), MapHandleState::SelectingBuild);
    EXPECT_TRUE(handler->SelectMixUnitIdList().empty());
    EXPECT_FALSE(in2->selected) << "the selection is cleared in the world too";
}

TEST_F(MultiRectSelectTest, TheBoxStaysUntilAFifthOfASecondAfterTheLastSelection) {
    Tap tap;
    (void)rect->SetRectSelect({0, 0}, {1, 1});
    h.RunFor(0.1, 0.02);
    (void)rect->SetRectSelect({0, 0}, {2, 2});
    // Now 0.26 s after the first selection but 0.16 s after the second. A timer that still ran
    // from the first would have hidden the box at 0.2 s.
    h.RunFor(0.16, 0.02);
    auto boxes = tap.Of<CEvent::DrawSelectionBox>();
    ASSERT_EQ(boxes.size(), 2u) << "still shown 0.16 s after the second";
    EXPECT_TRUE(boxes[1].selecting);
    EXPECT_EQ(boxes[1].end, (eng::Vector2{2, 2}));
    EXPECT_TRUE(h.RunUntil([&] { return tap.Of<CEvent::DrawSelectionBox>().size() == 3; }, 20, 0.02));
    // The hiding event carries the fixed corners (0, 0) and (1, 1), not the last rectangle, which
    // ended at (2, 2); the selecting flag is what tells a listener to hide the box.
    const auto hide = tap.Of<CEvent::DrawSelectionBox>()[2];
    EXPECT_FALSE(hide.selecting);
    EXPECT_EQ(hide.start, (eng::Vector2{0, 0}));
    EXPECT_EQ(hide.end, (eng::Vector2{1, 1}));
    h.RunFor(1, 0.02);
    EXPECT_EQ(tap.Of<CEvent::DrawSelectionBox>().size(), 3u) << "hidden once";
}

TEST_F(MultiRectSelectTest, InBattleTheRectangleGoesToTheBattleWhenThePlayerMayCommand) {
    auto unit = Unit(1, {0, 0});
    root->SetIsFightMode(true);
    Tap tap;
    EXPECT_FALSE(rect->SetRectSelect({-1, -1}, {1, 1}));
    EXPECT_TRUE(tap.All().empty()) << "no control: nothing";
    control->can = true;
    // The corners are given in reverse, and the event must still carry them sorted. The result
    // stays false in battle even though the rectangle was passed on.
    EXPECT_FALSE(rect->SetRectSelect({1, 1}, {-1, -1}));
    ASSERT_EQ(tap.Count<CEvent::RectSelect>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::RectSelect>()[0].leftDown, (eng::Vector2{-1, -1}));
    EXPECT_EQ(tap.Of<CEvent::RectSelect>()[0].rightUp, (eng::Vector2{1, 1}));
    EXPECT_FALSE(unit->selected) << "the battle selects its own units";

    // Control is still granted, so the refusal that follows comes from the map being gone.
    root->Dispose();
    EXPECT_FALSE(rect->SetRectSelect({-1, -1}, {1, 1})) << "no map";
}

}  // namespace
}  // namespace wendle::test
