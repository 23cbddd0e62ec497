// The score rewards of the current stage.
#include "battle/campaign/ui/info/UICampaignScoreCom.h"

#include <any>
#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/ui/info/CampaignScoreRow.h"
#include "config/JCManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignScoreCom;

// Draws one reward row per score threshold of the current stage and a bar showing how far the
// player's score has come. Show stores the campaign and runs InitRewardData, which picks the
// stage's reward group, copies its config rows into _showInfo and hands over to ShowPreviewList.
// That method reuses rows from _listItem, makes the ones still lacking, and collects the
// thresholds that Fill turns into the bar's amount. A click on a row comes back through
// GoRewardPreview, which reads the campaign held at that moment.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignScoreCom", {MemberComponentRef<eng::Image, &T::_imgProcess>("_imgProcess", "Image"),
                                             MemberObjectRef<&T::_goRewardTemp>("_goRewardTemp"),
                                             MemberObjectRef<&T::_goRewardContent>("_goRewardContent")});
}

// The flag exists for its initialiser's side effect: it hands RegisterFields to the type table
// during static initialisation, before any layout needs these fields.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

// The score a row asks for is the first entry of its rank list. An empty list gives 0, which keeps
// front() off an empty vector.
int32_t Threshold(const JCRankRewardData& row) { return row.rank.empty() ? 0 : row.rank.front(); }

}  // namespace

void UICampaignScoreCom::RegisterClass() {}

void UICampaignScoreCom::Show(const std::shared_ptr<CampaignData>& data) {
    _campaignData = data;
    InitRewardData();
}

void UICampaignScoreCom::InitRewardData() {
    if (!_campaignData) {
        return;
    }
    const std::vector<int32_t>& groups = _campaignData->ScoreReward();
    const int32_t s = _campaignData->CurSvrStage();
    // The stage is an index into the groups, so three groups allow stages 0 to 2. The negative
    // case must be ruled out before the cast to size_t below, which would turn it into a huge
    // index.
    if (s < 0 || s >= static_cast<int32_t>(groups.size())) {
        return;
    }
    // Cleared before the config lookup, so a missing table leaves an empty list: ShowPreviewList
    // then hides every row and sets the bar to 0 instead of keeping the previous stage's rewards.
    _showInfo.clear();
    if (const auto rewards = JCManager::Instance()->GetConfig<JCRankReward>()) {
        const auto rows = rewards->GetRewardCfg(groups[static_cast<size_t>(s)]);
        _showInfo.assign(rows.begin(), rows.end());
    }
    ShowPreviewList();
}

// Each of the n thresholds is worth 1/n of the bar however far apart they are. With thresholds 100
// and 300 and a score of 200, the first adds 0.5 and the second adds half of its 0.5, giving 0.75.
// The part-filled step measures from the previous list entry, so the thresholds need to be in
// ascending order. An empty list skips the loop and gives 0.
float UICampaignScoreCom::Fill(const std::vector<int32_t>& thresholds, int32_t p) {
    const float n = static_cast<float>(thresholds.size());
    const auto score = static_cast<float>(p);
    float fill = 0;
    float prev = 0;
    for (const int32_t threshold : thresholds) {
        const auto t = static_cast<float>(threshold);
        if (score >= t) {
            fill += 1.0f / n;
        } else if (score > 0 && prev <= score && score < t) {
            // The divisor cannot be zero here: prev <= score and score < t together mean that prev
            // is below t.
            fill += (1.0f / n) * (1.0f - (t - score) / (t - prev));
        }
        prev = t;
    }
    return fill;
}

void UICampaignScoreCom::ShowPreviewList() {
    // All rows are hidden first and the needed ones shown again below, so going from five rewards
    // to three leaves the last two rows hidden for later use.
    for (UILink* row : _listItem) {
        widget_show::SetShown(row, false);
    }
    std::vector<int32_t> thresholds;
    for (size_t i = 0; i < _showInfo.size(); ++i) {
        const int32_t t = Threshold(_showInfo[i]);
        // Collected before the row is looked up, so the bar counts this threshold even when no row
        // can be shown for it.
        thresholds.push_back(t);
        UILink* row = i < _listItem.size() ? _listItem[i] : nullptr;
        if (!row && _goRewardTemp && _goRewardContent) {
            eng::SceneObject* made = eng::Instantiate(*_goRewardTemp, &_goRewardContent->transform());
            row = made ? made->GetComponent<UILink>() : nullptr;
            if (row) {
                // Set once, when the row is made. Reused rows need no new callback because
                // GoRewardPreview looks up the campaign and stage at click time.
                made->AddComponent<CampaignScoreRow>()->Init([this] { GoRewardPreview(); });
                _listItem.push_back(row);
            }
        }
        if (!row) {
            continue;
        }
        widget_show::SetShown(row, true);
        if (CampaignScoreRow* item = row->GameObject().GetComponent<CampaignScoreRow>()) {
            item->SetScore(t);
        }
    }
    if (eng::Image* fill = _imgProcess.get()) {
        fill->SetFillAmount(_campaignData ? Fill(thresholds, _campaignData->SelfPoint()) : 0.0f);
    }
}

void UICampaignScoreCom::GoRewardPreview() {
    if (!_campaignData) {
        return;
    }
    // The arguments are matched by position: campaign id, 1, current stage. Each std::any keeps
    // its exact type, so changing one here also changes what a reader has to cast to.
    CampaignFuncMgr::Instance()->Jump(
        1006, {std::any(_campaignData->ID), std::any(1), std::any(_campaignData->CurSvrStage())});
}

}  // namespace wendle
