// EntityManager: loading a base, creation and removal, the hero and bunker tests, look-ups, id hand-out, destinations,
// the ticks, exports and capacities.
#include "legacy/EntityManager.h"

#include <algorithm>
#include <string>

#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/Config.h"
#include "config/legacy/Data.h"
#include "config/legacy/HeroIds.h"
#include "engine/core/Log.h"
#include "engine/math/FloatMath.h"
#include "legacy/AirForce.h"
#include "legacy/Airport.h"
#include "legacy/BaseCenter.h"
#include "legacy/BattleLab.h"
#include "legacy/DefenceLab.h"
#include "legacy/Game.h"
#include "legacy/Hero.h"
#include "legacy/ModeManager.h"
#include "legacy/Pathing.h"

namespace wendle::legacy {
namespace {

// The config id ranges the manager sorts entities by.
constexpr int32_t kFirstUnitType = 202;
// TakeOutRemoved sorts by these bounds: below 202 a building, 202 to 500 a unit, and above that a
// hero if IsHero agrees.
constexpr int32_t kLastUnitType = 500;

// The side of a 10 x 10 destination cell, and the factor of a cell's x in its key.
constexpr int32_t kCellSize = 10;
// Cell (12, 34) has the key 120034. The keys stay distinct as long as a cell's y is from 0 to
// 9999.
constexpr int64_t kCellKeyFactor = 10000;

void LogDropped(const std::string& what) { eng::Logger::Write(eng::LogType::Warning, "EntityManager." + what); }

// The records of an array node; null or another kind holds none.
std::vector<Data*> RecordsOf(Data* array, const char* what) {
    std::vector<Data*> out;
    if (!array) {
        return out;
    }
    if (!array->isArray()) {
        LogDropped(std::string("Setup: the ") + what + " are no array");
        return out;
    }
    for (int32_t i = 0; i < array->count(); ++i) {
        // Empty entries are passed over. The pointers kept here belong to the array, which must
        // outlive the list.
        if (Data* record = array->getItem(i)) {
            out.push_back(record);
        }
    }
    return out;
}

// The records of an array by ascending "id", the first of a repeated id kept.
std::vector<std::pair<uint32_t, Data*>> RecordsById(Data* array, const char* what) {
    std::vector<std::pair<uint32_t, Data*>> byId;
    eng::OrderedMap<uint32_t, bool> seen;
    for (Data* record : RecordsOf(array, what)) {
        uint32_t id = 0;
        // The error is caught per record, so one unreadable id costs only that record and the rest
        // of the base still loads.
        try {
            id = record->getUInteger("id");
        } catch (const DataFormatError&) {
            LogDropped(std::string("Setup: a record of the ") + what + " has an id that is no number");
            continue;
        }
        // Repeats are dropped in array order, before the sorting, so the earlier record wins: ids
        // 5, 3, 5 end as 3 and the first 5.
        if (seen.Contains(id)) {
            LogDropped(std::string("Setup: a second record of the ") + what + " with id " + std::to_string(id));
            continue;
        }
        seen[id] = true;
        byId.emplace_back(id, record);
    }
    std::stable_sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return byId;
}

// Whether a row has its presentation state "static".
bool HasStaticState(const Item& row) { return row.getState(Constants::DISPLAY_STATE_NORMAL) != nullptr; }

// Removes the first element equal to `value`, as a list's removal does.
template <class T, class V>
void RemoveFirst(std::vector<T>& list, const V& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

}  // namespace

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

bool EntityManager::IsHero(int32_t type) { return IsHeroId(type); }

bool EntityManager::IsHeroBaby(int32_t type) {
    if (!IsHero(type)) {
        return false;
    }
    const std::shared_ptr<Item> row = Config::GetItem(type);
    return row && row->group == 9;
}

bool EntityManager::CanEnterBunker(const Item* config) {
    // A null row is refused, so callers may pass the result of a failed lookup.
    return config && config->group == 1 && config->id != 308 && config->id != 328 && config->id != 338;
}

std::shared_ptr<MilitaryUnit> EntityManager::GetUnit(uint32_t id, bool isAttacker) const {
    // Id 0 marks an entity that has no id yet, so it never matches. The side is part of the search
    // because an attacker and a defender may carry the same id.
    if (id == 0) {
        return nullptr;
    }
    for (const auto& unit : m_arrUnits) {
        if (unit && unit->Id == id && unit->IsAttacker == isAttacker) {
            return unit;
        }
    }
    return nullptr;
}

std::shared_ptr<Building> EntityManager::GetBuilding(uint32_t id) const {
    const std::shared_ptr<Building>* found = m_dictBuildings.Find(id);
    return found ? *found : nullptr;
}

uint32_t EntityManager::GetNextId(bool isUnit) const {
    // Ids 3, 4 and 7 give 5, ids 1, 2 and 3 give 4, and no ids at all give 1. Numbers below the
    // smallest id are not reused. Nothing is reserved, so the entity has to be added before the
    // next call or the same number comes out again.
    std::vector<uint32_t> ids;
    if (isUnit) {
        for (const auto& unit : m_arrUnits) {
            if (unit) {
                ids.push_back(unit->Id);
            }
        }
    } else {
        for (const auto& [id, building] : m_dictBuildings) {
            if (building) {
                ids.push_back(building->Id);
            }
        }
    }
    const uint32_t max = ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
    std::sort(ids.begin(), ids.end());
    // The first gap above the smallest id; a repeated id counts as a gap too.
    for (size_t i = 1; i < ids.size(); ++i) {
        if (ids[i] != ids[i - 1] + 1) {
            return ids[i - 1] + 1;
        }
    }
    return max + 1;
}

void EntityManager::Setup(Data* buildings, Data* units, Data* heroes) {
    // A null list is skipped. What is already loaded stays in place, so Clear has to run before
    // another base is set up, or its buildings are refused wherever an id repeats.
    if (units) {
        SetupUnits(*units);
    }
    if (buildings) {
        SetupBuildings(*buildings);
    }
    if (heroes) {
        SetupHeroes(*heroes);
    }
}

void EntityManager::SetupUnits(Data& units) {
    for (const auto& [id, record] : RecordsById(&units, "units")) {
        try {
            // CreateUnit reads every number before it adds the unit to m_arrUnits, so a record
            // that throws there leaves no half-read unit in the list.
            if (const std::shared_ptr<MilitaryUnit> unit = CreateUnit(record, false)) {
                unit->Initialize();
            }
        } catch (const DataFormatError&) {
            LogDropped("Setup: unit " + std::to_string(id) + " has a value that is no number");
        }
    }
}

void EntityManager::SetupBuildings(Data& buildings) {
    for (Data* record : RecordsOf(&buildings, "buildings")) {
        try {
            // Loot is passed over before its id is even read, so it takes no id and enters no
            // list.
            if (record->getInteger("t") == static_cast<int32_t>(BUILDING_TYPE::BUILDING_LOOT)) {
                continue;
            }
            const uint32_t id = record->getUInteger("id");
            // Checked before creation because AddEntity ignores a taken id without a word: the
            // building would be fully set up and yet belong to no list. Id 0 passes, as AddEntity
            // hands out a new one.
            if (id != 0 && GetBuilding(id)) {
                LogDropped("Setup: a second building with id " + std::to_string(id));
                continue;
            }
            if (const std::shared_ptr<Building> building = CreateBuilding(record)) {
                // Both ticks skip a building that is not placed, so a loaded one has to be marked
                // here.
                building->IsPlaced = true;
                building->Attach();
            }
        } catch (const DataFormatError&) {
            LogDropped("Setup: a building has a value that is no number");
        }
    }
    // Tick and TickFast walk this list while attacking, so sorting makes the order of the steps
    // depend on the ids and not on the order of the records.
    std::sort(m_arrBuildingIds.begin(), m_arrBuildingIds.end());
}

void EntityManager::SetupHeroes(Data& heroes) {
    // One hero per holder, and one holder per hero type.
    std::vector<int32_t> claimedHolders;
    std::vector<int32_t> placedTypes;
    const auto contains = [](const std::vector<int32_t>& list, int32_t v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    // Ascending id decides who keeps a place. If hero 1 of type A and hero 2 both ask for holder
    // 5, hero 1 keeps it. If hero 3, also of type A, asks for holder 6, it loses the place because
    // its type has one, yet holder 6 stays claimed for the heroes after it.
    for (const auto& [id, record] : RecordsById(&heroes, "heroes")) {
        try {
            const int32_t type = record->getInteger("t");
            const int32_t holder = record->getInteger("c");
            if (holder > 0) {
                if (contains(claimedHolders, holder)) {
                    // The record itself is changed, because CreateHero reads it next and must see
                    // the cleared holder. The caller's data therefore differs after the load.
                    record->set("c", int32_t{0});
                } else {
                    claimedHolders.push_back(holder);
                    if (record->getInteger("c") > 0) {
                        if (contains(placedTypes, type)) {
                            record->set("c", int32_t{0});
                        } else {
                            placedTypes.push_back(type);
                        }
                    }
                }
            }
            const std::shared_ptr<Hero> hero = CreateHero(record, false);
            // A hero baby is created and listed but not initialized here, so it gets no
            // presentation from this step, and the ticks of living heroes skip whatever is not
            // attached.
            if (hero && !IsHeroBaby(type)) {
                hero->Initialize();
            }
        } catch (const DataFormatError&) {
            LogDropped("Setup: hero " + std::to_string(id) + " has a value that is no number");
        }
    }
}

std::shared_ptr<MilitaryUnit> EntityManager::CreateUnit(Data* record, bool isAttacker) {
    if (!record) {
        return nullptr;
    }
    const std::shared_ptr<Item> row = Config::GetItem(record->getInteger("t"));
    // A unit without a row or without the static state cannot be shown, so it is refused before
    // anything is added or counted. Callers have to expect null.
    if (!row || !HasStaticState(*row)) {
        return nullptr;
    }
    std::shared_ptr<MilitaryUnit> unit =
        row->air >= 1 ? std::make_shared<AirForce>() : std::make_shared<MilitaryUnit>();
    unit->PreInitialize(record, isAttacker);
    const int32_t holder = record->getInteger("c");
    if (holder > 0) {
        // GetBuilding answers null for an unknown id, which leaves the unit outside any container.
        // A unit that may not enter loses the holder in its record as well.
        if (CanEnterBunker(row.get())) {
            unit->Container = GetBuilding(static_cast<uint32_t>(holder));
        } else {
            record->set("c", int32_t{0});
        }
    }
    m_arrUnits.push_back(unit);
    // Attackers join the same list but are left out of this count.
    if (!isAttacker) {
        ++DefendUnitCount;
    }
    return unit;
}

std::shared_ptr<Building> EntityManager::CreateBuilding(Data* record) {
    if (!record) {
        return nullptr;
    }
    std::shared_ptr<Building> building;
    // The class chosen here decides which overrides run in the ticks. The base centre shares one
    // class across two types, and a type not named here becomes a plain building.
    switch (static_cast<BUILDING_TYPE>(record->getInteger("t"))) {
        case BUILDING_TYPE::BUILDING_DEFENCE_LAB:
            building = std::make_shared<DefenceLab>();
            break;
        case BUILDING_TYPE::BUILDING_AIRPORT:
            building = std::make_shared<Airport>();
            break;
        case BUILDING_TYPE::BUILDING_BASE_CENTER:
        case BUILDING_TYPE::BUILDING_UNIONCITY_BASE_CENTER:
            building = std::make_shared<BaseCenter>();
            break;
        case BUILDING_TYPE::BUILDING_BATTAL_LAB:
            building = std::make_shared<BattleLab>();
            break;
        default:
            building = std::make_shared<Building>();
            break;
    }
    // Every kind is read as a plain building: the kinds' own record settings are not applied.
    building->PreInitialize(record);
    // Runs before AddEntity, so a record with id 0 still has that id during Initialize and
    // receives its own only when it is added.
    building->Initialize();
    AddEntity(building);
    return building;
}

std::shared_ptr<Hero> EntityManager::CreateHero(Data* record, bool isAttacker) {
    if (!record) {
        return nullptr;
    }
    // A hero with "rc" above 0 is left out of an attack or a view; in the other modes it is
    // created and, depending on ReliveCd, may go to the dead list.
    if (record->getInteger("rc") > 0 && (ModeManager::IsAttack() || ModeManager::IsView())) {
        return nullptr;
    }
    const int32_t type = record->getInteger("t");
    const std::shared_ptr<Item> row = Config::GetItem(type);
    // A blocked row is excused from having the static state, but a row whose skillId is 0 is
    // refused either way.
    if (!row || !IsHero(type) || (!row->blocked && !HasStaticState(*row)) || row->skillId == 0) {
        return nullptr;
    }
    auto hero = std::make_shared<Hero>();
    hero->PreInitialize(record, isAttacker);
    // Each hero goes into exactly one of the two lists; TickFast moves it to the living once
    // ReliveCd reaches 0.
    if (hero->ReliveCd < 1) {
        m_arrHeroes.push_back(hero);
    } else {
        m_arrDeadHeros.push_back(hero);
    }
    if (isAttacker) {
        ++DefendUnitCount;
    }
    return hero;
}

void EntityManager::AddEntity(const std::shared_ptr<Entity>& entity) {
    if (auto building = std::dynamic_pointer_cast<Building>(entity)) {
        if (building->Id != 0 && GetBuilding(building->Id)) {
            return;
        }
        // The id has to be settled before the building is filed, because it is the key in every
        // dictionary below.
        if (building->Id == 0) {
            building->Id = GetNextId(false);
        }
        m_dictBuildings[building->Id] = building;
        // m_arrBuildingIds and m_dictBuildings must hold the same ids: attack ticks walk the list,
        // the other ticks walk the dictionary. An id added after the load goes to the end, so that
        // building steps last in an attack.
        m_arrBuildingIds.push_back(building->Id);
        const std::string type = building->ItemConfig ? building->ItemConfig->type : std::string();
        // The dictionaries by kind hold the same building objects as m_dictBuildings. They may
        // overlap: a tower is found among the towers and among the main buildings.
        if (type == Constants::BUILDING_TYPE_TOWER) {
            m_dictBuildingsTower[building->Id] = building;
        } else if (type == Constants::BUILDING_TYPE_STORAGE) {
            m_dictBuildingsStorage[building->Id] = building;
        }
        if (type != Constants::BUILDING_TYPE_DECORATION && type != Constants::BUILDING_TYPE_LOOT &&
            type != Constants::BUILDING_TYPE_TRAP) {
            m_dictBuildingsMain[building->Id] = building;
        }
    } else if (auto unit = std::dynamic_pointer_cast<MilitaryUnit>(entity)) {
        if (unit->Id != 0 && GetUnit(unit->Id, false)) {
            return;
        }
        if (unit->Id == 0) {
            unit->Id = GetNextId(true);
        }
        m_arrUnits.push_back(unit);
    }
}

void EntityManager::RemoveEntity(const std::shared_ptr<Entity>& entity) {
    if (!entity) {
        return;
    }
    // The presentation goes at once, but the entity stays in its lists until the next TickFast.
    // Erasing it here could shift a list that a tick is walking and make that tick skip an entity.
    // Until then look-ups by id still find it.
    entity->Detach();
    m_waitRemoved.push_back(entity);
}

namespace {

// Detaches (when attached) and releases every entity of a collection, then empties it.
template <class Collection, class Get>
void ReleaseAll(Collection& collection, Get get) {
    // The collection is emptied only after the loop, so each entity outlives its own Detach and
    // Release. Neither of them may add to or remove from this collection, as that would upset the
    // walk.
    for (auto& element : collection) {
        if (const auto& entity = get(element)) {
            if (entity->IsAttached) {
                entity->Detach();
            }
            entity->Release();
        }
    }
    collection.clear();
}

}  // namespace

void EntityManager::Clear() {
    // An entity waiting for removal has not left its own collection yet, so it is still released
    // below and the waiting list can simply be dropped.
    m_waitRemoved.clear();
    ReleaseAll(
        m_dictBuildings, [](auto& entry) -> auto& { return entry.second; });
    const auto self = [](auto& entity) -> auto& { return entity; };
    ReleaseAll(m_arrUnits, self);
    ClearHeroes();
    ReleaseAll(m_arrRetreatUnits, self);
    // These hold buildings already released through m_dictBuildings, so they are only emptied;
    // running ReleaseAll on them would release the same buildings again.
    m_dictBuildingsTower.clear();
    m_dictBuildingsMain.clear();
    m_dictBuildingsStorage.clear();
    // What the entities leave behind goes too: an id left in the tick order would tick a new
    // building of that id twice, and the old base's destinations and centre are gone.
    m_arrBuildingIds.clear();
    m_dictSpace.clear();
    DefendUnitCount = 0;
    m_BaseCenter = nullptr;
}

void EntityManager::ClearHeroes() {
    const auto self = [](auto& entity) -> auto& { return entity; };
    ReleaseAll(m_arrHeroes, self);
    ReleaseAll(m_arrDeadHeros, self);
}

eng::Vector2 EntityManager::SpaceMapAdd(int32_t x, int32_t y, const MilitaryUnit& unit) {
    const auto keyOf = [](int64_t cx, int64_t cy) { return static_cast<int32_t>(cx * kCellKeyFactor + cy); };
    // Ten units make one cell: the point (57, 123) falls into cell (5, 12) with the key 50012.
    const int64_t cx = eng::TruncToInt(static_cast<double>(x) * 0.1);
    const int64_t cy = eng::TruncToInt(static_cast<double>(y) * 0.1);
    const eng::Vector2 asked(static_cast<float>(x), static_cast<float>(y));
    const int32_t key = keyOf(cx, cy);
    if (!m_dictSpace.Contains(key)) {
        // The first unit in a cell gets the exact point it asked for, not the cell's corner. The
        // cell is noted under its id so that SpaceMapRemove can free it.
        m_dictSpace[key] = unit.Id;
        return asked;
    }
    const int32_t range = unit.ItemConfig ? unit.ItemConfig->selectedRange : 0;
    // Units with a larger selectedRange are spread wider: 70 gives a step of 4 cells, so
    // neighbouring tries lie 40 units apart.
    const int64_t step = range > 106 ? 6 : range > 61 ? 4 : range > 47 ? 3 : 2;
    const legacy::Pathing* pathing = Game::Pathing();
    // The first free cell in the order of the pattern wins. From cell (5, 12) with a step of 4, an
    // offset of (1, 0) tries cell (9, 12), whose corner is (90, 120).
    for (const auto& [dx, dy] : SEARCH_PATTERN) {
        const int64_t nx = cx + step * dx;
        const int64_t ny = cy + step * dy;
        const int32_t nkey = keyOf(nx, ny);
        if (m_dictSpace.Contains(nkey)) {
            continue;
        }
        const eng::Vector2 corner(static_cast<float>(nx * kCellSize), static_cast<float>(ny * kCellSize));
        // Without a path grid nothing stands in the way.
        if (!pathing || pathing->IsInsight(asked, corner)) {
            m_dictSpace[nkey] = unit.Id;
            return corner;
        }
    }
    // With no free cell in sight the unit shares the point it asked for. No cell is noted for it,
    // so there is nothing to free later.
    return asked;
}

void EntityManager::SpaceMapRemove(uint32_t unitId) {
    for (size_t i = 0; i < m_dictSpace.size(); ++i) {
        // Frees one cell and stops, so the walk does not go on over a changed map. A unit has to
        // give up its old cell before each new SpaceMapAdd, or one of the two stays taken.
        if (m_dictSpace.At(i).second == unitId) {
            m_dictSpace.Remove(m_dictSpace.At(i).first);
            return;
        }
    }
}

void EntityManager::ResetTick() {
    for (size_t i = 0; i < m_arrUnits.size(); ++i) {
        // The copy of the pointer keeps the unit alive through the call, even if its step changes
        // the list.
        if (const std::shared_ptr<MilitaryUnit> unit = m_arrUnits[i]) {
            unit->ResetTick();
        }
    }
    for (size_t i = 0; i < m_dictBuildings.size(); ++i) {
        if (const std::shared_ptr<Building> building = m_dictBuildings.At(i).second) {
            building->ResetTick();
        }
    }
}

void EntityManager::ExportUnits(EntityDataMap& units, bool excludeUnitsInContainer) const {
    if (ModeManager::CurrentMode() == GAME_MODE::MODE_BUILD) {
        return;
    }
    for (const std::shared_ptr<MilitaryUnit>& unit : m_arrUnits) {
        // Only defenders with an id are exported. Units inside a container are left out just when
        // the caller asks for it.
        if (!unit || unit->Id == 0 || unit->IsAttacker || (excludeUnitsInContainer && unit->Container)) {
            continue;
        }
        if (unit->IsGenerate()) {
            continue;
        }
        auto record = std::make_shared<ENTITY_DATA>();
        unit->ExportData(*record);
        // The map is keyed by the exported id, so of two units with one id the earlier in
        // m_arrUnits is kept and the other is logged.
        if (units.Contains(record->id)) {
            LogDropped("ExportUnits: a second unit with id " + std::to_string(record->id));
            continue;
        }
        units[record->id] = record;
    }
}

void EntityManager::ExportAttackUnits(EntityDataMap& units) const { (void)units; }

void EntityManager::ExportHeros(EntityDataMap& heros, bool exportAll) const {
    (void)heros;
    (void)exportAll;
}

int32_t EntityManager::GetHousingCapacity(bool nextLevel, bool isAir) const {
    if (!m_BaseCenter || !m_BaseCenter->ItemConfig) {
        return 0;
    }
    const int32_t level = m_BaseCenter->Level;
    // Level values are stored from index 0, so a centre of level 3 reads index 2 for its own
    // capacity and index 3 for the next level's.
    return m_BaseCenter->ItemConfig->Get(isAir ? "storageAir" : "storage", nextLevel ? level : level - 1);
}

int32_t EntityManager::GetAttackCapacity() const {
    if (!m_BaseCenter || !m_BaseCenter->ItemConfig) {
        return 0;
    }
    const GAME_MODE mode = ModeManager::CurrentMode();
    // Attack, view and the union city read the deploy limit of the centre's level. Deploying uses
    // the housing capacity for ground units instead, and every other mode gives 0.
    if (ModeManager::IsView() || ModeManager::IsAttack() || mode == GAME_MODE::MODE_UNION_CITY) {
        return m_BaseCenter->ItemConfig->Get("deployCap", m_BaseCenter->Level - 1);
    }
    if (mode == GAME_MODE::MODE_DEPLOY) {
        return GetHousingCapacity(false, false);
    }
    return 0;
}

void EntityManager::Tick(float time) {
    // Walked by index: an entity's tick may add to a collection without upsetting the walk.
    if (ModeManager::IsAttack()) {
        for (size_t i = 0; i < m_arrBuildingIds.size(); ++i) {
            // Looked up again by id on each step, so a building that an earlier step took out of
            // the dictionary comes back null and is skipped.
            const std::shared_ptr<Building> building = GetBuilding(m_arrBuildingIds[i]);
            if (building && building->IsAttached && !building->IsDestroyed && building->IsPlaced) {
                building->Tick(time);
            }
        }
        for (size_t i = 0; i < m_arrUnits.size(); ++i) {
            const std::shared_ptr<MilitaryUnit> unit = m_arrUnits[i];
            // Dead and retreated units can stay in the list until they are taken out, so they are
            // filtered on each pass.
            if (unit && !unit->IsDead && !unit->IsRetreated && unit->IsAttached) {
                unit->Tick(time);
            }
        }
    }
    for (size_t i = 0; i < m_arrHeroes.size(); ++i) {
        // Living heroes tick in every mode, unlike the buildings and units above. The local copy
        // keeps the hero valid if its step makes the list grow and move.
        const std::shared_ptr<Hero> hero = m_arrHeroes[i];
        if (hero && !hero->IsDead && hero->IsAttached) {
            hero->Tick(time);
        }
    }
    if (ModeManager::CurrentMode() == GAME_MODE::MODE_BUILD) {
        // Dead heroes tick only in build mode, and without the test for a presentation that the
        // living ones have to pass.
        for (size_t i = 0; i < m_arrDeadHeros.size(); ++i) {
            if (const std::shared_ptr<Hero> hero = m_arrDeadHeros[i]) {
                hero->Tick(time);
            }
        }
    }
}

void EntityManager::TickFast(float time) {
    (void)time;  // the entities take their per-frame step without it
    // Removals come before any step, so an entity handed in since the last call takes no further
    // part in this one.
    if (!m_waitRemoved.empty()) {
        TakeOutRemoved();
    }
    for (size_t i = 0; i < m_arrUnits.size(); ++i) {
        const std::shared_ptr<MilitaryUnit> unit = m_arrUnits[i];
        if (unit && !unit->IsDead && !unit->IsRetreated && unit->IsAttached) {
            unit->TickFast();
        }
    }
    if (!m_arrDeadHeros.empty()) {
        for (const auto& hero : m_arrDeadHeros) {
            // The erasure below uses the same condition, so a hero moved to the living leaves the
            // dead list in the same call and is never in both. It can take its step in the loop
            // that follows.
            if (hero && hero->ReliveCd == 0) {
                m_arrHeroes.push_back(hero);
            }
        }
        std::erase_if(m_arrDeadHeros, [](const std::shared_ptr<Hero>& hero) { return hero && hero->ReliveCd == 0; });
    }
    for (size_t i = 0; i < m_arrHeroes.size(); ++i) {
        const std::shared_ptr<Hero> hero = m_arrHeroes[i];
        if (hero && !hero->IsDead && !hero->IsRetreated && hero->IsAttached) {
            hero->TickFast();
        }
    }
    if (m_dictBuildings.empty()) {
        return;
    }
    const auto tickBuilding = [](const std::shared_ptr<Building>& building) {
        if (building && building->IsAttached && !building->IsDestroyed && building->IsPlaced) {
            building->TickFast();
        }
    };
    if (ModeManager::IsAttack()) {
        // An attack follows the id list, which the load sorted, so the buildings step in a fixed
        // order; the other modes use the dictionary's own order.
        for (size_t i = 0; i < m_arrBuildingIds.size(); ++i) {
            tickBuilding(GetBuilding(m_arrBuildingIds[i]));
        }
    } else {
        for (size_t i = 0; i < m_dictBuildings.size(); ++i) {
            tickBuilding(std::shared_ptr<Building>(m_dictBuildings.At(i).second));
        }
    }
}

void EntityManager::TakeOutRemoved() {
    // Taken out first: what the entities' own operations hand for removal now waits for the
    // next tick instead of changing the list being walked.
    std::vector<std::shared_ptr<Entity>> removed;
    removed.swap(m_waitRemoved);
    for (const std::shared_ptr<Entity>& entity : removed) {
        if (!entity) {
            continue;
        }
        // RemoveEntity has already detached the entity; this covers one that was attached again
        // while it waited.
        if (entity->IsAttached) {
            entity->Detach();
        }
        const int32_t type = entity->Type;
        if (type < kFirstUnitType) {
            // The id has to leave all four dictionaries and the id list together, or a later
            // look-up or tick would still reach the building.
            const uint32_t id = entity->Id;
            m_dictBuildings.Remove(id);
            m_dictBuildingsTower.Remove(id);
            m_dictBuildingsMain.Remove(id);
            m_dictBuildingsStorage.Remove(id);
            RemoveFirst(m_arrBuildingIds, id);
            if (type > 0) {
                entity->Release();
            }
        } else if (type <= kLastUnitType) {
            if (auto unit = std::dynamic_pointer_cast<MilitaryUnit>(entity)) {
                RemoveFirst(m_arrUnits, unit);
                // A retreated unit is kept unreleased in its own list, where Clear releases it
                // with the rest; any other unit is released here.
                if (unit->IsRetreated) {
                    m_arrRetreatUnits.push_back(unit);
                } else {
                    unit->Release();
                }
            }
        } else if (IsHero(type)) {
            if (auto hero = std::dynamic_pointer_cast<Hero>(entity)) {
                RemoveFirst(m_arrHeroes, hero);
                if (!hero->IsRetreated) {
                    // The waiting time comes from the hero's level, so level 3 reads index 2 of
                    // "repairTime". A retreated hero keeps the ReliveCd it has.
                    hero->ReliveCd = hero->ItemConfig ? hero->ItemConfig->Get("repairTime", hero->Level - 1) : 0;
                }
                // The hero is not released, because TickFast puts the same object back among the
                // living when ReliveCd is 0.
                m_arrDeadHeros.push_back(hero);
            } else {
                entity->Release();
            }
        }
    }
}

}  // namespace wendle::legacy
