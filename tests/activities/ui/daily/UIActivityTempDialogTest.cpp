// The activity test panel against the local server: the config request when shown, the buttons that open their
// dialogs by name, the arena's opponent list and ranking before its dialog, the limited lottery's config, the ore
// war's map, and the replies of other requesters while the panel is shown.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/daily/UIActivityTempDialog.h"
#include "activities/ui/heroes/UILimitLotteryHeroDialog.h"
#include "app/ports/RankMgrPort.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle::test {
namespace panel {

// Stand-ins for the dialogs of other screen libraries, registered under their names only while none is.
#define WENDLE_PANEL_STAND_IN(NAME)                                                                    \
    class NAME final : public CGameUI {                                                                \
    public:                                                                                            \
        [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; } \
    }

WENDLE_PANEL_STAND_IN(UIHeroAltarDialog);
WENDLE_PANEL_STAND_IN(UIVIPDailyDialog);
WENDLE_PANEL_STAND_IN(UIRevengeWarDialog);
WENDLE_PANEL_STAND_IN(UIArenaDialog);
WENDLE_PANEL_STAND_IN(UIArenaGlobalDialog);
WENDLE_PANEL_STAND_IN(UIDefenseDialog);
WENDLE_PANEL_STAND_IN(UIOresWarDialog);

#undef WENDLE_PANEL_STAND_IN

// Keeps an existing registration, which also makes repeated calls harmless: SetUp runs for each
// test, and later calls find the name already taken. The "Test/" prefix is part of the registered
// path, while lookups use the bare name.
template <class T>
void StandIn(const char* name) {
    if (!DialogRegistry::Find(name)) {
        DialogRegistry::Register<T, CGameUI>(std::string("Test/") + name, true, eng::WidgetTable({"btnClose"}));
    }
}

inline void RegisterStandIns() {
    StandIn<UIHeroAltarDialog>("UIHeroAltarDialog");
    StandIn<UIVIPDailyDialog>("UIVIPDailyDialog");
    StandIn<UIRevengeWarDialog>("UIRevengeWarDialog");
    StandIn<UIArenaDialog>("UIArenaDialog");
    StandIn<UIArenaGlobalDialog>("UIArenaGlobalDialog");
    StandIn<UIDefenseDialog>("UIDefenseDialog");
    StandIn<UIOresWarDialog>("UIOresWarDialog");
}

}  // namespace panel

namespace {

class ActivityTempDialogTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        panel::RegisterStandIns();
        // Makes the real RankMgr the one behind RankMgrPort; the ranking test casts the current
        // port back to it.
        RankMgr::InstallPort();
        ASSERT_TRUE(net.Start("daily-claims.json"));
        ASSERT_TRUE(net.LogIn());
        // The manager is a singleton, so a limited config fetched by an earlier test would make
        // the lottery button skip its request.
        LotteryMgr::Instance()->Clear();
    }
    void TearDown() override { RankMgrPort::Install(nullptr); }

    /// Opens the panel by its name and waits for the configs it asks for.
    UIActivityTempDialog* Show() {
        mgr->OpenUI("UIActivityTempDialog", nullptr, false);
        Until([this] { return mgr->Get<UIActivityTempDialog>() && mgr->Get<UIActivityTempDialog>()->IsShow(); }, 10);
        EXPECT_TRUE(Answered("game.getActivityConfig"));
        return mgr->Get<UIActivityTempDialog>();
    }
    // The count guards against passing before the request has gone out. Once a command has been
    // answered this stays true, so a second request of the same command needs its own check on the
    // count.
    bool Answered(const char* command) {
        return net.Pump([this, command] {
            return net.Sent(command) > 0 && !GameConnector::Instance()->Network().IsWaittingMsg(command);
        });
    }
    /// Waits, bounded, for `name` to show; some open only on a reply, so this waits for the traffic too.
    bool Opens(const char* name) {
        return net.Pump([this, name] { return mgr->Get(name) && mgr->Get(name)->IsShow(); });
    }
    /// Closes the dialog open under `name` and lets the frame end destroy it.
    void Dismiss(const char* name) {
        if (CGameUI* d = mgr->Get(name)) {
            d->Dispose();
        }
        // Dispose alone is not enough: the dialog leaves the manager at the end of a frame, and a
        // later Opens or NoneOpen must not find the old one.
        h.Frame(kDt);
    }
    // Stricter than a check for visible dialogs: one that exists but is hidden also counts as
    // open.
    bool NoneOpen(const std::vector<const char*>& names) {
        for (const char* name : names) {
            if (mgr->Get(name)) {
                return false;
            }
        }
        return true;
    }

    LocalServerLogin net{h};
    // The dialogs whose opening depends on a reply or on loaded data, which makes them the ones a
    // stray event could open.
    const std::vector<const char*> waitedFor = {"UILimitLotteryHeroDialog", "UIArenaDialog", "UIArenaGlobalDialog",
                                                "UIOresWarDialog", "UIRevengeWarDialog"};
};

TEST_F(ActivityTempDialogTest, ShowingAsksForTheActivityConfigsAndTheReplyOpensNothing) {
    ASSERT_NE(Show(), nullptr);
    EXPECT_EQ(net.Sent("game.getActivityConfig"), 1u);
    // Shows that the reply was really stored, so the absence of dialogs below is not just a lost
    // reply.
    EXPECT_NE(ActivityMgr::Instance()->GetConfigFromType(UIActivityTempDialog::kArena), nullptr);
    Run(0.2);
    EXPECT_TRUE(NoneOpen(waitedFor));
    EXPECT_EQ(mgr->Get("UIActNewCenter"), nullptr);
}

TEST_F(ActivityTempDialogTest, EachPlainButtonOpensItsDialogByName) {
    struct Case {
        int32_t button;
        const char* dialog;
    };
    const Case cases[] = {
        {2, "UIActivationCodeDialog"},    {3, "UIMonthlyPassDialog"}, {4, "UIDailySaleDialog"},
        {5, "UIFirstPayDialog"},          {6, "UILimitStoreDialog"},  {9, "UIHeroAltarDialog"},
        {10, "UILevelRewardDialog"},      {11, "UIVIPDailyDialog"},   {12, "UICycleSaleDialog"},
        {13, "UINewbieProtectionDialog"}, {14, "UIPayEventDialog"},   {16, "UIDefenseDialog"},
    };
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The path names the panel, so the press cannot go to a widget of the same name in another
        // dialog.
        ASSERT_TRUE(ui.Click("UIActivityTempDialog/btn" + std::to_string(c.button)));
        EXPECT_TRUE(Opens(c.dialog));
        // Each dialog is removed before the next press, leaving the panel on its own again.
        Dismiss(c.dialog);
    }
    // The defence dialog also asks for its opponents.
    ASSERT_TRUE(Answered("game.getBattlePlayerList"));
    EXPECT_EQ(net.Body("game.getBattlePlayerList"), R"({"battleType":20004})");
}

TEST_F(ActivityTempDialogTest, TheArenaButtonsAskForTheRankingOnlyWhenItIsNotFreshAndItsReplyOpensTheArena) {
    // The hall's ranking refresh: ranking 5 is loaded now, ranking 6 never was.
    RankMgr* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
    // The test needs the real manager for InitAndUpdateRankData and GetRankDatas.
    ASSERT_NE(ranks, nullptr);
    ranks->InitAndUpdateRankData();
    // Waits for the data and for the end of the request. Going on earlier could leave the refresh
    // in flight, and its request or reply would then mix with the ones counted below.
    ASSERT_TRUE(net.Pump([this, ranks] {
        return ranks->GetRankDatas(static_cast<ERankType>(UIActivityTempDialog::kArenaRank)) &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank");
    }));
    // Requests made by the refresh itself. The next ranking request has this number as its index,
    // so its body can be read without knowing how many came before.
    const size_t refreshed = net.Sent("game.getRank");
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);

    // The cross-server arena: its list, then ranking 6, whose reply opens its dialog.
    ASSERT_TRUE(ui.Click("btn15"));
    ASSERT_TRUE(Answered("game.getBattlePlayerList"));
    EXPECT_EQ(net.Body("game.getBattlePlayerList"), R"({"battleType":20003})");
    // Exactly one more request: ranking 6 has no data yet, so the arena cannot rely on a fresh
    // copy.
    ASSERT_TRUE(net.Pump([this, refreshed] { return net.Sent("game.getRank") == refreshed + 1; }));
    EXPECT_NE(net.Body("game.getRank", refreshed).find(R"("type":6)"), std::string::npos)
        << net.Body("game.getRank", refreshed);
    ASSERT_TRUE(Opens("UIArenaGlobalDialog"));
    Dismiss("UIArenaGlobalDialog");

    // The arena: its list is asked for again, its ranking is fresh, so nothing more is sent and nothing opens.
    ASSERT_TRUE(ui.Click("btn7"));
    // Answered would pass at once here because of the list fetched for btn15, so the test waits
    // for the second request by count and then reads body 1.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.getBattlePlayerList") == 2; }));
    EXPECT_EQ(net.Body("game.getBattlePlayerList", 1), R"({"battleType":20002})");
    ASSERT_TRUE(Answered("game.getBattlePlayerList"));
    Run(0.3);
    // Unchanged since btn15: ranking 5 was loaded by the refresh. With no ranking reply there is
    // no event to open the arena.
    EXPECT_EQ(net.Sent("game.getRank"), refreshed + 1);
    EXPECT_TRUE(NoneOpen(waitedFor));
}

TEST_F(ActivityTempDialogTest, WithoutWhatTheyNeedTheArenaLotteryAndRevengeButtonsSendNothing) {
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);
    // Emptied after Show, since the config reply it waits for would fill them again.
    SetConfigs({});
    // In this order: the arena, the cross-server arena, the limited lottery and the revenge war.
    for (const char* button : {"btn7", "btn15", "btn1", "btn8"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ui.Click(button));
    }
    Run(0.3);
    EXPECT_EQ(net.Sent("game.getBattlePlayerList"), 0u);
    EXPECT_EQ(net.Sent("game.getLotteryConfig"), 0u);
    EXPECT_EQ(net.Sent("game.getPlayerData"), 0u) << "no revenge ladder: no opponent is asked for";
    EXPECT_TRUE(NoneOpen(waitedFor));
}

TEST_F(ActivityTempDialogTest, TheLotteryButtonFetchesTheLimitedConfigOnceAndThenOpensTheLotteryAtOnce) {
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);
    // The precondition for the first press to send a request; without it the count of 1 at the end
    // would prove nothing.
    ASSERT_FALSE(LotteryMgr::Instance()->LimitSuccess());
    ASSERT_TRUE(ui.Click("btn1"));
    ASSERT_TRUE(Answered("game.getLotteryConfig"));
    EXPECT_EQ(net.Body("game.getLotteryConfig"), R"({"group":10002})");
    ASSERT_TRUE(Opens("UILimitLotteryHeroDialog"));
    auto* lottery = mgr->Get<UILimitLotteryHeroDialog>();
    ASSERT_NE(lottery, nullptr);
    EXPECT_EQ(lottery->heroID(), 1101);
    Dismiss("UILimitLotteryHeroDialog");
    ASSERT_TRUE(ui.Click("btn1"));
    ASSERT_TRUE(Opens("UILimitLotteryHeroDialog"));
    // Still the one request from the first press: the second dialog opened from the config already
    // held by LotteryMgr.
    EXPECT_EQ(net.Sent("game.getLotteryConfig"), 1u);
}

TEST_F(ActivityTempDialogTest, TheOreWarButtonOpensTheOreWarOnItsMap) {
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(ui.Click("btn17"));
    // The map is requested first, and the dialog is expected once its reply has arrived.
    ASSERT_TRUE(Answered("union.MineMapData"));
    EXPECT_NE(net.Body("union.MineMapData").find(R"("group":20004)"), std::string::npos)
        << net.Body("union.MineMapData");
    ASSERT_TRUE(Opens("UIOresWarDialog"));
}

TEST_F(ActivityTempDialogTest, RepliesOfOtherRequestersOpenTheirDialogsOnlyWhileThePanelShows) {
    UIActivityTempDialog* d = Show();
    ASSERT_NE(d, nullptr);
    // Its address serves as the event's sender, so the events come from something other than the
    // panel or a request it made.
    const int other = 0;
    CEventManager::FireEvent(EventSender(&other), CEvent::RankSuccess(UIActivityTempDialog::kArenaRank));
    ASSERT_TRUE(Opens("UIArenaDialog"));
    Dismiss("UIArenaDialog");
    CEventManager::FireEvent(EventSender(&other), CEvent::RankSuccess(UIActivityTempDialog::kArenaGlobalRank));
    ASSERT_TRUE(Opens("UIArenaGlobalDialog"));
    Dismiss("UIArenaGlobalDialog");
    // Neither of the panel's two rankings, so the event must be ignored even though the panel is
    // showing.
    CEventManager::FireEvent(EventSender(&other), CEvent::RankSuccess(7));  // another ranking
    Run(0.1);
    EXPECT_TRUE(NoneOpen(waitedFor));

    ASSERT_TRUE(ui.Click("btnClose"));
    // The events below must arrive after the panel has finished closing, otherwise it would still
    // be entitled to open dialogs.
    ASSERT_TRUE(Until([d] { return !d->IsShow(); }));
    CEventManager::FireEvent(EventSender(&other), CEvent::RankSuccess(UIActivityTempDialog::kArenaRank));
    // Marked as successful, so a closed panel is the reason that no lottery opens, not a failed
    // fetch.
    CEvent::LimitLotterySuccess lottery;
    lottery.success = true;
    CEventManager::FireEvent(EventSender(&other), lottery);
    Run(0.2);
    EXPECT_TRUE(NoneOpen(waitedFor));
}

}  // namespace
}  // namespace wendle::test
