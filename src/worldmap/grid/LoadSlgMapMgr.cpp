// The world map's roots, its template loaded once over several frames through the asset loader,
// and the switch between the home base's scene object and the map.
#include "worldmap/grid/LoadSlgMapMgr.h"

#include <cstdio>
#include <string>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/Global.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/resources/ResObject.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/view/TileSelectionController.h"

namespace wendle {

// Builds the world map's scene tree, fills it from one template over several frames and swaps it
// with the home base's object. InitMap finds or makes the roots and starts the LoadMap routine,
// which puts the template's copy under _root and has BindMap pass its tile selection to
// SlgMapTileMgr. EnterMap does nothing until InitMap has set _root. It binds an existing map again
// on each entry, because the tile manager is destroyed at logout and its successor starts without
// that controller.
void LoadSlgMapMgr::InitMap() {
    if (isLoadingMap) {
        return;
    }
    eng::SceneObject* root = eng::SceneObject::Find(kRootName);
    if (!root) {
        root = eng::SceneObject::Create(kRootName);
    }
    _root = root;
    // A map root that is already there counts as set up, so no second load starts from here.
    if (eng::SceneObject* existing = root->FindChild(kMapRootName)) {
        mapRoot = existing;
        return;
    }
    mapRoot = eng::SceneObject::Create(kMapRootName, root);
    const auto& routines = Global::coroutine();
    if (!routines) {
        eng::Logger::Write(eng::LogType::Error, "LoadSlgMapMgr: no routine engine; the map is not loaded");
        return;
    }
    (void)routines->Execute(LoadMap());
}

eng::Routine LoadSlgMapMgr::LoadMap() {
    const double start = eng::Time::RealtimeSinceStartup();
    isLoadingMap = true;
    const std::shared_ptr<AssetsLoader> loader = Global::asset_loader_plus();
    ResLoadHandle handle = loader ? loader->AsyncLoad<TemplateObject>(LoadMapObject, true) : ResLoadHandle::Nothing();
    {
        // An invalid handle also ends the wait. Without it, a missing loader would keep the
        // routine waiting forever instead of reaching the error branch.
        eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
        co_await std::move(loaded);
    }
    const auto tmpl = handle.ObjectAs<TemplateObject>();
    // _root is tested after the wait, since the scene can change during those frames.
    if (tmpl && tmpl->root() && _root) {
        eng::SceneObject* map = eng::Instantiate(*tmpl->root());
        map->SetName(kMapName);
        map->SetParent(_root.get());
        BindMap(map);
    } else {
        // The entry waits for the load's end; an empty map is shown rather than none at all.
        eng::Logger::Write(eng::LogType::Error,
                           std::string("LoadSlgMapMgr: the map's template ") + LoadMapObject + " did not load");
    }
    handle = ResLoadHandle();
    SlgMapTileMgr* tiles = SlgMapTileMgr::Instance();
    tiles->GoBackCity();
    if (_root) {
        _root->SetActive(true);
    }
    // Fetch leaves a filled cache alone, so this only matters when the table could not be had in
    // Initialize.
    tiles->_InitAvailableCfg();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", eng::Time::RealtimeSinceStartup() - start);
    DebugLogger::Log(std::string("地图加载完成，耗时：") + seconds + "秒");
    isLoadedMap = true;
}

void LoadSlgMapMgr::BindMap(eng::SceneObject* slgMap) {
    _boundMap = slgMap;
    TileSelectionController* tiles = slgMap ? slgMap->GetComponent<TileSelectionController>() : nullptr;
    if (!tiles) {
        eng::Logger::Write(eng::LogType::Error, "LoadSlgMapMgr: the map object holds no TileSelectionController");
        return;
    }
    SlgMapTileMgr::Instance()->SetTileSelectionController(tiles);
    tiles->SetMgrInfo();
}

void LoadSlgMapMgr::EnterMap(bool isEnter) {
    if (!_root) {
        return;
    }
    if (isEnter) {
        isEnterMap = true;
        // Kept in a member because leaving the map has to reactivate this same object.
        _sceneObject = eng::SceneObject::Find(kSceneObjectName);
        _root->SetActive(true);
        if (_sceneObject) {
            _sceneObject->SetActive(false);
        }
        if (eng::SceneObject* map = _root->FindChild(kMapName)) {
            BindMap(map);
        }
        SlgMapTileMgr::Instance()->GoBackCity();
        return;
    }
    isEnterMap = false;
    _root->SetActive(false);
    if (_sceneObject) {
        _sceneObject->SetActive(true);
    }
}

}  // namespace wendle
