// The boss tab of the alliance dialog against the local server: the unlock check and the missing boss state, the
// card's name, portrait, hit points and window states, the window's end while the tab shows, the challenge's checks
// and confirmation, and the ranking's rows while the tab shows, while another tab shows and after disposal.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/boss/BossUiFixture.h"
#include "alliance/ui/boss/UIAllianceBossRankList.h"
#include "alliance/ui/boss/UIAllianceBossRankListItem.h"
#include "alliance/ui/boss/UIAllianceVictoryAwardList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIAllianceBossAttributeItem.h"

namespace wendle::test {
namespace {

// Exercises the boss tab from the opened alliance dialog down to its card, ranking and challenge
// button. Tests open the tab, then usually change the alliance record in place and press the tab
// again, because the refresh on showing is what carries record changes to the card. Ranking
// answers arrive through the rankings manager, and the server's second one also pushes a new boss
// state, so tests that edit the state have to mind that order. This constant is the path prefix of
// the card's buttons for simulated clicks.
constexpr const char* kCard = "UIAlliance/goInfoPanel/UIAllianceBoss/goBoss/";

class UIAllianceBossTest : public BossUiTest {
protected:
    // Looks up the tab's 1 s check by panel and method. The panel object is also passed here after
    // its disposal, to see that the task is gone.
    static bool Ticking(UIAllianceBoss* panel) {
        return Scheduler::Instance()->HasTask(Action(panel, &UIAllianceBoss::TimeEndCheck));
    }
    // Reads the resource name kept by the image's helper rather than the loaded sprite. A null
    // image or one without a helper gives an empty name, so a comparison fails instead of
    // crashing.
    static std::string SpriteOf(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    /// The names and damages of the ranking's rows, in order.
    static std::vector<std::string> Rows(const UIAllianceBoss* panel) {
        // Each row becomes "name damage", so one comparison covers content, order and count.
        std::vector<std::string> rows;
        for (eng::SceneObject* row : panel->_bossRankList->UsingItems()) {
            const auto* item = row->GetComponent<UIAllianceBossRankListItem>();
            rows.push_back(TextOf(item->_txtName.get()) + " " + TextOf(item->_txtDamage.get()));
        }
        return rows;
    }
    /// Makes the player's membership `seconds` old.
    void JoinedAgo(int64_t seconds) { Record()->GetMemberData(kSelf)->timestamp = Now() - seconds; }
};

TEST_F(UIAllianceBossTest, ALevelBelowTheNeededOneOrNoBossStateShowsTheLockedNotice) {
    texts.texts["union_boss_tips12"] = "needs level {0}";
    // Set before opening, so the zero found afterwards comes from showing the tab.
    RedDotMgr::Instance()->SetCountFromType(UIAllianceBoss::kRedDot, 1);
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(UIAllianceBoss::kRedDot, ""), 0) << "showing clears the dot";
    EXPECT_GT(RedDotMgr::Instance()->GetLastTimeFromType(UIAllianceBoss::kRedDot), 0);
    EXPECT_TRUE(Shown(panel->_bossInfo.get()));
    EXPECT_TRUE(Shown(panel->_bossRankList.get()));
    EXPECT_FALSE(Shown(panel->_tip.get()));
    EXPECT_EQ(panel->AllianceLimitLevel(), 6);
    EXPECT_TRUE(Ticking(panel));
    // Stops the check that the successful opening started. The cases below can then tell that
    // showing a locked tab does not start it again.
    panel->Dispose();
    EXPECT_FALSE(Ticking(panel)) << "the disposal removes the task";

    struct Case {
        const char* name;
        bool state;
        std::vector<int32_t> unlock;
        const char* message;
    };
    // The second unlock argument is the needed alliance level: {1, 7} asks for 7 while the
    // alliance is level 6. Without a state or without arguments there is no level to name, so the
    // general message shows instead.
    const Case cases[] = {{"level one below", true, {1, 7}, "needs level 7"},
                          {"no boss state", false, {}, "T:union_boss_tips11"},
                          {"no unlock arguments", true, {}, "T:union_boss_tips11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.state) {
            Record()->boss_state = nullptr;
        } else {
            // The case before this one removed the state, so it has to be created again before its
            // arguments can be set.
            if (!Record()->boss_state) {
                Record()->boss_state = std::make_shared<CJsonAllianceBossState>();
            }
            Record()->boss_state->un_lock_args = c.unlock;
        }
        Reshow();
        EXPECT_TRUE(Shown(panel->_tip.get()));
        EXPECT_FALSE(Shown(panel->_bossInfo.get()));
        EXPECT_FALSE(Shown(panel->_bossRankList.get()));
        EXPECT_TRUE(ErrorShown(c.message));
        EXPECT_FALSE(Ticking(panel)) << "no 1 s check runs";
    }
}

TEST_F(UIAllianceBossTest, TheCardNamesTheBossAndShowsItsHitPointsTraitsAndRewards) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    UIAllianceBossInfo* card = panel->_bossInfo.get();
    EXPECT_EQ(TextOf(card->_txtBossName.get()), "Lv 2 T:unit3005_name");
    EXPECT_EQ(SpriteOf(card->_imgBossIcon.get()), "hero3005");
    // 800 total minus 200 lost leaves 600, and 600 / 800 fills the bar to 0.75.
    EXPECT_EQ(TextOf(card->_txtHpValue.get()), "600/800");
    EXPECT_FLOAT_EQ(card->_imgHpBar->fillAmount(), 0.75F);
    EXPECT_TRUE(Shown(card->_goHpBar.get()));
    EXPECT_TRUE(Shown(card->_btnChallenge.get()));
    EXPECT_FALSE(Shown(card->_btnChallengeOver.get()));
    EXPECT_FALSE(Shown(card->_txtTip.get()));
    EXPECT_FALSE(card->_bossIconGray->IsGray());
    const auto& info = card->ShownInfo();
    EXPECT_TRUE(info.activityOpen);
    EXPECT_EQ(info.group, 1);
    EXPECT_EQ(info.playerLevelLimit, 5);
    // This is the row's hp, the score from which a challenge asks for confirmation. It is separate
    // from total_hp, which the bar uses.
    EXPECT_EQ(info.battleHp, 1000);
    EXPECT_EQ(info.endTime, Record()->boss_state->end_time);

    std::vector<std::string> traits;
    for (eng::SceneObject* row : card->_attributeList->UsingItems()) {
        const auto& t = row->GetComponent<UIAllianceBossAttributeItem>()->Info();
        traits.push_back(t.icon + "/" + t.desc + "/" + t.name);
    }
    // The three comma-separated lists of the config are matched by position, one trait per index.
    EXPECT_EQ(traits, (std::vector<std::string>{"sk1/d1/n1", "sk2/d2/n2", "sk3/d3/n3"}));
    ASSERT_EQ(card->_victoryAwardList->UsingItems().size(), 1u);
    EXPECT_TRUE(Shown(card->_victoryAwardList->UsingItems().front()));
}

TEST_F(UIAllianceBossTest, AClosedWindowGreysTheCardAndADefeatedBossLosesItsBar) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    UIAllianceBossInfo* card = panel->_bossInfo.get();
    struct Case {
        const char* name;
        int64_t lossHp;
        bool bar;
        const char* hp;
    };
    // Both windows ended 10 s ago, so only the lost hit points differ. Losing all 800 hides the
    // bar and shows the button for a finished challenge; losing 300 keeps the bar at 500/800 and
    // leaves that button hidden.
    const Case cases[] = {{"defeated", 800, false, ""}, {"hit points left", 300, true, "500/800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record has to be changed before the tab is pressed again, as the card is filled from
        // it at that moment.
        Record()->boss_state->end_time = static_cast<int32_t>(Now() - 10);
        Record()->boss_state->loss_hp = c.lossHp;
        Reshow();
        EXPECT_FALSE(panel->IsActivityOpen());
        EXPECT_TRUE(card->_bossIconGray->IsGray());
        EXPECT_FALSE(Shown(card->_btnChallenge.get()));
        EXPECT_TRUE(Shown(card->_txtTip.get()));
        EXPECT_EQ(Shown(card->_goHpBar.get()), c.bar);
        EXPECT_EQ(Shown(card->_btnChallengeOver.get()), !c.bar);
        if (c.bar) {
            EXPECT_EQ(TextOf(card->_txtHpValue.get()), c.hp);
        }
    }
}

TEST_F(UIAllianceBossTest, TheWindowEndingWhileTheTabShowsGreysTheCardWithinASecond) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    // The server's second ranking answer brings a boss push; it comes first, so the state set below stays.
    Ranks()->ReqUnionRankData(ERankType::RANK_TYPE_UNION_BOSS, nullptr);
    // Three requests are expected: the one from opening the tab, the one sent above, and the one
    // the pushed state's refresh sends. Waiting for all of them keeps a late push from overwriting
    // the end time set next.
    ASSERT_TRUE(Wait([&] { return Record()->boss_state->loss_hp == 500 && RankingsAnswered(3); }));
    Record()->boss_state->end_time = static_cast<int32_t>(Now() + 1);
    Reshow();
    UIAllianceBossInfo* card = panel->_bossInfo.get();
    // The button must be seen showing first, otherwise the wait for it to disappear would pass
    // without the window ever having been open.
    ASSERT_TRUE(Shown(card->_btnChallenge.get()));
    const int64_t end = Record()->boss_state->end_time;
    // Time is compared in whole seconds and the window counts as over only past its end, so the
    // measurement starts at the first second after it. The 1 s check then has at most one second
    // to grey the card.
    ASSERT_TRUE(Wait([&] { return Now() > end; }));
    const int64_t closedAt = Now();
    ASSERT_TRUE(Until([&] { return !Shown(card->_btnChallenge.get()); }));
    EXPECT_LE(Now() - closedAt, 1);
    EXPECT_TRUE(card->_bossIconGray->IsGray());
    EXPECT_TRUE(Ticking(panel)) << "the check goes on";
}

TEST_F(UIAllianceBossTest, TheChallengeWaitsADayInTheAllianceAndAsksFromTheScoreThatNeedsAConfirmation) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    // The own score arrives with the ranking answer, and the confirmation depends on it.
    ASSERT_TRUE(RankingsAnswered(1));
    ASSERT_EQ(Ranks()->GetOwnScore(ERankType::RANK_TYPE_UNION_BOSS), 1000) << "the score equals the card's hp";

    // One second short of a day (86400 s) is refused with a message. The extra frame gives a
    // confirmation the chance to appear before its absence is checked.
    JoinedAgo(86399);
    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnChallenge"));
    EXPECT_TRUE(ErrorShown("T:union_24_limit"));
    h.Frame();
    EXPECT_EQ(UIPopupDialog::Instance(), nullptr);

    // Exactly one day is enough. The score of 1000 equals the card's hp of 1000, and equality
    // already asks for confirmation.
    JoinedAgo(86400);
    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnChallenge"));
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "T:union_boss_tips17");
    // Nothing may be sent while the question is open; the battle request follows only from the
    // button pressed next.
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn1"));
    ASSERT_TRUE(Wait([&] { return net.Sent("game.enterBattle") == 1; }));
    EXPECT_NE(net.Body("game.enterBattle").find(R"("group":20012)"), std::string::npos);
    EXPECT_NE(net.Body("game.enterBattle").find(R"("arg":0)"), std::string::npos);
    // The window to reopen is noted by the time the request has gone out, and it has to survive
    // the server's refusal below.
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), 2);
    ASSERT_TRUE(Settled("game.enterBattle"));
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), 2) << "the refusal keeps the boss window";
}

TEST_F(UIAllianceBossTest, AScoreOneBelowTheCardsHpFightsAtOnceAndALowLevelDoesNot) {
    texts.texts["medal_text_11"] = "level {0}";
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RankingsAnswered(1));
    UIAllianceBossInfo* card = panel->_bossInfo.get();
    // A copy of the card's data is changed and given back through RefreshInfo, so the limits can
    // be varied without touching the config or the record.
    UIAllianceBossInfo::BossInfo info = card->ShownInfo();

    info.playerLevelLimit = 8;  // the player is level 7
    card->RefreshInfo(info);
    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnChallenge"));
    EXPECT_TRUE(ErrorShown("level 8"));

    // A limit equal to the player's level 7 passes. With the hp raised to 1001 the score of 1000
    // is one short, so the battle request goes out without a question.
    info.playerLevelLimit = 7;
    info.battleHp = 1001;
    card->RefreshInfo(info);
    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnChallenge"));
    ASSERT_TRUE(Wait([&] { return net.Sent("game.enterBattle") == 1; }));
    // The popup may never have been created, and a missing instance counts as not showing.
    EXPECT_EQ(UIPopupDialog::Instance() ? UIPopupDialog::Instance()->IsShow() : false, false);
    EXPECT_EQ(HallState::Instance()->CurOpenWindow(), 2);
}

TEST_F(UIAllianceBossTest, TheRankingFillsInOrderWhileShownOrHiddenAndStopsAfterDisposal) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Wait([&] { return !panel->_bossRankList->UsingItems().empty(); }));
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"Zed 300", "Amy 900"})) << "in the order received";
    // Keeps the row objects themselves, so the comparisons below check that the same objects stay
    // in use in the same order, not just that the texts match.
    const std::vector<eng::SceneObject*> rows = panel->_bossRankList->UsingItems();
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RankSuccess(3));
    EXPECT_EQ(panel->_bossRankList->UsingItems(), rows) << "another ranking changes nothing";
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RankFail(1));
    EXPECT_EQ(panel->_bossRankList->UsingItems(), rows) << "a failed ranking keeps the rows";

    // Another tab shows; the second answer brings a boss push, whose refresh asks again.
    PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(UIAllianceInfo::InfoTabType::Message));
    ASSERT_FALSE(Shown(panel));
    EXPECT_TRUE(Ticking(panel)) << "hiding leaves the 1 s check running";
    // The tab still listens while hidden: this answer replaces the two rows with three, and the
    // state pushed with it reaches the card as 800 - 500 = 300.
    Ranks()->ReqUnionRankData(ERankType::RANK_TYPE_UNION_BOSS, nullptr);
    ASSERT_TRUE(Wait([&] { return Rows(panel).size() == 3; }));
    EXPECT_EQ(Rows(panel), (std::vector<std::string>{"Amy 950", "Zed 300", "Bob 10"}));
    EXPECT_EQ(TextOf(panel->_bossInfo->_txtHpValue.get()), "300/800") << "the pushed state";
    EXPECT_EQ(Record()->boss_state->loss_hp, 500);

    panel->Dispose();
    Ranks()->ReqUnionRankData(ERankType::RANK_TYPE_UNION_BOSS, nullptr);
    // The answer is awaited in the manager's own data, because the disposed tab gives no sign of
    // it. The manager then holds one entry while the tab keeps its three rows.
    ASSERT_TRUE(Wait([&] {
        const auto* list = Ranks()->GetRankDatas(ERankType::RANK_TYPE_UNION_BOSS);
        return list && list->size() == 1;
    }));
    EXPECT_EQ(Rows(panel).size(), 3u) << "a disposed tab no longer follows";
}

TEST_F(UIAllianceBossTest, TheDetailShowsTheRulesAndTheAwardsOpenWithACopyOfTheCardsBoss) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnDetail"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UINoticeDialog") != nullptr; }));
    auto* notice = dynamic_cast<UINoticeDialog*>(ShownDialog("UINoticeDialog"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_showParam.has_value());
    EXPECT_EQ(notice->_showParam->title, "T:wc_help_t");
    EXPECT_EQ(notice->_showParam->desc, "T:union_boss_tips1");
    // The notice is closed and a frame run before the next button on the card is pressed.
    notice->Dispose();
    h.Frame();

    ASSERT_TRUE(ui.Click(std::string(kCard) + "btnCheckAward"));
    ASSERT_TRUE(Until([&] { return ShownDialog("BossDamageAwardDialog") != nullptr; }));
    const auto* shown = ShownDialog("BossDamageAwardDialog")->Payload<UIAllianceBossInfo::BossInfo>();
    ASSERT_NE(shown, nullptr);
    // The addresses must differ, so that a later refresh of the card cannot change the data of an
    // open reward dialog. The fields checked below show that the content was carried over.
    EXPECT_NE(shown, &panel->_bossInfo->ShownInfo()) << "a copy";
    EXPECT_EQ(shown->group, 1);
    EXPECT_EQ(shown->endTime, panel->_bossInfo->ShownInfo().endTime);
    EXPECT_EQ(shown->bossName, "Lv 2 T:unit3005_name");
}

/// Boss 3005 without a player level, with three trait icons, one description and no names.
class UIAllianceShortBossTest : public UIAllianceBossTest {
protected:
    // The base set-up calls this before the login, so the shortened row is in the table when the
    // tab first opens. Its conditionArgs stop after the first entry, where a player level would
    // come second.
    [[nodiscard]] const char* BossRows() const override {
        return R"({"union_boss":{"1":{"2":{"groupId":1,"bossId":3005,"level":2,"conditionArgs":[1],)"
               R"("total_hp":800,"hp":1000,"extraData":{"icon":"a,,b","desc":"x"}}}}})";
    }
};

TEST_F(UIAllianceShortBossTest, ShortUnlockConditionAndTraitListsReadAsZeroOrEmptyWithTheTabShowing) {
    UIAllianceBoss* panel = OpenBossTab();
    ASSERT_NE(panel, nullptr);
    // Capturing has to begin before the tab is shown again, because the expected messages are
    // logged during that refresh.
    eng::test::LogCapture log;
    // One argument is treated differently from none: an empty list locks the tab, while a missing
    // second entry reads as level 0, which the level 6 alliance meets.
    Record()->boss_state->un_lock_args = {1};
    Reshow();
    EXPECT_EQ(panel->AllianceLimitLevel(), 0);
    EXPECT_TRUE(Shown(panel->_bossInfo.get()));
    EXPECT_FALSE(Shown(panel->_tip.get()));
    const auto& info = panel->_bossInfo->ShownInfo();
    EXPECT_EQ(info.playerLevelLimit, 0);
    std::vector<std::string> traits;
    for (const auto& t : info.attributeInfo) {
        traits.push_back(t.icon + "/" + t.desc + "/" + t.name);
    }
    // The icon list sets the number of traits: "a,,b" gives three, the middle one with an empty
    // icon. The single description goes to the first, and the missing descriptions and names stay
    // empty.
    EXPECT_EQ(traits, (std::vector<std::string>{"a/x/", "//", "b//"})) << "empty entries are kept";
    EXPECT_TRUE(log.Contains("unlock arguments"));
    EXPECT_TRUE(log.Contains("fewer trait texts"));
    EXPECT_TRUE(log.Contains("no player level"));
}

}  // namespace
}  // namespace wendle::test
