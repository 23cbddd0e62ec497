// The battle frame: the order of the battle systems in a step, delayed events, the clear at the
// end of a step, and the pacing of steps by the time scale.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "config/battle/BattleArgs.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/DefineShootOffsetUpdateSystem.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/presentation/NormalEffectCreateSystem.h"
#include "ecs/presentation/ParticleEffectSystem.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "ecs/UnitState.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventOwner.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

// The seed is the same for every battle built from this helper, which the digest test at the end
// needs when it compares two separate runs.
std::shared_ptr<BattleCreateInfo> Info(EBattleGroupType mode) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = mode;
    info->randomSeed = 1;
    return info;
}

// Cuts at single spaces. Two spaces in a row would give an empty string, while a trailing space
// adds nothing, because the loop stops once `at` reaches the size.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(' ', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        // For "A B" the first pass finds the space at 1 and goes on at 2; the second finds none,
        // takes the rest and sets `at` to 3, the size, which ends the loop.
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

TEST(BattleFrameTest, AStepRunsTheBattleSystemsInTheirFixedOrder) {
    BattleHarness h;
    h.Step();
    // One unit gives the search, the follower and the formation (whose request is new in the
    // next step) work, so every system of the groups runs.
    eng::ecs::EntityManager& em = h.World().Entities();
    // Just the set of components counts here. No values are written, because a system is given
    // work by the entities that match it.
    const eng::ecs::Entity unit =
        em.CreateEntity<BattleEntityTag, AttackerTag, SearchTargetRequest, LockedTarget, FightFixedArgs, Position,
                        NavAgentRequest, PursueTarget, SetAttackFormationRequest>();
    (void)unit;
    // And one of each launcher and a unit whose heading is new.
    (void)em.CreateEntity<BattleEntityTag, Rotate, ShootOffset>();
    (void)em.CreateEntity<BattleEntityTag, FightFixedArgs, AttackNormalStyle, AttackData, WeaponCooling>();
    (void)em.CreateEntity<BattleEntityTag, VisibleState, FightFixedArgs, AttackData, AttackBombermanStyle, LockedTarget,
                          FightVariable, Position, ATKVariable, ATKAddition, ConfigID, UniqueID>();
    (void)em.CreateEntity<BattleEntityTag, AggressiveTag, UnitBuildingType, FightFixedArgs, AttackNormalStyle,
                          AttackData, WeaponCooling>();
    (void)em.CreateEntity<BattleEntityTag, FightFixedArgs, AttackCureStyle, AttackData, WeaponCooling>();
    // And a bullet still in flight, and a unit whose hit points are new to the death check.
    (void)em.CreateEntity<BattleEntityTag, BulletArgs, BulletStatus, LinearMoveStatus>();
    em.WriteComponent<HP>(em.CreateEntity<BattleEntityTag, HP>()).value = 10;
    // And the buff stages' work: an ended buff, a unit with new totals to merge, a unit with
    // talents, and a dead carrier whose buff list still has totals to sum.
    (void)em.CreateEntity<BuffStatus>();
    (void)em.CreateEntity<BattleEntityTag, TranslateVariable, FightVariable, EffectOut, BuffOut>();
    (void)em.CreateEntity<BattleEntityTag, TalentBuffer>();
    (void)em.CreateEntity<BuffElement, ATKAddition, BuffOut>();
    // And a hero's skill.
    (void)em.CreateEntity<BattleEntityTag, Owner, UnitSkillType, SkillArgs, SkillGoalArgs, LifeTimeline, SkillEnergy,
                          SkillTrigger, SkillGoal, UniqueID>();
    // And one skill of each launcher that picks its skills by their kind.
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillNormalBulletType, SkillTrigger, SkillGoal>();
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillBouncesBulletType, SkillTrigger, SkillGoal>();
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillBouncesLaserType, SkillTrigger, SkillGoal>();
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillApplyBuffType, SkillTrigger, SkillGoal>();
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillSummonType, SkillTrigger, SkillGoal>();
    (void)em.CreateEntity<BattleEntityTag, UnitSkillType, SkillThrowSkillObjType, SkillTrigger, SkillGoal>();
    // And a bouncing bullet in flight, a laser chain that has ended, and a dead hero whose skill
    // link is still to be cleaned up.
    em.WriteComponent<BouncesStatus>(
          em.CreateEntity<BouncesBullet, BouncesStatus, SkillBouncesBulletArgs, BouncesHost, LinearMoveStatus>())
        .step = BouncesRunStep::Moving;
    em.WriteComponent<BouncesStatus>(
          em.CreateEntity<BouncesLaser, BouncesStatus, SkillBouncesBulletArgs, BouncesHost>())
        .step = BouncesRunStep::End;
    (void)em.CreateEntity<BattleHeroSkill>();
    // And an automatic air force on each side.
    (void)em.CreateEntity<BattleEntityTag, AttackerTag, BattleAutoAirForceFsm>();
    (void)em.CreateEntity<BattleEntityTag, DefenderTag, BattleAutoAirForceFsm>();
    // The step under test. All the entities above were made after the first step, so whatever
    // reacts to new components finds them new now.
    h.Step();
    // The compiler joins these literals into one string, so each literal but the last has to end
    // in a space. Without it, the last name of one line and the first of the next would become a
    // single name.
    const std::vector<std::string> expected = Split(
        "BattleEventSystem BattleTickSystem BattleCommandSystem TimeoutCheckSystem UnitKDTreeSystem "
        "CollisionCollectSystem CollisionCheckSystem EffectAdditionSystem BuffEffectMergeSystem "
        "BattleRuntimeUpdateSystem BattlePropertyUpdateSystem BattlePhaseHandleSystem HeroTalentSystem "
        "SuperWeaponSystem SuperTrapSystem "
        "AttackerAIUpdateSystem AttackerAutoAirForceAIUpdate AttackerDoctorAIUpdateSystem DefenderAIUpdateSystem "
        "DefenderAutoAirForceAIUpdate DefenderDoctorAIUpdateSystem ArenaHeroAIUpdate BuildingAIUpdateSystem "
        "AirAdvantageAdjustSystem FmsOutputSystem "
        "SearchTargetSystem FollowTargetSystem AttackersUpdateSystem AttackFormationAdjustSystem "
        "BattleUnitShootOffsetUpdateSystem "
        "AttackNormalSystem AttackBombermanSystem BuildingAttackSystem DoctorCureSystem ObstacleMineSystem "
        "SkillTriggerCheckSystem SkillGoalSearchSystem SkillNormalBulletSystem SkillBouncesBulletSystem "
        "SkillBouncesLaserSystem SkillApplyBuffSystem SkillSummonSystem SkillThrowObjSystem SkillObjectCreateSystem "
        "SkillObjectLogicSystem "
        "BulletCreateSystem BulletLogicSystem BouncesBulletCreateSystem BouncesBulletLogicSystem "
        "BouncesLaserCreateSystem BouncesLaserLogicSystem "
        "BuffCreateSystem BuffCreateSystem2 BuffLogicUpdateSystem "
        "BattleHpUpdateSystem HeroEnergyCollectSystem UnitDeadCheckSystem BattleReportSystem BattleFindSystem "
        "UnitBuffCheckSystem UnitSkillCheckSystem BattleEntityValidCheckSystem BattleEndCheckSystem "
        "BattleClearSystem");
    // Checks the list itself before the trace. A lost space or a dropped name shows up here as a
    // wrong count instead of as a long mismatch of two vectors.
    ASSERT_EQ(expected.size(), 64u);
    // Two steps have run, yet the trace is compared with the names of one, so it has to cover the
    // latest step alone. Equality also catches a system that ran twice or one that isn't listed.
    EXPECT_EQ(h.Trace(), expected);
    EXPECT_EQ(h.World().GetExistingSystem<DefineShootOffsetUpdateSystem>(), nullptr) << "filed, never made";
    // The tests below reach several systems through Instance(), so these pointers have to be set
    // once the world has stepped.
    EXPECT_NE(BattleEventSystem::Instance(), nullptr);
    EXPECT_NE(BattleCommandSystem::Instance(), nullptr);
    EXPECT_NE(BattleReportSystem::Instance(), nullptr);
    EXPECT_NE(BattleEndCheckSystem::Instance(), nullptr);
    EXPECT_NE(BattleClearSystem::Instance(), nullptr);
}

TEST(BattleFrameTest, AnEventPushedBetweenStepsArrivesBeforeThatStepsTick) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::None));  // a mode whose session sends nothing by itself
    h.Step();
    CEvent::BattleEvt::OnPhaseChangeEvent e;
    e.phase = BattlePhase::Fighting;
    e.lastPhase = BattlePhase::Observe;
    // Push does no more than queue the event. BattleEventSystem delivers it at the head of the
    // next step, ahead of BattleTickSystem, so the tick already works with the new phase.
    BattleEventSystem::Instance()->Push(EventSender(), e);
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::BeReady) << "held until the next step";
    h.Step();
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Fighting);
    // Were the event delivered after the tick, the world would be in the fighting phase here but
    // the count would still be 0.
    EXPECT_EQ(BattleWorld::Instance()->FrameCount(), 1) << "the step's tick already counted the fighting frame";
}

// The handler pushes its own event again while it is being delivered. If the queue also delivered
// what was added during delivery, a handler that always did so would keep the step from ever
// ending.
TEST(BattleFrameTest, AnEventQueuedWhileTheQueueIsDeliveredWaitsForTheNextStep) {
    BattleHarness h;
    CEventOwner owner;
    int delivered = 0;
    // The owner is the key under which the handler is removed later. The lambda holds `delivered`
    // by reference, so it must not outlive this test body.
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnResChangeEvent>(
        &owner, [&](const EventSender&, const CEvent::BattleEvt::OnResChangeEvent& ev) {
            // The event is pushed again on the first delivery alone, so the chain ends with the
            // second step and the count settles at 2.
            if (++delivered == 1) {
                BattleEventSystem::Instance()->Push(EventSender(), ev);
            }
        });
    BattleEventSystem::Instance()->Push(EventSender(), CEvent::BattleEvt::OnResChangeEvent{});
    h.Step();
    EXPECT_EQ(delivered, 1);
    // The one pending event is the copy pushed by the handler; the first is already gone from the
    // queue.
    EXPECT_EQ(BattleEventSystem::Instance()->Pending(), 1u);
    h.Step();
    EXPECT_EQ(delivered, 2);
    // Taken off before `owner` and `delivered` go out of scope, since the handler refers to the
    // counter.
    CEventManager::UnregEventHandler(&owner);
}

// A session whose periodic work asks for a clear once, as a fight time-out does inside the tick.
class ClearingSession final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // Raised by the test just before a step and lowered by Tick, so one raise asks for one clear.
    bool clearNow = false;
    // Runs the normal periodic work first and asks for the clear afterwards, still inside the
    // battle tick, with most of the step's systems yet to run.
    void Tick() override {
        OfflineBattleSession::Tick();
        if (clearNow) {
            clearNow = false;
            BattleClearSystem::Instance()->ClearAll();
        }
    }
};

// ClearAll marks the clear as pending, and BattleClearSystem carries it out as the last system of
// the step. Systems between the tick and that point must still find the entities they work on.
TEST(BattleFrameTest, AClearAskedInTheTickRemovesTheBattleEntitiesAtTheEndOfThatStep) {
    BattleHarness h;
    // Kept under its concrete type, so that clearNow can still be raised after the harness has
    // taken the session.
    auto session =
        std::make_shared<ClearingSession>(EBattleGroupType::None, battle::PlayerInfo{}, battle::PlayerInfo{}, 3);
    h.InstallSession(session);
    h.Create(Info(EBattleGroupType::None));
    eng::ecs::EntityManager& em = h.World().Entities();
    for (int i = 0; i < 3; ++i) {
        (void)em.CreateEntity<BattleEntityTag>();
    }
    // Has no BattleEntityTag, so the clear has to leave it alone.
    const eng::ecs::Entity plain = em.CreateEntity();
    size_t seenByEndCheck = 0;
    // The end check is the last system before the clear system, which makes the count taken at its
    // turn the latest one possible before the removal.
    h.onSystem = [&](const eng::ecs::SystemBase& s) {
        if (s.Name() == "BattleEndCheckSystem") {
            seenByEndCheck = h.BattleEntityCount();
        }
    };
    session->clearNow = true;
    h.Step();
    EXPECT_EQ(seenByEndCheck, 3u) << "the end check of that step still sees them";
    EXPECT_EQ(h.BattleEntityCount(), 0u);
    EXPECT_TRUE(em.Exists(plain));
    // The global entity carries the state of the fight and has to survive with its
    // GlobalFightStatus, since BattleWorld goes on handing it out after a clear.
    EXPECT_TRUE(em.Exists(BattleWorld::GlobalEntity()));
    EXPECT_TRUE(em.HasComponent<GlobalFightStatus>(BattleWorld::GlobalEntity()));
    // The request is used up. If it stayed pending, the next step would remove the entities made
    // for a new battle.
    EXPECT_FALSE(BattleClearSystem::Instance()->ClearPending());

    (void)em.CreateEntity<BattleEntityTag>();
    // This form doesn't wait for the clear system's turn, so no step is run before the check.
    BattleClearSystem::Instance()->ClearAllImmediately();
    EXPECT_EQ(h.BattleEntityCount(), 0u) << "at once, between steps";
}

// Requests for effects, tweens, particles and sounds go into lists that the presentation normally
// takes away. With its group disabled nothing there reads them, so the step has to drop them
// itself or the lists would grow for as long as the battle runs.
TEST(BattleFrameTest, WithoutThePresentationTheEffectParticleAndSoundRequestsGoEachStep) {
    for (const bool presentation : {false, true}) {
        SCOPED_TRACE(presentation ? "presentation on" : "presentation off");
        BattleHarness h;
        h.Create(Info(EBattleGroupType::Exercise));
        h.Launch();
        // Switching the whole group off leaves its systems in existence, so the lists below can
        // still be reached and filled.
        h.World().GetExistingSystem<GPresentationSysGroup>()->SetEnabled(presentation);
        h.Step();
        NormalEffectCreateSystem* effects = NormalEffectCreateSystem::Instance();
        ParticleEffectSystem* particles = ParticleEffectSystem::Instance();
        SoundPlaySystem* sounds = SoundPlaySystem::Instance();
        ASSERT_TRUE(effects && particles && sounds);
        // A step's worth of requests, as the battle systems make them, left for the next step.
        const auto request = [&] {
            // One round adds an entry to each of the five lists checked below: effects, tweens,
            // particle effects, moving sounds and common sounds.
            effects->CreateEffectList.push_back(
                NormalEffectCreateInfo::BattleOneShot(723, {1, 1}, CSortingLayer::Layer1));
            effects->CreateTweenList.emplace_back();
            particles->CreateEffectList.emplace_back();
            sounds->SoundMoveList.push_back(SoundMoveEvt{ItemType::Army, 301, 11, false});
            SoundPlaySystem::QueueCommon(301, ItemType::Army, EVoiceType::UnitDead);
        };
        // Each round files its requests before the step. An empty list after the last round
        // therefore means that the step took the requests of its own round as well as the earlier
        // ones.
        for (int i = 0; i < 3; ++i) {
            request();
            h.Step();
        }
        // Off: each step took the last one's away; on: the presentation took them as ever.
        EXPECT_TRUE(effects->CreateEffectList.empty());
        EXPECT_TRUE(effects->CreateTweenList.empty());
        EXPECT_TRUE(sounds->SoundMoveList.empty());
        EXPECT_TRUE(sounds->SoundCommonList.empty());
        // Checked with the presentation off alone; with it on, the test says nothing about when
        // the particle system empties its list.
        if (!presentation) {
            EXPECT_TRUE(particles->CreateEffectList.empty());
        }
    }
}

TEST(BattleFrameTest, TheTimeScaleRunsAboutThreeStepsPerFrameOfRealTime) {
    BattleHarness h;
    h.Step();
    // Ten frames of 0.0333 s make 0.333 s of real time. Three times as fast that is 0.999 s, or
    // about 30 steps of a thirtieth of a second.
    ECSHelper::SetTimeScale(1, 3);
    // The step above is already counted, so the test measures the difference.
    const int before = h.Steps();
    h.Engine().RunFrames(10, 0.0333);
    // One step of tolerance, since the time left over from a frame may or may not fill one more
    // step by the end.
    EXPECT_NEAR(h.Steps() - before, 30, 1);
}

// A run builds its own harness and gives back its phases and digest. The second run starts after
// the first harness is destroyed, so state left behind in a static would show up as a different
// digest.
TEST(BattleFrameTest, TheStandInSessionPlaysThePhasesAndTheSameRunGivesTheSameDigest) {
    auto run = [] {
        BattleHarness h;
        h.observeSteps = 4;
        h.Create(Info(EBattleGroupType::Exercise));
        h.Launch();
        // Ten steps are enough to leave the four observing steps behind and reach the fight before
        // the finish is asked for.
        h.Step(10);
        BattleSessionPort::Current()->ReqBeFinish(true);
        h.Step(2);
        // A copy, because the session belongs to the harness, which ends with the lambda.
        std::vector<BattlePhase> phases = h.Session()->Announced();
        return std::make_pair(phases, h.Digest());
    };
    const auto first = run();
    EXPECT_EQ(first.first, (std::vector<BattlePhase>{BattlePhase::Observe, BattlePhase::Fighting, BattlePhase::Over}));
    // Compares the pair as a whole, so both the phases and the digest have to repeat.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace wendle::test
