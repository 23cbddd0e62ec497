// The base-map entity world: creation of the view entities of a map, the by-id forwards and the
// group operations.
#include "base/map/BaseMapWorld.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/editors/ArenaBuild.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "config/ConfigExtends.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCUnit.gen.h"
#include "ecs/core/UnitViewEntity.h"
#include "ecs/factory/UnitCommandProcessor.h"
#include "ecs/factory/UnitFactory.h"
#include "engine/core/Log.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

namespace {

constexpr int32_t kTrapBaseType = 51;   // trap bases carry super traps in battle
constexpr int32_t kAirForceGroup = 3;   // no view for the air force outside battle
constexpr int32_t kHiddenGroup = 5;     // nor for this group
constexpr int16_t kHiddenStatus = 101;  // a unit of this status is not shown
constexpr const char* kStatic = "static";

// Converts server coordinates to view units: hundredths become whole units and the y axis is
// flipped. A record at x 250, y 400 lands at (2.5, -4). Record positions go through here exactly
// once; positions passed to the by-id setters or taken from an ArenaBuild are used as they stand.
eng::Vector2 ServerToView(int64_t x, int64_t y) {
    return {static_cast<float>(x) * 0.01f, static_cast<float>(-y) * 0.01f};
}

// Returns a borrowed pointer, null both for an unknown id and for an entry that holds no view. The
// dictionary keeps the ownership, so the pointer must not be used after the entry is removed. The
// by-id methods below rely on the null result to ignore unknown ids silently.
IUnitViewEntity* Find(ViewEntityDictionary& dic, int64_t id) {
    std::shared_ptr<IUnitViewEntity>* found = dic.Find(id);
    return found ? found->get() : nullptr;
}

// Calls Destroy on each view before the map is cleared, because dropping the shared pointer alone
// may not end the view: the dictionaries are handed out by reference and others can hold a copy.
// Clearing once at the end also avoids removing entries while iterating.
void DestroyAll(ViewEntityDictionary& dic) {
    for (auto& [id, view] : dic) {
        (void)id;
        if (view) {
            view->Destroy();
        }
    }
    dic.clear();
}

}  // namespace

// ---- the default factory: the entity layer ----

std::shared_ptr<IUnitViewEntity> BaseMapViewFactory::CreateUnitViewEntity(int32_t configId,
                                                                          std::string_view defaultState,
                                                                          CSortingLayer layer, int64_t instanceId) {
    // The presentation reads the item's sprite table and never fills it: the map fills it for what it shows.
    ConfigHelper::TryParseUnitECSData(ConfigExtends::ToItemId(configId));
    // This default never returns null, since a failure can only show up as an exception. The null
    // checks in BaseMapWorld serve factories that override this method.
    return std::make_shared<UnitViewEntity>(
        UnitFactory::CreateUnitViewEntity(configId, defaultState, static_cast<int32_t>(layer), instanceId));
}

// Takes the position at creation, so callers need no SetPosition afterwards, unlike the view made
// outside battle. The defence order always starts as Await.
std::shared_ptr<IUnitViewEntity> BaseMapViewFactory::CreateBattleUnitViewEntity(int64_t instanceId, int32_t configId,
                                                                                eng::Vector2 position, int32_t level,
                                                                                std::string_view defaultState,
                                                                                CSortingLayer layer) {
    return std::make_shared<UnitViewEntity>(
        UnitFactory::CreateBattleUnitViewEntity(instanceId, configId, false, position, level, defaultState,
                                                static_cast<int32_t>(layer), DefenseOrder::Order::Await));
}

// Returns nothing, so the world keeps no view of a super trap: the by-id methods and Dispose work
// on the four dictionaries and do not cover it.
void BaseMapViewFactory::CreateSuperTrap(int32_t type, int32_t level, eng::Vector2 position) {
    UnitFactory::CreateSuperTrap(type, level, position);
}

eng::ecs::Entity BaseMapViewFactory::FindClickUnit(eng::Vector2 worldPosition) {
    return UnitCommandProcessor::FindClickUnit(worldPosition);
}

void BaseMapViewFactory::FindKindsUnit(eng::ecs::Entity unit, std::vector<eng::ecs::Entity>& results) {
    UnitCommandProcessor::FindKindsUnit(unit, results);
}

void BaseMapViewFactory::MoveTo(const std::vector<eng::ecs::Entity>& entities, eng::Vector2 to) {
    UnitCommandProcessor::MoveTo(entities, to);
}

// The -1 for a missing row matches neither of the groups that CreateUnit filters out, so a missing
// row does not by itself stop a unit at that test; the view creation that follows still has to
// succeed.
int32_t BaseMapViewFactory::UnitGroup(int32_t type) {
    const std::shared_ptr<const JCUnitData> row = ConfigHelper::GetUnitData(type);
    return row ? row->group : -1;
}

// ---- the world ----

BaseMapWorld::BaseMapWorld(std::shared_ptr<BaseMapViewFactory> factory)
    : factory_(factory ? std::move(factory) : std::make_shared<BaseMapViewFactory>()) {}

// Only tests the id and inserts nothing; the caller stores the view once it exists. A creation
// that fails therefore leaves the id free for a later attempt. The test has to come before
// creation, because InsertOrAssign on a held id would replace the old view without destroying it.
bool BaseMapWorld::Reserve(ViewEntityDictionary& dic, int64_t id, std::string_view kind) {
    if (dic.Contains(id)) {
        eng::Logger::Write(eng::LogType::Error, "BaseMapWorld: " + std::string(kind) + " id " + std::to_string(id) +
                                                    " is already shown; the second one is skipped");
        return false;
    }
    return true;
}

// Adds to whatever the world already holds. Filling twice with the same ids logs an error for each
// id still held and keeps the old views, so a reload needs Dispose first.
void BaseMapWorld::InitHost(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("玩家数据为空，world初始化失败");
        return;
    }
    CreateBuilding(&info->building, false);
    CreateHero(info->hero);
    CreateUnit(info->units);
}

// Creates no heroes or units. Trap bases are split off first: they get no view of their own and
// only lend their position to the super traps, so a base without a trap shows nothing.
void BaseMapWorld::InitBattle(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("玩家数据为空，world初始化失败");
        return;
    }
    BuildingRecordDictionary common;
    BuildingRecordDictionary trapBase;
    SeparateBuildingInfo(info->building, common, trapBase);
    CreateBuilding(&common, true);
    if (!info->super_trap.empty()) {
        CreateSuperTrap(info->super_trap, trapBase);
    }
}

// Differs from InitBattle in that the records are not split: a trap base gets a battle entity like
// any other building, and no super traps are created.
void BaseMapWorld::InitGuide(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("玩家数据为空，world初始化失败");
        return;
    }
    CreateBuilding(&info->building, true);
}

// Walks the ids in the order the alliance info gives them and skips an id that has no record. A
// null info is ignored without a log, unlike in the player-based fills.
void BaseMapWorld::InitAlliance(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo) {
    if (!allianceInfo) {
        return;
    }
    for (int64_t id : allianceInfo->GetAllBuildingIds()) {
        if (std::shared_ptr<CJsonBuilding> record = allianceInfo->GetBuildingData(id)) {
            CreateBuilding(*record, false);
        }
    }
}

// Batch form: null or empty input does nothing, and null records are skipped. The flag decides the
// creation order as well as the kind of entity.
void BaseMapWorld::CreateBuilding(const BuildingRecordDictionary* dic, bool inBattle) {
    if (!dic || dic->empty()) {
        return;
    }
    if (!inBattle) {
        // Outside battle the dictionary's own order is kept.
        for (const auto& [id, record] : *dic) {
            (void)id;
            if (record) {
                CreateBuilding(*record, false);
            }
        }
        return;
    }
    // Battle entities take their unique ids in creation order, so they are made by ascending id.
    std::vector<const CJsonBuilding*> sorted;
    for (const auto& [id, record] : *dic) {
        (void)id;
        if (record) {
            // These raw pointers are borrowed from the dictionary, which has to stay unchanged
            // until the creation loop below is done.
            sorted.push_back(record.get());
        }
    }
    // Records stored as 30, 10, 20 are created as 10, 20, 30, whatever order they arrived in. The
    // stable sort keeps records that compare equal in dictionary order, so the result is
    // repeatable.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CJsonBuilding* a, const CJsonBuilding* b) { return a->CompareTo(*b) < 0; });
    for (const CJsonBuilding* record : sorted) {
        CreateBuilding(*record, true);
    }
}

// Creates one building from its record. The steps are fixed: reserve the id, convert the position,
// make the view, then store it under the record's own id rather than the key of the dictionary it
// came from.
void BaseMapWorld::CreateBuilding(const CJsonBuilding& info, bool inBattle) {
    if (!Reserve(_buildings, info.id, "building")) {
        return;
    }
    const eng::Vector2 position = ServerToView(info.x, info.y);
    std::shared_ptr<IUnitViewEntity> view;
    // A throw costs only this building: it is logged and the batch goes on with the next record.
    // Placing the view is inside the block too, so a view that could not be placed is never
    // stored.
    try {
        if (inBattle) {
            view = factory_->CreateBattleUnitViewEntity(info.id, info.type, position, info.level, kStatic,
                                                        CSortingLayer::Default);
        } else {
            // This creation call takes no position, so the view is placed right after it; the
            // battle branch passes the position in.
            view = factory_->CreateUnitViewEntity(info.type, kStatic, CSortingLayer::Default, info.id);
            if (view) {
                view->SetPosition(position, false);
            }
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "BaseMapWorld: building " + std::to_string(info.id) + " has no view: " + e.what());
        return;
    }
    // A null view is not stored, so the id stays free and later by-id calls treat it as unknown.
    if (view) {
        _buildings.InsertOrAssign(info.id, std::move(view));
    }
}

// Each build carries its own battle flag, so one call can mix both kinds of entity. The map key is
// ignored: views are stored under instanceId, and by-id calls must use that.
void BaseMapWorld::InitArena(const eng::OrderedMap<int64_t, ArenaBuild>& builds) {
    for (const auto& [id, build] : builds) {
        (void)id;
        CreateBuilding(build.instanceId, build.buildType, build.position, build.inBattle);
    }
}

// Form for buildings without a record: the position is already in view units and is not converted,
// and the level in battle is fixed at 1.
void BaseMapWorld::CreateBuilding(int64_t instanceId, int32_t type, eng::Vector2 position, bool inBattle) {
    if (!Reserve(_buildings, instanceId, "building")) {
        return;
    }
    std::shared_ptr<IUnitViewEntity> view;
    try {
        if (inBattle) {
            view = factory_->CreateBattleUnitViewEntity(instanceId, type, position, 1, kStatic, CSortingLayer::Default);
        } else {
            view = factory_->CreateUnitViewEntity(type, kStatic, CSortingLayer::Default, instanceId);
            if (view) {
                view->SetPosition(position, false);
            }
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "BaseMapWorld: building " + std::to_string(instanceId) + " has no view: " + e.what());
        return;
    }
    if (view) {
        _buildings.InsertOrAssign(instanceId, std::move(view));
    }
}

// Does not check for a duplicate id, place the view or store it; all three are left to the caller.
// Null covers both a throw, which is logged here, and a factory that returned null, which is not.
std::shared_ptr<IUnitViewEntity> BaseMapWorld::MakeBuildingView(int32_t type, int64_t instanceId) {
    try {
        return factory_->CreateUnitViewEntity(type, kStatic, CSortingLayer::Default, instanceId);
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "BaseMapWorld: building " + std::to_string(instanceId) + " has no view: " + e.what());
        return nullptr;
    }
}

// Copies shared pointers, so both outputs refer to the same records as the source. Neither output
// is cleared first. A null record goes to the common side, where CreateBuilding skips it.
void BaseMapWorld::SeparateBuildingInfo(const BuildingRecordDictionary& source, BuildingRecordDictionary& common,
                                        BuildingRecordDictionary& trapBase) {
    for (const auto& [id, record] : source) {
        if (record && record->type == kTrapBaseType) {
            trapBase.InsertOrAssign(id, record);
        } else {
            common.InsertOrAssign(id, record);
        }
    }
}

// Matches each trap to its base through building_id; a trap whose base is not among the trap bases
// is skipped silently. The position comes from the base and not from the trap: a base at x 1200, y
// 300 puts the trap at (12, -3).
void BaseMapWorld::CreateSuperTrap(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>& trapInfo,
                                   const BuildingRecordDictionary& trapBase) {
    for (const auto& [id, trap] : trapInfo) {
        (void)id;
        if (!trap) {
            continue;
        }
        const std::shared_ptr<CJsonBuilding>* base = trapBase.Find(trap->building_id);
        if (!base || !*base) {
            continue;
        }
        factory_->CreateSuperTrap(trap->previous_type, trap->previous_level, ServerToView((*base)->x, (*base)->y));
    }
}

// Views are keyed by the dictionary key and left unplaced; SetHeroPosition has to follow to put a
// hero on the map.
void BaseMapWorld::CreateHero(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>& heroList) {
    for (const auto& [id, hero] : heroList) {
        // Reserve comes last so that a hero who would not be shown anyway does not log a duplicate
        // id.
        if (!hero || hero->build_id == 0 || !Reserve(_heroes, id, "hero")) {
            continue;
        }
        try {
            if (auto view = factory_->CreateUnitViewEntity(static_cast<int32_t>(hero->hero_type), kStatic,
                                                           CSortingLayer::Default, id)) {
                _heroes.InsertOrAssign(id, std::move(view));
            }
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Error,
                               "BaseMapWorld: hero " + std::to_string(id) + " has no view: " + e.what());
        }
    }
}

// Filters, creates, places and rotates each unit, and stores it only when all of that worked.
void BaseMapWorld::CreateUnit(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>& dic) {
    for (const auto& [id, unit] : dic) {
        // These tests need only the record, so they run before the config lookup.
        if (!unit || unit->container != 0 || unit->status == kHiddenStatus) {
            continue;
        }
        // The group lookup is inside the block as well, so a throw from the config costs one unit
        // and not the rest of the list.
        try {
            // The group comes from the unit's config row: a type without one is logged and skipped.
            const int32_t group = factory_->UnitGroup(unit->type);
            // The order matters here too: a unit of a group without a view must not reach Reserve
            // and log a false duplicate.
            if (group == kAirForceGroup || group == kHiddenGroup || !Reserve(_units, id, "unit")) {
                continue;
            }
            auto view = factory_->CreateUnitViewEntity(unit->type, kStatic, CSortingLayer::Default, id);
            if (!view) {
                continue;
            }
            // The false leaves syncIso off, as for buildings; SetUnitPosition lets its caller
            // choose.
            view->SetPosition(ServerToView(unit->x, unit->y), false);
            view->SetRotation(unit->Angle());
            _units.InsertOrAssign(id, std::move(view));
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Error,
                               "BaseMapWorld: unit " + std::to_string(id) + " has no view: " + e.what());
        }
    }
}

// The data is read only during this call and the pointer is not kept. The walker starts unplaced,
// so SetDisplayPosition has to follow.
void BaseMapWorld::CreateDisplay(const BaseMapDisplayData* data) {
    if (!data || !Reserve(_display, data->Id, "walker")) {
        return;
    }
    try {
        if (auto view = factory_->CreateUnitViewEntity(static_cast<int32_t>(data->SelfType), kStatic,
                                                       CSortingLayer::Default, data->Id)) {
            _display.InsertOrAssign(data->Id, std::move(view));
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Error,
                           "BaseMapWorld: walker " + std::to_string(data->Id) + " has no view: " + e.what());
    }
}

// ---- buildings ----

eng::ecs::Entity BaseMapWorld::GetBuildingEntity(int64_t id) {
    IUnitViewEntity* view = Find(_buildings, id);
    // An unknown id gives the null entity, which callers can detect by comparing with a default
    // Entity.
    return view ? view->GetEntity() : eng::ecs::Entity{};
}

// Destroy has to come before Remove, because Remove may drop the last reference and leave the
// borrowed pointer dangling. The other destroy methods keep the same order.
void BaseMapWorld::DestroyBuilding(int64_t id) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->Destroy();
        _buildings.Remove(id);
    }
}

// Destroy is not called: the entity is left to the entity layer at 0 hit points. Once the entry is
// gone, neither the by-id methods nor Dispose reach it any more.
void BaseMapWorld::DestroyGuideBuilding(int64_t id) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetHp(0);
        _buildings.Remove(id);
    }
}

// Expects view units, not server coordinates.
void BaseMapWorld::SetBuildingPosition(int64_t id, eng::Vector2 position) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetPosition(position, false);
    }
}

void BaseMapWorld::SetBuildingRotation(int64_t id, int32_t angle) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetRotation(angle);
    }
}

void BaseMapWorld::SetBuildingVisible(int64_t id, bool visible) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetVisible(visible);
    }
}

void BaseMapWorld::SetBuildingViewState(int64_t id, std::string_view state) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetState(state);
    }
}

void BaseMapWorld::SetBuildingFixedFrameIndex(int64_t id, int32_t index, int32_t spriteIndex) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetFixedFrameIndex(index, spriteIndex);
    }
}

void BaseMapWorld::SetBuildingIsOverlap(int64_t id, bool isOverLap) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetBuildingIsOverlap(isOverLap);
    }
}

// The number is cast to a sorting layer without a range check, so the caller must pass a valid
// CSortingLayer value.
void BaseMapWorld::SetBuildingLayer(int64_t id, int32_t layer) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetLayer(static_cast<CSortingLayer>(layer));
    }
}

void BaseMapWorld::SetBuildingSelected(int64_t id, bool selected) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetSelected(selected);
    }
}

void BaseMapWorld::SetBuildingSelectTweenColor(int64_t id) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetSelectState();
    }
}

void BaseMapWorld::SetBuildingUnSelectTweenColor(int64_t id) {
    if (IUnitViewEntity* view = Find(_buildings, id)) {
        view->SetUnSelectState();
    }
}

// ---- units ----

void BaseMapWorld::DestroyUnit(int64_t id) {
    if (IUnitViewEntity* view = Find(_units, id)) {
        view->Destroy();
        _units.Remove(id);
    }
}

void BaseMapWorld::SetUnitVisible(int64_t id, bool visible) {
    if (IUnitViewEntity* view = Find(_units, id)) {
        view->SetVisible(visible);
    }
}

void BaseMapWorld::SetUnitPosition(int64_t id, eng::Vector2 position, bool syncIso) {
    if (IUnitViewEntity* view = Find(_units, id)) {
        view->SetPosition(position, syncIso);
    }
}

eng::Vector2 BaseMapWorld::GetUnitPosition(int64_t id) {
    IUnitViewEntity* view = Find(_units, id);
    // An unknown id gives a default vector, which cannot be told from a real position of the same
    // value. Callers that need the difference have to look in Units() first.
    return view ? view->GetPosition() : eng::Vector2{};
}

// Searches the units only; a building or hero id gives 0 unless a unit has the same id.
int32_t BaseMapWorld::GetRotation(int64_t id) {
    IUnitViewEntity* view = Find(_units, id);
    return view ? view->GetRotation() : 0;
}

NavAgentStatus::State BaseMapWorld::UnitMoveState(int64_t id) {
    IUnitViewEntity* view = Find(_units, id);
    // The fallback is the value-initialised state, so an unknown id looks like a unit in that
    // state.
    return view ? view->GetNavAgentState() : NavAgentStatus::State{};
}

// Orders one unit through its own view. Unlike UnitsMoveTo, it does not go through the factory's
// group move and does not call StartMove on the unit's map data.
void BaseMapWorld::UnitMoveTo(int64_t id, eng::Vector2 to) {
    if (IUnitViewEntity* view = Find(_units, id)) {
        view->MoveTo(to);
    }
}

void BaseMapWorld::SelectUnit(int64_t id, bool select) {
    if (IUnitViewEntity* view = Find(_units, id)) {
        view->SetSelected(select);
    }
}

// ---- heroes ----

void BaseMapWorld::DestroyHeroById(int64_t id) {
    if (IUnitViewEntity* view = Find(_heroes, id)) {
        view->Destroy();
        _heroes.Remove(id);
    }
}

// Also the way a freshly created hero gets its first position.
void BaseMapWorld::SetHeroPosition(int64_t id, eng::Vector2 position, bool syncIso) {
    if (IUnitViewEntity* view = Find(_heroes, id)) {
        view->SetPosition(position, syncIso);
    }
}

void BaseMapWorld::SetHeroRotation(int64_t id, int32_t angle) {
    if (IUnitViewEntity* view = Find(_heroes, id)) {
        view->SetRotation(angle);
    }
}

void BaseMapWorld::SetHeroScale(int64_t id, eng::Vector2 scale) {
    if (IUnitViewEntity* view = Find(_heroes, id)) {
        view->SetScale(scale);
    }
}

eng::Vector2 BaseMapWorld::GetHeroPosition(int64_t id) {
    IUnitViewEntity* view = Find(_heroes, id);
    return view ? view->GetPosition() : eng::Vector2{};
}

NavAgentStatus::State BaseMapWorld::HeroMoveState(int64_t id) {
    IUnitViewEntity* view = Find(_heroes, id);
    return view ? view->GetNavAgentState() : NavAgentStatus::State{};
}

// Goes straight to the view; no map data is touched.
void BaseMapWorld::HeroMoveTo(int64_t id, eng::Vector2 to) {
    if (IUnitViewEntity* view = Find(_heroes, id)) {
        view->MoveTo(to);
    }
}

// ---- walkers ----

void BaseMapWorld::DestroyDisplayById(int64_t id) {
    if (IUnitViewEntity* view = Find(_display, id)) {
        view->Destroy();
        _display.Remove(id);
    }
}

// Also gives a new walker its first position, as CreateDisplay sets none.
void BaseMapWorld::SetDisplayPosition(int64_t id, eng::Vector2 position, bool syncIso) {
    if (IUnitViewEntity* view = Find(_display, id)) {
        view->SetPosition(position, syncIso);
    }
}

eng::Vector2 BaseMapWorld::GetDisplayPosition(int64_t id) {
    IUnitViewEntity* view = Find(_display, id);
    return view ? view->GetPosition() : eng::Vector2{};
}

NavAgentStatus::State BaseMapWorld::DisplayMoveState(int64_t id) {
    IUnitViewEntity* view = Find(_display, id);
    return view ? view->GetNavAgentState() : NavAgentStatus::State{};
}

void BaseMapWorld::DisPlayMoveTo(int64_t id, eng::Vector2 to) {
    if (IUnitViewEntity* view = Find(_display, id)) {
        view->MoveTo(to);
    }
}

void BaseMapWorld::DisPlayStopMove(int64_t id) {
    if (IUnitViewEntity* view = Find(_display, id)) {
        view->StopMove();
    }
}

void BaseMapWorld::SetDisPlayAniState(int64_t id, UnitDroneAniType type) {
    if (IUnitViewEntity* view = Find(_display, id)) {
        view->SetDroneAni(type);
    }
}

// ---- groups ----

void BaseMapWorld::FindClickUnit(eng::Vector2 worldPosition, int64_t& id) {
    // Set first, so that each exit without a match leaves -1 rather than the caller's old value.
    id = -1;
    const eng::ecs::Entity entity = factory_->FindClickUnit(worldPosition);
    // Leaving here keeps the null entity from matching a view that has no entity of its own.
    if (entity == eng::ecs::Entity{}) {
        return;
    }
    // Maps the entity back to its id by a linear search of the units. An entity that belongs to no
    // unit held here, such as a building's, leaves -1.
    for (const auto& [key, view] : _units) {
        if (view && view->GetEntity() == entity) {
            id = key;
            return;
        }
    }
}

// Collects the entities first and gives one order for all of them, so the factory can treat them
// as a group. Repeating an id in the list would put its entity in twice.
void BaseMapWorld::UnitsMoveTo(const std::vector<int64_t>& ids, eng::Vector2 to) {
    std::vector<eng::ecs::Entity> entities;
    IMapDataControl* map = MapDefine::CurrentMap();
    for (int64_t id : ids) {
        IUnitViewEntity* view = Find(_units, id);
        // Ids without a view, or whose view has no entity, drop out; the others still move.
        if (!view || view->GetEntity() == eng::ecs::Entity{}) {
            continue;
        }
        entities.push_back(view->GetEntity());
        // With no current map, or no data for the unit, only this step is skipped and the entity
        // still moves. StartMove runs for each unit before the group order goes out.
        if (map) {
            if (std::shared_ptr<BaseMapUnitData> unit = map->GetMapUnitData(id)) {
                unit->StartMove(BaseMapUnitData::MoveState::None);
            }
        }
    }
    if (!entities.empty()) {
        factory_->MoveTo(entities, to);
    }
}

// The factory proposes entities, and the map data then confirms the type of each before its id is
// returned. The result follows the order of the factory's list, not that of the units.
void BaseMapWorld::FindKindsUnit(int64_t unitId, std::vector<int64_t>& idList) {
    IUnitViewEntity* self = Find(_units, unitId);
    if (!self) {
        return;
    }
    std::vector<eng::ecs::Entity> found;
    factory_->FindKindsUnit(self->GetEntity(), found);
    // Cleared only once the unit is known, which is what keeps the list intact for an unknown id.
    idList.clear();
    IMapDataControl* map = MapDefine::CurrentMap();
    // Gives -1 without a map or without data for the id. With no map at all, both sides of the
    // comparison below are -1, so the type test passes for every candidate and the entity match
    // alone decides.
    auto typeOf = [map](int64_t id) {
        std::shared_ptr<BaseMapUnitData> unit = map ? map->GetMapUnitData(id) : nullptr;
        return unit ? unit->TypeID() : -1;
    };
    const int32_t type = typeOf(unitId);
    for (eng::ecs::Entity entity : found) {
        for (const auto& [key, view] : _units) {
            // If unit 5 has type 12 and the factory finds the entities of units 8 and 9 with types
            // 12 and 13, only 8 is added. Entities that match no unit held here are dropped.
            if (view && view->GetEntity() == entity && typeOf(key) == type) {
                idList.push_back(key);
                // One id is enough for an entity, so the search moves on to the next one.
                break;
            }
        }
    }
}

void BaseMapWorld::SelectAllUnits(bool select) {
    for (auto& [id, view] : _units) {
        (void)id;
        if (view) {
            view->SetSelected(select);
        }
    }
}

// Changes only the listed units and leaves the selection of the others as it was; unknown ids are
// ignored by SelectUnit.
void BaseMapWorld::SelectKindsUnits(const std::vector<int64_t>& ids, bool select) {
    for (int64_t id : ids) {
        SelectUnit(id, select);
    }
}

void BaseMapWorld::SelectAllBuilding(bool select) {
    for (auto& [id, view] : _buildings) {
        (void)id;
        if (view) {
            view->SetSelected(select);
        }
    }
}

// Sets the flag on each building rather than only clearing it: with buildings 1, 2 and 3 and id 2,
// building 2 becomes selected even if it was not before.
void BaseMapWorld::UnSelectAllBuildingExcept(int64_t id) {
    for (auto& [key, view] : _buildings) {
        if (view) {
            view->SetSelected(key == id);
        }
    }
}

// Leaves the world empty but usable, since the factory is kept and ids can be filled again; a
// second call finds nothing to destroy. The defaulted destructor does not call this, so the owner
// has to do so before letting the world go.
void BaseMapWorld::Dispose() {
    DestroyAll(_buildings);
    DestroyAll(_units);
    DestroyAll(_heroes);
    DestroyAll(_display);
}

}  // namespace wendle
