// Builds the battle's spatial index once per logic step, before every system that searches.
#pragma once

#include <span>
#include <vector>

#include "battle/spatial/KDTreeProxy.h"
#include "battle/systems/BattleSystem.h"

namespace wendle {

/// A flying unit of the current step.
struct AirforceNode {
    bool isAttacker = false;  ///< the unit's side
    eng::ecs::Entity entity;
    eng::Vector2 center;  ///< the `center` of its position
};

/// Collects every living, targetable unit of each side, sorts each side by unique id, fills the
/// proxy and rebuilds both trees; a side with no unit is cleared, so no point of an earlier step
/// is found. Also lists the step's flying units. Its lists and the proxy are made once and reused.
class UnitKDTreeSystem final : public BattleSystem {
public:
    UnitKDTreeSystem();
    ~UnitKDTreeSystem() override;
    /// The running system; null when none exists.
    [[nodiscard]] static UnitKDTreeSystem* Instance();

    [[nodiscard]] KDTreeProxy& GetKDTreeProxy() { return *__kdTreeProxy; }
    [[nodiscard]] const std::vector<AirforceNode>& AirforceNodes() const { return __airforceNodes; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Step() override;

private:
    /// Collects one side's units into the proxy's slots of that side; gives their number.
    size_t Collect(eng::ecs::Query& query, bool isAttacker);
    void SortByUniqueId(std::span<kd::Node> nodes);

    eng::ecs::Query* __attackerQuery = nullptr;
    eng::ecs::Query* __defenderQuery = nullptr;
    std::vector<AirforceNode> __airforceNodes;
    std::unique_ptr<KDTreeProxy> __kdTreeProxy;
    std::vector<kd::Node> sortScratch_;  // the sorts' second buffer, kept between steps
    std::vector<uint32_t> idStarts_;     // the counting sort's first slot of each id, kept between steps
};

}  // namespace wendle
