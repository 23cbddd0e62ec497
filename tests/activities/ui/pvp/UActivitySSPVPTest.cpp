// The cross-server PvP dialog against the local server: the rank request and the texts set at once, the score, tier,
// rewards and ranking of a rank reply, the quest claim, and the buttons that leave the dialog.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/pvp/PvpUiFixture.h"
#include "activities/ui/pvp/UActivitySSPVP.h"
#include "activities/ui/pvp/UISSPVPItem.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "player/RankMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Runs the PvP dialog against a local server session: the tables and texts are entered first, then
// the login and the activity configuration follow, and only then is the dialog opened. A rank
// reply travels from the server through the rank manager to the dialog, and the tests read the
// result from its widgets, its lists and the requests the server recorded. The rank manager and
// the dialog opener are reached through installed ports, which stay in place until they are
// replaced, so each test ends by removing both.
class UActivitySSPVPTest : public PvpUiTest {
protected:
    void SetUp() override {
        RankMgr::InstallPort();
        AddTable<JCNormal>(R"({"normal":{"straddlepvpdailycap":500}})");
        // Quest 5301 belongs to the activity's group 20009 and has one award, while 5201 belongs
        // to group 1 and has two. The number of rewards shown thus tells which quest the dialog
        // has picked.
        AddTable<JCQuest>(R"({"quest":{
            "5301":{"id":5301,"groupId":20009,"progress":10,"awards":[{"type":1,"id":1,"number":3}],
                    "extraData":{"subGroup":"1","index":"1"}},
            "5201":{"id":5201,"groupId":1,"progress":10,
                    "awards":[{"type":1,"id":1,"number":1},{"type":1,"id":2,"number":2}]}}})");
        // Both tiers contain 950, the end of the first and the start of the second, so a score of
        // exactly 950 shows which row wins.
        AddTable<JCRankReward>(R"({"rank_reward":{"31":[
            {"groupId":31,"rank":[900,950],"extraData":{"icon":"pvp_a","rankdesc":"tier_a"}},
            {"groupId":31,"rank":[950,1000],"extraData":{"icon":"pvp_b","rankdesc":"tier_b"}}]}})");
        texts.texts = {{"activity_20009_05", "{0}/{1}"}};
        ASSERT_TRUE(net.Start("activity-list.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        ActivityMgr::Instance()->ReqActivityConfig(false);
        // The dialog takes its timer and tier from this configuration, so the tests begin only
        // after the reply has delivered it.
        ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromType(20009) != nullptr; }));
        RankMgr* ranks = Ranks();
        ranks->ListenToReplies();
    }
    void TearDown() override {
        // Both ports are cleared after each test, including tests that never installed a fake for
        // the dialogs, so no test inherits another's objects.
        DialogsPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
    }

    // Gives null when the installed port is something other than a RankMgr, or when none is
    // installed.
    static RankMgr* Ranks() { return dynamic_cast<RankMgr*>(RankMgrPort::Current().get()); }
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    /// Opens the dialog and waits for its rank reply (the `n`-th one the server answers).
    UActivitySSPVP* OpenAnswered(size_t n) {
        mgr->OpenUI("UActivitySSPVP", nullptr, false);
        const bool answered = net.Pump([&] {
            UActivitySSPVP* d = mgr->Get<UActivitySSPVP>();
            // Being idle is also true before a request goes out, so the count of sent requests has
            // to reach n as well. The filled list shows that the reply has got as far as the
            // dialog.
            return d && d->IsShow() && net.Sent("game.getRank") >= n && Idle("game.getRank") && !d->ItemList().empty();
        });
        return answered ? mgr->Get<UActivitySSPVP>() : nullptr;
    }
    /// The texts a ranking row shows for each row of the list, through the row template.
    static std::vector<std::string> RowNames(UActivitySSPVP* dlg) {
        std::vector<std::string> out;
        ScrollViewFiller* list = In(dlg, "svfScrollView")->GetComponent<ScrollViewFiller>();
        UISSPVPItem* row = In(dlg, "UIRevengeWarItem")->GetComponent<UISSPVPItem>();
        for (int32_t i = 0; i < list->ItemsParams().Count(); ++i) {
            // One template row is filled with each entry in turn, and its name is read before the
            // next fill overwrites it. The result covers the whole list, whichever rows the scroll
            // view has on screen.
            row->SetFillParam(list->ItemsParams()[i], i);
            out.push_back(row->_txtName ? row->_txtName->text() : "<none>");
        }
        return out;
    }
    /// The label of "btnGet".
    static std::string Label(UActivitySSPVP* dlg) {
        const eng::Text* t = In(dlg, "btnGet")->GetComponentInChildren<eng::Text>(true);
        return t ? t->text() : "<none>";
    }
    static size_t ShownRewards(UActivitySSPVP* dlg) {
        size_t n = 0;
        for (const auto& item : dlg->RewardItems()) {
            // The condition groups as (item && active) ? 1 : 0, so a null entry adds nothing and
            // is never dereferenced.
            n += item && item->GameObject().ActiveSelf() ? 1 : 0;
        }
        return n;
    }

    LocalServerLogin net{h};
};

TEST_F(UActivitySSPVPTest, ShowingAsksForTheRankingAndSetsTheTimerAndTodaysScoreAtOnce) {
    mgr->OpenUI("UActivitySSPVP", nullptr, false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UActivitySSPVP>() && mgr->Get<UActivitySSPVP>()->IsShow(); }));
    UActivitySSPVP* dlg = mgr->Get<UActivitySSPVP>();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getRank") == 1; }));
    const std::string body = net.Body("game.getRank");
    // The parts are searched for one by one, so the order of the keys in the request does not
    // matter.
    for (const char* part : {R"("type":12)", R"("number":50)", R"("selfRank":true)", R"("isActivity":false)"}) {
        EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
    }
    // The 500 is the daily cap from the table entered in SetUp, and the slash comes from the
    // "{0}/{1}" text set there.
    EXPECT_EQ(TextIn(dlg, "txtIconCount"), "120/500");
    EXPECT_EQ(TextIn(dlg, "txtTitle"), "T:activity_20009_01");
    // The config began 60 s ago and runs 120 minutes and a tail of 30.
    const int64_t end = kNow - 60 + (120 + 30) * 60;
    // The end lies 150 minutes after a start 60 seconds ago, which leaves 9000 - 60 = 8940
    // seconds, or 2 hours 29 minutes.
    EXPECT_EQ(TextIn(dlg, "txtTimer"), "T:defense_title_10 " + Utility::ToDHM(static_cast<int32_t>(end - kNow)));
    // The end second itself still counts as running and shows zero time left. Only one second
    // later does the text change, so the comparison with the end is inclusive.
    Utility::SetServerTime(end);
    ASSERT_TRUE(Until([&] { return TextIn(dlg, "txtTimer") == "T:defense_title_10 " + Utility::ToDHM(0); }));
    Utility::SetServerTime(end + 1);
    EXPECT_TRUE(Until([&] { return TextIn(dlg, "txtTimer") == "T:pk2_t3"; }));
}

TEST_F(UActivitySSPVPTest, AReplyFillsScoreTierQuestAndRankingAndAClaimGoesToTheServer) {
    UActivitySSPVP* dlg = OpenAnswered(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->MineRank(), 950) << "the own row's 0 falls back to arena_rank_31";
    EXPECT_EQ(TextIn(dlg, "txtScore"), "950");
    // 950 fits both [900,950] and [950,1000], and the first match gives tier_a with icon pvp_a.
    EXPECT_EQ(TextIn(dlg, "txtRank"), "T:tier_a") << "a boundary score takes the first row in table order";
    ImageRefHelper* icon = In(dlg, "imgRank")->GetComponent<ImageRefHelper>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ResName(), "pvp_a");
    EXPECT_NE(icon->ResFullPath().find(UActivitySSPVP::kTierIconRoot), std::string::npos);
    EXPECT_FALSE(Shown(In(dlg, "imgArrow")));
    ASSERT_NE(dlg->CurMission(), nullptr);
    EXPECT_EQ(dlg->CurMission()->id, 5301);
    EXPECT_EQ(Label(dlg), "T:nationalday_act_text_25") << "state 1";
    EXPECT_EQ(ShownRewards(dlg), 1u);

    const std::vector<std::string> names = RowNames(dlg);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "<color=#61EB90>[S3]</color>p2");
    EXPECT_EQ(eng::StripRichText(names[1]), "[S4]<\u200Bb>x<\u200B/b>") << "another player's markup shows as text";

    ASSERT_TRUE(PressIn(dlg->GameObject(), "btnGet"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1 && Idle("game.receiveQuestReward"); }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find(R"("questId":5301)"), std::string::npos);
    // The answer to the claim and the change to state 2 are awaited separately, because the label
    // is only expected to turn once the quest has been updated.
    ASSERT_TRUE(net.Pump([&] { return dlg->CurMission() && dlg->CurMission()->CurState() == 2; }));
    EXPECT_TRUE(Until([&] { return Label(dlg) == "T:nationalday_act_text_26"; })) << "the update refreshes the button";
}

TEST_F(UActivitySSPVPTest, WithoutATierTheArrowAndTheFallbackQuestsRewardsShow) {
    UActivitySSPVP* dlg = OpenAnswered(1);
    ASSERT_NE(dlg, nullptr);
    // The dialog is closed and given two frames, so the second opening is a new showing that sends
    // its own rank request.
    dlg->Close();
    h.RunFrames(2);
    dlg = OpenAnswered(2);  // the second reply has the own score 150, below every tier
    ASSERT_NE(dlg, nullptr);
    // A filled list does not tell the first reply from the second, so the wait is for the new
    // score itself. With 150 below the lowest tier start of 900, no tier matches and the arrow
    // appears.
    ASSERT_TRUE(net.Pump([&] { return dlg->MineRank() == 150; }));
    EXPECT_TRUE(Shown(In(dlg, "imgArrow")));
    EXPECT_EQ(dlg->RewardList().size(), 2u) << "quest 5201's rewards";
    EXPECT_EQ(ShownRewards(dlg), 2u);
}

TEST_F(UActivitySSPVPTest, ARunningQuestWarnsAndAnotherRankTypesReplyRefreshesFromTheCache) {
    UActivitySSPVP* dlg = OpenAnswered(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->CurMission(), nullptr);
    // Sets the state on the dialog's own mission object to 0, running, so the press is judged by
    // it and no server reply is needed.
    dlg->CurMission()->CurState(0);
    ASSERT_TRUE(PressIn(dlg->GameObject(), "btnGet"));
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    bool warned = false;
    // The whole list is searched because other messages may have been shown before this one.
    for (const auto& [text, style] : PopupMessages()) {
        warned = warned || (text == "T:activity_20009_13" && style == EMessageTipsStyle::ERROR);
    }
    EXPECT_TRUE(warned);

    // Another screen's ranking: the dialog reads its own type's cached rows again.
    Ranks()->GetRankDatas(static_cast<ERankType>(UActivitySSPVP::kRankType))->pop_back();
    // The event carries type 5, not the dialog's own type. One cached row was removed just before,
    // so a list of two instead of three proves that the dialog read the cache again.
    CEventManager::FireEvent(EventSender(this), CEvent::RankSuccess(5));
    EXPECT_EQ(dlg->ItemList().size(), 2u);
}

TEST_F(UActivitySSPVPTest, BattleGoesToTheSeaMapAndRankRewardOpensTheTierTable) {
    auto dialogs = std::make_shared<FakeDialogs>();
    // The fake records what is opened through the port. The tests open the dialog through the
    // manager directly, so the press on the reward button gives the only recorded opening.
    DialogsPort::Install(dialogs);
    UActivitySSPVP* dlg = OpenAnswered(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnRankReward"));
    const auto opens = dialogs->Of("open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].texts, std::vector<std::string>{"UActivitySSPVPDesc"});
    ASSERT_TRUE(opens[0].context.has_value());
    EXPECT_EQ(opens[0].context->tabIndex, 20009);

    // The tap has to exist before the press, since it can only record events fired while it is
    // listening.
    EventTap<CEvent::BackHomeEvent> home;
    ASSERT_TRUE(ui.Click("btnBattle"));
    const auto fired = home.Of<CEvent::BackHomeEvent>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].TargetHome);
    EXPECT_TRUE(Until([&] { return !dlg->IsShow(); })) << "the top dialog closes";
}

TEST_F(UActivitySSPVPTest, WithoutAConfigurationTheTimerAndTierStayEmpty) {
    // Removes the configuration that SetUp waited for. The rank request does not depend on it, so
    // the dialog can still be opened and answered.
    ActivityMgr::Instance()->Clear();
    UActivitySSPVP* dlg = OpenAnswered(1);
    ASSERT_NE(dlg, nullptr);
    // Lets time pass for the countdown to run, so an unchanged text means nothing was written and
    // not that the check came too early.
    Run(1.5);
    EXPECT_EQ(TextIn(dlg, "txtTimer"), "txtTimer") << "the layout's own text";
    EXPECT_EQ(TextIn(dlg, "txtRank"), "txtRank");
    EXPECT_TRUE(Shown(In(dlg, "imgArrow")));
    EXPECT_EQ(TextIn(dlg, "txtScore"), "0") << "no activity type names the score variable";
}

}  // namespace
}  // namespace wendle::test
