// The battle frame's own systems: the event queue, the tick, the inputs, the end check and the clear.
#include "battle/systems/BattleFrameSystems.h"

#include <utility>

#include "battle/systems/SuperWeaponCreateInfo.h"
#include "battle/world/BattleInput.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/PlaybackCodec.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/GlobalSetting.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/BattleEvents.gen.h"
#include "util/log/DebugLogger.h"

namespace wendle {

// ---- BattleEventSystem ----

BattleEventSystem::~BattleEventSystem() = default;
BattleEventSystem* BattleEventSystem::Instance() { return WorldSystem<BattleEventSystem>(); }

void BattleEventSystem::Step() {
    // Taken out first: an event queued by a handler while these are delivered is kept for the
    // next step instead of being emptied with this batch unseen.
    std::vector<std::function<void()>> due = std::move(__cacheEvents);
    // A moved-from vector is valid but its content is unspecified, so the clear makes sure the
    // queue starts empty before a handler pushes into it.
    __cacheEvents.clear();
    // Events go out in the order they were queued. With A and B queued, and A's handler pushing C,
    // this step fires A and B, and Pending() is 1 afterwards for C.
    for (const auto& fire : due) {
        fire();
    }
}

// ---- BattleTickSystem ----

void BattleTickSystem::Step() {
    // Without a world the step ends here, so the presentation requests are not dropped either.
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return;
    }
    // Without the presentation nobody takes the effect, particle and sound requests: the last
    // step's go, rather than growing for the whole battle.
    if (const auto* presentation = GetWorld().GetExistingSystem<GPresentationSysGroup>();
        presentation && !presentation->Enabled()) {
        // The drop comes before the tick, so what this tick requests stays in the lists until the
        // next step.
        DropPresentationRequests();
    }
    // A fixed step, not the measured frame time: 30 steps advance the battle by 0.999 s however
    // long they took to run. The session ticks after it and so sees the world as this step left
    // it.
    world->Tick(0.0333f);
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->Tick();
    }
}

// Empties the request lists without creating anything. Each of the three systems may be absent and
// is looked up on its own, so one that is missing does not keep the others' lists from being
// emptied.
void BattleTickSystem::DropPresentationRequests() {
    if (NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance()) {
        effects->CreateEffectList.clear();
        effects->CreateTweenList.clear();
    }
    if (ParticleEffectSystem* particles = ParticleEffectSystem::Instance()) {
        particles->CreateEffectList.clear();
    }
    if (SoundPlaySystem* sounds = SoundPlaySystem::Instance()) {
        sounds->SoundMoveList.clear();
        sounds->SoundCommonList.clear();
    }
}

// ---- BattleCommandSystem ----

BattleCommandSystem::~BattleCommandSystem() {
    // The hook is a single shared slot. It is emptied only while it still points here, so that
    // destroying an old system does not unhook another one installed since, while a pointer to
    // this object does not outlive it.
    if (BattleInputHook::Current() == this) {
        BattleInputHook::Install(nullptr);
    }
}
BattleCommandSystem* BattleCommandSystem::Instance() { return WorldSystem<BattleCommandSystem>(); }

// From here on the entity layer's orders reach this system through the hook; the destructor takes
// it out again.
void BattleCommandSystem::OnCreate() {
    BattleSystem::OnCreate();
    BattleInputHook::Install(this);
}

// Like the other Push methods, this just fills a record and queues it. The order takes effect in
// Step, where it gets its frame stamp.
void BattleCommandSystem::PushMoveTo(bool isAttacker, int16_t x, int16_t y, uint16_t uniqueId) {
    MoveToInput_Data d;
    d.isAttacker = isAttacker;
    d.x = x;
    d.y = y;
    d.uniqueId = uniqueId;
    PushInputData(d);
}

void BattleCommandSystem::PushAttackTo(uint16_t attackerId, uint16_t targetId) {
    AttackToInput_Data d;
    d.attackeId = attackerId;
    d.targetId = targetId;
    PushInputData(d);
}

// The switch is dropped at once when there is no global entity to hold it. Step checks the entity
// again, because it may be gone by the time the input is applied.
void BattleCommandSystem::PushSwitchAuto(bool isAuto) {
    eng::ecs::EntityManager* entities = ECSHelper::EntityManager();
    const eng::ecs::Entity global = BattleWorld::GlobalEntity();
    if (entities && !global.IsNull() && entities->Exists(global)) {
        QueueSwitchAutoInput(isAuto);
    }
}

// The visit picks the overload for the record's own type. Each kind held by AnyInputData therefore
// needs its own PushInputData: a kind without one would convert back to AnyInputData and call this
// method again without end.
void BattleCommandSystem::PushInputData(const AnyInputData& data) {
    std::visit([this](const auto& d) { PushInputData(d); }, data);
}

// Queues without looking for the global entity, unlike PushSwitchAuto; Step then finds out whether
// there is one to write to.
void BattleCommandSystem::QueueSwitchAutoInput(bool isAuto) {
    SwitchAutoInput_Data data;
    data.isAuto = isAuto;
    PushInputData(data);
}

// Starts the counts and the applied log afresh for the new battle. The input queues are left
// alone, so an input queued before this call is still applied by the next step that has a world.
void BattleCommandSystem::OnEnterBattle(int mode) {
    __deployUnitCount = 0;
    __placeUnitCount = 0;
    __mode = static_cast<EBattleGroupType>(mode);
    __playbackEnable = BattleModeExtension::IsPlayback(__mode);
    applied_.clear();
}

// Stops the recording. The counts and the applied log stay readable until the next battle begins.
void BattleCommandSystem::OnExitBattle() { __playbackEnable = false; }

// Passes one applied input to the session for the replay. Callers build the JSON only when
// `record` is true and pass an empty string otherwise, so `data` may not be read before this test.
void BattleCommandSystem::Record(bool record, std::string_view kind, std::string_view data, int frame) {
    if (!record) {
        return;
    }
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->PushInput(kind, data, frame);
    }
}

// Applies what was queued since the last step. Most kinds follow one pattern: turn the record into
// an event, fire it, log it in applied_ and record it for the replay. The handlers of the event do
// the actual work.
void BattleCommandSystem::Step() {
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return;  // the queued inputs wait for a battle
    }
    // Read once, so all inputs of this step carry the same frame in the log and in the replay.
    const int frame = world->FrameCount();
    BattleSessionPort* session = BattleSessionPort::Current();
    // Recording needs a playback mode, a session and the fighting phase. An input applied before
    // the fight starts still takes effect and enters applied_, but is not sent to the session.
    const bool record = __playbackEnable && session && session->CurrentPhase() == BattlePhase::Fighting;
    const EventSender sender(this);
    // The kinds go in this order whatever order they were queued in, so a move order finds a
    // unit placed in the same step; the queues are taken out first, so an input queued by a
    // receiver waits for the next step.
    const auto deploys = std::exchange(__deployUnitInputs, {});
    const auto places = std::exchange(__placeUnitInputs, {});
    const auto weapons = std::exchange(__placeWeaponInputs, {});
    const auto reinforces = std::exchange(__placeReinforceInputs, {});
    const auto moves = std::exchange(__moveToInputs, {});
    const auto attacks = std::exchange(__attackToInputs, {});
    const auto switches = std::exchange(__switchAutoInputs, {});

    // Deployments are logged and have their own count, but are not handed to Record.
    for (const DeployUnitInput_Data& d : deploys) {
        CEvent::BattleInputCmdEvt::OnDeployUnitEvent e;
        e.unitType = d.unitType;
        e.unitLv = d.unitLv;
        e.instanceId = d.instanceId;
        e.to = ToMapPoint(d.x, d.y);
        CEventManager::FireEvent(sender, e);
        applied_.push_back({"DeployUnitInput", false, frame});
        ++__deployUnitCount;
    }
    for (const PlaceUnitInput_Data& d : places) {
        CEvent::BattleInputCmdEvt::OnPlaceUnitEvent e;
        e.unitType = d.unitType;
        e.unitLv = d.unitLv;
        e.instanceId = d.instanceId;
        e.to = ToMapPoint(d.x, d.y);
        CEventManager::FireEvent(sender, e);
        applied_.push_back({std::string(InputKind::PlaceUnit), false, frame});
        Record(record, InputKind::PlaceUnit, record ? eng::json::ToJson(d) : std::string(), frame);
        ++__placeUnitCount;
    }
    // Decides whose weapon levels are looked up and which side the created weapon fights for: the
    // defender in a defense mode, the attacker otherwise.
    const bool attackerWeapons = !BattleModeExtension::IsDefense(__mode);
    for (const PlaceWeaponInput_Data& d : weapons) {
        // Without a session the level is -1, so the weapon is skipped like one of level 0. A
        // skipped weapon fires no event and is neither logged, recorded nor counted.
        const int level = session ? session->GetSuperWeaponLv(attackerWeapons, d.weaponType) : -1;
        if (level < 1) {
            continue;  // a weapon the player does not own
        }
        CEvent::BattleInputCmdEvt::OnPlaceWeaponEvent e;
        e.weaponType = d.weaponType;
        e.to = ToMapPoint(d.x, d.y);
        CEventManager::FireEvent(sender, e);
        // The creation request carries the level found above, which the event does not. It is
        // queued after the event's handlers have run.
        SuperWeaponCreateList().push_back({d.weaponType, level, e.to, attackerWeapons});
        applied_.push_back({std::string(InputKind::PlaceWeapon), false, frame});
        Record(record, InputKind::PlaceWeapon, record ? eng::json::ToJson(d) : std::string(), frame);
        ++__placeUnitCount;
    }
    // Reinforcements leave __placeUnitCount unchanged; units and weapons are what it counts.
    for (const PlaceReinforceInput_Data& d : reinforces) {
        CEvent::BattleInputCmdEvt::OnPlaceReinforceUnitsEvent e;
        e.to = ToMapPoint(d.x, d.y);
        CEventManager::FireEvent(sender, e);
        applied_.push_back({std::string(InputKind::PlaceReinforce), false, frame});
        Record(record, InputKind::PlaceReinforce, record ? eng::json::ToJson(d) : std::string(), frame);
    }
    for (const MoveToInput_Data& d : moves) {
        CEvent::BattleInputCmdEvt::OnUnitMoveToEvent e;
        e.uniqueId = d.uniqueId;
        e.isAttacker = d.isAttacker;
        e.to = ToMapPoint(d.x, d.y);
        CEventManager::FireEvent(sender, e);
        applied_.push_back({std::string(InputKind::MoveTo), false, frame});
        Record(record, InputKind::MoveTo, record ? eng::json::ToJson(d) : std::string(), frame);
    }
    for (const AttackToInput_Data& d : attacks) {
        CEvent::BattleInputCmdEvt::OnUnitAttackToEvent e;
        e.attackerId = d.attackeId;
        e.targetId = d.targetId;
        e.force = true;
        CEventManager::FireEvent(sender, e);
        applied_.push_back({std::string(InputKind::AttackTo), false, frame});
        Record(record, InputKind::AttackTo, record ? eng::json::ToJson(d) : std::string(), frame);
    }
    // This kind fires no event but writes the flag into the global status directly. Several
    // switches in one step are applied in order, so the last one stands.
    for (const SwitchAutoInput_Data& d : switches) {
        if (eng::ecs::EntityManager* entities = ECSHelper::EntityManager()) {
            const eng::ecs::Entity global = BattleWorld::GlobalEntity();
            if (!global.IsNull() && entities->Exists(global) && entities->HasComponent<GlobalFightStatus>(global)) {
                GlobalFightStatus status = entities->GetComponent<GlobalFightStatus>(global);
                status.autoFight = d.isAuto;
                entities->SetComponent(global, status);
            }
        }
        // Logged and recorded even when no status entity was there to write. This is the one kind
        // that fills the log's `value`.
        applied_.push_back({std::string(InputKind::SwitchAuto), d.isAuto, frame});
        Record(record, InputKind::SwitchAuto, record ? eng::json::ToJson(d) : std::string(), frame);
    }
}

// ---- BattleReportSystem ----

BattleReportSystem::~BattleReportSystem() = default;
BattleReportSystem* BattleReportSystem::Instance() { return WorldSystem<BattleReportSystem>(); }

void BattleReportSystem::OnCreate() {
    BattleSystem::OnCreate();
    __hpChangeReportList.reserve(64);
}

// Reports are sent in PvP and PvE modes. In other modes the records are still emptied each step
// but go nowhere from Step.
void BattleReportSystem::OnEnterBattle(int mode) {
    const auto m = static_cast<EBattleGroupType>(mode);
    __timer = 0;
    __needReport = BattleModeExtension::IsPvp(m) || BattleModeExtension::IsPve(m);
    __coolingTime = 5;
}

void BattleReportSystem::OnExitBattle() {
    __needReport = false;
    __hpChangeReportList.clear();
}

// Sends whatever is in the list regardless of mode, timer and death flag. Without a session the
// records are simply emptied.
void BattleReportSystem::ReportCacheManual() {
    if (!__hpChangeReportList.empty()) {
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            session->ReqReportBattleHP(__hpChangeReportList);
        }
    }
    __hpChangeReportList.clear();
}

// Sends this step's records when more than __coolingTime has built up on the timer, or at once
// when the death flag is up. The timer advances only in steps that have records, so quiet steps do
// not count towards it.
void BattleReportSystem::Step() {
    if (!BattleWorld::Instance()) {
        return;
    }
    if (!__hpChangeReportList.empty()) {
        if (__needReport && (__timer > __coolingTime || __hasDeadUnitFlag)) {
            if (BattleSessionPort* session = BattleSessionPort::Current()) {
                session->ReqReportBattleHP(__hpChangeReportList);
            }
            __timer = 0;
            __hasDeadUnitFlag = false;
        }
        __timer += GlobalSetting::LOGIC_ELAPSE;
    }
    // Emptied whether or not a report went out, so a report holds the records gathered since the
    // previous step and no older ones.
    __hpChangeReportList.clear();
}

// ---- BattleEndCheckSystem ----

BattleEndCheckSystem::~BattleEndCheckSystem() = default;
BattleEndCheckSystem* BattleEndCheckSystem::Instance() { return WorldSystem<BattleEndCheckSystem>(); }

// Builds the queries the checks read. They match on components, not on the hit point value: a unit
// at 0 HP still counts until its entity is destroyed or loses one of the components asked for.
void BattleEndCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    using eng::ecs::QueryDesc;
    // Buildings are left out here and have their own query below, so a check that means the whole
    // defending side has to ask both.
    __allDefenderQuery =
        &GetQuery(QueryDesc().With<FightUnitTag, HP, DefenderTag>().Without<UnitBuildingType, NotAsGoal>());
    __allDefenderBuildingQuery =
        &GetQuery(QueryDesc().With<FightUnitTag, HP, DefenderTag, UnitBuildingType>().Without<NotAsGoal>());
    __allDefenderLandArmyQuery =
        &GetQuery(QueryDesc().With<FightUnitTag, HP, DefenderTag, UnitArmyType>().Without<ArmyAirForce>());
    __allDefenderHeroQuery = &GetQuery(QueryDesc().With<FightUnitTag, HP, DefenderTag, UnitHeroType>());
    __allAttackerQuery = &GetQuery(QueryDesc().With<FightUnitTag, HP, AttackerTag>());
    __allAttackerHeroQuery = &GetQuery(QueryDesc().With<FightUnitTag, HP, AttackerTag, UnitHeroType>());
    __allAttackerLandArmyQuery =
        &GetQuery(QueryDesc().With<FightUnitTag, HP, AttackerTag, UnitArmyType>().Without<ArmyAirForce>());
    __allAttackerAirforceQuery =
        &GetQuery(QueryDesc().With<FightUnitTag, HP, AttackerTag, UnitArmyType, ArmyAirForce>());
    // Aircraft without BattleAutoAirForceFsm, a subset of the air force query above. This one can
    // be empty while the other is not, but not the other way round.
    __allAttackerControllableAirforceQuery = &GetQuery(
        QueryDesc().With<FightUnitTag, HP, AttackerTag, UnitArmyType, ArmyAirForce>().Without<BattleAutoAirForceFsm>());
}

// Resets the outcome before the phase events of the new battle arrive. The old handler is removed
// first, so entering twice in a row does not leave two of them registered.
void BattleEndCheckSystem::OnEnterBattle(int mode) {
    __dieOutState = 0;
    __inBattleStatus = true;
    __isWinnerOut = false;
    __phase = BattlePhase::BeReady;
    __battleMode = static_cast<EBattleGroupType>(mode);
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnPhaseChangeEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnPhaseChangeEvent& e) {
            // The phase is followed through this event. A battle declared over elsewhere also sets
            // the outcome, so no check asks for a second finish.
            __phase = e.phase;
            if (e.phase == BattlePhase::Over) {
                __isWinnerOut = true;
            }
        });
}

void BattleEndCheckSystem::OnExitBattle() {
    __inBattleStatus = false;
    __phase = BattlePhase::Exit;
    CEventManager::UnregEventHandler(this);
}

// Picks the end rule by battle mode. The guide comes before the phase test, so it is checked in
// any phase; the other modes are checked only while fighting.
void BattleEndCheckSystem::Step() {
    if (!BattleWorld::Instance() || !__inBattleStatus) {
        return;
    }
    if (__battleMode == EBattleGroupType::Guide) {
        GuideCheck();
        return;
    }
    if (__phase != BattlePhase::Fighting) {
        return;
    }
    switch (__battleMode) {
        case EBattleGroupType::BattleGroupHeroArena:
            HeroArenaCheck();
            break;
        case EBattleGroupType::CampaignDefense:
        case EBattleGroupType::CampaignDefenseMulti:
        case EBattleGroupType::BattleGroupPolishDefense:
            DefenseCheck();
            break;
        // Against a boss the non-building units decide the end; the default rule below looks at
        // the defender's buildings instead.
        case EBattleGroupType::CampaignBoss:
        case EBattleGroupType::BattleGroupBoss:
            DieoutCheck(DefenderDieoutStyle::AllUnits);
            break;
        case EBattleGroupType::Playback:
            break;  // a replay ends at its recorded last frame
        default:
            DieoutCheck(DefenderDieoutStyle::AllBuildings);
            break;
    }
}

// Marks the outcome even when there is no session to ask, and that mark is what stops the checks
// from finishing again in the next step.
void BattleEndCheckSystem::Finish(const char* line) {
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->ReqBeFinish(false);
    }
    __isWinnerOut = true;
    DebugLogger::LogError(line);
}

void BattleEndCheckSystem::DieoutCheck(DefenderDieoutStyle style) {
    if (__isWinnerOut) {
        return;
    }
    BattleSessionPort* session = BattleSessionPort::Current();
    const bool defenderOut = style == DefenderDieoutStyle::AllUnits ? __allDefenderQuery->IsEmptyIgnoreFilter()
                                                                    : __allDefenderBuildingQuery->IsEmptyIgnoreFilter();
    // One bit for each group that is gone. Land army alone gives 1; with the air force and the
    // steerable aircraft gone too it is 1 + 256 + 65536 = 65793.
    const int state = (__allAttackerLandArmyQuery->IsEmptyIgnoreFilter() ? kLandArmyOut : 0) |
                      (__allAttackerAirforceQuery->IsEmptyIgnoreFilter() ? kAirForceOut : 0) |
                      (__allAttackerControllableAirforceQuery->IsEmptyIgnoreFilter() ? kControllableAirForceOut : 0);
    // Reported on a change only. The state starts at 0 in each battle, so an attacker without
    // aircraft is reported at the first check.
    if (state != __dieOutState) {
        __dieOutState = state;
        if (session) {
            session->OnAttackerUnitDieout(state, __allAttackerHeroQuery->IsEmptyIgnoreFilter());
        }
    }
    const bool attackersOut = __allAttackerQuery->IsEmptyIgnoreFilter();
    if (!attackersOut && !defenderOut) {
        return;
    }
    // Tested before the defender's loss, so when both sides are empty the battle is logged as lost
    // by the attacker. The wait for further placements applies only while the defender still
    // stands.
    if (attackersOut) {
        if (session && session->CanPlaceUnit() && !defenderOut) {
            return;  // the player may still place more before the time runs out
        }
        Finish("xxxx 一般战斗结束：我方失败");
        return;
    }
    Finish("xxxx 一般战斗结束：敌方失败");
}

// Here the defender's buildings decide the end; wiping out the attackers does not end the battle
// in this check.
void BattleEndCheckSystem::DefenseCheck() {
    if (__isWinnerOut) {
        return;
    }
    if (__allDefenderBuildingQuery->IsEmptyIgnoreFilter()) {
        Finish("xxxx 防御战斗结束：防御方失败");
    }
    if (__allDefenderLandArmyQuery->IsEmptyIgnoreFilter()) {
        if (BattleSessionPort* session = BattleSessionPort::Current()) {
            session->OnDefenderUnitDieout(kLandArmyOut | kAirForceOut | kControllableAirForceOut,
                                          __allDefenderHeroQuery->IsEmptyIgnoreFilter());
        }
    }
}

// Both sides must be out of heroes; one side losing its last hero does not end the battle here.
void BattleEndCheckSystem::HeroArenaCheck() {
    if (__isWinnerOut) {
        return;
    }
    if (__allAttackerHeroQuery->IsEmptyIgnoreFilter() && __allDefenderHeroQuery->IsEmptyIgnoreFilter()) {
        Finish("xxxx 英雄竞技场战斗结束，双方英雄死完");
    }
}

void BattleEndCheckSystem::GuideCheck() {
    if (__isWinnerOut) {
        return;
    }
    // Units and buildings are separate queries, so both must be empty. The end is announced by an
    // event instead of through Finish, and the session is not asked. The outcome is set before the
    // event, so it already holds when the handlers run.
    if (__allDefenderQuery->IsEmptyIgnoreFilter() && __allDefenderBuildingQuery->IsEmptyIgnoreFilter()) {
        __isWinnerOut = true;
        CEventManager::FireEvent(EventSender(), CEvent::BattleEvt::GuideBattleEnd{});
    }
}

// ---- BattleClearSystem ----

BattleClearSystem::~BattleClearSystem() = default;
BattleClearSystem* BattleClearSystem::Instance() { return WorldSystem<BattleClearSystem>(); }

void BattleClearSystem::OnCreate() {
    BattleSystem::OnCreate();
    __allBattleEntityQuery = &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag>());
}

// Raises the request and runs the step by hand, since Step does nothing without it. The entities
// are gone when this returns, so the caller must not go on using handles to them.
void BattleClearSystem::ClearAllImmediately() {
    __clearAll = true;
    Step();
}

void BattleClearSystem::Step() {
    if (!__clearAll) {
        return;
    }
    eng::ecs::EntityManager& entities = Entities();
    for (const eng::ecs::Entity e : __allBattleEntityQuery->ToEntityArray()) {
        entities.DestroyEntity(e);
    }
    // One request covers one sweep; battle entities made afterwards stay until another clear is
    // asked for.
    __clearAll = false;
}

}  // namespace wendle
