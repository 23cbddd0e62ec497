// The boss battle's map: a field without grids, its rectangle and outline from its size.
#include "base/models/BossMap.h"

#include "base/input/BossMapHandler.h"
#include "base/map/MapDataMgr.h"
#include "ecs/pathfind/MapGrid.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// Sets up a battle field that has no grids. Make pairs the map with a deferred start that holds it
// weakly and does nothing once the map is gone. That start stores the mode, builds the field and
// asks for the power update last, when the record has been copied. As the build drops both grids,
// GridRect works from the anchor, cell size and cell counts.
MapVariant BossMap::Make(const std::shared_ptr<CJsonPlayer>& info, int32_t mode, int32_t expandNum) {
    auto map = std::make_shared<BossMap>();
    std::weak_ptr<BossMap> weak = map;
    return {map, map, [weak, info, mode, expandNum] {
                if (auto m = weak.lock()) {
                    m->InitBossMap(info, mode, expandNum);
                }
            }};
}

void BossMap::InitBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t mode, int32_t expandNum) {
    _battleMode = mode;
    ActiveMapSize(true);
    BuildBossMap(info, expandNum, true);
    RegisterEvents();
    MapDataMgr::Instance()->OnUpdatePower();
}

void BossMap::BuildBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t expandNum, bool initData) {
    BeginBuild(MapType::AllianceBossMap, expandNum);
    _grid.reset();
    _pathGrid.reset();
    // The boss battle's own handler differences are not wired yet: the base handler serves it.
    _handler = std::make_shared<BossMapHandler>(this);
    if (initData) {
        InitData(info);
    }
    // A map built while another one is current leaves the root's outline alone.
    if (MapDefine::CurrentMap() == this) {
        MapDefine& root = *MapDefine::Instance();
        root.InitDefine();
        root.RenderMapArea(true);
    }
}

void BossMap::InitData(const std::shared_ptr<CJsonPlayer>& info) {
    if (!info) {
        DebugLogger::LogError("地图初始化失败,战斗玩家数据为空");
        return;
    }
    // A deep copy, so changes to the map's record do not reach the caller's.
    _player = std::make_shared<CJsonPlayer>(info->DeepClone());
    InitLocalConfig();
}

eng::Rect BossMap::GridRect() {
    // Cells of size 2, 30 by 20, give a rectangle of 60 by 40.
    const float size = gridSize();
    return {_anchor.x, _anchor.y, size * static_cast<float>(_xNumber), size * static_cast<float>(_yNumber)};
}

}  // namespace wendle
