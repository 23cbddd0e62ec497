// The online gift: the pack due next, its rewards, the wait until it can be claimed and the claim.
#pragma once

#include <memory>
#include <vector>

#include "activities/ui/common/ActCountdown.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;
struct JCOnlineGiftPack;
struct JCOnlineGiftPackData;
class UICommonReward;

/// Opened without a context by the hall's online-gift button. The player's variable "onlineGift" names the pack
/// due and when its wait started; the dialog never changes it: the server's update brings the next pack.
class UIOnlineBombDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIOnlineBombDialog";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    /// Destroys the reward widgets and stops the countdown.
    void OnUIDisable() override;

    /// The claim button: a request when the pack can be claimed, else just closes.
    void OnClickReward();
    /// The claim's reply: the green reward tip and closing on success, nothing otherwise.
    void OnRewardCallback(const std::shared_ptr<CSTcpMsg>& msg);

    /// `_claim`: the pack can be claimed now.
    [[nodiscard]] bool Claimable() const { return _claim; }
    /// `_rewardList`: the reward widgets made for the pack.
    [[nodiscard]] const std::vector<eng::Ref<UICommonReward>>& RewardList() const { return _rewardList; }
    [[nodiscard]] bool Counting() const { return timer_.Running(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIOnlineBombDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitConfig();
    /// Shows the due pack's state, its rewards and, while waiting, starts the countdown.
    void InitUI();
    void Clear();
    /// One countdown tick: the time left, or the claimable state once it runs out.
    void OnBombTimer();
    /// The pack named by "onlineGift"; null (and `why` says so) without the variable or its row.
    [[nodiscard]] const JCOnlineGiftPackData* DuePack(int64_t& lastTime, const char*& why) const;

    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtReward;  ///< the claim button's label
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Image> _imgRewardFrame;                 ///< parent of the rewards
    eng::Ref<UICommonReward> _goReward;                   ///< the hidden template
    std::vector<eng::Ref<UICommonReward>> _rewardList;    ///< `_rewardList`
    std::shared_ptr<const JCOnlineGiftPack> _bombConfig;  ///< `_bombConfig`
    bool _claim = false;                                  ///< `_claim`
    ActCountdown timer_;                                  ///< runs `OnBombTimer`
};

}  // namespace wendle
