// The battle session: its state and reset, the time limits and seed, the look-ups over the two
// players, the phase notices and simulated phases, and the entry and leave against the local server.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/SessionMgrPorts.h"
#include "battle/session/BattleMgr.h"
#include "battle/session/OresWarPort.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "BattleSessionBench.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/TableTestSupport.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/RandomSource.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/messages/PushMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/BattleHarness.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/NetPump.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using namespace battle_session;
using Phase = BattlePhase;
using Mode = EBattleGroupType;

// The records refer to each other by id, and the queries depend on it: units 20 and 21 both name
// building 10 as their container, but the building lists only 20, and hero 30 sits in building 11.
// Each call makes new records, so two sides built from it share no data.
std::shared_ptr<CJsonPlayer> MakeSide() {
    auto player = std::make_shared<CJsonPlayer>();
    auto pillbox = std::make_shared<CJsonBuilding>();
    pillbox->id = 10;
    pillbox->x = 1000;
    pillbox->y = 500;
    pillbox->level = 4;
    pillbox->hit_point = 900;
    pillbox->is_filled = 1;
    pillbox->units[20] = true;
    pillbox->units[0] = true;  // not a unit id: never listed
    player->building[10] = pillbox;
    // Building 11 is not filled and lists no units. It is the counterpart to the filled pillbox
    // and at the same time the place of hero 30.
    auto empty = std::make_shared<CJsonBuilding>();
    empty->id = 11;
    empty->level = 2;
    player->building[11] = empty;
    for (int64_t id : {20, 21}) {
        auto unit = std::make_shared<CJsonUnit>();
        unit->id = id;
        unit->container = 10;  // 21 claims the pillbox, which does not list it
        player->units[id] = unit;
    }
    auto hero = std::make_shared<CJsonHero>();
    hero->id = 30;
    hero->hero_color = 4;
    hero->build_id = 11;
    // A single entry is enough for the second talent to count as unlocked. Hero 31 has none and
    // serves as the opposite case.
    hero->spare_talent.push_back(std::make_shared<CJsonHeroTalent>());
    player->hero[30] = hero;
    auto plain = std::make_shared<CJsonHero>();
    plain->id = 31;
    player->hero[31] = plain;
    auto weapon = std::make_shared<CJsonSuperWeapon>();
    weapon->type = 3;
    weapon->lev = 5;
    player->super_weapon[3] = weapon;
    return player;
}

// The state is a plain number rather than a phase, so a test can send one that matches no phase. A
// result record is made for every notice, with winner 0 unless the caller names one.
std::shared_ptr<CSTcpMsg> StateNotice(int32_t code, int32_t state, int64_t winner = 0) {
    auto rsp = std::make_shared<MsgNtfRspBattleState>();
    rsp->code = code;
    rsp->data = std::make_shared<MsgNtfRspBattleState_Data>();
    rsp->data->state = state;
    rsp->data->result = std::make_shared<CJsonBattleResult>();
    rsp->data->result->winner = winner;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    return msg;
}

// Fires the event that a pushed message would raise, so the phase can be moved without a
// connection.
void Notice(const std::shared_ptr<CSTcpMsg>& msg) {
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgNtfEventBattleState(msg));
}

// Two idle states have to be told apart: a new manager stands at BeReady, a cleared one at Exit.
// Other tests use this to see whether an entry cleared the manager or stopped before doing so.
TEST(BattleMgrTest, StartsWithItsConstructorValuesAndClearForgetsTheBattle) {
    eng::test::EngineHarness h;
    BattleMgr& mgr = *BattleMgr::Instance();
    EXPECT_EQ(mgr.CurrentPhase(), Phase::BeReady);
    EXPECT_EQ(mgr.BattleMode(), Mode::None);
    EXPECT_EQ(mgr.CurPlayerDataTypeValue(), 13);
    EXPECT_FALSE(mgr.WaitFinishRsp());

    // The boss mode is chosen because it switches the progress to custom counting, which gives
    // Clear a flag to take back.
    Prepared(Mode::BattleGroupBoss, MakeSide(), MakeSide());
    EXPECT_TRUE(mgr.BuildInJureProgress().isCustomProgress);
    EXPECT_TRUE(mgr.PlayerAttacker().PlayerData);
    // Both counts are set by hand to values other than zero, as the zeros after Clear would prove
    // nothing otherwise.
    mgr.SetCurDeadAirPopulation(3);
    mgr.SetCurDeadLandPopulation(4);
    mgr.Clear();
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Exit);
    EXPECT_EQ(mgr.BattleMode(), Mode::None);
    EXPECT_EQ(mgr.BattleId(), 0);
    EXPECT_FALSE(mgr.PlayerAttacker().PlayerData);
    EXPECT_FALSE(mgr.PlayerDefender().PlayerData);
    EXPECT_FALSE(mgr.BuildInJureProgress().isCustomProgress);
    EXPECT_EQ(mgr.CurDeadAirPopulation(), 0);
    EXPECT_EQ(mgr.CurDeadLandPopulation(), 0);
    EXPECT_EQ(mgr.PillageRes(), (std::array<int32_t, 3>{0, 0, 0}));
}

TEST(BattleMgrTest, TheModeDecidesTheDerivedPropertiesAndTheTimeLimits) {
    eng::test::EngineHarness h;
    struct Row {
        Mode mode;
        bool defense, defenseWithDeploy, boss, playback;
        int fightTime;
    };
    // Defence splits in two: both campaign defences allow deploying, the polish defence does not.
    // The common fight limit is 300, and the campaign boss has 60. The observe time is 30 in every
    // row.
    const std::vector<Row> rows = {
        {Mode::CampaignDefense, true, true, false, false, 300},
        {Mode::CampaignDefenseMulti, true, true, false, false, 300},
        {Mode::BattleGroupPolishDefense, true, false, false, false, 300},
        {Mode::CampaignBoss, false, false, true, false, 60},
        // No current alliance boss: the common limit.
        {Mode::BattleGroupBoss, false, false, true, false, 300},
        {Mode::BattleGroupArena, false, false, false, true, 300},
        {Mode::BattleGroupHonor, false, false, false, true, 300},
        {Mode::BattleGVG, false, false, false, true, 300},
        {Mode::CampaignPVE, false, false, false, false, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        BattleMgr& mgr = Prepared(row.mode, MakeSide(), MakeSide());
        EXPECT_EQ(mgr.IsDefenseMode(), row.defense);
        EXPECT_EQ(mgr.IsDefenseModeWithDeploy(), row.defenseWithDeploy);
        EXPECT_EQ(mgr.IsBossMode(), row.boss);
        // The session and the create info are given the same mode here. Which of the two decides
        // when they differ is settled in the alliance boss test.
        BattleCreateInfo info;
        info.mode = row.mode;
        mgr.SetBattleTime(info);
        EXPECT_EQ(info.fightTime, row.fightTime);
        EXPECT_EQ(info.observeTime, 30);
    }
}

// Group and level act together as the key of one row in the boss table, so the pair is fixed at 2
// and 3.
class BossAlliance final : public AlliancePort {
public:
    int32_t GetCurUnionBossGroup() override { return 2; }
    int32_t GetCurUnionBossLevel() override { return 3; }
};

TEST(BattleMgrTest, TheAllianceBossFightTakesTheTimeOfItsCurrentBossRow) {
    eng::test::EngineHarness h;
    // The group has two levels with different times, 180 and 240. Taking the wrong level, or the
    // first row of another key, would therefore show in the fight time.
    JCManager::Instance()->AddConfig<JCUnionBoss>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "union_boss.json",
        JCManager::EncodeAsset(R"({"union_boss": {"2": {"3": {"groupId": 2, "level": 3, "battle_time": 180},
                                                        "4": {"groupId": 2, "level": 4, "battle_time": 240}}}})")));
    BattleMgr& mgr = Prepared(Mode::BattleGroupBoss, MakeSide(), MakeSide());
    BattleCreateInfo info;
    info.mode = Mode::BattleGroupBoss;
    mgr.SetBattleTime(info);
    EXPECT_EQ(info.fightTime, 300) << "outside an alliance there is no current boss";
    // Nothing but the port changes between the two calls. With group 2 and level 3 now reported,
    // the same info gets 180 in place of 300.
    AlliancePort::Install(std::make_shared<BossAlliance>());
    mgr.SetBattleTime(info);
    EXPECT_EQ(info.fightTime, 180);
    EXPECT_EQ(info.observeTime, 30);
    Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    // The info still says alliance boss, while the session has moved on to an arena battle. The
    // common limit of 300 shows that the session's own mode decides.
    mgr.SetBattleTime(info);
    EXPECT_EQ(info.fightTime, 300) << "only while the boss battle is the current one";
}

// Records the background switches asked of the scene manager.
class RecordingScene final : public SceneMgrPort {
public:
    void SwitchBackground(int32_t scene, int32_t mapId) override { switches.emplace_back(scene, mapId); }
    std::vector<std::pair<int32_t, int32_t>> switches;
};

// What the simulation asks of the managers above it, it asks of the session's port.
TEST(BattleMgrTest, TheSimulationsPortAnswersFromTheManagersAboveIt) {
    eng::test::EngineHarness h;
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    // The host's answer has to be in place before the port is asked, since the mark is derived
    // from the channel that the host reports.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("tov,kenb1")));
    BattleMgr::InstallPorts();
    // The current port is dereferenced at once, so it must have been installed on the line before.
    BattleSessionPort& port = *BattleSessionPort::Current();

    EXPECT_TRUE(port.TagNewBattle()) << "the install channel's new-battle mark";

    EXPECT_EQ(port.UnionBossGroup(), 0) << "outside an alliance";
    EXPECT_EQ(port.UnionBossLevel(), 0);
    AlliancePort::Install(std::make_shared<BossAlliance>());
    EXPECT_EQ(port.UnionBossGroup(), 2);
    EXPECT_EQ(port.UnionBossLevel(), 3);
    // Takes the fake alliance out again, so that the checks that follow run without one.
    AlliancePort::Install(nullptr);

    ASSERT_TRUE(Registered<JCVipConfig>(R"({"militaryrank":{"1":{"id":1,"experience":0,"effectIds":[1]},
        "2":{"id":2,"experience":100,"effectIds":[2,3]}}})"));
    // The rank is the last one whose experience has been reached, and reaching it exactly is
    // enough: 99 still gives the effects of rank 1, 100 gives those of rank 2. Beyond the table's
    // end, 5000 stays at the last rank.
    const struct {
        int32_t experience;
        std::vector<int32_t> effects;
    } ranks[] = {{0, {1}}, {99, {1}}, {100, {2, 3}}, {5000, {2, 3}}};
    for (const auto& r : ranks) {
        EXPECT_EQ(port.MilitaryRankEffectIds(r.experience), r.effects) << r.experience << " experience";
    }

    auto scene = std::make_shared<RecordingScene>();
    SceneMgrPort::Install(scene);
    port.SwitchBackground(7);
    // The simulation names only a map. The port adds the scene and always asks for the normal one
    // in this case, with 7 passed on as the map id.
    EXPECT_EQ(scene->switches, (std::vector<std::pair<int32_t, int32_t>>{{SceneMgrPort::Normal, 7}}));
    SceneMgrPort::Install(nullptr);

    // Leftover messages would shift the indexes read below, so the queue is emptied first.
    UIPopupMessage::Clear(true);
    port.ShowTip("mine_exploded", BattleTipStyle::Error);
    port.ShowTip("wave_warning", BattleTipStyle::Warning);
    ASSERT_EQ(PopupMessages().size(), 2u);
    // The port receives a text key, not a finished text: the message shown is the localised form,
    // and each tip style is turned into the matching message style.
    EXPECT_EQ(PopupMessages()[0].first, Localization::GetText("mine_exploded"));
    EXPECT_EQ(PopupMessages()[0].second, EMessageTipsStyle::ERROR);
    EXPECT_EQ(PopupMessages()[1].first, Localization::GetText("wave_warning"));
    EXPECT_EQ(PopupMessages()[1].second, EMessageTipsStyle::WARING);
    UIPopupMessage::Clear(true);

    // The instance id is answered from the hero data alone, even when its two other arguments are
    // null.
    EXPECT_EQ(port.HeroInstanceId(HeroData(41, nullptr, nullptr)), 41);

    EXPECT_EQ(port.ArenaSeasonData(), nullptr) << "no season table";
    ASSERT_TRUE(Registered<JCAreaSeason>(R"({"area_season":[{"id":1,"centerTalent":[80]}]})"));
    // Registering the table is not enough by itself. The hero battle manager takes up its
    // configuration here, and the season data the port hands out are checked after that.
    HeroBattleMgr::Instance()->InitCfg();
    ASSERT_NE(port.ArenaSeasonData(), nullptr);
    EXPECT_EQ(port.ArenaSeasonData()->centerTalent, std::vector<int32_t>{80});
}

TEST(BattleMgrTest, TheSeedIsOneDrawOfTheEnginesRandomSourceWithinOneTo65534) {
    eng::test::EngineHarness h;
    eng::RandomSource& random = eng::RandomSource::Current();
    random.InitState(7);
    const uint64_t before = random.Draws();
    const uint32_t first = BattleMgr::GetRandomSeed();
    // The draw counter shows that one seed costs exactly one draw. A second draw would shift every
    // later value of the same source.
    EXPECT_EQ(random.Draws(), before + 1);
    // Going back to the same state must bring the same seed, which rules out a clock or any other
    // source mixed in.
    random.InitState(7);
    EXPECT_EQ(BattleMgr::GetRandomSeed(), first) << "the same seed of the source gives the same battle seed";
    // A sample of 2000 seeds makes a range that is off by a wide margin visible. Zero is outside
    // the range, so a seed of 0 can be told from a drawn one.
    for (int i = 0; i < 2000; ++i) {
        const uint32_t seed = BattleMgr::GetRandomSeed();
        ASSERT_GE(seed, 1u);
        ASSERT_LE(seed, 65534u);
    }
}

TEST(BattleMgrTest, TheQueriesAnswerFromTheSidesRecordsAndTheirNotFoundValues) {
    eng::test::EngineHarness h;
    const BattleMgr& mgr = Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    using K = BattleMgr::ItemType;
    struct Valid {
        int64_t id;
        bool attacker;
        K kind;
        bool expected;
    };
    // An id counts only together with its side and kind: 10 is valid as a building and not as an
    // army unit. The last row passes a raw kind of 4 with an id that does exist, and the answer is
    // still no.
    for (const Valid& v : std::vector<Valid>{{0, true, K::Building, false},
                                             {10, true, K::Building, true},
                                             {10, false, K::Building, true},
                                             {10, true, K::Army, false},
                                             {20, true, K::Army, true},
                                             {30, false, K::Hero, true},
                                             {99, false, K::Hero, false},
                                             {10, true, static_cast<K>(4), false}}) {
        SCOPED_TRACE(v.id);
        EXPECT_EQ(mgr.CheckInstanceIDValid(v.id, v.attacker, v.kind), v.expected);
    }
    EXPECT_TRUE(mgr.CheckMineFill(10));
    EXPECT_FALSE(mgr.CheckMineFill(11));
    EXPECT_FALSE(mgr.CheckMineFill(0));
    // The value comes straight from the record's hit points. An unknown id and the id 0 both
    // answer -1, which cannot be mistaken for a building that is down to 0.
    EXPECT_EQ(mgr.GetEnemyBuildingHp(10), 900);
    EXPECT_EQ(mgr.GetEnemyBuildingHp(0), -1);
    EXPECT_EQ(mgr.GetEnemyBuildingHp(99), -1);
    // The star is read from the hero's colour in the record. Without a hero the answer is 1, the
    // lowest level, and not 0 or -1 as in other queries.
    EXPECT_EQ(mgr.GetHeroStar(30, true), 4);
    EXPECT_EQ(mgr.GetHeroStar(0, true), 1);
    EXPECT_EQ(mgr.GetHeroStar(99, true), 1);
    EXPECT_EQ(mgr.GetHeroSkillLv(0, false), 1);
    EXPECT_EQ(mgr.GetHeroSkillLv(99, false), 1);
    EXPECT_TRUE(mgr.GetHeroIsUnlockSecondTalent(30, false));
    EXPECT_FALSE(mgr.GetHeroIsUnlockSecondTalent(31, false));
    EXPECT_FALSE(mgr.GetHeroIsUnlockSecondTalent(0, false));
    // The weapon is found by its type, here 3, and the answer is its level 5. A type the side does
    // not own gives -1.
    EXPECT_EQ(mgr.GetSuperWeaponLv(true, 3), 5);
    EXPECT_EQ(mgr.GetSuperWeaponLv(true, 4), -1);

    // The point starts at 7, 7 so that a refusal which leaves it untouched would be noticed: on
    // failure it has to be set to zero.
    eng::Vector2 point{7, 7};
    EXPECT_TRUE(mgr.TryGetPillboxPosition(20, point));
    // The record's 1000 and 500 come back as 10 and -5.6. Both are scaled to a hundredth, the
    // vertical one changes its sign, and it ends 0.6 lower than plain scaling would put it.
    EXPECT_FLOAT_EQ(point.x, 10.0f);
    EXPECT_FLOAT_EQ(point.y, -5.6f);
    point = {7, 7};
    EXPECT_FALSE(mgr.TryGetPillboxPosition(21, point)) << "the pillbox does not list the unit";
    EXPECT_EQ(point, (eng::Vector2{0, 0}));
    point = {7, 7};
    EXPECT_FALSE(mgr.TryGetPillboxPosition(0, point));
    EXPECT_EQ(point, (eng::Vector2{0, 0}));

    // The list starts with two foreign ids, which have to be replaced and not added to.
    std::vector<int64_t> units{1, 2};
    int32_t level = -1;
    EXPECT_TRUE(mgr.GetPillboxUnitInfo(10, false, units, level));
    // The pillbox has two keys in its list, 20 and 0, and the 0 is dropped because it is no unit
    // id.
    EXPECT_EQ(units, (std::vector<int64_t>{20}));
    EXPECT_EQ(level, 4);
    // Building 11 exists and has level 2, yet as an unfilled building it answers false with an
    // empty list and level 0. A caller must not read the level as the building's own after a
    // refusal.
    EXPECT_FALSE(mgr.GetPillboxUnitInfo(11, false, units, level));
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(level, 0);

    int64_t heroId = -1;
    eng::ecs::Entity hero{};
    int32_t baseLv = -1;
    // The hero is found through the building he is assigned to, so his id is filled in although
    // the call fails. What is missing is his entity, which only a running battle has. The result
    // therefore says more than whether a hero sits there.
    EXPECT_FALSE(mgr.GetHeroBaseInfo(11, true, heroId, hero, baseLv)) << "no battle made the hero's entity";
    EXPECT_EQ(heroId, 30);
    EXPECT_TRUE(hero.IsNull());
    EXPECT_EQ(baseLv, 0);
    // No hero is assigned to building 10, so this time the id is set back to 0 as well, and the 30
    // of the call before does not linger.
    EXPECT_FALSE(mgr.GetHeroBaseInfo(10, true, heroId, hero, baseLv));
    EXPECT_EQ(heroId, 0);
}

TEST(BattleMgrTest, SidesWithoutRecordsAnswerTheNotFoundValues) {
    eng::test::EngineHarness h;
    // Both players are null here, not merely empty. Every query below has to notice this before it
    // reaches for a record.
    const BattleMgr& mgr = Prepared(Mode::BattleGroupArena, nullptr, nullptr);
    EXPECT_FALSE(mgr.CheckInstanceIDValid(10, true, BattleMgr::ItemType::Building));
    EXPECT_EQ(mgr.GetSuperWeaponLv(false, 3), -1);
    EXPECT_EQ(mgr.GetEnemyBuildingHp(10), -1);
    EXPECT_FALSE(mgr.AttackerHasReinforce());
    eng::Vector2 point{1, 1};
    EXPECT_FALSE(mgr.TryGetPillboxPosition(20, point));
    std::vector<int64_t> units;
    int32_t level = 0;
    EXPECT_FALSE(mgr.GetPillboxUnitInfo(10, true, units, level));
    int64_t heroId = 0;
    eng::ecs::Entity hero{};
    EXPECT_FALSE(mgr.GetHeroBaseInfo(10, true, heroId, hero, level));
}

// The states 1, 2 and 3 stand for observing, fighting and the end. What the end does depends on
// the phase before it: after fighting the battle is settled, after observing it is left at once.
TEST(BattleMgrTest, PhaseNoticesChangeThePhaseAndTheEndAfterTheFightSettles) {
    eng::test::EngineHarness h;
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    UIPopupMessage::Clear(true);
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    EventTap<CEvent::BattleEvt::OnPhaseChangeEvent, CEvent::BattleEvt::OnSettlementEvent> tap;
    // Two messages are put up so that one may be showing while the other waits. The end of the
    // battle has to remove both.
    UIPopupMessage::Show("waiting", EMessageTipsStyle::ERROR);
    UIPopupMessage::Show("queued", EMessageTipsStyle::ERROR);
    ASSERT_FALSE(PopupMessages().empty());
    Notice(StateNotice(0, 1));
    Notice(StateNotice(0, 2));
    Notice(StateNotice(5, 3));   // not 0: ignored
    Notice(StateNotice(0, 42));  // no phase: dropped
    Notice(nullptr);             // no message: ignored
    // Of the five notices two were taken. A code other than 0, a state without a phase and a
    // missing message leave the phase as it was and fire nothing.
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Fighting);
    Notice(StateNotice(0, 3, 77));
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Over);
    // The settlement goes out before the change to Over, so whoever listens for the phase change
    // can count on the result having been announced.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"OnPhaseChangeEvent", "OnPhaseChangeEvent", "OnSettlementEvent",
                                                     "OnPhaseChangeEvent"}));
    const auto changes = tap.Of<CEvent::BattleEvt::OnPhaseChangeEvent>();
    EXPECT_EQ(changes[0].phase, Phase::Observe);
    // A prepared session starts from Exit, which is why the first change names that as the phase
    // before.
    EXPECT_EQ(changes[0].lastPhase, Phase::Exit);
    EXPECT_EQ(changes[1].phase, Phase::Fighting);
    EXPECT_EQ(changes[2].lastPhase, Phase::Fighting);
    // Guards the read of the winner on the next line against a missing result.
    ASSERT_TRUE(tap.Of<CEvent::BattleEvt::OnSettlementEvent>()[0].result);
    EXPECT_EQ(tap.Of<CEvent::BattleEvt::OnSettlementEvent>()[0].result->winner, 77);
    EXPECT_TRUE(PopupMessages().empty()) << "the end clears the pending messages";
    EXPECT_TRUE(dialogs->Of("cloudsOpen").empty()) << "the settlement, not the way out";

    // The end while only observing leaves without a settlement.
    Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    // The tap still holds the events of the first battle, and the counts below are meant for the
    // second alone.
    tap.Clear();
    Notice(StateNotice(0, 1));
    Notice(StateNotice(0, 3));
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::OnSettlementEvent>(), 0u);
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::OnPhaseChangeEvent>(), 2u);
    EXPECT_EQ(dialogs->Of("cloudsOpen").size(), 1u) << "straight out through the clouds";
}

// Modes played without the server move their own phases. The guide is an exception in both
// directions: neither getting ready nor finishing moves its phase, and just an outside call does.
TEST(BattleMgrTest, OfflineModesSimulateTheirPhasesAndTheGuideFiresNothing) {
    eng::test::EngineHarness h;
    EventTap<CEvent::BattleEvt::OnPhaseChangeEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterGuide();
    EXPECT_EQ(mgr.BattleMode(), Mode::Guide);
    mgr.ReqBeReady();
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Exit) << "the guide is not made ready by the session";
    // The tutorial reaches the session through the game flow's port.
    BattleMgr::InstallPorts();
    // The port takes the phase as a plain number, hence the cast.
    BattleMgrPort::Current()->SimulatePhaseChange(static_cast<int32_t>(Phase::Fighting));
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Fighting);
    // Finishing has no effect in the guide. The phase stays, and no wait for a server's answer is
    // started, which nothing would ever end.
    mgr.ReqBeFinish(true);
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Fighting);
    EXPECT_FALSE(mgr.WaitFinishRsp());

    auto defender = MakeSide();
    // The defender gets an id of its own, because the records from MakeSide leave it unset and the
    // port's answer could not be recognised.
    defender->player_id = 3105;
    Prepared(Mode::Exercise, MakeSide(), defender);
    EXPECT_EQ(BattleMgrPort::Current()->PlayerDefenderId(), 3105) << "the map's dungeon edge asks this";
    mgr.ReqBeReady();
    // For an exercise the request to be ready is answered on the spot by the phase Observe, with
    // no server in between.
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Observe);
    // A server mode is not simulated.
    Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    mgr.SimulatePhaseChange(Phase::Fighting);
    // The simulated change is refused for an arena battle. Its phase comes from the server's
    // notices, and a local change could run ahead of them.
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Exit);
    EXPECT_EQ(tap.Size(), 0u) << "simulated changes reach only a running battle's own queue";
}

TEST(BattleMgrTest, LeavingBeforeTheEndIsRefused) {
    eng::test::EngineHarness h;
    BattleMgr& mgr = Prepared(Mode::BattleGroupArena, MakeSide(), MakeSide());
    Notice(StateNotice(0, 2));
    // The battle is still being fought, so the call must leave both phase and mode alone. Clearing
    // here would lose the session while the battle goes on.
    mgr.ExitBattle();
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Fighting);
    EXPECT_EQ(mgr.BattleMode(), Mode::BattleGroupArena);
}

// Keeps every id it is handed in order, so a test can tell that nothing was set from a value of 0
// being set.
class LastBattle final : public CampaignMgrPort {
public:
    void SetLastBattleID(int64_t id) override { ids.push_back(id); }
    std::vector<int64_t> ids;
};

// A list rather than a single flag, because the expected value is false: an unset flag would look
// the same as one that was set to false.
class LastVictory final : public ActivityMgrPort {
public:
    void SetLastBattleVictory(bool value) override { values.push_back(value); }
    std::vector<bool> values;
};

TEST(BattleMgrTest, AnEntryWithoutBattleReadyUnitsShowsTheTipAndChangesNothing) {
    eng::test::EngineHarness h;
    // Texts come back as their keys in brackets, so the tips can be compared by key and do not
    // depend on a language.
    EchoTexts texts{"[", "]"};
    auto battles = std::make_shared<LastBattle>();
    auto victories = std::make_shared<LastVictory>();
    CampaignMgrPort::Install(battles);
    ActivityMgrPort::Install(victories);
    UIPopupMessage::Clear(true);
    BattleMgr& mgr = *BattleMgr::Instance();
    EventTap<CEvent::UnitSync, CEvent::BattleEvt::GoFightEvent> tap;
    struct Entry {
        const char* name;
        std::function<void()> enter;
        size_t unitSyncs;
    };
    // The third argument of the battle entry says whether the check for units is skipped. The
    // bandit entry passes true and is refused all the same, so that mode cannot skip the check.
    const std::vector<Entry> entries = {
        {"server battle", [&] { mgr.ReqEnterBattle(5, Mode::BattleGroupArena, false, "", 0, 0); }, 1},
        {"bandit", [&] { mgr.ReqEnterBattle(5, Mode::BattleGroupBandit, true, "", 0, 0); }, 1},
        {"exercise", [&] { mgr.ReqEnterExercise(); }, 1},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        tap.Clear();
        // Empties the tip first, as all three entries show the same text and an old one would pass
        // for a new one.
        UIPopupTips::Show("", 0);
        e.enter();
        EXPECT_EQ(UIPopupTips::tips(), "[no_available_units_to_attack]");
        // The unit sync goes out even though the entry is refused, so it comes before the check
        // and not after it.
        EXPECT_EQ(tap.Count<CEvent::UnitSync>(), e.unitSyncs);
        EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 0u);
        EXPECT_EQ(mgr.BattleMode(), Mode::None);
        EXPECT_EQ(mgr.CurrentPhase(), Phase::BeReady) << "the manager is not cleared";
    }
    tap.Clear();
    // The practice fight reports the same problem in another way: as an error message in the queue
    // instead of a tip.
    mgr.ReqEnterAlliancePK(CJsonPlayer{});
    EXPECT_EQ(tap.Size(), 0u) << "the practice fight fires no unit sync";
    ASSERT_EQ(PopupMessages().size(), 1u);
    EXPECT_EQ(PopupMessages()[0].first, "[no_available_units_to_attack]");
    EXPECT_EQ(PopupMessages()[0].second, EMessageTipsStyle::ERROR);
    // None of the refused entries may leave a target behind for the campaign, the practice fight
    // included.
    EXPECT_TRUE(battles->ids.empty());

    // With units ignored the entry goes ahead: it remembers the target for the campaign and the
    // activities, and waits for the server with the mode and id set.
    mgr.ReqEnterBattle(55, Mode::BattleGroupArena, true, "", 0, 0);
    // The target is remembered at the time of the request, without waiting for a reply. The last
    // victory is set to false at the same point, so an old win does not stand while the new battle
    // is open.
    EXPECT_EQ(battles->ids, (std::vector<int64_t>{55}));
    EXPECT_EQ(victories->values, (std::vector<bool>{false}));
    EXPECT_EQ(mgr.BattleMode(), Mode::BattleGroupArena);
    EXPECT_EQ(mgr.BattleId(), 55);
    // The phase has gone from BeReady to Exit, which shows that this entry, unlike those before
    // it, cleared the manager.
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Exit);
}

// ---- against the local server ----

constexpr const char* kArena = R"({"commands": {
  "game.enterBattle": {"turns": [
    {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}, "r1": 11, "r2": 22, "r5": 55, "stage": 3}},
    {"code": 1006}, {"code": 1059}, {"code": 1066}, {"code": 4019}, {"code": 7},
    {"data": {"attacker": {"player_id": 1}}},
    {"action": "drop"}]},
  "game.leaveBattle": {"turns": [{"action": "drop"}, {"code": 1}]}
}})";

/// Notes the battle grounds the map root is asked to open and close, in order.
class GroundLog final : public MapDefinePort {
public:
    void OpenBattleGround() override { calls.emplace_back("open"); }
    void CloseBattleGround() override { calls.emplace_back("close"); }
    std::vector<std::string> calls;
};

// The server plays its scripted turns in order, one per enter request it receives: a battle, five
// refusals, a reply without a defender and one that never comes. The requests below depend on that
// order. A request that is dropped on the client uses up no turn.
TEST(BattleMgrServerTest, TheEnterRequestAndItsRepliesByCode) {
    Online o;
    ASSERT_TRUE(o.Start(kArena));
    BattleMgr& mgr = *BattleMgr::Instance();
    auto ground = std::make_shared<GroundLog>();
    MapDefinePort::Install(ground);
    EventTap<CEvent::UnitSync, CEvent::BattleEvt::GoFightEvent, CEvent::BattleTimesLimit, CEvent::MineHideWindow> tap;

    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    // Skipping the check for units does not skip the sync, which is the only event until the reply
    // arrives.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UnitSync"}));
    ASSERT_EQ(o.locks->added.size(), 1u);
    // The request goes out under a lock named after its command, with a limit of 5 seconds.
    EXPECT_EQ(o.locks->added[0], (std::pair<std::string, float>{"game.enterBattle", 5.0f}));
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);  // the second tap waits behind the first
    // Waits for the lock to be let go before the reply's effects are looked at. The number is a
    // running count of releases over the whole test.
    ASSERT_TRUE(o.Released(1));
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::GoFightEvent>() == 1; }, 200));
    const auto bodies = o.server->RequestBodies("game.enterBattle");
    ASSERT_EQ(bodies.size(), 1u) << "a second enter request is dropped while the first waits";
    const auto& body = bodies[0].Root();
    EXPECT_EQ(body["arg"].GetInt64(), 1001);
    // The mode is sent as its number, 20002 for the arena.
    EXPECT_EQ(body["group"].GetInt(), 20002);
    EXPECT_STREQ(body["revengeId"].GetString(), "");
    EXPECT_EQ(body["banditCardId"].GetInt(), 0);
    EXPECT_EQ(body["campaignIntelligenceId"].GetInt(), 0);
    const auto info = tap.Of<CEvent::BattleEvt::GoFightEvent>()[0].createInfo;
    ASSERT_TRUE(info);
    // The seed is drawn by the client: the scripted reply carries none, and the value still lies
    // in the range of the seed test.
    EXPECT_GE(info->randomSeed, 1u);
    EXPECT_LE(info->randomSeed, 65534u);
    EXPECT_EQ(info->mode, Mode::BattleGroupArena);
    EXPECT_EQ(info->stage, 3);
    EXPECT_EQ(info->fightTime, 300);
    EXPECT_EQ(info->observeTime, 30);
    // The three amounts come from the reply's r1, r2 and r5, in that order.
    EXPECT_EQ(info->serverRes, (std::array<int32_t, 3>{11, 22, 55}));
    EXPECT_EQ(mgr.BattleId(), 1001);
    EXPECT_TRUE(mgr.PlayInput()) << "an arena battle records its input";
    // Each entry clears the last battle, its ground with it; the reply's battle opens the ground where no map shows.
    EXPECT_EQ(ground->calls, (std::vector<std::string>{"close", "close", "open"}));

    struct Refusal {
        std::string tip;  // the tip shown; empty: none
        size_t limits, mineHides;
    };
    // The two numbers are totals since the start of the test, not counts per row. The limit event
    // is fired by code 1006 alone and stays at 1 afterwards, and code 4019 alone fires the one
    // that hides the mine window.
    const std::vector<Refusal> refusals = {
        {"[error_tips_1006]", 1, 0},
        {"", 1, 0},  // 1059: the dialog only
        {"[no_available_units_to_attack]", 1, 0},
        {"[error_tips_4019]", 1, 1},
        {"[error_tips_7]", 1, 1},
    };
    // Starts at 1 for the successful entry above. Each row waits for the next release, so no row
    // can mistake an earlier reply for its own.
    size_t locksReleased = 1;
    for (size_t i = 0; i < refusals.size(); ++i) {
        SCOPED_TRACE(i);
        UIPopupTips::Show("", 0);
        mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
        ASSERT_TRUE(o.Released(++locksReleased));
        // Waits until a tip is there if one is expected. For 1059 none is, so the condition holds
        // from the start and the check after it sees the empty tip.
        ASSERT_TRUE(eng::test::PumpUntil(
            o.h, [&] { return !refusals[i].tip.empty() == !UIPopupTips::tips().empty(); }, 50));
        EXPECT_EQ(UIPopupTips::tips(), refusals[i].tip);
        EXPECT_EQ(tap.Count<CEvent::BattleTimesLimit>(), refusals[i].limits);
        EXPECT_EQ(tap.Count<CEvent::MineHideWindow>(), refusals[i].mineHides);
        // Still the one battle from the first reply: no refusal may start another.
        EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
        EXPECT_EQ(mgr.BattleMode(), Mode::BattleGroupArena) << "a refused entry keeps its mode";
    }
    // The dialog dates from the second refusal. The later ones show tips and leave its contents as
    // they were, so it can be checked after the loop.
    EXPECT_EQ(UIPopupDialog::_showCtx().Title, "[tip]");
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "[oreswar_inproject]");
    EXPECT_EQ(UIPopupDialog::_showCtx().BtnTxt1, "[btn_ok]");
    EXPECT_EQ(UIPopupDialog::_showCtx().BtnCnt, 1);
    EXPECT_EQ(o.mines->asked, (std::vector<int32_t>{1}));
    // Makes sure of the one event before its content is read.
    ASSERT_EQ(tap.Count<CEvent::MineHideWindow>(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::MineHideWindow>()[0].success);

    // Code 0 without a defender: dropped with a log line, no battle.
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    // The seventh turn has code 0 but no defender. The lock is released as for a good reply, and
    // the missing battle event is the only visible difference.
    ASSERT_TRUE(o.Released(++locksReleased));
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    // No reply: the time-out only frees the lock.
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    ASSERT_TRUE(o.Released(++locksReleased));
    EXPECT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    // Eight requests reached the server and the ground was opened once, by the one reply that
    // brought a battle.
    EXPECT_EQ(std::count(ground->calls.begin(), ground->calls.end(), "open"), 1) << "only a battle opens the ground";
    mgr.Clear();  // the battle state's end
    EXPECT_EQ(ground->calls.back(), "close");
    // The log belongs to this test, so the port is emptied before the test ends.
    MapDefinePort::Install(nullptr);
}

// The script drops the first leave and refuses the second with code 1. The wait flag is what keeps
// two finishes from sending two requests, and it has to survive the time-out of the first one, as
// the re-send depends on it.
TEST(BattleMgrServerTest, TwoFinishesSendOneLeaveAndARefusedLeaveShowsTheTip) {
    Online o;
    ASSERT_TRUE(o.Start(kArena));
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    ASSERT_TRUE(o.Released(1));
    // Moves the battle to fighting, the phase in which an unanswered leave is repeated.
    Notice(StateNotice(0, 2));
    mgr.ReqBeFinish(false);
    EXPECT_TRUE(mgr.WaitFinishRsp());
    // The flag is already set, so this call must send nothing.
    mgr.ReqBeFinish(false);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.leaveBattle").size() >= 1; }, 400));
    // The first leave is never answered: it times out and stays pending.
    o.h.RunFrames(3, 0.1);
    EXPECT_EQ(o.server->RequestBodies("game.leaveBattle").size(), 1u) << "the second finish stops at the wait";
    // A time-out is not an answer. Were the flag cleared here, the steps would have no reason to
    // send the leave again.
    EXPECT_TRUE(mgr.WaitFinishRsp());
    // The re-send comes from the steps after 5 s; the second leave is refused.
    UIPopupTips::Show("", 0);
    // The steps are driven from inside the condition, since pumping the network alone would not
    // repeat the request. The loop ends when the refusal arrives and clears the flag.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h,
        [&] {
            mgr.Tick();
            return !mgr.WaitFinishRsp();
        },
        2400, 0.001));
    // One leave from the first finish and one from the re-send. The second finish added none.
    EXPECT_EQ(o.server->RequestBodies("game.leaveBattle").size(), 2u);
    EXPECT_EQ(UIPopupTips::tips(), "[connection_unavailable]");
}

TEST(BattleMgrServerTest, AnAcceptedLeaveWithoutAnEndNoticeLeavesAfterTheWatchdog) {
    Online o;
    // The script has no entry for the leave command. The leave is answered here anyway, and no
    // notice of the battle's end follows it, which is the gap the watchdog has to close.
    ASSERT_TRUE(o.Start(R"({"commands": {"game.enterBattle":
        {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}}}}})"));
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    ASSERT_TRUE(o.Released(1));
    Notice(StateNotice(0, 2));
    mgr.ReqBeFinish(false);
    // The answer alone ends the wait. From here on the manager is no longer waiting for a reply
    // but for the end notice.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return !mgr.WaitFinishRsp(); }, 400));
    UIPopupTips::Show("", 0);
    // The time is taken after the answer, so the seconds spent on the request itself do not count
    // towards the watchdog.
    const double answered = eng::Time::RealtimeSinceStartup();
    // Up to 400 steps of 0.1 are allowed, and the tip is the sign that the watchdog has run out.
    // The tip was emptied just before, so it cannot be an older one.
    ASSERT_TRUE(o.h.RunUntil(
        [&] {
            mgr.Tick();
            return !UIPopupTips::tips().empty();
        },
        400, 0.1));
    // The limit is read from the settings instead of being written out, so the test follows a
    // changed value.
    EXPECT_GE(eng::Time::RealtimeSinceStartup() - answered, BattleMgr::Settings::Current().leaveWatchdogSeconds);
    EXPECT_EQ(UIPopupTips::tips(), "[connection_unavailable]");
    EXPECT_EQ(o.server->RequestBodies("game.leaveBattle").size(), 1u) << "an answered leave is not repeated";
}

// Four enter requests meet four turns: the battle itself, a refusal with 1059, a new opponent with
// id 3 and a refusal with code 7. Any reply but 1059 opens the clouds, a refusal included, while
// only the good one changes the opponent.
TEST(BattleMgrServerTest, ReadySendsTheReadyRequestAndTheNextOpponentOpensTheCloudsButOn1059) {
    Online o;
    ASSERT_TRUE(o.Start(R"({"commands": {"game.enterBattle": {"turns": [
        {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}}},
        {"code": 1059},
        {"data": {"defender": {"player_id": 3}}},
        {"code": 7}]}}})"));
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    BattleMgr& mgr = *BattleMgr::Instance();
    EventTap<CEvent::BattleEvt::OnEnemyPlayerChange> changed;
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
    ASSERT_TRUE(o.Released(1));
    // The battle's launch asks the session to report ready.
    o.battle.Create(BattleHarness::EmptyPlayers(Mode::BattleGroupArena));
    // The session's port has to be installed before the launch, because the launch reports ready
    // through it. Without it no ready request would reach the server.
    BattleMgr::InstallPorts();
    o.battle.Launch();
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.ready").size() == 1; }, 400));

    // Despite its name this waits for the number of enter requests the server has received. A
    // reply may still be on its way, so its effects need a wait of their own.
    const auto answered = [&](size_t n) {
        return eng::test::PumpUntil(
            o.h, [&] { return o.server->RequestBodies("game.enterBattle").size() >= n; }, 400);
    };
    mgr.ReqNextEnemy(2002, Mode::BattleGroupArena);
    ASSERT_TRUE(answered(2));
    // The dialog marks the point at which the refusal has been handled. Checked any earlier, the
    // closed clouds would prove nothing.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return UIPopupDialog::_showCtx().Content == "[oreswar_inproject]"; }, 200));
    EXPECT_TRUE(dialogs->Of("cloudsOpen").empty()) << "1059 keeps the clouds closed";
    // Index 1 is the request for the next opponent, as index 0 was the first entry. It names the
    // new target, although the session keeps the old battle id.
    const auto body = o.server->RequestBodies("game.enterBattle")[1];
    EXPECT_EQ(body.Root()["arg"].GetInt64(), 2002);
    EXPECT_EQ(mgr.BattleId(), 1001) << "the next opponent does not change the battle id";

    mgr.ReqNextEnemy(2003, Mode::BattleGroupArena);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return dialogs->Of("cloudsOpen").size() == 1; }, 400));
    EXPECT_EQ(changed.Size(), 1u);
    // The reply carries a defender and no attacker. The new defender has to replace the old one in
    // the session before its id can be read.
    ASSERT_TRUE(mgr.PlayerDefender().PlayerData);
    EXPECT_EQ(mgr.PlayerDefender().PlayerData->player_id, 3);
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return o.server->RequestBodies("game.ready").size() == 2; }, 400))
        << "the battle begun again against the new opponent reports ready again";
    // The running battle must have been made again from the new opponent, not just the session's
    // copy changed, so the battle world's own create info is asked too.
    ASSERT_TRUE(BattleWorld::Instance());
    ASSERT_TRUE(BattleWorld::Instance()->CreateInfo().playerDefense.PlayerData);
    EXPECT_EQ(BattleWorld::Instance()->CreateInfo().playerDefense.PlayerData->player_id, 3);

    mgr.ReqNextEnemy(2004, Mode::BattleGroupArena);
    // The clouds opening a second time shows that the code 7 reply has arrived, which makes the
    // unchanged event count below meaningful.
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return dialogs->Of("cloudsOpen").size() == 2; }, 400));
    EXPECT_EQ(changed.Size(), 1u) << "a refusal changes no opponent";
}

// A unit of level 1 in the own record: the player has something to fight with.
void GiveOwnUnit() {
    auto own = std::make_shared<CJsonPlayer>();
    own->player_id = 1;
    auto unit = std::make_shared<CJsonUnit>();
    unit->id = 40;
    unit->type = 301;
    unit->lev = 1;
    own->units[40] = unit;
    // The whole own record is replaced. The entry check looks for units here, and the id 1 lets a
    // test recognise this record in a battle.
    SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData = own;
}

// The answer to the ready request is followed by two pushes, so the phases arrive over the
// connection instead of through a fired event. This takes the whole way from entry to fight in one
// go.
TEST(BattleMgrServerTest, AnEntryWithUnitsIsSentAndTheReadyAnswerPushesObserveThenFighting) {
    Online o;
    ASSERT_TRUE(o.Start(R"({"commands": {
      "game.enterBattle": {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}}},
      "game.ready": [{"code": 0},
        {"action": "push", "command": "ntf.battleState", "data": {"state": 1}},
        {"action": "push", "command": "ntf.battleState", "data": {"state": 2}}]}})"));
    GiveOwnUnit();
    BattleMgr& mgr = *BattleMgr::Instance();
    EventTap<CEvent::UnitSync, CEvent::BattleEvt::GoFightEvent, CEvent::BattleEvt::OnPhaseChangeEvent> tap;
    // The third argument is false, so the check for units is really made. It passes because of the
    // one unit given above.
    mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, false, "", 0, 0);
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UnitSync"}));
    ASSERT_EQ(o.locks->added.size(), 1u) << "the units pass the check, so the request goes under the lock";
    ASSERT_TRUE(o.Released(1));
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::GoFightEvent>() == 1; }, 200));
    const auto bodies = o.server->RequestBodies("game.enterBattle");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].Root()["arg"].GetInt64(), 1001);
    EXPECT_EQ(bodies[0].Root()["group"].GetInt(), 20002);

    // Creating and launching the battle is what sends the ready request. The session does not send
    // it on receiving the enter reply.
    o.battle.Create(BattleHarness::EmptyPlayers(Mode::BattleGroupArena));
    BattleMgr::InstallPorts();
    o.battle.Launch();
    ASSERT_TRUE(eng::test::PumpUntil(
        o.h, [&] { return tap.Count<CEvent::BattleEvt::OnPhaseChangeEvent>() == 2; }, 400));
    // A single request brought both phases.
    EXPECT_EQ(o.server->RequestBodies("game.ready").size(), 1u);
    const auto changes = tap.Of<CEvent::BattleEvt::OnPhaseChangeEvent>();
    EXPECT_EQ(changes[0].phase, Phase::Observe);
    // The entry left the session at Exit, and the second push then starts from Observe. The two
    // pushes were thus handled in the order in which they were sent.
    EXPECT_EQ(changes[0].lastPhase, Phase::Exit);
    EXPECT_EQ(changes[1].phase, Phase::Fighting);
    EXPECT_EQ(changes[1].lastPhase, Phase::Observe);
    EXPECT_EQ(mgr.CurrentPhase(), Phase::Fighting);
}

TEST(BattleMgrServerTest, AnUnansweredLeaveIsRepeatedOnlyWhileFighting) {
    struct Row {
        const char* name;
        bool over;      // the end notice arrives while the leave waits
        size_t leaves;  // leave requests after more than 5 s of steps
    };
    // Both rows run the same steps and differ in whether the battle ends while the leave is
    // waiting. Once it is over there is nothing left to leave, so the request must not be sent
    // again.
    const std::vector<Row> rows = {
        {"fighting", false, 2},
        {"over", true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row has its own connection and server, so the leave requests are counted from zero.
        Online o;
        ASSERT_TRUE(o.Start(R"({"commands": {
          "game.enterBattle": {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 1}}},
          "game.leaveBattle": {"action": "drop"}}})"));
        BattleMgr& mgr = *BattleMgr::Instance();
        mgr.ReqEnterBattle(1001, Mode::BattleGroupArena, true, "", 0, 0);
        ASSERT_TRUE(o.Released(1));
        Notice(StateNotice(0, 2));
        mgr.ReqBeFinish(false);
        ASSERT_TRUE(eng::test::PumpUntil(
            o.h, [&] { return o.server->RequestBodies("game.leaveBattle").size() == 1; }, 400));
        // The end notice comes after the first leave was sent and before the 5 seconds are up, so
        // it has to stop a repeat that would otherwise be due.
        if (row.over) {
            Notice(StateNotice(0, 3));
        }
        // Steps for 6 s of real time, past the 5 s between two leave requests.
        const double start = eng::Time::RealtimeSinceStartup();
        // 200 steps of 0.05 leave room for 10 seconds, more than the 6 that are needed.
        ASSERT_TRUE(o.h.RunUntil(
            [&] {
                mgr.Tick();
                return eng::Time::RealtimeSinceStartup() - start > 6.0;
            },
            200, 0.05));
        // The repeat may have been sent without having reached the server yet, so the first case
        // waits for it. The other case has nothing to wait for: it keeps stepping a little longer,
        // to give a request that should not exist the chance to turn up.
        if (row.leaves == 2) {
            ASSERT_TRUE(eng::test::PumpUntil(
                o.h, [&] { return o.server->RequestBodies("game.leaveBattle").size() == 2; }, 400));
        } else {
            EXPECT_FALSE(eng::test::PumpUntil(
                o.h,
                [&] {
                    mgr.Tick();
                    return o.server->RequestBodies("game.leaveBattle").size() > 1;
                },
                20));
        }
        EXPECT_EQ(o.server->RequestBodies("game.leaveBattle").size(), row.leaves);
    }
}

TEST(BattleMgrTest, AnExerciseIsEnteredWithoutTheServerAtStageZeroAndWithoutLimits) {
    eng::test::EngineHarness h;
    GiveOwnUnit();
    EventTap<CEvent::UnitSync, CEvent::BattleEvt::GoFightEvent> tap;
    BattleMgr& mgr = *BattleMgr::Instance();
    mgr.ReqEnterExercise();
    // Both events have been fired by the time the call returns. Nothing is pumped here, so an
    // entry that waited for a reply would fail.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"UnitSync", "GoFightEvent"}));
    ASSERT_EQ(tap.Count<CEvent::BattleEvt::GoFightEvent>(), 1u);
    const auto info = tap.Of<CEvent::BattleEvt::GoFightEvent>()[0].createInfo;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mode, Mode::Exercise);
    EXPECT_EQ(info->stage, 0);
    // Zero stands for no limit, in contrast to the 300 and 30 of a server battle.
    EXPECT_EQ(info->fightTime, 0);
    EXPECT_EQ(info->observeTime, 0);
    EXPECT_GE(info->randomSeed, 1u);
    EXPECT_LE(info->randomSeed, 65534u);
    ASSERT_TRUE(info->playerAttack.PlayerData && info->playerDefense.PlayerData);
    EXPECT_EQ(info->playerAttack.PlayerData->player_id, 1) << "the own base against itself";
    EXPECT_EQ(info->playerDefense.PlayerData->player_id, 1);
    EXPECT_EQ(mgr.BattleMode(), Mode::Exercise);
}

// Three ids make the source of each player visible: the reply has defender 2 and attacker 9, and
// the own record has id 1. The mode decides which of the two places the own record takes, if it
// takes one at all.
TEST(BattleMgrServerTest, ThePlayersComeByModeAndTheBossModeHasItsOwnLimit) {
    Online o;
    ASSERT_TRUE(o.Start(R"({"commands": {"game.enterBattle":
        {"data": {"defender": {"player_id": 2}, "attacker": {"player_id": 9}, "stage": 4}}}})"));
    BattleMgr& mgr = *BattleMgr::Instance();
    EventTap<CEvent::BattleEvt::GoFightEvent> tap;
    struct Row {
        Mode mode;
        int64_t defender, attacker;
        int fightTime;
        bool customProgress;
    };
    const std::vector<Row> rows = {
        {Mode::BattleGroupPolishDefense, 1, 9, 300, false},  // the own base defends
        {Mode::CampaignDefense, 2, 9, 300, false},           // both from the reply
        {Mode::CampaignBoss, 2, 1, 60, true},                // the own record attacks
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(static_cast<int>(row.mode));
        // The same manager enters one battle after another. The custom progress must therefore be
        // set anew for each mode, and it is true just for the boss.
        mgr.ReqEnterBattle(7, row.mode, true, "", 0, 0);
        // The event count grows by one per row, so the new event is at index i.
        ASSERT_TRUE(eng::test::PumpUntil(
            o.h, [&] { return tap.Count<CEvent::BattleEvt::GoFightEvent>() == i + 1; }, 400));
        const auto info = tap.Of<CEvent::BattleEvt::GoFightEvent>()[i].createInfo;
        ASSERT_TRUE(info && info->playerDefense.PlayerData && info->playerAttack.PlayerData);
        EXPECT_EQ(info->playerDefense.PlayerData->player_id, row.defender);
        EXPECT_EQ(info->playerAttack.PlayerData->player_id, row.attacker);
        EXPECT_EQ(info->fightTime, row.fightTime);
        EXPECT_EQ(info->stage, 4);
        // The boss row comes last, after two that expect false, so the flag has to follow the mode
        // of the latest entry.
        EXPECT_EQ(mgr.BuildInJureProgress().isCustomProgress, row.customProgress);
        // Pointers are compared, not contents: the session and the create info must share one
        // defender record, so that a change to it is seen by both.
        EXPECT_EQ(mgr.PlayerDefender().PlayerData, info->playerDefense.PlayerData);
        EXPECT_FALSE(mgr.PlayInput()) << "these modes record no input";
    }
}

}  // namespace
}  // namespace wendle::test
