// The hero arena's map: its object, its handler and its data.
#include "base/map/ArenaMap.h"

#include "base/input/ArenaMapHandler.h"
#include "base/map/BaseMapWorld.h"
#include "base/map/MapDefine.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "engine/scene/SceneObject.h"
#include "net/records/PlayerRecords.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

eng::SceneObject* ArenaObject() { return MapDefine::HasInstance() ? MapDefine::Instance()->ArenaMap.get() : nullptr; }

}  // namespace

ArenaMap::ArenaMap() = default;

ArenaMap::~ArenaMap() = default;

void ArenaMap::InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle) {
    _inBattle = inBattle;
    ActiveMapSize(true);
    _handler = std::make_shared<ArenaMapHandler>(this, inBattle);
    if (!info) {
        DebugLogger::LogError("地图初始化失败,竞技场数据为空");
    } else {
        _player = std::make_shared<CJsonPlayer>(info->DeepClone());
        _mapWorld = std::make_shared<BaseMapWorld>();
    }
    if (std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData()) {
        SetDeployHeroNumberLimit(normal->areaSeasonUnit);
    }
}

void ArenaMap::Dispose() {
    ActiveMapSize(false);
    if (_handler) {
        _handler->UnInitialize();
        _handler.reset();
    }
    if (_mapWorld) {
        _mapWorld->Dispose();
        _mapWorld.reset();
    }
    _curDeployHeroNumber = 0;
}

MapMouseEventTrigger* ArenaMap::GetTrigger() {
    eng::SceneObject* object = ArenaObject();
    return object ? object->GetComponent<MapMouseEventTrigger>() : nullptr;
}

void ArenaMap::ActiveMapSize(bool active) {
    if (eng::SceneObject* object = ArenaObject()) {
        object->SetActive(active);
    }
}

void ArenaMap::SetDeployHeroNumberLimit(int32_t value) {
    if (value >= 5 && value <= 9) {
        _deployHeroNumberLimit = value;
    }
}

}  // namespace wendle
