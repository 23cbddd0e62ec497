// The map input handler on a real home-base map: building and unit taps, drags that stay or
// come back, the rally flag, the placeholder state, the move reply and the dispatch guards.
// Gestures arrive as `CEvent.MapMouseEvent`, the way the map's pointer trigger fires them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/HallState.h"
#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUIModel.h"
#include "base/ui/MapMarkers.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/Item.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

using Type = CEvent::MapMouseEvent::eType;
using State = MapHandleState;
// Model numbers. Add uses them as the config id as well, and the handler's choices follow them:
// whether a rally flag shows, or which units a building takes in.
constexpr int32_t kWall = 17;
constexpr int32_t kInfantryFactory = 29;
constexpr int32_t kBunker = 22;
constexpr int32_t kRecycle = 9;

// Drives a real handler and map with no server behind them. Gestures go in as events,
// RecordingFactory stands in for the unit world and answers which unit was hit, and the results
// are read from the handler's state, the markers, the records and the events caught by `tap`.
// Replies that would come from a server are fired by hand.
class BaseMapHandlerTest : public ::testing::Test {
protected:
    // Everything is built in the constructor, so a derived fixture's SetUp finds a finished map
    // and handler. The markers are created before the handler, because making the handler is what
    // hides them.
    BaseMapHandlerTest() {
        eng::SceneObject* root = eng::SceneObject::Create("SceneObject");
        eng::SceneObject* def = eng::SceneObject::Create("MapDefine", root);
        arrows = eng::SceneObject::Create("SelectArrows", def)->AddComponent<SelectArrows>();
        eng::SceneObject::Create("Gateway", def)->AddComponent<Gateway>()->SetGatewayVisible(true, true);
        flag = eng::SceneObject::Create("RallyFlag", def)->AddComponent<RallyFlag>();
        cursor = eng::SceneObject::Create("CursorMove", def)->AddComponent<Cursor>();
        circle = eng::SceneObject::Create("BuildingCircle", def)->AddComponent<BuildingCircle>();
        // Every marker starts shown, so the set-up's hiding shows.
        arrows->SetVisible(true);
        flag->YellowOnly();
        cursor->SetPosition({1, 1});
        circle->Shown = true;

        map = std::make_shared<BaseMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        // The factory is shared with the fixture, so a test can change `clicked` or `kinds` later
        // and the map world sees it on the next tap.
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        HallState::CreateInstance();
        // The two walls stand ten cells apart on both axes, so the drags of up to three cells in
        // these tests do not run one into the other.
        a = Add(1, kWall, 10, 10);
        b = Add(2, kWall, 20, 20);
        handler = std::make_unique<BaseMapHandler>(map.get());
        h.RunFor(1.0, 0.1);  // the game has run a while: the first unit tap is no double tap
    }
    // Whatever handler is current is released here. The circle test swaps in a second one and has
    // to release the first itself.
    ~BaseMapHandlerTest() override {
        handler->UnInitialize();
        HallState::DestroyInstance();
    }

    // Adds a record and places it on the grid. It checks with EXPECT because ASSERT cannot leave a
    // function that returns a value, so after a failure the record is still returned. Without
    // `data` the building has no config or level, which is enough for the plain walls.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, int32_t model, int32_t x, int32_t y,
                                          std::shared_ptr<BuildingData> data = nullptr) {
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = model;
        r->LocalConfigID = model;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        r->buildingData = std::move(data);
        EXPECT_TRUE(map->AddBuilding(r, nullptr));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // Views are kept in the order of the calls, so views[0] belongs to the first unit added. The
    // entity index must differ from unit to unit, since the tests tell the factory which unit was
    // hit by its entity.
    std::shared_ptr<BaseMapUnitData> AddUnit(int64_t id, int32_t type, int32_t entityIndex) {
        auto record = std::make_shared<CJsonUnit>();
        record->id = id;
        record->type = type;
        auto unit = std::make_shared<BaseMapUnitData>(record, nullptr);
        unit->Id = id;
        auto view = std::make_shared<RecordingView>(entityIndex);
        views.push_back(view);
        EXPECT_TRUE(map->AddUnit(unit, view));
        return unit;
    }
    void Fire(Type type, eng::Vector2 at, bool onlyBuilding = false) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        e.onlyBuilding = onlyBuilding;
        CEventManager::FireEvent(nullptr, e);
    }
    // A whole tap as press, click, release. `onlyBuilding` travels on the click alone, and the
    // release comes after the click, when the selection has already changed.
    void Tap(eng::Vector2 at, bool onlyBuilding = false) {
        Fire(Type::MouseDown, at);
        Fire(Type::MouseClick, at, onlyBuilding);
        Fire(Type::MouseUp, at);
    }
    // Presses on the first point and sends one Drag for each later one, so three points give two
    // Drag events. The list must not be empty, because front() needs an element; a single point
    // begins and ends a drag without moving. The release comes before EndDrag.
    void DragAlong(const std::vector<eng::Vector2>& points) {
        Fire(Type::MouseDown, points.front());
        Fire(Type::BeginDrag, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            Fire(Type::Drag, points[i]);
        }
        Fire(Type::MouseUp, points.back());
        Fire(Type::EndDrag, points.back());
    }
    // The world point of the centre of cell (x, y).
    static eng::Vector2 Cell(int32_t x, int32_t y) {
        return MapBuildModel::MapXYToWorldPosition(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    // Turns the building selection events into short strings in the order they were fired and
    // skips the unit and confirm events. The list runs from the start of the test, so later checks
    // contain the earlier entries too. A SelectBuild must carry a record, as its id is read
    // without a check, while an UnSelectBuild without one reads "unselect none".
    std::vector<std::string> BuildEvents() const {
        std::vector<std::string> out;
        for (const auto& f : tap.All()) {
            if (f.name == "SelectBuild") {
                out.push_back("select " +
                              std::to_string(std::any_cast<const CEvent::SelectBuild&>(f.payload).data->Id));
            } else if (f.name == "UnSelectBuild") {
                const auto& d = std::any_cast<const CEvent::UnSelectBuild&>(f.payload).data;
                out.push_back("unselect " + (d ? std::to_string(d->Id) : std::string("none")));
            }
        }
        return out;
    }

    // First in, last out: the scene objects, the map and the handler all live inside the harness's
    // lifetime.
    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<BaseMap> map;
    std::shared_ptr<BaseMapBuildData> a, b;
    std::vector<std::shared_ptr<RecordingView>> views;
    // The marker pointers are borrowed; the components belong to their scene objects.
    SelectArrows* arrows = nullptr;
    RallyFlag* flag = nullptr;
    Cursor* cursor = nullptr;
    BuildingCircle* circle = nullptr;
    // Listening begins before the constructor's body runs, so nothing the handler announces is
    // missed. It is declared ahead of the handler and so outlives it.
    EventTap<CEvent::SelectBuild, CEvent::UnSelectBuild, CEvent::SelectUnit, CEvent::UnSelectUnit,
             CEvent::OpenConfirmBuildUI>
        tap;
    // Uses the map through a raw pointer, so it stays below the map in this list and is destroyed
    // before it.
    std::unique_ptr<BaseMapHandler> handler;
};

TEST_F(BaseMapHandlerTest, TheMarkersStartHidden) {
    EXPECT_FALSE(arrows->Shown());
    EXPECT_FALSE(flag->Shown());
    EXPECT_FALSE(cursor->Shown());
    EXPECT_FALSE(circle->Shown);
    // The gateway has no pointer in the fixture and is looked up by path, which ties this line to
    // the object names used in the constructor.
    EXPECT_FALSE(eng::SceneObject::Find("SceneObject/MapDefine/Gateway")->GetComponent<Gateway>()->Shown());
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectId, -1);
}

TEST_F(BaseMapHandlerTest, ASecondTapDeselectsAndATapElsewhereMovesTheSelectionInOneStep) {
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_EQ(handler->SelectId, 1);
    EXPECT_TRUE(arrows->Shown());
    EXPECT_FALSE(circle->Shown) << "a wall has no range to draw";
    // Arrows 0 and 1 sit on opposite sides, so their average must be the building's centre
    // whatever its size. That keeps the arrows' own spacing out of the test.
    EXPECT_NEAR((arrows->ArrowPosition(0).x + arrows->ArrowPosition(1).x) / 2, a->ClickRectCenter().x, 1e-4);
    EXPECT_NEAR((arrows->ArrowPosition(0).y + arrows->ArrowPosition(1).y) / 2, a->ClickRectCenter().y, 1e-4);
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectId, -1);
    EXPECT_FALSE(arrows->Shown());
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 1", "unselect 1"}));

    Tap(a->ClickRectCenter());
    // A single tap moves the selection: the old building is announced as unselected before the new
    // one is selected, and the state ends in SelectingBuild.
    Tap(b->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_EQ(handler->SelectId, 2);
    // The first two entries come from the first half of the test; the last three are the two taps
    // just made.
    EXPECT_EQ(BuildEvents(),
              (std::vector<std::string>{"select 1", "unselect 1", "select 1", "unselect 1", "select 2"}));
    // A tap on the ground deselects.
    Tap(Cell(35, 5));
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(BuildEvents().back(), "unselect 2");
}

TEST_F(BaseMapHandlerTest, ASelectedBuildingWithARangeShowsItsCircleAndTheNextMapsHandlerFindsItAgain) {
    constexpr int32_t kRadioTower = 28;
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = kRadioTower;
    // One range per level, counted from level 1: level 1 would give 724, and the level 2 set below
    // gives 362.
    cfg->attackRange = {724, 362};
    auto svr = std::make_shared<CJsonBuilding>();
    svr->level = 2;
    auto tower = Add(3, kRadioTower, 30, 10, std::make_shared<BuildingData>(3, cfg, svr));
    eng::SceneObject& object = circle->GameObject();
    Tap(tower->ClickRectCenter());
    ASSERT_EQ(handler->SelectId, 3);
    EXPECT_TRUE(circle->Shown);
    EXPECT_TRUE(object.ActiveSelf());
    const eng::Vector3 at = object.transform().position();
    EXPECT_FLOAT_EQ(at.x, tower->ClickRectCenter().x);
    EXPECT_FLOAT_EQ(at.y, tower->ClickRectCenter().y);
    EXPECT_FLOAT_EQ(at.z, 20);
    // The expected scale goes through the same conversion as the handler's, so this checks which
    // range is chosen and not the conversion itself.
    const eng::Vector2 scale = MapUIModel::ConvertCircle(362);  // the range of level 2
    EXPECT_FLOAT_EQ(object.transform().localScale().x, scale.x);
    EXPECT_FLOAT_EQ(object.transform().localScale().y, scale.y);

    // The wall next to it has none: the circle goes.
    Tap(a->ClickRectCenter());
    ASSERT_EQ(handler->SelectId, 1);
    EXPECT_FALSE(circle->Shown);
    EXPECT_FALSE(object.ActiveSelf());

    // The hidden circle is found by the handler of the next map too.
    handler->UnInitialize();
    // make_unique builds the new handler before the assignment destroys the old one, so both exist
    // for a moment. Un-initializing the old one first keeps two handlers from answering the same
    // events.
    handler = std::make_unique<BaseMapHandler>(map.get());
    Tap(tower->ClickRectCenter());
    ASSERT_EQ(handler->SelectId, 3);
    EXPECT_TRUE(circle->Shown);
    EXPECT_TRUE(object.ActiveSelf());
    Tap(tower->ClickRectCenter());
    EXPECT_FALSE(circle->Shown) << "deselected";
}

TEST_F(BaseMapHandlerTest, TwoQuickUnitTapsSelectTheKindAndALateTapOnTheSelectedUnitDeselectsIt) {
    // Units 7 and 8 share type 301 and unit 9 has 302. That difference is what the kind selection
    // below has to find.
    AddUnit(7, 301, 1);
    AddUnit(8, 301, 2);
    AddUnit(9, 302, 3);
    factory->clicked = views[0]->GetEntity();
    factory->kinds = {views[0]->GetEntity(), views[1]->GetEntity(), views[2]->GetEntity()};
    const eng::Vector2 at = Cell(30, 30);
    Tap(at);
    EXPECT_EQ(handler->State, State::SelectingUnit);
    EXPECT_EQ(handler->SelectUnitId(), 7);
    EXPECT_TRUE(views[0]->selected);
    EXPECT_TRUE(handler->IsSelectedUnit());
    // 0.3 seconds still counts as a double tap, while the waits of 0.6 further down do not. The
    // limit lies somewhere between the two.
    h.RunFor(0.3, 0.05);
    Tap(at);
    EXPECT_EQ(handler->State, State::SelectingKindsUnit);
    EXPECT_EQ(handler->SelectKindUnitIdList(), (std::vector<int64_t>{7, 8})) << "only the same kind";
    EXPECT_TRUE(views[1]->selected);
    EXPECT_FALSE(views[2]->selected);
    const auto selected = tap.Of<CEvent::SelectUnit>();
    // One event for the single unit and one for the kind; the second lists both units, including
    // the one already selected.
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(*selected[1].ids, (std::vector<int64_t>{7, 8}));

    h.RunFor(0.6, 0.05);
    Tap(at);  // from the kind back to the one unit
    EXPECT_EQ(handler->State, State::SelectingUnit);
    h.RunFor(0.6, 0.05);
    Tap(at);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(handler->SelectUnitId(), 0);
    EXPECT_FALSE(handler->IsSelectedUnit());
    // One deselection in the whole test: going from one unit to its kind and back to the one unit
    // fires none.
    EXPECT_EQ(tap.Count<CEvent::UnSelectUnit>(), 1u);
    EXPECT_FALSE(views[0]->selected);
}

TEST_F(BaseMapHandlerTest, ATapForBuildingsOnlyIgnoresTheUnitUnderIt) {
    AddUnit(7, 301, 1);
    // The factory keeps reporting this unit wherever the tap lands, until `clicked` is changed.
    factory->clicked = views[0]->GetEntity();
    Tap(Cell(30, 30), true);
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(tap.Count<CEvent::SelectUnit>(), 0u);
    // A unit tap while a building is selected only deselects the building.
    Tap(a->ClickRectCenter(), true);
    ASSERT_EQ(handler->State, State::SelectingBuild);
    // Without the flag the tap does hit the unit, but the selected building takes it. A second tap
    // would be needed to select the unit.
    Tap(Cell(30, 30));
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(tap.Count<CEvent::SelectUnit>(), 0u);
}

TEST_F(BaseMapHandlerTest, ASelectedUnitIsSentWhereTheGroundIsTapped) {
    auto unit = AddUnit(7, 301, 1);
    factory->clicked = views[0]->GetEntity();
    Tap(Cell(30, 30));
    ASSERT_EQ(handler->State, State::SelectingUnit);
    // An empty entity means no unit under the pointer, so the next tap reaches the ground.
    factory->clicked = {};
    const eng::Vector2 to = Cell(35, 5);
    Tap(to);
    EXPECT_EQ(handler->State, State::SelectingUnit) << "the unit stays selected";
    EXPECT_TRUE(cursor->Shown());
    EXPECT_EQ(cursor->Position(), to);
    // A single unit gets its order through its own view; a mixed selection goes through the
    // factory's group move instead, as the rectangle test checks.
    ASSERT_FALSE(views[0]->moves.empty());
}

TEST_F(BaseMapHandlerTest, ARectangleSelectionDuringAMoveAbandonsItAndTheUnitsGoWhereTheGroundIsTapped) {
    AddUnit(7, 301, 1);
    AddUnit(8, 302, 2);
    Tap(a->ClickRectCenter());
    const eng::Vector2Int start = a->XY;
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(a->ClickRectCenter());
    // The building now stands two cells away with nothing committed, so there is a pending move
    // for the selection to abandon.
    DragAlong({a->ClickRectCenter(), Cell(cell.x + 2, cell.y)});
    ASSERT_EQ(handler->State, State::MoveBuilding);
    // The first list is the whole selection and the second only what was just added. With 8 as the
    // newcomer, 7 and 8 are selected but the event names 8 alone.
    handler->SetSelectMixUnitState({7, 8}, {8});
    EXPECT_EQ(handler->State, State::SelectingMixUnits);
    EXPECT_EQ(a->XY, start) << "the move was abandoned";
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 1", "unselect 1"}));
    const auto selected = tap.Of<CEvent::SelectUnit>();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(*selected[0].ids, (std::vector<int64_t>{8})) << "only the newly added units are announced";
    EXPECT_EQ(handler->SelectMixUnitIdList(), (std::vector<int64_t>{7, 8}));

    const eng::Vector2 to = Cell(35, 5);
    Tap(to);
    EXPECT_EQ(handler->State, State::SelectingMixUnits);
    // The group order lists the entities in the order of the selected ids, 7 before 8.
    EXPECT_EQ(factory->moved, (std::vector<eng::ecs::Entity>{views[0]->GetEntity(), views[1]->GetEntity()}));
    EXPECT_EQ(cursor->Position(), to);
    // A tap on a building leaves the units for the building.
    Tap(b->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_FALSE(handler->IsSelectedUnit());
    EXPECT_FALSE(cursor->Shown());
}

TEST_F(BaseMapHandlerTest, InfantryTapOnABuiltBunkerSelectsItWithTheUnits) {
    // Builds the data of a building at a given level. Level 0 stands for one that is not built
    // yet, which is what separates `empty` from `bunker`.
    const auto made = [](int64_t id, int32_t model, int32_t level) {
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->model = model;
        auto svr = std::make_shared<CJsonBuilding>();
        svr->level = level;
        return std::make_shared<BuildingData>(id, cfg, svr);
    };
    auto bunker = Add(3, kBunker, 30, 10, made(3, kBunker, 1));
    auto empty = Add(4, kBunker, 30, 20, made(4, kBunker, 0));
    auto station = Add(5, kRecycle, 30, 30, made(5, kRecycle, 1));
    AddUnit(7, 301, 1);  // infantry (group 1)
    factory->clicked = views[0]->GetEntity();
    Tap(Cell(35, 40));
    ASSERT_EQ(handler->State, State::SelectingUnit);
    factory->clicked = {};

    Tap(bunker->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingUnit) << "the units stay selected";
    // Building and unit are selected side by side here: SelectId holds the bunker and SelectUnitId
    // the soldier, while the state stays with the unit. Code that reads the state alone would miss
    // the bunker.
    EXPECT_EQ(handler->SelectId, 3);
    EXPECT_EQ(handler->SelectUnitId(), 7);
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 3"}));
    // The next ground tap only lets go of the bunker; the units do not move.
    Tap(Cell(35, 5));
    EXPECT_EQ(handler->State, State::SelectingUnit);
    // The list is still empty after both taps, so neither the one on the bunker nor the one on the
    // ground gave a move order.
    EXPECT_TRUE(views[0]->moves.empty());
    EXPECT_FALSE(arrows->Shown());

    // A recycle station takes only group 2, and an unbuilt bunker nobody: the units are dropped.
    Tap(station->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_FALSE(handler->IsSelectedUnit());
    factory->clicked = views[0]->GetEntity();
    // The pauses of 0.6 seconds keep these unit taps from being taken for a double tap, which
    // would select the kind and not the one unit.
    h.RunFor(0.6, 0.1);
    Tap(Cell(35, 40));
    ASSERT_EQ(handler->State, State::Nono) << "a unit tap while a building is selected deselects it";
    h.RunFor(0.6, 0.1);
    Tap(Cell(35, 40));
    ASSERT_EQ(handler->State, State::SelectingUnit);
    factory->clicked = {};
    // The type of building and the units are right this time; level 0 alone makes the handler drop
    // the units and select the bunker as an ordinary building.
    Tap(empty->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_EQ(handler->SelectId, 4);
    EXPECT_FALSE(handler->IsSelectedUnit());
}

TEST_F(BaseMapHandlerTest, ADragInsideTheStartCellMovesNothingAndTheTapRestoresWithoutAMove) {
    Tap(a->ClickRectCenter());
    const eng::Vector2Int start = a->XY;
    // Both forms of the position are kept: XY is the cell, SPosition the packed form sent to the
    // server. The commit must leave the packed one untouched too.
    const eng::Vector2Int packed = a->SPosition();
    const eng::Vector2 p = a->ClickRectCenter();
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(p);
    DragAlong({p, Cell(cell.x, cell.y)});
    // A drag enters MoveBuilding even when it stays in its first cell, so this state does not mean
    // that the building has moved.
    EXPECT_EQ(handler->State, State::MoveBuilding);
    EXPECT_TRUE(handler->HaveMoveHandle());
    EXPECT_FALSE(handler->MovingCamera) << "the press was on the selected building";
    EXPECT_EQ(a->XY, start);
    Tap(p);
    // The tap ends the move at once. A real change of place would stay in MoveBuilding until its
    // reply arrives.
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_FALSE(handler->HaveMoveHandle());
    EXPECT_EQ(a->SPosition(), packed);
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 1", "unselect 1"}));
}

TEST_F(BaseMapHandlerTest, ADragThatComesBackRestoresTheBuildingOnTheNextTap) {
    Tap(a->ClickRectCenter());
    const eng::Vector2Int start = a->XY;
    const eng::Vector2Int packed = a->SPosition();
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(a->ClickRectCenter());
    // Out by three cells and back in one gesture. What counts at the commit is where the building
    // ends up, not that it moved on the way.
    DragAlong({a->ClickRectCenter(), Cell(cell.x + 3, cell.y), Cell(cell.x, cell.y)});
    EXPECT_EQ(a->XY, start);
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::Nono);
    // Back in the starting cell is not enough: the packed position must also equal the old one
    // exactly.
    EXPECT_EQ(a->SPosition(), packed);
    EXPECT_EQ(a->XY, start);
}

TEST_F(BaseMapHandlerTest, ADraggedBuildingFollowsWholeCellsAndIsMarkedOnABlockedSpot) {
    Tap(a->ClickRectCenter());
    const eng::Vector2Int start = a->XY;
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(a->ClickRectCenter());
    DragAlong({a->ClickRectCenter(), Cell(cell.x + 3, cell.y + 1)});
    // The shift is in whole cells and equals the pointer's, 3 and 1, wherever inside the building
    // it was grabbed.
    EXPECT_EQ(a->XY, (eng::Vector2Int{start.x + 3, start.y + 1}));
    // CacheXY keeps the place held before the drag, which is what a restore goes back to. The two
    // differ as long as the move is open.
    EXPECT_NE(a->XY, a->CacheXY());
    // The reply for another building restores this one and says so.
    eng::test::LogCapture log;
    CEvent::MoveBuild reply;
    reply.receiveMsg = true;
    reply.success = true;
    // The reply names building 2 while building 1 is being moved. It reports success, so the
    // mismatch of ids alone causes the restore.
    reply.idList = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{2});
    CEventManager::FireEvent(nullptr, reply);
    EXPECT_TRUE(log.Contains("单个移动服务端和客户端移动目标不一致"));
    EXPECT_EQ(a->XY, start);
    EXPECT_EQ(handler->State, State::Nono);
}

TEST_F(BaseMapHandlerTest, AFailedOrEmptyReplyRestoresTheMove) {
    struct Case {
        const char* what;
        bool receive, success;
        std::vector<int64_t> ids;
    };
    // Each row fails for one reason: no reply received, a reply without success, and a success
    // that lists no building. The first two name the right building, so the id cannot be what
    // rejects them.
    const Case cases[] = {{"dropped", false, false, {1}}, {"refused", true, false, {1}}, {"no ids", true, true, {}}};
    for (const Case& k : cases) {
        // Each round starts with this tap selecting the building, which works only because the
        // round before ended in Nono with nothing selected. A state left over from one case would
        // show up in the next.
        Tap(a->ClickRectCenter());
        const eng::Vector2Int start = a->XY;
        const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(a->ClickRectCenter());
        DragAlong({a->ClickRectCenter(), Cell(cell.x + 2, cell.y)});
        ASSERT_EQ(handler->State, State::MoveBuilding) << k.what;
        CEvent::MoveBuild reply;
        reply.receiveMsg = k.receive;
        reply.success = k.success;
        reply.idList = std::make_shared<std::vector<int64_t>>(k.ids);
        // The reply is fired without a commit tap before it, so the handler ends an open move on a
        // reply whether or not it was committed.
        CEventManager::FireEvent(nullptr, reply);
        EXPECT_EQ(a->XY, start) << k.what;
        EXPECT_EQ(handler->State, State::Nono) << k.what;
    }
}

TEST_F(BaseMapHandlerTest, APressNearTheRallyFlagDragsItAndAFartherOnePans) {
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = kInfantryFactory;
    auto svr = std::make_shared<CJsonBuilding>();
    svr->rally_point_x = 100;  // (1, -2) in world units
    svr->rally_point_y = 200;
    auto factoryBuilding = Add(3, kInfantryFactory, 30, 10, std::make_shared<BuildingData>(3, cfg, svr));
    Tap(factoryBuilding->ClickRectCenter());
    ASSERT_EQ(handler->State, State::SelectingBuild);
    EXPECT_TRUE(flag->Shown());
    EXPECT_EQ(flag->Position(), eng::Vector2(1, -2));
    handler->SetRallyFlagState();
    ASSERT_EQ(handler->State, State::SetRallyFlag);
    // While the flag is being set the selection arrows give way to it; they return once the flag
    // is committed.
    EXPECT_FALSE(arrows->Shown());

    // Farther than 0.5 from the flag: the camera pans and the flag stays.
    Fire(Type::MouseDown, {1.6f, -2});
    // The press at x = 1.6 is 0.6 away from the flag at x = 1, past the 0.5 limit. In the next
    // drag the press at 1.4 is 0.4 away and picks the flag up.
    Fire(Type::BeginDrag, {1.6f, -2});
    Fire(Type::Drag, {2, -2});
    // Checked before EndDrag, while the pan is still going on.
    EXPECT_TRUE(handler->MovingCamera);
    Fire(Type::EndDrag, {2, -2});
    EXPECT_FALSE(handler->HaveRallyHandle());
    EXPECT_EQ(flag->Position(), eng::Vector2(1, -2));

    // Within 0.5: the flag follows, green on free ground.
    const eng::Vector2 to = Cell(35, 40);
    DragAlong({{1.4f, -2}, to});
    // The flag lands exactly on the pointer; the 0.4 between the press and the flag is not carried
    // along as an offset.
    EXPECT_EQ(flag->Position(), to);
    EXPECT_EQ(flag->Color(), RallyFlagColor::Green);
    EXPECT_TRUE(flag->ArrowsShown());
    EXPECT_TRUE(handler->HaveRallyHandle());
    EXPECT_FALSE(handler->MovingCamera);

    // Dropped on a building it turns red; the commit then draws it back to the stored point.
    DragAlong({to, a->ClickRectCenter()});
    // The colour is what tells the player, before the commit, that this spot will not be taken.
    EXPECT_EQ(flag->Color(), RallyFlagColor::Red);
    Tap(Cell(35, 5));
    EXPECT_EQ(handler->State, State::SelectingBuild);
    EXPECT_FALSE(handler->HaveRallyHandle());
    // The stored point is still (100, 200), as the red spot was not accepted, so the flag is drawn
    // at (1, -2) again.
    EXPECT_EQ(flag->Position(), eng::Vector2(1, -2));
    EXPECT_EQ(flag->Color(), RallyFlagColor::Yellow);
    EXPECT_FALSE(flag->ArrowsShown());
    EXPECT_TRUE(arrows->Shown());
}

TEST_F(BaseMapHandlerTest, WhilePlacingTapsAreSwallowedAndADragOffThePlaceholderPans) {
    // Built by hand and not through Add, because Add also places the record on the grid and the
    // placeholder is only added to the map.
    auto ghost = std::make_shared<BaseMapBuildData>();
    ghost->Id = BaseMapBuildData::PlacingId;
    ghost->ModelID = kWall;
    ghost->LocalConfigID = kWall;
    ghost->GridNumber = 2;
    ghost->PixelEdge = 40;
    ghost->SetSPosition(MapBuildModel::MapXYToSPosition(30, 30));
    ASSERT_TRUE(map->AddBuilding(ghost, nullptr));
    handler->SetPreCreateBuildState(ghost);
    EXPECT_EQ(handler->State, State::PreCreateBuilding);
    const auto opened = tap.Of<CEvent::OpenConfirmBuildUI>();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].data, ghost);
    EXPECT_EQ(tap.Count<CEvent::SelectBuild>(), 0u) << "the placeholder is not announced";

    Tap(b->ClickRectCenter());
    EXPECT_EQ(handler->State, State::PreCreateBuilding);
    // The tap on the wall did not change the selection: the placeholder is what stays selected,
    // under PlacingId.
    EXPECT_EQ(handler->SelectId, BaseMapBuildData::PlacingId);
    const eng::Vector2Int at = ghost->XY;
    // Cell (5, 40) is far from the placeholder at (30, 30), so this drag has nothing to pick up
    // and goes to the camera.
    DragAlong({Cell(5, 40), Cell(8, 40)});
    EXPECT_EQ(ghost->XY, at);
    EXPECT_FALSE(handler->HaveMoveHandle());
    // A drag that starts on it moves it.
    const eng::Vector2Int cell = MapBuildModel::MapWorldPositionToXY(ghost->ClickRectCenter());
    DragAlong({ghost->ClickRectCenter(), Cell(cell.x + 1, cell.y)});
    EXPECT_EQ(ghost->XY, (eng::Vector2Int{at.x + 1, at.y}));
    // Moving the placeholder keeps its own state; MoveBuilding is for buildings that already stand
    // on the map.
    EXPECT_EQ(handler->State, State::PreCreateBuilding);

    // A create reply this handler did not ask for changes nothing; a cancel removes the placeholder.
    CEventManager::FireEvent(nullptr, CEvent::BuildSuccess{});
    EXPECT_EQ(handler->State, State::PreCreateBuilding);
    CEvent::CancelBuild cancel;
    cancel.data = ghost;
    CEventManager::FireEvent(nullptr, cancel);
    EXPECT_EQ(handler->State, State::Nono);
    // The cancel takes the record off the map as well as leaving the state, so PlacingId is free
    // for the next placeholder.
    EXPECT_EQ(map->GetMapBuildData(BaseMapBuildData::PlacingId), nullptr);
}

TEST_F(BaseMapHandlerTest, GesturesAreIgnoredInTheSeaViewAndWhileTwoFingersAreDown) {
    // The same tap is tried three times, and the last one, with both guards lifted, selects the
    // wall. That shows that the first two were refused by the guards and did not simply miss.
    HallState::Instance()->CurState = EMainState::Sea;
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::Nono);
    HallState::Instance()->CurState = EMainState::Home;
    handler->SetIsMultiTouchWorking(true);
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::Nono);
    handler->SetIsMultiTouchWorking(false);
    Tap(a->ClickRectCenter());
    EXPECT_EQ(handler->State, State::SelectingBuild);
}

TEST_F(BaseMapHandlerTest, AResetDeselectsWhatIsSelected) {
    Tap(a->ClickRectCenter());
    // One event serves both kinds of selection; which one it clears depends on the state the
    // handler is in, and the matching event is fired for each.
    CEventManager::FireEvent(nullptr, CEvent::ResetSelectBuild{});
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(BuildEvents(), (std::vector<std::string>{"select 1", "unselect 1"}));
    AddUnit(7, 301, 1);
    factory->clicked = views[0]->GetEntity();
    Tap(Cell(30, 30));
    ASSERT_EQ(handler->State, State::SelectingUnit);
    CEventManager::FireEvent(nullptr, CEvent::ResetSelectBuild{});
    EXPECT_EQ(handler->State, State::Nono);
    EXPECT_EQ(tap.Count<CEvent::UnSelectUnit>(), 1u);
}

// Placing a new building from the store's build button: the placeholder and its state.
class BaseMapHandlerPrebuildTest : public BaseMapHandlerTest {
protected:
    // Runs after the base constructor, so the map already exists when the table row and the art
    // item are registered. InitLocalConfig comes last, once both are in place.
    void SetUp() override {
        JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "building.json",
            JCManager::EncodeAsset(R"({"building": {"17": {"id": 17, "model": 17}}})")));
        // The kind needs this item as well as its table row. The test below uses kind 99, which
        // has neither, to make a prebuild fail.
        auto art = std::make_shared<Item>();
        art->id = kWall;
        art->sizeX = 20;
        Config::AddItem(kWall, art);
        map->InitLocalConfig();
    }
};

TEST_F(BaseMapHandlerPrebuildTest, APrebuildPlacesAPlaceholderASecondReplacesItAndAFailureLeavesNone) {
    // Hides the fixture's `tap` on purpose of a smaller count: it catches the confirm event alone,
    // so Size() is the number of times the widget was opened.
    EventTap<CEvent::OpenConfirmBuildUI> tap;
    // The second argument is the parent building, checked below as ParentBuildingId; 0 means that
    // there is none.
    CEventManager::FireEvent(nullptr, CEvent::Prebuild(kWall, 7, false, {}));
    ASSERT_EQ(handler->State, State::PreCreateBuilding);
    const auto first = handler->SelectMapBuild();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Id, BaseMapBuildData::PlacingId);
    EXPECT_EQ(first->ParentBuildingId, 7) << "a mine field remembers its factory";
    EXPECT_EQ(tap.Size(), 1u) << "the confirm widget opens over the placeholder";

    CEventManager::FireEvent(nullptr, CEvent::Prebuild(kWall, 0, false, {}));
    ASSERT_EQ(handler->State, State::PreCreateBuilding);
    ASSERT_NE(handler->SelectMapBuild(), nullptr);
    // `first` still holds the old record, so its memory cannot be reused and a different pointer
    // really means a different record.
    EXPECT_NE(handler->SelectMapBuild(), first) << "the first placeholder was cancelled";
    EXPECT_EQ(handler->SelectMapBuild()->ParentBuildingId, 0);

    CEventManager::FireEvent(nullptr, CEvent::Prebuild(99, 0, false, {}));  // a kind without art
    EXPECT_EQ(handler->State, State::Nono) << "the previous placeholder is cancelled all the same";
    // Still two, one for each placeholder that was made: the failed prebuild opened no widget.
    EXPECT_EQ(tap.Size(), 2u);
}

TEST_F(BaseMapHandlerPrebuildTest, AfterABuildOnlyWallsAndMinesGoOnAndAMineWithoutFieldsLeftEndsWithTheTip) {
    auto dialogs = FakeDialogs::Install();
    EventTap<CEvent::UnSelectBuild, CEvent::OpenConfirmBuildUI> tap;
    // Makes a finished building of a given model with no server record and without adding it to
    // the map. The check is called directly with it, so the model is what decides the outcome.
    const auto built = [](int32_t model) {
        auto row = std::make_shared<JCBuildingData>();
        row->id = model;
        row->model = model;
        auto record = std::make_shared<BaseMapBuildData>();
        record->buildingData = std::make_shared<BuildingData>(5, std::move(row), nullptr);
        return record;
    };
    handler->ContinuousBuildCheck(built(kInfantryFactory));
    EXPECT_EQ(tap.Size(), 0u) << "a factory is built once";

    handler->ContinuousBuildCheck(built(24));  // no mine factory, so no field is left to set
    // The mine gets past the model check that stopped the factory, and ends with a deselection and
    // a tip because no field is left.
    ASSERT_EQ(tap.Count<CEvent::UnSelectBuild>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::OpenConfirmBuildUI>(), 0u) << "no next placeholder";
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
}

}  // namespace
}  // namespace wendle::test
