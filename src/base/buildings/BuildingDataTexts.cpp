// The building model's info texts: the panel title with the shown level, and a defence
// platform's turret line under it.
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

// Puts the level in brackets after the name, behind a localized word: a building named A at level
// 3 gives A(, then the word, then 3).
std::string WithLevel(const std::string& name, int32_t level) {
    return text::Format("{0}({1}{2})", name, Localization::GetText("wc_descriptin2"), level);
}

}  // namespace

std::string BuildingData::GetSelfNameLv() const {
    // Platforms are answered before the level test at the end, so they show a level even below 1,
    // where other buildings show the bare name.
    if (IsDefencePlatform()) {
        return WithLevel(Name(), ShowLevel());
    }
    if (IsMine()) {
        // Without a server record a mine counts as not filled and shows the tip instead of its
        // name.
        return _svrData && _svrData->is_filled == 1 ? Name() : Localization::GetText("no_mine_set_tip");
    }
    return Level() < 1 ? Name() : WithLevel(Name(), ShowLevel());
}

std::string BuildingData::GetTitleContent() {
    std::string title = GetSelfNameLv();
    if (!IsDefencePlatform()) {
        return title;
    }
    title += "\n";
    if (auto turret = TurretsMgr::Instance()->GetTurretsByBuildingId(BuildingId())) {
        title += WithLevel(turret->Name(), turret->Level());
    }
    return title;
}

std::string BuildingData::SelectClip() {
    const std::string_view name = GetNameById(IDType());
    if (name.empty()) {
        return {};
    }
    if (IDType() == BUILDING_TYPE::BUILDING_DEFENCE_PLATFORM) {
        const TurretsMgr::TurretPtr turret = TurretsMgr::Instance()->GetTurretsByBuildingId(BuildingId());
        // A platform with no turret gets id 0, which matches neither missile id, so the answer is
        // machinegun_click.
        const int64_t id = turret ? turret->TurretsId() : 0;
        return id == 351 || id == 353 ? "missile_click" : "machinegun_click";
    }
    return std::string(name) + "_click";
}

}  // namespace wendle
