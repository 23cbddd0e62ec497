// The places of the entity layer's systems: the group tree of a logic step and of a frame's presentation.
#include "ecs/core/EntityWorldSetup.h"

#include "ecs/core/BattleAfterGamePresentationGroup.h"
#include "ecs/core/BattleBeforeGamePresentationGroup.h"
#include "ecs/core/BattleLogicGroup.h"
#include "ecs/core/DefineShootOffsetUpdateSystem.h"
#include "ecs/core/EndOfFrameSystem.h"
#include "ecs/core/GameLogicAfterBattleGroup.h"
#include "ecs/core/GameLogicBeforeBattleGroup.h"
#include "ecs/core/GamePresentationGroup.h"
#include "ecs/core/GLogicSysGroup.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/motion/BezierMoveSystem.h"
#include "ecs/motion/CustomPathUpdateSystem.h"
#include "ecs/motion/DestroyByTimelineSystem.h"
#include "ecs/motion/LifeTimelineSystem.h"
#include "ecs/motion/LinearMoveSystem.h"
#include "ecs/motion/RotateSystem.h"
#include "ecs/pathfind/UnitCenterFlushSystem.h"
#include "ecs/pathfind/UnitFindSystem.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "ecs/presentation/ActionClipSyncSystem.h"
#include "ecs/presentation/AnimationClipSyncSystem.h"
#include "ecs/presentation/AnimationFpsTimerSystem.h"
#include "ecs/presentation/AnimationSoundSystem.h"
#include "ecs/presentation/AttachSyncSystem.h"
#include "ecs/presentation/BuildingFireCreateSystem.h"
#include "ecs/presentation/BuildingSpecialEffectSystem.h"
#include "ecs/presentation/BuildingSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/BulletTrailerSystem.h"
#include "ecs/presentation/CursorSystem.h"
#include "ecs/presentation/DefSequenceFramesSystem.h"
#include "ecs/presentation/DefSpriteChangeSystem.h"
#include "ecs/presentation/DefSpriteCreateSystem.h"
#include "ecs/presentation/DefSpriteSyncColorSystem.h"
#include "ecs/presentation/DefSpriteSyncDestroySystem.h"
#include "ecs/presentation/DefSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/DefSpriteSyncSpriteSystem.h"
#include "ecs/presentation/EnemyHeadFlagSystem.h"
#include "ecs/presentation/EnergyBarCreateSystem.h"
#include "ecs/presentation/EnergyBarUpdateSystem.h"
#include "ecs/presentation/HeroHaloSystem.h"
#include "ecs/presentation/ItemSpriteDestroySystem.h"
#include "ecs/presentation/ItemSpriteSyncPosScaleLayerSystem.h"
#include "ecs/presentation/ItemSpriteSyncSpriteSystem.h"
#include "ecs/presentation/ItemSptieCreateSystem.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/presentation/SequenceFramesFixedSystem.h"
#include "ecs/presentation/SequenceFramesLoopSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/presentation/SpriteTweenSystem.h"
#include "ecs/presentation/TextureResLoadSystem.h"
#include "ecs/presentation/UnitActionFreshSystem.h"
#include "ecs/presentation/UnitEnhanceFlagSystem.h"
#include "ecs/presentation/UnitEnhanceInitializeSystem.h"
#include "ecs/presentation/UnitHpCreateSystem.h"
#include "ecs/presentation/UnitHpUpdateSystem.h"
#include "ecs/presentation/UnitSelectStateFreshSystem.h"
#include "ecs/presentation/UnitStateChangeSystem.h"
#include "ecs/presentation/UnitStatusAutoDestroySystem.h"
#include "ecs/render/SpriteRender.h"
#include "engine/ecs/WorldService.h"

namespace wendle {
namespace {

using eng::ecs::Placement;

// Files the group tree that the other two functions hang their systems in. Each entry names its
// parent with In and its neighbours with Before or After, and a constraint may name a class that
// is filed only later, as the first entry does with GPresentationSysGroup. Renaming or moving a
// group here therefore shifts everything placed inside it.
void FileGroups(eng::ecs::SystemCatalogue& c) {
    // The logic group comes before the presentation group in the same stage, so presentation
    // systems see the state the logic steps left. Inside a logic step the battle group sits
    // between two game groups: what the first one changes is there for the battle, and the second
    // one sees the battle's results. The presentation side has the same shape, with a battle group
    // on each side of GamePresentationGroup.
    c.Add<GLogicSysGroup>(Placement::In<eng::ecs::SimulationStage>().Before<GPresentationSysGroup>())
        .Add<GameLogicBeforeBattleGroup>(Placement::In<GLogicSysGroup>().First())
        .Add<BattleLogicGroup>(Placement::In<GLogicSysGroup>().After<GameLogicBeforeBattleGroup>())
        .Add<GameLogicAfterBattleGroup>(Placement::In<GLogicSysGroup>().After<BattleLogicGroup>())
        .Add<GPresentationSysGroup>(Placement::In<eng::ecs::SimulationStage>().After<GLogicSysGroup>())
        .Add<BattleBeforeGamePresentationGroup>(Placement::In<GPresentationSysGroup>().Before<GamePresentationGroup>())
        .Add<GamePresentationGroup>(Placement::In<GPresentationSysGroup>())
        .Add<BattleAfterGamePresentationGroup>(Placement::In<GPresentationSysGroup>().After<GamePresentationGroup>());
    // The renderer: new render entities are filed under their material before the frame's draws.
    c.Add<SpriteRegisterSystem>(Placement::In<eng::ecs::PresentationStage>())
        .Add<SpriteRenderingSystem>(Placement::In<eng::ecs::PresentationStage>().After<SpriteRegisterSystem>())
        .Add<SpriteSortingSytem>(Placement::In<eng::ecs::SimulationStage>());
    // The battle systems' groups, each after the one before it.
    c.Add<BattleEnterGroup>(Placement::In<BattleLogicGroup>())
        .Add<BattleSuperWeapopGroup>(Placement::In<BattleLogicGroup>().After<BattleEnterGroup>())
        .Add<BattleFmsGroup>(Placement::In<BattleLogicGroup>().After<BattleSuperWeapopGroup>())
        .Add<BattleActionGroup>(Placement::In<BattleLogicGroup>().After<BattleFmsGroup>())
        .Add<BattleAtkGroup>(Placement::In<BattleLogicGroup>().After<BattleActionGroup>())
        .Add<BattleSkillGroup>(Placement::In<BattleLogicGroup>().After<BattleAtkGroup>())
        .Add<BattleBulletGroup>(Placement::In<BattleLogicGroup>().After<BattleSkillGroup>())
        .Add<BattleBuffGroup>(Placement::In<BattleLogicGroup>().After<BattleBulletGroup>())
        .Add<BattleEndGroup>(Placement::In<BattleLogicGroup>().After<BattleBuffGroup>());
}

// Places the systems of the logic step on both sides of the battle group, plus one optional system
// inside it.
void FileLogicSystems(eng::ecs::SystemCatalogue& c) {
    using Before = GameLogicBeforeBattleGroup;
    // These eight form a single fixed chain: First and Last pin the ends and each After ties a
    // system to the one listed above it. A system inserted in the middle needs its own After, and
    // the After of its follower has to be changed to name it, or their order is left open. The
    // whole chain is done before the first battle group starts, so headings and positions are
    // settled for the battle's systems in the same step.
    c.Add<LifeTimelineSystem>(Placement::In<Before>().First())
        .Add<DestroyByTimelineSystem>(Placement::In<Before>().After<LifeTimelineSystem>())
        .Add<UnitNavAgentUpdateSystem>(Placement::In<Before>().After<DestroyByTimelineSystem>())
        .Add<CustomPathUpdateSystem>(Placement::In<Before>().After<UnitNavAgentUpdateSystem>())
        .Add<RotateSystem>(Placement::In<Before>().After<CustomPathUpdateSystem>())
        .Add<LinearMoveSystem>(Placement::In<Before>().After<RotateSystem>())
        .Add<BezierMoveSystem>(Placement::In<Before>().After<LinearMoveSystem>())
        .Add<UnitCenterFlushSystem>(Placement::In<Before>().Last());
    // Manual keeps the system out of the world until it is requested, while its place is already
    // known. In BattleActionGroup it runs before BattleAtkGroup, so a new muzzle offset is ready
    // for the attacks of the same step.
    c.Add<DefineShootOffsetUpdateSystem>(Placement::In<BattleActionGroup>().Manual());
    using After = GameLogicAfterBattleGroup;
    // EndOfFrameSystem is last in the last logic group, which makes it the last system of the
    // step. Recorders from ECSHelper::CreateEndOfFrameCmdBuffer are played there, after the battle
    // and after both systems beside it. UnitFindSystem and AttachSyncSystem have no order between
    // each other.
    c.Add<UnitFindSystem>(Placement::In<After>())
        .Add<AttachSyncSystem>(Placement::In<After>().Before<EndOfFrameSystem>())
        .Add<EndOfFrameSystem>(Placement::In<After>().Last());
}

// In the listing order of the presentation systems; the constraints are the declared ones.
void FilePresentationSystems(eng::ecs::SystemCatalogue& c) {
    using G = GamePresentationGroup;
    // The list is several chains rather than one. From AnimationFpsTimerSystem one chain runs
    // through UnitStateChangeSystem to textures, sounds, actions and frame sequences, with side
    // branches for item sprites and hit point bars; another runs through DefSequenceFramesSystem
    // and DefSpriteChangeSystem to the tween, colour and sprite systems. Systems on different
    // branches, and those with no After, have no declared order between them, so a new dependency
    // across branches needs its own constraint.
    c.Add<AnimationFpsTimerSystem>(Placement::In<G>().First())
        .Add<AnimationClipSyncSystem>(Placement::In<G>())
        .Add<UnitStateChangeSystem>(Placement::In<G>().After<AnimationFpsTimerSystem>())
        .Add<TextureResLoadSystem>(Placement::In<G>().After<UnitStateChangeSystem>())
        .Add<ItemSptieCreateSystem>(Placement::In<G>().After<UnitStateChangeSystem>())
        .Add<ItemSpriteDestroySystem>(Placement::In<G>().After<ItemSptieCreateSystem>())
        .Add<AnimationSoundSystem>(Placement::In<G>().After<TextureResLoadSystem>())
        .Add<SoundPlaySystem>(Placement::In<G>().After<AnimationSoundSystem>())
        .Add<UnitActionFreshSystem>(Placement::In<G>().After<AnimationSoundSystem>())
        .Add<SequenceFramesLoopSystem>(Placement::In<G>().After<UnitActionFreshSystem>())
        .Add<SequenceFramesFixedSystem>(Placement::In<G>().After<UnitActionFreshSystem>())
        .Add<ItemSpriteSyncPosScaleLayerSystem>(Placement::In<G>().After<ItemSpriteDestroySystem>())
        .Add<BuildingSpriteSyncPosScaleLayerSystem>(Placement::In<G>().After<ItemSpriteDestroySystem>())
        .Add<ItemSpriteSyncSpriteSystem>(Placement::In<G>().After<BuildingSpriteSyncPosScaleLayerSystem>())
        .Add<UnitHpCreateSystem>(Placement::In<G>().After<UnitStateChangeSystem>())
        .Add<UnitHpUpdateSystem>(Placement::In<G>().After<UnitHpCreateSystem>())
        .Add<BuildingFireCreateSystem>(Placement::In<G>())
        .Add<NormalEffectCreateSystem>(Placement::In<G>())
        .Add<ParticleEffectSystem>(Placement::In<G>())
        .Add<UnitSelectStateFreshSystem>(Placement::In<G>())
        .Add<DefSpriteCreateSystem>(Placement::In<G>().After<UnitSelectStateFreshSystem>())
        .Add<DefSequenceFramesSystem>(Placement::In<G>().After<AnimationFpsTimerSystem>())
        .Add<DefSpriteChangeSystem>(Placement::In<G>().After<DefSequenceFramesSystem>())
        .Add<SpriteTweenSystem>(Placement::In<G>().After<DefSpriteChangeSystem>())
        .Add<DefSpriteSyncColorSystem>(Placement::In<G>().After<DefSpriteChangeSystem>())
        .Add<DefSpriteSyncSpriteSystem>(Placement::In<G>().After<DefSpriteChangeSystem>())
        .Add<DefSpriteSyncDestroySystem>(Placement::In<G>())
        .Add<DefSpriteSyncPosScaleLayerSystem>(Placement::In<G>().After<DefSpriteSyncDestroySystem>())
        .Add<UnitStatusAutoDestroySystem>(Placement::In<G>())
        .Add<BuildingSpecialEffectSystem>(Placement::In<G>().Manual());
    // First on AnimationFpsTimerSystem counts only within its own group; this system still runs
    // ahead of it, because its group comes before GamePresentationGroup.
    c.Add<ActionClipSyncSystem>(Placement::In<BattleBeforeGamePresentationGroup>());
    using After = BattleAfterGamePresentationGroup;
    // Only two pairs are ordered here, the creation of energy bars before their update and the
    // enhance initialization before its flags. The rest depend just on GamePresentationGroup being
    // finished.
    c.Add<BulletTrailerSystem>(Placement::In<After>())
        .Add<CursorSystem>(Placement::In<After>())
        .Add<EnemyHeadFlagSystem>(Placement::In<After>())
        .Add<HeroHaloSystem>(Placement::In<After>())
        .Add<EnergyBarCreateSystem>(Placement::In<After>())
        .Add<EnergyBarUpdateSystem>(Placement::In<After>().After<EnergyBarCreateSystem>())
        .Add<UnitEnhanceInitializeSystem>(Placement::In<After>())
        .Add<UnitEnhanceFlagSystem>(Placement::In<After>().After<UnitEnhanceInitializeSystem>());
}

}  // namespace

// Built on the first call and shared from then on. The reference is not const, so an entry that a
// caller adds is seen by every later caller.
eng::ecs::SystemCatalogue& GameSystemCatalogue() {
    // Program metadata, like the type registry: the classes do not change while the program runs.
    static eng::ecs::SystemCatalogue catalogue = [] {
        // The catalogue is filled as a local and handed over complete; a static's initializer runs
        // once, even when several threads make the first call together.
        eng::ecs::SystemCatalogue c;
        // Groups are filed first, so the parents that the next two calls name are already in the
        // catalogue.
        FileGroups(c);
        FileLogicSystems(c);
        FilePresentationSystems(c);
        return c;
    }();
    return catalogue;
}

// Calling this again is harmless: there is one default world, and later calls return it.
eng::ecs::World& CreateDefaultEntityWorld(const std::string& name) {
    eng::ecs::WorldService& service = eng::ecs::WorldService::Current();
    // With a default world present, the name is ignored and no systems are made.
    if (eng::ecs::World* existing = service.DefaultWorld()) {
        return *existing;
    }
    eng::ecs::World& world = service.CreateWorld(name);
    world.CreateSystems(GameSystemCatalogue());
    // The world becomes the default only after its systems are made, so code that comes through
    // ECSHelper::World or WorldSystem finds it filled. A system that needs another one while it is
    // being made should not count on those look-ups, since they go through the default world.
    service.SetDefaultWorld(&world);
    return world;
}

}  // namespace wendle
