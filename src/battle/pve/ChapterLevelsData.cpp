// One level of a PvE chapter.
#include "battle/pve/ChapterLevelsData.h"

#include <utility>

#include "config/tables/JCStageLevel.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

ChapterLevelsData::ChapterLevelsData(std::shared_ptr<const JCPVEChapterLevelsData> levelsCfg,
                                     std::shared_ptr<const PVEStageData> stageCfg, int32_t svrData)
    : _levelsCfg(std::move(levelsCfg)), _stageCfg(std::move(stageCfg)) {
    // A virtual call made during construction stays in this class, and so does the `StageLevel()`
    // call inside it. A subclass that overrides either one must apply the value again in its own
    // constructor.
    ChapterLevelsData::SetSvrData(svrData);
}

ChapterLevelsData::~ChapterLevelsData() = default;

const PVEStageData* ChapterLevelsData::StageCfg() const { return _stageCfg.get(); }
int32_t ChapterLevelsData::LevelsID() const { return _levelsCfg ? _levelsCfg->ID : 0; }
int32_t ChapterLevelsData::StageLevel() const { return _levelsCfg ? _levelsCfg->pve_stage_level : 0; }
int32_t ChapterLevelsData::StageGroup() const { return _levelsCfg ? _levelsCfg->pve_stage_group : 0; }
std::string ChapterLevelsData::Name() const {
    return _levelsCfg ? Localization::GetText(_levelsCfg->name()) : std::string();
}
std::string ChapterLevelsData::Icon() const { return _levelsCfg ? _levelsCfg->icon() : std::string(); }

void ChapterLevelsData::SetSvrData(int32_t v) {
    _svrData = v;
    // The comparison is strict: at a current level of 5, stage level 4 is complete and 5 is still
    // open. Without a level row the stage level reads 0, so any positive value counts as complete.
    _isComplete = StageLevel() < v;
}

}  // namespace wendle
