// One player row of the campaign's stage ranking.
#include "battle/campaign/ui/info/CampaignRankRow.h"

#include "engine/ui/Text.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// The row's widgets: the place, the name and the score.
const BindTable<CampaignRankRow>& CampaignRankRow::Bindings() {
    static const BindTable<CampaignRankRow> table = {
        Bind::Text("txtRank", &CampaignRankRow::rank_),
        Bind::Text("txtName", &CampaignRankRow::name_),
        Bind::Text("txtScore", &CampaignRankRow::score_),
    };
    return table;
}

void CampaignRankRow::Show(int32_t rank, const std::string& name, int64_t score) {
    widget_show::SetText(rank_.get(), std::to_string(rank + 1));
    widget_show::SetText(name_.get(), name);
    widget_show::SetText(score_.get(), std::to_string(score));
}

}  // namespace wendle
