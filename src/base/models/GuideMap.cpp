// The tutorial battle's map: its build sequence on the tutorial's own record.
#include "base/models/GuideMap.h"

#include "base/input/GuideMapHandler.h"
#include "base/map/BaseMapWorld.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

MapVariant GuideMap::Make(const std::shared_ptr<CJsonPlayer>& info) {
    auto map = std::make_shared<GuideMap>();
    std::weak_ptr<GuideMap> weak = map;
    return {map, map, [weak, info] {
                if (auto m = weak.lock()) {
                    m->InitGuideMap(info);
                }
            }};
}

void GuideMap::InitGuideMap(const std::shared_ptr<CJsonPlayer>& info) {
    ActiveMapSize(true);
    BuildGuideMap(info, info && info->base2 ? info->base2->ex_pansion : 0, true);
    RegisterEvents();
}

void GuideMap::BuildGuideMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData) {
    BeginBuild(MapType::BattleMap, expandNum);
    CreateGrids();
    // The tutorial's own handler differences are not wired yet: the base handler serves it.
    _handler = std::make_shared<GuideMapHandler>(this);
    if (initData) {
        InitData(info);
    }
    PlaceBuilding(true);
    ChangeBuildingViewState();
}

void GuideMap::InitData(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,战斗玩家数据为空");
        return;
    }
    // The tutorial edits its record as it goes on (buildings added by its steps): the map shares it.
    _player = info;
    auto world = std::make_shared<BaseMapWorld>(viewFactory);
    world->InitGuide(_player);
    SetMapWorld(world);
    InitLocalConfig();
    InitTurrets(&_player->turrets);
    InitMapBuilding(&_player->building);
}

}  // namespace wendle
