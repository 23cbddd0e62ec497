// The battle world: one battle's handlers, maps between ids and entities, and its lifecycle.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/world/BattleCreateInfo.h"
#include "battle/world/BattleLogicHandler.h"
#include "battle/world/BattleTypes.h"
#include "ecs/core/BattleWorldHook.h"
#include "engine/ecs/Entity.h"
#include "events/CEventOwner.h"

namespace wendle {

/// Raised by the world on a broken rule of its maps (a duplicate unique id or instance key).
class BattleWorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The entry point of a battle: at most one exists, reached through `Instance()`. It picks the
/// mode's handlers, builds the defender's side and the map, keeps the maps from instance ids
/// and unique ids to entities, and counts the fighting frames. Main thread only.
class BattleWorld final : public BattleWorldHook, public CEventOwner {
public:
    ~BattleWorld() override;
    BattleWorld(const BattleWorld&) = delete;
    BattleWorld& operator=(const BattleWorld&) = delete;

    // ---- the static lifecycle ----
    /// The current world; null when no battle exists.
    [[nodiscard]] static BattleWorld* Instance();
    /// Builds the world unless one exists. A throw while building tears it down again and is rethrown.
    static void Create(std::shared_ptr<BattleCreateInfo> createInfo);
    /// Starts the built world; nothing without one.
    static void Launch();
    /// Replaces the defender inside the running world and starts again; nothing without one.
    static void ChangeEnemy(const battle::PlayerInfo& enemy);
    /// Tears the world down; always clears the all-in flag.
    static void Destroy();
    [[nodiscard]] static bool UnitAllIn();
    /// Stores a changed value and fires `OnSelectAllIn`; the same value does nothing.
    static void SetUnitAllIn(bool value);
    /// The player's automatic-fight choice (`s_isAuto`); survives from battle to battle.
    [[nodiscard]] static bool IsAuto();
    static void SetIsAuto(bool value);
    /// Whether the player may command units by tapping (`s_canContrl`). (sic)
    [[nodiscard]] static bool CanContrl();
    /// Sets it. (sic)
    static void SetCanContrl(bool value);
    /// The global fight-status entity; the null entity until the first Create.
    [[nodiscard]] static eng::ecs::Entity GlobalEntity();

    // ---- the instance ----
    [[nodiscard]] const BattleCreateInfo& CreateInfo() const { return *__createInfo; }
    /// The record of one side of the current battle; null without a battle or record.
    [[nodiscard]] static const CJsonPlayer* SidePlayer(bool isAttacker);
    [[nodiscard]] BattleLogicHandler* LogicHandler() const { return __logicHandler.get(); }
    [[nodiscard]] BattleUnitCreateHandler* UnitCreateHandler() const { return __unitCreateHandler.get(); }
    /// Null for a replay.
    [[nodiscard]] BattleMapEventHandler* MapEventHandler() const { return __mapEventHandler.get(); }
    [[nodiscard]] BattleExtendsHandler* ExtendHandler() const { return __extendHandler.get(); }
    [[nodiscard]] int FrameCount() const { return __frameCount; }
    /// The session's current phase; BeReady without a session.
    [[nodiscard]] BattlePhase Phase() const;
    /// The world's copy of the last announced phase.
    [[nodiscard]] BattlePhase WorldPhase() const { return __phase; }

    /// One logic step: counts the frame while fighting, then ticks the logic handler.
    void Tick(float deltaTime);
    /// Records a unit with a server instance id; a null entity is ignored; a present key raises.
    void OnNewUnit(int64_t instanceId, bool isAttacker, eng::ecs::Entity entity) override;
    /// Records a unit's unique id; a present id raises.
    void OnNewUnit(int uniId, eng::ecs::Entity entity) override;
    [[nodiscard]] eng::ecs::Entity GetEntity(int64_t instanceId, bool isAttacker) const override;
    [[nodiscard]] eng::ecs::Entity GetEntity(int uniId) const;
    /// Removes the key; true with its entity when it was present.
    bool TryRemoveEntity(int64_t instanceId, bool isAttacker, eng::ecs::Entity& entity);
    /// Appends the instance ids of that side in the order the units were recorded.
    void GetAllInstanceIds(bool isAttacker, std::vector<int64_t>& fillList) const;

    /// Which scene the world built: 0 none, 1 battle map, 2 arena map, 3 boss map, 4 guide map.
    enum class SceneKind : uint8_t { None, BattleMap, ArenaMap, BossMap, GuideMap };
    [[nodiscard]] SceneKind Scene() const { return scene_; }

    // BattleWorldHook
    [[nodiscard]] bool HasSceneGrid() const override { return __createInfo->HasSceneGrid(); }
    [[nodiscard]] float NextFloat(float max, uint16_t uniqueId) override;
    [[nodiscard]] int BattleMode() const override { return static_cast<int>(__createInfo->mode); }
    [[nodiscard]] bool IsDefenseMode() const override;
    [[nodiscard]] bool IgnoreProcessIsPlayback() const override { return __createInfo->ignoreProcessIsPlayback; }
    [[nodiscard]] int64_t GetEnemyBuildingHp(int64_t instanceId) const override;
    [[nodiscard]] bool CheckMineFill(int64_t instanceId) const override;
    [[nodiscard]] bool TryGetPillboxPosition(int64_t instanceId, eng::Vector2& position) const override;
    [[nodiscard]] int GetHeroSkillLv(int64_t instanceId, bool isAttacker) const override;
    void OnPillboxCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) override;
    void OnHeroBaseCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) override;
    void OnHeroBorn(eng::ecs::Entity entity) override;
    /// Counts the refusal; the first is logged at once, the total when the battle goes.
    void OnPlacedAgain(int64_t instanceId, bool isAttacker) override;
    /// Placements of instances already placed refused in this battle.
    [[nodiscard]] size_t PlacedAgain() const { return placedAgain_; }

private:
    explicit BattleWorld(std::shared_ptr<BattleCreateInfo> createInfo);

    void CreateBattleSceneMap();
    void BeginBattle();
    void ClearEnemyData();
    void Dispose();
    void OnPhaseChangeEventHandler(BattlePhase phase);
    void OnBattleCommonEventHandler(int type, bool boolValue);

    std::unique_ptr<BattleMapEventHandler> __mapEventHandler;
    std::unique_ptr<BattleUnitCreateHandler> __unitCreateHandler;
    std::unique_ptr<BattleLogicHandler> __logicHandler;
    std::unique_ptr<BattleExtendsHandler> __extendHandler;
    int __frameCount = 0;
    BattlePhase __phase = BattlePhase::BeReady;
    std::unordered_map<UnitKey, eng::ecs::Entity> __instID2EntityDict;
    std::vector<UnitKey> instIdOrder_;  // the keys of __instID2EntityDict in recording order
    std::unique_ptr<std::unordered_map<int, eng::ecs::Entity>> __uniqueID2Entity;
    std::shared_ptr<BattleCreateInfo> __createInfo;
    SceneKind scene_ = SceneKind::None;
    size_t placedAgain_ = 0;  // placements of instances already placed, refused
};

}  // namespace wendle
