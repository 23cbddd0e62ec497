// The alliance city's handler on a real city map: members move buildings only in edit mode,
// the move goes through the alliance with the server's positions, and another alliance's city
// takes no gesture at all.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/HallState.h"
#include "app/ports/AlliancePort.h"
#include "base/input/AllianceMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/AllianceMap.h"
#include "base/ui/MapMarkers.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;
// Serves both as the id of the art item and as the type of the building, because the map finds a
// building's art through its type.
constexpr int32_t kTower = 152;
// The player's own alliance. A city entered with this id is the member's own, and one with the id
// plus one is foreign.
constexpr int64_t kOwnAlliance = 900;

// Stands in for the alliance behind the port. It keeps the requests it gets and never answers, so
// a move stays pending until a test fires the reply itself.
class Alliance final : public AlliancePort {
public:
    bool IsInEditing() override { return editing; }
    void ReqMoveBuilding(const std::vector<AllianceBuildingMoveData>& points) override { moves.push_back(points); }
    bool editing = false;
    std::vector<std::vector<AllianceBuildingMoveData>> moves;
};

class AllianceMapHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AlliancePort::Install(alliance);
        auto art = std::make_shared<Item>();
        art->id = kTower;
        art->sizeX = 40;
        Config::AddItem(kTower, art);
        auto self = std::make_shared<CJsonPlayer>();
        self->base2 = std::make_shared<CJsonBase>();
        // The handler tells a member from a visitor by comparing this id with the city's, so it
        // has to be set before a map is entered.
        self->base2->union_id = kOwnAlliance;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = self;
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        def->AddComponent<MapDefine>();
        // Wraps the normal construction of the city map to put in the recording view factory. That
        // has to happen before the variant is returned, so that the map has the factory by the
        // time it makes its first view.
        MapDefine::Variants().Alliance = [this](const std::shared_ptr<CJsonAllianceInfo>& info) {
            MapVariant v = AllianceMap::Make(info);
            std::static_pointer_cast<AllianceMap>(v.map)->viewFactory = factory;
            return v;
        };
        HallState::CreateInstance();
    }
    void TearDown() override { HallState::DestroyInstance(); }
    // Builds a city with a single tower of id 5 and enters it. An alliance id other than
    // kOwnAlliance gives a foreign city.
    void Enter(int64_t unionId) {
        auto info = std::make_shared<CJsonAllianceInfo>();
        info->union_id = unionId;
        auto b = std::make_shared<CJsonBuilding>();
        b->id = 5;
        b->type = kTower;
        b->level = 1;
        const eng::Vector2Int at = MapBuildModel::MapXYToSPosition(10, 10);
        b->x = at.x;
        // The record holds y with the opposite sign of the map's position, so a position y of -130
        // is stored as 130. Without the minus the tower would not land on cell 10, 10.
        b->y = -at.y;
        info->building.InsertOrAssign(5, b);
        MapDefine::Instance()->InitAllianceMap(info);
        // Handler and tower belong to the map just made, so both are fetched anew after
        // InitAllianceMap.
        handler = MapDefine::CurrentMap()->Handler();
        tower = MapDefine::CurrentMap()->GetMapBuildData(5);
        ASSERT_NE(tower, nullptr);
        ASSERT_TRUE(tower->PlaceList.size() > 0) << "placed";
    }
    // Gestures travel through the event manager as real input does, which also tests that the
    // handler is subscribed.
    void Fire(Type type, eng::Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        CEventManager::FireEvent(nullptr, e);
    }
    void Tap(eng::Vector2 at) {
        Fire(Type::MouseDown, at);
        Fire(Type::MouseClick, at);
        Fire(Type::MouseUp, at);
    }
    // Drag sends the release before EndDrag, and a test that wants to look at the state in the
    // middle of a drag fires the events singly instead.
    void Drag(eng::Vector2 from, eng::Vector2 to) {
        Fire(Type::MouseDown, from);
        Fire(Type::BeginDrag, from);
        Fire(Type::Drag, to);
        Fire(Type::MouseUp, to);
        Fire(Type::EndDrag, to);
    }
    static eng::Vector2 Cell(int32_t x, int32_t y) {
        // Half a cell is added so that the point lies in the middle of the cell: cell 3, 4 gives
        // 3.5, 4.5. A point on the border could round to a neighbour.
        return MapBuildModel::MapXYToWorldPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // tower and the factory are released while the engine is still there.
    eng::test::EngineHarness h;
    std::shared_ptr<Alliance> alliance = std::make_shared<Alliance>();
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    BaseMapHandler* handler = nullptr;
    std::shared_ptr<BaseMapBuildData> tower;
};

TEST_F(AllianceMapHandlerTest, OutsideEditModeAMemberSelectsButCannotDragTheSelectedBuilding) {
    Enter(kOwnAlliance);
    const eng::Vector2Int cell = tower->XY;
    const eng::Vector2 on = tower->ClickRectCenter();
    Tap(on);
    ASSERT_EQ(handler->State, State::SelectingBuild);
    ASSERT_EQ(handler->SelectId, 5);
    // The drag starts on the selected tower and ends three cells further in x. Outside edit mode
    // it must do nothing at all: a selected building blocks the camera as well, even though it
    // cannot be moved.
    Drag(on, Cell(cell.x + 3, cell.y));
    EXPECT_EQ(tower->XY, cell) << "not moved";
    EXPECT_FALSE(handler->MovingCamera) << "not panned";
    EXPECT_FALSE(handler->HaveMoveHandle());
    EXPECT_TRUE(alliance->moves.empty());

    // With nothing selected a drag pans the camera.
    Tap(on);
    // A second tap on the selected building clears the selection, which brings SelectId back to
    // -1.
    ASSERT_EQ(handler->SelectId, -1);
    // Sent without the release, because MovingCamera is to be read while the drag is still going
    // on.
    Fire(Type::MouseDown, on);
    Fire(Type::BeginDrag, on);
    Fire(Type::Drag, Cell(cell.x + 3, cell.y));
    EXPECT_TRUE(handler->MovingCamera);
}

TEST_F(AllianceMapHandlerTest, InEditModeAMoveIsSentThroughTheAllianceAndItsReplyCommitsIt) {
    Enter(kOwnAlliance);
    // Switched on after the map was built, so the handler has to ask the port at the time of the
    // gesture and not remember the answer from entry.
    alliance->editing = true;
    const eng::Vector2Int cell = tower->XY;
    const eng::Vector2 on = tower->ClickRectCenter();
    Tap(on);
    // The end point is the starting point plus the distance between two cell centres. The pointer
    // thus keeps its offset within the tower, and the move comes out as exactly three cells.
    Drag(on, {on.x + (Cell(cell.x + 3, cell.y).x - Cell(cell.x, cell.y).x),
              on.y + (Cell(cell.x + 3, cell.y).y - Cell(cell.x, cell.y).y)});
    // The tower already stands on the new cell before anything is sent; the pending move handle
    // marks that this position is not yet confirmed.
    ASSERT_EQ(tower->XY, (eng::Vector2Int{cell.x + 3, cell.y}));
    ASSERT_TRUE(handler->HaveMoveHandle());
    Tap(on);  // the tap that commits
    ASSERT_EQ(alliance->moves.size(), 1u);
    ASSERT_EQ(alliance->moves[0].size(), 1u);
    EXPECT_EQ(alliance->moves[0][0].id, 5);
    EXPECT_EQ(alliance->moves[0][0].x, tower->SPosition().x);
    EXPECT_EQ(alliance->moves[0][0].y, -static_cast<int64_t>(tower->SPosition().y)) << "y as the server has it";

    // A reply for the pending move commits it.
    CEvent::AllianceCityBuildingMove reply;
    // The reply names the moved building by id. After it the handler is back in its resting state
    // and the tower keeps the new cell.
    reply.receiveMsg = true;
    reply.success = true;
    reply.idList = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{5});
    CEventManager::FireEvent(nullptr, reply);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(tower->XY, (eng::Vector2Int{cell.x + 3, cell.y}));

    // A move back to the same cell is undone without a request.
    const eng::Vector2 now = tower->ClickRectCenter();
    Tap(now);
    ASSERT_EQ(handler->State, State::SelectingBuild);
    // State and move handle are set by hand to imitate a pending move whose building never left
    // its cell. The tap then ends the move, and the request count stays at the 1 from before.
    handler->State = State::MoveBuilding;
    handler->SetHaveMoveHandle(true);
    Tap(now);
    EXPECT_EQ(alliance->moves.size(), 1u);
    EXPECT_EQ(handler->State, State::Nono);
}

TEST_F(AllianceMapHandlerTest, AnotherAlliancesCityTakesNoGestureAndNoReply) {
    Enter(kOwnAlliance + 1);
    // Edit mode is on, so the foreign alliance id is the one thing left that can stop the
    // gestures.
    alliance->editing = true;
    const eng::Vector2 on = tower->ClickRectCenter();
    Tap(on);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectId, -1);
    // The same kind of drag with nothing selected pans the camera in the player's own city, as the
    // first test shows.
    Fire(Type::MouseDown, on);
    Fire(Type::BeginDrag, on);
    Fire(Type::Drag, {on.x + 2, on.y});
    EXPECT_FALSE(handler->MovingCamera) << "a drag does not pan";

    // Set by hand, since no gesture in a foreign city leads to this state. It gives the reply
    // something it could change.
    handler->State = State::MoveBuilding;
    CEvent::AllianceCityBuildingMove reply;
    reply.receiveMsg = true;
    reply.success = false;
    CEventManager::FireEvent(nullptr, reply);
    EXPECT_EQ(handler->State, State::MoveBuilding) << "a foreign city's reply is ignored";
}

}  // namespace
}  // namespace wendle::test
