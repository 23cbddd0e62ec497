// The campaign energy purchase: one portion of energy for the price of the next purchase, while purchases are left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/EButtonType.h"

namespace eng {
class Text;
class Button;
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;

/// Opened with no context by the fight button and the energy cell; it always shows the current campaign and closes
/// itself at once when there is none.
class UICampaignBuyEnergy final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignBuyEnergy";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Fills the texts from the current campaign and the energy settings.
    void Show();
    /// `_DoClick`: every button closes the dialog; the buy button then buys, or says why it cannot.
    void DoClick(EButtonType bt);
    void OnBuyByCredits();  ///< `_OnBuyByCredits`
    /// `_OnChargeBack`, the recommended payment's answer: buys when it succeeded.
    static void OnChargeBack(bool success);
    void OnClickClose() { DoClick(EButtonType::None); }    ///< `_OnClickClose`
    void OnClickBtn1() { DoClick(EButtonType::Button1); }  ///< `_OnClickBtn1`
    void OnClickBtn2() { DoClick(EButtonType::Button2); }  ///< `_OnClickBtn2`

    eng::Ref<eng::Text> _txtContent;
    eng::Ref<eng::Text> _txtEnergyTitle;
    eng::Ref<eng::Text> _txtEnergyInfo;
    eng::Ref<eng::Text> _txtLimite;  ///< (sic) purchases left
    eng::Ref<eng::SceneObject> _traRoot;
    eng::Ref<eng::SceneObject> _goBtns;

    std::shared_ptr<CampaignData> _campaignData;
    bool _isFull = false;
    int32_t _allTimes = 0;
    JCItemData costItemData;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignBuyEnergy>>& Bindings();
};

}  // namespace wendle
