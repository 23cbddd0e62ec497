// The mode cards of the battle center against the local server: the arenas' rank lists and counts, the cross-server
// PvP score, the alliance cards in and out of an alliance, the ore wars' mine maps, and the other modes' lines and
// clicks.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "alliance/AllianceWarMgr.h"
#include "alliance/ui/UIAlliance.h"
#include "app/ports/FeatureGatePorts.h"
#include "battle/pve/BattlePlayerListMgr.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "battle/ui/modes/BattleCenterAllianceWar.h"
#include "battle/ui/modes/BattleCenterArena.h"
#include "battle/ui/modes/BattleCenterArenaGlobal.h"
#include "battle/ui/modes/BattleCenterBandit.h"
#include "battle/ui/modes/BattleCenterCampaign.h"
#include "battle/ui/modes/BattleCenterCardTable.h"
#include "battle/ui/modes/BattleCenterFixture.h"
#include "battle/ui/modes/BattleCenterGVG.h"
#include "battle/ui/modes/BattleCenterJJC.h"
#include "battle/ui/modes/BattleCenterNormalPvE.h"
#include "battle/ui/modes/BattleCenterOresDefense.h"
#include "battle/ui/modes/BattleCenterOresSSWar.h"
#include "battle/ui/modes/BattleCenterOresWar.h"
#include "battle/ui/modes/BattleCenterPvE.h"
#include "battle/ui/modes/BattleCenterRevengeWar.h"
#include "battle/ui/modes/BattleCenterSeaMap.h"
#include "battle/ui/modes/BattleCenterSSPVP.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/TableTestSupport.h"
#include "engine/app/Files.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "guide/FunctionUi.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/RankRewardMgr.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

/// Notes the one-button dialogs the function jumps offer, and opens every dialog as the game does.
class NotedUi final : public FunctionUi {
public:
    // The button callback is left unnamed and dropped, so an offer noted here cannot be accepted.
    // The three texts are joined with "|", which lets one string comparison check title, content
    // and button together.
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               std::function<void(EButtonType)>) override {
        offers.push_back(title + "|" + content + "|" + btnTxt);
    }
    std::vector<std::string> offers;
};

// Three answers are possible: true, false for a campaign that exists but is closed, and no value
// for a campaign without a row. The id is ignored, so every campaign gets the same answer, and a
// test changes it through `open` while the port stays installed.
class OpenCampaign final : public CampaignGatePort {
public:
    std::optional<bool> IsCampaignActive(int32_t) override { return open; }
    std::optional<bool> open = false;
};

// Stands for a server with the alliance war feature present. SetUp does not install it; the tests
// that need it do so themselves and put the port back to null at their end.
class WarOn final : public AllianceWarGatePort {
public:
    bool IsHaveAllianceWar() override { return true; }
};

/// Puts the table of class T in `testdata/config` into the registry.
template <class T>
void RegisterTestTable() {
    // The file is named after the table's own config key, so a table used here needs a JSON file
    // of that name under testdata/config. A fatal assertion in this helper leaves the helper
    // alone; the calling test goes on.
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" +
                                    std::string(T::kConfigKey) + ".json");
    ASSERT_TRUE(text) << T::kConfigKey;
    ASSERT_TRUE(Registered<T>(*text)) << T::kConfigKey;
}

// Offers two ways to a card. CardOnTab and JumpListed use the rows the battle center lists itself,
// as a player would meet them; Card fills a loose copy of a template, for modes that no tab lists
// or for reading a card's lines directly. A press goes through the listed row in either case.
class BattleCenterCardsTest : public BattleCenterTest {
protected:
    void SetUp() override {
        // Done ahead of the base SetUp, so whatever that starts already finds the rank port in
        // place.
        RankMgr::InstallPort();
        UIAlliance::RegisterClass();  // the hall registers it at start-up
        BattleCenterTest::SetUp();
        // The assignment replaces the whole map, so a test adds its own keys later, one by one. A
        // key without an entry comes back as itself, which is why many expectations name a bare
        // key such as "ui_battle_center_jjc_tip".
        texts.texts = {{"ui_battle_center_jjc_rank", "rank {0}"},
                       {"ui_battle_center_jjc_count", "count "},
                       {"ui_battle_center_jjc_num", "num {0}/{1}"},
                       {"ui_battle_center_jjc_limit", "limit {0}"},
                       {"union_boss_tips12", "boss at {0}"},
                       {"ui_battle_center_occupy", "occupy {0}"},
                       {"oreswar_level_low", "low {0}"},
                       {"ui_battle_center_yellowriver_progress", "progress {0}/{1}"},
                       {"tip", "Tip"},
                       {"oreswar_no_union", "No alliance"},
                       {"btn_open", "Open"}};
        FunctionUi::Install(ui);
        CampaignGatePort::Install(campaign);
        // These constants reappear as caps in the expected lines: 5 in "progress 3/5" of the
        // cross-server PvP card, and 10, the second element of [1,10], in "attempts 0/10" of the
        // equipment PvE card.
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"straddlepvpdailycap":5,"heroBattleFlashRule":[1,10]}})"));
        // One tab per arena card, each listing one card, and a fourth listing the cards whose jumps are pressed; the
        // function rows give the cards their activities.
        UseTable({{301, 10001, 1},
                  {302, 10001, 2},
                  {303, 10001, 3},
                  {10012, 301, 1, OfActivity(20002)},
                  {10013, 302, 1, OfActivity(20003)},
                  {10015, 303, 1, OfActivity(20009)},
                  {304, 10001, 4},
                  {10014, 304, 1},
                  {10016, 304, 2},
                  {10017, 304, 3},
                  {10018, 304, 4},
                  {10006, 0, 0, OfActivity(3)},
                  {10011, 0, 0},
                  {10072, 304, 5},
                  {10010, 304, 6},
                  {10005, 304, 7, R"(,"uiOpenParam":"2")"},
                  {10066, 0, 0, R"(,"uiOpenParam":"3","param":"heroBattleFlashRule")"},
                  {11000, 304, 8, R"(,"activeType":"5","activeID":"7","activeLevel":"0")"}});
    }
    void TearDown() override {
        // The ports are reached through static calls and so outlast the test object; without the
        // two resets the next test could still meet this one's fakes.
        FunctionUi::Install(nullptr);
        CampaignGatePort::Install(nullptr);
        BattleCenterTest::TearDown();
    }

    /// The card of `funcID` on tab `tab` (1-based) of a freshly opened battle center, brought into the list's viewport.
    template <class T>
    T* CardOnTab(int32_t tab, int32_t funcID) {
        // `tab` counts from 1 here, while the tab bar's own index counts from 0: the fourth tab is
        // 4 for this call and 3 in JumpListed. A failure is recorded without stopping the test, so
        // callers must check the result for null.
        UIBattleCenter* center = OpenWithTab(tab);
        if (!center) {
            ADD_FAILURE() << "no battle center";
            return nullptr;
        }
        // Null also when the listed card is of another class, so the caller's null check proves as
        // well that the card table pairs this id with T.
        return dynamic_cast<T*>(ShowCard(*center, funcID));
    }
    /// A card of class `T` on a copy of template `temp` of the shown battle center, filled for `funcID`.
    template <class T>
    T* Card(const char* temp, int32_t funcID) {
        // An open battle center is reused, which lets several cards stand side by side in one
        // test. When none is open, tab 1 opens, and the zone arena listed there may send its own
        // "game.getRank"; keep that in mind when counting rank requests.
        UIBattleCenter* center = Shown() ? Shown() : OpenWithTab(1);
        if (!center) {
            ADD_FAILURE() << "no battle center";
            return nullptr;
        }
        eng::SceneObject* original = center->GameObject().FindChild(temp);
        if (!original) {
            ADD_FAILURE() << "no template " << temp;
            return nullptr;
        }
        // The copy goes under the list's content and leaves the template untouched for the next
        // call. It is not one of the list's own rows, so ShownCard and JumpListed work with a
        // different object.
        eng::SceneObject* item = eng::Instantiate(*original, center->List()->content());
        item->SetActive(true);
        T* card = item->AddComponent<T>();
        // InitBase runs once, before the first Show. Tests later call Show alone on the same card
        // to fill it again after changing a variable or a table.
        card->InitBase();
        card->Show(funcID);
        return card;
    }
    static void SetVar(const std::string& key, int32_t value) {
        // A new variable is built each time, with its expiry left at the record's default. Cards
        // already filled do not change by this; call Show or refill the list afterwards.
        auto v = std::make_shared<CJsonVar>();
        v->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, v);
    }
    static void JoinAlliance(int32_t level, std::vector<int32_t> unlockArgs = {}) {
        // Membership is set up on the client without any request: the player's base record and the
        // alliance record must both carry 77.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 77;
        auto info = std::make_shared<CJsonAllianceInfo>();
        info->union_id = 77;
        info->clan = std::make_shared<CJsonAllianceBase>();
        info->clan->level = level;
        // With no arguments the boss state stays null altogether, which is a different input from
        // a boss state whose list is too short. The alliance boss test covers both.
        if (!unlockArgs.empty()) {
            info->boss_state = std::make_shared<CJsonAllianceBossState>();
            info->boss_state->group = 1;
            info->boss_state->lev[1] = 1;
            info->boss_state->un_lock_args = std::move(unlockArgs);
        }
        AllianceMgr::Instance()->InitPlayerAllianceInfo(info);
    }
    /// Whether the `count`th request of `command` was answered, within the bound.
    bool ReplyArrives(const char* command, size_t count) {
        // Both halves of the condition are needed: before the request goes out nothing is waiting
        // either, so the wait test alone would pass too early. The count must match exactly; one
        // request too many makes this run to its bound and return false.
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        return net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); });
    }
    /// Presses a button of a dialog over the battle center through the presser.
    static void Press(eng::test::UiDriver& driver, const char* path) {
        // The driver is passed in because the fixture's own `ui` member is the FunctionUi fake,
        // not a UiDriver.
        eng::SceneObject* o = driver.Find(path);
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->GetComponent<eng::Button>(), nullptr);
        ASSERT_TRUE(driver.Click(*o, ""));
    }
    /// Presses the jump button of the card of `funcID` where a player finds it: on the fourth tab (pressed when
    /// another shows), the card list dragged to it.
    bool JumpListed(int32_t funcID) {
        // Works on the battle center already open and never opens one, so a test must have called
        // CardOnTab, Card or OpenWithTab before.
        UIBattleCenter* center = Shown();
        if (!center || !center->TabBar()) {
            ADD_FAILURE() << "no battle center";
            return false;
        }
        // Index 3 is the fourth tab, the one under function 304. The press is skipped when that
        // tab already shows, so repeated jumps in one test go straight to the card.
        if (center->TabBar()->CurIndex() != 3 && !PressTab(finger, center->TabBar(), 3)) {
            return false;
        }
        BattleCenterBase* card = ShowCard(*center, funcID);
        const eng::Button* jump = card ? card->JumpButton() : nullptr;
        if (!jump) {
            ADD_FAILURE() << "no jump button on the card of " << funcID;
            return false;
        }
        return PressShown(finger, jump->GameObject());
    }
    // A card that has no lock object counts as unlocked.
    static bool Locked(const BattleCenterBase& card) { return card._goLock && card._goLock->ActiveSelf(); }

    // The fixture keeps its own pointers to the installed fakes, so a test can read the offers and
    // switch the campaign's answer at any time.
    std::shared_ptr<NotedUi> ui = std::make_shared<NotedUi>();
    std::shared_ptr<OpenCampaign> campaign = std::make_shared<OpenCampaign>();
};

// ---- arenas

TEST_F(BattleCenterCardsTest, TheArenaAsksForItsRankListAndShowsThePlaceOfThatReplyAndItsChallengesLeft) {
    auto* arena = CardOnTab<BattleCenterArena>(1, 10012);
    ASSERT_NE(arena, nullptr);
    // Checked before the reply is awaited: the count comes from the player's variables, while the
    // rank line needs the server's answer.
    EXPECT_EQ(Line(arena->_txtInfo2), "count <color=#FF1C04>0</color>") << "no challenges left: red";
    ASSERT_TRUE(ReplyArrives("game.getRank", 1));
    EXPECT_EQ(net.Body("game.getRank"),
              R"({"type":5,"number":50,"selfRank":true,"suffixStr":null,"arg":0,"isActivity":false})");
    EXPECT_EQ(Line(arena->_txtInfo1), "rank 5") << "place 4 of the reply, counted from 1";

    // Without the challenge variable: 20 in green. The refill asks again; a failed reply changes nothing.
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("arena_times_20002");
    Shown()->InitShowList();
    // The card is looked up again after the refill instead of keeping the pointer from before it.
    arena = dynamic_cast<BattleCenterArena*>(Shown()->ShownCard(10012));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Line(arena->_txtInfo2), "count <color=#29F94B>20</color>");
    ASSERT_TRUE(ReplyArrives("game.getRank", 2));
    EXPECT_EQ(Line(arena->_txtInfo1), "") << "a code-7 reply leaves the line as the fill left it";
}

TEST_F(BattleCenterCardsTest, TheCrossServerArenaShowsThePlaceOfItsFirstReplyAndTheTipOnAFailedOne) {
    auto* arena = CardOnTab<BattleCenterArenaGlobal>(2, 10013);
    ASSERT_NE(arena, nullptr);
    ASSERT_TRUE(ReplyArrives("game.getRank", 1));
    EXPECT_NE(net.Body("game.getRank").find(R"("type":6)"), std::string::npos);
    EXPECT_EQ(Line(arena->_txtInfo1), "rank 5") << "read from the reply, not the cache it has not reached yet";
    Shown()->InitShowList();
    // The second request gets a failed answer. Here the card falls back to the tip, whereas the
    // zone arena's card leaves its line empty in the same case.
    ASSERT_TRUE(ReplyArrives("game.getRank", 2));
    arena = dynamic_cast<BattleCenterArenaGlobal*>(Shown()->ShownCard(10013));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Line(arena->_txtInfo1), "ui_battle_center_jjc_tip");
}

TEST_F(BattleCenterCardsTest, AnArenaInItsDisplayTailShowsTheTipAndAsksForNothing) {
    ActivityMgr::Instance()->ReqActivityConfig(false);  // the second answer: the zone arena has ended
    // The count runs over the whole login, and the set-up has already sent the first request,
    // hence 2.
    Settle("game.getActivityConfig", 2);
    auto* arena = CardOnTab<BattleCenterArena>(1, 10012);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Line(arena->_txtInfo1), "ui_battle_center_jjc_tip");
    EXPECT_EQ(Line(arena->_txtInfo2), "");
    // Half a second passes before the zero is checked, so that a request sent some frames after
    // the fill would be counted too.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.getRank"), 0u);
}

TEST_F(BattleCenterCardsTest, TheArenaClickClearsItsRedDotThenJumps) {
    auto* arena = CardOnTab<BattleCenterArena>(1, 10012);
    ASSERT_NE(arena, nullptr);
    RedDotMgr::InstallPort();
    // Both kinds start above zero under the same function id, so the zeros below prove that each
    // was cleared by the press and not merely never set.
    RedDotMgr::Instance()->UpdateRedDotInfo(10012, "base", 2);
    RedDotMgr::Instance()->UpdateRedDotInfo(10012, "net", 3);
    ASSERT_TRUE(PressShown(finger, arena->JumpButton()->GameObject()));
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10012, "base"), 0) << "the card's own red dot";
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10012, "net"), 0) << "the jump resets the net red dot";
}

TEST_F(BattleCenterCardsTest, TheCrossServerPvPCardShowsItsScoreFromTheReplyElseFromTheVariable) {
    auto* pvp = CardOnTab<BattleCenterSSPVP>(3, 10015);
    ASSERT_NE(pvp, nullptr);
    // The progress is there before any reply; the score below is what waits for the request.
    EXPECT_EQ(TextOf(pvp->_info3), "progress 3/5");
    ASSERT_TRUE(ReplyArrives("game.getRank", 1));
    EXPECT_NE(net.Body("game.getRank").find(R"("type":12)"), std::string::npos);
    // 42 comes from the reply and 7 further down from the scenario's variable. The two values
    // differ so that each expectation shows which source was used.
    EXPECT_EQ(pvp->_mineRank, 42) << "the own row of the reply";
    EXPECT_EQ(Line(pvp->_txtInfo2), "42");
    Shown()->InitShowList();
    ASSERT_TRUE(ReplyArrives("game.getRank", 2));
    pvp = dynamic_cast<BattleCenterSSPVP*>(Shown()->ShownCard(10015));
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->_mineRank, 7) << "no own row: the variable arena_rank_20009";
}

// ---- alliance cards

TEST_F(BattleCenterCardsTest, OutsideAnAllianceTheAllianceCardsAreLockedAndOnlyTheirButtonOpensTheAllianceDialog) {
    // Both ore war cards are built on the same template: the class added to the copy decides the
    // behaviour, not the template.
    auto* ores = Card<BattleCenterOresWar>("goOresWarTemp", 10014);
    auto* ss = Card<BattleCenterOresSSWar>("goOresWarTemp", 10016);
    auto* bandit = Card<BattleCenterBandit>("goBaseTemp", 10017);
    auto* boss = Card<BattleCenterAllianceWar>("goBaseTemp", 10018);
    ASSERT_TRUE(ores && ss && bandit && boss);
    for (BattleCenterBase* card : std::vector<BattleCenterBase*>{ores, ss, bandit, boss}) {
        EXPECT_TRUE(Locked(*card)) << card->ShownFuncID();
    }
    EXPECT_EQ(TextOf(ores->_txtInfo3), "error_tips_4026");
    EXPECT_EQ(Line(bandit->_txtInfo1), "error_tips_4026");
    // A locked ore war card must not ask for a mine map, since there is no alliance to ask for.
    EXPECT_EQ(net.Sent("union.MineMapData"), 0u);

    // The ore-war click jumps: the function itself offers the alliance dialog.
    ASSERT_TRUE(JumpListed(10014));
    // Comparing the whole list also checks that exactly one offer was made. This offer arrives
    // through FunctionUi, while the bandit and boss cards below put up a UIPopupDialog with the
    // same three texts.
    EXPECT_EQ(ui->offers, std::vector<std::string>{"Tip|No alliance|Open"});

    ASSERT_TRUE(JumpListed(10017));
    ASSERT_TRUE(h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 60));
    UIPopupDialog* dialog = UIPopupDialog::Instance();
    EXPECT_EQ(dialog->txtTitle->text() + "|" + dialog->txtDesc->text() + "|" + dialog->txt0->text(),
              "Tip|No alliance|Open");
    eng::test::UiDriver driver(h);
    Press(driver, "UIPopupDialog/btnClose");
    // Gives a dialog opened by mistake time to appear before its absence is checked.
    Run(0.2);
    EXPECT_EQ(mgr->Get("UIAlliance"), nullptr) << "closing the offer opens nothing";

    ASSERT_TRUE(JumpListed(10018));
    ASSERT_TRUE(h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 60));
    // The counterpart of the close button above: the same offer, accepted, leads to the alliance
    // dialog.
    Press(driver, "UIPopupDialog/btn0");
    EXPECT_TRUE(h.RunUntil([this] { return mgr->Get("UIAlliance") != nullptr; }, 60));
}

TEST_F(BattleCenterCardsTest, TheAllianceBossCardNamesTheLevelItNeeds) {
    struct Case {
        int32_t level;
        std::vector<int32_t> unlockArgs;
        std::string line;
    };
    RegisterTestTable<JCUnionBoss>();
    // The second unlock argument is the alliance level the boss needs. With {1, 20}, level 14 is
    // below the opening of the mode, level 15 opens it but names 20 as missing, and level 20
    // reaches it and shows the boss. An empty list and a list of one element both lack that second
    // value and give the general line.
    for (const Case& c : {Case{14, {1, 20}, "ui_battle_center_unlegion_open"}, Case{15, {1, 20}, "boss at 20"},
                          Case{15, {}, "union_boss_tips11"}, Case{15, {20}, "union_boss_tips11"},
                          Case{20, {1, 20}, "Lv 1 unit9001_name"}}) {
        SCOPED_TRACE(c.level);
        // Each round replaces the alliance record and then fills a new card, so no case sees the
        // state of the one before.
        JoinAlliance(c.level, c.unlockArgs);
        auto* boss = Card<BattleCenterAllianceWar>("goBaseTemp", 10018);
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(Locked(*boss));
        EXPECT_EQ(Line(boss->_txtInfo1), c.line);
    }
}

TEST_F(BattleCenterCardsTest, TheOreWarCardAsksForTheMineMapAndShowsTheMinesHeldOrNone) {
    JoinAlliance(10);
    auto* ores = Card<BattleCenterOresWar>("goOresWarTemp", 10014);
    ASSERT_NE(ores, nullptr);
    EXPECT_FALSE(Locked(*ores));
    // The text is built in two steps: mine level 3 fills "low {0}", and the result "low 3" fills
    // "occupy {0}".
    ASSERT_TRUE(net.Pump([&] { return TextOf(ores->_txtInfo3) == "occupy low 3"; })) << TextOf(ores->_txtInfo3);
    EXPECT_EQ(net.Body("union.MineMapData"), R"({"union_id":0,"union_name":null,"group":20004,"area_ids":[1]})");
    // Showing the same card again sends a second request, whose answer holds no mine of the
    // player's alliance.
    ores->Show(10014);
    ASSERT_TRUE(net.Pump([&] { return TextOf(ores->_txtInfo3) == "ui_battle_center_un_occupier"; }));
    EXPECT_EQ(Line(ores->_txtInfo1), "");
}

TEST_F(BattleCenterCardsTest, TheCrossServerOreWarInItsDisplayTailShowsTheTipAndAsksForNothing) {
    // Being in an alliance rules out the lock as the reason for the missing request, so what is
    // tested is the display tail alone.
    JoinAlliance(10);
    auto* ss = Card<BattleCenterOresSSWar>("goOresWarTemp", 10016);
    ASSERT_NE(ss, nullptr);
    EXPECT_EQ(TextOf(ss->_txtInfo3), "ui_battle_center_jjc_tip");
    Run(0.5);
    EXPECT_EQ(net.Sent("union.MineMapData"), 0u);
}

// ---- the other modes

TEST_F(BattleCenterCardsTest, ThePvECardShowsTheChapterReachedOrThatAllLevelsArePassed) {
    texts.texts["ui_battle_center_desc_10005_1"] = "chapter {0} level {1}";
    RegisterTestTable<JCPVEStage>();
    RegisterTestTable<JCPVEChapter>();
    RegisterTestTable<JCPVEChapterLevels>();
    // The manager takes its data from the registered tables, so this call has to follow them. It
    // is repeated after the level variable changes, before the card is shown again.
    BattlePlayerListMgr::Instance()->InitPveData();
    auto* pve = Card<BattleCenterPvE>("goBaseTemp", 10005);
    ASSERT_NE(pve, nullptr);
    // rfind with position 0 is a test for the prefix: the line must begin with "chapter ", and its
    // numbers are left open.
    EXPECT_EQ(Line(pve->_txtInfo1).rfind("chapter ", 0), 0u) << Line(pve->_txtInfo1);
    SetVar("pve_lev_3_0", 2);  // past the one level of group 2
    BattlePlayerListMgr::Instance()->InitPveData();
    pve->Show(10005);
    EXPECT_EQ(Line(pve->_txtInfo1), "world_boss_over");
    EXPECT_EQ(Line(pve->_txtInfo2), "");

    // At step 8 of the fight guide the click tells the guide first.
    EventTap<CEvent::GuideTriggerNext> tap;
    // The first jump is the control: outside the fight guide the press fires no guide event. The
    // second press, with the guide on and its index at 8, must account for the single event
    // counted.
    ASSERT_TRUE(JumpListed(10005));
    EXPECT_EQ(tap.Size(), 0u);
    GuideMgr::Instance()->SetIsGuideFight(true);
    GuideMgr::Instance()->SetGuideFightIndex(8);
    ASSERT_TRUE(JumpListed(10005));
    EXPECT_EQ(tap.Size(), 1u);
}

TEST_F(BattleCenterCardsTest, TheEquipmentPvECardShowsTheStageAndAttemptsOrThatAllArePassed) {
    texts.texts["equipment_stage_tips4"] = "stage {0}";
    texts.texts["equipment_stage_tips2"] = "attempts {0}/{1}";
    RegisterTestTable<JCPVEStage>();
    BattlePlayerListMgr::Instance()->InitPveData();
    auto* pve = Card<BattleCenterNormalPvE>("goBaseTemp", 10066);
    ASSERT_NE(pve, nullptr);
    EXPECT_EQ(Line(pve->_txtInfo1), "stage 1");
    EXPECT_EQ(Line(pve->_txtInfo2), "attempts 0/10") << "the cap is element 1 of the constant the row names";
    SetVar("pve_lev_3_0", 3);  // past the two stages of group 3
    // Two stages exist and the variable says 3, so the passed line replaces the stage and the
    // attempts line is emptied.
    pve->Show(10066);
    EXPECT_EQ(Line(pve->_txtInfo1), "equipment_stage_tips3");
    EXPECT_EQ(Line(pve->_txtInfo2), "");
}

TEST_F(BattleCenterCardsTest, TheRevengeCardShowsTheStepAndTheUnitGroupsItAllows) {
    RegisterTestTable<JCPVEStage>();
    BattlePlayerMgr::Instance()->InitConfig();
    auto* revenge = Card<BattleCenterRevengeWar>("goBaseTemp", 10006);
    ASSERT_NE(revenge, nullptr);
    EXPECT_EQ(Line(revenge->_txtInfo1), "num 1/2");
    EXPECT_EQ(Line(revenge->_txtInfo2), "") << "the first step allows every group";
    // Unlike the PvE cards above, this one needs no new set-up of its manager: Show alone picks up
    // the changed step.
    SetVar("pve_lev_3_0", 2);
    revenge->Show(10006);
    EXPECT_EQ(Line(revenge->_txtInfo1), "num 2/2");
    // The allowed groups are given by name, joined by commas without a trailing one. Step 2 of 2
    // is also the last, so the first number has reached the second.
    EXPECT_EQ(Line(revenge->_txtInfo2), "limit group_name_1,group_name_3");
}

TEST_F(BattleCenterCardsTest, TheDefenceCardShowsTheLevelReachedOfTheDefenceLadderCappedAtItsCount) {
    auto* defence = Card<BattleCenterOresDefense>("goBaseTemp", 10009);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(Line(defence->_txtInfo1), "ui_battle_center_desc_10009") << "without a ladder the description stays";
    ASSERT_TRUE(Registered<JCPVEDefense>(R"({"pve_defense":{"20005":[{"level":1},{"level":2},{"level":3}]}})"));
    BattlePlayerMgr::Instance()->InitConfig();
    struct Case {
        int32_t reached;  // the ladder's level variable; 0 for none
        const char* line;
    };
    // The case without a variable must come first, since nothing removes the variable between
    // rounds. It shows level 1 of 3; a reached level of 2 shows as it is, and 9 is cut to the
    // ladder's 3.
    for (const Case& c : {Case{0, "num 1/3"}, Case{2, "num 2/3"}, Case{9, "num 3/3"}}) {
        if (c.reached > 0) {
            SetVar("pve_lev_20005_0", c.reached);
        }
        defence->Show(10009);
        EXPECT_EQ(Line(defence->_txtInfo1), c.line) << c.reached;
    }
}

TEST_F(BattleCenterCardsTest, TheHeroArenaCountNeverShowsANegativeNumber) {
    auto* jjc = Card<BattleCenterJJC>("goHeroJJCTemp", 10011);
    ASSERT_NE(jjc, nullptr);
    ASSERT_NE(jjc->_btnSet.get(), nullptr);
    // Checks the scenario's value first, so that the zero below is known to come from the clamp:
    // 10 - 12 is -2, and the card shows 0 in red.
    EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().GetVarValue("hero_battle_9", 0), 12);
    EXPECT_EQ(Line(jjc->_txtInfo2), "count <color=#FF1C04>0</color>") << "12 used of 10: none left";
}

TEST_F(BattleCenterCardsTest, TheHeroArenaRankLineNamesTheBandOfTheScoreOrGoesWithoutOne) {
    texts.texts["newheroarea_tips10"] = "hero rank {0}";
    auto score = std::make_shared<CJsonVar>();
    score->value = 30;
    score->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    (*score->values)[1] = 5;  // the season
    // The player's record and this test share the one variable object, so setting `score->value`
    // further down changes what the card reads without another SetVarValue.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("hero_area_score", score);
    auto* jjc = Card<BattleCenterJJC>("goHeroJJCTemp", 10011);
    ASSERT_NE(jjc, nullptr);
    EXPECT_EQ(Line(jjc->_txtInfo1), "") << "no band of group 10 holds the score: no rank line";

    // One band for group 10, from 1 to 99: the score 30 falls inside it, and the text key in its
    // extra data supplies the name on the card.
    auto bands = eng::json::ParseRecord<JCRankReward>(
        R"({"rank_reward":{"10":[{"groupId":10,"rank":[1,99],"extraData":{"rankdesc":"band_gold"}}]}})");
    ASSERT_TRUE(bands) << bands.error();
    std::shared_ptr<JCRankReward> table = *bands;
    // The lambda captures the shared pointer by value, so the table lives as long as the source
    // that hands it out. The second table is not supplied.
    RankRewardMgr::Instance()->SetTableSource([table] { return RankRewardMgr::Tables{table, nullptr}; });
    jjc->Show(10011);
    EXPECT_EQ(Line(jjc->_txtInfo1), "hero rank <b><color=#EBFF6C>band_gold</color></b>");
    // A negative score gives "--", which is not the same as a score that no band holds: that one
    // left the line empty above.
    score->value = -1;
    jjc->Show(10011);
    EXPECT_EQ(Line(jjc->_txtInfo1), "hero rank --");
    // The manager is a singleton, so the source is taken out again; otherwise later tests would
    // read this band.
    RankRewardMgr::Instance()->SetTableSource({});
}

TEST_F(BattleCenterCardsTest, TheAllianceWarCardOutsideAWarShowsTheStateAndItsClickRepeatsItAsATip) {
    AllianceWarGatePort::Install(std::make_shared<WarOn>());
    auto* gvg = Card<BattleCenterGVG>("goBaseTemp", 10072);
    ASSERT_NE(gvg, nullptr);
    // No war data was handed to the manager in this test, and the card reads that as a closed war.
    EXPECT_EQ(gvg->_state, EAllianceWarState::Close);
    EXPECT_EQ(Line(gvg->_txtInfo1), "ui_alliance_war_12");
    EXPECT_EQ(Line(gvg->_txtInfo2), "");
    EXPECT_FALSE(gvg->_goTime->ActiveSelf());
    ASSERT_TRUE(JumpListed(10072));
    // Two waits on purpose: the tip window and its text object must exist before the second
    // condition can read the text.
    ASSERT_TRUE(h.RunUntil([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->_txtTips; }, 60));
    ASSERT_TRUE(h.RunUntil([] { return UIPopupTips::Instance()->_txtTips->text() == "ui_alliance_war_12"; }, 60));
    AllianceWarGatePort::Install(nullptr);
}

TEST_F(BattleCenterCardsTest, TheAllianceWarCardInBattleShowsTheStageAndCountsToItsEnd) {
    AllianceWarGatePort::Install(std::make_shared<WarOn>());
    auto war = std::make_shared<CJsonAllianceWarBase>();
    war->stage = static_cast<int32_t>(EAllianceWarState::Battle);
    war->stageEndTime = static_cast<int32_t>(kBattleCenterNow + 600);
    // The war record is in place before the card is built, so the first fill already sees the
    // battle stage.
    AllianceWarMgr::Instance()->UpdateBaseData(war);
    auto* gvg = Card<BattleCenterGVG>("goBaseTemp", 10072);
    ASSERT_NE(gvg, nullptr);
    EXPECT_EQ(gvg->_state, EAllianceWarState::Battle);
    // The stage name is taken from the manager itself, so this fixes the prefix and the colon but
    // not the wording of the stage.
    EXPECT_EQ(Line(gvg->_txtInfo1), "ui_alliance_war_0:" + AllianceWarMgr::Instance()->GetStageName());
    ASSERT_TRUE(gvg->_goTime->ActiveSelf());
    // No frames are run between the fill and this check, so the full 600 seconds set above are
    // still left.
    EXPECT_EQ(TextOf(gvg->_txtTime), Utility::ToDHM(600));
    AllianceWarGatePort::Install(nullptr);
}

TEST_F(BattleCenterCardsTest, AClosedCampaignShowsItIsNotOpenAndAsksForTheTopList) {
    auto* card = Card<BattleCenterCampaign>("goCampaignTemp", 11000);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isOpen);
    EXPECT_TRUE(Locked(*card));
    EXPECT_EQ(Line(card->_txtInfo1), "ui_campaign_not_open");
    EXPECT_TRUE(card->_btnShop->GameObject().ActiveSelf()) << "the campaign has a row";
    // The top list is requested even though the campaign is closed; the lock stops the jump, not
    // this request.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getCampaignTopIdList") == 1; }));
    // The list leaves a closed campaign out (its function is locked), so no player presses this card: its click is
    // called to show what it would say.
    ASSERT_TRUE(PressTab(finger, Shown()->TabBar(), 3));
    const std::vector<int32_t>& listed = Shown()->ListData();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), 11000), listed.end());
    card->OnClickJump();
    ASSERT_TRUE(h.RunUntil([] { return UIPopupTips::Instance() && UIPopupTips::Instance()->_txtTips; }, 60));
    ASSERT_TRUE(h.RunUntil([&] { return UIPopupTips::Instance()->_txtTips->text() == "ui_campaign_not_open"; }, 60));
    EXPECT_NE(UIBattleCenter::Instance(), nullptr) << "a closed campaign keeps the battle center";

    // False and no value differ for the card: a closed campaign keeps its shop button, as checked
    // above, while a missing one loses both the shop and the rank button.
    campaign->open = std::nullopt;  // no campaign row: the buttons go
    card->Show(11000);
    EXPECT_FALSE(card->_btnShop->GameObject().ActiveSelf());
    EXPECT_FALSE(card->_btnRank->GameObject().ActiveSelf());
}

TEST_F(BattleCenterCardsTest, TheSeaMapCardClosesTheBattleCenterBeforeItJumps) {
    auto* sea = Card<BattleCenterSeaMap>("goBaseTemp", 10010);
    ASSERT_NE(sea, nullptr);
    ASSERT_TRUE(JumpListed(10010));
    // The jump must leave no battle center behind, in contrast to the closed campaign's click,
    // which keeps it open.
    EXPECT_EQ(UIBattleCenter::Instance(), nullptr);
}

TEST_F(BattleCenterCardsTest, TheTableHasEighteenRowsInOrderAndEveryClassIsRegistered) {
    UIBattleCenter* center = OpenWithTab(1);
    ASSERT_NE(center, nullptr);
    std::vector<int32_t> ids;
    for (const UIBattleCenter::TempData& row : center->FuncTempTable()) {
        ids.push_back(row.funcID);
        // A row names its class as text, so a misspelt or unregistered name would show up here and
        // not at compile time.
        EXPECT_TRUE(BattleCenterCardTable::Has(row.className)) << row.className;
    }
    // Order counts as well as content. A new mode needs its id here at the same position as in the
    // table, and its class registered under the row's name.
    EXPECT_EQ(ids, (std::vector<int32_t>{10005, 10068, 10066, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013,
                                         10014, 10015, 10016, 10017, 10018, 11000, 10072}));
    // Follows one id the whole way, from the table row through the class name to a live card of
    // the right type in the list.
    EXPECT_NE(dynamic_cast<BattleCenterArena*>(center->ShownCard(10012)), nullptr);
}

}  // namespace
}  // namespace wendle::test
