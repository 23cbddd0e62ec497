// The battle's look-ups outside the step: units of a kind, every unit of a side, the units
// inside a selection rectangle or a retreat area, and the tap boxes and picture order the tap
// query uses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "ecs/core/Ellipse.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

/// What a tap on the battle map hit (flag values).
enum class BattleMapClickResult : uint16_t {
    SceneMap = 1,
    AttackerArmy = 2,
    DefenderArmy = 4,
    DefenderBuilding = 8,
    Invalid = 16,
};

/// A tap's answer: what kind of thing was hit and which entity (none for free ground).
struct BattleMapClickHit {
    BattleMapClickResult result = BattleMapClickResult::SceneMap;
    eng::ecs::Entity entity;
};

/// A defender building's picture for the tap query, ordered by position.y then position.x.
struct BuildingInfo {
    eng::Vector2 position;
    eng::Rect rect;  ///< the picture in world units
    int32_t id = 0;  ///< item id
    eng::ecs::Entity entity;

    [[nodiscard]] int CompareTo(const BuildingInfo& other) const;
    [[nodiscard]] bool operator<(const BuildingInfo& other) const { return CompareTo(other) < 0; }
};

class BattleFindSystem final : public BattleSystem {
public:
    /// Squared search radius of a tap in the spatial index.
    static constexpr float ClickSearchRangeSq = 1.0f;

    BattleFindSystem() : BattleSystem(false) {}
    ~BattleFindSystem() override;
    [[nodiscard]] static BattleFindSystem* Instance();

    /// Whether taps are resolved at all (the test spawner's click switch).
    bool clickValid = true;

    /// Every unit of the side whose item id is `type`, in query order.
    [[nodiscard]] std::vector<eng::ecs::Entity> FindUnitsByType(int32_t type, bool isAttacker);
    /// As above with the item id of `source` (none when it has no config id).
    [[nodiscard]] std::vector<eng::ecs::Entity> FindUnitsByType(eng::ecs::Entity source, bool isAttacker);
    [[nodiscard]] std::vector<eng::ecs::Entity> FindAllAttackerUnits();
    [[nodiscard]] std::vector<eng::ecs::Entity> FindAllDefenderUnits();
    /// Attacker units inside the ellipse (world positions); automatic air force never.
    [[nodiscard]] std::vector<eng::ecs::Entity> FindAttackerUnitsInRetreatArea(const Ellipse& area);
    /// Units inside the rectangle, left and bottom edges in, right and top out; automatic air force never.
    [[nodiscard]] std::vector<eng::ecs::Entity> FindAttackerUnitsInRectArea(const eng::Rect& area);
    [[nodiscard]] std::vector<eng::ecs::Entity> FindDefenderUnitsInRectArea(const eng::Rect& area);

    /// What a tap at world `position` hit: flying units first, then ground heroes and army
    /// units of the player's side and then of the other, then defender buildings.
    [[nodiscard]] BattleMapClickHit GetClickResult(eng::Vector2 position);
    /// The tap box of a ground unit: its sprite box grown by 0.05 on every side.
    [[nodiscard]] bool CheckInClickArea(eng::ecs::Entity target, eng::Vector2 clickPos);

    /// The picture of every defender building whose item has sprite data, in query order.
    [[nodiscard]] std::vector<BuildingInfo> BuildingCollect();

protected:
    void OnCreate() override;

private:
    eng::ecs::Query* Side(bool isAttacker) const {
        return isAttacker ? __attackerUnitQuery.get() : __defenderUnitQuery.get();
    }
    bool CheckClickAttackerAirforce(eng::Vector2 position, BattleMapClickHit& hit);
    bool FindUnitInKDTree(eng::Vector2 position, bool side, BattleMapClickHit& hit);
    bool FindBuilding(eng::Vector2 position, BattleMapClickHit& hit);
    template <class Keep>
    std::vector<eng::ecs::Entity> Collect(eng::ecs::Query* query, Keep keep);

    // Owned here rather than by the update rule: the system has no step work, and answers
    // between steps whatever the entities.
    std::unique_ptr<eng::ecs::Query> __attackerUnitQuery;
    std::unique_ptr<eng::ecs::Query> __defenderUnitQuery;
    std::unique_ptr<eng::ecs::Query> __buildingQuery;
};

}  // namespace wendle
