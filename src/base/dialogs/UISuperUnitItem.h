// A super unit cell of the super-weapon factory: the unit's icon, stars and count by mode (the production list, the
// equipment list or a plain picture), the grey-out of an unresearched unit, the info button, and the press phases it
// reports (down, click, leaving, and repeat ticks while held).
#pragma once

#include <cstdint>
#include <memory>

#include "base/dialogs/PressableUnitCell.h"
#include "engine/core/Life.h"

namespace wendle {

class GrayGraphics;
class UnitData;

/// What a super unit cell counts.
enum class UISuperUnitItemType : int32_t {
    None = 0,    ///< a plain picture: no count
    Create = 1,  ///< the production list: owned, or owned/owned+queued
    Equip = 2,   ///< the equipment list: owned units not chosen for battle
};

/// A press reports `Down_Start`; held, a tick every 0.12 s from 0.2 s adds `Press_Long`; a click or the pointer
/// leaving (or sliding onto an info button) ends it with `Click_End` or `Exit_End`. The callback gets the cell's unit
/// and the flags. Its type badge hides on every redraw and its info button is optional.
class UISuperUnitItem : public PressableUnitCell {
public:
    static constexpr float kLongRate = 0.12f;  ///< seconds between repeat ticks

    UISuperUnitItem() : PressableUnitCell(kLongRate) {}

    // ---- layout fields (the icon, count, stars, badge and info button are the base's) ----
    eng::Ref<GrayGraphics> grayEffect;  ///< the grey-out (optional: the cell's own when unset)

    /// Keeps the unit, the callback and the mode, and redraws.
    void SetShowData(std::shared_ptr<UnitData> data, Callback callback, UISuperUnitItemType type);
    /// The type id of the cell's unit (0 without one).
    [[nodiscard]] int32_t UnitType() const;
    [[nodiscard]] UISuperUnitItemType Mode() const { return uiType_; }
    /// In `Equip` mode, the count of owned units of the type not yet chosen for battle.
    void OnSynEquipRemainSuperWeaponCnt();
    /// Whether the cell is greyed out.
    [[nodiscard]] bool Gray() const;

protected:
    /// The production entry of the unit, outside the tutorial fight.
    void OnClickInfo() override;

private:
    void RefreshContent();                     ///< `_RefreshContent`
    [[nodiscard]] GrayGraphics* GrayEffect();  ///< the layout's grey-out, else the cell's own

    UISuperUnitItemType uiType_ = UISuperUnitItemType::None;  ///< `_uiType`
};

}  // namespace wendle
