// The world-map ranking's reward list: the rewards of every place range, the player's own place, score and reward,
// and the time left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "activities/ui/onrank/RankRemainTime.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UISlgOnRankRewardItem;
template <class Owner>
struct BoundWidget;
enum class ERankType : int32_t;

/// Opened by the ranking page with an `InputData` payload; its close button disposes it.
class UISlgOnRankRewardList final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/SlgOnRank/UISlgOnRankList";  ///< layout
    static constexpr int32_t kUnrankedPlace = 10000;  ///< the place whose reward an unranked player is shown

    /// The open payload.
    struct InputData {
        ERankType rankType{};
        JCActivityData activityData;  ///< the ranking activity's config; its `ActivityType` is the reward group
        int32_t addEmpty = 0;         ///< the reserved top places the ranking page left empty
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Rebuilds the countdown, the reward rows and the own part from the input.
    void RefreshPanel();

    [[nodiscard]] const std::vector<std::shared_ptr<const JCRankRewardData>>& RewardRows() const { return _rows; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] ScrollViewFiller* List() const { return _scrollViewFiller.get(); }

    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgOnRankRewardList>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void RefreshOwn();

    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::SceneObject> _goList;
    eng::Ref<UISlgOnRankRewardItem> _goItem;
    eng::Ref<eng::Text> _txtRankNum;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::SceneObject> _txtTip;
    eng::Ref<ScrollViewFiller> _scrollViewFiller;
    eng::Ref<eng::SceneObject> _goAwardList;
    eng::Ref<eng::SceneObject> _goAwardItem;
    int32_t _addEmpty = 0;
    ERankType _curRankType{};
    JCActivityData _activityData;
    std::vector<std::shared_ptr<const JCRankRewardData>> _rows;  ///< the group's rows, as the list shares them
    onrank::AwardCells _awardList;
    RankRemainTime remain_;
};

}  // namespace wendle
