// The compact copy of one targetable unit the spatial index holds, and a unit sharing a point.
#pragma once

#include <cstdint>

#include "config/ConfigEnums.gen.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Vector2.h"

namespace wendle::kd {

// Its own namespace keeps it apart from the path finder's `Node`, which the same program links.

/// One targetable unit of one step.
struct Node {
    bool injured = false;               ///< hit points below the current maximum
    bool aggressive = false;            ///< carries the aggressive tag
    bool isAir = false;                 ///< flies
    ItemType type = ItemType::None;     ///< building, hero or army
    ItemGroup group = ItemGroup::None;  ///< the item's group
    ItemSpecial special = ItemSpecial::None;
    ItemLandAir landAir = ItemLandAir::Land;
    int8_t pathNum = -1;   ///< arena lane; -1 for none
    int32_t uniqueId = 0;  ///< battle-unique number
    int32_t angle = 0;     ///< facing, degrees
    int32_t configId = 0;  ///< config row id
    eng::ecs::Entity entity;
    eng::Vector2 centerIso;  ///< the position distance tests measure from

    /// Orders by `uniqueId`, ascending.
    [[nodiscard]] int CompareTo(const Node& other) const {
        return uniqueId < other.uniqueId ? -1 : (uniqueId > other.uniqueId ? 1 : 0);
    }
};

/// A unit that stands on the spot of tree point `index` (within 0.1) and so is no point itself.
struct OverlapNode {
    int32_t index = 0;  ///< the tree point whose place it shares
    Node data;
};

}  // namespace wendle::kd
