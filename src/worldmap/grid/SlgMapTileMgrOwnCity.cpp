// The own city as the map manager answers for it: its cell, its durability stage, the stamina's
// last recovery and the point along a march line.
#include <algorithm>
#include <cmath>
#include <string>

#include "config/tables/JCNormal.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgResourceInfoManager.h"
#include "worldmap/view/SlgCityController.h"
#include "worldmap/view/SlgCityVisualManager.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

namespace {

// Null covers two cases, no self player yet and no variable of that name, so the callers below
// need a single test.
std::shared_ptr<CJsonVar> OwnVar(const char* name) {
    if (!SelfPlayerInfo::HasInstance()) {
        return nullptr;
    }
    return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar(name);
}

}  // namespace

// 0 stands for a missing variable.
int64_t SlgMapTileMgr::GetSLgVitLastTime() {
    const auto var = OwnVar(SLG_VIT);
    return var ? var->last_time : 0;
}

// Tests only that the variable is there; the position it holds is not looked at.
bool SlgMapTileMgr::IsOwnMyPos() { return OwnVar(VAR_SLG_Point) != nullptr; }

// A missing variable reads as cell (0, 0), which looks like a real cell; ask IsOwnMyPos first
// where the difference matters.
eng::Vector2Int SlgMapTileMgr::GetMyPos() const {
    const auto var = OwnVar(VAR_SLG_Point);
    return var ? GetGridPos(var->value) : eng::Vector2Int{0, 0};
}

int32_t SlgMapTileMgr::GetMyServerPos() const { return GridPos2ServerPos(GetMyPos()); }

void SlgMapTileMgr::GoBackCity() {
    // Reads the variable itself instead of GetMyPos, so that without an own city the camera stays
    // put and does not jump to (0, 0).
    const auto var = OwnVar(VAR_SLG_Point);
    if (!var || !_tileSelectionController) {
        return;
    }
    _tileSelectionController->CamJumpToPos(GetGridPos(var->value));
    DebugLogger::Log("自己城市坐标", var->value);
}

void SlgMapTileMgr::GoBackCityPlayEffect(bool isZhiDing) {
    if (!isZhiDing) {
        GoBackCity();
    }
    // Runs for both values of the flag, which only decides about the camera jump. The city is
    // looked up when the delay ends, so a visual made in the meantime still plays its effect.
    Invoke(&SlgMapTileMgr::PlayCityEffect, kCityEffectDelay);
}

void SlgMapTileMgr::PlayCityEffect() {
    if (!SlgCityVisualManager::HasInstance()) {
        return;
    }
    const auto& cities = SlgCityVisualManager::Instance()->CityInstances();
    // Visuals are keyed by cell; a city that has none, or has no controller on it, plays nothing.
    const auto it = cities.find(GetMyPos());
    eng::SceneObject* city = it == cities.end() ? nullptr : it->second.get();
    if (auto* controller = city ? city->GetComponent<SlgCityController>() : nullptr) {
        controller->PlayEffect();
    }
}

eng::Vector3 SlgMapTileMgr::CalculateStartPosition(eng::Vector3 start, eng::Vector3 end, float ratio) {
    // NaN is sorted out first because every comparison with it is false and clamp would hand it
    // on. From x 10 to x 30, a ratio of 0.25 gives 15 and a ratio of 1.5 stops at 30.
    const float r = std::isnan(ratio) ? 0.0F : std::clamp(ratio, 0.0F, 1.0F);
    return start + (end - start) * r;
}

SlgMapTileMgr::UnitUI SlgMapTileMgr::GetUnitUI(eng::Vector2Int pos) {
    const SlgCityInfoManager* cities = SlgCityInfoManager::Instance();
    // The stores are asked in turn and the first record with a non-zero id wins. The city look-up
    // is by base cell, so pos must be that cell: the other three cells of a player's city find no
    // record here.
    if (CityInfo city = cities->GetCityInfo(pos); city.playerId != 0) {
        return {"UISlgCity", std::move(city)};
    }
    if (ResourceInfo res = SlgResourceInfoManager::Instance()->GetResourceInfo(pos); res.Id != 0) {
        return {"UISlgResource", std::move(res)};
    }
    if (SystemCityInfo sys = cities->GetSystemCityInfo(pos); sys.uuId != 0) {
        const char* name = sys.IsKingCity() ? "UISlgClickKingCity" : "UISlgSystemCity";
        return {name, std::move(sys)};
    }
    // The null name tells OpenUnitUI that there is nothing to open.
    return {};
}

void SlgMapTileMgr::OpenUnitUI(eng::Vector2Int pos) {
    UnitUI ui = GetUnitUI(pos);
    if (!ui.name) {
        return;
    }
    if (CUIManager* dialogs = CUIManager::Current()) {
        dialogs->OpenUI(ui.name, std::make_shared<UIContex>(std::move(ui.record)));
    }
    CEventManager::FireEvent(EventSender(Instance()), CEvent::OnShowOrCloseUI(true));
}

int32_t SlgMapTileMgr::GetMyCityHp() { return SlgCityInfoManager::Instance()->GetSelfCityInfo().hp; }

std::string SlgMapTileMgr::GetMyCityHpStageStr() {
    const auto normal = JCNormal::Instance();
    // The first entry of the list is the full durability; 0 stands for a missing table or an empty
    // list.
    const int32_t full = normal && !normal->normal.slg_city_hp.empty() ? normal->normal.slg_city_hp.front() : 0;
    // Without a full durability above 0 the share cannot be told; the lowest stage is the safe answer.
    const double x = full > 0 ? static_cast<double>(GetMyCityHp()) / full * 100.0 : 0.0;
    // Colour and key start at the lowest stage, below 1 percent. The stage from 1 to under 25
    // keeps the red and changes only the key. With a full value of 1000, 250 is 25 percent and
    // gives slg_defend_06, 249 gives slg_defend_07 and 9 gives slg_defend_08.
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
