// The notice of the damaged buildings: how many repair themselves, the longest time left, and the repair-all offer.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}

namespace wendle {

class BuildingData;
template <class Owner>
struct BoundWidget;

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
    /// The repair button: asks the server to repair every building, charging the fee when `_needCost`, then destroys
    /// the dialog; without a building it sends nothing.
    void OnClickRepairing();

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    [[nodiscard]] eng::Text* TxtTitle() const { return _txtTitle; }
    /// The count and the longest time left.
    [[nodiscard]] eng::Text* TxtDesc() const { return _txtDesc; }
    /// The repair button's label.
    [[nodiscard]] eng::Text* TxtBtn() const { return _txtBtn; }
    /// The credit fee.
    [[nodiscard]] eng::Text* TxtFee() const { return _txtFee; }
    /// Whether the request asks the server to charge the fee.
    [[nodiscard]] bool NeedCost() const { return _needCost; }

protected:
    void Awake() override;

private:
    /// The notice's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBuildingRepairing>>& Bindings();
    void OnClickClose();

    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtDesc = nullptr;
    eng::Text* _txtBtn = nullptr;
    eng::Text* _txtFee = nullptr;
    std::shared_ptr<BuildingData> _openParam;  ///< the building named in the request
    bool _needCost = true;                     ///< the request asks the server to charge the fee
};

}  // namespace wendle
