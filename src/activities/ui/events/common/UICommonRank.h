// The rank page of an event dialog: the top players of one ranking, the own score and the host's reward view.
#pragma once

#include <cstdint>
#include <functional>

#include "activities/ui/events/common/EventPage.h"
#include "app/ports/CommonEventPagePorts.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class UIXmasRankItem;
enum class ERankType : int32_t;

/// Requests its ranking each time it is shown and refills from the rank manager's cache on any rank reply.
class UICommonRank : public EventPage, public CommonRankPage {
public:
    // ---- layout fields ----
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<UIXmasRankItem> _rankItem;  ///< row template
    eng::Ref<eng::Button> _btnReward;
    eng::Ref<eng::Text> _txtEmpty;
    eng::Ref<eng::SceneObject> _goScore;  ///< may be absent
    eng::Ref<eng::Button> _btnScoreIcon;  ///< may be absent
    eng::Ref<eng::Text> _txtScore;

    static constexpr int32_t kPointsKind = 71;  ///< `TYPE_POINTS`: the score item's kind

    ~UICommonRank() override;

    /// Stores the ranking and the battle group of the own score, then requests the ranking.
    void SetRankType(ERankType rankType, int32_t battleType);
    /// The same, for hosts that hold the ranking as its number.
    void SetRankType(int32_t rankType, int32_t battleType) override;
    /// Whether the own score shows and the score item's id; both take effect at the next list update.
    void SetSelfScore(bool selfScore, int32_t scoreId) override;
    /// The host's handler of the reward button (may be empty).
    void SetRewardClick(std::function<void()> onRewardClick) override;
    /// Hides the own score and requests the ranking.
    void UpdateUI();

protected:
    void Awake() override;
    void OnShow() override;

private:
    void OnRankSuccess();
    void OnClickScoreIcon();

    bool _selfScore = false;
    int32_t _scoreId = 0;
    ERankType _rankType{};
    int32_t _battleType = 0;
    std::function<void()> _onRewardClick;
};

}  // namespace wendle
