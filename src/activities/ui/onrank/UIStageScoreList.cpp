// The stage score rules dialog: its layout, the stage header and countdown, the rule rows and the detail.
#include "activities/ui/onrank/UIStageScoreList.h"

#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/onrank/ScoreRuleListImpl.h"
#include "activities/ui/onrank/UIOnRankActivity.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "activities/ui/onrank/UIScoreItemDetail.h"
#include "activities/ui/onrank/UIScoreListItem.h"
#include "config/JCManager.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using Status = UIStageBtnCtr::TabBtnStatus;

using widget_show::SetText;

}  // namespace

// Draws the score rules of one stage on top of the shared rule list base, instantiated here for
// this dialog and its row type. OnUIEnable copies the payload into the members, and
// RefreshStagePanel derives the header, the countdown target and the rows from them. The rank type
// picks the stage and its activity row, the status picks start or end as the target, and the task
// group picks the rules.
template class ScoreRuleList<UIStageScoreList, UIScoreListItem>;

void UIStageScoreList::RegisterClass() {
    RegisterBoundWithHints<UIStageScoreList, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIStageScoreList::OnUIEnable() {
    // The base is enabled before the payload is checked, so OnUIDisable has its counterpart even
    // when the payload is missing and nothing is drawn.
    ScoreRuleList::OnUIEnable();
    const StageScoreArguments* args = Payload<StageScoreArguments>();
    if (!args) {
        DebugLogger::LogError("传入参数错误");
        return;
    }
    _curRankType = args->rankType;
    SetTaskGroupId(args->taskGroup);
    _curStatus = args->status;
    RefreshStagePanel();
}

void UIStageScoreList::OnUIDisable() {
    ScoreRuleList::OnUIDisable();
    remain_.Stop();
}

void UIStageScoreList::RefreshStagePanel() {
    const int32_t stage = UIOnRankResultList::RankType2Stage(_curRankType);
    const auto ids = UIOnRankActivity::StageActivityID();
    const JCActivityData* row = nullptr;
    // Stages count from 1 and the ids from 0, so stage 1 reads ids[0]. Stage 0, from a rank type
    // that names no stage, must not reach the index.
    if (stage >= 1 && static_cast<size_t>(stage) <= ids.size()) {
        row = ActivityMgr::Instance()->GetConfigFromId(ids[static_cast<size_t>(stage - 1)]);
    } else if (!stageZeroLogged_) {
        stageZeroLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "UIStageScoreList: rank type " +
                                                    std::to_string(static_cast<int32_t>(_curRankType)) +
                                                    " names no stage; the countdown has no row");
    }
    // Stages 1 to 4 use the keys onRankTip_8 to onRankTip_11.
    SetText(StageName(), Localization::GetText("onRankTip_" + std::to_string(stage + 7)));
    int64_t target = 0;
    if (_curStatus == Status::opening) {
        SetText(TimeType(), Localization::GetText("onRankTip_69"));
        // A running stage counts down to its end: a start of 1000 and a duration of 30 give 1000 +
        // 30 * 60 = 2800. The duration is widened first, so the product can't overflow 32 bits.
        target = row ? row->startTime + int64_t{row->durationTime} * 60 : 0;
    } else if (_curStatus == Status::unOpen) {
        SetText(TimeType(), Localization::GetText("onRankTip_68"));
        // A stage that has not begun counts down to its start.
        target = row ? row->startTime : 0;
    } else if (_curStatus == Status::finished) {
        SetText(TimeType(), "");
    }
    // The target stays 0 for a finished stage or one without an activity row.
    UpdateRemainTime(target);
    UpdateScoreList();
}

void UIStageScoreList::UpdateRemainTime(int64_t dataEndTime) {
    remain_.Start(Time(), dataEndTime, [](int32_t seconds) { return Utility::ToDHM(seconds); });
}

void UIStageScoreList::UpdateScoreList() {
    // Rows a layout left under the content (other than the template) go as well as the last fill's.
    DropLeftoverRows();
    // The local pointer holds the table while the collected row pointers point into it. A missing
    // table or group leads to an empty fill.
    const std::shared_ptr<JCTopRank> table = JCManager::Instance()->GetConfig<JCTopRank>();
    const auto* groups = table ? table->toprank.Find(TaskGroupId()) : nullptr;
    std::vector<const JCTopRankData*> rows;
    // Only a group of exactly one sub-map lists its rows.
    if (groups && groups->size() == 1) {
        for (const auto& [sub, entries] : *groups) {
            // Bound by reference, so the address taken below is that of the table's entry and not
            // of a loop copy.
            for (const auto& [id, entry] : entries) {
                rows.push_back(&entry);
            }
        }
    }
    FillRows(std::move(rows));
}

// Closing goes through the event as well, with false and empty texts, instead of touching the
// bubble directly.
void UIStageScoreList::OnDetailMaskClick() { FireEvent(CEvent::ShowScoreItemDetail(false, "", "", eng::Vector3{})); }

}  // namespace wendle
