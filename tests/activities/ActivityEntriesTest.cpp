// The activity entry actions against the local server: what every registered id opens or asks
// for first, the pay-event, limited-hero, bandit and fund entries, the arena's two roads, and the
// return to the last battle's mode.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/LotteryMgr.h"
#include "activities/PayEventMgr.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/RankMgrPort.h"
#include "battle/pve/BattlePlayerMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "player/RedDotMgr.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeFunctionTree.h"
#include "ui/framework/UICommonTextDialog.h"

namespace wendle::test {
namespace {

// Sends activity ids through the port's Dispatch and reads the effect from three recorders: the
// dialogs opened, the function jumps asked for and the requests the local server counted. An entry
// opens its dialog at once, or sends a request whose answer opens it, or does nothing when its
// config is missing. The fixture logs in and fetches a first turn of activity configs; asking
// again moves the server's script on to the next turn, which is how the arena enters and leaves
// its display tail. The recorders fill up over a whole test, so most checks compare against a
// position noted beforehand.
constexpr const char* kConfigs = "game.getActivityConfig";

/// A function tree that also records the jumps asked of it.
class JumpingFunctions final : public FunctionMgrPort {
public:
    std::vector<int32_t> jumps;
    // Keeps the ids in the order asked and drops the arguments, so a test sees where a jump went
    // but not what it carried.
    void JumpFunc(int32_t funcID, const std::vector<std::any>&) override { jumps.push_back(funcID); }
};

// Stays empty in these tests: the last battle's mode is written straight into the manager instead.
struct ModeBattles final : BattleMgrPort {
    std::optional<int32_t> mode;
    std::optional<int32_t> BattleMode() override { return mode; }
};

class ActivityEntriesTest : public ::testing::Test {
protected:
    // The ports are installed before the login, so whatever it sets off already meets the fakes.
    // AskConfigs comes last because it needs both the connection and `mgr`.
    void SetUp() override {
        DialogsPort::Install(dialogs);
        FunctionMgrPort::Install(functions);
        BattleMgrPort::Install(battles);
        ActivityMgr::InstallPort();
        RankMgr::InstallPort();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(net.Start("activity-entries.json"));
        ASSERT_TRUE(net.LogIn());
        mgr = ActivityMgr::Instance();
        AskConfigs();
    }
    // The ports are global. The two managers installed through InstallPort are taken out as well,
    // so the next test starts without them.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        FunctionMgrPort::Install(nullptr);
        BattleMgrPort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
    }

    /// Asks for the next turn of configs and waits, bounded, for it to be stored.
    void AskConfigs() {
        // Noted before asking, so the helper works for whichever turn it is: in the arena test the
        // third call waits for a total of 3.
        const size_t sent = net.Sent(kConfigs);
        mgr->ReqActivityConfig(false);
        Settle(kConfigs, sent + 1);
    }
    /// Waits, bounded, until the server had `count` requests of `command` and none waits.
    void Settle(const char* command, size_t count) {
        // Matches the exact total, so one request too many fails just like a missing one. Waiting
        // until the command is no longer pending makes sure the reply was handled, not merely that
        // the request left.
        const TcpNetwork& wire = GameConnector::Instance()->Network();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(command) == count && !wire.IsWaittingMsg(command); })) << command;
    }
    /// The dialogs asked for since call `from`, as "open NAME", "open1 MESSAGE" or "tips TEXT".
    std::vector<std::string> Shown(size_t from = 0) const {
        std::vector<std::string> out;
        // `from` is a position among all recorded calls, whatever their kind, so tips and
        // questions count too.
        for (size_t i = from; i < dialogs->calls.size(); ++i) {
            const FakeDialogs::Call& c = dialogs->calls[i];
            // An open1 call starts with its title, so the message is the second text: "tip",
            // "oreswar_no_union", "btn_open" gives "open1 oreswar_no_union". The other kinds are
            // known by their first text, and a call without texts leaves the kind followed by a
            // space.
            const std::string what = c.kind == "open1" ? c.texts.at(1) : c.texts.empty() ? "" : c.texts[0];
            out.push_back(c.kind + " " + what);
        }
        return out;
    }

    eng::test::EngineHarness h;
    EchoTexts texts;
    // Refers to the harness and therefore has to come after it.
    LocalServerLogin net{h};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<JumpingFunctions> functions = std::make_shared<JumpingFunctions>();
    std::shared_ptr<ModeBattles> battles = std::make_shared<ModeBattles>();
    ActivityMgr* mgr = nullptr;
};

// One table serves two purposes: its ids, in order, must equal the registered ones, and each row
// is then dispatched. An entry registered without a row here, or moved, fails before the first
// dispatch.
TEST_F(ActivityEntriesTest, EveryIdOpensItsDialogOrSendsItsFirstRequest) {
    struct Case {
        int64_t id;
        std::vector<std::string> shown;  // right after the dispatch and its reply
        // Null means that no request is waited for. A row with neither dialog nor request checks
        // just that nothing opens.
        const char* request = nullptr;   // the first request, when the entry asks before it opens
        bool needwait = false;
    };
    const std::vector<Case> cases = {
        {10002, {"open UIHeroRecruitDialog"}},
        {1001, {"open UILevelRewardDialog"}},
        {1003, {"open UIMonthlyPassDialog"}},
        {1002, {"open UIVIPDailyDialog"}},
        {1005, {"open UIDailySaleDialog"}},
        {1004, {"open UICycleSaleDialog"}},
        {10001, {}, "game.getQuestConfig"},
        {10004, {}},  // no config of that kind: nothing asked
        {10008, {}},
        {10009, {}},
        {20111, {}},
        {10010, {"open UILimitStoreDialog"}},
        {1006, {"open UINewbieProtectionDialog"}},
        {1008, {"open UIActivationCodeDialog"}},
        {10005, {"open UIFirstPayDialog"}, nullptr, true},
        {10006, {"open UISixPayDialog"}},
        {20002, {"open UIArenaDialog"}, "game.getBattlePlayerList"},
        {20003, {"open UIArenaGlobalDialog"}, "game.getBattlePlayerList"},
        {20006, {}},  // no revenge ladder configured: nothing asked
        {20007, {}},
        {20008, {}},
        {20005, {"open UIDefenseDialog"}},
        {20004, {"open UIOresWarDialog"}, "union.MineMapData"},
        {20010, {"open UIOresWarDialog"}, "union.MineMapData"},
        {20009, {"open UActivitySSPVP"}},
        {2004, {"open UIActivityFund"}},
        {1011, {"open UIBPDialog"}},
        {3305, {"open UIDailySignDialog"}},
        {20040, {"open UINewYearSign"}},
        {20042, {"open UINewYearDraw"}},
        {20041, {"open UINewYearFight"}},
        {20301, {"open UICollectSymbol"}, nullptr, true},
        {20305, {"open1 oreswar_no_union"}},
        {20308, {"open UICommonTextDialog"}, nullptr, true},
        {20303, {"open UITimedCommanderStoreDialog"}},
        {20304, {"open UINianMainDialog"}},
    };
    std::vector<int64_t> ids;
    for (const Case& c : cases) {
        ids.push_back(c.id);
    }
    ASSERT_EQ(ActivityMgr::EntryIds(), ids) << "the registration order";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A second handler under the same id would run the entry twice and open its dialog twice.
        EXPECT_EQ(ActivityEventManager::Instance()->HandlerCount(c.id), 1u);
        const size_t from = dialogs->calls.size();
        // Counted afresh for each row because entries share commands: 20002 and 20003 both ask for
        // game.getBattlePlayerList, so the second of them waits for a total of 2.
        const size_t sent = c.request ? net.Sent(c.request) : 0;
        ActivityMgrPort::Current()->Dispatch(static_cast<int32_t>(c.id));
        if (c.request) {
            Settle(c.request, sent + 1);
            // The reply is in, but the dialog may follow a little later. The result is left
            // unchecked, since the comparison below shows what is missing; a row expecting no
            // dialog passes through at once.
            h.RunUntil([&] { return Shown(from).size() >= c.shown.size(); }, 60);
        }
        EXPECT_EQ(Shown(from), c.shown);
        // Looks at the first dialog of the row, and skips the check when none was recorded, so the
        // index stays in range.
        if (!c.shown.empty() && dialogs->calls.size() > from) {
            EXPECT_EQ(dialogs->calls[from].needwait, c.needwait);
        }
    }

    // An id nobody registered does nothing.
    const size_t before = dialogs->calls.size();
    ActivityMgrPort::Current()->Dispatch(424242);
    EXPECT_EQ(dialogs->calls.size(), before);
}

TEST_F(ActivityEntriesTest, PayEventsSetTheirTypeAndAskForTheQuestGroupOfTheirConfig) {
    ActivityMgrPort::Current()->Dispatch(10001);
    Settle("game.getQuestConfig", 1);
    EXPECT_EQ(PayEventMgr::Instance()->PayType(), 10001);
    // The group comes from the config found for the activity, not from the dispatched id: 10001 is
    // sent in and 10101 goes out.
    EXPECT_EQ(net.Body("game.getQuestConfig"), R"({"group":10101})");

    // Without a config of its kind the type is still set, and nothing is asked.
    ActivityMgrPort::Current()->Dispatch(10004);
    EXPECT_EQ(PayEventMgr::Instance()->PayType(), 10004);
    EXPECT_EQ(net.Sent("game.getQuestConfig"), 1u);
}

TEST_F(ActivityEntriesTest, TheLimitedHeroWaitsForTheAltarGuideThenPicksThePageByTheChoiceHero) {
    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(1);
    // Preset so that the early return can be seen: the tip must leave the type untouched.
    LotteryMgr::Instance()->SetClickingType(LotteryMgr::ELotteryClicking::NORMAL);
    mgr->OnLimitHero();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"tips gacha_text_19"}));
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), LotteryMgr::ELotteryClicking::NORMAL);

    GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(64);  // the altar guide alone is done
    mgr->OnLimitHero();
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), LotteryMgr::ELotteryClicking::CHOICE);
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"open UIHeroRecruitDialog"}));

    // Without the hero-of-choice activity, the limited page.
    std::vector<JCActivityData> noChoice;
    // The remaining configs are copied out first and handed back after the loop, so the stored map
    // is not rebuilt while it is being walked. The filter uses ActivityID(), not the map's key.
    for (const auto& [id, stored] : mgr->ServerActivity()) {
        JCActivityData c = stored;
        if (c.ActivityID() != 3100) {
            noChoice.push_back(c);
        }
    }
    ASSERT_TRUE(mgr->InitConfigFromServer(noChoice));
    mgr->OnLimitHero();
    // The limited page is chosen by the absence of 3100 alone; the guide state is the same as for
    // the choice page.
    EXPECT_EQ(LotteryMgr::Instance()->ClickingType(), LotteryMgr::ELotteryClicking::LIMIT);

    // The recruitment dialog also opens when a limited draw's config arrives.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::LimitLotterySuccess(false));
    // Position 0 is the tip, 1 and 2 are the dialogs of the two successful calls, so 3 is the one
    // the event opened.
    EXPECT_EQ(Shown(3), (std::vector<std::string>{"open UIHeroRecruitDialog"}));
}

TEST_F(ActivityEntriesTest, TheBanditEntryOutsideAnAllianceOpensTheAllianceOnlyFromItsButton) {
    mgr->OnNewYearBandit();
    ASSERT_EQ(dialogs->Of("open1").size(), 1u);
    EXPECT_EQ(dialogs->Of("open1")[0].texts, (std::vector<std::string>{"tip", "oreswar_no_union", "btn_open"}));
    // The two other answers are tried first, while it can still be shown that nothing was opened;
    // the confirming button follows.
    dialogs->calls[0].callback(DialogsPort::Button2);
    dialogs->calls[0].callback(DialogsPort::ButtonNone);
    EXPECT_TRUE(dialogs->Of("open").empty());
    dialogs->calls[0].callback(DialogsPort::Button1);
    ASSERT_EQ(dialogs->Of("open").size(), 1u);
    EXPECT_EQ(dialogs->Of("open")[0].texts[0], "UIAlliance");
    EXPECT_TRUE(dialogs->Of("open")[0].needwait);
}

TEST_F(ActivityEntriesTest, TheFundAndTheBackBuffCarryTheirContexts) {
    mgr->OnFund();
    mgr->OnNewYearBackBuff();
    const std::vector<FakeDialogs::Call> opened = dialogs->Of("open");
    ASSERT_EQ(opened.size(), 2u);
    ASSERT_TRUE(opened[0].context.has_value());
    // The cast needs the exact type: an id stored as a wider integer would throw here.
    EXPECT_EQ(std::any_cast<int32_t>(opened[0].context->customContex), 2004);
    ASSERT_TRUE(opened[1].context.has_value());
    // Refers into `opened`, which has to stay alive as long as `text` is read.
    const auto& text = std::any_cast<const CommonTextDialogData&>(opened[1].context->customContex);
    EXPECT_EQ(text.title, "activity_title_desc_3340");
    EXPECT_EQ(text.desc, "newyear_text_20308");
}

TEST_F(ActivityEntriesTest, TheArenaInItsTailShowsTheRankingAndOtherwiseTheOpponents) {
    // The rank type is set and read on the concrete manager, so the port is cast back to it. The
    // pointer is borrowed and good while the port stays installed.
    RankMgr* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
    ASSERT_NE(ranks, nullptr);
    // The rank type and the red dot start at values the dispatch has to change; otherwise the two
    // checks after it would prove nothing.
    ranks->ArenaRankType(ERankType::RANK_TYPE_BATTLE_ARENA);
    RedDotMgr::Instance()->UpdateRedDotInfo(10012, "base", 1);

    // The second turn of configs has the arena in its display tail.
    AskConfigs();
    ActivityMgrPort::Current()->Dispatch(20002);
    EXPECT_EQ(ranks->ArenaRankType(), ERankType::RANK_TYPE_BATTLE_ZONE_ARENA);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10012, "base"), 0);
    Settle("game.getRank", 1);
    // The request's type, 5, is also the one a reply must carry to open the ranking, as the bodies
    // further down show. Searching for single fields leaves the rest of the body open.
    EXPECT_NE(net.Body("game.getRank").find(R"("type":5)"), std::string::npos) << net.Body("game.getRank");
    EXPECT_NE(net.Body("game.getRank").find(R"("number":50)"), std::string::npos);
    ASSERT_TRUE(h.RunUntil([&] { return !dialogs->Of("open").empty(); }, 60));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"open UIArenaRankDialog"}));
    EXPECT_EQ(net.Sent("game.getBattlePlayerList"), 0u);

    // A missing reply, a refusal and a ranking of another type open nothing.
    const size_t from = dialogs->calls.size();
    mgr->OnRankSuccess(nullptr);
    // Each body breaks one condition: the first has the right type but a failure code, the second
    // succeeds with the wrong type.
    for (const char* body : {R"({"code":3,"data":{"type":5}})", R"({"code":0,"data":{"type":7}})"}) {
        auto reply = std::make_shared<CSTcpMsg>();
        reply->Rsp = CSTcpMsgRsp::Create("game.getRank", body);
        // Without this a body that failed to parse would open nothing either, and the check would
        // pass for the wrong reason.
        ASSERT_NE(reply->Rsp, nullptr);
        mgr->OnRankSuccess(reply);
    }
    EXPECT_EQ(dialogs->calls.size(), from);
    // The same good reply opens the ranking again while the arena is in its tail.
    auto good = std::make_shared<CSTcpMsg>();
    good->Rsp = CSTcpMsgRsp::Create("game.getRank", R"({"code":0,"data":{"type":5}})");
    // Shows that the silence above came from the replies and not from the arena's state.
    mgr->OnRankSuccess(good);
    EXPECT_EQ(Shown(from), (std::vector<std::string>{"open UIArenaRankDialog"}));

    // Out of the tail: the opponent list, whose arrival opens the arena.
    const size_t listed = dialogs->calls.size();
    AskConfigs();
    ActivityMgrPort::Current()->Dispatch(20002);
    Settle("game.getBattlePlayerList", 1);
    EXPECT_EQ(net.Body("game.getBattlePlayerList"), R"({"battleType":20002})");
    ASSERT_TRUE(h.RunUntil([&] { return Shown(listed).size() == 1; }, 60));
    EXPECT_EQ(Shown(listed), (std::vector<std::string>{"open UIArenaDialog"}));

    // Another battle type's list opens nothing.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::GetBattlePlayerSuccess(20004));
    // Still the one dialog from before: the handler compares the battle type the event carries.
    EXPECT_EQ(Shown(listed).size(), 1u);
}

// A mode leads back by a function jump, a dialog, a request that ends in a dialog, or not at all.
// The victory flag matters for the campaign: won, it jumps and opens the victory dialog; left by
// exit, it just jumps.
TEST_F(ActivityEntriesTest, TheHallReturnsToTheLastBattlesModeOnce) {
    struct Case {
        const char* name;
        int32_t mode;
        bool victory;
        std::vector<int32_t> jumps;
        std::vector<std::string> shown;
        const char* request = nullptr;
    };
    const std::vector<Case> cases = {
        {"won campaign", 50, true, {0}, {"open UIWarVictoryOver"}},
        {"campaign left by exit", 51, false, {0}, {}},
        {"defence", 20005, true, {}, {}},
        {"hero arena", 9, false, {}, {"open UINewHeroBattle"}},
        {"christmas", 20022, false, {10043}, {}},
        {"labour day", 20044, false, {10076}, {}},
        {"new year", 20041, false, {}, {"open UINewYearFight"}},
        {"arena", 20002, false, {}, {"open UIArenaDialog"}, "game.getBattlePlayerList"},
        {"ores war", 20004, false, {}, {"open UIOresWarDialog"}, "union.MineMapData"},
        {"cross-server pvp", 20009, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The jumps are cleared for each case, while the dialogs are told apart by position.
        functions->jumps.clear();
        const size_t from = dialogs->calls.size();
        const size_t sent = c.request ? net.Sent(c.request) : 0;
        mgr->SetLastBattleMode(c.mode);
        mgr->SetLastBattleVictory(c.victory);
        mgr->CheckLastBattleMode();
        // Checked before the reply is awaited: the mode is forgotten as soon as it is acted on, so
        // a second look during a pending request would find 0 too.
        EXPECT_EQ(mgr->LastBattleMode(), 0);
        if (c.request) {
            Settle(c.request, sent + 1);
            h.RunUntil([&] { return Shown(from).size() >= c.shown.size(); }, 60);
        }
        EXPECT_EQ(functions->jumps, c.jumps);
        EXPECT_EQ(Shown(from), c.shown);
        // Once: a second look finds nothing to restore.
        const size_t after = dialogs->calls.size();
        mgr->CheckLastBattleMode();
        EXPECT_EQ(dialogs->calls.size(), after);
    }
}

// Uninitialising ends the event subscriptions but leaves the id handlers, which are held by
// ActivityEventManager. The dispatch therefore still works, while the event that would open the
// arena dialog has no listener left.
TEST_F(ActivityEntriesTest, TheEntryActionsStayRegisteredAfterUninitialising) {
    mgr->Uninitialize();
    ActivityMgrPort::Current()->Dispatch(1001);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"open UILevelRewardDialog"}));
    // The subscriptions went: a list's arrival opens nothing any more.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::GetBattlePlayerSuccess(20002));
    EXPECT_EQ(Shown().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
