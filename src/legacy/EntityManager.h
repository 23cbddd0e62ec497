// EntityManager: the legacy engine's owner of its entities: buildings, units, heroes and the units' destination cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/json/OrderedMap.h"

namespace wendle {

class BaseCenter;
class Building;
class Entity;
class Hero;
class MilitaryUnit;
struct Item;

/// Owns every entity of the legacy engine, answers look-ups by id and kind, and ticks them in a
/// fixed order. One lives in `Game`, made by `Game::Init`; nothing loads a base into it, so it
/// stays empty unless a caller fills it. Entities leave the collections only at the start of
/// the next per-frame tick.
class EntityManager {
public:
    using BuildingMap = eng::OrderedMap<uint32_t, std::shared_ptr<Building>>;  ///< buildings by id, in the order added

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

    // ---- ticks
    /// The whole-second tick, with the time the clock gathered.
    virtual void Tick(float time);
    /// The per-frame tick: removals first, then units, revived heroes, heroes and buildings.
    virtual void TickFast(float time);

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
    std::shared_ptr<BaseCenter> m_BaseCenter;                      ///< the base centre; nothing assigns it
    bool m_bBlockOrderd = false;                                   ///< (sic)
    bool m_bBlockFindTarget = false;
    bool m_bBlockPointOrders = false;
    bool m_bBlockSelect = false;
    bool m_bBlockAttackingBuildings = false;

private:
    // Takes the entities handed for removal out of the collections.
    void TakeOutRemoved();
};

}  // namespace wendle
