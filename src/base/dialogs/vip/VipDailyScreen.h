// The VIP daily resources screen the VIP dialog and the activity center's page both are: the day's amounts of the
// VIP level, the VIP store with its two sliders held at the free storage room, the receive and draw requests and
// the way to the store's VIP goods.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "config/tables/JCNormal.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;

/// Where the two screens part ways.
struct VipDailyRules {
    bool announcesReward = false;        ///< a received reward fires `VipInfoChange`
    bool logsEmptyClaim = false;         ///< a draw with nothing chosen logs an error
    bool logsCoinWithoutPlayer = false;  ///< the coin slider logs a missing player too, not only the oil slider
    bool storeWaits = false;             ///< the store opens behind the waiting screen
    /// A slider's share of the stock: the single-precision product rounded to nearest (an exact half to the even
    /// neighbour) within 0 and the stock, else the double product cut toward zero.
    bool roundsToNearest = false;
};

/// The screen over its dialog base (`UIAttach` for the page, `CGameUI` for the dialog). It reads the VIP record
/// anew when shown (`ShowDaily`) and after each successful reply; a slider never chooses more than the base can
/// hold.
template <class Base>
class VipDailyScreen : public Base {
public:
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

protected:
    explicit VipDailyScreen(VipDailyRules rules) : rules_(rules) {}

    /// The screen's widget rows: the daily and total counts of both resources, what the sliders take, the
    /// reward's state, the VIP level, the countdown and the bottom line; the reward, claim and renewal buttons; the
    /// two sliders.
    [[nodiscard]] static BindTable<VipDailyScreen> Rows();

    /// Binds the widgets (the base's `Awake`), then follows the sliders.
    void Awake() override;
    /// The row of the VIP level, then the redraw.
    void ShowDaily();

private:
    void InitConfig();
    void CheckUI();
    /// The slider rule of one resource; `r1` picks resource 1, else resource 2.
    void OnSliderChange(bool r1, float value);
    /// True for a reply of type `Rsp` with data; a failure code shows its tip.
    template <class Rsp>
    bool Succeeded(const std::shared_ptr<CSTcpMsg>& msg);

    VipDailyRules rules_;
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
