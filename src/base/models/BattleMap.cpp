// The battle map: what of the defender's base stands in the battle, and its build sequence.
#include "base/models/BattleMap.h"

#include "base/input/BattleMapHandler.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDataMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr int32_t kSuperTrapBase = 51;

}  // namespace

MapVariant BattleMap::Make(const std::shared_ptr<CJsonPlayer>& info, int32_t mode) {
    auto map = std::make_shared<BattleMap>();
    std::weak_ptr<BattleMap> weak = map;
    return {map, map, [weak, info, mode] {
                if (auto m = weak.lock()) {
                    m->InitBattleMap(info, mode);
                }
            }};
}

void BattleMap::InitBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t mode) {
    _battleMode = mode;
    ActiveMapSize(true);
    BuildBattleMap(info, info && info->base2 ? info->base2->ex_pansion : 0, true);
    RegisterEvents();
    MapDataMgr::Instance()->OnUpdatePower();
}

void BattleMap::BuildBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData) {
    BeginBuild(MapType::BattleMap, expandNum);
    CreateGrids();
    // The battle's own handler differences are not wired yet: the base handler serves it.
    _handler = std::make_shared<BattleMapHandler>(this);
    if (initData) {
        InitData(info);
    }
    PlaceBuilding(false);
    ChangeBuildingViewState();
    if (MapDefine::CurrentMap() == this) {
        MapDefine::Instance()->RenderMapArea(true);
    }
}

void BattleMap::InitData(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,战斗玩家数据为空");
        return;
    }
    // A replay must leave the recorded defender as it was; a live battle works on the record itself.
    _player = _battleMode == kPlayback ? std::make_shared<CJsonPlayer>(info->DeepClone()) : info;
    auto world = std::make_shared<BaseMapWorld>(viewFactory);
    world->InitBattle(_player);
    SetMapWorld(world);
    InitLocalConfig();
    InitTurrets(&_player->turrets);
    const eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>> standing = FilterBuilding(*_player);
    InitMapBuilding(&standing);
}

eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>> BattleMap::FilterBuilding(const CJsonPlayer& player) {
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>> standing;
    for (const auto& [id, b] : player.building) {
        if (b && b->hit_point >= 0 && b->type != kSuperTrapBase) {
            standing.InsertOrAssign(id, b);
        }
    }
    return standing;
}

}  // namespace wendle
