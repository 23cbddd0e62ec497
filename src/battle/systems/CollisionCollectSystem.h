// The areas that act on the units standing in them (mines, skill objects, super traps), listed
// once per logic step for the collision check.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

/// What an area is.
enum class CollisionType : uint16_t {
    None = 0,
    Mine = 1,
    SkillObjByHeroSkill = 2,
    SkillObjBySuperWeapon = 3,
    SkillObjBySuperTrap = 4,
};

/// One area of the current step, in iso coordinates.
struct CollisionItem {
    bool targetIsAttacker = false;  ///< the side whose units it affects
    bool includeAir = false;        ///< flying units are affected too
    CollisionType type = CollisionType::None;
    int32_t uniqueId = 0;        ///< unique id of the area's entity
    int32_t groupFilter = 0;     ///< up to four unit groups, one per byte; 0 or less: all
    eng::ecs::Entity collision;  ///< the mine, skill object or super trap
    eng::Rect rect;              ///< the area
    int8_t arenaPathNum = 0;     ///< arena lane of a hero-skill object
};

/// Half-open: the low edges belong to the rectangle, the high edges do not, so two areas that
/// only share an edge never both hold a point.
[[nodiscard]] constexpr bool CollisionContains(const eng::Rect& r, eng::Vector2 p) {
    return r.x <= p.x && p.x < r.x + r.width && r.y <= p.y && p.y < r.y + r.height;
}

/// The iso point of a world point.
[[nodiscard]] constexpr eng::Vector2 CollisionIsoOf(eng::Vector2 world) {
    return {world.y + world.x * 0.5f, world.y - world.x * 0.5f};
}

/// Lists every mine first, then every living skill object and super trap, each in chunk order.
class CollisionCollectSystem final : public BattleSystem {
public:
    CollisionCollectSystem() : BattleSystem(true) {}
    ~CollisionCollectSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static CollisionCollectSystem* Instance();

    /// The areas of the current step.
    [[nodiscard]] std::vector<CollisionItem>& CollisionList() { return collisionList; }

    /// The building item id of a mine.
    static constexpr int32_t kMineItemId = 24;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    void CollectMineJob();
    void CollectSkillObjJob();

    std::vector<CollisionItem> collisionList;
    eng::ecs::Query* mineQuery = nullptr;
    eng::ecs::Query* skillObjQuery = nullptr;
};

}  // namespace wendle
