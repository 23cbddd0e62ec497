// The stage-ladder manager against the in-process local server: the ladders' levels and rows
// from the login's variables, the player lists, the sweep with its lock, tip and callback, and
// the battle centre's day red dots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/pve/BattlePlayerMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "config/tables/JCStageLevel.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "PveTables.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Drives the stage-ladder manager through direct calls and game events, and pumps the connection
// until a reply, broadcast or time-out shows. The ladders are worked out from level variables in
// the player's info, so tests move them by writing a variable or by a server push. Player lists
// are cached per battle type and change only through replies, direct seeding or a login. The
// server follows the turns scripted in pve.json, so the order and number of requests matter.
constexpr const char* kListCmd = "game.getBattlePlayerList";
// Also the key under which the sweep takes and frees its screen lock.
constexpr const char* kSweepCmd = "game.sweepPve";

class BattlePlayerMgrServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pve::AddAllTables();
        ASSERT_TRUE(net.Start("pve.json"));
        // Plugged in before the login, so the manager sees the login reply.
        net.Plug<BattlePlayerMgr>();
        ASSERT_TRUE(net.LogIn());
        // Dropped turns time out sooner than the game's 5 s, so the tests wait less.
        GameConnector::Instance()->Settings().requestTimeOut = 1;
        mgr = BattlePlayerMgr::Instance();
    }

    // Type 20005 becomes the variable "pve_lev_20005_0". It is set locally, with no push from the
    // server.
    static void SetLevel(int type, int value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("pve_lev_" + std::to_string(type) + "_0", var);
    }

    // The player ids of a type's cached list; {-1} without a list.
    std::vector<int64_t> Ids(int type) const {
        const BattlePlayerMgr::MemberList* list = mgr->GetConfigFromType(type);
        // An empty list and no list are different answers, so the missing one is shown as {-1}.
        if (!list) {
            return {-1};
        }
        std::vector<int64_t> ids;
        for (const auto& m : *list) {
            ids.push_back(m ? m->playerId : 0);
        }
        return ids;
    }

    // The functions whose base red dot was refreshed, in order.
    template <class Tap>
    static std::vector<int32_t> Dots(const Tap& tap) {
        std::vector<int32_t> ids;
        for (const auto& e : tap.template Of<CEvent::RedDotRefresh>()) {
            if (e.redDotKey == "base") {
                ids.push_back(e.funcID);
            }
        }
        return ids;
    }

    // Declared before the login helper, which is built on it and has to be destroyed first.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    BattlePlayerMgr* mgr = nullptr;
};

TEST_F(BattlePlayerMgrServerTest, LaddersAnswerTheCurrentLevelAndItsRow) {
    struct Case {
        const char* what;
        int type;
        int value;  // 0: the login's variable (or none)
        bool passed;
        const char* level;
        int row;  // level of the current row; 0: none
        std::vector<int32_t> info;
    };
    // The shown level is capped at the last stage but not raised at the bottom: 11 reads "10/10",
    // while -3 reads "-3/10". The current row is held within 1 to 10 at both ends, so 0 and -3
    // give row 1. The 20008 row that keeps the login's value has to come before the one that
    // overwrites it.
    const Case cases[] = {
        {"no variable", 20022, 0, false, "1/10", 1, {1, 10}},
        {"past the last stage", 20006, 0, true, "10/10", 10, {10, 10}},
        {"at the last stage", 20007, 0, false, "10/10", 10, {10, 10}},
        {"at 0", 20008, 0, false, "0/10", 1, {0, 10}},
        {"at -3", 20008, -3, false, "-3/10", 1, {-3, 10}},
        {"no stages", 20010, 0, false, "Error!!", 0, {}},
        {"unknown type", 20099, 0, false, "Error!!", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.value != 0) {
            SetLevel(c.type, c.value);
        }
        // A ladder is passed only when its variable is above the last stage: 11 of 10 is passed,
        // 10 of 10 is not, and a ladder without stages never is.
        EXPECT_EQ(mgr->CheckRevengePass(c.type), c.passed);
        EXPECT_EQ(mgr->GetPVELevel(c.type), c.level);
        EXPECT_EQ(mgr->GetPVEInfo(c.type), c.info);
        const PVEStageData* row = mgr->GetPVEStageConfigNow(c.type);
        if (c.row == 0) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(mgr->GetPVELevelTitle(c.type), "Error!!");
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->level, c.row);
            EXPECT_EQ(row->group, c.type);
            EXPECT_EQ(mgr->GetPVELevelTitle(c.type), std::to_string(c.info[0]));
        }
    }
    EXPECT_EQ(mgr->GetPVELevelNow(20022), 1) << "1 without the variable";
    EXPECT_EQ(mgr->GetRevengeVar(20022), nullptr);
    ASSERT_NE(mgr->GetRevengeVar(20006), nullptr);
    // The raw variable is not capped, so it reads 11 where the level text above says 10.
    EXPECT_EQ(mgr->GetRevengeVar(20006)->value, 11);

    // Without the player's record there is no current row.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = nullptr;
    // Both types have rows, so the null comes from the missing record alone.
    EXPECT_EQ(mgr->GetPVEStageConfigNow(20006), nullptr);
    EXPECT_EQ(mgr->GetPVEDefenseConfigNow(20005), nullptr);
}

TEST_F(BattlePlayerMgrServerTest, TheDefenceLadderReadsTheSameVariableOverItsOwnRows) {
    EXPECT_EQ(mgr->GetPVEDefenseLevel(20005), "1/3");
    ASSERT_NE(mgr->GetPVEDefenseConfigNow(20005), nullptr);
    EXPECT_EQ(mgr->GetPVEDefenseConfigNow(20005)->level, 1);
    BattleMgr::InstallPorts();
    // Compares pointers, so the session has to hand out the very same row and not an equal copy.
    EXPECT_EQ(BattleSessionPort::Current()->PVEDefenseConfigNow(20005), mgr->GetPVEDefenseConfigNow(20005))
        << "the simulation reads the row through the session";
    EXPECT_FALSE(mgr->CheckDefensePass(20005));
    // One above the three defence rows: the ladder is passed, the text, info and row stay at 3,
    // and GetPVEDefenseNow returns the plain 4.
    SetLevel(20005, 4);
    EXPECT_TRUE(mgr->CheckDefensePass(20005));
    EXPECT_EQ(mgr->GetPVEDefenseLevel(20005), "3/3");
    EXPECT_EQ(mgr->GetPVEDefenseInfo(20005), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(mgr->GetPVEDefenseConfigNow(20005)->level, 3);
    EXPECT_EQ(mgr->GetPVEDefenseNow(20005), 4);
    EXPECT_EQ(mgr->GetPVEDefenseConfigNow(20006), nullptr) << "a type without defence rows";
    EXPECT_EQ(mgr->GetPVEDefenseLevel(20006), "Error!!");
    EXPECT_TRUE(mgr->GetPVEDefenseInfo(20006).empty());
    EXPECT_FALSE(mgr->CheckDefensePass(20006));
    ASSERT_NE(mgr->GetPVEDefenseConfigs(20005), nullptr);
    EXPECT_EQ(mgr->GetPVEDefenseConfigs(20005)->size(), 3u);
    // The two row sets are separate: 20005 has defence rows and no stage rows, and 20006 the
    // reverse.
    EXPECT_EQ(mgr->GetPVEStageConfigs(20005), nullptr);
}

TEST_F(BattlePlayerMgrServerTest, ListRepliesStoreOnlyTheirTypeAndAnnounceIt) {
    using Tap = EventTap<CEvent::GetBattlePlayerSuccess>;
    // The seeds make a change visible: 20006 starts with one default member of id 0, which its
    // reply replaces by 73, and 20007 starts empty and has to stay so throughout.
    mgr->InitConfigFromServer(20006, {std::make_shared<CJsonPlayerBattle>()});
    mgr->InitConfigFromServer(20007, {});
    struct Turn {
        const char* what;  // the server's turn
        int asked;
        size_t announced;  // GetBattlePlayerSuccess events
        std::vector<int64_t> t20002, t20003, t20006;
    };
    // The lists carry over from row to row. A success without members is still announced but
    // stores nothing, and the three failing turns leave the list for 20002 as it was, so asking
    // again does not drop it.
    const Turn turns[] = {
        {"code 0 for 20002", 20002, 1, {71, 72}, {-1}, {0}},
        {"code 0 for 20006", 20006, 1, {71, 72}, {-1}, {73}},
        {"code 0 for 1", 1, 1, {71, 72}, {-1}, {73}},
        {"code 0 without members", 20003, 1, {71, 72}, {-1}, {73}},
        {"1006", 20002, 0, {71, 72}, {-1}, {73}},
        {"code 7", 20002, 0, {71, 72}, {-1}, {73}},
        {"a dropped turn", 20002, 0, {71, 72}, {-1}, {73}},
    };
    size_t sent = 0;
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.what);
        Tap tap;
        bool done = false;
        // The connection's own broadcast arrives after the manager's handler: it marks the end.
        CEventOwner watcher;
        // Registered before the request goes out, so the broadcast cannot be missed.
        CEventManager::RegEventHandler<CMessageEvent::MsgEventBattlePlayList>(
            &watcher, [&](const EventSender&, const CMessageEvent::MsgEventBattlePlayList&) { done = true; });
        mgr->ReqBattlePlayerList(t.asked);
        ASSERT_TRUE(net.Pump([&] { return done; }));
        // The handler refers to `done`, a local of this pass, so it has to be gone before the pass
        // ends.
        CEventManager::UnregEventHandler(&watcher);
        EXPECT_EQ(net.Sent(kListCmd), ++sent);
        EXPECT_EQ(net.Body(kListCmd, sent - 1), "{\"battleType\":" + std::to_string(t.asked) + "}");
        ASSERT_EQ(tap.Count<CEvent::GetBattlePlayerSuccess>(), t.announced);
        if (t.announced) {
            EXPECT_EQ(tap.Of<CEvent::GetBattlePlayerSuccess>()[0].battleType, t.asked);
        }
        EXPECT_EQ(Ids(20002), t.t20002);
        EXPECT_EQ(Ids(20003), t.t20003);
        EXPECT_EQ(Ids(20006), t.t20006);
        EXPECT_EQ(Ids(20007), std::vector<int64_t>{}) << "another type keeps its list";
        // Type 1 has no list until its own reply, which is the third turn.
        EXPECT_EQ(Ids(1), sent >= 3 ? std::vector<int64_t>{74} : std::vector<int64_t>{-1});
    }
}

// Only one list request may be out at a time: the second is neither sent nor queued, so type 20006
// still has no list after the first reply.
TEST_F(BattlePlayerMgrServerTest, ARequestWhileOneWaitsIsDropped) {
    mgr->ReqBattlePlayerList(20002);
    mgr->ReqBattlePlayerList(20006);
    ASSERT_TRUE(net.Pump([&] { return mgr->GetConfigFromType(20002) != nullptr; }));
    EXPECT_EQ(net.Sent(kListCmd), 1u);
    EXPECT_EQ(mgr->GetConfigFromType(20006), nullptr);
}

TEST_F(BattlePlayerMgrServerTest, ASweepShowsItsRewardsAndCallsBackOnlyOnSuccess) {
    std::vector<int> called;
    // Builds a callback tagged with a number, so the record shows which sweep was answered. The
    // number is copied, while the record is shared by reference and outlives the pumping.
    auto callback = [&called](int n) {
        return [&called, n](const std::shared_ptr<CSTcpMsg>&) { called.push_back(n); };
    };

    mgr->ReqSweepPve(20005, callback(1));
    // The lock is taken inside the request itself, before anything is pumped.
    ASSERT_EQ(locks->added.size(), 1u);
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{kSweepCmd, 5.0F}));
    // The reply runs the callback and a separate push moves the ladder, so both are awaited.
    ASSERT_TRUE(net.Pump([&] { return !called.empty() && mgr->CheckDefensePass(20005); }));
    EXPECT_EQ(called, std::vector<int>{1});
    EXPECT_EQ(net.Body(kSweepCmd), R"({"group":20005})");
    EXPECT_EQ(locks->removed, std::vector<std::string>{kSweepCmd});
    EXPECT_NE(UIPopupTips::tips().find(" x500, "), std::string::npos) << UIPopupTips::tips();
    // The last reward ends the text, with no separator after it.
    EXPECT_EQ(UIPopupTips::tips().substr(UIPopupTips::tips().size() - 3), " x3");
    EXPECT_EQ(mgr->GetPVEDefenseLevel(20005), "3/3") << "the push moved the ladder";

    // A failure frees the lock and calls nothing, and so does a time-out.
    for (size_t removed : {2u, 3u}) {
        mgr->ReqSweepPve(20005, callback(static_cast<int>(removed)));
        // One removal came from the successful sweep, so the next two turns bring the count to 2
        // and then 3; the same number tags the callback that must not run.
        ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == removed; }));
        EXPECT_EQ(called, std::vector<int>{1});
    }
    // All three went out, so a failed sweep does not hold back the next one.
    EXPECT_EQ(net.Sent(kSweepCmd), 3u);
}

TEST_F(BattlePlayerMgrServerTest, TheEntriesGetTheirDayDotsInOrder) {
    using Tap = EventTap<CEvent::RedDotRefresh>;
    {
        Tap tap;
        CEventManager::FireEvent(EventSender(this), CEvent::FunctionUnlock(10010, true));
        EXPECT_TRUE(Dots(tap).empty()) << "another function touches no dot";
    }
    {
        Tap tap;
        CEventManager::FireEvent(EventSender(this), CEvent::FunctionUnlock(10008, true));
        // Unlocking one of the four entries refreshes all four in a fixed order, not just the one
        // named in the event.
        EXPECT_EQ(Dots(tap), (std::vector<int32_t>{10006, 10007, 10008, 10009}));
    }
    {
        Tap tap;
        mgr->OnFunctionUnlock(10006);
        EXPECT_EQ(Dots(tap).size(), 4u);
    }
}

TEST_F(BattlePlayerMgrServerTest, TheRevengeTypeOutlivesALoginWhichDropsTheLists) {
    EXPECT_EQ(mgr->RevengeType(), 20006);
    EXPECT_EQ(mgr->RevengeTypeRank(), 20006);
    mgr->SetRevengeType(20008);
    mgr->SetRevengeTypeRank(20007);
    // Even an empty list gives a non-null pointer, which is enough to see later whether the lists
    // were dropped.
    mgr->InitConfigFromServer(20002, {});
    using Tap = EventTap<CEvent::RedDotRefresh>;
    Tap tap;
    // A reply without the player's record changes nothing.
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin_Data>();
    mgr->InitByLogin(login);
    EXPECT_NE(mgr->GetConfigFromType(20002), nullptr);
    EXPECT_TRUE(Dots(tap).empty());

    // An empty player record is enough: its presence alone makes the login drop the lists and
    // refresh the dots, while both revenge types stay as set.
    login->data->player = std::make_shared<CJsonPlayer>();
    mgr->InitByLogin(login);
    EXPECT_EQ(mgr->GetConfigFromType(20002), nullptr);
    EXPECT_EQ(mgr->RevengeType(), 20008);
    EXPECT_EQ(mgr->RevengeTypeRank(), 20007);
    // The same tap saw nothing from the first login, so these four refreshes belong to the second.
    EXPECT_EQ(Dots(tap), (std::vector<int32_t>{10006, 10007, 10008, 10009}));
}

TEST_F(BattlePlayerMgrServerTest, ThePlayerModelReadsTheRevengeTypeAndItsStage) {
    BattlePlayerMgr::InstallPort();
    mgr->SetRevengeType(20007);
    EXPECT_EQ(BattlePlayerPort::Current()->RevengeType(), 20007);
    const auto row = BattlePlayerPort::Current()->GetPVEStageConfigNow(20007);
    ASSERT_TRUE(row);
    // The login leaves 20007 at its last stage, so the row behind the port is level 10.
    EXPECT_EQ(row->level, 10);
    EXPECT_EQ(row->limit, std::vector<int32_t>{10});
    // A ladder without stages comes back through the port as an empty result.
    EXPECT_FALSE(BattlePlayerPort::Current()->GetPVEStageConfigNow(20010));
    // Takes the port out so that later tests do not find it installed.
    BattlePlayerPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
