// Building interactions on a real home-base map: the line of walls or mines through a cell, the
// handler's group selection and the quarter turns of a selected line, the look that follows a
// building's state, and the tip taps that collect or ask for help.
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/MapMarkers.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/scene/SceneObject.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "TestMap.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// Drives building interactions on a real map through `MapBuildModel` and a `BaseMapHandler` and
// reads the results from recording views, the handler's state and fake services. `Add` puts
// one-cell buildings on chosen cells, and `SelectLine` selects one and widens the selection to its
// line, which the turning tests need first. `FindWallList` keeps the line's direction and turn
// count in the model's static state, where `RotateBuildingList` goes on counting. The last tests
// cover the look a building takes from its data and the taps on its tip.
constexpr int32_t kWall = 17;
constexpr int32_t kMine = 24;
constexpr int32_t kFactory = 29;
constexpr int32_t kMetalFactory = 1;
constexpr int32_t kOilFactory = 2;
constexpr int32_t kMetalStore = 3;
constexpr int32_t kPlatform = 10;
constexpr int32_t kRadioTower = 28;
using State = MapHandleState;

// A map whose input handler is the one the test drives, as a map variant owns its own.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

// Sets up in the constructor and the destructor, so derived tests start with an entered map and a
// logged-in player's data.
class MapBuildInteractionTest : public ::testing::Test {
protected:
    // Member initialisers run before this body whatever their place in the class, so `factory` and
    // `player` are ready although `player` is declared last. The map is entered before the handler
    // is built over it.
    MapBuildInteractionTest() {
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);  // lays out the map's bounds
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        // The model code finds the player through `SelfPlayerInfo`, so the test's own record is
        // put there, with its user and base parts already filled.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        BagMgr::Install();
    }
    // This body runs before any member is destroyed, so the handler is shut down while the map it
    // points to is still there.
    ~MapBuildInteractionTest() override { handler->UnInitialize(); }

    // A one-cell building of `kind` on cell (x, y).
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, int32_t kind, int32_t x, int32_t y,
                                          std::shared_ptr<CJsonBuilding> svr = std::make_shared<CJsonBuilding>()) {
        // Builds the record by hand instead of from loaded tables; `kind` serves as model and as
        // config id. An `id` must be used once per test, as a second use would replace the entry
        // in `views`.
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->model = kind;
        cfg->levelMod = {{1, 10}, {11, 20}};  // the look changes with the level
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = kind;
        r->LocalConfigID = kind;
        r->GridNumber = 1;
        // One cell is 20 wide, so a building with `GridNumber` 1 has an edge of 20.
        r->PixelEdge = 20;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        r->buildingData = std::make_shared<BuildingData>(id, cfg, std::move(svr));
        auto view = std::make_shared<RecordingView>(static_cast<int32_t>(id));
        views[id] = view;
        // The building joins the map with its view first and is then placed, which enters it in
        // the grid that the line search reads.
        EXPECT_TRUE(map->AddBuilding(r, view));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        // Guards the round trip: the cell went in as a packed position and has to come back as the
        // same cell.
        EXPECT_EQ(r->XY, (eng::Vector2Int{x, y}));
        return r;
    }
    // Keeps the list's order, since the tests compare the order along the line and not just the
    // members.
    static std::vector<int64_t> Ids(const MapBuildModel::BuildList& list) {
        std::vector<int64_t> out;
        for (const auto& b : list) {
            out.push_back(b->Id);
        }
        return out;
    }
    // Answers in the order of `ids`, so each expected cell belongs to one wall. Every id has to be
    // on the map, as the record is used without a check.
    std::vector<eng::Vector2Int> Cells(const std::vector<int64_t>& ids) {
        std::vector<eng::Vector2Int> out;
        for (int64_t id : ids) {
            out.push_back(map->GetMapBuildData(id)->XY);
        }
        return out;
    }
    // Two steps: select the one building, then turn the selection into its line. For a kind other
    // than a wall the second step does nothing and the single selection remains.
    void SelectLine(int64_t id) {
        handler->SelectingBuild(id, false, false, false, true, true, true);
        handler->SetSelectingBuildListState();
    }

    eng::test::EngineHarness h;
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
    // The views by building id, kept to read what each was told.
    std::map<int64_t, std::shared_ptr<RecordingView>> views;
    SelectArrows* arrows = nullptr;
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
};

TEST_F(MapBuildInteractionTest, TheLineThroughACellRunsAlongYFirstThenAlongXAndStopsAtAGapOrAnotherKind) {
    // The column (5, 3)…(5, 5) crosses the row (4, 4)…(6, 4) at (5, 4): the column wins there.
    Add(1, kWall, 5, 5);
    Add(2, kWall, 5, 3);
    Add(3, kWall, 5, 4);
    Add(4, kWall, 4, 4);
    Add(5, kWall, 6, 4);
    Add(6, kWall, 5, 7);    // after a gap
    Add(7, kMine, 5, 2);    // another kind ends the column
    Add(8, kWall, 20, 20);  // alone
    Add(9, kWall, 30, 10);
    Add(10, kWall, 31, 10);
    Add(11, kWall, 29, 10);
    Add(12, kMine, 30, 11);

    // The order follows the cell, not the id: y = 3, 4, 5 belong to walls 2, 3, 1. Wall 6 at y = 7
    // is cut off by the empty cell at y = 6, and the mine at y = 2 ends the other side.
    EXPECT_EQ(Ids(MapBuildModel::FindWallListByXY({5, 4}, kWall)), (std::vector<int64_t>{2, 3, 1}));
    // The column through (4, 4) holds that wall alone, so the row is taken: x = 4, 5, 6.
    EXPECT_EQ(Ids(MapBuildModel::FindWallListByXY({4, 4}, kWall)), (std::vector<int64_t>{4, 3, 5}));
    EXPECT_EQ(Ids(MapBuildModel::FindWallListByXY({20, 20}, kWall)), (std::vector<int64_t>{8}));
    // The mine on (30, 11) does not count as a neighbour, so there is no column here and the row
    // of three is found.
    EXPECT_EQ(Ids(MapBuildModel::FindWallListByXY({30, 10}, kWall)), (std::vector<int64_t>{11, 9, 10}));
    EXPECT_TRUE(MapBuildModel::FindWallListByXY({40, 40}, kWall).empty());
    // A building stands on the cell, but the kind has to match as well.
    EXPECT_EQ(MapBuildModel::FindMapBuildDataByXY({5, 2}, kWall), nullptr);
    EXPECT_EQ(MapBuildModel::FindMapBuildDataByXY({5, 2}, kMine)->Id, 7);

    // Set to something other than 0 to show that finding a line starts the turn count afresh.
    MapBuildModel::Static()._rotateNumber = 3;
    auto column = MapBuildModel::FindWallList(*map->GetMapBuildData(3));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(Ids(*column), (std::vector<int64_t>{2, 3, 1}));
    EXPECT_TRUE(MapBuildModel::Static()._isColumnList);
    EXPECT_EQ(MapBuildModel::Static()._rotateNumber, 0);

    auto row = MapBuildModel::FindWallList(*map->GetMapBuildData(9));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Ids(*row), (std::vector<int64_t>{11, 9, 10}));
    EXPECT_FALSE(MapBuildModel::Static()._isColumnList);

    auto single = MapBuildModel::FindWallList(*map->GetMapBuildData(8));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->size(), 1u);
    // A wall without neighbours counts as a column.
    EXPECT_TRUE(MapBuildModel::Static()._isColumnList);

    // A mine has a line of its own kind only; walls alone have a wall line.
    EXPECT_EQ(MapBuildModel::FindWallList(*map->GetMapBuildData(12)), nullptr);
    auto mines = MapBuildModel::FindSameBuildingList(*map->GetMapBuildData(12));
    ASSERT_NE(mines, nullptr);
    EXPECT_EQ(Ids(*mines), (std::vector<int64_t>{12}));
    EXPECT_EQ(Ids(*MapBuildModel::FindSameBuildingList(*map->GetMapBuildData(9))), (std::vector<int64_t>{11, 9, 10}));
    // A factory has no line at all, which is null and not a list of one.
    EXPECT_EQ(MapBuildModel::FindSameBuildingList(*Add(13, kFactory, 40, 40)), nullptr);
}

// A group needs the state `SelectingBuild` and a building of the right kind; each refused case
// leaves the state as it was.
TEST_F(MapBuildInteractionTest, SelectingAWallOrMineLineMakesItTheGroupOnlyFromASelectedBuildingOfThatKind) {
    Add(1, kWall, 5, 3);
    Add(2, kWall, 5, 4);
    Add(3, kMine, 10, 10);
    Add(4, kMine, 11, 10);
    Add(5, kFactory, 20, 20);

    // Nothing selected: no group.
    handler->SetSelectingBuildListState();
    EXPECT_EQ(handler->State, State::Nono);

    SelectLine(2);
    EXPECT_EQ(handler->State, State::SelectingBuildList);
    ASSERT_NE(handler->SelectMapBuildList(), nullptr);
    // Wall 2 was selected, yet the list starts with wall 1: it runs along the line, not from the
    // selected wall.
    EXPECT_EQ(Ids(*handler->SelectMapBuildList()), (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(arrows->Shown());
    EXPECT_TRUE(views[1]->selected);
    EXPECT_TRUE(views[2]->selected);

    // The wall-only form refuses a mine; the other takes its line.
    handler->ResetHandleState();
    handler->SelectingBuild(3, false, false, false, true, true, true);
    handler->SetSelectingBuildListState();
    EXPECT_EQ(handler->State, State::SelectingBuild);
    handler->SetSelectingBuildListStateNew();
    EXPECT_EQ(handler->State, State::SelectingBuildList);
    EXPECT_EQ(Ids(*handler->SelectMapBuildList()), (std::vector<int64_t>{3, 4}));

    // Any other building, or a state other than one selected building, has no group.
    handler->ResetHandleState();
    handler->SelectingBuild(5, false, false, false, true, true, true);
    handler->SetSelectingBuildListStateNew();
    EXPECT_EQ(handler->State, State::SelectingBuild);
    // Sets the state by hand and selects wall 2 with the fourth flag false, unlike the calls
    // above. A wall is selected, but the state is not `SelectingBuild`, so no group is formed.
    handler->State = State::MoveBuilding;
    handler->SelectingBuild(2, false, false, false, false, true, true);
    handler->SetSelectingBuildListState();
    EXPECT_EQ(handler->State, State::MoveBuilding);
}

// Wall 2 is the anchor and keeps its cell. An offset (dx, dy) from it becomes (dy, -dx) with each
// turn: wall 1 starts at (0, -1), goes to (-1, 0) and so to cell (4, 4), then to (5, 5), (6, 4)
// and back to (5, 3).
TEST_F(MapBuildInteractionTest, FourQuarterTurnsAroundTheAnchorBringTheLineBack) {
    Add(1, kWall, 5, 3);
    Add(2, kWall, 5, 4);
    Add(3, kWall, 5, 5);
    SelectLine(2);
    ASSERT_EQ(handler->State, State::SelectingBuildList);

    // One row per turn, holding the cells of walls 1, 2 and 3 in that order.
    const std::vector<std::vector<eng::Vector2Int>> expected{
        {{4, 4}, {5, 4}, {6, 4}},
        {{5, 5}, {5, 4}, {5, 3}},
        {{6, 4}, {5, 4}, {4, 4}},
        {{5, 3}, {5, 4}, {5, 5}},
    };
    for (size_t turn = 0; turn < expected.size(); ++turn) {
        MapBuildModel::RotateBuildingList();
        EXPECT_EQ(Cells({1, 2, 3}), expected[turn]) << "turn " << turn + 1;
        // The count is not wrapped: after the fourth turn it is 4, although the line is back where
        // it began.
        EXPECT_EQ(MapBuildModel::Static()._rotateNumber, static_cast<int32_t>(turn + 1));
        // The first turn already changes the state from a selected line to a moving one, so the
        // later turns show that turning works from both.
        EXPECT_EQ(handler->State, State::MoveBuildingList);
        EXPECT_TRUE(handler->HaveMoveHandle());
        // The packed position and the view follow the cell.
        const auto& moved = map->GetMapBuildData(1);
        EXPECT_EQ(moved->SPosition(), MapBuildModel::MapXYToSPosition(moved->XY.x, moved->XY.y));
        EXPECT_EQ(views[1]->position, moved->VPosition());
        // The cells turned onto are free, so no mark is set.
        EXPECT_FALSE(views[1]->overlap);
    }
}

// A blocked turn is still carried out and only marked, so the player can turn on to a free place.
TEST_F(MapBuildInteractionTest, ATurnOntoAnotherBuildingMarksTheWholeLineAndTurnsNeedASelectedLine) {
    Add(1, kWall, 5, 3);
    Add(2, kWall, 5, 4);
    Add(3, kWall, 5, 5);
    Add(4, kFactory, 6, 4);

    // No line selected: nothing moves.
    MapBuildModel::RotateBuildingList();
    EXPECT_EQ(Cells({1, 3}), (std::vector<eng::Vector2Int>{{5, 3}, {5, 5}}));

    SelectLine(2);
    MapBuildModel::RotateBuildingList();
    // Wall 3 now shares the cell (6, 4) with the factory.
    EXPECT_EQ(Cells({1, 3}), (std::vector<eng::Vector2Int>{{4, 4}, {6, 4}}));
    EXPECT_TRUE(views[1]->overlap);
    // Wall 2 has not moved and overlaps nothing; it is marked because the line counts as one
    // piece. The factory below keeps its plain look.
    EXPECT_TRUE(views[2]->overlap);
    EXPECT_TRUE(views[3]->overlap);
    EXPECT_FALSE(views[4]->overlap);

    // The next turn clears the cell, and the mark with it.
    MapBuildModel::RotateBuildingList();
    EXPECT_FALSE(views[1]->overlap);
    EXPECT_FALSE(views[3]->overlap);
}

// The state stays at the selected line and the count at 0, so a tap on turn does not start a move
// that would have to be confirmed.
TEST_F(MapBuildInteractionTest, ALineOfOneDoesNotTurn) {
    Add(1, kWall, 5, 3);
    SelectLine(1);
    ASSERT_EQ(handler->State, State::SelectingBuildList);
    MapBuildModel::RotateBuildingList();
    EXPECT_EQ(handler->State, State::SelectingBuildList);
    EXPECT_EQ(MapBuildModel::Static()._rotateNumber, 0);
}

TEST_F(MapBuildInteractionTest, AMetalStoreShowsItsFillInFiveStepsAndAnEmptyFrameWithoutCapacity) {
    Add(1, kMetalStore, 5, 5);
    struct Case {
        int64_t metal, capacity;
        int32_t frame;
    };
    // The frame is the whole part of metal * 5 / capacity, kept within 0 to 5: 70 of 100 gives 3.5
    // and so 3, 99 gives 4.95 and so 4, 250 is held at 5 and -5 at 0. Without capacity the frame
    // is 0 and nothing is divided.
    const Case cases[] = {{70, 100, 3}, {99, 100, 4}, {100, 100, 5}, {250, 100, 5},
                          {0, 100, 0},  {-5, 100, 0}, {0, 0, 0},     {50, 0, 0}};
    for (const Case& c : cases) {
        BagMgr::Instance()->SetR1Max(c.capacity);
        BagMgr::Instance()->SetR1(c.metal);
        // Cleared each time, since neighbouring cases expect the same frame and a call that wrote
        // nothing would otherwise pass.
        views[1]->frame = -1;
        MapBuildModel::ChangeBuildingViewState(1);
        EXPECT_EQ(views[1]->frame, c.frame) << c.metal << " of " << c.capacity;
        EXPECT_EQ(views[1]->state, "static");
    }
}

// The call without an id goes over all buildings on the map. The two mines differ only in
// `is_filled`, which decides both the frame and the state name.
TEST_F(MapBuildInteractionTest, TheLookFollowsAMineFillAndAPlatformFacesItsAngle) {
    auto filled = std::make_shared<CJsonBuilding>();
    filled->is_filled = 1;
    Add(1, kMine, 5, 5, filled);
    Add(2, kMine, 7, 5);
    Add(3, kPlatform, 9, 5);
    Add(4, kFactory, 11, 5);
    // Replaces the row from `Add`, which has two level ranges, with one where none are filled in.
    // The empty state checked below shows that the view was not touched.
    map->GetMapBuildData(4)->buildingData =
        std::make_shared<BuildingData>(4, std::make_shared<JCBuildingData>(), std::make_shared<CJsonBuilding>());

    MapBuildModel::ChangeBuildingViewState();
    EXPECT_EQ(views[1]->frame, 1);
    EXPECT_EQ(views[1]->state, "level_state_1");
    EXPECT_EQ(views[2]->frame, 0);
    EXPECT_EQ(views[2]->state, "static");
    EXPECT_EQ(views[3]->rotation, 315);
    EXPECT_EQ(views[3]->state, "level_state_350");
    // A row with one look keeps the view as it is; so does a building off the map.
    EXPECT_EQ(views[4]->state, "");
    // Only has to return: the id is unknown, so there is no record or view to work on.
    MapBuildModel::ChangeBuildingViewState(99);
}

// A tap needs the right kind of building as well as the right tip, so the cases vary both.
TEST_F(MapBuildInteractionTest, ATipTapCollectsOnlyWithRoomAndAsksHelpOnlyFromTheRadioTower) {
    auto dialogs = FakeDialogs::Install();
    // Counts the requests, so a tap that asks twice or not at all is noticed.
    struct Helps final : AlliancePort {
        void ReqHelpAll() override { ++asked; }
        int asked = 0;
    };
    auto helps = std::make_shared<Helps>();
    AlliancePort::Install(helps);
    std::vector<BuildingTip*> tips;
    // Makes a tip over a building's record and registers it with the building, where the tap
    // handling looks for it. The pointers are collected because the tips have to be shut down at
    // the end.
    const auto tip = [&tips](const std::shared_ptr<BaseMapBuildData>& b, UITipType type) {
        auto* ui = eng::SceneObject::Create("tip")->AddComponent<BuildingTip>();
        ui->TipType = type;
        ui->Initialize(b.get());
        b->AddUIData(ui);
        tips.push_back(ui);
    };
    auto oil = Add(1, kOilFactory, 5, 5);
    auto metal = Add(2, kMetalFactory, 7, 5);
    auto tower = Add(3, kRadioTower, 9, 5);
    auto store = Add(4, kMetalStore, 11, 5);
    // Of the same kind as building 1, so that the missing tip is the only reason for its refusal.
    Add(5, kOilFactory, 13, 5);  // no tip
    tip(oil, UITipType::collectOil_000);
    tip(metal, UITipType::collectMetal_000);
    tip(tower, UITipType::buildingIcon8_000);
    // The store carries a collect tip on purpose: its kind alone has to rule it out.
    tip(store, UITipType::collectMetal_000);

    // The maximum and the amount are equal, so there is no room for oil and the tap ends in one
    // error message.
    BagMgr::Instance()->SetR2Max(100);
    BagMgr::Instance()->SetR2(100);
    EXPECT_FALSE(MapBuildModel::HandleCollectResource(1));
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].kind, "message");
    EXPECT_EQ(dialogs->calls[0].texts[0], Localization::GetText("not_enough_room"));
    EXPECT_EQ(dialogs->calls[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
    // A full oil store does not stop the metal; the full metal store does.
    BagMgr::Instance()->SetR1Max(100);
    BagMgr::Instance()->SetR1(100);
    EXPECT_FALSE(MapBuildModel::HandleCollectResource(2));
    EXPECT_EQ(dialogs->calls.size(), 2u);
    // No collect from a store, from a building without the tip, from a tower or off the map.
    for (int64_t id : {3, 4, 5, 99}) {
        EXPECT_FALSE(MapBuildModel::HandleCollectResource(id)) << id;
    }
    // Still the two messages from the full stores: these refusals are silent, unlike the lack of
    // room.
    EXPECT_EQ(dialogs->calls.size(), 2u);

    for (int64_t id : {1, 2, 4, 99}) {
        EXPECT_FALSE(MapBuildModel::HandleAllianceHelp(id)) << id;
    }
    EXPECT_EQ(helps->asked, 0);
    EXPECT_TRUE(MapBuildModel::HandleAllianceHelp(3));
    EXPECT_EQ(helps->asked, 1);

    // The tap on the tower asks for help and selects nothing.
    handler->SelectingBuild(3, true, true, true, true, true, true);
    EXPECT_EQ(helps->asked, 2);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectId, -1);
    // A failed collect goes on to select the building.
    handler->SelectingBuild(1, true, true, true, true, true, true);
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_EQ(handler->SelectId, 1);
    // The port is global, so it is emptied for the tests that follow.
    AlliancePort::Install(nullptr);
    for (BuildingTip* ui : tips) {
        ui->UnInitialize();  // the widgets let go of the records before the map goes
    }
}

}  // namespace
}  // namespace wendle::test
