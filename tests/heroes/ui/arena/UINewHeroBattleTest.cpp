// The hero arena hub against the local server: no season, the two requests of a showing, the score line, the
// opponents without the player by score, the battle count and its block, the battle request and the no-hero
// message, the newest four log lines, the season's end and the buttons to the other screens.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/EHeroBattleGroundType.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/arena/UIHeroBattlePlayerItem.h"
#include "heroes/ui/arena/UINewHeroBattle.h"
#include "heroes/ui/cells/UIHeroBagItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankRewardMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Group 9: 50 honour an hour for scores 100-199; group 10: a tier for 0-999.
constexpr const char* kRewards = R"({"rank_reward": {
    "9": [{"groupId": 9, "rank": [100, 199], "rewards": [{"type": 1, "id": 1, "number": 50}]}],
    "10": [{"groupId": 10, "rank": [0, 999], "extraData": {"icon": "tier_1", "rankdesc": "tier_one"}}]}})";

// The scenario (new-hero-arena.json): the player (10001) with one hero, score 120 in season 1, one battle used
// until 100 s from login; opponents of scores 300, 900 (the player), 500, 300 and 100; six logs.
class UINewHeroBattleTest : public HeroUiTest {
protected:
    UINewHeroBattleTest() {
        // SeasonEndTest pairs the text "2026-01-05 08:00:03" with the number 1767600003, and the
        // two name the same second only in UTC.
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed TZ value here; setenv alone need not affect a zone it
        // has already read.
        tzset();
        AddTable<JCHero>(R"({"hero": {"1001": {"id": 1001, "quality": 4, "group": 6}, "6008": {"id": 6008}}})");
        AddTable<JCRankReward>(kRewards);
        RankRewardMgr::Instance()->SetTableSource({});
        AddTable<JCNormal>(R"({"normal": {"heroBattleFlashRule": [1, 3]}})");
        // A key with a text here is shown through its pattern, with names such as A5 landing in
        // {1}; a key without one comes out as "T:" and the key, which is what most expectations
        // compare.
        texts.texts["arena_log_5"] = "{1} beat you";
    }
    void SetUp() override {
        // The table is built from the member seasonEnd at this moment, so a derived fixture has to
        // set it before calling this SetUp.
        Seasons(seasonEnd);
        // A fatal failure leaves SetUp at once and GoogleTest then skips the test body, so the
        // tests can count on a logged-in player.
        ASSERT_TRUE(net.Start("new-hero-arena.json"));
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
    }
    /// Season 1 from 2026-01-01 until `end` (device-local text; the tests pin UTC).
    static void Seasons(const std::string& end) {
        // Two raw strings enclose `end`: the first stops after the opening quote of endTime and
        // the second begins with the closing one. `end` must therefore be bare text without quotes
        // or backslashes.
        AddTable<JCAreaSeason>(R"({"area_season": [{"id": 1, "startTime": "2026-01-01 00:00:00", "endTime": ")" + end +
                               R"(", "extraData": {"name": "season_one"}}]})");
        // This follows AddTable so that the manager works from the row just added.
        HeroBattleMgr::Instance()->InitCfg();
    }
    // Writes the variable straight into the local player record. No request goes out and an open
    // screen does not redraw, so a test that wants a redraw fires PlayerVarUpdateEnd itself.
    static void SetVar(const std::string& key, int32_t value, int64_t expire, bool season) {
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        v->expire_time = expire;
        if (season) {
            // The score is stored with the extra entry 1 to 1, matching the id of the season in
            // the table; the tests store the battle count without it.
            v->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
            v->values->InsertOrAssign(1, 1);
        }
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    // Returns the instance even when the wait runs out, so it may be null and callers assert on it
    // first. The answers to its requests may still be on their way; Answered() waits for those.
    UINewHeroBattle* OpenArena() {
        mgr->OpenUI("UINewHeroBattle", nullptr, false);
        h.RunUntil([] { return UINewHeroBattle::Instance() && UINewHeroBattle::Instance()->IsShow(); }, 10);
        return UINewHeroBattle::Instance();
    }
    /// Waits for the showing's two answers.
    bool Answered() {
        return net.Pump([&] {
            GameConnector& c = *GameConnector::Instance();
            // A request that was not sent yet is not waiting either, so the waiting checks alone
            // could pass too early; the counts prove that both went out. Because the counts must
            // be exactly 1, this fits one showing per test.
            return net.Sent("game.getBattlePlayerList") == 1 && net.Sent("game.getBattleLogHandler") == 1 &&
                   !c.Network().IsWaittingMsg("game.getBattlePlayerList") &&
                   !c.Network().IsWaittingMsg("game.getBattleLogHandler");
        });
    }
    // Keeps the dialog's own order, which is what the test checks. With P1 at 300, P2 at 500, P3
    // at 300 and P4 at 100 the result is P2, P1, P3, P4.
    static std::vector<std::string> Names(const UINewHeroBattle& d) {
        std::vector<std::string> out;
        for (const auto& p : d.Opponents()) {
            out.push_back(p->name);
        }
        return out;
    }
    static int64_t Now() { return Utility::GetServerTime(); }

    LocalServerLogin net{h};
    EventTap<CEvent::GoDeployHeroArenaMap> tap;
    // Far enough past the scenario's login time in January 2026 that the season stays open in
    // tests that keep this default.
    std::string seasonEnd = "2027-01-01 00:00:00";
};

/// The season ends 3 s after the scenario's login time (1767600000).
class SeasonEndTest : public UINewHeroBattleTest {
protected:
    // The same second as the seasonEnd text below, so the two must change together: 2026-01-01
    // 00:00:00 UTC is 1767225600, four days add 345600, eight hours add 28800, and 3 seconds
    // remain.
    static constexpr int64_t kEnd = 1767600003;
    void SetUp() override {
        // Set before the base SetUp, which turns it into the season table.
        seasonEnd = "2026-01-05 08:00:03";
        UINewHeroBattleTest::SetUp();
    }
};

// The season table still holds a running season here. Removing the player's hero_area_score
// variable is enough for the dialog to treat the arena as having no season.
TEST_F(UINewHeroBattleTest, WithoutASeasonItSaysSoAndGoes) {
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("hero_area_score");
    mgr->OpenUI("UINewHeroBattle", nullptr, false);
    h.RunFrames(5);
    EXPECT_EQ(UINewHeroBattle::Instance(), nullptr);
    const FakeDialogs::Call* ask = Last("open1");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts, (std::vector<std::string>{"T:tip", "T:newheroarea_tips5", "T:btn_ok"}));
    ASSERT_TRUE(ask->callback);
    // The dialog is already gone when the question is answered, so the callback has to work
    // without it.
    ask->callback(1);
    ASSERT_EQ(tap.Count<CEvent::GoDeployHeroArenaMap>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::GoDeployHeroArenaMap>().front().uiType, EHeroBattleGroundType::Deploy);
    // Checked last, so it covers both the opening and the answer: this path ends before either
    // request is made.
    EXPECT_EQ(net.Sent("game.getBattlePlayerList"), 0u);
}

TEST_F(UINewHeroBattleTest, AShowingAsksForTheLogsAndOpponentsAndDrawsTheScoreLine) {
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    ASSERT_TRUE(Answered());
    // Bodies are compared as whole text, so an added field or another key order fails too.
    EXPECT_EQ(net.Body("game.getBattleLogHandler"), R"({"group":9,"type":2})");
    EXPECT_EQ(net.Body("game.getBattlePlayerList"), R"({"battleType":9})");
    EXPECT_EQ(TextOf(d->txtScore), "120T:clanselect_t4");
    EXPECT_TRUE(Shown(d->imgIconTier));
    // Score 120 lies in the 0-999 row of group 10, which gives the icon and the tier name, and in
    // the 100-199 row of group 9, which gives 50 an hour.
    EXPECT_EQ(Sprite(d->imgIconTier), "tier_1");
    EXPECT_EQ(TextOf(d->txtTier), "T:tier_one");
    EXPECT_EQ(TextOf(d->txtGXGetCount), "50/H");
    EXPECT_EQ(TextOf(d->txtName), "T:season_one");
    // The variable stores battles used while the label shows battles left: one used out of 3
    // leaves 2.
    EXPECT_EQ(TextOf(d->txtBattleCount), "2");
    // The count's whole parent block and the countdown take turns; while battles are left the
    // block is the one shown.
    EXPECT_TRUE(Shown(d->txtBattleCount->GameObject().parent()));
    EXPECT_FALSE(Shown(d->txtBattleCountTime));
    EXPECT_TRUE(d->CanBattle());
    // The newest four of six logs, newest first.
    std::vector<std::string> lines;
    for (const auto& t : d->LogLines()) {
        // A hidden label becomes "-", so a line that should be visible but is not fails at its
        // position whatever text it still holds.
        lines.push_back(Shown(t.get()) ? TextOf(t.get()) : "-");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"A5 beat you", "A2 beat you", "A4 beat you", "A1 beat you"}));
    // The opponents: never the player, best score first, ties in list order; the spare widget hidden.
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"P2", "P1", "P3", "P4"}));
    // Five widgets serve four opponents, so index 4 is the spare one.
    ASSERT_EQ(d->Rows().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(d->Rows()[i].get()), i < 4) << i;
    }
}

TEST_F(UINewHeroBattleTest, ANegativeScoreShowsNoTier) {
    // Set before the opening so that the first drawing already uses it. The tier row starts at 0,
    // so the absent tier shows that -5 is not raised to 0 for the lookup, although the label reads
    // "0".
    SetVar("hero_area_score", -5, 0, true);
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d->txtScore), "0");
    EXPECT_EQ(TextOf(d->txtGXGetCount), "0/H");
    EXPECT_EQ(TextOf(d->txtTier), "--");
    EXPECT_FALSE(Shown(d->imgIconTier));
    // A new score redraws the line when its variable's update ends; other updates leave it.
    SetVar("hero_area_score", 150, 0, true);
    auto other = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    // The event's map gets a null value because its key is what decides whether the score line
    // redraws.
    other->InsertOrAssign("hero_battle_9", nullptr);
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(other));
    // The stored score is 150 by now and the label still reads 0, which shows that the redraw
    // hangs on the event and not on the stored value.
    EXPECT_EQ(TextOf(d->txtScore), "0");
    auto score = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
    score->InsertOrAssign("hero_area_score", nullptr);
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd(score));
    EXPECT_EQ(TextOf(d->txtScore), "150T:clanselect_t4");
    EXPECT_TRUE(Shown(d->imgIconTier));
}

TEST_F(UINewHeroBattleTest, ABattleGoesToTheChosenOpponentAndClearsTheChoice) {
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(d->BattleGray());
    // The gray button still takes the press; the check for a choice happens behind it.
    ASSERT_TRUE(ui.Click("btnBattle"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u) << "nothing chosen";
    // Row 0 is P2, the highest score, whose id 20002 must appear as "arg" in the request below.
    ASSERT_TRUE(PressShown(ui, d->Rows()[0]->_goHeroIcon->GameObject()));
    EXPECT_EQ(d->SelectedIndex(), 0);
    EXPECT_FALSE(d->BattleGray());
    ASSERT_TRUE(ui.Click("btnBattle"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") == 1u; }));
    const std::string body = net.Body("game.enterBattle");
    EXPECT_NE(body.find(R"("arg":20002)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("group":9)"), std::string::npos) << body;
    // Sending drops the choice, so another battle needs a new choice first.
    EXPECT_EQ(d->SelectedIndex(), -1);
    EXPECT_TRUE(d->BattleGray());

    // No hero: the message, no request.
    HeroMgr::Instance()->Clear();
    // The choice is made again because the sending above cleared it; otherwise this press would
    // repeat the nothing-chosen case and say nothing about heroes.
    ASSERT_TRUE(PressShown(ui, d->Rows()[1]->_goHeroIcon->GameObject()));
    // With the record emptied, Last("message") can only find what the next press causes.
    dialogs->calls.clear();
    ASSERT_TRUE(ui.Click("btnBattle"));
    const FakeDialogs::Call* message = Last("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->texts.front(), "T:no_available_units_to_attack");
    EXPECT_EQ(message->style, UINewHeroBattle::kErrorStyle);
    h.Frame();
    // The count runs over the whole test, so 1 is still the request sent earlier.
    EXPECT_EQ(net.Sent("game.enterBattle"), 1u);
}

TEST_F(UINewHeroBattleTest, WithNoBattlesLeftNoOpponentCanBeChosenUntilTheCountResets) {
    // All 3 battles are used and the count expires 3 seconds from now. This replaces the
    // scenario's value before the dialog reads it.
    SetVar("hero_battle_9", 3, Now() + 3, false);
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(d->CanBattle());
    EXPECT_TRUE(d->BattleGray());
    EXPECT_FALSE(Shown(d->txtBattleCount->GameObject().parent()));
    EXPECT_TRUE(Shown(d->txtBattleCountTime));
    EXPECT_EQ(TextOf(d->txtBattleCountTime), Utility::ToSymbolTime(3) + "T:casino2_t5");
    // The icon still takes the press; the refusal is the message, and the index stays at -1.
    ASSERT_TRUE(PressShown(ui, d->Rows()[0]->_goHeroIcon->GameObject()));
    const FakeDialogs::Call* message = Last("message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->texts.front(), "T:error_tips_1006");
    EXPECT_EQ(message->style, UINewHeroBattle::kErrorStyle);
    EXPECT_EQ(d->SelectedIndex(), -1);
    // The count resets on the server; when the countdown runs out the variable is read again.
    SetVar("hero_battle_9", 0, Now() + 86400, false);
    ASSERT_TRUE(Until([&] { return d->CanBattle(); }));
    // With 0 used, the full 3 are left.
    EXPECT_EQ(TextOf(d->txtBattleCount), "3");
    EXPECT_FALSE(Shown(d->txtBattleCountTime));
}

TEST_F(SeasonEndTest, TheScreenGoesAboutASecondAfterTheSeasonEnds) {
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    // The expected text is worked out from the clock at this moment, not from the 3 seconds at
    // login, because logging in and opening may have used some of them.
    EXPECT_EQ(TextOf(d->txtTime), "T:newheroarea_tips11" + Utility::ToDHM(static_cast<int32_t>(kEnd - Now())));
    ASSERT_TRUE(Until([] { return UINewHeroBattle::Instance() == nullptr; }));
    // The lower bound catches a screen that leaves early; the upper one allows a second of slack
    // beyond the expected one.
    EXPECT_GE(Now(), kEnd);
    EXPECT_LE(Now(), kEnd + 2);
}

TEST_F(UINewHeroBattleTest, TheButtonsOpenTheOtherScreensByName) {
    UINewHeroBattle* d = OpenArena();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btnPass"));
    ASSERT_TRUE(ui.Click("btnYuLan"));
    // The names appear in the order of the presses.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroBattlePass", "UActivitySSPVPDesc"}));
    const FakeDialogs::Call* preview = Last("open");
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->context.has_value());
    EXPECT_EQ(preview->context->tabIndex, 10);
    // This button fires the deploy event instead of opening a screen by name, and it leaves the
    // dialog open, so btnClose can still be pressed after it.
    ASSERT_TRUE(ui.Click("btnBZ"));
    ASSERT_EQ(tap.Count<CEvent::GoDeployHeroArenaMap>(), 1u);
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_EQ(UINewHeroBattle::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
