// The own city as the map manager answers for it: its cell, its durability stage, the stamina's
// last recovery and the point along a march line.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/tables/JCNormal.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace wendle {

namespace {

std::shared_ptr<CJsonVar> OwnVar(const char* name) {
    if (!SelfPlayerInfo::HasInstance()) {
        return nullptr;
    }
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(name);
}

}  // namespace

int64_t SlgMapTileMgr::GetSLgVitLastTime() {
    const auto var = OwnVar(SLG_VIT);
    return var ? var->last_time : 0;
}

bool SlgMapTileMgr::IsOwnMyPos() { return OwnVar(VAR_SLG_Point) != nullptr; }

eng::Vector2Int SlgMapTileMgr::GetMyPos() const {
    const auto var = OwnVar(VAR_SLG_Point);
    return var ? GetGridPos(var->value) : eng::Vector2Int{0, 0};
}

int32_t SlgMapTileMgr::GetMyServerPos() const { return GridPos2ServerPos(GetMyPos()); }

void SlgMapTileMgr::GoBackCity() {
    const auto var = OwnVar(VAR_SLG_Point);
    if (!var || !_tileSelectionController) {
        return;
    }
    // The camera jump itself is the tile-selection controller's; the map binds it when it loads.
    DebugLogger::Log("自己城市坐标", var->value);
}

eng::Vector3 SlgMapTileMgr::CalculateStartPosition(eng::Vector3 start, eng::Vector3 end, float ratio) {
    const float r = std::isnan(ratio) ? 0.0F : std::clamp(ratio, 0.0F, 1.0F);
    return start + (end - start) * r;
}

int32_t SlgMapTileMgr::GetMyCityHp() { return SlgCityInfoManager::Instance()->GetSelfCityInfo().hp; }

std::string SlgMapTileMgr::GetMyCityHpStageStr() {
    const auto normal = JCNormal::Instance();
    const int32_t full = normal && !normal->normal.slg_city_hp.empty() ? normal->normal.slg_city_hp.front() : 0;
    // Without a full durability above 0 the share cannot be told; the lowest stage is the safe answer.
    const double x = full > 0 ? static_cast<double>(GetMyCityHp()) / full * 100.0 : 0.0;
    const char* color = "<color=#ff0d0d>";
    const char* key = "slg_defend_08";
    if (x >= 100) {
        color = "<color=#5dff87>";
        key = "slg_defend_05";
    } else if (x >= 25) {
        color = "<color=#fa61bb>";
        key = "slg_defend_06";
    } else if (x >= 1) {
        key = "slg_defend_07";
    }
    return std::string(color) + Localization::GetText(key) + "</color>";
}

}  // namespace wendle
