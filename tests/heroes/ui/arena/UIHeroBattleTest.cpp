// The hero arena against the local server: the three requests of a showing, the opponents offered by the player's
// rank, the rank and hourly honor texts, the attempt counters, the newest log lines, the selection and the battle
// request with the opponent's rank kept for the deploy screen, and the message when no hero is owned.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/arena/UIHeroBattle.h"
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Reward group 9: 50 honor an hour for ranks 1-10, 20 for 11-19 (none beyond); group 10: a tier icon for 0-999 points.
constexpr const char* kRewards = R"({"rank_reward": {
    "9": [{"groupId": 9, "rank": [1, 10], "rewards": [{"type": 1, "id": 1, "number": 50}]},
          {"groupId": 9, "rank": [11, 19], "rewards": [{"type": 1, "id": 1, "number": 20}]}],
    "10": [{"groupId": 10, "rank": [0, 999], "extraData": {"icon": "tier_1"}}]}})";

// The scenario: the player (10001) owns one hero; the stored arena list holds 25 players of ranks 0-24 (the player at
// 19, 18 without a portrait) for three answers, then five (ranks 19, 3, 1, 7, 5, the player at 19); the rank answers
// are 19, 0 and unranked; four defence logs; the settlement ran 600 s ago; no attempt is used.
class UIHeroBattleTest : public HeroUiTest {
protected:
    UIHeroBattleTest() {
        AddTable<JCHero>(R"({"hero": {"1001": {"id": 1001, "quality": 4, "group": 6}, "6008": {"id": 6008}}})");
        AddTable<JCRankReward>(kRewards);
        RankRewardMgr::Instance()->SetTableSource({});
        RankMgr::InstallPort();
        texts.texts["arena_log_5"] = "{1} beat you";
    }
    void SetUp() override {
        ASSERT_TRUE(net.Start("hero-arena.json"));
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // The rank answers reach the manager as the game flow's start-up wires them.
        RankMgr* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
        ASSERT_NE(ranks, nullptr);
        ranks->ListenToReplies();
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }
    /// Waits until the showing's three answers are in.
    bool Answered(size_t showings) {
        return net.Pump([&] {
            GameConnector& c = *GameConnector::Instance();
            return net.Sent("game.getRank") == showings && net.Sent("game.getBattlePlayerList") == showings &&
                   net.Sent("game.getBattleLogHandler") == showings && !c.Network().IsWaittingMsg("game.getRank") &&
                   !c.Network().IsWaittingMsg("game.getBattlePlayerList") &&
                   !c.Network().IsWaittingMsg("game.getBattleLogHandler");
        });
    }
    static std::vector<int32_t> Offered(const UIHeroBattle& dlg) {
        std::vector<int32_t> ranks;
        for (const auto& p : dlg.Opponents()) {
            ranks.push_back(p->rank);
        }
        return ranks;
    }
    static size_t RowsShown(const UIHeroBattle& dlg) {
        size_t n = 0;
        for (const auto& row : dlg.Rows()) {
            n += Shown(row.get()) ? 1 : 0;
        }
        return n;
    }
    void Refresh() { CEventManager::FireEvent(EventSender(), CEvent::PlayerBaseUpdate{}); }

    LocalServerLogin net{h};
};

TEST_F(UIHeroBattleTest, EachShowingAsksThreeThingsAndTheOpponentsFollowTheRankKnownWhenTheListArrives) {
    UIHeroBattle* dlg = Open<UIHeroBattle>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(net.Body("game.getBattleLogHandler"), R"({"group":9,"type":2})");
    EXPECT_EQ(net.Body("game.getBattlePlayerList"), R"({"battleType":9})");
    EXPECT_NE(net.Body("game.getRank").find(R"("type":21)"), std::string::npos) << net.Body("game.getRank");

    // The list came before the first rank: T = 7.
    EXPECT_EQ(Offered(*dlg), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(RowsShown(*dlg), 5U);
    ASSERT_NE(dlg->Rows()[0]->IconTier(), nullptr);
    EXPECT_TRUE(Shown(dlg->Rows()[0]->IconTier()));
    EXPECT_EQ(Sprite(dlg->Rows()[0]->IconTier()), "tier_1");
    EXPECT_EQ(dlg->MineRank(), 20);
    EXPECT_EQ(TextOf(dlg->_txtRank.get()), "20");
    EXPECT_EQ(TextOf(dlg->_txtUpSpeed.get()), "0/H") << "rank 20 has no reward row: nothing an hour";
    EXPECT_EQ(TextOf(dlg->_txtEndCount.get()), "T:pve_times<color=#E7D742>5</color>");
    EXPECT_EQ(TextOf(dlg->_txtCountDown.get()), "T:cd_time<color=#E7D742>FULL</color>");
    EXPECT_EQ(TextOf(dlg->_txtUpTime.get()), Utility::ToDHM(3000));
    // Newest first: logs 2, 4, 1 of four.
    ASSERT_EQ(dlg->_allBattleInfo.size(), 3U);
    EXPECT_EQ(TextOf(dlg->_allBattleInfo[0].get()), "A2 beat you");
    EXPECT_EQ(TextOf(dlg->_allBattleInfo[1].get()), "A4 beat you");
    EXPECT_EQ(TextOf(dlg->_allBattleInfo[2].get()), "A1 beat you");

    // Ranked 20th: the five highest ranks below 19.
    Refresh();
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Offered(*dlg), (std::vector<int32_t>{18, 17, 16, 15, 14}));
    const UIHeroBattlePlayerItem& first = *dlg->Rows()[0];
    EXPECT_EQ(TextOf(first._txtName.get()), "P18");
    EXPECT_EQ(TextOf(first._txtRank.get()), "1800");
    EXPECT_FALSE(Shown(first.IconTier())) << "1800 points have no tier row";
    ASSERT_TRUE(first._goHeroIcon);
    const auto portrait = HeroMgr::Instance()->GetHeroDataWithCfgID(UIHeroBattlePlayerItem::kDefaultHeroPic);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(Sprite(first._goHeroIcon->_imgIcon.get()), portrait->SmallIcon()) << "no portrait: hero 6008";
    EXPECT_EQ(dlg->MineRank(), 1);
    EXPECT_EQ(TextOf(dlg->_txtUpSpeed.get()), "50/H");

    // Ranked 1st: the entries whose rank + 1 is below 7; then unranked.
    Refresh();
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Offered(*dlg), (std::vector<int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(TextOf(dlg->_txtRank.get()), "~");
    EXPECT_EQ(TextOf(dlg->_txtUpSpeed.get()), "0/H");

    // Five stored with the player: the other four, highest rank first; the fifth row hides.
    Refresh();
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(Offered(*dlg), (std::vector<int32_t>{7, 5, 3, 1}));
    EXPECT_EQ(RowsShown(*dlg), 4U);
}

TEST_F(UIHeroBattleTest, TheBattleButtonKeepsTheOpponentsRankAndAttacksItOrSaysNoHeroIsOwned) {
    UIHeroBattle* dlg = Open<UIHeroBattle>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(dlg->BattleGray());
    ASSERT_TRUE(ui.Click("btnBattle"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.enterBattle"), 0U) << "nothing selected";

    ASSERT_TRUE(PressShown(ui, dlg->Rows()[1]->_goHeroIcon->GameObject()));
    EXPECT_EQ(dlg->SelectedIndex(), 1);
    EXPECT_FALSE(dlg->BattleGray());
    EXPECT_TRUE(Shown(dlg->Rows()[1]->_goSelect.get()));
    EXPECT_FALSE(Shown(dlg->Rows()[0]->_goSelect.get()));
    ASSERT_TRUE(ui.Click("btnBattle"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") == 1U; }));
    EXPECT_EQ(HeroBattleMgr::Instance()->EnemyRank(), 4);
    const std::string body = net.Body("game.enterBattle");
    EXPECT_NE(body.find(R"("arg":20004)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("group":9)"), std::string::npos) << body;
    EXPECT_EQ(dlg->SelectedIndex(), -1);

    // No hero: the message, no request.
    HeroMgr::Instance()->Clear();
    ASSERT_EQ(HeroMgr::Instance()->GetHeroCount(), 0);
    ASSERT_TRUE(PressShown(ui, dlg->Rows()[0]->_goHeroIcon->GameObject()));
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnBattle"));
    const FakeDialogs::Call* message = Last("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->texts.front(), "T:no_available_units_to_attack");
    EXPECT_EQ(message->style, 1003);
    h.Frame();
    EXPECT_EQ(net.Sent("game.enterBattle"), 1U);
}

TEST_F(UIHeroBattleTest, HidingAtTheSelectionStepAdvancesTheTutorialAndALateAnswerChangesNothing) {
    UIHeroBattle* dlg = Open<UIHeroBattle>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    EventTap<CEvent::GuideTriggerNext> guide;
    GuideMgr::Instance()->SetIsGuideHeroJJSet(true);
    GuideMgr::Instance()->SetGuideHeroJJSetIndex(9);
    Refresh();  // the answers come after the dialog has gone
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    ASSERT_EQ(guide.Count<CEvent::GuideTriggerNext>(), 1U);
    EXPECT_EQ(guide.Of<CEvent::GuideTriggerNext>().back().SetpName, "step100");
    GuideMgr::Instance()->SetIsGuideHeroJJSet(false);
    EXPECT_FALSE(UIHeroBattlePlayerItem::ClickAction());
    ASSERT_TRUE(Answered(2));
}

TEST_F(UIHeroBattleTest, UsedAttemptsCountDownFromTheirLastUseAndTheSettlementTicksEachSecond) {
    UIHeroBattle* dlg = Open<UIHeroBattle>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    const int64_t now = Utility::GetServerTime();
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    const auto used = player.GetVar("hero_battle_9");
    const auto settled = player.GetVar("hero_area_s");
    ASSERT_TRUE(used && settled);
    used->value = 5;
    used->last_time = now;
    settled->last_time = now - 600;
    dlg->SetUpTime();
    dlg->SetBattleCount();
    EXPECT_EQ(TextOf(dlg->_txtEndCount.get()), "T:pve_times<color=#E7D742>0</color>");
    EXPECT_EQ(TextOf(dlg->_txtCountDown.get()), "T:cd_time<color=#E7D742>" + Utility::ToDHM(1800) + "</color>");
    EXPECT_EQ(TextOf(dlg->_txtUpTime.get()), Utility::ToDHM(3000));
    // Both counters tick once a second while the dialog shows.
    ASSERT_TRUE(h.RunUntil([&] { return TextOf(dlg->_txtUpTime.get()) != Utility::ToDHM(3000); }, 200));
    EXPECT_EQ(TextOf(dlg->_txtUpTime.get()), Utility::ToDHM(2999));
    const auto left = static_cast<int32_t>(1800 + now - Utility::GetServerTime());
    EXPECT_EQ(TextOf(dlg->_txtCountDown.get()), "T:cd_time<color=#E7D742>" + Utility::ToDHM(left) + "</color>");
}

TEST_F(UIHeroBattleTest, TheLineUpTutorialStepsFireTheirEvents) {
    EventTap<CEvent::GuideTriggerNext, CEvent::GuideInterrupt> guide;
    GuideMgr::Instance()->SetIsGuideHeroJJSet(true);
    GuideMgr::Instance()->SetGuideHeroJJSetIndex(7);
    UIHeroBattle* dlg = Open<UIHeroBattle>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(guide.Of<CEvent::GuideTriggerNext>().size(), 1U);
    EXPECT_EQ(guide.Of<CEvent::GuideTriggerNext>()[0].SetpName, "step098");

    // Step 10: the battle button without a selection breaks the step off; with one it goes on.
    GuideMgr::Instance()->SetGuideHeroJJSetIndex(10);
    ASSERT_TRUE(ui.Click("btnBattle"));
    EXPECT_EQ(guide.Count<CEvent::GuideInterrupt>(), 1U);
    ASSERT_TRUE(PressShown(ui, dlg->Rows()[0]->_goHeroIcon->GameObject()));
    ASSERT_TRUE(ui.Click("btnBattle"));
    ASSERT_EQ(guide.Of<CEvent::GuideTriggerNext>().size(), 2U);
    EXPECT_EQ(guide.Of<CEvent::GuideTriggerNext>()[1].SetpName, "step101");
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") == 1U; }));
    GuideMgr::Instance()->SetIsGuideHeroJJSet(false);
}

}  // namespace
}  // namespace wendle::test
