// One equipment slot of a hero screen: its object, part number, cell, the piece shown and the slot's red dot.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class HeroEquipData;
class HeroEquipItem;
class RedDotCom;

/// A plain slot record; its owner fills the fields after construction (an empty slot).
class UIHeroEquipPartData {
public:
    eng::Ref<eng::SceneObject> root;  ///< the slot's object (set by owners that need it)
    int32_t part = 0;                 ///< 1 to 4
    eng::Ref<HeroEquipItem> equipItem;
    std::shared_ptr<HeroEquipData> equipData;  ///< null while the slot is empty
    eng::Ref<RedDotCom> redDotCom;

    /// Shows the piece in the cell with its upgrade mark, then the slot's red dot.
    void SetShow(const std::shared_ptr<HeroEquipData>& data);
    /// The same with the upgrade mark per `isUpShow`.
    void SetShow(const std::shared_ptr<HeroEquipData>& data, bool isUpShow);
    /// Count 1 for an empty slot while an owned piece of its part is worn by no hero, else 0.
    void SetRedDot();
    /// Empties the slot, its red dot recomputed and its cell hidden.
    void Reset();
    /// Hides the slot's red dot.
    void SetRedDotEnable();
};

}  // namespace wendle
