// A cell of the super units chosen for battle: the unit's picture, how many are chosen and the button that takes
// one off.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Filled by the equipment page, which rebuilds its row of these on every change of the battle selection.
class UIEquipSuperUnitItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;     ///< the unit's picture
    eng::Ref<eng::Text> _txtCnt;       ///< the count chosen
    eng::Ref<eng::Button> _btnCancel;  ///< takes one off

    /// Keeps the unit type and the count and draws them.
    void InitUI(int32_t unitType, int32_t cnt);
    /// Takes one unit of the type off the selection, when one is chosen.
    void OnReduceEquipCnt();
    /// Moves the count by `cntOffset` (never below 0) and redraws it.
    void OnSynEquipSuperWeaponCnt(int32_t cntOffset);
    [[nodiscard]] int32_t EquipType() const { return equipType_; }
    [[nodiscard]] int32_t EquipCnt() const { return equipCnt_; }

protected:
    void Awake() override;

private:
    int32_t equipType_ = 0;  ///< `_equipType`
    int32_t equipCnt_ = 0;   ///< `_equipCnt`
};

}  // namespace wendle
