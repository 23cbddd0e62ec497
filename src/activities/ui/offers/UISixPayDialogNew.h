// The six-pay hero offer: two tiers of a hero with a three-day gift, each sold once, its days claimed one a day.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activities/ui/offers/SixPayDays.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct ChargeData;
struct JCPropData;
class GrayGraphics;
class UIBPAwardItem;
template <class Owner>
struct BoundWidget;

/// The offer of the pay group `HeroPay`: tab 0 the normal tier, tab 1 the luxury tier. A bought tier shows its
/// gift's three days and claims the day's gift through the item manager; the goods arrive as pushes of the items.
class UISixPayDialogNew final : public SingleInstanceUI<UISixPayDialogNew> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UISixPayDialogNew";  ///< layout
    static constexpr const char* _rootPath = "Assets/ArtResources/Textures/Atlas/HeroAltar/";  ///< the tab sprites
    static constexpr const char* _tabUnSelectSprite = "zm_xz_bt_01";
    static constexpr const char* _tabSelectSprite = "zm_xz_bt_02";
    static constexpr const char* kHeroRoot = "Assets/ArtResources/Textures/Atlas/Hero/";  ///< the portraits

    /// `TabType`: the index of the charge item in the group's list.
    enum class TabType : int32_t { Normal = 0, Luxury = 1 };
    using AwardStatus = SixPayDays::AwardStatus;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Follows the item changes, takes the tab of the context (0 or 1) and refreshes.
    void OnUIEnable() override;
    /// Ends the subscriptions; the tab survives.
    void OnUIDisable() override;

    /// `_RefreshContent`: the tab visuals, tier parts, price, hero, day rows, buff tip, red dots and claim button.
    void RefreshContent(int32_t tabIndex);
    /// The recharge button: orders the shown tier.
    void OnRecharge();
    /// The reward button and each day's claim: opens today's gift.
    void OnReward();
    /// The normal and the luxury tab.
    void OnNormalClick() { RefreshContent(0); }
    void OnLuxuryClick() { RefreshContent(1); }
    /// Either tier's description button: the hero at its maximum level.
    void OnClickPropInfo();
    void OnClickClose() { Dispose(); }

    [[nodiscard]] TabType CurTab() const { return _curTabType; }
    [[nodiscard]] int32_t HeroId() const { return _heroId; }
    /// The state the day rows show, day 1 first.
    [[nodiscard]] const std::vector<AwardStatus>& DayStates() const { return dayStates_; }
    /// The claim button is greyed.
    [[nodiscard]] bool RewardGrey() const;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The offer's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISixPayDialogNew>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// Wires the day claim at `path` under the reward background to the claim.
    void WireDayClaim(const std::string& path);
    /// The shown tier's gift as the day rule reads it.
    [[nodiscard]] SixPayGift Gift() const;
    /// The first stack of the gift item; 0 without one.
    [[nodiscard]] int64_t FirstStack() const;
    /// `UpdateDailyRewardList`.
    void UpdateDailyRewardList();
    /// `UpdateRewardBtnStatus`.
    void UpdateRewardBtnStatus();
    /// The award at `index` of the shown tier; null when the list is shorter (logged once per showing).
    [[nodiscard]] const JCItemData* Award(size_t index);

    eng::Ref<eng::Image> _imgIcon1, _imgIcon2, _imgBtnNormal, _imgBtnLuxury;
    eng::Ref<eng::SceneObject> _bgNormal, _bgLuxury, _goLuxuryRed;
    eng::Ref<eng::SceneObject> _goNomalRed;  ///< (sic) the normal tab's red dot
    eng::Ref<eng::Text> _txtNormal, _txtLuxury, _txtHeroName, _txtHeroDesc, _txtBuffTip, _txtMoneyCtn;
    eng::Ref<eng::SceneObject> _btnRecharge;
    eng::Ref<GrayGraphics> _btnRewardGray;  ///< the reward button
    eng::Ref<eng::SceneObject> _goBuffTip, _goName1, _goTitle1, _goName2, _goTitle2;
    eng::Ref<eng::SceneObject> _txtQuick1, _txtQuick2, _btnDesc1, _btnDesc2, _goRewardBg;
    std::array<std::vector<eng::Ref<UIBPAwardItem>>, 3> _goAwardList;  ///< the two cells of each day
    int32_t _heroId = 0;
    TabType _curTabType = TabType::Normal;
    std::shared_ptr<ChargeData> _curChargeData;
    std::shared_ptr<const JCPropData> _curPropConfig;
    bool _curTabRecharged = false;
    std::vector<AwardStatus> dayStates_;  ///< what the rows show
    bool shortLogged_ = false;            ///< a short list was logged this showing
};

}  // namespace wendle
