// The battle world over the modes: its handlers, scenes and times, the maps between ids and
// entities, the lifecycle of create, change of enemy and destroy, and the frame count.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/systems/BattleFrameSystems.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/GRandom.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/battle/GlobalFightStatus.gen.h"
#include "ecs/core/GPresentationSysGroup.h"
#include "ecs/factory/UnitFactory.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "support/BattleHarness.h"

namespace wendle::test {
namespace {

// Only the mode and the seed are set, so the other fields keep their defaults. The result is a
// shared pointer that a test may change before it passes it to Create, as the headless replay
// does.
std::shared_ptr<BattleCreateInfo> Info(EBattleGroupType mode, uint32_t seed = 1) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = mode;
    info->randomSeed = seed;
    return info;
}

// The handlers are told apart by the names they report. Each row makes its own harness inside the
// loop, because Create keeps a world that already exists and a second row would otherwise see the
// first row's handlers.
TEST(BattleWorldTest, EachModeGetsItsHandlersAndScene) {
    using M = EBattleGroupType;
    using S = BattleWorld::SceneKind;
    // The row with 4242 stands for a mode without an entry of its own: it must get the same
    // handlers and scene as BattleGroupBandit.
    const struct {
        M mode;
        const char* unit;
        const char* map;  // "" for none
        const char* logic;
        S scene;
    } cases[] = {
        {M::Guide, "BattleUnitCreateHandler", "BattleGuideMapEventHandler", "BattleGuideLogicHandler", S::GuideMap},
        {M::Playback, "BattleUnitCreateHandler", "", "BattlePlaybackLogicHandler", S::BattleMap},
        {M::BattleGroupBandit, "BattleUnitCreateHandler", "BattleMapEventHandler", "BattleLogicHandler", S::BattleMap},
        {static_cast<M>(4242), "BattleUnitCreateHandler", "BattleMapEventHandler", "BattleLogicHandler", S::BattleMap},
        {M::BattleGroupHeroArena, "BattleHeroArenaUnitCreateHandler", "BattleHeroArenaMapEventHandler",
         "BattleHeroArenaLogicHandler", S::ArenaMap},
        {M::CampaignDefenseMulti, "BattleCampaignDefenseUnitCreateCreateHandler",
         "BattleCampaignDefenseMapEventHandler", "BattleCampaignDefenseLogicHandler", S::BattleMap},
        {M::CampaignBoss, "BattleCampaignBossUnitCreateHandler", "BattleMapEventHandler",
         "BattleCampaignBossLogicHandler", S::BossMap},
        {M::BattleGroupPolishDefense, "BattleUnitCreateHandler", "BattleDefenseMapEventHandler",
         "BattleDefenseLogicHandler", S::BattleMap},
        {M::BattleGroupBoss, "BattleUnionBossUnitCreateHandler", "BattleMapEventHandler", "BattleUnionBossLogicHandler",
         S::BossMap},
    };
    for (const auto& c : cases) {
        BattleHarness h;
        // The alliance boss battle is built only with the current boss's row (group and level 0
        // without an alliance).
        EXPECT_TRUE(Registered<JCUnionBoss>(R"({"union_boss":{"0":{"0":{"groupId":0,"level":0,"hp":500}}}})"));
        h.Create(Info(c.mode));
        BattleWorld* w = BattleWorld::Instance();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->UnitCreateHandler()->Name(), c.unit) << static_cast<int>(c.mode);
        // Playback has no map event handler, so a null pointer is turned into the empty string
        // that its row expects. The unit and logic handlers are read without a check because each
        // row must have them.
        EXPECT_EQ(w->MapEventHandler() ? std::string(w->MapEventHandler()->Name()) : std::string(), c.map)
            << static_cast<int>(c.mode);
        EXPECT_EQ(w->LogicHandler()->Name(), c.logic) << static_cast<int>(c.mode);
        EXPECT_EQ(w->Scene(), c.scene) << static_cast<int>(c.mode);
        // Create alone leaves the battle waiting in BeReady; Launch is not called here.
        EXPECT_EQ(w->LogicHandler()->Phase(), BattlePhase::BeReady);
    }
}

// The classes are separate questions, so one mode can pass one and fail a close neighbour:
// BattleGroupPolishDefense is a defense but not one with deployment, while CampaignDefense has
// deployment. None counts as a battle against the environment.
TEST(BattleWorldTest, TheModesClassifyAsListed) {
    using M = EBattleGroupType;
    EXPECT_TRUE(BattleModeExtension::IsDefense(M::BattleGroupPolishDefense));
    EXPECT_FALSE(BattleModeExtension::IsDefenseWithDeploy(M::BattleGroupPolishDefense));
    EXPECT_TRUE(BattleModeExtension::IsDefenseWithDeploy(M::CampaignDefense));
    EXPECT_TRUE(BattleModeExtension::IsPvp(M::BattleGVG));
    EXPECT_TRUE(BattleModeExtension::IsPlayback(M::BattleGroupHonor));
    EXPECT_FALSE(BattleModeExtension::IsPlayback(M::Playback)) << "the replay itself records nothing";
    EXPECT_TRUE(BattleModeExtension::IsOffLine(M::Playback));
    EXPECT_TRUE(BattleModeExtension::IsPve(M::None));
    EXPECT_FALSE(BattleModeExtension::IsPve(M::Exercise));
    EXPECT_FALSE(BattleModeExtension::IsPve(M::BattleGroupArena));
}

// The times come from one of three sources: the replay's input, the defaults, or the values set in
// the create info.
TEST(BattleWorldTest, TheCreateInfoDerivesItsTimesAndGrid) {
    BattleCreateInfo replay;
    replay.mode = EBattleGroupType::Playback;
    replay.playbackInput = std::make_shared<PlaybackInput>();
    replay.playbackInput->frameTotal = 9000;
    EXPECT_EQ(replay.fightingCD(), 299);  // 9000 x 0.0333 = 299.7, truncated
    EXPECT_EQ(replay.observeCD(), 3);
    // Without a replay and with no times set, the defaults are 300 seconds of fighting and 30 of
    // observing. Setting fightTime and observeTime to 60 and 10 then replaces both.
    BattleCreateInfo plain;
    EXPECT_EQ(plain.fightingCD(), 300);
    EXPECT_EQ(plain.observeCD(), 30);
    plain.fightTime = 60;
    plain.observeTime = 10;
    EXPECT_EQ(plain.fightingCD(), 60);
    EXPECT_EQ(plain.observeCD(), 10);
    // These are modes that the first test places on the arena map or a boss map, and such scenes
    // have no grid. The guide map keeps one.
    for (EBattleGroupType m :
         {EBattleGroupType::BattleGroupHeroArena, EBattleGroupType::CampaignBoss, EBattleGroupType::BattleGroupBoss}) {
        plain.mode = m;
        EXPECT_FALSE(plain.HasSceneGrid());
    }
    plain.mode = EBattleGroupType::Guide;
    EXPECT_TRUE(plain.HasSceneGrid());
    EXPECT_FALSE(plain.IsHeroArenaScene());
}

TEST(BattleWorldTest, ASecondCreateKeepsTheFirstWorldAndSeed) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::Exercise, 12345));
    BattleWorld* first = BattleWorld::Instance();
    // This goes to the world directly with another mode and another seed, so a replaced world or a
    // reseeded generator would show in the checks below.
    BattleWorld::Create(Info(EBattleGroupType::Guide, 1));
    EXPECT_EQ(BattleWorld::Instance(), first);
    EXPECT_EQ(GRandom::Seed(), 12345u);
    // 77 is the first draw for seed 12345 with bound 100. Had the second Create reseeded with 1,
    // the first draw would be 0.
    EXPECT_EQ(GRandom::NextInt(100), 77);
}

// A change of enemy keeps the world object itself and resets what it holds: both id maps, the
// tagged entities and the random streams.
TEST(BattleWorldTest, ChangeEnemyEmptiesTheMapsAndRestartsTheStreams) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::Exercise, 12345));
    BattleWorld& w = *BattleWorld::Instance();
    eng::ecs::EntityManager& em = h.World().Entities();
    const eng::ecs::Entity unit = em.CreateEntity<BattleEntityTag>();
    // The same entity is recorded in both maps: by its unique id 1, and by server id 5001 on the
    // side that is not the attacker's. Both entries must go.
    w.OnNewUnit(1, unit);
    w.OnNewUnit(5001, false, unit);
    (void)GRandom::NextInt(100);
    (void)GRandom::NextInt(100, 1);
    BattleWorld::ChangeEnemy(battle::PlayerInfo{});
    EXPECT_EQ(BattleWorld::Instance(), &w);
    EXPECT_TRUE(w.GetEntity(1).IsNull());
    EXPECT_TRUE(w.GetEntity(5001, false).IsNull());
    EXPECT_FALSE(em.Exists(unit)) << "the old defender's entities are cleared at once";
    // One draw was taken from the global stream and one from the stream of key 1 before the
    // change. Both must start again at 77; a stream that merely went on would give 39, the second
    // draw for seed 12345.
    EXPECT_EQ(GRandom::NextInt(100), 77);
    EXPECT_EQ(GRandom::NextInt(100, 1), 77);
    // OnNewUnit throws for an id that is still recorded, so returning normally is the check here.
    w.OnNewUnit(1, em.CreateEntity<BattleEntityTag>());  // the id is free again
}

TEST(BattleWorldTest, UnitNumberingStartsAtOneInEachBattleAndAfterAChangeOfEnemy) {
    uint16_t id = 0;
    // Three ids are taken before the harness exists, so that the counter does not happen to stand
    // at its start. The 1 expected below can then only come from a reset by Create.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UnitFactory::TryTakeUniqueID(id));  // left over from an earlier battle
    }
    BattleHarness h;
    h.Create(Info(EBattleGroupType::Exercise));
    ASSERT_TRUE(UnitFactory::TryTakeUniqueID(id));
    EXPECT_EQ(id, 1);
    // A second id is taken to move the counter past 1 again, so that the last check proves that
    // ChangeEnemy resets it too.
    ASSERT_TRUE(UnitFactory::TryTakeUniqueID(id));
    BattleWorld::ChangeEnemy(battle::PlayerInfo{});
    ASSERT_TRUE(UnitFactory::TryTakeUniqueID(id));
    EXPECT_EQ(id, 1);
}

// The server id map is keyed by id and side together, and the unique id map by the id alone. Both
// refuse a key that is already in use by throwing BattleWorldError.
TEST(BattleWorldTest, TheMapsKeepRecordingOrderAndRefuseDuplicates) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::None));
    BattleWorld& w = *BattleWorld::Instance();
    eng::ecs::EntityManager& em = h.World().Entities();
    const eng::ecs::Entity a = em.CreateEntity(), b = em.CreateEntity(), c = em.CreateEntity();
    w.OnNewUnit(30, true, a);
    w.OnNewUnit(10, true, b);
    w.OnNewUnit(10, false, c);  // the same server id once on each side
    // The entity c already stands under id 10 on the other side. Only the key must be unique, so
    // one entity may be recorded under several.
    w.OnNewUnit(20, true, c);
    w.OnNewUnit(40, true, eng::ecs::Entity::Null());  // ignored
    // The 7 is put in beforehand to show that GetAllInstanceIds adds to the caller's vector and
    // does not clear it. A caller that reuses a vector must clear it first, as is done further
    // down.
    std::vector<int64_t> ids{7};
    w.GetAllInstanceIds(true, ids);
    EXPECT_EQ(ids, (std::vector<int64_t>{7, 30, 10, 20})) << "appended, in recording order";
    EXPECT_EQ(w.GetEntity(10, false), c);
    EXPECT_TRUE(w.GetEntity(40, true).IsNull());
    eng::ecs::Entity removed;
    // The entry removed is the middle one of 30, 10, 20, so the later list also shows that the
    // others keep their order.
    EXPECT_TRUE(w.TryRemoveEntity(10, true, removed));
    EXPECT_EQ(removed, b);
    EXPECT_FALSE(w.TryRemoveEntity(10, true, removed));
    // The variable still held b from the successful removal. A failed one must set it to null, so
    // that a caller does not go on with an old entity.
    EXPECT_TRUE(removed.IsNull());
    ids.clear();
    w.GetAllInstanceIds(true, ids);
    EXPECT_EQ(ids, (std::vector<int64_t>{30, 20}));
    EXPECT_THROW(w.OnNewUnit(30, true, b), BattleWorldError);

    w.OnNewUnit(2, a);
    // The exception is caught by hand because its exact text is checked, which EXPECT_THROW does
    // not do. ADD_FAILURE is reached only if nothing is thrown.
    try {
        w.OnNewUnit(2, b);
        ADD_FAILURE() << "a duplicate unique id is refused";
    } catch (const BattleWorldError& e) {
        EXPECT_STREQ(e.what(), "OnNewUnit Error:__uniqueID2Entity Has the same uniqueId2");
    }
    // The check for a duplicate has to come before the map is written, or the refused call would
    // leave b under id 2.
    EXPECT_EQ(w.GetEntity(2), a) << "the first stays";
}

// The all-in flag is static and works without a world: no battle is created in this test. The
// event is fired only when the value differs from the one held.
TEST(BattleWorldTest, AllInFiresOnlyOnAChange) {
    BattleHarness h;
    CEventOwner owner;
    int fired = 0;
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnSelectAllIn>(
        &owner, [&](const EventSender&, const CEvent::BattleEvt::OnSelectAllIn&) { ++fired; });
    // The flag is already false, so setting it to false again must stay silent.
    BattleWorld::SetUnitAllIn(false);
    EXPECT_EQ(fired, 0);
    BattleWorld::SetUnitAllIn(true);
    BattleWorld::SetUnitAllIn(true);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(BattleWorld::UnitAllIn());
    BattleWorld::Destroy();  // no world: still clears the flag
    EXPECT_FALSE(BattleWorld::UnitAllIn());
    // The handler refers to the local counter and is registered under the local owner, so it is
    // taken out before both go out of scope.
    CEventManager::UnregEventHandler(&owner);
}

// The auto choice is held outside the world, so it can be set before a battle exists. Create then
// writes it to the GlobalFightStatus of the one global entity.
TEST(BattleWorldTest, TheGlobalEntityOutlivesTheWorldAndCarriesTheAutoChoice) {
    BattleHarness h;
    BattleWorld::SetIsAuto(false);
    h.Create(Info(EBattleGroupType::Exercise));
    const eng::ecs::Entity global = BattleWorld::GlobalEntity();
    eng::ecs::EntityManager& em = h.World().Entities();
    ASSERT_TRUE(em.Exists(global));
    EXPECT_FALSE(em.GetComponent<GlobalFightStatus>(global).autoFight);
    BattleWorld::Destroy();
    // The steps give any clearing left to the systems time to run. The global entity must survive
    // that as well as Destroy itself.
    h.Step(2);
    EXPECT_TRUE(em.Exists(global));
    h.Create(Info(EBattleGroupType::CampaignDefense));
    // The second battle takes up the same entity instead of making another. Its status is written
    // anew: the stored choice is still false, but the defense mode turns autoFight on.
    EXPECT_EQ(BattleWorld::GlobalEntity(), global);
    EXPECT_TRUE(em.GetComponent<GlobalFightStatus>(global).autoFight) << "a defense always fights on its own";
}

TEST(BattleWorldTest, DestroySetsTheEndCheckToExitAndLeavesNoWorld) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::Exercise));
    h.Launch();
    ASSERT_NE(BattleEndCheckSystem::Instance(), nullptr);
    // No step has run since Launch, so the end check has not yet been told of the observe phase
    // and still shows BeReady.
    EXPECT_EQ(BattleEndCheckSystem::Instance()->Phase(), BattlePhase::BeReady);
    BattleWorld::Destroy();
    EXPECT_EQ(BattleWorld::Instance(), nullptr);
    // The system outlives the world, so its instance can still be read after Destroy. Its phase is
    // set at once, without a step.
    EXPECT_EQ(BattleEndCheckSystem::Instance()->Phase(), BattlePhase::Exit);
    BattleWorld::Launch();  // nothing without a world
    // Both calls must simply return when there is no world; the test passes if neither throws nor
    // crashes.
    BattleWorld::ChangeEnemy(battle::PlayerInfo{});
}

// The switch to automatic is queued as fighting begins and must carry frame 1, so that a recorded
// battle can be replayed with the input on the same frame.
TEST(BattleWorldTest, TheAutomaticInputQueuedAtFightingIsAppliedWithFrameOne) {
    BattleHarness h;
    h.observeSteps = 2;
    h.Create(Info(EBattleGroupType::BattleGroupArena));  // a recorded mode
    h.KeepBothSidesStanding();
    h.Launch();
    // At most 20 steps are taken. A battle that never reaches Fighting then fails at the assertion
    // below instead of looping for ever.
    int guard = 0;
    while (BattleWorld::Instance()->WorldPhase() != BattlePhase::Fighting && guard++ < 20) {
        h.Step();
    }
    ASSERT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Fighting);
    // The step that brings the world into Fighting already counts as frame 1; the steps before it
    // are not counted.
    EXPECT_EQ(BattleWorld::Instance()->FrameCount(), 1);
    const auto& applied = BattleCommandSystem::Instance()->Applied();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].kind, "SwitchAutoInput");
    EXPECT_EQ(applied[0].frame, 1);
    const auto& calls = h.Session()->Calls();
    // The input is also sent to the session, with its data as JSON and the frame at the end. The
    // call is searched for because others are recorded around it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PushInput SwitchAutoInput {\"isAuto\":true} 1"), calls.end());
    h.Step(3);
    // Each further step of fighting adds one frame: 1 + 3 = 4.
    EXPECT_EQ(BattleWorld::Instance()->FrameCount(), 4);
}

// The world listens for the screen's operation events. It handles the auto mode and the exit, and
// leaves other kinds to their own listeners.
TEST(BattleWorldTest, TheScreensOperationsSetTheAutoChoiceAndFinishTheBattle) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::Exercise));
    h.Launch();
    // The choice starts as true so that the event's false is a real change.
    BattleWorld::SetIsAuto(true);
    CEvent::BattleEvt::CommonOperationEvent op;
    op.type = CEvent::BattleEvt::CommonOperationEvent::eType::AutoModeSet;
    op.boolValue = false;
    CEventManager::FireEvent(EventSender(), op);
    EXPECT_FALSE(BattleWorld::IsAuto());
    // IsAuto changes as soon as the event is fired, but the matching command is applied only by
    // the next step. The last applied command must carry the new value false.
    h.Step();
    ASSERT_FALSE(BattleCommandSystem::Instance()->Applied().empty());
    EXPECT_FALSE(BattleCommandSystem::Instance()->Applied().back().value);
    op.type = CEvent::BattleEvt::CommonOperationEvent::eType::ExitToCity;
    CEventManager::FireEvent(EventSender(), op);
    // Leaving for the city ends the battle through the session, which is asked for the phase Over;
    // the world is not destroyed directly.
    EXPECT_EQ(h.Session()->Calls().back(), "SimulatePhaseChange Over");
    op.type = CEvent::BattleEvt::CommonOperationEvent::eType::Create;  // the handlers' kind, not the world's
    // The number of calls is taken before the event, so an equal number afterwards shows that the
    // world asked nothing of the session.
    const size_t calls = h.Session()->Calls().size();
    CEventManager::FireEvent(EventSender(), op);
    EXPECT_EQ(h.Session()->Calls().size(), calls);
}

// The presentation group belongs to the engine's world and not to the battle. Create must switch
// it off and Destroy must switch it on again, or whatever runs next would have no presentation.
TEST(BattleWorldTest, AHeadlessReplayRunsWithoutPresentationUntilDestroyed) {
    BattleHarness h;
    auto info = Info(EBattleGroupType::Playback);
    info->ignoreProcessIsPlayback = true;
    auto& presentation = *h.World().GetExistingSystem<GPresentationSysGroup>();
    ASSERT_TRUE(presentation.Enabled());
    h.Create(info);
    EXPECT_FALSE(presentation.Enabled());
    BattleWorld::Destroy();
    EXPECT_TRUE(presentation.Enabled());
}

// The phase Over and the clearing belong to the same step: the phase is delivered first, and the
// tagged entities go at the end of that step.
TEST(BattleWorldTest, OverAfterFightingClearsTheBattlefieldAtTheEndOfTheNextStep) {
    BattleHarness h;
    h.observeSteps = 1;
    h.Create(Info(EBattleGroupType::Exercise));
    h.KeepBothSidesStanding();
    h.Launch();
    h.Step(3);
    ASSERT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Fighting);
    (void)h.World().Entities().CreateEntity<BattleEntityTag>();
    h.Session()->ReqBeFinish(false);
    // The finish has only been requested. The world hears of it in the next step, so the entity is
    // still there.
    EXPECT_EQ(h.BattleEntityCount(), 1u);
    h.Step();
    EXPECT_EQ(BattleWorld::Instance()->WorldPhase(), BattlePhase::Over);
    EXPECT_EQ(h.BattleEntityCount(), 0u);
}

// A clear must not be left waiting when a battle is destroyed, because the systems live on and
// would run it in the next battle's first step.
TEST(BattleWorldTest, ADestroyedBattlesClearTakesItsOwnEntitiesAndNotTheNextBattles) {
    BattleHarness h;
    h.observeSteps = 1;
    eng::ecs::EntityManager& em = h.World().Entities();
    h.Create(Info(EBattleGroupType::Exercise));
    h.KeepBothSidesStanding();
    (void)em.CreateEntity<BattleEntityTag>();
    h.Launch();
    h.Step(2);
    ASSERT_EQ(h.BattleEntityCount(), 1u);
    // Destroyed between steps, and the next battle made before any step runs (a restarted replay
    // or a second battle on one bench): the ended one's entities are gone, the new one's stay.
    BattleWorld::Destroy();
    EXPECT_EQ(h.BattleEntityCount(), 0u);
    ASSERT_NE(BattleClearSystem::Instance(), nullptr);
    // The clearing was done within Destroy, and nothing may stay marked for later. A pending clear
    // would take the two entities created below.
    EXPECT_FALSE(BattleClearSystem::Instance()->ClearPending());
    h.Create(Info(EBattleGroupType::Exercise));
    h.KeepBothSidesStanding();
    (void)em.CreateEntity<BattleEntityTag>();
    (void)em.CreateEntity<BattleEntityTag>();
    h.Launch();
    h.Step();
    // One step is enough to show a late clear, since it would run at the end of that step and
    // leave 0 instead of 2.
    EXPECT_EQ(h.BattleEntityCount(), 2u);
}

// Create must be all or nothing: when building throws, the error reaches the caller, and both the
// world and the hook are empty again. A half-built world left behind would make later calls of
// Create keep it.
TEST(BattleWorldTest, AThrowWhileBuildingLeavesNoWorldAndALaterCreateBuilds) {
    BattleHarness h;
    // The seed line's writer fails inside Create, as a handler's error would.
    GRandom::SetSeedLineSink([](const std::string&) { throw std::runtime_error("trace full"); });
    EXPECT_THROW(h.Create(Info(EBattleGroupType::Exercise, 5)), std::runtime_error);
    EXPECT_EQ(BattleWorld::Instance(), nullptr);
    EXPECT_EQ(BattleWorldHook::Instance(), nullptr);
    // The throwing writer has to be taken out first, or the next Create would fail on its own seed
    // line.
    GRandom::SetSeedLineSink({});
    h.Create(Info(EBattleGroupType::Guide, 1));
    ASSERT_NE(BattleWorld::Instance(), nullptr);
    EXPECT_EQ(BattleWorld::Instance()->CreateInfo().mode, EBattleGroupType::Guide);
    // The hook must point to the same object as the world's own instance, not merely be set.
    EXPECT_EQ(BattleWorldHook::Instance(), BattleWorld::Instance());
}

}  // namespace
}  // namespace wendle::test
