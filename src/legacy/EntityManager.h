// EntityManager: the legacy engine's owner of its entities: buildings, units, heroes and the units' destination cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "config/legacy/Common.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"

namespace wendle {
class Data;
struct Item;
}  // namespace wendle

namespace wendle::legacy {

class BaseCenter;
class Building;
class Entity;
class Hero;
class MilitaryUnit;

/// Owns every entity of the legacy engine: it loads a base from its records, hands out ids,
/// answers look-ups by id and kind, spreads units ordered to one spot and ticks the entities in
/// a fixed order. One lives in `Game`, made by `Game::Init`; nothing loads a base into it, so
/// it stays empty unless a caller fills it. Entities leave the collections only at the start of
/// the next per-frame tick.
class EntityManager {
public:
    using BuildingMap = eng::OrderedMap<uint32_t, std::shared_ptr<Building>>;  ///< buildings by id, in the order added
    using EntityDataMap = eng::OrderedMap<int32_t, std::shared_ptr<ENTITY_DATA>>;  ///< export records by entity id

    /// The cell offsets searched, in this order, for a free destination near a taken one.
    static constexpr std::array<std::pair<int32_t, int32_t>, 28> SEARCH_PATTERN{{
        {0, -1}, {1, 0},  {0, 1},  {-1, 0}, {1, -1},  {1, 1},  {-1, 1}, {-1, -1}, {0, -2},  {2, 0},
        {0, 2},  {-2, 0}, {1, -2}, {2, -1}, {2, 1},   {1, 2},  {-1, 2}, {-2, 1},  {-2, -1}, {-1, -2},
        {0, -3}, {3, 0},  {0, 3},  {-3, 0}, {-2, -2}, {2, -2}, {2, 2},  {-2, 2},
    }};
    /// The four diagonal directions; read by nothing.
    static constexpr std::array<std::pair<int32_t, int32_t>, 4> DIRECTIONS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    EntityManager();
    virtual ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // ---- look-ups and flags
    [[nodiscard]] BuildingMap& GetBuildings() { return m_dictBuildings; }
    [[nodiscard]] BuildingMap& GetTowerBuildings() { return m_dictBuildingsTower; }
    [[nodiscard]] BuildingMap& GetMainBuildings() { return m_dictBuildingsMain; }
    [[nodiscard]] BuildingMap& GetStorageBuildings() { return m_dictBuildingsStorage; }
    [[nodiscard]] std::vector<std::shared_ptr<MilitaryUnit>>& GetUnits() { return m_arrUnits; }
    [[nodiscard]] std::vector<std::shared_ptr<Hero>>& GetHeroes() { return m_arrHeroes; }
    [[nodiscard]] const std::shared_ptr<BaseCenter>& GetBaseCenter() const { return m_BaseCenter; }
    [[nodiscard]] bool IsOrderBlocked() const { return m_bBlockOrderd; }
    [[nodiscard]] bool IsFindTargetBlocked() const { return m_bBlockFindTarget; }
    [[nodiscard]] bool IsPointOrdersBlocked() const { return m_bBlockPointOrders; }
    [[nodiscard]] bool IsSelectBlocked() const { return m_bBlockSelect; }
    [[nodiscard]] bool IsAttackingBuildingBlocked() const { return m_bBlockAttackingBuildings; }

    /// True for hero ids, 6000 to 7999 (the config readers' own test).
    [[nodiscard]] static bool IsHero(int32_t type);
    /// A hero id whose config row has group 9; an id without a row is none.
    [[nodiscard]] static bool IsHeroBaby(int32_t type);
    /// A row of group 1 other than 308, 328 and 338; no row can enter none.
    [[nodiscard]] static bool CanEnterBunker(const Item* config);
    /// The first unit of that id on that side; null for id 0 or none.
    [[nodiscard]] std::shared_ptr<MilitaryUnit> GetUnit(uint32_t id, bool isAttacker) const;
    /// The building of that id, or null.
    [[nodiscard]] std::shared_ptr<Building> GetBuilding(uint32_t id) const;
    /// The next free id among the buildings (false) or the units (true): the first gap above
    /// the smallest id, else one above the largest (1 when there are none).
    [[nodiscard]] uint32_t GetNextId(bool isUnit) const;

    // ---- creation and removal
    /// Loads a base from three record arrays (null or empty ones hold nothing), adding to what
    /// is there: the units by ascending id, then the buildings in their order (loot left out),
    /// placed and attached, then the heroes by ascending id, one per holder and one holder per
    /// hero type (the others' "c" becomes 0). Units come before buildings, so no unit finds its
    /// holder on a first load. A record whose id was met before, or that does not read, is
    /// logged and skipped.
    void Setup(Data* buildings, Data* units, Data* heroes);
    /// A unit (a flying one for an air row) read from its record and added to the units; null
    /// without a row with a "static" state. A holder "c" that the row may not enter becomes 0.
    /// `Initialize` is the caller's.
    std::shared_ptr<MilitaryUnit> CreateUnit(Data* record, bool isAttacker);
    /// The building of the record's type (a defence lab, airport, base centre or battle lab, or
    /// a plain building), read with the building's own record reading, initialised and added.
    std::shared_ptr<Building> CreateBuilding(Data* record);
    /// A hero read from its record, among the heroes in play or, with a countdown, the waiting
    /// ones; null for no record, a countdown while attacking or viewing, or a row that is no
    /// usable hero.
    std::shared_ptr<Hero> CreateHero(Data* record, bool isAttacker);
    /// Registers a building or unit made elsewhere, with the next free id when it has none; one
    /// whose id is taken is not added.
    void AddEntity(const std::shared_ptr<Entity>& entity);
    /// Detaches the entity; it leaves the collections at the start of the next `TickFast`.
    void RemoveEntity(const std::shared_ptr<Entity>& entity);
    /// Detaches and releases every entity and forgets them all, with the building tick order,
    /// the destinations, the defender count and the base centre.
    void Clear();
    /// Detaches and releases the heroes, in play and waiting, and forgets them.
    void ClearHeroes();

    // ---- destinations
    /// Records the unit's destination (x, y) and answers the point it is to go to: (x, y) when
    /// its 10 x 10 cell is free, else the corner of the first free cell of SEARCH_PATTERN,
    /// scaled by the unit's selection range, that the path grid sees from (x, y); (x, y),
    /// unrecorded, when there is none.
    eng::Vector2 SpaceMapAdd(int32_t x, int32_t y, const MilitaryUnit& unit);
    /// Forgets the first destination recorded for the unit.
    void SpaceMapRemove(uint32_t unitId);

    // ---- ticks
    /// Restarts the tick counting of every unit, then of every building.
    void ResetTick();
    /// The whole-second tick, with the time the clock gathered.
    virtual void Tick(float time);
    /// The per-frame tick: removals first, then units, revived heroes, heroes and buildings.
    virtual void TickFast(float time);

    // ---- exports and capacities
    /// The export records of the defending units with an id, by id (generated units and, when
    /// asked, units in a bunker left out); nothing while building. A repeated id is logged and
    /// skipped.
    void ExportUnits(EntityDataMap& units, bool excludeUnitsInContainer) const;
    /// Exports nothing.
    void ExportAttackUnits(EntityDataMap& units) const;
    /// Exports nothing (sic).
    void ExportHeros(EntityDataMap& heros, bool exportAll) const;
    /// The base centre row's "storage" (or "storageAir") of its level or the next; 0 without
    /// a base centre or its row.
    [[nodiscard]] int32_t GetHousingCapacity(bool nextLevel, bool isAir) const;
    /// The base centre row's "deployCap" of its level while attacking, viewing or in the
    /// alliance city, the housing capacity while deploying, else 0; 0 without a base centre.
    [[nodiscard]] int32_t GetAttackCapacity() const;

    // ---- fields
    eng::OrderedMap<int32_t, uint32_t> m_dictSpace;                ///< destination cell key -> unit id
    BuildingMap m_dictBuildings;                                   ///< every building
    BuildingMap m_dictBuildingsTower;                              ///< buildings whose row type is "tower"
    BuildingMap m_dictBuildingsMain;                               ///< buildings other than decoration, loot and traps
    BuildingMap m_dictBuildingsStorage;                            ///< buildings whose row type is "storage"
    std::vector<std::shared_ptr<MilitaryUnit>> m_arrUnits;         ///< live units of both sides, in creation order
    std::vector<std::shared_ptr<MilitaryUnit>> m_arrRetreatUnits;  ///< units removed because they retreated
    std::vector<uint32_t> m_arrBuildingIds;                        ///< building ids: the buildings' tick order
    std::vector<std::shared_ptr<Hero>> m_arrHeroes;                ///< heroes in play
    std::vector<std::shared_ptr<Hero>> m_arrDeadHeros;             ///< heroes waiting to revive (sic)
    std::vector<std::shared_ptr<Entity>> m_waitRemoved;            ///< removed at the start of the next per-frame tick
    bool IsNurfEnemy = false;                                      ///< read by the units (sic)
    int32_t DefendUnitCount = 0;                                   ///< kept by the create operations; read by nothing
    std::shared_ptr<BaseCenter> m_BaseCenter;                      ///< the base centre; no creation assigns it
    bool m_bBlockOrderd = false;                                   ///< (sic)
    bool m_bBlockFindTarget = false;
    bool m_bBlockPointOrders = false;
    bool m_bBlockSelect = false;
    bool m_bBlockAttackingBuildings = false;

private:
    // Takes the entities handed for removal out of the collections.
    void TakeOutRemoved();
    // The three steps of Setup.
    void SetupUnits(Data& units);
    void SetupBuildings(Data& buildings);
    void SetupHeroes(Data& heroes);
};

}  // namespace wendle::legacy
