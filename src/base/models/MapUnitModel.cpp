// The unit and hero records of the own base and the orders on selected units.
#include "base/models/MapUnitModel.h"

#include <cmath>
#include <set>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapHeroData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapBuildModel.h"
#include "base/map/MapDefine.h"
#include "base/models/BehaviourTree.h"
#include "base/models/MapUIModel.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/UnitVoiceMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

using BT = BUILDING_TYPE;

// The unit groups that have a factory of their own: `GetBuildTypeByGroup` maps both to a building
// type, and the bunker takes units of group 1 alone.
constexpr int32_t kGroundGroup = 1;
constexpr int32_t kVehicleGroup = 2;
// The two values of `t` for which `PlayerDataFilter` drops units; with any other value the player
// passes through unchanged.
constexpr int32_t kCampaignDefense = 51;
constexpr int32_t kCampaignDefenseMulti = 52;
// Units that arrive from outside the base come in at this point and the camera shows them.
constexpr eng::Vector2 kArrivalStart{-8.58f, -5.28f};
constexpr eng::Vector2 kArrivalView{-1.25f, -1.1f};
constexpr float kArrivalViewSize = 6;

IMapDataControl* Map() { return MapDefine::CurrentMap(); }

// Null both without a map and for a map without a handler. It is looked up anew on each call, so
// nothing here holds on to the handler of a map that has been left.
BaseMapHandler* Handler() {
    IMapDataControl* map = Map();
    return map ? map->Handler() : nullptr;
}

// These are the same three states that `SelectedUnitIds` switches over; a new kind of unit
// selection has to be added in both places, or orders and targets disagree.
bool InUnitSelection(MapHandleState s) {
    return s == MapHandleState::SelectingUnit || s == MapHandleState::SelectingKindsUnit ||
           s == MapHandleState::SelectingMixUnits;
}

// An unknown unit gives 0, which equals neither group constant, so `EnterInfantryBunker` leaves it
// out.
int32_t GroupOf(int64_t unitId) {
    const auto unit = UnitMgr::Instance()->GetUnitData(unitId);
    return unit ? unit->Group() : 0;
}

// The selected building when the handler is in a unit selection and it is of the kind asked.
std::shared_ptr<BaseMapBuildData> SelectedTarget(bool (BuildingData::*is)() const) {
    BaseMapHandler* handler = Handler();
    if (!handler || !InUnitSelection(handler->CurState())) {
        return nullptr;
    }
    auto building = handler->SelectMapBuild();
    // `is` is a member function pointer, so one helper serves the bunker and the recycling
    // station. The building data has to be tested first because the call goes through it.
    if (!building || !building->buildingData || !((*building->buildingData).*is)()) {
        return nullptr;
    }
    return building;
}

}  // namespace

// `hasSelection` separates "no unit selection" from a selection whose list happens to be empty.
// When it comes back true, a handler existed, and `CancelDeploy` relies on that.
std::vector<int64_t> MapUnitModel::SelectedUnitIds(bool& hasSelection) {
    hasSelection = false;
    BaseMapHandler* handler = Handler();
    if (!handler) {
        return {};
    }
    switch (handler->CurState()) {
        case MapHandleState::SelectingUnit:
            hasSelection = true;
            return {handler->SelectUnitId()};
        case MapHandleState::SelectingKindsUnit:
            hasSelection = true;
            return handler->SelectKindUnitIdList();
        case MapHandleState::SelectingMixUnits:
            hasSelection = true;
            return handler->SelectMixUnitIdList();
        default:
            return {};
    }
}

// ---- records ----

int32_t MapUnitModel::GetBuildTypeByGroup(int32_t group) {
    switch (group) {
        case kGroundGroup:
            return static_cast<int32_t>(BT::BUILDING_INFANTRY_FACTORY);
        case kVehicleGroup:
            return static_cast<int32_t>(BT::BUILDING_TANK_FACTORY);
        default:
            return static_cast<int32_t>(BT::BUILDING_MAX_INDEX);
    }
}

// The first match in the dictionary's order wins: with two infantry factories on the map, every
// group 1 unit is given the same one.
std::shared_ptr<BaseMapBuildData> MapUnitModel::GetMapBuildDataByGroup(int32_t group) {
    IMapDataControl* map = Map();
    if (!map) {
        return nullptr;
    }
    const int32_t type = GetBuildTypeByGroup(group);
    for (const auto& [id, build] : map->MapBuildDic()) {
        (void)id;
        if (build && build->buildingData && build->buildingData->ModelID() == type) {
            return build;
        }
    }
    return nullptr;
}

// All inputs are checked before a view is made, so a unit type without a config row leaves nothing
// behind on the map.
std::shared_ptr<BaseMapUnitData> MapUnitModel::CreateNewUnit(const std::shared_ptr<CJsonUnit>& serverData) {
    IMapDataControl* map = Map();
    if (!serverData || !map || !UnitMgr::Instance()->GetUnitConfig(serverData->type)) {
        return nullptr;
    }
    std::shared_ptr<IUnitViewEntity> view;
    // A map without a world still gets the record; the view passed to `AddUnit` is then null.
    if (BaseMapWorld* world = map->MapWorld()) {
        view = world->ViewFactory().CreateUnitViewEntity(serverData->type, "static", CSortingLayer::Default, 0);
    }
    auto record = std::make_shared<BaseMapUnitData>(serverData, ConfigHelper::GetItem(serverData->type));
    record->Id = serverData->id;
    // The server's rows run the other way, so y is negated in both positions, and one cell is 0.01
    // world units. Server x 250, y 130 becomes cell (250, -130) and world point (2.5, -1.3).
    record->SetSPosition({serverData->x, -serverData->y});
    record->SetVPosition({static_cast<float>(serverData->x) * 0.01f, -static_cast<float>(serverData->y) * 0.01f});
    // When the map does not take the record, callers get the same null as for missing input and
    // need only one test.
    if (!map->AddUnit(record, view)) {
        return nullptr;
    }
    return record;
}

void MapUnitModel::OnUnitAdd(const std::shared_ptr<CJsonUnit>& serverData) {
    auto record = CreateNewUnit(serverData);
    if (!record) {
        return;
    }
    DebugLogger::Log("+++++unit added from Source:" + std::to_string(serverData->Source));
    eng::Vector2 start;
    eng::Vector2 target;
    // A unit with a source walks in from the fixed start point to a free place found from the
    // origin. The camera part is optional: without a camera controller the unit still walks.
    if (serverData->Source != 0) {
        target = MapBuildModel::FindEmptyPosition({0, 0});
        if (BaseMapHandler* handler = Handler(); handler && handler->GetMapCameraCtr()) {
            handler->GetMapCameraCtr()->SetCameraViewSize(kArrivalViewSize);
            handler->GetMapCameraCtr()->MoveTo(kArrivalView, true);
        }
        start = kArrivalStart;
    } else {
        const auto unit = UnitMgr::Instance()->GetUnitData(serverData->id);
        const auto row = UnitMgr::Instance()->GetUnitConfig(serverData->type);
        // The player's own unit data is asked first and the config row is the fallback when
        // `UnitMgr` has no data for this id. With neither, the group is 0 and
        // `GetBuildTypeByGroup` yields no factory type.
        const int32_t group = unit ? unit->Group() : (row ? row->group : 0);
        const auto factory = GetMapBuildDataByGroup(group);
        if (!factory || !factory->buildingData) {
            return;  // stays at its server position
        }
        const eng::Vector2 rally = factory->buildingData->RallyPoints();
        // The unit starts beside the factory on the side facing the rally point, and the free
        // place is searched from that rally point.
        start = factory->GetNearestAroundPosition(rally);
        target = MapBuildModel::FindEmptyPosition(rally);
    }
    // The start has to be set before `MoveTo`, since `CreateNewUnit` left the record at its server
    // position and the walk would otherwise begin there.
    record->SetPosition(start);
    record->MoveTo(MapBuildModel::RectifyPointIfObstacle(target, start), BaseMapUnitData::MoveState::None);
}

void MapUnitModel::OnUnitAddWithMousePosition(const std::shared_ptr<CJsonUnit>& serverData) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        return;
    }
    const eng::Vector2 mouse = eng::Input::Get().mousePosition();
    const eng::Vector3 world = camera->ScreenToWorldPoint(eng::Vector3{mouse.x, mouse.y, 0});
    const eng::Vector2 point{world.x, world.y};
    // The record is first made at its server position and then moved under the mouse. There is no
    // walk, so the same point serves as both target and start of the obstacle correction.
    if (auto record = CreateNewUnit(serverData)) {
        record->SetPositionWithSync(MapBuildModel::RectifyPointIfObstacle(point, point));
    }
}

void MapUnitModel::OnUnitChange(int64_t unitId) {
    IMapDataControl* map = Map();
    if (auto record = map ? map->GetMapUnitData(unitId) : nullptr) {
        MapUIModel::HandleUnitUIChange(UnitMgr::Instance()->GetUnitData(unitId), record);
    }
}

// ---- stance and deployments ----

void MapUnitModel::SetUnitStatus(int16_t status) {
    bool hasSelection = false;
    const std::vector<int64_t> ids = SelectedUnitIds(hasSelection);
    IMapDataControl* map = Map();
    if (!hasSelection || !map) {
        return;
    }
    // A set, so a sound pack shared by several selected units speaks once: five units with packs
    // 7, 7, 7, 9, 9 give two voices. Ids without a map record are skipped and add no pack.
    std::set<int32_t> packs;
    for (int64_t id : ids) {
        const auto record = map->GetMapUnitData(id);
        if (!record) {
            continue;
        }
        record->SetStatus(status);
        if (const auto row = UnitMgr::Instance()->GetUnitConfig(record->TypeID())) {
            packs.insert(row->soundPack);
        }
    }
    for (int32_t pack : packs) {
        if (pack > 0) {
            (void)UnitVoiceMgr::Instance()->PlaySound(pack, EVoiceType::UnitOrder);
        }
    }
    std::string text;
    // The numbers in the text keys do not follow the order of the cases: Attack takes tip 1 and
    // Defend takes tip 2.
    switch (static_cast<UnitData::UnitStatus>(status)) {
        case UnitData::UnitStatus::Normal:
            text = Localization::GetText("unitstancechangetip0");
            break;
        case UnitData::UnitStatus::Defend:
            text = Localization::GetText("unitstancechangetip2");
            break;
        case UnitData::UnitStatus::Attack:
            text = Localization::GetText("unitstancechangetip1");
            break;
        default:
            break;
    }
    UIPopupMessage::Show(text, EMessageTipsStyle::ERROR);
}

// A null result means there was no unit selection or no map; an empty list means that there was a
// selection but it held no editor deployment.
std::shared_ptr<std::vector<int64_t>> MapUnitModel::CancelDeploy() {
    bool hasSelection = false;
    const std::vector<int64_t> ids = SelectedUnitIds(hasSelection);
    IMapDataControl* map = Map();
    if (!hasSelection || !map) {
        return nullptr;
    }
    auto taken = std::make_shared<std::vector<int64_t>>();
    for (int64_t id : ids) {
        const auto record = map->GetMapUnitData(id);
        // Only records tagged by the editor are taken back, so other units in the same selection
        // stay on the map and are missing from the result.
        if (!record || !record->EditorTag) {
            continue;
        }
        // Tag and stance are reset while the record is still registered; after `DestroyUnit` the
        // map need not find it by this id any more.
        record->EditorTag = false;
        record->SetStatus(static_cast<int16_t>(UnitData::UnitStatus::Normal));
        if (BaseMapWorld* world = map->MapWorld()) {
            world->DestroyUnit(id);
        }
        taken->push_back(id);
    }
    // The handler exists here because `hasSelection` was true. The selection state is left only
    // after the loop, as the selected ids may now name destroyed units.
    Handler()->SetCurState(MapHandleState::Nono);
    return taken;
}

// ---- the bunker ----

void MapUnitModel::LeaveInfantryBunker() {
    BaseMapHandler* handler = Handler();
    // `SelectedTarget` does not fit here because it demands a unit selection, while this order
    // concerns the selected building alone.
    const auto building = handler ? handler->SelectMapBuild() : nullptr;
    if (!building || !building->buildingData || !building->buildingData->IsInfantryBunker()) {
        return;
    }
    // An empty bunker sends no request to the server.
    if (!building->buildingData->Units().empty()) {
        UnitMgr::Instance()->ReqLeaveBuilding(building->Id, 0);
    }
}

void MapUnitModel::DisplayLeaveInfantryBunker(const std::vector<int64_t>& units, int64_t buildingId) {
    IMapDataControl* map = Map();
    if (units.empty() || buildingId == 0 || !map) {
        return;
    }
    // The bunker may be gone from the map by now; its units are still created and then stay at
    // their server position.
    const auto bunker = map->GetMapBuildData(buildingId);
    for (int64_t id : units) {
        const auto unit = UnitMgr::Instance()->GetUnitData(id);
        if (!unit || !unit->ServerData()) {
            continue;
        }
        const auto server = unit->ServerData();
        // The map record gets a deep copy, so it does not share its server data with the record
        // `UnitMgr` holds.
        auto record = CreateNewUnit(std::make_shared<CJsonUnit>(server->DeepClone()));
        if (!record) {
            continue;
        }
        if (bunker) {
            // The point is drawn for each unit separately, so a group is spread around the bunker
            // instead of sharing one point.
            record->SetPosition(MapBuildModel::GetRandomAroundPosition(*bunker));
        }
        // The server does not know the random place yet, so the unit is marked for the next sync.
        // Angle and stance are filled in before the flag is set because a sync sends the cached
        // values together with the position.
        record->CacheAngle = BaseMapUnitData::NormaliseAngle(server->angle);
        record->CacheStatus = server->status;
        record->Ready2Sync = true;
        MapUIModel::HandleUnitUIChange(unit, record);
    }
}

// Negative when unit 1 is nearer. With the building at (100, -50), a unit at (103, -46) is 5 away
// and one at (106, -58) is 10 away, which gives 5 - 10 = -5. Distances of 5.2 and 5.9 both
// truncate to 5 and count as equal.
int32_t MapUnitModel::_SortUnitsWithDistance(int64_t id1, int64_t id2) {
    IMapDataControl* map = Map();
    BaseMapHandler* handler = Handler();
    const auto building = handler ? handler->SelectMapBuild() : nullptr;
    const auto u1 = map ? map->GetMapUnitData(id1) : nullptr;
    const auto u2 = map ? map->GetMapUnitData(id2) : nullptr;
    // Without a building or one of the records the pair counts as equal, so the sort leaves the
    // two in the order they had.
    if (!building || !u1 || !u2) {
        return 0;
    }
    const eng::Vector2Int b = building->SPosition();
    auto distance = [b](eng::Vector2Int p) {
        // The differences are taken as doubles, so neither they nor their squares can overflow an
        // integer.
        const double dx = static_cast<double>(b.x) - p.x;
        const double dy = static_cast<double>(b.y) - p.y;
        return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
    };
    return distance(u1->SPosition()) - distance(u2->SPosition());
}

void MapUnitModel::EnterInfantryBunker() {
    const auto bunker = SelectedTarget(&BuildingData::IsInfantryBunker);
    if (!bunker) {
        return;
    }
    bool hasSelection = false;
    std::vector<int64_t> ids;
    for (int64_t id : SelectedUnitIds(hasSelection)) {
        if (GroupOf(id) == kGroundGroup) {
            ids.push_back(id);
        }
    }
    // A stable insertion sort: equal distances keep the selection's order.
    for (size_t i = 1; i < ids.size(); ++i) {
        // With distances 9, 4, 4 for units A, B, C, B moves ahead of A, then C passes A and stops
        // at B: B, C, A. This loop also ends when a missing record makes the comparison answer 0
        // inconsistently, which `std::sort` does not allow.
        const int64_t id = ids[i];
        size_t j = i;
        while (j > 0 && _SortUnitsWithDistance(id, ids[j - 1]) < 0) {
            ids[j] = ids[j - 1];
            --j;
        }
        ids[j] = id;
    }
    // The order decides who gets in, because only the first units up to the free room are sent.
    // Deselecting comes last, since the sort reads the selected building from the handler.
    DisplayEnterInfantryBunker(ids, bunker->Id);
    Handler()->UnSelectUnits();
}

void MapUnitModel::DisplayEnterInfantryBunker(const std::vector<int64_t>& units, int64_t buildingId) {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    // A negative count is raised to 0 before the cast; as a `size_t` it would become a huge number
    // and let every unit in. Three free places and five units give n = 3.
    const size_t room = static_cast<size_t>(std::max(0, UnitMgr::Instance()->GetFortressFreeCnt(buildingId)));
    const size_t n = std::min(room, units.size());
    for (size_t i = 0; i < n; ++i) {
        if (const auto record = map->GetMapUnitData(units[i])) {
            // Nothing is sent to the server yet: `_OnUnitMoveEnd` is handed over as the callback
            // and makes the request.
            record->EnterBuilding(buildingId, &MapUnitModel::_OnUnitMoveEnd);
        }
    }
}

void MapUnitModel::_OnUnitMoveEnd(int64_t unitId, int64_t buildingId) {
    // The argument order changes here: the callback gets the unit first, the request takes the
    // building first. `ReqRecoveryUnit` below keeps the unit first.
    UnitMgr::Instance()->ReqEnterBuilding(buildingId, unitId);
    if (BaseMapHandler* handler = Handler()) {
        handler->ClearMovingHandleState();
    }
}

// ---- scrapping ----

void MapUnitModel::RecycleUnits(const std::vector<int64_t>& ids, int64_t buildingId) {
    (void)ids;
    (void)buildingId;
    const auto station = SelectedTarget(&BuildingData::IsRecycleStation);
    if (!station) {
        return;
    }
    // The vehicles are read from the live selection, so this has to come before `UnSelectUnits`.
    DisplayRecycleUnits(MapUIModel::SelectedVehicles(), station->Id);
    Handler()->UnSelectUnits();
}

void MapUnitModel::DisplayRecycleUnits(const std::vector<int64_t>& ids, int64_t buildingId) {
    IMapDataControl* map = Map();
    if (!map) {
        return;
    }
    for (int64_t id : ids) {
        if (const auto record = map->GetMapUnitData(id)) {
            // As with the bunker, the request to the server waits for the callback, here
            // `_OnUnitRecycle`.
            record->RecycleUnit(buildingId, &MapUnitModel::_OnUnitRecycle);
        }
    }
}

void MapUnitModel::_OnUnitRecycle(int64_t uid, int64_t bid) {
    UnitMgr::Instance()->ReqRecoveryUnit(uid, bid);
    if (BaseMapHandler* handler = Handler()) {
        handler->ClearMovingHandleState();
    }
}

// ---- heroes ----

std::shared_ptr<BaseMapHeroData> MapUnitModel::CreateNewHero(const std::shared_ptr<CJsonHero>& info) {
    IMapDataControl* map = Map();
    if (!info || !map) {
        return nullptr;
    }
    std::shared_ptr<IUnitViewEntity> view;
    if (BaseMapWorld* world = map->MapWorld()) {
        view = world->ViewFactory().CreateUnitViewEntity(info->hero_type, "static", CSortingLayer::Default, info->id);
    }
    auto record = std::make_shared<BaseMapHeroData>();
    record->Config = ConfigHelper::GetItem(info->hero_type);
    record->Id = info->id;
    // The record owns a deep copy, so a later change to `info` by its sender does not reach the
    // map's hero; `OnHeroChange` refreshes the copy.
    record->Hero = std::make_shared<CJsonHero>(info->DeepClone());
    record->NeedDelete = false;
    map->AddHero(record, view);
    return record;
}

void MapUnitModel::OnHeroChange(const std::shared_ptr<CJsonHero>& info) {
    IMapDataControl* map = Map();
    if (!info || !map) {
        return;
    }
    auto record = map->GetMapHeroData(info->id);
    // A non-zero `build_id` means the hero is stationed: its record is made on first sight and
    // updated after that. The patrol behaviour is created once, together with the record.
    if (info->build_id != 0) {
        if (!record) {
            record = CreateNewHero(info);
            if (!record) {
                return;
            }
            record->CreatePatrolBehaviour(true);
        } else {
            *record->Hero = info->DeepClone();
        }
        // A hero still waiting to be revived is inactive: a countdown of 30 switches its behaviour
        // tree off, and 0 switches it on again. The tree may be absent, so it is tested each time.
        const bool active = info->relive_cd() < 1;
        if (const auto& tree = record->SelfBehaviourTree()) {
            tree->Enable = active;
        }
        record->RestPosition(active);
        return;
    }
    // The hero is no longer stationed. Its tree is stopped first so it takes no more steps, and
    // the record is only marked; removing it is not done here. Without a record there is nothing
    // to undo.
    if (record) {
        if (const auto& tree = record->SelfBehaviourTree()) {
            tree->Enable = false;
        }
        record->NeedDelete = true;
    }
}

void MapUnitModel::OnHeroDelete(int64_t heroId) {
    IMapDataControl* map = Map();
    if (auto record = map ? map->GetMapHeroData(heroId) : nullptr) {
        if (const auto& tree = record->SelfBehaviourTree()) {
            tree->Enable = false;
        }
        record->NeedDelete = true;
    }
}

// ---- the defence-battle filter ----

bool MapUnitModel::RemoveTest(const CJsonUnit& unit, int32_t group) {
    // A unit type without a config row is never counted as a member of the group, so the filter
    // keeps it.
    const auto row = UnitMgr::Instance()->GetUnitConfig(unit.type);
    return row && row->group == group;
}

// Builds a new map and leaves the input as it was, but the unit records themselves are shared.
// Besides the removed group it drops null entries and units below level 1: with group 3 removed, a
// level 2 unit of group 1 stays and a level 0 one goes.
MapUnitModel::Units MapUnitModel::FilterUnit(const Units& units, int32_t removeGroup) {
    Units out;
    for (const auto& [id, unit] : units) {
        if (unit && unit->lev >= 1 && !RemoveTest(*unit, removeGroup)) {
            out.InsertOrAssign(id, unit);
        }
    }
    return out;
}

std::shared_ptr<CJsonPlayer> MapUnitModel::PlayerDataFilter(const std::shared_ptr<CJsonPlayer>& player, int32_t t) {
    // The player is changed in place and the same pointer is returned, so every holder of this
    // record sees the shortened unit list. Running it a second time removes nothing more.
    if (player && (t == kCampaignDefense || t == kCampaignDefenseMulti)) {
        player->units = FilterUnit(player->units, 3);
    }
    return player;
}

}  // namespace wendle
