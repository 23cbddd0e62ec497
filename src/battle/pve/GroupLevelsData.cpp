// A PvE level made from a stage row.
#include "battle/pve/GroupLevelsData.h"

#include <utility>

#include "config/tables/JCStageLevel.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

GroupLevelsData::GroupLevelsData(std::shared_ptr<const PVEStageData> stageCfg, int32_t svrData)
    : ChapterLevelsData(nullptr, std::move(stageCfg), svrData) {
    // The base constructor had no level row and so compared against stage level 0. For a row of
    // level 5 and a value of 3 it leaves the level marked complete; this second pass compares 5
    // with 3 and clears that.
    GroupLevelsData::SetSvrData(svrData);
}

int32_t GroupLevelsData::LevelsID() const { return _stageCfg ? _stageCfg->level : 0; }
int32_t GroupLevelsData::StageLevel() const { return _stageCfg ? _stageCfg->level : 0; }
int32_t GroupLevelsData::StageGroup() const { return _stageCfg ? _stageCfg->group : 0; }
std::string GroupLevelsData::Name() const { return _stageCfg ? Localization::GetText(_stageCfg->name) : std::string(); }
std::string GroupLevelsData::Icon() const { return _stageCfg ? _stageCfg->icon : std::string(); }

void GroupLevelsData::SetSvrData(int32_t v) {
    _svrData = v;
    // Without a stage row the level is never complete, whatever the value.
    _isComplete = _stageCfg && _stageCfg->level < v;
}

}  // namespace wendle
