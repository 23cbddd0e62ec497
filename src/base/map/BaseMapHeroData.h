// The map record of a hero standing at the building it belongs to.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

class BehaviourTree;
struct CJsonHero;
struct Item;

/// One hero on the map, placed around its building.
class BaseMapHeroData {
public:
    int64_t Id = 0;                   ///< hero id
    std::shared_ptr<Item> Config;     ///< art record of the hero type
    std::shared_ptr<CJsonHero> Hero;  ///< the hero's server record (its building is `build_id`)
    bool NeedDelete = false;          ///< the map removes the record on its next update

    void Update();
    void Dispose();
    /// Places the hero's view around its building: a random ring cell, or the building's click
    /// centre. Nothing without the building.
    void RestPosition(bool randomPosition);
    /// Whether the hero's revival countdown runs (false without a record).
    [[nodiscard]] bool Reviving() const;
    [[nodiscard]] const std::shared_ptr<BehaviourTree>& SelfBehaviourTree() const { return _behaviourTree; }
    /// The patrol tree around the hero's building, enabled when `active`.
    void CreatePatrolBehaviour(bool active);

private:
    std::shared_ptr<BehaviourTree> _behaviourTree;  // the patrol tree, ticked by Update
};

}  // namespace wendle
