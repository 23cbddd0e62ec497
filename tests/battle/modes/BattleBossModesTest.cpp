// The boss fights: the campaign boss's row (scale, effects only from lists of one length, buffs,
// the last boss wins), the alliance boss's fixed hit points and talents and its missing row, and
// the damage and injury published every half second while the boss loses hit points.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleCampaignBossUnitCreateHandler.h"
#include "battle/systems/BuffCreateSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/UnitState.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "ModeTestRows.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "RecordingEffectBinder.h"
#include "support/BattleHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using eng::ecs::Entity;
// Fifteen steps make 0.4995 s and the sixteenth makes 0.5328 s, so a half-second interval counted
// from zero is passed on the sixteenth step.
constexpr float kStep = 0.0333f;

// The session of a player whose alliance's current boss is of group 3, level 2.
class FixedBoss final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // Group 3 and level 2 are the two keys under which the tests look up a union_boss row. A table
    // holding group 3 with only level 1 therefore misses.
    int32_t UnionBossGroup() const override { return 3; }
    int32_t UnionBossLevel() const override { return 2; }
};

// Builds a player from pairs of hero id and hero type. The position is deliberately not zero, so a
// boss found at the origin cannot have taken it from this record. The order of the pairs matters
// to the callers, which expect the last hero to become the main boss.
std::shared_ptr<CJsonPlayer> Heroes(std::vector<std::pair<int64_t, int>> heroes) {
    auto player = std::make_shared<CJsonPlayer>();
    for (const auto& [id, type] : heroes) {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = id, hero->hero_type = type, hero->level = 2, hero->x = 100, hero->y = 200;
        player->hero.InsertOrAssign(id, hero);
    }
    return player;
}

// Handlers run inside FireEvent: the damage test checks the published event directly after this
// call, without a tick between.
void Announce(BattlePhase phase) {
    CEvent::BattleEvt::OnPhaseChangeEvent e;
    e.phase = phase;
    CEventManager::FireEvent(EventSender(), e);
}

class BattleBossModesTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the binder already exists when it is
    // installed. Rows and binder must both be in place before a test creates its battle, because
    // effects and talents are bound while the units are made.
    BattleBossModesTest() {
        RegisterModeTestRows();
        BattleEffectBinder::Install(binder);
    }
    // Takes the binder out before the members are destroyed, so that no later test records into
    // the binder of this one.
    ~BattleBossModesTest() override { BattleEffectBinder::Install(nullptr); }

    // The heroes go to the defending side, where the boss handlers take their units from. Stage 3
    // is the stage that the campaign boss rows below are matched against.
    std::shared_ptr<BattleCreateInfo> Info(EBattleGroupType mode, std::shared_ptr<CJsonPlayer> defender) {
        auto info = BattleHarness::EmptyPlayers(mode);
        info->stage = 3;
        info->playerDefense.PlayerData = std::move(defender);
        return info;
    }

    BattleHarness h;
    std::shared_ptr<RecordingEffectBinder> binder = std::make_shared<RecordingEffectBinder>();
};

TEST_F(BattleBossModesTest, TheCampaignBossRowScalesAndBuffsAndItsEffectsNeedListsOfOneLength) {
    // Row 1 has two effect ids but one value, row 2 has two of both, and row 3 repeats boss 6001
    // for stage 4. With stage 3 set in Info, hero 21 should get row 1 and hero 22 row 2.
    EXPECT_TRUE(Registered<JCStageBoss>(R"({"stage_boss":[
        {"id":1,"bossId":6001,"stageLevel":3,"effectId":[11,12],"effectValue":[0.5],"buffid":[900],"scale":2},
        {"id":2,"bossId":6002,"stageLevel":3,"effectId":[13,14],"effectValue":[0.5,2],"buffid":[901],"scale":3},
        {"id":3,"bossId":6001,"stageLevel":4,"effectId":[15],"effectValue":[1],"buffid":[902],"scale":4}]})"));
    BuffCreateSystem* buffs = BuffCreateSystem::Instance();
    ASSERT_NE(buffs, nullptr);
    // The list belongs to the shared system instance, so it is emptied first. Otherwise the count
    // of two below could include entries made before this battle.
    buffs->ManualBuffCreateList().clear();
    h.Create(Info(EBattleGroupType::CampaignBoss, Heroes({{21, 6001}, {22, 6002}})));
    auto* create = dynamic_cast<BattleCampaignBossUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler());
    ASSERT_NE(create, nullptr);
    const Entity first = BattleWorld::Instance()->GetEntity(21, false);
    const Entity second = BattleWorld::Instance()->GetEntity(22, false);
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    // Both heroes have a row for this stage, so hero 21 is the main boss until hero 22 replaces
    // it.
    EXPECT_EQ(create->MainBoss(), second) << "the last hero with a row";
    auto& em = h.World().Entities();
    EXPECT_EQ(em.GetComponent<Scale>(first).scale, (eng::Vector2{2, 2})) << "scale applies without effects";
    EXPECT_EQ(em.GetComponent<Scale>(second).scale, (eng::Vector2{3, 3}));
    // A line holds the hero id, the effect id and the value. Ids and values pair by position: 13
    // with 0.5 and 14 with 2. Hero 21 has no line, although a partial pairing of 11 with 0.5 would
    // have been possible.
    EXPECT_EQ(binder->lines, (std::vector<std::string>{"effect 22 13 0.500000", "effect 22 14 2.000000"}))
        << "lists of different lengths bind nothing; the stage 4 row is not this stage's";
    // One buff per hero, in the order in which the heroes were made. The size is asserted because
    // the lines below index into the list.
    ASSERT_EQ(buffs->ManualBuffCreateList().size(), 2u);
    const ManualBuffCreateInfo& buff = buffs->ManualBuffCreateList()[0];
    EXPECT_EQ(buff.buffId, 900) << "buffs apply with unequal effect lists";
    EXPECT_EQ(buff.target, first);
    // Source and target are the same entity: the boss gives the buff to itself.
    EXPECT_EQ(buff.source, first);
    EXPECT_FLOAT_EQ(buff.duration, 65535.0f);
    EXPECT_FALSE(buff.fromEnemy);
    EXPECT_EQ(buffs->ManualBuffCreateList()[1].buffId, 901);
}

TEST_F(BattleBossModesTest, ABossHeroOfLevel0IsMadeAtLevel1) {
    // The player has no heroes, so the hero made by the direct call below is the only candidate
    // for main boss.
    h.Create(Info(EBattleGroupType::CampaignBoss, std::make_shared<CJsonPlayer>()));
    auto* create = dynamic_cast<BattleCampaignBossUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler());
    CJsonHero hero;
    hero.id = 31, hero.hero_type = 6002, hero.level = 0;
    const Entity made = create->CreateBossHero(hero, 3);
    ASSERT_FALSE(made.IsNull());
    // The record says level 0, so the value 1 must come from a lower bound applied while the hero
    // is made.
    EXPECT_EQ(h.World().Entities().GetComponent<Level>(made).value, 1);
    EXPECT_TRUE(create->MainBoss().IsNull()) << "no row: an ordinary hero";
}

TEST_F(BattleBossModesTest, TheAllianceBossHasTheRowsHitPointsAndTalentsAndStandsAtTheOrigin) {
    // The outer key is the group and the inner one the level, matching FixedBoss. The effect and
    // buff lists are empty, so the binder should record nothing but talents.
    EXPECT_TRUE(Registered<JCUnionBoss>(R"({"union_boss":{"3":{"2":{"groupId":3,"level":2,"hp":5000,
        "effectId":[],"effectValue":[],"talentid":[70,71],"buffid":[],"scale":1.5}}}})"));
    const auto info = Info(EBattleGroupType::BattleGroupBoss, Heroes({{21, 6001}, {22, 6002}}));
    // The session has to be installed before Create, since the group and level of the row are
    // asked from it while the battle is being built.
    h.InstallSession(std::make_shared<FixedBoss>(info->mode, info->playerAttack, info->playerDefense, 3));
    h.Create(info);
    auto* create = dynamic_cast<BattleUnionBossUnitCreateHandler*>(BattleWorld::Instance()->UnitCreateHandler());
    ASSERT_NE(create, nullptr);
    const Entity last = BattleWorld::Instance()->GetEntity(22, false);
    EXPECT_EQ(create->MainBoss(), last) << "the last hero wins";
    auto& em = h.World().Entities();
    // Current hit points and both maximum values come from the row, so the boss starts with full
    // health whatever its hero type and level would give.
    EXPECT_EQ(em.GetComponent<HP>(last).value, 5000);
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(last).original, 5000);
    EXPECT_EQ(em.GetComponent<HPMaxVariable>(last).runtime, 5000);
    EXPECT_EQ(em.GetComponent<Position>(last).position, (eng::Vector2{0, 0}));
    EXPECT_EQ(em.GetComponent<Scale>(last).scale, (eng::Vector2{1.5f, 1.5f}));
    // The row is chosen by group and level, not by hero type. Both heroes therefore get talents 70
    // and 71, including hero 21, which does not stay the main boss.
    EXPECT_EQ(binder->lines, (std::vector<std::string>{"talent 2 #21 70 1", "talent 2 #21 71 1", "talent 2 #22 70 1",
                                                       "talent 2 #22 71 1"}));
}

TEST_F(BattleBossModesTest, WithoutTheAllianceBossRowTheBattleIsNotBuiltAndTheNextOneIs) {
    // The table knows group 3 at level 1, while the session reports level 2, so the group is found
    // and its level is not.
    EXPECT_TRUE(Registered<JCUnionBoss>(R"({"union_boss":{"3":{"1":{"groupId":3,"level":1,"hp":5000}}}})"));
    const auto info = Info(EBattleGroupType::BattleGroupBoss, Heroes({{21, 6001}}));
    h.InstallSession(std::make_shared<FixedBoss>(info->mode, info->playerAttack, info->playerDefense, 3));
    try {
        h.Create(info);
        // Reached when Create returns normally, which would mean that a missing row was accepted.
        ADD_FAILURE() << "built without its row";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "BattleUnionBossUnitCreateHandler Error!!!");
    }
    // A creation that throws must not leave a half-built world behind as the current instance.
    EXPECT_EQ(BattleWorld::Instance(), nullptr);
    BattleWorld::Create(Info(EBattleGroupType::CampaignBoss, Heroes({{21, 6001}})));
    EXPECT_NE(BattleWorld::Instance(), nullptr);
}

TEST_F(BattleBossModesTest, DamageAndInjuryArePublishedEveryHalfSecondOnlyWhileTheBossLosesHitPoints) {
    // The battle starts without heroes, and the test supplies its own boss entity, so no combat
    // changes the hit points.
    h.Create(Info(EBattleGroupType::CampaignBoss, std::make_shared<CJsonPlayer>()));
    BattleWorld* world = BattleWorld::Instance();
    auto* create = dynamic_cast<BattleCampaignBossUnitCreateHandler*>(world->UnitCreateHandler());
    auto& em = h.World().Entities();
    const Entity boss = em.CreateEntity<HP>();
    // Replaces the whole component, so its other fields go back to their defaults each time.
    const auto setHp = [&](int v) {
        HP hp;
        hp.value = v;
        em.SetComponent(boss, hp);
    };
    setHp(1000);
    // The boss has its full 1000 hit points before it is set and observing starts. The damages
    // below are measured from that value.
    create->SetMainBoss(boss);
    BattleLogicHandler& logic = *world->LogicHandler();
    // At most 102 steps are ticked here, about 3.4 s, so a fight time of 600 does not run out
    // during the test.
    logic.SetFightCD(600);
    // The tap must exist before the phase changes, because observing itself publishes the first
    // event, with damage 0.
    EventTap<CEvent::BattleEvt::OnDmgCausedSetEvent> damage;
    Announce(BattlePhase::Observe);
    ASSERT_EQ(damage.Size(), 1u);
    EXPECT_EQ(damage.Of<CEvent::BattleEvt::OnDmgCausedSetEvent>()[0].damage, 0);
    Announce(BattlePhase::Fighting);
    setHp(750);
    logic.Tick(kStep, 1);
    EXPECT_EQ(damage.Size(), 1u) << "the first refresh comes one step into the fight";
    logic.Tick(kStep, 2);
    ASSERT_EQ(damage.Size(), 2u);
    // 1000 - 750 = 250, and the session gets the same loss as a percentage: 250 of 1000 is 25.
    EXPECT_EQ(damage.Of<CEvent::BattleEvt::OnDmgCausedSetEvent>()[1].damage, 250);
    EXPECT_EQ(h.Session()->Calls().back(), "SetInjureProgress 25");

    setHp(900);  // healed: above the last published 750, and 800 is still above it
    // Twenty steps are 0.666 s, longer than one refresh interval, so at least one refresh sees the
    // healed value.
    for (int i = 0; i < 20; ++i) {
        logic.Tick(kStep, 3 + i);
    }
    setHp(800);
    // Forty steps are 1.332 s. 800 is a loss against the healed 900 but not against the published
    // 750. A comparison with the last seen value would wrongly publish 200 here.
    for (int i = 0; i < 40; ++i) {
        logic.Tick(kStep, 3 + i);
    }
    EXPECT_EQ(damage.Size(), 2u) << "rising hit points publish nothing";
    setHp(700);
    int steps = 0;
    // The test does not know how far the half-second timer has run, so it steps until the event
    // comes. The limit of 40 steps ends the loop if none does.
    while (damage.Size() == 2u && steps < 40) {
        logic.Tick(kStep, 100 + steps);
        ++steps;
    }
    ASSERT_EQ(damage.Size(), 3u);
    // The damage is the total since the start, 1000 - 700 = 300, not the 50 lost since the last
    // event.
    EXPECT_EQ(damage.Of<CEvent::BattleEvt::OnDmgCausedSetEvent>()[2].damage, 300);
    EXPECT_EQ(h.Session()->Calls().back(), "SetInjureProgress 30");
}

}  // namespace
}  // namespace wendle::test
