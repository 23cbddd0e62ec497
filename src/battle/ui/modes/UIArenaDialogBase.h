// The arena screen both editions share: challenges and their price, the activity's countdown, the top three, the
// own rank with its rewards, the opponents and the challenge cool-down.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CSTcpMsg;
class UIArenaCell;
class UICommonRewardIcon;
struct CJsonPlayerBattle;
struct CJsonVar;
template <class Owner>
struct BoundWidget;

/// What tells the two arena editions apart.
struct ArenaEdition {
    int32_t group = 0;                                    ///< T: the activity, battle group and reward group
    int32_t rankType = 0;                                 ///< R
    int32_t redDot = 0;                                   ///< the function id whose red dot showing clears
    int32_t playerDataType = 0;                           ///< the line-up the deploy button edits
    const char* title = "";                               ///< title key
    std::string (*countdown)(int32_t seconds) = nullptr;  ///< the activity countdown's formatter
    const char* infoTitle = "";                           ///< info notice title key
    const char* infoText = "";                            ///< info notice text key
    bool infoTextTakesXX = false;                         ///< the info text is a format given the literal "xx"
    const char* cellName = "";                            ///< the opponent cell template's widget and type name
    const char* dialog = "";                              ///< the dialog's class name, for log lines
};

/// The shared implementation of `UIArenaDialog` and `UIArenaGlobalDialog`. The dialog sends only its rank refresh;
/// purchases and the battle are the activity manager's operations.
class UIArenaDialogBase : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    [[nodiscard]] const ArenaEdition& Edition() const { return edition_; }

    void OnUIEnable() override;
    void OnUIDisable() override;

    void InitConfig();
    void InitUI();
    void InitReward();
    void InitBattle();
    void OnCheckCD();
    void OnCheckGuide();
    void UpdateUI();
    void ClearRankItems();
    void ClearRewardItems();

    void OnClickDeploy();
    void OnClickRank();
    void OnClickReport();
    void OnBuyChallenge();
    /// The update button offers nothing yet.
    void OnClickUpdate() {}
    void OnClickInfo();
    void OnClickCD();
    void OnClickClose();
    void OnClickReturn();

    void OnBuyArenaTimesSuccess(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnBuyArenaTimesSuccess`
    void OnBuyArenaTimeSuccess(const std::shared_ptr<CSTcpMsg>& msg);   ///< `_OnBuyArenaTimeSuccess`
    void OnRankSuccess(int32_t rankType);                               ///< `_OnRankSuccess`

    /// The opponents the dialog's page shows: a longer list from the server is cut to its first ones.
    static constexpr size_t kShownOpponents = 10;

    /// Seconds from now to `end`, worked out in 64 bits and held to the 32-bit range the countdowns use.
    [[nodiscard]] static int32_t SecondsUntil(int64_t end);

    eng::Text* _txtChallengeCount = nullptr;
    eng::Text* _txtChallengePur = nullptr;
    eng::Text* _txtUpdateCount = nullptr;
    eng::Text* _txtCDDesc = nullptr;
    eng::Text* _txtCDCount = nullptr;
    eng::Text* _txtTimer = nullptr;
    eng::Text* _txtMyRank = nullptr;
    eng::Text* _txtTitle = nullptr;
    eng::Ref<eng::SceneObject> _goSortReward;
    eng::Ref<eng::SceneObject> _goSortRank;
    eng::Ref<eng::SceneObject> _goCD;
    eng::Ref<eng::Image> _imgArrow;
    eng::Ref<UIArenaCell> rankItem_;           ///< `_RankItem`: the opponent cell template
    eng::Ref<UICommonRewardIcon> rewardItem_;  ///< `_RewardItem`: the reward icon template
    eng::Ref<UIArenaCell> _goNo1Item;
    eng::Ref<UIArenaCell> _goNo2Item;
    eng::Ref<UIArenaCell> _goNo3Item;

    /// The title, challenges, challenge price, own rank and cool-down labels and the cool-down's holder; null without
    /// one.
    [[nodiscard]] const eng::Text* TitleText() const { return _txtTitle; }
    [[nodiscard]] const eng::Text* ChallengeCountText() const { return _txtChallengeCount; }
    [[nodiscard]] const eng::Text* ChallengePurText() const { return _txtChallengePur; }
    [[nodiscard]] const eng::Text* MyRankText() const { return _txtMyRank; }
    [[nodiscard]] const eng::Text* CDCountText() const { return _txtCDCount; }
    [[nodiscard]] const eng::SceneObject* CDObject() const { return _goCD.get(); }
    /// The cell of top place `place` (1 to 3); null without one.
    [[nodiscard]] const UIArenaCell* NoItem(int place) const {
        return place == 1 ? _goNo1Item.get() : place == 2 ? _goNo2Item.get() : place == 3 ? _goNo3Item.get() : nullptr;
    }
    [[nodiscard]] const std::vector<eng::Ref<UIArenaCell>>& RankItems() const { return _rankItems; }
    [[nodiscard]] const std::vector<eng::Ref<UICommonRewardIcon>>& RewardItems() const { return _rewardItems; }

protected:
    explicit UIArenaDialogBase(const ArenaEdition& edition) : edition_(edition) {}
    /// An edition's widgets and what the screen binds to them; each edition registers its own copy.
    [[nodiscard]] static std::vector<BoundWidget<UIArenaDialogBase>> Bindings(const ArenaEdition& edition);
    /// How a synthesised layout lays an edition's widgets out (see "ui/framework/LayoutHints.h").
    [[nodiscard]] static std::vector<eng::WidgetRow> LayoutHints(const ArenaEdition& edition);
    void Awake() override;

private:
    eng::Routine OnTimer();
    eng::Routine OnCDTicker();
    [[nodiscard]] int64_t ActivityEnd() const;
    void SetTimerText(int32_t remaining);

    const ArenaEdition& edition_;
    std::vector<eng::Ref<UIArenaCell>> _rankItems;
    std::vector<eng::Ref<UICommonRewardIcon>> _rewardItems;
    const std::vector<std::shared_ptr<CJsonPlayerBattle>>* _battlePlayerConfigs = nullptr;
    ServerListBound opponents_{edition_.dialog, "opponents", kShownOpponents};  ///< the page of `InitBattle`
    // A copy, not the store's row: a new config list from the server rebuilds the store while the dialog shows.
    std::optional<JCActivityData> _activityConfig;
    eng::RoutineHandle timer_;     ///< `OnTimer`
    eng::RoutineHandle cdTicker_;  ///< `OnCDTicker`
};

}  // namespace wendle
