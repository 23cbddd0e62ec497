// One threshold row of the campaign's score rewards.
#include "battle/campaign/ui/info/CampaignScoreRow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The row's widgets: the icon (a press opens the reward preview) and the score.
const BindTable<CampaignScoreRow>& CampaignScoreRow::Bindings() {
    static const BindTable<CampaignScoreRow> table = {
        Bind::OnClick("btnProcessIcon", &CampaignScoreRow::OnClickIcon),
        Bind::Text("txtScore", &CampaignScoreRow::score_),
    };
    return table;
}

void CampaignScoreRow::SetScore(int32_t score) {
    eng::Text* text = score_.get();
    if (!text) {
        return;
    }
    text->SetText(std::to_string(score));
    if (eng::SceneObject* parent = text->GameObject().parent()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(parent));
    }
}

void CampaignScoreRow::OnClickIcon() {
    if (onIcon_) {
        onIcon_();
    }
}

}  // namespace wendle
