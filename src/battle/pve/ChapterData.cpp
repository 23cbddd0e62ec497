// One PvE chapter and its levels.
#include "battle/pve/ChapterData.h"

#include <algorithm>
#include <utility>

#include "battle/pve/ChapterLevelsData.h"
#include "config/tables/JCStageLevel.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {
namespace {

// The row of stage level `level` in its group: the row at index level - 1, when there is one.
std::shared_ptr<const PVEStageData> StageRow(const std::shared_ptr<const JCPVEStage>& stages, int32_t group,
                                             int32_t level) {
    if (!stages) {
        return nullptr;
    }
    const std::vector<PVEStageData>* rows = stages->pve_stage.Find(group);
    // Stage levels count from 1, so level 3 reads index 2. Level 0 has to be turned away here,
    // because the subtraction below would otherwise wrap to a huge index.
    if (!rows || level < 1 || static_cast<size_t>(level) > rows->size()) {
        return nullptr;
    }
    // The returned pointer aims at one row but shares ownership of the whole table, so a level
    // that keeps its row also keeps the table alive and nothing is copied.
    return std::shared_ptr<const PVEStageData>(stages, &(*rows)[static_cast<size_t>(level) - 1]);
}

}  // namespace

ChapterData::ChapterData(std::shared_ptr<const JCPVEChapterData> localCfg, const LevelRows& levelRows,
                         const std::shared_ptr<const JCPVEStage>& stages, int32_t svrData)
    : _localCfg(std::move(localCfg)) {
    for (const auto& row : levelRows) {
        if (!row) {
            continue;
        }
        _levels.push_back(std::make_shared<ChapterLevelsData>(
            row, StageRow(stages, row->pve_stage_group, row->pve_stage_level), svrData));
    }
    // Taken before the sort, so the group is that of the first non-null row in config order, not
    // of the lowest stage level.
    if (!_levels.empty()) {
        StageGroup = _levels.front()->StageGroup();
    }
    std::stable_sort(_levels.begin(), _levels.end(),
                     [](const auto& a, const auto& b) { return a->StageLevel() < b->StageLevel(); });
    // Each level already received this value when it was made; this call is needed for the totals,
    // `Process` and the chapter's completion, which can only be counted once the list is full.
    SetSvrData(svrData);
}

ChapterData::~ChapterData() = default;

int32_t ChapterData::GroupID() const { return _localCfg ? _localCfg->group() : 0; }
int32_t ChapterData::ChapterID() const { return _localCfg ? _localCfg->id : 0; }
std::string ChapterData::Title() const { return _localCfg ? Localization::GetText(_localCfg->name()) : std::string(); }
std::string ChapterData::Icon() const { return _localCfg ? _localCfg->icon() : std::string(); }
std::string ChapterData::SmallIcon() const { return _localCfg ? _localCfg->smallIcon() : std::string(); }
std::string ChapterData::Desc() const { return _localCfg ? Localization::GetText(_localCfg->desc()) : std::string(); }

std::shared_ptr<ChapterLevelsData> ChapterData::GetLevelsData(int32_t levelsID) const {
    for (const auto& level : _levels) {
        if (level->LevelsID() == levelsID) {
            return level;
        }
    }
    return nullptr;
}

// Relies on the ascending order set in the constructor. With stage levels 4, 5, 6 and a current
// level of 5, only the first is complete and the result is 2. At 7 all are complete and the result
// is 3, the same as when only the last is open, so `IsComplete` is what tells the two apart.
int32_t ChapterData::GetUnCompleteLevels() const {
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (!_levels[i]->IsComplete()) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return LevelsCount();
}

void ChapterData::SetSvrData(int32_t v) {
    _svrData = v;
    // Without a chapter row the value is stored but the levels and totals keep their earlier
    // state.
    if (!_localCfg) {
        return;
    }
    Process = 0;
    for (const auto& level : _levels) {
        level->SetSvrData(v);
        Process += level->IsComplete() ? 1 : 0;
    }
    _chapterComplete = Process == LevelsCount();
}

}  // namespace wendle
