// The entity world port of the client: the start-up's world and time scale go to the entity layer,
// the battle systems stand in the world it makes, the boot's end reaches the battle world, and the
// entity layer's asset cache loads through the game's asset loader.
#include "EntityWorldStartup.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ports/BattleWorldPort.h"
#include "app/ports/EntityWorldPort.h"
#include "AssetsLoaderResSource.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/world/BattleGuideHelper.h"
#include "battle/world/BattleLogicHelper.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/EntityWorldSetup.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/presentation/SpriteRenderSetting.h"
#include "engine/ui/UiAssets.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

// Answers the start-up's calls by passing them to the entity layer's static functions. It has no
// state of its own, so the camera, layer and scales live in the settings it forwards to.
class EntityWorld final : public EntityWorldPort {
public:
    // The order matters: shaders and systems are put in place before the world is created, since
    // creation is what draws on them. Without a current `UiAssets` the shaders are skipped and the
    // world is still made.
    void CreateDefaultWorld() override {
        // The sprite shaders are the platform's: the texture loader finds them by name when the world makes it.
        if (eng::UiAssets* assets = eng::UiAssets::Current()) {
            for (const char* shader : {"Custom/NormalOpaque", "Custom/NormalTransparent", "Custom/ZWriteTransparent"}) {
                assets->RegisterShader(shader);
            }
        }
        FileBattleSystems(GameSystemCatalogue());
        (void)CreateDefaultEntityWorld("Default World");
    }
    void SetTimeScale(float logicScale, float timeScale) override { ECSHelper::SetTimeScale(logicScale, timeScale); }
    void SetSpriteRenderCamera(eng::Camera* camera) override { SpriteRenderSetting::SetSpriteRenderCamera(camera); }
    void SetSpriteRenderLayer(int32_t layer) override { SpriteRenderSetting::SetSpriteRenderLayer(layer); }
};

// Holds no battle itself: it asks `BattleWorld::Instance()` afresh whenever it needs the world, so
// one destroyed and created again between two calls leaves no stale pointer here.
class BattleWorldFront final : public BattleWorldPort {
public:
    void GRandomDispse() override { GRandom::Dispse(); }
    void Destroy() override { BattleWorld::Destroy(); }
    void Create(const std::shared_ptr<BattleCreateInfo>& info) override { BattleWorld::Create(info); }
    void Launch() override { BattleWorld::Launch(); }
    // An empty result means that no battle world exists, which a caller can tell apart from a mode
    // whose number is 0. The mode leaves as a plain integer, so renumbering `EBattleGroupType`
    // changes what callers receive.
    std::optional<int32_t> CreateInfoMode() override {
        const BattleWorld* world = BattleWorld::Instance();
        if (!world) {
            return std::nullopt;
        }
        return static_cast<int32_t>(world->CreateInfo().mode);
    }
    bool IsIgnoreFightProcess() override {
        const BattleWorld* world = BattleWorld::Instance();
        // The null check must stand before the mode is read. With the setting on, a playback
        // battle gives true, while another mode or no world gives false; with it off the answer is
        // false whatever the battle.
        return GlobalSetting::IgnoreProcessIsPlayback && world &&
               world->CreateInfo().mode == EBattleGroupType::Playback;
    }
    // The tutorial's hold on the running battle.
    bool IsAlive(int64_t instanceId, bool isAttacker) override {
        return BattleGuideHelper::IsAlive(instanceId, isAttacker);
    }
    void MoveTo(int64_t instanceId, float x, float y, bool isAttacker) override {
        BattleGuideHelper::MoveTo(instanceId, {x, y}, isAttacker);
    }
    int32_t GetMoveState(int64_t instanceId, bool isAttacker) override {
        return static_cast<int32_t>(BattleGuideHelper::GetMoveState(instanceId, isAttacker));
    }
    void SetUnitNotAsGoal(int64_t instanceId, bool isAttacker) override {
        BattleGuideHelper::SetUnitNotAsGoal(instanceId, isAttacker);
    }
    void CancelUnitNotAsGoal(int64_t instanceId, bool isAttacker) override {
        BattleGuideHelper::CancelUnitNotAsGoal(instanceId, isAttacker);
    }
    // The flag goes through without inversion. The parameter is named `run` while the method is
    // named for pausing, so look at the helper before choosing a value.
    void PauseGame(bool run) override { BattleGuideHelper::PauseGame(run); }
    void SetAutoMode(bool isAuto) override { BattleGuideHelper::SetAutoMode(isAuto); }
    void SetHp(int64_t instanceId, int32_t hp, bool isAttacker) override {
        BattleGuideHelper::SetHp(instanceId, hp, isAttacker);
    }
    // Removes one unit through the helper's `Destroy`, not to be confused with this class's own
    // `Destroy`, which ends the whole battle world.
    void DestroyUnit(int64_t instanceId, bool isAttacker) override {
        BattleGuideHelper::Destroy(instanceId, isAttacker);
    }
    void ClearAll() override { BattleGuideHelper::ClearAll(); }
    // One side flag travels with two ids; the port offers no separate flag for the goal's side.
    void SetGoal(int64_t instanceId, int64_t goalInstanceId, bool isAttacker) override {
        BattleGuideHelper::SetGoal(instanceId, goalInstanceId, isAttacker);
    }
    void SelectUnit(int64_t instanceId, bool isAttacker) override {
        BattleGuideHelper::SelectUnit(instanceId, isAttacker);
    }
};

}  // namespace

// Only fills the ports and the tip sink; no world exists until `CreateDefaultWorld` is called
// through the port, so this has to run before the start-up asks for one.
void InstallEntityWorldPort() {
    EntityWorldPort::Install(std::make_unique<EntityWorld>());
    BattleWorldPort::Install(std::make_shared<BattleWorldFront>());
    ResProcessorPort::Install(std::make_shared<ResProcessorFront>());
    // A refused deploy point tells the player in the common tip.
    BattleLogicHelper::SetTipSink([](std::string_view key) { UIPopupTips::Show(Localization::GetText(key), 0); });
}

}  // namespace wendle::app
