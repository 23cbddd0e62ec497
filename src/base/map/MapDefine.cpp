// The map root: mode entry, teardown and the per-frame order of handler and map.
#include "base/map/MapDefine.h"

#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"

namespace wendle {

BaseMapWorld* MapDefine::MapWorld() const { return _map ? _map->MapWorld() : nullptr; }

IMapDataControl* MapDefine::CurrentMap() {
    MapDefine* root = HasInstance() ? Instance() : nullptr;
    return root ? root->Map() : nullptr;
}

void MapDefine::Preprocess() {
    _isFightMode = false;
    if (_map) {
        // Keep the map reachable while it disposes: its records reach it through the root.
        std::shared_ptr<IMapDataControl> old = _map;
        old->Dispose();
        _map.reset();
    }
}

void MapDefine::EnterMap(std::shared_ptr<IMapDataControl> map, std::shared_ptr<IMapCommon> common, bool fightMode,
                         const std::function<void()>& initialise) {
    Preprocess();
    // Stored before the initialisation, which reaches the map through the root (the walkers
    // make their views through its entity world) and reads the fight mode.
    _map = std::move(map);
    _mapCommon = std::move(common);
    _isFightMode = fightMode;
    if (initialise) {
        initialise();
    }
}

void MapDefine::Dispose() {
    if (_map) {
        std::shared_ptr<IMapDataControl> old = _map;
        old->Dispose();
    }
    _map.reset();
    _mapCommon.reset();
}

void MapDefine::Update() {
    if (std::shared_ptr<IMapDataControl> map = _map) {
        map->Update();
    }
}

}  // namespace wendle
