// The equipment page of the super-weapon factory: the row of super units chosen for battle with two empty
// placeholders after it, the auto-fill button, and the factory's super units with how many of each are still free.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class SceneObject;
}

namespace wendle {

class BuildingData;
class UIEquipSuperUnitItem;
class UISuperUnitItem;
class UnitData;

/// A page hosted by the factory dialog, which calls `RefreshContent` when the page is selected. The choices are
/// pending local changes in `SuperWeaponMgr`, sent in one request when the page is disabled (and only when they
/// changed); the row is rebuilt from scratch on every change.
class UISuperFactoryEquip : public eng::Component, public CEventOwner {
public:
    static constexpr int kPlaceholders = 2;  ///< empty placeholders after the chosen units

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goEquipParent;  ///< parent of the chosen row
    eng::Ref<UIEquipSuperUnitItem> _equipItem;  ///< template chosen-unit cell
    eng::Ref<eng::SceneObject> _equipAdd;       ///< template placeholder
    eng::Ref<eng::SceneObject> _btnAutoFill;    ///< the auto-fill button; its child "tip" may hold a text
    eng::Ref<eng::SceneObject> _goUnitsParent;  ///< parent of the unit cells
    eng::Ref<UISuperUnitItem> _unitItem;        ///< template unit cell

    /// A non-null `tmpData` becomes the factory; with a factory the chosen row, the auto-fill state and the units are
    /// redrawn, in this order.
    void RefreshContent(std::shared_ptr<BuildingData> tmpData);
    /// One more (negative: fewer) of `data` chosen for battle: refused with "sp_tips17" when none of the type is
    /// free; the carry capacity is checked by the manager.
    void AddCarryWeapon(const std::shared_ptr<UnitData>& data, int32_t number);
    /// With auto-fill off, the message that explains it.
    void OnAutoFillClick();

    [[nodiscard]] const std::vector<UIEquipSuperUnitItem*>& EquipList() const { return equipList_; }
    [[nodiscard]] const std::vector<eng::SceneObject*>& EquipAddList() const { return equipAddList_; }
    [[nodiscard]] const std::vector<UISuperUnitItem*>& UnitItems() const { return unitItems_; }
    [[nodiscard]] bool AutoFill() const { return isAutoFill_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshEquips();                                                              ///< `_RefreshEquips`
    void ClearEquipList();                                                             ///< `ClearEquipList`
    void RefreshAutoFill();                                                            ///< `_RefreshAutoFill`
    void RefreshUnits();                                                               ///< `_RefreshUnits`
    void OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags);  ///< `_OnClickUnitItem`
    void OnSynEquipSuperWeaponCnt(const std::shared_ptr<UnitData>& target);

    std::shared_ptr<BuildingData> buildingData_;             ///< `_buildingData`
    std::vector<std::shared_ptr<UnitData>> canProduceList_;  ///< `_canProduceList`
    std::vector<UISuperUnitItem*> unitItems_;                ///< `_unitItems`
    std::vector<UIEquipSuperUnitItem*> equipList_;           ///< `_equipList`
    std::vector<eng::SceneObject*> equipAddList_;            ///< `_equipAddList`
    bool isAutoFill_ = false;                                ///< `_isAutoFill`
};

}  // namespace wendle
