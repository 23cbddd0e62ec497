// One threshold row of the campaign's score rewards: its score and the icon that opens the reward preview.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Added by `UICampaignScoreCom` to each row it makes from the layout's row template, whose own link names the row's
/// widgets; it binds them from its table once.
class CampaignScoreRow final : public BoundComponent<CampaignScoreRow> {
public:
    /// Binds the row (before it is first shown) and makes a press on its icon call `onIcon`.
    void Init(std::function<void()> onIcon) {
        BindOnce();
        onIcon_ = std::move(onIcon);
    }
    /// Shows `score` and lays the score's holder out again for its new width.
    void SetScore(int32_t score);

    [[nodiscard]] eng::Text* Score() const { return score_.get(); }

private:
    friend BoundComponent<CampaignScoreRow>;
    /// The row's widgets and what it binds to them.
    static const BindTable<CampaignScoreRow>& Bindings();
    void OnClickIcon();

    eng::Ref<eng::Text> score_;     ///< the threshold's score
    std::function<void()> onIcon_;  ///< the host's reward preview
};

}  // namespace wendle
