// The map root: mode entry, teardown and the per-frame order of handler and map.
#include "base/map/MapDefine.h"

#include <optional>
#include <string>

#include "app/ports/SessionMgrPorts.h"
#include "base/input/ArenaMapHandler.h"
#include "base/input/BaseMapHandler.h"
#include "base/input/MapCameraCtr.h"
#include "base/map/ArenaMap.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/IMapCommon.h"
#include "base/map/IMapDataControl.h"
#include "base/models/MapUIModel.h"
#include "base/models/MapUnitModel.h"
#include "base/ports/HomeMapPort.h"
#include "base/weapons/TurretsData.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/pathfind/MapGrid.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

// Each query looks the map up through the root at the moment of the call, so one object serves
// every map the root holds in turn and nothing has to be installed again when the map changes.
// Without a map the map queries answer null, false, 0 or an empty optional instead of failing. It
// keeps a plain reference to the root, so it must not stay installed once the root is gone.
class MapDefine::Hooks final : public IMapObstacleCost, public MapGridHook, public HomeMapPort {
public:
    explicit Hooks(MapDefine& root) : root_(root) {}

    [[nodiscard]] std::shared_ptr<BaseMapBuildData> GetMapBuildData(int64_t buildingId) override {
        IMapDataControl* map = root_.Map();
        return map ? map->GetMapBuildData(buildingId) : nullptr;
    }
    [[nodiscard]] bool IsSelectedUnit() override {
        IMapDataControl* map = root_.Map();
        BaseMapHandler* handler = map ? map->Handler() : nullptr;
        return handler && handler->IsSelectedUnit();
    }
    // Hands on the turret's model id alone; a building without a turret gives an empty optional.
    [[nodiscard]] std::optional<HomeMapTurret> GetTurretsByBuildingId(int64_t buildingId) override {
        IMapDataControl* map = root_.Map();
        std::shared_ptr<TurretsData> turret = map ? map->GetTurretsByBuildingId(buildingId) : nullptr;
        if (!turret) {
            return std::nullopt;
        }
        return HomeMapTurret{turret->ModelID()};
    }

    void DisplayLeaveInfantryBunker(const std::vector<int64_t>& ids, int64_t buildingId) override {
        MapUnitModel::DisplayLeaveInfantryBunker(ids, buildingId);
    }
    void OpenTip(bool open, const std::shared_ptr<BuildingData>& building, UITipType type) override {
        MapUIModel::OpenTip(open, building, type);
    }

    [[nodiscard]] bool IsFight() const override { return root_.IsFightMode(); }
    // The tag is used as a building id, and 0 stands for no map or no such building.
    [[nodiscard]] int32_t ObstacleModel(int64_t tag) const override {
        IMapDataControl* map = root_.Map();
        std::shared_ptr<BaseMapBuildData> building = map ? map->GetMapBuildData(tag) : nullptr;
        return building ? building->ModelID : 0;
    }
    // Without a map or a path grid the point counts as free.
    [[nodiscard]] bool IsObstacle(float isoX, float isoY) const override {
        IMapDataControl* map = root_.Map();
        MapGrid* grid = map ? map->PathGrid() : nullptr;
        return grid && grid->IsObstacle(eng::Vector2{isoX, isoY});
    }

private:
    MapDefine& root_;
};

// Can be repeated in either direction: the Hooks object is made on the first install, reused by
// later ones and kept after a removal. The first two slots are given a bare pointer, so hooks_ has
// to outlive its stay there.
void MapDefine::InstallHooks(bool install) {
    if (install) {
        if (!hooks_) {
            hooks_ = std::make_shared<Hooks>(*this);
        }
        IMapObstacleCost::Install(hooks_.get());
        MapGridHook::Install(hooks_.get());
        HomeMapPort::Install(hooks_);
        return;
    }
    if (!hooks_) {
        return;
    }
    // Only our own: another root's hooks stay.
    if (IMapObstacleCost::Current() == hooks_.get()) {
        IMapObstacleCost::Install(nullptr);
    }
    if (MapGridHook::Current() == hooks_.get()) {
        MapGridHook::Install(nullptr);
    }
    // Hooks has several bases, so the pointer is turned into its HomeMapPort face before it is
    // compared with the installed one.
    if (HomeMapPort::Current().get() == static_cast<HomeMapPort*>(hooks_.get())) {
        HomeMapPort::Install(nullptr);
    }
}

// The base class goes first because it uninitialises the root, which runs Dispose while the hooks
// are still in place. The removal here then finds nothing of ours left and changes nothing.
void MapDefine::OnDestroy() {
    MonoSingleton<MapDefine>::OnDestroy();
    InstallHooks(false);
}

BaseMapWorld* MapDefine::MapWorld() const { return _map ? _map->MapWorld() : nullptr; }

// HasInstance is asked first, so a caller gets null when no root exists.
IMapDataControl* MapDefine::CurrentMap() {
    MapDefine* root = HasInstance() ? Instance() : nullptr;
    return root ? root->Map() : nullptr;
}

// The product is halved as an integer, so an odd one loses its half: 5 cells of 25 give 125 / 2 =
// 62, and that axis runs from -62 to 62.
std::vector<eng::Vector2Int> MapDefine::BoundPointsOf(int32_t xNumber, int32_t yNumber, int32_t gridPixelSize) {
    const int32_t w = xNumber * gridPixelSize / 2;
    const int32_t h = yNumber * gridPixelSize / 2;
    return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
}

MapVariantMakers& MapDefine::Variants() { return eng::Global<MapVariantMakers>(); }

// The maker arrives wrapped in a lambda, which is never empty itself, so hasMaker has to tell
// whether a maker stands behind it. `make` runs before this method returns, which is why the
// entries may capture their arguments by reference.
bool MapDefine::Enter(const char* mode, bool hasMaker, const std::function<MapVariant()>& make, bool fightMode) {
    if (!hasMaker) {
        // A mode that cannot be entered still drops the old map, so the caller is not left with
        // the previous mode's map.
        Preprocess();
        eng::Logger::Write(eng::LogType::Error, std::string("MapDefine: no map variant for mode ") + mode);
        return false;
    }
    // The old map is disposed before the maker builds the new one; the second Preprocess, in
    // EnterMap, then normally finds nothing left to drop.
    Preprocess();
    MapVariant variant = make();
    EnterMap(std::move(variant.map), std::move(variant.common), fightMode, variant.initialise);
    return true;
}

void MapDefine::InitHostMap(const std::shared_ptr<CJsonPlayer>& info, HostMapMode mode) {
    const auto& maker = Variants().Host;
    Enter(
        "host", static_cast<bool>(maker), [&] { return maker(info, mode); }, false);
}

void MapDefine::InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& allianceInfo) {
    const auto& maker = Variants().Alliance;
    Enter(
        "alliance", static_cast<bool>(maker), [&] { return maker(allianceInfo); }, false);
}

void MapDefine::InitBattleMap(const std::shared_ptr<CJsonPlayer>& info, int32_t battleMode) {
    const auto& maker = Variants().Battle;
    Enter(
        "battle", static_cast<bool>(maker), [&] { return maker(info, battleMode); }, true);
}

void MapDefine::InitBossMap(const std::shared_ptr<CJsonPlayer>& info, int32_t battleMode, int32_t expandNum) {
    const auto& maker = Variants().Boss;
    // Only a successful entry goes on to the background, and battle modes other than the two below
    // leave it as it is.
    if (!Enter(
            "boss", static_cast<bool>(maker), [&] { return maker(info, battleMode, expandNum); }, true)) {
        return;
    }
    constexpr int32_t kCampaignBoss = 53;
    constexpr int32_t kBossOnMap100 = 20012;
    constexpr int32_t kBossBackground = 100;
    std::shared_ptr<SceneMgrPort> scene = SceneMgrPort::Current();
    if (!scene) {
        return;
    }
    if (battleMode == kBossOnMap100) {
        scene->SwitchBackground(SceneMgrPort::Normal, kBossBackground);
    } else if (battleMode == kCampaignBoss) {
        // Without a defender or its base record the picture number falls back to 0.
        scene->SwitchBackground(SceneMgrPort::Normal, info && info->base2 ? info->base2->bgPic : 0);
    }
}

void MapDefine::InitGuideMap(const std::shared_ptr<CJsonPlayer>& info) {
    const auto& maker = Variants().Guide;
    Enter(
        "guide", static_cast<bool>(maker), [&] { return maker(info); }, true);
}

void MapDefine::InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& info) {
    const auto& maker = Variants().LevelEditing;
    Enter(
        "level editing", static_cast<bool>(maker), [&] { return maker(info); }, false);
}

void MapDefine::Preprocess() {
    // Cleared before the disposals, so teardown work that asks the root already sees fight mode
    // off.
    _isFightMode = false;
    if (_map) {
        // Keep the map reachable while it disposes: its records reach it through the root.
        std::shared_ptr<IMapDataControl> old = _map;
        old->Dispose();
        _map.reset();
    }
    if (_arenaMap) {
        // Unlike the home map, the arena leaves the root first, so CurrentArenaMap and
        // ArenaMapHandler answer null while it disposes. The local pointer keeps it alive
        // meanwhile.
        std::shared_ptr<wendle::ArenaMap> old = std::move(_arenaMap);
        old->Dispose();
    }
}

void MapDefine::InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle) {
    Preprocess();
    _arenaMap = std::make_shared<wendle::ArenaMap>();
    // Set before the initialisation, so that work can already read the right mode from the root.
    _isFightMode = inBattle;
    // Held for its initialisation, which may replace the root's maps.
    std::shared_ptr<wendle::ArenaMap> arena = _arenaMap;
    arena->InitArenaMap(info, inBattle);
}

wendle::ArenaMapHandler* MapDefine::ArenaMapHandler() const { return _arenaMap ? _arenaMap->Handler() : nullptr; }

void MapDefine::EnterMap(std::shared_ptr<IMapDataControl> map, std::shared_ptr<IMapCommon> common, bool fightMode,
                         const std::function<void()>& initialise) {
    Preprocess();
    // Stored before the initialisation, which reaches the map through the root (the walkers
    // make their views through its entity world) and reads the fight mode.
    _map = std::move(map);
    _mapCommon = std::move(common);
    _isFightMode = fightMode;
    // Comes before `initialise`, whose work may already ask through the hooks. A null map takes
    // them back instead.
    InstallHooks(_map != nullptr);
    if (initialise) {
        initialise();
    }
}

void MapDefine::Dispose() {
    // A timed show of the edge line ends with the map.
    if (Scheduler::HasInstance()) {
        // The task points at this root, so if it were left in the scheduler it could fire after
        // the map, or the root itself, is gone.
        Scheduler::Instance()->RemoveTask(Action(this, &MapDefine::HideMapArea));
    }
    if (_map) {
        std::shared_ptr<IMapDataControl> old = _map;
        old->Dispose();
    }
    _map.reset();
    _mapCommon.reset();
    if (_arenaMap) {
        std::shared_ptr<wendle::ArenaMap> old = std::move(_arenaMap);
        old->Dispose();
    }
    // Taken back only after the disposals, so the home map's teardown can still get answers
    // through the hooks.
    InstallHooks(false);
    ClearDebug();
}

void MapDefine::Update() {
    // Held for the frame: the handler's work may replace the root's map.
    if (std::shared_ptr<IMapDataControl> map = _map) {
        // Input goes before data, so the map's update below already works with what the handler
        // changed this frame.
        if (BaseMapHandler* handler = map->Handler()) {
            handler->Update();
        }
        map->Update();
    }
    // Read only now, so an arena entered during the home map's work above gets its handler's
    // update in the same frame.
    if (std::shared_ptr<wendle::ArenaMap> arena = _arenaMap) {
        if (wendle::ArenaMapHandler* handler = arena->Handler()) {
            handler->Update();
        }
    }
}

namespace {

// The four switches of one handler: gestures, then the camera, its panning and its zoom.
template <class Handler>
void EnableControl(Handler* handler, bool enable) {
    if (!handler) {
        return;
    }
    // Touch is switched even when the handler has no camera.
    handler->SetMultiTouchEnable(enable);
    if (MapCameraCtr* camera = handler->GetMapCameraCtr()) {
        camera->SetEnable(enable);
        camera->SetEnableMovePosition(enable);
        camera->SetEnableChangeViewSize(enable);
    }
}

template <class Handler>
MapCameraCtr* CameraOf(Handler* handler) {
    return handler ? handler->GetMapCameraCtr() : nullptr;
}

}  // namespace

void MapDefine::EnableMapControl(bool enable) {
    // The map that is not held yields a null handler, which EnableControl skips, so callers need
    // not know which kind of map is current.
    EnableControl(_map ? _map->Handler() : nullptr, enable);
    EnableControl(ArenaMapHandler(), enable);
}

void MapDefine::SetMapCameraViewSize(float viewSize) {
    if (MapCameraCtr* camera = CameraOf(_map ? _map->Handler() : nullptr)) {
        camera->SetCameraViewSize(viewSize);
    }
    if (MapCameraCtr* camera = CameraOf(ArenaMapHandler())) {
        camera->SetCameraViewSize(viewSize);
    }
}

}  // namespace wendle
