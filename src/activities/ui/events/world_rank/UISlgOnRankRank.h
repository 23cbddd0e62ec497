// The world-map ranking page: the top 50 with the reserved top places, the own place, score and reward, the grand
// prize and the time left, and the buttons to the reward list and the score rules.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/world_rank/SlgOnRankTime.h"
#include "activities/ui/onrank/OnRankAwardStrip.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UISlgOnRankItem;
struct CJsonPlayerBase;
enum class ERankType : int32_t;

/// Tab 0 of the event dialog; its widgets are found by name under it on creation. It follows the rank replies
/// while shown and counts down from each `Refresh`.
class UISlgOnRankRank : public EventPage {
public:
    static constexpr int32_t kRankRows = 50;  ///< the places asked for

    ~UISlgOnRankRank() override;

    /// Asks for the ranking, shows the grand prize and restarts the countdown of `activityRank` (the ranking config).
    void Refresh(const JCActivityData& activityRank);
    /// `_OnRewardClick`: the reward list with this page's rank type, empty places and config.
    void OnRewardClick();
    /// `_OnScoreClick`: the score rules of this page's config.
    void OnScoreClick();

    /// The shown list of `entries` with `topCount` reserved places for scores of `minScore` or more: the qualifying
    /// leaders, empty rows up to `topCount`, then the other entries; `addEmpty` gets the number of empty rows.
    [[nodiscard]] static std::vector<std::shared_ptr<CJsonPlayerBase>> ShownList(
        const std::vector<std::shared_ptr<CJsonPlayerBase>>& entries, int32_t topCount, int64_t minScore,
        int32_t& addEmpty);

    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& Shown() const { return shown_; }
    [[nodiscard]] int32_t AddEmpty() const { return _addEmpty; }
    [[nodiscard]] const onrank::AwardCells& AwardList() const { return _awardList; }
    [[nodiscard]] ScrollViewFiller* List() const { return _svf.get(); }
    [[nodiscard]] const SlgOnRankTime& Countdown() const { return remain_; }
    [[nodiscard]] int32_t ListBuilds() const { return builds_; }

    /// True once the page type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    void OnShow() override;
    void OnHide() override;

private:
    void RebuildList();
    void RefreshOwn();

    eng::Ref<eng::SceneObject> _txtNullTip;
    eng::Ref<ScrollViewFiller> _svf;
    eng::Ref<UISlgOnRankItem> _rankItem;
    ERankType _curRankType{};
    eng::Ref<eng::Text> _txtAllEndTime;
    eng::Ref<eng::Image> _imgAwardIcon;
    eng::Ref<eng::Text> _txtAwardName;
    eng::Ref<eng::Text> _txtSelfRank;
    eng::Ref<eng::Text> _txtSelfScore;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _goAwardItem;
    onrank::AwardCells _awardList;
    JCActivityData _activityData;
    int32_t _addEmpty = 0;
    SlgOnRankTime remain_;                                 ///< `_remainTime` and its task
    std::vector<std::shared_ptr<CJsonPlayerBase>> shown_;  ///< the rows of the last list built
    int32_t builds_ = 0;                                   ///< lists built
    bool refreshed_ = false;                               ///< `Refresh` ran: the own place has a config
};

}  // namespace wendle
