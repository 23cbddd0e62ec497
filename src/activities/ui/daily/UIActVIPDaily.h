// The VIP daily rewards page of the activity center: today's amounts, the stock and its draw, the next level.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// Attached inside the activity center; it reads nothing from its context and follows no event: it reads the VIP
/// record anew when shown and after each successful reply.
class UIActVIPDaily final : public UIAttach {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/ActNew/UIActVIPDaily";
    static constexpr int32_t kMaxVipLv = 7;     ///< the highest VIP level: no next level to list
    static constexpr int32_t kStoreVipTab = 5;  ///< the store's tab of the VIP goods

    void OnCoinChange(float value);  ///< the coin slider moved
    void OnOilChange(float value);   ///< the oil slider moved
    void OnClickClaim();             ///< draws the chosen amounts
    void OnClickReward();            ///< receives today's reward
    void OnClickRenewal();           ///< the store's VIP tab
    void OnVIPRewardCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnVIPDrawCallback(const std::shared_ptr<CSTcpMsg>& msg);

    [[nodiscard]] int64_t ClaimCoin() const { return _claimCoinNumber; }
    [[nodiscard]] int64_t ClaimOil() const { return _claimOilNumber; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static const BindTable<UIActVIPDaily>& Bindings();
    void InitConfig();
    void CheckUI();
    /// The slider rule of one resource; `r1` picks resource 1, else resource 2.
    void OnSliderChange(bool r1, float value);
    /// True for a reply of type `Rsp` with data; a failure code shows its tip.
    template <class Rsp>
    bool Succeeded(const std::shared_ptr<CSTcpMsg>& msg);

    std::optional<JCVip> _vipCfg;  ///< `_vipCfg`, the row of the player's VIP level
    int64_t _claimCoinNumber = 0;  ///< `_claimCoinNumber`
    int64_t _claimOilNumber = 0;   ///< `_claimOilNumber`

    eng::Ref<eng::Text> _txtCoinDailyCount;
    eng::Ref<eng::Text> _txtOilDailyCount;
    eng::Ref<eng::Text> _txtCoinTotalCount;
    eng::Ref<eng::Text> _txtOilTotalCount;
    eng::Ref<eng::Text> _txtCoinGetCount;
    eng::Ref<eng::Text> _txtOilGetCount;
    eng::Ref<eng::Text> _txtLevelNumber;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Button> _btnReward;
    eng::Ref<eng::Text> _txtRewardState;
    eng::Ref<eng::Slider> _sliderCoin;
    eng::Ref<eng::Slider> _sliderOil;
    eng::Ref<eng::Text> _txtBottomLabel1;
};

}  // namespace wendle
