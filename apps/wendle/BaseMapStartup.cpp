// The home-base map wired into the client: the map variants the root makes (the own and observed
// bases, the battle, boss and tutorial fields, the level editor), and the game flow reaches the root through its port.
#include "BaseMapStartup.h"

#include <memory>

#include "app/HallState.h"
#include "app/ports/SessionMgrPorts.h"
#include "base/editors/LevelEditingMap.h"
#include "base/editors/LevelEditingModel.h"
#include "base/input/MultiRectSelect.h"
#include "base/map/BaseMapDisplayData.h"
#include "base/map/BattleMapRoot.h"
#include "base/map/IMapDataControl.h"
#include "base/map/MapDefine.h"
#include "base/models/AllianceMap.h"
#include "base/models/BattleMap.h"
#include "base/models/BossMap.h"
#include "base/models/GuideMap.h"
#include "base/models/HostMap.h"
#include "base/ui/GLSelectionBox.h"
#include "base/ui/MapMarkers.h"
#include "battle/world/ports/BattleMapPort.h"
#include "ecs/core/MapMouseEventTrigger.h"
#include "ecs/pathfind/MapGrid.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"

namespace wendle::app {
namespace {

constexpr const char* kSelectionBox = "GLSelectionBox";  ///< the selection box's object under the map root
constexpr const char* kUnlitShader = "Unlit/Color";      ///< the platform's plain unlit shader
constexpr const char* kRectSelect = "MultiRectSelect";   ///< the two-finger selection's object under the map root

/// The selection box's line material: the plain unlit shader, tinted green as the box draws its lines. Null without
/// an engine (the box then logs that it has none).
eng::MaterialPtr SelectionLineMaterial() {
    eng::UiAssets* assets = eng::UiAssets::Current();
    if (!assets) {
        return nullptr;
    }
    eng::MaterialPtr material = eng::Material::Create(assets->RegisterShader(kUnlitShader), "SelectionBoxLines");
    material->color = eng::Color{0, 1, 0, 1};
    return material;
}

/// The map root as the game flow uses it. The root lives on "SceneObject/MapDefine", which the
/// home scene's layout does not hold: it is made under the scene object on first use, and again
/// after a new login made the scene object afresh.
class MapRoot final : public MapDefinePort {
public:
    void Dispose() override {
        if (MapDefine::HasInstance()) {
            MapDefine::Instance()->Dispose();
        }
        if (groundDue_) {
            groundDue_ = false;
            ground_ = BaseMapStartup::OpenBattleGround();
        }
    }
    void InitHostMap(bool hostMap) override {
        if (MapDefine* root = Root()) {
            root->InitHostMap(SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData,
                              hostMap ? HostMapMode::hostMap : HostMapMode::observer);
        }
    }
    void InitLevelEditingMap(const std::shared_ptr<CJsonPlayer>& level) override {
        if (MapDefine* root = Root()) {
            root->InitLevelEditingMap(level);
        }
    }
    std::shared_ptr<CJsonPlayer> ResetLevelPlayerInfo(const CJsonPlayer& player) override {
        return LevelEditingModel::ResetLevelPlayerInfo(player);
    }
    void InitArenaMap(const std::shared_ptr<CJsonPlayer>& info, bool inBattle) override {
        if (MapDefine* root = Root()) {
            root->InitArenaMap(info, inBattle);
        }
    }
    void InitObserverMap(const std::shared_ptr<CJsonPlayer>& player) override {
        if (MapDefine* root = Root()) {
            root->InitHostMap(player, HostMapMode::observer);
        }
    }
    void InitBattleEditorMap(const std::shared_ptr<CJsonPlayer>& player) override {
        if (MapDefine* root = Root()) {
            root->InitHostMap(player, HostMapMode::battleEditor);
        }
    }
    void InitAllianceMap(const std::shared_ptr<CJsonAllianceInfo>& cityInfo) override {
        if (MapDefine* root = Root()) {
            root->InitAllianceMap(cityInfo);
        }
    }
    void EnableMapControl(bool enable) override {
        if (MapDefine::HasInstance()) {
            MapDefine::Instance()->EnableMapControl(enable);
        }
    }
    void EnableMapAIBehaviour(bool enable) override {
        if (MapDefine::HasInstance()) {
            MapDefine::Instance()->EnableMapAIBehaviour(enable);
        }
    }
    void SetNavGrid() override {
        IMapDataControl* map = MapDefine::CurrentMap();
        if (UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance(); nav && map) {
            nav->SetGrid(map->PathGrid());
        }
    }
    void OpenBattleGround() override {
        CloseBattleGround();  // a battle entered again before the last one was left keeps one ground
        if (!MapDefine::CurrentMap()) {
            ground_ = BaseMapStartup::OpenBattleGround();
            return;
        }
        // The hall takes its map (the own base, or the one under the sea view) down on its way to the battle: the
        // ground opens then. A map shown where the hall is not (an editor's, the hero arena's) keeps its own.
        const HallState* hall = HallState::HasInstance() ? HallState::Instance() : nullptr;
        groundDue_ = hall && hall->Active();
    }
    void CloseBattleGround() override {
        groundDue_ = false;
        BaseMapStartup::CloseBattleGround(ground_);
        ground_ = {};
    }

private:
    BaseMapStartup::BattleGround ground_;  ///< what the battle now fought opened
    bool groundDue_ = false;               ///< the ground opens once the hall's map is gone

    static MapDefine* Root() {
        if (MapDefine::HasInstance()) {
            return MapDefine::Instance();
        }
        eng::SceneObject* scene = eng::SceneObject::Find("SceneObject");
        if (!scene) {
            eng::Logger::Write(eng::LogType::Error, "map: no scene object \"SceneObject\" to hold the map root");
            return nullptr;
        }
        eng::SceneObject* holder = scene->FindChild("MapDefine");
        if (!holder) {
            holder = eng::SceneObject::Create("MapDefine", scene);
        }
        // The own base shows its gateway to the battle center on this marker.
        if (!holder->FindChild("Gateway")) {
            eng::SceneObject::Create("Gateway", holder)->AddComponent<Gateway>();
        }
        // A drag-selection on the map draws its rectangle's outline through this box.
        if (!holder->FindChild(kSelectionBox)) {
            eng::SceneObject::Create(kSelectionBox, holder)->AddComponent<GLSelectionBox>()->lineMaterial =
                SelectionLineMaterial();
        }
        // Two fingers on the map select the units inside their rectangle: the map's two-finger handler hands the
        // rectangle to this selection, which also tells the box what to draw.
        if (!holder->FindChild(kRectSelect)) {
            eng::SceneObject::Create(kRectSelect, holder)->AddComponent<MultiRectSelect>();
        }
        holder->AddComponent<MapDefine>();
        if (!MapDefine::HasInstance()) {
            return nullptr;
        }
        InstallTapSurface(*MapDefine::Instance(), *scene);
        return MapDefine::Instance();
    }

    /// The base map's input surface: a press on the map where no widget takes it reaches the map's pointer trigger
    /// through the scene camera's raycaster, and the trigger finds the pressed point on the map through that
    /// camera, as the home scene's map carries them.
    static void InstallTapSurface(MapDefine& root, eng::SceneObject& scene) {
        eng::SceneObject* map = root.BaseMap.get();
        eng::SceneObject* cameraObject = scene.FindChild("SceneCamera");
        eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
        if (!map || !camera || map->GetComponent<MapMouseEventTrigger>()) {
            return;
        }
        // Larger than any base: a press past the map's edge lands on the surface and the map ignores its point.
        constexpr float kSurface = 400;
        map->SetTag("Map");
        map->AddComponent<eng::BoxCollider2D>()->size = {kSurface, kSurface};
        map->AddComponent<eng::BoxCollider>()->size = {kSurface, kSurface, 1};
        map->AddComponent<MapMouseEventTrigger>()->SceneCamera = camera;
        if (!camera->GameObject().GetComponent<eng::Physics2DRaycaster>()) {
            camera->GameObject().AddComponent<eng::Physics2DRaycaster>();
        }
    }
};

}  // namespace

void BaseMapStartup::Install() {
    MapVariantMakers& variants = MapDefine::Variants();
    variants.Host = &HostMap::Make;
    variants.Alliance = &AllianceMap::Make;
    // The battle reads the map root once a battle map has been entered.
    variants.Battle = [](const std::shared_ptr<CJsonPlayer>& info, int32_t mode) {
        BattleMapRoot::InstallOnce();
        return BattleMap::Make(info, mode);
    };
    variants.Boss = [](const std::shared_ptr<CJsonPlayer>& info, int32_t mode, int32_t expandNum) {
        BattleMapRoot::InstallOnce();
        return BossMap::Make(info, mode, expandNum);
    };
    variants.Guide = [](const std::shared_ptr<CJsonPlayer>& info) {
        BattleMapRoot::InstallOnce();
        return GuideMap::Make(info);
    };
    variants.LevelEditing = &LevelEditingMap::Make;
    MapDefinePort::Install(std::make_shared<MapRoot>());
}

BaseMapStartup::BattleGround BaseMapStartup::OpenBattleGround() {
    BattleGround opened;
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    if (MapDefine::CurrentMap() || !surface || !surface->GetComponent<MapMouseEventTrigger>()) {
        return opened;
    }
    if (!BattleMapPort::Current()) {
        BattleMapRoot::InstallOnce();
        opened.port = true;
    }
    if (!surface->ActiveSelf()) {
        surface->SetActive(true);
        opened.surface = true;
    }
    return opened;
}

void BaseMapStartup::CloseBattleGround(const BattleGround& opened) {
    if (opened.port) {
        BattleMapPort::Install(nullptr);
    }
    eng::SceneObject* surface = MapDefine::HasInstance() ? MapDefine::Instance()->BaseMap.get() : nullptr;
    // A map shown meanwhile keeps its surface.
    if (opened.surface && surface && !MapDefine::CurrentMap()) {
        surface->SetActive(false);
    }
}

std::string BaseMapStartup::SummaryLine() {
    IMapDataControl* current = MapDefine::CurrentMap();
    auto* host = dynamic_cast<HostMap*>(current);
    if (!host) {
        return current ? "map: not a host map" : "map: none";
    }
    auto size = [](MapGrid* g) {
        return g ? std::to_string(g->MapSize().x) + "x" + std::to_string(g->MapSize().y) : std::string("none");
    };
    return std::string("map: HostMap ") + HostMapModeName(host->Mode()) + " level " +
           std::to_string(host->ExpandNumber()) + " grid " + size(host->Grid()) + " path " + size(host->PathGrid()) +
           " placed " + std::to_string(host->PlacedCount()) + " failing " + std::to_string(host->FailingCount());
}

std::string BaseMapStartup::ContentsLine() {
    IMapDataControl* map = MapDefine::CurrentMap();
    if (!map) {
        return {};
    }
    size_t miners = 0;
    size_t tractors = 0;
    for (const auto& [id, walker] : map->DisplayDic()) {
        (void)id;
        miners += dynamic_cast<const MapMinerData*>(walker.get()) != nullptr;
        tractors += dynamic_cast<const MapTractorData*>(walker.get()) != nullptr;
    }
    return "map: units " + std::to_string(map->MapUnitDic().size()) + ", heroes " +
           std::to_string(map->MapHeroDic().size()) + ", walkers " + std::to_string(map->DisplayDic().size()) +
           " (miners " + std::to_string(miners) + ", tractors " + std::to_string(tractors) + ")";
}

}  // namespace wendle::app
