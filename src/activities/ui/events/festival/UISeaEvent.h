// The festival's sea page: the strongholds' flags, the target rewards, the bombardment in three modes with its
// airplanes and explosions, and the festival coins with the shop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/RoutineHandle.h"

namespace eng {
class Button;
class Image;
class Routine;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
struct CJsonVar;
class UICommonRewardIcon;

/// Each activation rebuilds the page from the sea row and the stronghold variable; the mode the player chose stays
/// while the dialog lives. A bombardment the server accepts plays the airplanes and explosions with the page's input
/// blocked, then redraws the flags and, when a target was reached, shows its rewards in the reward dialog.
class UISeaEvent : public EventPage {
public:
    static constexpr int32_t kBombItem = 20001;     ///< the bomb item the bombardments cost
    static constexpr int32_t kCoinItem = 20002;     ///< the festival coins
    static constexpr int32_t kRedDot = 2;           ///< `Festival_Sea`
    static constexpr int64_t kShopDotAbove = 2000;  ///< coins above this show the shop dot
    static constexpr int32_t kFrames = 9;           ///< entries of `_animationIndex`, the most explosions animated
    static constexpr int32_t kLastFrame = 8;        ///< an explosion's frames run 1 to this
    static constexpr int32_t kSingleLeftOut = 3;    ///< explosions and airplanes a single bombardment leaves out
    static constexpr const char* kFlagAtlas = "Assets/ArtResources/Textures/Atlas/Festival/";
    static constexpr const char* kToggleAtlas = "Assets/ArtResources/Textures/Atlas/Map/";
    static constexpr const char* kBombAtlas = "Assets/ArtResources/Textures/Atlas/Activity/";

    // ---- layout fields ----
    std::vector<eng::Ref<eng::Image>> _imgFlag;           ///< the stronghold flags, in stronghold order
    eng::Ref<eng::SceneObject> _goRewardLayout;           ///< the target rewards' container
    eng::Ref<UICommonRewardIcon> _goReward;               ///< the target-reward template
    std::vector<eng::Ref<eng::Image>> _imgBombAnimation;  ///< the explosions, one per possible bomb
    eng::Ref<eng::Text> _txtPrice;                        ///< the chosen mode's price
    eng::Ref<eng::Text> _txtMore;                         ///< the first bulk mode's label
    eng::Ref<eng::Text> _txtMorePlus;                     ///< the second bulk mode's label
    eng::Ref<eng::Button> _btnMore;                       ///< the first bulk mode's toggle
    eng::Ref<eng::Button> _btnMorePlus;                   ///< the second bulk mode's toggle
    eng::Ref<eng::Text> _txtBombCount;                    ///< bomb items held
    eng::Ref<eng::Text> _txtMedalCount;                   ///< festival coins held
    eng::Ref<eng::Text> _txtTimer;                        ///< the time left
    eng::Ref<eng::Text> _txtTitle;                        ///< the title
    std::vector<eng::Ref<eng::Image>> _imgAirplane;       ///< the airplanes, in order
    eng::Ref<eng::Button> _btnAction;                     ///< bombard
    eng::Ref<eng::Button> _btnShop;                       ///< the festival shop
    eng::Ref<eng::Image> _imgShopDot;                     ///< the shop's hint dot
    eng::Ref<eng::Image> _imgTouchMask;                   ///< blocks the page's input while the animation plays

    ~UISeaEvent() override;

    void OnClickAction();
    void OnClickMore();
    void OnClickMorePlus();
    void OnClickShop();
    void OnOccupyStrongholdCallback(const std::shared_ptr<CSTcpMsg>& msg);
    void OnTargetRewardCallback(const std::shared_ptr<CSTcpMsg>& msg);

    void InitConfig();
    void InitUI();
    /// Draws each flag from its stronghold's value; a missing variable leaves them as they are.
    void InitFlag();
    /// One icon per target reward on offer.
    void InitReward();
    /// The toggles' images and the price of the mode, red when the bomb items held fall short.
    void UpdateButton();
    /// Bomb items and coins held.
    void UpdateRes();
    /// The stronghold variable "shold_{ActivityType}", or null.
    [[nodiscard]] std::shared_ptr<CJsonVar> GetVarConfig() const;
    /// Destroys the target-reward icons and hides the explosions.
    void ClearList();
    /// Flies the airplanes and runs the explosions, with the page's input blocked.
    void PlayAnimation();

    /// The price of one bombardment in `mode` (0 single, 1 first bulk, 2 second bulk); 0 without the sea row.
    [[nodiscard]] int64_t PriceOf(int32_t mode) const;
    [[nodiscard]] int32_t ButtonIndex() const { return _buttonIndex; }
    [[nodiscard]] int32_t BombNumber() const { return _bombNumber; }
    [[nodiscard]] bool ShowTargetReward() const { return _showTargetReward; }
    [[nodiscard]] const std::vector<JCItemData>& CacheRewards() const { return _cacheRewards; }
    [[nodiscard]] const std::vector<JCItemData>& CacheTargetReward() const { return _cacheTargetReward; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& RewardList() const { return _rewardList; }
    /// The stronghold flags, in stronghold order.
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Flags() const { return _imgFlag; }
    /// The labels of the chosen mode's price, the bomb items held and the festival coins held; null without one.
    [[nodiscard]] const eng::Text* PriceText() const { return _txtPrice.get(); }
    [[nodiscard]] const eng::Text* BombCountText() const { return _txtBombCount.get(); }
    [[nodiscard]] const eng::Text* MedalCountText() const { return _txtMedalCount.get(); }
    /// The bombard button, the shop's hint dot and the mask over the page while the animation plays; null without one.
    [[nodiscard]] const eng::Button* ActionButton() const { return _btnAction.get(); }
    [[nodiscard]] const eng::Image* ShopDot() const { return _imgShopDot.get(); }
    [[nodiscard]] const eng::Image* TouchMask() const { return _imgTouchMask.get(); }
    [[nodiscard]] const std::vector<eng::Vector3>& AirplaneBasePos() const { return _airplaneBasePos; }
    /// The common rewards of a reply's lists, one entry per (type, id) with the amounts summed, in first-seen order.
    [[nodiscard]] static std::vector<JCItemData> MergeRewards(const std::vector<std::vector<JCItemData>>& lists);

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    /// The waiting routine of the explosions, ending with the redraw and the reward dialog.
    eng::Routine OnBombAnimation();
    void SetMask(bool shown);
    /// Asks for the target rewards again and shows the flags and the held resources.
    void RefreshTargets();
    [[nodiscard]] int32_t ActivityType() const;

    std::optional<JCActivityData> _actConfig;                                 ///< `_actConfig`
    std::optional<JCBoomActionData> _boomActConfig;                           ///< `_boomActConfig`
    std::vector<eng::Vector3> _airplaneBasePos;                               ///< `_airplaneBasePos`
    eng::Vector3 _movePos{800, -650, 0};                                      ///< `_movePos`
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardList;                    ///< `_rewardList`
    std::vector<JCItemData> _cacheRewards;                                    ///< `_cacheRewards`
    std::vector<JCItemData> _cacheTargetReward;                               ///< `_cacheTargetReward`
    std::vector<int32_t> _animationIndex = std::vector<int32_t>(kFrames, 1);  ///< `_animationIndex`
    bool _showTargetReward = false;                                           ///< `_showTargetReward`
    int32_t _buttonIndex = 0;                                                 ///< `_buttonIndex`
    int32_t _bombNumber = 0;                                                  ///< `_bombNumber`
    eng::RoutineHandle animation_;                                            ///< the running explosions, if any
    bool missingLogged_ = false;                                              ///< a missing row was logged once
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);              ///< for the request callbacks
};

}  // namespace wendle
