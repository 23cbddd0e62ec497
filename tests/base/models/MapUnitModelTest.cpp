// The own base's unit records on a real map: where a produced unit starts and walks to, taking
// deployments back, the order of units sent into a bunker, heroes leaving their base and the
// defence-battle unit filter.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../buildings/HeldTexts.h"
#include "../map/GameCamera.h"
#include "../map/TestMap.h"
#include "app/Boot.h"
#include "app/ports/AudioPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/BaseMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapCommon.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/MapUnitModel.h"
#include "base/units/UnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/app/Screen.h"
#include "engine/assets/Asset.h"
#include "engine/core/RandomSource.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/PopupMessages.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;

// Runs the static calls of MapUnitModel against a real BaseMap and judges them by unit records,
// handler state and what recording views saw. The fixture builds config, map, world and MapDefine
// in that order, then gives the map a handler through Own, so that the map and the test act on the
// same selection. A typical test places buildings with Add, feeds records from Server to
// OnUnitAdd, sets a selection on the handler and then gives the order. The factory's views keep
// creation order, which is how tests match a view to its unit.
class HandledMap final : public BaseMap {
public:
    void Own(std::shared_ptr<BaseMapHandler> handler) { _handler = std::move(handler); }
};

class MapUnitModelTest : public ::testing::Test {
protected:
    // The unit rows come first because OnUnitAdd makes nothing for a type without one. The rows
    // are chosen for the tests: group 3 appears only in 501, and 303 and 401 carry no sound pack.
    MapUnitModelTest() {
        JCManager::Instance()->AddConfig<JCUnit>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "unit.json", JCManager::EncodeAsset(R"({"unit": {
                "301": {"id": 301, "group": 1, "soundPack": 1}, "302": {"id": 302, "group": 1, "soundPack": 1},
                "303": {"id": 303, "group": 1}, "304": {"id": 304, "group": 2, "soundPack": 2},
                "401": {"id": 401, "group": 2}, "501": {"id": 501, "group": 3}}})")));
        eng::SceneObject::Create("SceneObject");
        map = std::make_shared<HandledMap>();
        map->MapExpand(0, false);
        map->CreateGrids();
        map->SetMapWorld(std::make_shared<BaseMapWorld>(factory));
        eng::SceneObject::Create("MapRoot")->AddComponent<MapDefine>();
        MapDefine::Instance()->EnterMap(map, map, false, nullptr);
        map->PlaceBuilding(false);
        // The handler gets a raw map pointer while the map gets shared ownership of the handler,
        // so the handler has to be shut down while the map is still alive.
        handler = std::make_shared<BaseMapHandler>(map.get());
        map->Own(handler);
    }
    // Runs before the members are destroyed, so the handler closes down with map and engine still
    // present. It acts on whatever handler the fixture holds at the end; a test that swaps it must
    // shut the old one down itself.
    ~MapUnitModelTest() override { handler->UnInitialize(); }

    // Places a building of the given kind at a grid cell and returns its map record. The kind
    // doubles as config id, so no building row is needed. The view made here does not come from
    // the factory, so buildings leave factory->views and its indexes untouched.
    std::shared_ptr<BaseMapBuildData> Add(int64_t id, BT kind, int32_t x, int32_t y, eng::Vector2Int rally = {}) {
        auto cfg = std::make_shared<JCBuildingData>();
        cfg->model = static_cast<int32_t>(kind);
        auto svr = std::make_shared<CJsonBuilding>();
        svr->id = id;
        svr->level = 1;
        svr->rally_point_x = rally.x;
        svr->rally_point_y = rally.y;
        auto r = std::make_shared<BaseMapBuildData>();
        r->Id = id;
        r->ModelID = static_cast<int32_t>(kind);
        r->LocalConfigID = r->ModelID;
        r->GridNumber = 2;
        r->PixelEdge = 40;
        r->SetSPosition(MapBuildModel::MapXYToSPosition(x, y));
        r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
        // Registering comes before placing. Both are EXPECT checks, since ASSERT needs a void
        // function, so a failed placement is reported but the record is still returned.
        EXPECT_TRUE(map->AddBuilding(r, std::make_shared<RecordingView>()));
        EXPECT_TRUE(map->TryPlaceBuilding(r, false, true));
        return r;
    }
    // Builds a server record of level 1. A source of 0 means made in the base; the tests pass 1 or
    // 2 for units that arrive from outside.
    static std::shared_ptr<CJsonUnit> Server(int64_t id, int32_t type, eng::Vector2Int at = {}, int32_t source = 0) {
        auto u = std::make_shared<CJsonUnit>();
        u->id = id;
        u->type = type;
        u->lev = 1;
        u->x = at.x;
        u->y = at.y;
        u->Source = source;
        return u;
    }
    // The newest view the factory made; calling it before a unit has been added would read the
    // back of an empty vector.
    std::shared_ptr<RecordingView> LastView() { return factory->views.back(); }

    // The engine is declared first, so it is constructed before the map objects and destroyed
    // after them.
    eng::test::EngineHarness h;
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<HandledMap> map;
    std::shared_ptr<BaseMapHandler> handler;
};

TEST_F(MapUnitModelTest, AProducedUnitLeavesItsFactoryTowardsTheRallyPointOrStaysWithoutOne) {
    const auto factoryRecord = Add(1, BT::BUILDING_INFANTRY_FACTORY, 10, 10, {300, -300});
    const eng::Vector2 rally = factoryRecord->buildingData->RallyPoints();
    MapUnitModel::OnUnitAdd(Server(21, 301));
    auto unit = map->GetMapUnitData(21);
    ASSERT_TRUE(unit);
    auto view = LastView();
    // The expected start is the spot around the factory nearest to the rally point, so the unit
    // leaves on the side it will walk to.
    const eng::Vector2 start = factoryRecord->GetNearestAroundPosition(rally);
    EXPECT_EQ(view->position, start);
    ASSERT_EQ(view->moves.size(), 1u);
    // The rally point is free: the target is that point moved by at most half a unit per axis.
    EXPECT_LE(std::abs(view->moves[0].x - rally.x), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(view->moves[0].y - rally.y), 0.5f + 1e-4f);

    // A vehicle has no tank factory here: it stays at its server position.
    MapUnitModel::OnUnitAdd(Server(22, 401, {150, 250}));
    // Server positions are hundredths with y pointing the other way: {150, 250} becomes {1.5,
    // -2.5} on the map.
    ASSERT_TRUE(map->GetMapUnitData(22));
    EXPECT_EQ(map->GetMapUnitData(22)->VPosition(), (eng::Vector2{1.5f, -2.5f}));
    EXPECT_TRUE(LastView()->moves.empty());

    // A unit from outside the base starts at the fixed point.
    MapUnitModel::OnUnitAdd(Server(23, 301, {}, 2));
    EXPECT_EQ(LastView()->position, (eng::Vector2{-8.58f, -5.28f}));
    ASSERT_EQ(LastView()->moves.size(), 1u);

    // No config row: nothing is made.
    const size_t made = factory->views.size();
    MapUnitModel::OnUnitAdd(Server(24, 999));
    EXPECT_FALSE(map->GetMapUnitData(24));
    EXPECT_EQ(factory->views.size(), made);
}

// A map area of 40 x 20 around the origin, for the camera's limits.
class SizedArea final : public IMapCommon {
public:
    eng::Vector2 GetMapSize() override { return {40, 20}; }
    eng::Vector2 GetMapCenter() override { return {}; }
    MapMouseEventTrigger* GetTrigger() override { return nullptr; }
    void ActiveMapSize(bool) override {}
};

TEST_F(MapUnitModelTest, AUnitFromOutsideBringsTheCameraCloseAndGlidesItToTheBaseEntrance) {
    auto* camera = MakeGameCamera();
    MakeMapGround();
    SizedArea area;
    // The fixture's destructor only shuts down the handler it holds last, so this one is closed
    // before it is replaced. The map needs the new one as well, or it would keep using the old.
    handler->UnInitialize();
    handler = std::make_shared<BaseMapHandler>(&area);
    map->Own(handler);
    MapCameraCtr* ctr = handler->GetMapCameraCtr();
    ASSERT_NE(ctr, nullptr);
    // A new handler begins with a camera glide of its own. It must be over, or IsMoving below
    // would be true for a reason that has nothing to do with units.
    ASSERT_TRUE(h.RunUntil([&] { return !ctr->IsMoving(); }, 200, 0.05)) << "the start glide";
    const float startSize = camera->orthographicSize;
    // If the camera already had size 6, the later check for 6 would prove nothing.
    ASSERT_NE(startSize, 6);

    // Made in the base: the camera stays.
    Add(1, BT::BUILDING_INFANTRY_FACTORY, 10, 10, {300, -300});
    MapUnitModel::OnUnitAdd(Server(21, 301));
    EXPECT_FALSE(ctr->IsMoving());
    EXPECT_FLOAT_EQ(camera->orthographicSize, startSize);

    MapUnitModel::OnUnitAdd(Server(22, 301, {}, 1));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6);
    ASSERT_TRUE(ctr->IsMoving()) << "a glide, not a jump";
    // The size changes at once while the position has not moved yet; x reaches -1.25 only after
    // the frames below.
    EXPECT_NEAR(camera->transform().position().x, 0, 1e-4f);
    ASSERT_TRUE(h.RunUntil([&] { return !ctr->IsMoving(); }, 200, 0.05));
    // The camera does not centre on the unit: it rests at (-1.25, -1.1) while the unit starts at
    // (-8.58, -5.28).
    EXPECT_NEAR(camera->transform().position().x, -1.25f, 1e-4f);
    EXPECT_NEAR(camera->transform().position().y, -1.1f, 1e-4f);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10);
    EXPECT_EQ(LastView()->position, (eng::Vector2{-8.58f, -5.28f}));
}

/// Records the one-shot lines started.
class OrderVoices final : public AudioPort {
public:
    // Returns the count of lines so far as the sound id, so ids start at 1 and 0 is never handed
    // out. Clearing the list starts the count again.
    uint32_t PlayOnce(AudioGroupType, const std::string& name, float) override {
        played.push_back(name);
        return static_cast<uint32_t>(played.size());
    }
    // Accepts the callback but drops it, so no line is ever reported as finished.
    bool SetSoundFinish(std::function<void(uint32_t)>) override { return true; }
    std::vector<std::string> played;
};

TEST_F(MapUnitModelTest, AStanceOrderPlaysOneVoicePerSoundPackAndNoneForUnitsWithoutOne) {
    HeldTexts texts{{{"unitstancechangetip1", "Attack stance"}}};
    auto audio = std::make_shared<OrderVoices>();
    AudioPort::Install(audio);
    // Packs 1 and 2 with their order lines; a row for pack 0 too, which must never be asked for.
    // Kinds 301 and 302 share pack 1, 303 has none, 304 has pack 2.
    JCManager::Instance()->AddConfig<JCSound>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "sound.json", JCManager::EncodeAsset(R"({"sound": {
            "0": {"sound_pack": 0, "v2": ["order0"]},
            "1": {"sound_pack": 1, "v2": ["order1a", "order1b"]},
            "2": {"sound_pack": 2, "v2": ["order2"]}}})")));
    const struct {
        std::vector<std::pair<int64_t, int32_t>> units;  // id, type
        std::vector<std::string> voices;                 // by pack
    } cases[] = {
        {{{61, 301}, {62, 302}}, {"1"}},                  // two units of one pack
        {{{63, 303}}, {}},                                // no pack
        {{{64, 301}, {65, 303}, {66, 304}}, {"1", "2"}},  // each pack once
    };
    for (const auto& c : cases) {
        std::vector<int64_t> ids;
        for (auto [id, type] : c.units) {
            // Spreads the units by id, for example 61 at x 6100, so that no two share a spot.
            MapUnitModel::OnUnitAdd(Server(id, type, {100 * static_cast<int32_t>(id), 0}));
            ASSERT_TRUE(map->GetMapUnitData(id));
            ids.push_back(id);
        }
        handler->SetSelectMixUnitState(ids);
        // Cleared after adding and selecting, so only what the order itself causes is counted.
        audio->played.clear();
        UIPopupMessage::Clear(true);
        // Pack 1's two lines come in turn, so a second line of it could not hide behind the
        // voice manager's repeat guard.
        eng::RandomSource::Current().Script({0, 1});
        MapUnitModel::SetUnitStatus(2);
        std::vector<std::string> packs;  // the pack of each line played
        for (const std::string& line : audio->played) {
            // The pack is the sixth character: "order1a" gives "1". This holds only for pack
            // numbers of one digit.
            packs.push_back(line.substr(5, 1));
        }
        EXPECT_EQ(packs, c.voices) << ids.front();
        for (int64_t id : ids) {
            // Units without a sound pack must take the stance too; only the voice is left out.
            EXPECT_EQ(map->GetMapUnitData(id)->CacheStatus, 2) << id;
        }
        const auto shown = PopupMessages();
        ASSERT_EQ(shown.size(), 1u) << "one stance message";
        // Status 2 is announced with the text whose key ends in 1, so the number in the key is not
        // the status.
        EXPECT_EQ(shown[0].first, "Attack stance");
        EXPECT_EQ(shown[0].second, EMessageTipsStyle::ERROR);
        h.RunFor(1.0, 0.1);  // past the voice manager's repeat guard
    }

    // Without a unit selection nothing is changed, voiced or shown.
    handler->SetCurState(MapHandleState::SelectingBuild);
    audio->played.clear();
    UIPopupMessage::Clear(true);
    MapUnitModel::SetUnitStatus(1);
    EXPECT_TRUE(audio->played.empty());
    EXPECT_TRUE(PopupMessages().empty());
    // Takes the recorder out again so that later tests do not play into it.
    AudioPort::Install(nullptr);
}

TEST_F(MapUnitModelTest, CancelDeployTakesBackOnlyDeployedUnitsOfASelection) {
    for (int64_t id : {31, 32, 33}) {
        MapUnitModel::OnUnitAdd(Server(id, 401, {100 * static_cast<int32_t>(id), 0}));
    }
    // EditorTag marks a unit as deployed; 32 stays untagged as the counterexample.
    map->GetMapUnitData(31)->EditorTag = true;
    map->GetMapUnitData(33)->EditorTag = true;

    handler->SetCurState(MapHandleState::SelectingBuild);
    // Null means there was no unit selection to work on, which differs from a list of units taken
    // back.
    EXPECT_EQ(MapUnitModel::CancelDeploy(), nullptr);
    EXPECT_EQ(handler->CurState(), MapHandleState::SelectingBuild) << "no unit selection: unchanged";

    // 99 has no record on the map and must be skipped without upsetting the others.
    handler->SetSelectMixUnitState(std::vector<int64_t>{31, 32, 33, 99});
    const auto taken = MapUnitModel::CancelDeploy();
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, (std::vector<int64_t>{31, 33}));
    EXPECT_EQ(handler->CurState(), MapHandleState::Nono);
    // Only the view is destroyed: the record of 31 can still be looked up, with its tag cleared.
    EXPECT_FALSE(map->GetMapUnitData(31)->EditorTag);
    EXPECT_TRUE(factory->views[0]->destroyed);
    // Views 0 to 2 belong to 31, 32 and 33, so index 1 is the unit that was never deployed.
    EXPECT_FALSE(factory->views[1]->destroyed);
}

TEST_F(MapUnitModelTest, UnitsAreOrderedByTheirTruncatedDistanceToTheSelectedBuilding) {
    const auto bunker = Add(1, BT::BUILDING_INFANTRY_BUNKER, 10, 10);
    const eng::Vector2Int b = bunker->SPosition();
    MapUnitModel::OnUnitAdd(Server(41, 301));
    MapUnitModel::OnUnitAdd(Server(42, 301));
    MapUnitModel::OnUnitAdd(Server(43, 301));
    map->GetMapUnitData(41)->SetSPosition({b.x + 300, b.y});
    map->GetMapUnitData(42)->SetSPosition({b.x + 100, b.y});
    map->GetMapUnitData(43)->SetSPosition({b.x, b.y + 100});  // as near as 42
    // Distances are measured to the selected building, so the selection must be made before
    // comparing.
    handler->SelectingBuild(1, false, false, false, true, true, true);
    ASSERT_EQ(handler->SelectMapBuild(), bunker);
    // The result is the first distance minus the second: 300 - 100 = 200. A positive value puts
    // the first unit later, which gives nearest first.
    EXPECT_EQ(MapUnitModel::_SortUnitsWithDistance(41, 42), 200);
    EXPECT_EQ(MapUnitModel::_SortUnitsWithDistance(42, 43), 0);
    EXPECT_EQ(MapUnitModel::_SortUnitsWithDistance(42, 99), 0) << "an unknown unit compares equal";
}

TEST_F(MapUnitModelTest, AllInSendsTheNearestGroundUnitsThatFitAndIgnoresVehicles) {
    JCManager::Instance()->AddConfig<JCBuilding>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "building.json",
        JCManager::EncodeAsset(R"({"building": {"22": {"id": 22, "model": 22, "capacity": [3, 3]}}})")));
    // The managers take their records from the login data, while Add and OnUnitAdd fill the map.
    // Both sides must use the same ids, 1 for the bunker and 51 to 56 for the units.
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    auto bunkerRecord = std::make_shared<CJsonBuilding>();
    bunkerRecord->id = 1;
    bunkerRecord->type = 22;
    bunkerRecord->level = 1;
    login->data->player->building.InsertOrAssign(1, bunkerRecord);
    // Ground units 51..55 from far to near, and a vehicle nearest of all.
    const std::vector<std::pair<int64_t, int32_t>> units{{51, 301}, {52, 301}, {53, 301},
                                                         {54, 301}, {55, 301}, {56, 401}};
    for (auto [id, type] : units) {
        login->data->player->units.InsertOrAssign(id, Server(id, type));
    }
    BuildingMgr::Instance()->InitByLogin(login);
    UnitMgr::Instance()->InitByLogin(login);
    // Level 1 with capacity [3, 3] and nobody inside leaves three places, fewer than the five
    // ground units, so a choice has to be made.
    ASSERT_EQ(UnitMgr::Instance()->GetFortressFreeCnt(1), 3);

    const auto bunker = Add(1, BT::BUILDING_INFANTRY_BUNKER, 10, 10);
    const eng::Vector2Int b = bunker->SPosition();
    std::vector<int64_t> ids;
    for (auto [id, type] : units) {
        MapUnitModel::OnUnitAdd(Server(id, type));
        // The offset shrinks as the id grows: 51 stands 900 away, 55 stands 500 away and the
        // vehicle 56 only 400.
        map->GetMapUnitData(id)->SetSPosition({b.x + 100 * static_cast<int32_t>(60 - id), b.y});
        ids.push_back(id);
    }
    // The last six views belong to the units in list order, so view firstView + i is that of
    // units[i].
    const size_t firstView = factory->views.size() - units.size();
    for (size_t i = firstView; i < factory->views.size(); ++i) {
        // Forgets walks from adding the units, so a recorded move can only come from the bunker
        // order.
        factory->views[i]->moves.clear();
    }
    // The bunker is selected before the units, so target and group are both set when the order
    // runs.
    handler->SelectingBuild(1, false, false, false, true, true, true);
    handler->SetSelectMixUnitState(ids);
    MapUnitModel::EnterInfantryBunker();

    std::vector<int64_t> walking;
    for (size_t i = 0; i < units.size(); ++i) {
        if (!factory->views[firstView + i]->moves.empty()) {
            walking.push_back(units[i].first);
        }
    }
    // The list follows id order, not walking order. The units at 700, 600 and 500 go; those at 900
    // and 800 find no place, and 56 is passed over although it is nearest.
    EXPECT_EQ(walking, (std::vector<int64_t>{53, 54, 55})) << "the three nearest ground units";
    EXPECT_EQ(map->GetMapUnitData(55)->CurrentMoveState(), BaseMapUnitData::MoveState::EnterBuilding);
    EXPECT_EQ(handler->CurState(), MapHandleState::Nono) << "the selection is cleared";
}

TEST_F(MapUnitModelTest, AHeroLeavingItsBaseLeavesTheMapAndOneWithoutRecordChangesNothing) {
    Add(5, BT::BUILDING_HERO_BASE, 20, 20);
    auto info = std::make_shared<CJsonHero>();
    info->id = 70;
    info->hero_type = 1;
    // A build_id of 0 means the hero has no base. With no record on the map there is nothing to
    // remove, and none may be created.
    info->build_id = 0;
    MapUnitModel::OnHeroChange(info);
    EXPECT_TRUE(map->MapHeroDic().empty());

    info->build_id = 5;
    MapUnitModel::OnHeroChange(info);
    auto hero = map->GetMapHeroData(70);
    ASSERT_TRUE(hero);
    ASSERT_TRUE(hero->SelfBehaviourTree());
    EXPECT_TRUE(hero->SelfBehaviourTree()->Enable);
    // The tree patrols around the building named in build_id, here the hero base added with id 5.
    EXPECT_EQ(hero->SelfBehaviourTree()->Board()->patrolBuildingId, 5);

    info->build_id = 0;
    MapUnitModel::OnHeroChange(info);
    // Leaving marks the record for deletion and stops its tree. The checks use the pointer fetched
    // earlier, so they do not rely on the map still listing the hero.
    EXPECT_TRUE(hero->NeedDelete);
    EXPECT_FALSE(hero->SelfBehaviourTree()->Enable);
}

TEST_F(MapUnitModelTest, CampaignDefencesLeaveOutTheHiddenGroupAndUnitsBelowLevelOne) {
    auto player = std::make_shared<CJsonPlayer>();
    player->units.InsertOrAssign(1, Server(1, 301));
    player->units.InsertOrAssign(2, Server(2, 501));
    player->units.InsertOrAssign(3, Server(3, 401));
    player->units.Find(3)->get()->lev = 0;
    player->units.InsertOrAssign(4, Server(4, 999));  // no row: kept
    // An empty entry counts among the five in other battles but is dropped by the campaign filter.
    player->units.InsertOrAssign(5, nullptr);

    EXPECT_EQ(MapUnitModel::PlayerDataFilter(player, 1)->units.size(), 5u) << "other battles keep every unit";
    for (int32_t mode : {51, 52}) {
        // Each mode filters its own copy, so units removed in one round cannot be missing from the
        // next.
        auto copy = std::make_shared<CJsonPlayer>(*player);
        const auto filtered = MapUnitModel::PlayerDataFilter(copy, mode);
        std::vector<int64_t> ids;
        for (const auto& [id, unit] : filtered->units) {
            (void)unit;
            ids.push_back(id);
        }
        // 2 falls out for its group 3, 3 for level 0 and 5 for having no record.
        EXPECT_EQ(ids, (std::vector<int64_t>{1, 4})) << mode;
    }
    EXPECT_EQ(MapUnitModel::GetBuildTypeByGroup(1), 29);
    EXPECT_EQ(MapUnitModel::GetBuildTypeByGroup(2), 30);
    // Group 3 breaks the run of 29 and 30, so the building type cannot be computed from the group
    // number.
    EXPECT_EQ(MapUnitModel::GetBuildTypeByGroup(3), 201);
}

}  // namespace
}  // namespace wendle::test
