// The enhance icons above the attacking army units that a living hero strengthens.
#pragma once

#include <cstdint>
#include <vector>

#include "ecs/core/IExitBattleHandler.h"
#include "ecs/factory/Archetype.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "foundation/datatype/FixedList.h"

namespace wendle {

/// One enhancement of one hero.
struct EnhanceNode {
    int32_t bookType = 0;              ///< 1 offensive, 2 defensive, 3 both
    eng::ecs::Entity heroEntity;       ///< the hero that grants it
    FixedList<int32_t, 7> unitTypes;   ///< item ids of the unit kinds it covers
    FixedList<int32_t, 7> unitGroups;  ///< `ItemGroup` values of the unit groups it covers

    /// The node covers a unit of item id `id` in group `group`.
    [[nodiscard]] bool Fit(int32_t id, int32_t group) const;
};

/// A queued icon creation.
struct EnhanceIconCreateInfo {
    bool isAir = false;        ///< the unit flies
    eng::ecs::Entity enhance;  ///< the enhance item
    eng::ecs::Entity unit;     ///< its unit
    int32_t defaultIcon = 0;   ///< the first frame
};

/// Shows an icon ("unit/enhance") above each enhance item's unit while at least one node covers
/// it: frame 0 for offensive cover, 1 for defensive, the two in turn every `FreshTime` seconds
/// for both. Items whose unit has lost its hit points are removed. It runs in
/// `BattleAfterGamePresentationGroup` after `UnitEnhanceInitializeSystem`.
class UnitEnhanceFlagSystem final : public eng::ecs::SystemBase, public IExitBattleHandler {
public:
    /// Seconds between icon updates.
    static constexpr float FreshTime = 2;

    /// The default world's system; null without one.
    [[nodiscard]] static UnitEnhanceFlagSystem* Instance();

    /// Adds an enhancement; the items are matched again in the next update.
    void AddNode(const EnhanceNode& node);
    /// Removes every enhancement of `hero`; the items are matched again when one was removed.
    void RemoveNode(eng::ecs::Entity hero);
    /// The enhancements of this battle.
    [[nodiscard]] const std::vector<EnhanceNode>& Nodes() const { return nodes_; }

    /// Forgets the enhancements of the battle.
    void OnExitBattle() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Match(eng::ecs::Entity item);
    void CreateIcons();

    eng::ecs::Query* items_ = nullptr;
    eng::ecs::Query* born_ = nullptr;
    EntityArchetype icon_;                            // attached single sprite
    std::vector<EnhanceNode> nodes_;                  // this battle's enhancements
    std::vector<EnhanceIconCreateInfo> createIcons_;  // icons to make this frame
    std::vector<eng::ecs::Entity> destroyIcons_;      // icons to destroy this frame
    std::vector<eng::ecs::Entity> destroyItems_;      // items to destroy this frame
    bool __refreshFlag = false;                       // the nodes changed
};

}  // namespace wendle
