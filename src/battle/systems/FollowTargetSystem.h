// Units after their pursuit targets: arrival, giving up, and a new path only when the target has
// moved noticeably; ground units chasing a building head for the edge facing them.
#pragma once

#include "battle/systems/BattleSystem.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace eng::ecs {
class EntityManager;
class Query;
}  // namespace eng::ecs

namespace wendle {

struct Size;

class FollowTargetSystem final : public BattleSystem {
public:
    FollowTargetSystem() : BattleSystem(false) {}

    /// The edge of the building at iso `center` that faces iso `start`, 0.15 inside it.
    [[nodiscard]] static eng::Vector2 RectifyPosition(eng::Vector2 start, eng::Vector2 center, const Size& size);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __followQuery = nullptr;
};

}  // namespace wendle
