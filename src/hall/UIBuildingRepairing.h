// The notice of the damaged buildings: how many repair themselves, the longest time left, and the repair-all offer.
#pragma once

#include <memory>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

class BuildingData;
class UILink;

/// Opened with a building in its context by the hall after an attack and by the building's repair-all action. It
/// shows one snapshot of the repairs (it does not tick) and is destroyed, not closed, by any of its buttons. It
/// does not check the player's credits: the server accepts or refuses the charge.
class UIBuildingRepairing final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Build/UIBuildingRepairing";  ///< layout
    static constexpr int32_t kMonthH = 23;  ///< `EStoreIdType.MonthH`: the month card that makes the repair free

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;
    /// Counts the damaged buildings, finds the longest repair and prices it.
    void ShowContent();
    /// "btnBuy": asks the server to repair every building, charging the fee when `_needCost`, then destroys the
    /// dialog; without a building it sends nothing.
    void OnClickRepairing();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    UILink* _uiLink = nullptr;                 ///< the dialog's widget binder
    eng::Text* _txtTitle = nullptr;            ///< "txtTitle"
    eng::Text* _txtDesc = nullptr;             ///< "txtDesc": the count and the longest time left
    eng::Text* _txtBtn = nullptr;              ///< "txt0": the repair button's label
    eng::Text* _txtFee = nullptr;              ///< "txtFee": the credit fee
    std::shared_ptr<BuildingData> _openParam;  ///< the building named in the request
    bool _needCost = true;                     ///< the request asks the server to charge the fee

protected:
    void Awake() override;
};

}  // namespace wendle
