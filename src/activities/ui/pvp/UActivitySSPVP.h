// The cross-server PvP dialog: countdown, score and tier, today's score, the quest reward and the ranking.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/ui/common/ActCountdown.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class RedDotCom;
class ScrollViewFiller;
class TaskItemData;
class UIPropItem;
class UISSPVPItem;
struct CJsonPlayerBase;

/// Opened without a context by the relay's handler of activity type 20009. Score, tier, rewards and ranking are
/// filled when a rank reply arrives; the countdown and today's score at once.
class UActivitySSPVP final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Activity/UActivitySSPVP";  ///< layout
    static constexpr int32_t kActivityType = 20009;                       ///< `EActivityType.SSPVP`
    static constexpr int32_t kFunction = 10015;                           ///< `FuncID.SSPvP`
    static constexpr int32_t kRankType = 12;                              ///< `RANK_TYPE_STRADDLE_PVP`
    static constexpr const char* kTierIconRoot = "Assets/ArtResources/Textures/Atlas/Activity/";
    static constexpr const char* kNoTierQuest = "5201";  ///< its rewards show while no tier is reached

    UActivitySSPVP();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    [[nodiscard]] int32_t MineRank() const { return _mineRank; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& ItemList() const { return _itemList; }
    [[nodiscard]] const std::vector<JCItemData>& RewardList() const { return _rewardList; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& RewardItems() const { return _listItem; }
    [[nodiscard]] std::shared_ptr<TaskItemData> CurMission() const { return _curMissionData; }

    void OnClickGetReward();

    static void RegisterClass();

protected:
    void Awake() override;

private:
    static const BindTable<UActivitySSPVP>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void InitConfig();
    void InitUI();
    void OnTimer();
    void InitScrollView();
    void InitRankInfo();
    void ShowReward(const std::string& questId);
    void InitRewardView();
    void OnRankSuccess();
    void OnTaskUpdate();
    void OnClickHelp();
    void OnClickRank();
    void OnClickBattle();
    void OnClickPass();

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtRank;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtTodayScore;  ///< the score of today
    eng::Ref<eng::Image> _imgRank;
    eng::Ref<eng::Button> _btnGetReward;  ///< the claim button
    eng::Ref<eng::Text> _txtBtn;          ///< the claim button's label
    eng::Ref<UIPropItem> _rewardItem;     ///< the reward template
    eng::Ref<eng::SceneObject> _goRewardContent;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UISSPVPItem> _warItem;  ///< the ranking row template
    eng::Ref<eng::SceneObject> _imgArrow;
    std::vector<std::shared_ptr<CJsonPlayerBase>> _itemList;
    std::optional<JCActivityData> _config;  ///< the server configuration of 20009; none until one is known
    std::vector<JCItemData> _rewardList;
    int32_t _mineRank = 0;  ///< the player's PvP score (a score, not a position)
    std::vector<eng::Ref<UIPropItem>> _listItem;
    std::shared_ptr<TaskItemData> _curMissionData;
    eng::Ref<RedDotCom> _goRedDotPass;
    eng::Ref<eng::SceneObject> _btnPass;           ///< shown while the pass has levels
    std::map<int32_t, std::string> _stateLangKey;  ///< the claim button's label per quest state
    ActCountdown countdown_;
    bool noConfigLogged_ = false;
};

}  // namespace wendle
