// The bridge between a map's records and the view entities that draw them.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ecs/core/IUnitViewEntity.h"
#include "engine/ecs/Entity.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"

namespace wendle {

class BaseMapDisplayData;
struct ArenaBuild;
struct CJsonAllianceInfo;
struct CJsonBuilding;
struct CJsonHero;
struct CJsonPlayer;
struct CJsonSuperTrap;
struct CJsonUnit;

/// View entities by object id, in the order they were added.
using ViewEntityDictionary = eng::OrderedMap<int64_t, std::shared_ptr<IUnitViewEntity>>;
using BuildingRecordDictionary = eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>>;

/// What the world asks of the entity layer to make, find and move entities. The default is the
/// entity factory and the unit command processor; tests give their own.
class BaseMapViewFactory {
public:
    virtual ~BaseMapViewFactory() = default;
    /// A view entity of a building, unit, hero or walker outside battle.
    [[nodiscard]] virtual std::shared_ptr<IUnitViewEntity> CreateUnitViewEntity(int32_t configId,
                                                                                std::string_view defaultState,
                                                                                CSortingLayer layer,
                                                                                int64_t instanceId);
    /// A defender building's battle entity, placed at `position`.
    [[nodiscard]] virtual std::shared_ptr<IUnitViewEntity> CreateBattleUnitViewEntity(
        int64_t instanceId, int32_t configId, eng::Vector2 position, int32_t level, std::string_view defaultState,
        CSortingLayer layer);
    /// Queues a super trap at its base.
    virtual void CreateSuperTrap(int32_t type, int32_t level, eng::Vector2 position);
    /// The unit entity under a world position, or the null entity.
    [[nodiscard]] virtual eng::ecs::Entity FindClickUnit(eng::Vector2 worldPosition);
    /// The entities of every unit of the same type as `unit`.
    virtual void FindKindsUnit(eng::ecs::Entity unit, std::vector<eng::ecs::Entity>& results);
    /// Moves a group of entities to `to` (a formation for several).
    virtual void MoveTo(const std::vector<eng::ecs::Entity>& entities, eng::Vector2 to);
    /// The `group` of a unit type's config row; -1 without a row.
    [[nodiscard]] virtual int32_t UnitGroup(int32_t type);
};

/// The view entities of one map: buildings, units, heroes and walkers, each by id. An id
/// already held is logged and skipped before any entity is made, so no entity is left undrawn
/// and unowned.
class BaseMapWorld {
public:
    /// With no factory, the entity layer's.
    explicit BaseMapWorld(std::shared_ptr<BaseMapViewFactory> factory = nullptr);
    virtual ~BaseMapWorld() = default;

    [[nodiscard]] ViewEntityDictionary& Buildings() { return _buildings; }
    [[nodiscard]] ViewEntityDictionary& Units() { return _units; }
    [[nodiscard]] ViewEntityDictionary& Heroes() { return _heroes; }
    [[nodiscard]] ViewEntityDictionary& Display() { return _display; }

    // ---- filling ----
    /// Buildings (not in battle), heroes and units of a base.
    void InitHost(const std::shared_ptr<CJsonPlayer>& info);
    /// Battle buildings in ascending id (trap bases left out) and the super traps on them.
    void InitBattle(const std::shared_ptr<CJsonPlayer>& info);
    /// The tutorial battle's buildings.
    void InitGuide(const std::shared_ptr<CJsonPlayer>& info);
    /// The alliance city's buildings, in the city's list order.
    void InitAlliance(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo);
    /// The hero arena's towers, in the given order.
    void InitArena(const eng::OrderedMap<int64_t, ArenaBuild>& builds);
    void CreateBuilding(const BuildingRecordDictionary* dic, bool inBattle);
    void CreateBuilding(const CJsonBuilding& info, bool inBattle);
    void CreateBuilding(int64_t instanceId, int32_t type, eng::Vector2 position, bool inBattle);
    /// A building view in the "static" state that no dictionary holds yet (the map adds it with
    /// its record); null, with a log, when the entity layer cannot make it.
    [[nodiscard]] std::shared_ptr<IUnitViewEntity> MakeBuildingView(int32_t type, int64_t instanceId);
    /// Splits the records into trap bases (type 51) and the rest, both keyed as in the source.
    static void SeparateBuildingInfo(const BuildingRecordDictionary& source, BuildingRecordDictionary& common,
                                     BuildingRecordDictionary& trapBase);
    void CreateSuperTrap(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>& trapInfo,
                         const BuildingRecordDictionary& trapBase);
    /// Heroes that belong to a building.
    void CreateHero(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>>& heroList);
    /// Units standing in the base: none in a container, of group 3 or 5, or of status 101.
    void CreateUnit(const eng::OrderedMap<int64_t, std::shared_ptr<CJsonUnit>>& dic);
    void CreateDisplay(const BaseMapDisplayData* data);

    // ---- buildings by id ----
    [[nodiscard]] eng::ecs::Entity GetBuildingEntity(int64_t id);
    void DestroyBuilding(int64_t id);
    /// Leaves the entity at 0 hit points and forgets it.
    void DestroyGuideBuilding(int64_t id);
    void SetBuildingPosition(int64_t id, eng::Vector2 position);
    void SetBuildingRotation(int64_t id, int32_t angle);
    void SetBuildingVisible(int64_t id, bool visible);
    void SetBuildingViewState(int64_t id, std::string_view state);
    void SetBuildingFixedFrameIndex(int64_t id, int32_t index, int32_t spriteIndex);
    void SetBuildingIsOverlap(int64_t id, bool isOverLap);
    void SetBuildingLayer(int64_t id, int32_t layer);
    void SetBuildingSelected(int64_t id, bool selected);
    void SetBuildingSelectTweenColor(int64_t id);
    void SetBuildingUnSelectTweenColor(int64_t id);

    // ---- units by id ----
    void DestroyUnit(int64_t id);
    void SetUnitVisible(int64_t id, bool visible);
    void SetUnitPosition(int64_t id, eng::Vector2 position, bool syncIso);
    [[nodiscard]] eng::Vector2 GetUnitPosition(int64_t id);
    [[nodiscard]] int32_t GetRotation(int64_t id);
    [[nodiscard]] NavAgentStatus::State UnitMoveState(int64_t id);
    void UnitMoveTo(int64_t id, eng::Vector2 to);
    void SelectUnit(int64_t id, bool select);

    // ---- heroes by id ----
    void DestroyHeroById(int64_t id);
    void SetHeroPosition(int64_t id, eng::Vector2 position, bool syncIso);
    void SetHeroRotation(int64_t id, int32_t angle);
    void SetHeroScale(int64_t id, eng::Vector2 scale);
    [[nodiscard]] eng::Vector2 GetHeroPosition(int64_t id);
    [[nodiscard]] NavAgentStatus::State HeroMoveState(int64_t id);
    void HeroMoveTo(int64_t id, eng::Vector2 to);

    // ---- walkers by id ----
    void DestroyDisplayById(int64_t id);
    void SetDisplayPosition(int64_t id, eng::Vector2 position, bool syncIso);
    [[nodiscard]] eng::Vector2 GetDisplayPosition(int64_t id);
    [[nodiscard]] NavAgentStatus::State DisplayMoveState(int64_t id);
    void DisPlayMoveTo(int64_t id, eng::Vector2 to);
    void DisPlayStopMove(int64_t id);
    void SetDisPlayAniState(int64_t id, UnitDroneAniType type);

    // ---- groups ----
    /// The id of the unit under a world position; -1 when none.
    void FindClickUnit(eng::Vector2 worldPosition, int64_t& id);
    void UnitsMoveTo(const std::vector<int64_t>& ids, eng::Vector2 to);
    /// The ids of the units of the same type as `unitId`; the list is untouched for an unknown id.
    void FindKindsUnit(int64_t unitId, std::vector<int64_t>& idList);
    void SelectAllUnits(bool select);
    void SelectKindsUnits(const std::vector<int64_t>& ids, bool select);
    void SelectAllBuilding(bool select);
    /// Exactly `id` stays selected (none when it is no building).
    void UnSelectAllBuildingExcept(int64_t id);

    /// Destroys every view entity: buildings, units, heroes, then walkers.
    virtual void Dispose();

    /// The factory that makes, finds and moves the entities (never null).
    [[nodiscard]] BaseMapViewFactory& ViewFactory() const { return *factory_; }

private:
    // Adds under a new key; an id already held is logged and nothing is made.
    bool Reserve(ViewEntityDictionary& dic, int64_t id, std::string_view kind);

    ViewEntityDictionary _buildings;               // building view entities
    ViewEntityDictionary _units;                   // unit view entities
    ViewEntityDictionary _heroes;                  // hero view entities
    ViewEntityDictionary _display;                 // walker view entities
    std::shared_ptr<BaseMapViewFactory> factory_;  // makes, finds and moves entities
};

}  // namespace wendle
