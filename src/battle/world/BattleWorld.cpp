// The battle world's lifecycle: create, launch, change of enemy, destroy, and the per-step tick.
#include "battle/world/BattleWorld.h"

#include <string>
#include <vector>

#include "battle/modes/BattleCampaignBossUnitCreateHandler.h"
#include "battle/modes/BattleCampaignDefenseLogicHandler.h"
#include "battle/modes/BattleCampaignDefenseUnitCreateCreateHandler.h"
#include "battle/modes/BattleDefenseLogicHandler.h"
#include "battle/modes/BattleDefenseMapEventHandler.h"
#include "battle/modes/BattleGuideLogicHandler.h"
#include "battle/modes/BattleHeroArenaLogicHandler.h"
#include "battle/modes/BattlePlaybackLogicHandler.h"
#include "battle/systems/BattleFrameSystems.h"
#include "battle/systems/EffectAdditionSystem.h"
#include "battle/world/BattleConst.h"
#include "battle/world/GRandom.h"
#include "battle/world/LogRecording.h"
#include "battle/world/ports/BattleMapPort.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/BattleHandlerTriggers.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/pathfind/UnitNavAgentUpdateSystem.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// Runs one battle at a time from setup to teardown and keeps the lookup from ids to units. Create
// stores the world, registers it as the hook, seeds the random streams and builds the defender;
// Launch then triggers the enter handlers and asks the session to get ready. Phase events set the
// world's phase, and Tick reads it to count frames before driving the mode's logic handler. The
// auto, all-in and control flags and the global entity sit beside the world in static state, so
// they outlive it. Destroy has to run before another Create can take effect.
struct BattleWorldStatics {
    std::unique_ptr<BattleWorld> instance;
    eng::ecs::Entity s_globalEntity;
    bool s_isAuto = true;
    bool s_isAllIn = false;
    bool s_canContrl = false;
};

BattleWorldStatics& Statics() { return eng::Global<BattleWorldStatics>(); }

// Create hides the presentation group under this test, and both Destroy and Create's catch block
// show it again under the same test. Changing the condition for one side only would leave the
// group hidden after a replay.
bool IsPlaybackReplay(const BattleCreateInfo& info) {
    return info.mode == EBattleGroupType::Playback && info.ignoreProcessIsPlayback;
}

}  // namespace

// Tests HasGlobal first, so a caller that merely asks for the world gets null without going
// through Statics().
BattleWorld* BattleWorld::Instance() {
    if (!eng::HasGlobal<BattleWorldStatics>()) {
        return nullptr;
    }
    return Statics().instance.get();
}

const CJsonPlayer* BattleWorld::SidePlayer(bool isAttacker) {
    const BattleWorld* world = Instance();
    if (!world) {
        return nullptr;
    }
    const BattleCreateInfo& info = world->CreateInfo();
    // The raw pointer is borrowed from the create info's shared pointer. ChangeEnemy replaces the
    // defender's record, so fetch it again rather than keeping it across that call or Destroy.
    return (isAttacker ? info.playerAttack : info.playerDefense).PlayerData.get();
}

// Only chooses handlers and subscribes to events; no unit is built here, because the hook, the
// unique ids and the seed are not set up until Create continues. The create info must not be null,
// which Create checks beforehand.
BattleWorld::BattleWorld(std::shared_ptr<BattleCreateInfo> createInfo) : __createInfo(std::move(createInfo)) {
    __uniqueID2Entity = std::make_unique<std::unordered_map<int, eng::ecs::Entity>>();
    __uniqueID2Entity->reserve(BattleConst::MAX_UNIT_COUNT);
    const EBattleGroupType mode = __createInfo->mode;
    using M = EBattleGroupType;
    switch (mode) {
        case M::BattleGroupHeroArena:
            __unitCreateHandler = std::make_unique<BattleHeroArenaUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleHeroArenaMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleHeroArenaLogicHandler>(mode);
            break;
        case M::CampaignDefense:
        case M::CampaignDefenseMulti:
            __unitCreateHandler = std::make_unique<BattleCampaignDefenseUnitCreateCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleCampaignDefenseMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleCampaignDefenseLogicHandler>(mode);
            break;
        case M::CampaignBoss:
            __unitCreateHandler = std::make_unique<BattleCampaignBossUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleCampaignBossLogicHandler>(mode);
            break;
        // The one mode without a map event handler: the pointer stays null, so users of
        // MapEventHandler() must test it, as Dispose does.
        case M::Playback:
            __unitCreateHandler = std::make_unique<BattleUnitCreateHandler>(mode);
            __logicHandler = std::make_unique<BattlePlaybackLogicHandler>(mode);
            break;
        case M::Guide:
            __unitCreateHandler = std::make_unique<BattleUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleGuideMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleGuideLogicHandler>(mode);
            break;
        case M::BattleGroupPolishDefense:
            __unitCreateHandler = std::make_unique<BattleUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleDefenseMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleDefenseLogicHandler>(mode);
            break;
        case M::BattleGroupBoss:
            __unitCreateHandler = std::make_unique<BattleUnionBossUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleUnionBossLogicHandler>(mode);
            break;
        // Any mode without its own case gets the plain trio, so a newly added mode runs with the
        // base rules until it is listed above.
        default:
            __unitCreateHandler = std::make_unique<BattleUnitCreateHandler>(mode);
            __mapEventHandler = std::make_unique<BattleMapEventHandler>(mode);
            __logicHandler = std::make_unique<BattleLogicHandler>(mode);
            break;
    }
    __extendHandler = std::make_unique<BattleExtendsHandler>(*__createInfo);
    __logicHandler->SetCreateInfo(*__createInfo);
    // Both subscriptions use this world as their owner, so one UnregEventHandler(this) drops the
    // pair. The lambdas capture the raw pointer and must not outlive the world.
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            OnPhaseChangeEventHandler(e.phase);
        });
    CEventManager::RegEventHandler<CEvent::BattleEvt::CommonOperationEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::CommonOperationEvent& e) {
            OnBattleCommonEventHandler(static_cast<int>(e.type), e.boolValue);
        });
}

BattleWorld::~BattleWorld() {
    // Only the world's own ties: a world dropped without Destroy (a process reset) tells no system.
    CEventManager::UnregEventHandler(this);
    // The hook is cleared only if it still points here, so destroying this world cannot unhook
    // another one registered since.
    if (BattleWorldHook::Instance() == this) {
        BattleWorldHook::Register(nullptr);
    }
}

void BattleWorld::Create(std::shared_ptr<BattleCreateInfo> createInfo) {
    BattleWorldStatics& st = Statics();
    // A second Create leaves the running world untouched and drops the new info; a null info
    // builds nothing.
    if (st.instance || !createInfo) {
        return;
    }
    try {
        // The constructor is private, so std::make_unique cannot reach it. Storing the world at
        // once also makes Instance() work during the rest of the setup.
        st.instance.reset(new BattleWorld(std::move(createInfo)));
        BattleWorld& world = *st.instance;
        // Must precede CreateBattleSceneMap: units report themselves through the hook's OnNewUnit,
        // and this registration is what directs those calls to the new world.
        BattleWorldHook::Register(&world);
        LogRecording::Init(world.__createInfo->mode);
        // Ids and random streams restart before any unit is placed, so units built from the same
        // info start from the same ids and the same draws.
        UnitFactory::ResetUniqueID();
        GRandom::SetSeed(world.__createInfo->randomSeed);
        eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
        if (entities) {
            // The status entity is reused from battle to battle and made again only if it was
            // never created or the entity manager no longer has it.
            if (st.s_globalEntity.IsNull() || !entities->Exists(st.s_globalEntity)) {
                st.s_globalEntity = entities->CreateEntity<GlobalFightStatus>();
            }
            // A fresh status overwrites whatever the last battle left on the entity.
            GlobalFightStatus status;
            // Defence modes fight automatically whatever the player chose; the stored choice
            // itself is not changed, so it applies again in the next battle of another kind.
            status.autoFight = BattleModeExtension::IsDefense(world.__createInfo->mode) || st.s_isAuto;
            entities->SetComponent(st.s_globalEntity, status);
        }
        // Written directly rather than through SetUnitAllIn, so a new battle resets the flag
        // without firing OnSelectAllIn.
        st.s_isAllIn = false;
        const BattleSessionPort* session = BattleSessionPort::Current();
        // Control is withheld only when a session exists and its TagNewBattle() is true; with no
        // session the result is true.
        st.s_canContrl = !(session && session->TagNewBattle());
        if (IsPlaybackReplay(*world.__createInfo)) {
            ECSHelper::SetPresentationGroupEnable(false);
        }
        world.CreateBattleSceneMap();
    } catch (...) {
        // A half-built world would block every later Create: tear it down and pass the fault on.
        if (st.instance) {
            // Runs even if the throw came before the group was hidden; enabling it then merely
            // restates the normal state.
            if (IsPlaybackReplay(*st.instance->__createInfo)) {
                ECSHelper::SetPresentationGroupEnable(true);
            }
            BattleWorldHook::Register(nullptr);
            // The destructor removes the event subscriptions. Dispose is not called on this path,
            // so the exit handlers do not run for a battle that never began.
            st.instance.reset();
        }
        throw;
    }
}

void BattleWorld::Launch() {
    if (BattleWorld* world = Instance()) {
        world->BeginBattle();
    }
}

// Keeps the world, its handlers and the attacker's info, and swaps only the defender. The sequence
// mirrors Create: old units go first, then ids and seed restart, then the new side is built and
// the battle begins.
void BattleWorld::ChangeEnemy(const battle::PlayerInfo& enemy) {
    BattleWorld* world = Instance();
    if (!world) {
        return;
    }
    // Runs while the old units are still in the maps, so exit handlers can look them up; the next
    // call empties both maps.
    TriggerExitBattleHandlers();
    world->ClearEnemyData();
    LogRecording::Clear();
    // Edits the shared create info in place, so every holder of that pointer sees the new
    // defender.
    world->__createInfo->playerDefense = enemy;
    UnitFactory::ResetUniqueID();
    // The same seed is used again, so the new battle's draws start from the same point as the
    // first one's.
    GRandom::SetSeed(world->__createInfo->randomSeed);
    world->CreateBattleSceneMap();
    world->BeginBattle();
}

void BattleWorld::Destroy() {
    if (!eng::HasGlobal<BattleWorldStatics>()) {
        return;
    }
    BattleWorldStatics& st = Statics();
    // Cleared before the instance test, so the flag drops even when no world is left to tear down.
    st.s_isAllIn = false;
    if (!st.instance) {
        return;
    }
    // Has to read the mode before the reset below frees the world and its hold on the create info.
    if (IsPlaybackReplay(*st.instance->__createInfo)) {
        ECSHelper::SetPresentationGroupEnable(true);
    }
    // Dispose runs while Instance() still returns this world, so its exit handlers can reach it.
    // From the reset onwards Instance() is null, also for the two systems called afterwards.
    st.instance->Dispose();
    LogRecording::Clear();
    BattleWorldHook::Register(nullptr);
    st.instance.reset();
    if (BattleEndCheckSystem* end = BattleEndCheckSystem::Instance()) {
        end->OnExitBattleBugFixed();
    }
    // The exit hooks only ask for the clear, at the end of the next step; a battle created before
    // that step would lose its freshly placed units to it. The ended battle's entities go now.
    if (BattleClearSystem* clear = BattleClearSystem::Instance(); clear && clear->ClearPending()) {
        clear->ClearAllImmediately();
    }
}

bool BattleWorld::UnitAllIn() { return Statics().s_isAllIn; }

void BattleWorld::SetUnitAllIn(bool value) {
    BattleWorldStatics& st = Statics();
    if (st.s_isAllIn == value) {
        return;
    }
    // Stored before the event is fired, because the event is sent without a value and listeners
    // that read UnitAllIn() must see the new one.
    st.s_isAllIn = value;
    CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::OnSelectAllIn{});
}

bool BattleWorld::IsAuto() { return Statics().s_isAuto; }
// Only stores the choice. A running fight is not told; the AutoModeSet operation is the path that
// also queues the switch.
void BattleWorld::SetIsAuto(bool value) { Statics().s_isAuto = value; }
bool BattleWorld::CanContrl() { return Statics().s_canContrl; }
void BattleWorld::SetCanContrl(bool value) { Statics().s_canContrl = value; }
eng::ecs::Entity BattleWorld::GlobalEntity() { return Statics().s_globalEntity; }

BattlePhase BattleWorld::Phase() const {
    BattleSessionPort* session = BattleSessionPort::Current();
    // Asks the session each time, so it can differ from WorldPhase(), the copy taken from the last
    // phase event. Tick goes by that copy.
    return session ? session->CurrentPhase() : BattlePhase::BeReady;
}

// Each mode leaves at a different depth: the arena builds only its own building, boss modes stop
// after the defender's hero and units, and the others go on to the map and buildings.
void BattleWorld::CreateBattleSceneMap() {
    const EBattleGroupType mode = __createInfo->mode;
    if (mode == EBattleGroupType::BattleGroupHeroArena) {
        if (auto* arena = dynamic_cast<BattleHeroArenaUnitCreateHandler*>(__unitCreateHandler.get())) {
            arena->CreateArenaBuilding();
        }
        scene_ = SceneKind::ArenaMap;
        return;
    }
    __unitCreateHandler->CreateDefenderHero(__createInfo->playerDefense);
    __unitCreateHandler->CreateDefenderUnits(__createInfo->playerDefense);
    // Boss battles switch no background, call no map port and place no defender buildings.
    if (mode == EBattleGroupType::CampaignBoss || mode == EBattleGroupType::BattleGroupBoss) {
        scene_ = SceneKind::BossMap;
        return;
    }
    const bool guide = mode == EBattleGroupType::Guide;
    scene_ = guide ? SceneKind::GuideMap : SceneKind::BattleMap;
    if (!guide) {
        // A battle on a base is fought over the defender's own background; the hall switches the
        // own one back when the battle ends.
        const std::shared_ptr<CJsonPlayer>& defender = __createInfo->playerDefense.PlayerData;
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            // A defender without a record or without base2 passes 0 as the picture.
            session->SwitchBackground(defender && defender->base2 ? defender->base2->bgPic : 0);
        }
    }
    BattleMapPort* map = BattleMapPort::Current();
    // True means the map side has taken over building the battle. A missing port or a false result
    // falls through to the placement below, so the buildings are not placed twice.
    if (map && map->InitBattleMap(__createInfo->playerDefense.PlayerData, static_cast<int>(mode))) {
        return;
    }
    // No map side builds this battle (a headless run): the world places the defender's buildings
    // as the map would, and with no path grid the units walk straight lines.
    __unitCreateHandler->CreateDefenderBuildings(__createInfo->playerDefense, guide);
    if (UnitNavAgentUpdateSystem* nav = UnitNavAgentUpdateSystem::Instance()) {
        nav->EnterBattle(NavAgentStyle::NoGrid, nullptr);
    }
}

void BattleWorld::BeginBattle() {
    // The handlers enter the battle before the session is asked to move on, so they are set up by
    // the time the ready phase is requested.
    TriggerEnterBattleHandlers(static_cast<int>(__createInfo->mode));
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->ReqBeReady();
    }
}

// Drops the units of both sides, not just the defender's. The unique-id map is emptied but kept,
// since the same world records new units into it straight away.
void BattleWorld::ClearEnemyData() {
    __instID2EntityDict.clear();
    instIdOrder_.clear();
    __uniqueID2Entity->clear();
    if (BattleClearSystem* clear = BattleClearSystem::Instance()) {
        clear->ClearAllImmediately();
    }
    scene_ = SceneKind::None;
}

void BattleWorld::OnPlacedAgain(int64_t instanceId, bool isAttacker) {
    // One line for the first and one for the total: a record that repeats a placement many
    // times must not flood the log.
    if (placedAgain_++ == 0) {
        eng::Logger::Write(eng::LogType::Error, "BattleWorld: instance " + std::to_string(instanceId) + " of the " +
                                                    (isAttacker ? "attacker" : "defender") +
                                                    " is placed already; placing a placed instance is refused");
    }
}

void BattleWorld::Dispose() {
    // A single refusal was already logged in full by OnPlacedAgain. With five, that first line is
    // followed here by one giving the total of 5.
    if (placedAgain_ > 1) {
        eng::Logger::Write(eng::LogType::Error, "BattleWorld: " + std::to_string(placedAgain_) +
                                                    " placements of instances already placed were refused");
    }
    placedAgain_ = 0;
    if (__logicHandler) {
        __logicHandler->Dispose();
    }
    if (__mapEventHandler) {
        __mapEventHandler->Dispose();
    }
    if (__extendHandler) {
        __extendHandler->Dispose();
    }
    if (__unitCreateHandler) {
        __unitCreateHandler->Dispose();
    }
    __instID2EntityDict.clear();
    instIdOrder_.clear();
    if (__uniqueID2Entity) {
        // Frees the map, after which GetEntity by unique id answers with the null entity instead
        // of reading it.
        __uniqueID2Entity.reset();
    }
    scene_ = SceneKind::None;
    CEventManager::UnregEventHandler(this);
    // Comes last, so exit handlers find the maps empty and get null entities from lookups; the
    // world's own event subscriptions are gone by then too.
    TriggerExitBattleHandlers();
}

void BattleWorld::OnPhaseChangeEventHandler(BattlePhase phase) {
    __phase = phase;
    if (phase != BattlePhase::Fighting) {
        return;
    }
    // Every announcement of Fighting restarts the count, so the first Tick of the fight passes 1.
    __frameCount = 0;
    const EBattleGroupType mode = __createInfo->mode;
    // Replays and defence battles do not take the player's auto choice; for the rest it is handed
    // to the command system as the fight starts.
    if (mode != EBattleGroupType::Playback && !BattleModeExtension::IsDefense(mode)) {
        if (BattleCommandSystem* command = BattleCommandSystem::Instance()) {
            command->QueueSwitchAutoInput(Statics().s_isAuto);
        }
    }
}

void BattleWorld::OnBattleCommonEventHandler(int type, bool boolValue) {
    using Kind = CEvent::BattleEvt::CommonOperationEvent::eType;
    if (type == static_cast<int>(Kind::AutoModeSet)) {
        // The choice is kept even when no command system exists, and then reaches the fight at the
        // next Fighting phase.
        Statics().s_isAuto = boolValue;
        if (BattleCommandSystem* command = BattleCommandSystem::Instance()) {
            command->QueueSwitchAutoInput(boolValue);
        }
    } else if (type == static_cast<int>(Kind::ExitToCity)) {
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            session->ReqBeFinish(true);
        }
    }
}

void BattleWorld::Tick(float deltaTime) {
    // The logic handler is ticked in every phase, but the count moves only while fighting: three
    // fighting steps pass 1, 2 and 3, and later steps keep passing 3.
    if (__phase == BattlePhase::Fighting) {
        __frameCount += 1;
    }
    __logicHandler->Tick(deltaTime, __frameCount);
}

void BattleWorld::OnNewUnit(int64_t instanceId, bool isAttacker, eng::ecs::Entity entity) {
    if (entity.IsNull()) {
        return;
    }
    // The key joins the id with the side, so attacker and defender may use the same instance id.
    const UnitKey key = UnitKey::GetKey(instanceId, isAttacker);
    // Inserting first means a duplicate throws before the order list is touched, which keeps the
    // map and the list in step.
    if (!__instID2EntityDict.emplace(key, entity).second) {
        throw BattleWorldError("OnNewUnit Error:__instID2EntityDict Has the same key" + std::to_string(instanceId));
    }
    instIdOrder_.push_back(key);
}

void BattleWorld::OnNewUnit(int uniId, eng::ecs::Entity entity) {
    if (!__uniqueID2Entity->emplace(uniId, entity).second) {
        throw BattleWorldError("OnNewUnit Error:__uniqueID2Entity Has the same uniqueId" + std::to_string(uniId));
    }
}

eng::ecs::Entity BattleWorld::GetEntity(int64_t instanceId, bool isAttacker) const {
    const auto it = __instID2EntityDict.find(UnitKey::GetKey(instanceId, isAttacker));
    return it == __instID2EntityDict.end() ? eng::ecs::Entity::Null() : it->second;
}

eng::ecs::Entity BattleWorld::GetEntity(int uniId) const {
    // The map is gone once Dispose has run, and exit handlers may still ask for units after that.
    if (!__uniqueID2Entity) {
        return eng::ecs::Entity::Null();
    }
    const auto it = __uniqueID2Entity->find(uniId);
    return it == __uniqueID2Entity->end() ? eng::ecs::Entity::Null() : it->second;
}

bool BattleWorld::TryRemoveEntity(int64_t instanceId, bool isAttacker, eng::ecs::Entity& entity) {
    const UnitKey key = UnitKey::GetKey(instanceId, isAttacker);
    const auto it = __instID2EntityDict.find(key);
    if (it == __instID2EntityDict.end()) {
        entity = eng::ecs::Entity::Null();
        return false;
    }
    entity = it->second;
    __instID2EntityDict.erase(it);
    // The order list has to lose the key too, or GetAllInstanceIds would go on reporting the
    // removed unit. The unique-id map keeps its entry.
    std::erase(instIdOrder_, key);
    return true;
}

void BattleWorld::GetAllInstanceIds(bool isAttacker, std::vector<int64_t>& fillList) const {
    // Walks the list rather than the hash map, whose iteration order is unspecified and could
    // differ between runs. Existing contents of fillList stay.
    for (const UnitKey& k : instIdOrder_) {
        if (k.isAttacker == isAttacker) {
            fillList.push_back(k.instanceId);
        }
    }
}

// A 16-bit id can never become -1, so this draws from a unit's private stream and leaves the
// global one alone.
float BattleWorld::NextFloat(float max, uint16_t uniqueId) { return GRandom::NextFloat(max, uniqueId); }

bool BattleWorld::IsDefenseMode() const { return BattleModeExtension::IsDefense(__createInfo->mode); }

int64_t BattleWorld::GetEnemyBuildingHp(int64_t instanceId) const {
    const BattleSessionPort* session = BattleSessionPort::Current();
    // Without a session the answer is -1, which keeps "unknown" apart from a building with 0 left.
    return session ? session->GetEnemyBuildingHp(instanceId) : -1;
}

bool BattleWorld::CheckMineFill(int64_t instanceId) const {
    const BattleSessionPort* session = BattleSessionPort::Current();
    return session && session->CheckMineFill(instanceId);
}

bool BattleWorld::TryGetPillboxPosition(int64_t instanceId, eng::Vector2& position) const {
    const BattleSessionPort* session = BattleSessionPort::Current();
    // Without a session the position is left as the caller passed it, so it should be read only on
    // true.
    return session && session->TryGetPillboxPosition(instanceId, position);
}

int BattleWorld::GetHeroSkillLv(int64_t instanceId, bool isAttacker) const {
    const BattleSessionPort* session = BattleSessionPort::Current();
    return session ? session->GetHeroSkillLv(instanceId, isAttacker) : 1;
}

// The factory's creation hooks hand the new unit's bonuses to the bonus owner.
void BattleWorld::OnPillboxCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) {
    // Without the bonus system the unit is still created and this step is skipped; the two hooks
    // below act the same way.
    if (EffectAdditionSystem* additions = EffectAdditionSystem::Instance()) {
        additions->OnPillboxCreate(entity, instanceId, isAttacker);
    }
}

void BattleWorld::OnHeroBaseCreate(eng::ecs::Entity entity, int64_t instanceId, bool isAttacker) {
    if (EffectAdditionSystem* additions = EffectAdditionSystem::Instance()) {
        additions->OnHeroBaseCreate(entity, instanceId, isAttacker);
    }
}

void BattleWorld::OnHeroBorn(eng::ecs::Entity entity) {
    if (EffectAdditionSystem* additions = EffectAdditionSystem::Instance()) {
        additions->OnHeroBorn(entity);
    }
}

}  // namespace wendle
