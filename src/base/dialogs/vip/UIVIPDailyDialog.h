// The VIP daily resources dialog: the day's amounts of the VIP level, and the draw of the stored amounts into the
// base with two sliders held at the free storage room.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// Receives the VIP level's daily amounts once per server day and draws the chosen share of the VIP store; a slider
/// never chooses more than the base can hold.
class UIVIPDailyDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Vip/UIVIPDailyDialog";  ///< layout
    static constexpr int32_t kMaxVipLv = 7;  ///< the highest VIP level: no next level to list

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    [[nodiscard]] int64_t ClaimCoin() const { return _claimCoinNumber; }
    [[nodiscard]] int64_t ClaimOil() const { return _claimOilNumber; }

    void OnCoinChange(float value);  ///< "sliderCoin"
    void OnOilChange(float value);   ///< "sliderOil"
    void OnClickClaim();             ///< "btnClaim"
    void OnClickReward();            ///< "btnReward"
    void OnClickRenewal();           ///< "btnRenewal"

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    void ReadConfig();
    void Refresh();
    void OnReply(const std::shared_ptr<CSTcpMsg>& msg, bool draw);
    /// The slider rule of one resource; `r1` picks resource 1, else resource 2.
    void OnSliderChange(bool r1, float value);

    std::optional<JCVip> _vipCfg;  ///< the row of the player's VIP level
    int64_t _claimCoinNumber = 0;  ///< chosen amount of resource 1
    int64_t _claimOilNumber = 0;   ///< chosen amount of resource 2

    eng::Ref<eng::Text> txtCoinDailyCount_;
    eng::Ref<eng::Text> txtOilDailyCount_;
    eng::Ref<eng::Text> txtCoinTotalCount_;
    eng::Ref<eng::Text> txtOilTotalCount_;
    eng::Ref<eng::Text> txtRewardState_;
    eng::Ref<eng::Text> txtLevelNumber_;
    eng::Ref<eng::Text> txtTimer_;
    eng::Ref<eng::Button> btnReward_;
    eng::Ref<eng::Text> txtCoinGetCount_;
    eng::Ref<eng::Text> txtOilGetCount_;
    eng::Ref<eng::Slider> sliderCoin_;
    eng::Ref<eng::Slider> sliderOil_;
    eng::Ref<eng::Text> txtBottomLabel1_;
};

}  // namespace wendle
