// One campaign: base row, server record and the questions of the campaign screens.
#include "battle/campaign/CampaignData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/ports/RedDotPort.h"
#include "battle/campaign/CampaignMgr.h"
#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Joins a campaign's config row with the player's server record and answers questions about
// stages, scores, time and rewards from the two. SetServerData takes in a record, hands its
// current stage to the intelligence data and finds the activity row. Stage look-ups start from
// `curStage`, counted from 0, and are range-checked, so a missing record or short list yields an
// empty or default value. GetPlayGroup pairs plays with groups by position, and its result selects
// fix and intelligence rows. UpdateRedDot covers the current stage, GetUnCompleteTask the earlier
// ones.
template <class T>
const T* AtOrNull(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// A mustering with units whose settlement time has come (less than a second left).
bool IsSettled(const CJsonCampaignStageData& stage, int64_t now) {
    // A settlement time of 1000 is not reached at 999, where 1 is left, but is at 1000. A time of
    // 0 or a mustering without units never counts.
    return stage.gatheringUnitsSettlementTime >= 1 && stage.gatheringUnitNum >= 1 &&
           stage.gatheringUnitsSettlementTime - now < 1;
}

}  // namespace

// `ID` is declared before `_locCfg`, so it is read from the pointer before the pointer is moved
// from. Keep that order in the class.
CampaignData::CampaignData(std::shared_ptr<JCCampaignBaseData> locCfg, std::shared_ptr<CJsonCampain> svrData)
    : ID(locCfg->id),
      LoadingRoot(kLoadingRoot),
      _locCfg(std::move(locCfg)),
      _intelligenceData(std::make_unique<CampaignIntelligenceData>()) {
    // This uses `_intelligenceData`, so it has to run after the initializers have created it.
    SetServerData(std::move(svrData));
}

void CampaignData::SetServerData(std::shared_ptr<CJsonCampain> svrData) {
    _svrData = std::move(svrData);
    if (!_svrData) {
        _intelligenceData->SetServerData(nullptr);
        return;
    }
    // CurStageData reads the record just stored, so the assignment must come first. The stage is
    // handed over only here: a later change of `curStage` inside the same record does not reach
    // the intelligence data until this method runs again.
    _intelligenceData->SetServerData(CurStageData());
    // Cleared before the look-up, so that a missing table or row does not leave the previous
    // activity in place.
    _locActivityCfg.reset();
    if (auto table = JCManager::Instance()->GetConfig<JCCampaignActivity>()) {
        if (const JCCampaignActivityData* row = table->GetCfg(_svrData->activityID)) {
            // The handle points at the row but shares ownership of the table, which keeps the row
            // valid.
            _locActivityCfg = std::shared_ptr<const JCCampaignActivityData>(table, row);
        }
    }
}

void CampaignData::Reset() {
    SetServerData(nullptr);
    // SetServerData keeps the activity row when given null, so it has to be dropped separately.
    _locActivityCfg.reset();
}

const std::string* CampaignData::Extra(std::string JCCampaignBaseDataEx::*member) const {
    // The pointer leads into the config row and is null when the row has no extra data; the public
    // getters return copies instead.
    return _locCfg->extraData ? &((*_locCfg->extraData).*member) : nullptr;
}

std::string CampaignData::Name() const {
    const std::string* name = Extra(&JCCampaignBaseDataEx::name);
    return name && !name->empty() ? Localization::GetText(*name) : std::string();
}

std::shared_ptr<CJsonCampaignStageData> CampaignData::CurStageData() const {
    if (!_svrData || _svrData->campaignStage.empty()) {
        return nullptr;
    }
    const int32_t cur = _svrData->curStage;
    // `campaignStage` is looked up by stage index as its key. An index within the count can still
    // be missing, which gives null below.
    if (cur < 0 || static_cast<size_t>(cur) >= _svrData->campaignStage.size()) {
        return nullptr;
    }
    const auto* found = _svrData->campaignStage.Find(cur);
    return found ? *found : nullptr;
}

int32_t CampaignData::SelfPoint() const {
    const auto stage = CurStageData();
    return stage ? stage->score : 0;
}

int32_t CampaignData::MaxPoint() const {
    const auto& points = _locCfg->points;
    const int32_t cur = CurSvrStage();
    if (points.empty() || cur < 0) {
        return 0;
    }
    // With targets {100, 250, 400}, stage 1 gives 250 and stage 7 gives the last, 400. Without a
    // record the stage reads as 0, so the result is 100.
    return static_cast<size_t>(cur) < points.size() ? points[static_cast<size_t>(cur)] : points.back();
}

std::string CampaignData::VideoUrl() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::video);
    return text ? *text : std::string();
}
std::string CampaignData::scienceVideoUrl() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::sciencevideo);
    return text ? *text : std::string();
}
std::string CampaignData::MapResDir() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::mapResDir);
    return text ? *text : std::string();
}
std::string CampaignData::OpenDes() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::opendes);
    return text ? *text : std::string();
}
std::string CampaignData::OpenIcon() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::openicon);
    return text ? *text : std::string();
}
std::string CampaignData::BombBackground() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::bomb_background);
    return text ? *text : std::string();
}
std::string CampaignData::LoadingImage() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::loading);
    return text ? *text : std::string();
}
std::string CampaignData::LoadingIcon() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::loadinglogo);
    return text ? *text : std::string();
}
std::string CampaignData::BombIndex() const {
    const std::string* text = Extra(&JCCampaignBaseDataEx::bomb);
    return text && !text->empty() ? *text : std::string("1");
}

std::vector<int32_t> CampaignData::StagePlay() const {
    if (!_svrData) {
        return {};
    }
    const auto* plays = AtOrNull(_locCfg->games, _svrData->curStage);
    return plays ? *plays : std::vector<int32_t>();
}

std::vector<int32_t> CampaignData::StagePlayGroup() const {
    if (!_svrData) {
        return {};
    }
    const auto* groups = AtOrNull(_locCfg->games_group, _svrData->curStage);
    return groups ? *groups : std::vector<int32_t>();
}

int32_t CampaignData::ShopGroup() const {
    if (!_svrData) {
        return 0;
    }
    const auto* group = AtOrNull(_locCfg->shop_group, _svrData->curStage);
    return group ? *group : 0;
}

std::string CampaignData::StageDesc() const {
    if (!IsActive()) {
        return {};
    }
    // Returns the text key itself, unlike StageInfo, which returns localized text.
    const std::string* key = AtOrNull(_locCfg->stepdes(), CurStage() - 1);
    return key ? *key : std::string();
}

std::string CampaignData::StageInfo() const {
    // Without a record CurStage() is 1, so this falls to the first stage's text; there is no
    // IsActive check here.
    const std::string* key = AtOrNull(_locCfg->steplongdes(), CurStage() - 1);
    return key ? Localization::GetText(*key) : std::string();
}

bool CampaignData::IsActive() const { return _svrData && _svrData->id >= 0 && _svrData->curStage >= 0; }

std::string CampaignData::GetStageName(int32_t stage) const {
    if (const std::string* key = AtOrNull(_locCfg->stepname(), stage)) {
        return Localization::GetText(*key);
    }
    return Localization::GetText("campaign_text_123", CurStage());
}

bool CampaignData::IsPlayActive(int32_t funcID) const {
    // StagePlay returns a new vector on each call, so one local copy must supply both iterators.
    const auto plays = StagePlay();
    return std::find(plays.begin(), plays.end(), funcID) != plays.end();
}

int32_t CampaignData::GetPlayGroup(int32_t funcID) const {
    const auto plays = StagePlay();
    // Searching from the back finds the last listing. For plays {2, 5, 2} and id 2, `last` is at
    // rbegin, so the position is 3 - 1 = 2; for id 5 it is 2 - 1 = 1.
    const auto last = std::find(plays.rbegin(), plays.rend(), funcID);
    if (last == plays.rend()) {
        return -1;
    }
    const auto position = static_cast<int32_t>(plays.rend() - last) - 1;
    // Kept in a local because `group` points into it.
    const auto groups = StagePlayGroup();
    const auto* group = AtOrNull(groups, position);
    return group ? *group : -1;
}

int32_t CampaignData::StageProcess() const {
    const int32_t target = MaxPoint();
    // MaxPoint gives 0 when the row has no targets; leaving here avoids dividing by it.
    if (target == 0) {
        return 0;
    }
    // The ratio is taken in single precision as the screens show it, then rounded to two
    // decimals (ties to even, the default rounding mode) before the percentage is cut.
    const float ratio = static_cast<float>(Point()) / static_cast<float>(target) * 100.0f;
    // A score of 1 out of 3 gives 33.33 and then 33. Rounding can also carry into the next
    // percent: 199999 out of 200000 is 99.9995, which becomes 100.00 and so 100.
    const double rounded = std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0;
    // Checked before the cast, because converting a non-finite or out-of-range double to an
    // integer is undefined. Scores above the target are not capped at 100.
    if (!std::isfinite(rounded) || rounded >= static_cast<double>(std::numeric_limits<int32_t>::max()) ||
        rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return 0;
    }
    return static_cast<int32_t>(std::trunc(rounded));
}

int32_t CampaignData::GetRemainingTime() const {
    if (!_locActivityCfg) {
        return 0;
    }
    const auto start = Utility::ParseExactLocal(_locActivityCfg->startTime);
    if (!start) {
        eng::Logger::Write(eng::LogType::Error, "campaign activity " + std::to_string(_locActivityCfg->id) +
                                                    " has a start time that does not parse: " + start.error());
        return 0;
    }
    // The current stage ends at the start time plus the durations of all stages up to and
    // including it. With start 10000, durations {3600, 7200} and `curStage` 1, the end is 20800:
    // 800 left at 20000, -200 at 21000. Stages beyond the list add nothing.
    int64_t end = Utility::GetTimestamp(*start);
    const auto& durations = _locCfg->durationTime;
    for (int32_t i = 0; i < CurStage() && static_cast<size_t>(i) < durations.size(); ++i) {
        end += durations[static_cast<size_t>(i)];
    }
    const int64_t left = end - Utility::GetServerTime();
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::vector<const JCCampaignFixData*> CampaignData::GetFixMission() const {
    auto table = JCManager::Instance()->GetConfig<JCCampaignFix>();
    // When play 2 is not open in the current stage, the table is asked for group -1.
    return table ? table->GetMission(GetPlayGroup(2)) : std::vector<const JCCampaignFixData*>();
}

bool CampaignData::IsHaveFixMission() const {
    const auto stage = CurStageData();
    // State 2 is the one UpdateRedDot counts for the repair badge; here state 1 is accepted as
    // well.
    return stage && stage->repairTask && (stage->repairTask->state == 1 || stage->repairTask->state == 2);
}

std::shared_ptr<CJsonCampaignTaskItemData> CampaignData::GetFixingMission(int32_t missionID) const {
    const auto stage = CurStageData();
    return stage && stage->repairTask && stage->repairTask->id == missionID ? stage->repairTask : nullptr;
}

eng::Vector3 CampaignData::GetCurStageFocus() const {
    // Without a record this is the first stage's focus; the zero vector is returned only when the
    // list has no entry for the stage.
    const auto* focus = AtOrNull(_locCfg->stageFocus(), CurSvrStage());
    return focus ? *focus : eng::Vector3(0.0f, 0.0f, 0.0f);
}

std::vector<const JCCampaignIntelligenceData*> CampaignData::GetIntelligence() const {
    auto table = JCManager::Instance()->GetConfig<JCCampaignIntelligence>();
    return table ? table->GetIntelligence(GetPlayGroup(5)) : std::vector<const JCCampaignIntelligenceData*>();
}

void CampaignData::UpdateRedDot(int32_t curFuncID) const {
    // The counts start at 0 and are written below in every case, so an inactive campaign clears
    // its old badges instead of leaving them.
    int32_t repair = 0;
    int32_t tasks = 0;
    int32_t mustering = 0;
    if (_svrData && IsActive()) {
        const auto* found = _svrData->campaignStage.Find(CurSvrStage());
        if (found && *found) {
            const CJsonCampaignStageData& stage = **found;
            repair = stage.repairTask && stage.repairTask->state == 2 ? 1 : 0;
            for (const auto& [id, task] : stage.tasks) {
                // The dispatch badge is a true count, while the repair and mustering badges are 0
                // or 1.
                tasks += task && task->state == 2 ? 1 : 0;
            }
            mustering = IsSettled(stage, Utility::GetServerTime()) ? 1 : 0;
        }
    }
    auto redDots = RedDotPort::Current();
    redDots->UpdateRedDotInfo(curFuncID, "2", repair);
    redDots->UpdateRedDotInfo(curFuncID, "3", tasks);
    redDots->UpdateRedDotInfo(curFuncID, "1", mustering);
}

void CampaignData::UpdateRedDot() const { UpdateRedDot(CampaignMgr::Instance()->GetCurCampaignFuncID()); }

std::vector<CampaignTaskRewardData> CampaignData::GetUnCompleteTask() const {
    std::vector<CampaignTaskRewardData> list;
    if (!_svrData) {
        return list;
    }
    // Read once, so all stages are judged against the same moment.
    const int64_t now = Utility::GetServerTime();
    for (const auto& [index, stage] : _svrData->campaignStage) {
        // Only stages before the current one are kept: with `curStage` 2, those at index 0 and 1.
        // The current stage's rewards are shown through UpdateRedDot.
        if (!stage || index >= _svrData->curStage) {
            continue;
        }
        if (stage->repairTask && stage->repairTask->state == 2) {
            list.push_back({stage->repairTask->id, index, 2});
        }
        for (const auto& [id, task] : stage->tasks) {
            if (task && task->state == 2) {
                list.push_back({task->id, index, 3});
            }
        }
        // One stage can add several entries: a repair and two tasks in state 2 plus a settled
        // mustering make four, and GetTaskRedDotCount counts each of them.
        if (IsSettled(*stage, now)) {
            list.push_back({0, index, 1});
        }
    }
    return list;
}

}  // namespace wendle
