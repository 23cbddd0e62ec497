// The own base's handler on a real home-base map: the gateway shown two seconds after entering
// when the battle center is unlocked, its taps, and the building jumps from dialogs.
#include <any>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/HallState.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/input/HostMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/MapMarkers.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;
// Every building the fixture adds uses this number as both its model id and its config id.
constexpr int32_t kWall = 17;

// Answers the unlock question from a set that each test fills, and records every jump the handler
// asks for. The set starts empty, so the battle center is locked unless a test opens it.
class Functions final : public FunctionMgrPort {
public:
    bool IsFuncUnlock(int32_t funcID, bool) override { return open.contains(funcID); }
    // A jump must arrive without arguments; any extra argument fails the running test from in
    // here.
    void JumpFunc(int32_t funcID, const std::vector<std::any>& args) override {
        jumps.push_back(funcID);
        EXPECT_TRUE(args.empty());
    }
    std::set<int32_t> open;
    std::vector<int32_t> jumps;
};

// Builds a real map with two buildings but no handler. Each test creates its own through Make or
// Enter, because creation starts the two-second wait and a test may first have to set the unlock
// state.
class HostMapHandlerTest : public ::testing::Test {
protected:
    HostMapHandlerTest() {
        FunctionMgrPort::Install(functions);
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        gateway = eng::SceneObject::Create("Gateway", def)->AddComponent<Gateway>();
        // Shown on purpose before the map is entered, so that the later "markers start hidden"
        // check can pass only if something after this line hid the marker.
        gateway->SetGatewayVisible(true, true);
        map = std::make_shared<BaseMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        HallState::CreateInstance();
        // Placing needs the grids and the map world set above, so the buildings come last. Their
        // cells are ten apart on both axes, which keeps the two from overlapping.
        a = Add(1, 10, 10);
        b = Add(2, 20, 20);
    }
    // The handler is taken down while HallState still exists. The null check covers tests that
    // have already reset their handler.
    ~HostMapHandlerTest() override {
        if (handler) {
            handler->UnInitialize();
        }
        HallState::DestroyInstance();
    }
    // The handler gets a raw map pointer. On reassignment the new handler is built before the old
    // one is destroyed, so a test that wants a second handler resets the first; otherwise both
    // would be alive for a moment.
    void Make() { handler = std::make_unique<HostMapHandler>(map.get()); }
    // Makes the handler and lets the delayed check run.
    void Enter() {
        Make();
        // Waits for the check itself rather than for the marker, so it also ends when the battle
        // center is locked and nothing appears. A failing ASSERT leaves this helper but not the
        // calling test.
        ASSERT_TRUE(h.RunUntil([this] { return handler->GatewayChecked(); }, 600, 0.1));
    }
    // Registers a building without a view and places it on the grid. The checks are EXPECT because
    // ASSERT can't be used in a function that returns a value.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, int32_t x, int32_t y) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = kWall;
        r->LocalConfigID = kWall;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        EXPECT_TRUE(map->AddBuilding(r, nullptr));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // Sends press, click and release at one point through the event manager, the way the handler
    // receives them, so the handler must exist by then. No drag event comes between them.
    void Tap(eng::Vector2 at) {
        for (Type t : {Type::MouseDown, Type::MouseClick, Type::MouseUp}) {
            CEvent::MapMouseEvent e;
            e.type = t;
            e.worldPosition = at;
            CEventManager::FireEvent(nullptr, e);
        }
    }
    // Flattens the recorded events to text so that their order can be compared in one check. The
    // name is tested before the cast, since any_cast to a reference throws on another type.
    std::vector<std::string> BuildEvents() const {
        std::vector<std::string> out;
        for (const auto& f : tap.All()) {
            if (f.name == "SelectBuild") {
                out.push_back("select " +
                              std::to_string(std::any_cast<const CEvent::SelectBuild&>(f.payload).data->Id));
            } else if (f.name == "UnSelectBuild") {
                out.push_back("unselect " +
                              std::to_string(std::any_cast<const CEvent::UnSelectBuild&>(f.payload).data->Id));
            }
        }
        return out;
    }

    // Declared first, so the engine exists before all other members and is destroyed after them.
    eng::test::EngineHarness h;
    std::shared_ptr<Functions> functions = std::make_shared<Functions>();
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<BaseMap> map;
    std::shared_ptr<BaseMapBuildData> a, b;
    SelectArrows* arrows = nullptr;
    Gateway* gateway = nullptr;
    // Declared after the map, so it is destroyed first and its raw map pointer never outlives the
    // map.
    std::unique_ptr<HostMapHandler> handler;
    EventTap<CEvent::SelectBuild, CEvent::UnSelectBuild> tap;
};

TEST_F(HostMapHandlerTest, TheGatewayShowsTwoSecondsAfterEnteringBeyondTheLastRowWhenTheBattleCenterIsUnlocked) {
    functions->open = {HostMapHandler::kBattleCenterFunc};
    Make();
    EXPECT_FALSE(gateway->Shown()) << "the markers start hidden";
    // Stops 0.2 s short of the deadline, which pins the lower bound. The wait below allows at most
    // 20 further steps of 0.1 s, so the check must have run by 3.8 s.
    h.RunFor(1.8, 0.1);
    EXPECT_FALSE(handler->GatewayChecked());
    EXPECT_FALSE(gateway->Shown()) << "not before two seconds";
    ASSERT_TRUE(h.RunUntil([this] { return handler->GatewayChecked(); }, 20, 0.1));
    EXPECT_TRUE(gateway->Shown());
    EXPECT_FALSE(gateway->Selected());
    EXPECT_FALSE(handler->bSelectGateway);
    // The column is halved as an integer before the cast: a map of 51 by 50 cells would give cell
    // (25, 54).
    const eng::Vector2 expected = MapBuildModel::MapXYToWorldPosition(static_cast<float>(map->XNumber() / 2),
                                                                      static_cast<float>(map->YNumber() + 4));
    EXPECT_EQ(HostMapHandler::FixedPosition(), expected);
    EXPECT_EQ(gateway->Position(), expected);
}

TEST_F(HostMapHandlerTest, ALockedBattleCenterOrACancelledCheckLeavesTheGatewayHidden) {
    Enter();
    EXPECT_FALSE(gateway->Shown()) << "locked";
    EXPECT_FALSE(handler->bSelectGateway);
    handler->UnInitialize();
    handler.reset();

    // Unlocked, but the handler is taken down before the check runs: it never runs.
    functions->open = {HostMapHandler::kBattleCenterFunc};
    Make();
    h.RunFor(1.0, 0.1);
    handler->UnInitialize();
    // Brings the total to 4 s, twice the delay. The handler object is kept until after the next
    // check, which still reads its flag.
    h.RunFor(3.0, 0.1);
    EXPECT_FALSE(handler->GatewayChecked());
    EXPECT_FALSE(gateway->Shown());
    handler.reset();

    // A handler dropped without being taken down (the map drops its handler this way) does not
    // leave a check behind either.
    Make();
    handler.reset();
    h.RunFor(3.0, 0.1);
    EXPECT_FALSE(gateway->Shown());
}

// The jump count tells selecting from unselecting: it rises by one with each selection and stays
// put otherwise, giving 1, 1, 2 and 3 through the test.
TEST_F(HostMapHandlerTest, AGatewayTapSelectsAndOpensTheBattleCenterAndASecondTapOnlyUnselects) {
    functions->open = {HostMapHandler::kBattleCenterFunc};
    Enter();
    const eng::Vector2 at = gateway->Position();

    Tap({at.x + 0.6f, at.y + 0.6f});  // 0.85 away: within reach
    EXPECT_TRUE(handler->bSelectGateway);
    EXPECT_TRUE(gateway->Selected());
    EXPECT_EQ(functions->jumps, (std::vector<int32_t>{HostMapHandler::kBattleCenterFunc}));

    Tap(at);
    EXPECT_FALSE(handler->bSelectGateway);
    EXPECT_FALSE(gateway->Selected());
    EXPECT_EQ(functions->jumps.size(), 1u) << "unselecting opens nothing";

    // Selected again, then a tap on empty ground far from it unselects it.
    Tap(at);
    ASSERT_TRUE(handler->bSelectGateway);
    // 1.5 units away is out of reach while 0.85 was within it, so the two taps bracket the reach.
    Tap({at.x + 1.5f, at.y});
    EXPECT_FALSE(handler->bSelectGateway);
    EXPECT_FALSE(gateway->Selected());
    EXPECT_EQ(functions->jumps.size(), 2u);

    // Selected again, then a tap that selects a building: the base takes the tap, the gateway
    // keeps its selection.
    Tap(at);
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->SelectId, 1);
    EXPECT_TRUE(handler->bSelectGateway);
    EXPECT_EQ(functions->jumps.size(), 3u);

    // The event form follows the marker.
    CEventManager::FireEvent(nullptr, CEvent::SelectGateway(false));
    EXPECT_FALSE(handler->bSelectGateway);
    EXPECT_FALSE(gateway->Selected());
}

TEST_F(HostMapHandlerTest, ATapNearAHiddenOrMissingGatewayDoesNothing) {
    Enter();  // locked: the gateway stays hidden where it stood
    // The tap lands exactly on the marker's position, so distance can't be what rejects it; being
    // hidden is.
    Tap(gateway->Position());
    EXPECT_FALSE(handler->bSelectGateway);
    EXPECT_TRUE(functions->jumps.empty());
}

TEST_F(HostMapHandlerTest, ABuildingJumpSelectsLikeATapOnlyOnTheHomeViewAndOnlyFromRestingStates) {
    Enter();
    CEventManager::FireEvent(nullptr, CEvent::SelectBuildingInHost(1));
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_EQ(handler->SelectId, 1);
    EXPECT_TRUE(arrows->Shown());

    // Another building: the selection moves in one step.
    CEventManager::FireEvent(nullptr, CEvent::SelectBuildingInHost(2));
    EXPECT_EQ(handler->SelectId, 2);
    // The selected one again: it is only unselected.
    CEventManager::FireEvent(nullptr, CEvent::SelectBuildingInHost(2));
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectId, -1);
    // The old building is reported unselected before the new one is reported selected. A listener
    // that handles them in this order never sees two buildings selected.
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 1", "unselect 1", "select 2", "unselect 2"}));

    // While a move waits, or on the world map, the jump is ignored.
    struct Case {
        const char* name;
        State state;
        EMainState view;
    };
    // Each row breaks one condition: the first three keep the home view and change the state, the
    // last two keep the resting state and change the view.
    const Case ignored[] = {
        {"moving", State::MoveBuilding, EMainState::Home},
        {"placing", State::PreCreateBuilding, EMainState::Home},
        {"rally flag", State::SetRallyFlag, EMainState::Home},
        {"world map", State::Nono, EMainState::SlgMap},
        {"sea", State::Nono, EMainState::Sea},
    };
    for (const Case& c : ignored) {
        SCOPED_TRACE(c.name);
        handler->State = c.state;
        HallState::Instance()->CurState = c.view;
        // Earlier events stay in the tap, so each case compares against its own starting count
        // instead of zero.
        const size_t before = tap.Size();
        CEventManager::FireEvent(nullptr, CEvent::SelectBuildingInHost(1));
        EXPECT_EQ(handler->State, c.state);
        EXPECT_EQ(tap.Size(), before);
    }
}

}  // namespace
}  // namespace wendle::test
