// The campaign defence: the records of the stage's groups (soldiers, heroes counted per id, a
// warning, the template at the smallest delay), their dispatch while fighting, the kill count,
// and the deploy taps of the player.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/modes/BattleCampaignDefenseLogicHandler.h"
#include "battle/modes/BattleCampaignDefenseUnitCreateCreateHandler.h"
#include "battle/world/BattleConst.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/Placement.gen.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ModeTestRows.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BattleHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// 300 steps make 9.99 s and 301 make 10.0233 s, which is why a delay of 10 s is reached on step
// 301.
constexpr float kStep = 0.0333f;
using Op = CEvent::BattleEvt::CommonOperationEvent;

// Records every wave request's hero ids; confirms nothing.
class WaveRecorder final : public OfflineBattleSession {
public:
    using OfflineBattleSession::OfflineBattleSession;
    // Returning true accepts the request, but no OnDefenseWaveSuccess follows. The records
    // therefore stay in the handler's list and are asked for again, which the dispatch test relies
    // on.
    bool ReqPlaceUnits(const std::vector<std::shared_ptr<MsgReqBattleMultiInput_Data>>& waves) override {
        for (const auto& w : waves) {
            sent.push_back(w->wave);
            for (const auto& u : w->units) {
                heroIds.push_back(u->heroId);
            }
        }
        return true;
    }
    // Wave numbers in the order of the requests, flattened over all calls. A wave asked for twice
    // appears twice.
    std::vector<int> sent;
    std::vector<int64_t> heroIds;
};

// Prepares stage 8, an attacker with two heroes and the recording session. The battle itself is
// left to each test, so that a test can add rows before creating it.
class BattleCampaignDefenseTest : public ::testing::Test {
protected:
    BattleCampaignDefenseTest() {
        // Groups and templates pair by position: group 100 gets template 31, and group 200 has no
        // partner.
        EXPECT_TRUE(Registered<JCStageLevel>(R"({"stage_level":{
            "8":{"id":8,"defense_monster_id":[100,200],"monster_config_id":[31]}}})"));
        // Group 100 has three soldiers and a hero at 25 s, and the same hero type again at 10 s.
        // Group 200 brings no units, just a warning at 4 s.
        EXPECT_TRUE(Registered<JCStageDefense>(R"({"stage_defense":{
            "100":[{"id":1,"group":100,"soldier":[[301,3]],"hero":[6001],"ai":{"angle":0,"delay":25},"des":""},
                   {"id":2,"group":100,"soldier":[],"hero":[6001],"ai":{"angle":90,"delay":10},"des":""}],
            "200":[{"id":3,"group":200,"soldier":[],"hero":[],"ai":{"angle":0,"delay":4},"des":"wave_warning"}]}})"));
        auto attacker = std::make_shared<CJsonPlayer>();
        // Both heroes are of type 6001, so a record must say which one it wants: index 0 leads to
        // hero 51 and index 1 to hero 52.
        for (int64_t id : {51, 52}) {
            auto hero = std::make_shared<CJsonHero>();
            hero->id = id, hero->hero_type = 6001, hero->level = 1;
            attacker->hero.InsertOrAssign(id, hero);
        }
        info = BattleHarness::EmptyPlayers(EBattleGroupType::CampaignDefense);
        info->stage = 8;
        info->playerAttack.PlayerData = attacker;
        // Built after the hero list is in place, from the same player infos as the battle, so
        // session and battle refer to the same heroes.
        session = std::make_shared<WaveRecorder>(EBattleGroupType::CampaignDefense, info->playerAttack,
                                                 info->playerDefense, 3);
        h.InstallSession(session);
    }

    // Needs a created battle, since it goes through the current world. It also expects that world
    // to have been made in campaign defence mode.
    BattleCampaignDefenseLogicHandler& Logic() {
        return *dynamic_cast<BattleCampaignDefenseLogicHandler*>(BattleWorld::Instance()->LogicHandler());
    }

    static void Announce(BattlePhase phase) {
        CEvent::BattleEvt::OnPhaseChangeEvent e;
        e.phase = phase;
        CEventManager::FireEvent(EventSender(), e);
    }

    // One event type carries all the player's choices. The number is a unit type or a weapon
    // depending on the operation, and the position matters when something is placed.
    static void Operate(Op::eType type, int value, eng::Vector2 at = {}) {
        Op e;
        e.type = type;
        e.intValue = value;
        e.vectorValue = at;
        CEventManager::FireEvent(EventSender(), e);
    }

    BattleHarness h;
    std::shared_ptr<BattleCreateInfo> info;
    std::shared_ptr<WaveRecorder> session;
};

TEST_F(BattleCampaignDefenseTest, TheStagesGroupsBecomeRecordsWithHeroesCountedAndTheTemplateAtTheSmallestDelay) {
    h.Create(info);
    // The tap is set up before observing begins, because that phase change publishes the first
    // count.
    EventTap<CEvent::BattleEvt::OnEnemyDeadCountChange> counts;
    Announce(BattlePhase::Observe);
    const std::vector<MonsterWave>& list = Logic().WaveList();
    // Group 100 gives soldiers, hero, hero and template. Group 200 gives the warning and its
    // template record.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].unitType, 301);
    EXPECT_EQ(list[0].count, 3);
    EXPECT_EQ(list[1].unitType, 6001);
    EXPECT_EQ(list[1].heroIndex, 0);
    EXPECT_EQ(list[2].heroIndex, 1) << "the second record of that hero asks for the second hero";
    // The wave number equals the record's place in the list when it is built, and later
    // confirmations refer to it.
    EXPECT_EQ(list[2].waveIndex, 2);
    EXPECT_EQ(list[3].monsterTemplate, 31);
    EXPECT_FLOAT_EQ(list[3].delay, 10.0f) << "the smaller of 25 and 10";
    EXPECT_GT(list[4].tipKey, 0);
    EXPECT_FLOAT_EQ(list[4].delay, 4.0f);
    EXPECT_EQ(list[5].monsterTemplate, 0) << "a group without its template entry gets none";
    // Three soldiers and two heroes. The warning and template records add no enemies to be killed.
    EXPECT_EQ(Logic().Total(), 5);
    ASSERT_EQ(counts.Size(), 1u);
    EXPECT_EQ(counts.Of<CEvent::BattleEvt::OnEnemyDeadCountChange>().back().total, 5);
    EXPECT_EQ(counts.Of<CEvent::BattleEvt::OnEnemyDeadCountChange>().back().dead, 0);
}

TEST_F(BattleCampaignDefenseTest, RecordsAreHandledOnlyWhileFightingAtTheirDelay) {
    h.Create(info);
    EventTap<CEvent::BattleEvt::OnDefenseWaveTemplateChange> templates;
    Logic().SetFightCD(600);
    Announce(BattlePhase::Observe);
    // 400 steps are 13.32 s, beyond the delays of 4 s and 10 s. If observing time counted, the
    // warning and the 10 s hero would already have gone out.
    for (int i = 0; i < 400; ++i) {
        Logic().Tick(kStep, 0);
    }
    EXPECT_TRUE(session->sent.empty()) << "nothing while observing";
    const auto warnings = [&] {
        const auto& calls = session->Calls();
        return std::count(calls.begin(), calls.end(), "ShowTip wave_warning warning");
    };
    EXPECT_EQ(warnings(), 0);
    Announce(BattlePhase::Fighting);
    int steps = 0;
    // Stops at the first template event, and the limit of 400 steps keeps a missing event from
    // looping for ever.
    while (templates.Size() == 0 && steps < 400) {
        Logic().Tick(kStep, 0);
        ++steps;
    }
    ASSERT_EQ(templates.Size(), 1u);
    EXPECT_EQ(templates.Of<CEvent::BattleEvt::OnDefenseWaveTemplateChange>().back().template_, 31);
    // The count starts at the change to fighting: the 400 observing steps before it do not shorten
    // the wait.
    EXPECT_EQ(steps, 301) << "10 s of steps of 0.0333 s";
    EXPECT_EQ(warnings(), 1) << "the warning once, at 4 s, shown by the session";
    // Wave 2 is the second record of group 100. Waves 0 and 1 have a delay of 25 s and must still
    // be missing.
    EXPECT_EQ(session->sent, (std::vector<int>{2})) << "the 10 s hero, nothing of 25 s yet";
    // The record's hero index of 1 is resolved to the attacker's second hero of that type.
    EXPECT_EQ(session->heroIds, (std::vector<int64_t>{52}));
    Logic().Tick(kStep, 0);
    EXPECT_EQ(templates.Size(), 1u) << "a template record goes once";
    EXPECT_EQ(warnings(), 1);
    // While fighting, an unconfirmed wave is requested on every step, without a pause between
    // requests.
    EXPECT_EQ(session->sent, (std::vector<int>{2, 2})) << "unconfirmed: asked again";
}

TEST_F(BattleCampaignDefenseTest, AConfirmationOfWaveZeroKeepsTheMessageAndTemplateRecords) {
    h.Create(info);
    Announce(BattlePhase::Observe);
    CEvent::BattleEvt::OnDefenseWaveSuccess confirmed;
    // Wave 0 is the soldiers' record. Records without units must not match this number, or the
    // confirmation would remove them too.
    confirmed.waveIndex = 0;
    CEventManager::FireEvent(EventSender(), confirmed);
    // Six records less the soldiers' one. The template moves from place 3 to place 2, and the
    // first hero record is now in front.
    ASSERT_EQ(Logic().WaveList().size(), 5u);
    EXPECT_EQ(Logic().WaveList()[0].unitType, 6001);
    EXPECT_EQ(Logic().WaveList()[2].monsterTemplate, 31);
}

TEST_F(BattleCampaignDefenseTest, KillsArePublishedAndTheLastFinishesOneFrameLater) {
    h.Create(info);
    Announce(BattlePhase::Observe);
    EventTap<CEvent::BattleEvt::OnEnemyDeadCountChange> counts;
    // Five events, of which four count, so the total of 5 is not reached yet and the finish stays
    // open.
    for (int64_t id : {0, 1, 2, 3, 4}) {
        CEvent::BattleEvt::OnEnemyUnitDeadEvent e;
        e.instanceId = id;
        CEventManager::FireEvent(EventSender(), e);
    }
    EXPECT_EQ(counts.Size(), 4u) << "id 0 is not counted nor published";
    EXPECT_EQ(Logic().Dead(), 4);
    CEvent::BattleEvt::OnEnemyUnitDeadEvent last;
    last.instanceId = 9;
    // The fifth counted kill reaches the total. Its count is published at once, while the finish
    // request waits for the engine to run.
    CEventManager::FireEvent(EventSender(), last);
    EXPECT_EQ(counts.Of<CEvent::BattleEvt::OnEnemyDeadCountChange>().back().dead, 5);
    ASSERT_TRUE(h.Engine().RunUntil(
        [&] {
            // The whole call list is searched, since the finish request need not be the last call
            // the session received.
            for (const std::string& line : session->Calls()) {
                if (line == "ReqBeFinish false") {
                    return true;
                }
            }
            return false;
        },
        10, kStep));
}

TEST_F(BattleCampaignDefenseTest, AGroundTapWithoutSelectionAsksForADeployExceptForTheReinforcements) {
    h.Create(info);
    BattleWorld* world = BattleWorld::Instance();
    ASSERT_EQ(world->UnitCreateHandler()->Name(), "BattleCampaignDefenseUnitCreateCreateHandler");
    Operate(Op::eType::SelectCreateUnitType, 301);
    world->MapEventHandler()->OnMapClick({500.5f, -3.25f}, true);  // far outside any deploy edge
    // Positions are sent as whole hundredths: 500.5 becomes 50050 and -3.25 becomes -325.
    EXPECT_EQ(session->Placements(), (std::vector<std::string>{"deploy 301 50050 -325"}));
    // This choice replaces the earlier selection of 301. If the old one stayed active, the next
    // tap would send a second deploy.
    Operate(Op::eType::SelectCreateUnitType, BattleConst::ReinforceSelectType);
    world->MapEventHandler()->OnMapClick({1, 1}, true);
    EXPECT_EQ(session->Placements().size(), 1u) << "the reinforcement choice sends nothing";
    Operate(Op::eType::SelectCreateSuperWeapon, 4);
    // Here the place comes with the operation itself instead of a map click, and is sent in
    // hundredths as well: {2, 3} becomes 200 300.
    Operate(Op::eType::Create, 0, {2, 3});
    EXPECT_EQ(session->Placements().back(), "weapon 4 200 300");
}

TEST_F(BattleCampaignDefenseTest, ADeployInputMakesAnOwnUnitWhereItWasPut) {
    // This test makes a real unit, so it needs the shared mode rows, which the fixture does not
    // register. They must be there before the battle is created.
    RegisterModeTestRows();
    h.Create(info);
    CEvent::BattleInputCmdEvt::OnDeployUnitEvent e;
    e.unitType = 301;
    e.unitLv = 2;
    e.instanceId = 77;
    e.to = {3, 4};
    CEventManager::FireEvent(EventSender(), e);
    // The second argument picks the side: false looks among the defenders, where the player's own
    // units stand in this mode.
    const eng::ecs::Entity unit = BattleWorld::Instance()->GetEntity(77, false);
    ASSERT_FALSE(unit.IsNull()) << "a defender";
    EXPECT_EQ(h.World().Entities().GetComponent<Position>(unit).position, (eng::Vector2{3, 4})) << "no jitter";
}

}  // namespace
}  // namespace wendle::test
