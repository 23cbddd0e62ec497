// The traffic ledger's account of a loopback connection: each message and each end on its way, a client paused for
// its frames, and the loop bounds the test pump keeps on top of it.
#include <cstdint>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/net/NetIo.h"
#include "engine/net/TrafficLedger.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace eng::test {
namespace {

using LedgerState = TrafficLedger::State;

/// One connection the ledger tracks, by ports no real socket of the process has; both its ends are ended at
/// teardown, so the ledger holds nothing of it for the next test.
class TrafficLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TrafficLedger::Enable(true);
        ASSERT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << TrafficLedger::Describe();
        TrafficLedger::ServerOpened(link);
        ASSERT_TRUE(TrafficLedger::ClientOpened(link));
    }
    void TearDown() override {
        TrafficLedger::ServerClosed(link);
        TrafficLedger::ClientClosed(link);
        EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << TrafficLedger::Describe();
    }

    TrafficLedger::Link link{101, 102};
};

TEST_F(TrafficLedgerTest, EachMessageAndEachEndIsOnItsWayUntilTheOtherSideHasIt) {
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << "both open, nothing sent";
    TrafficLedger::SetClientQueued(link, 1);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "a request queued";
    TrafficLedger::ClientWrote(link);
    TrafficLedger::SetClientQueued(link, 0);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "written, not read";
    TrafficLedger::SetServerQueued(link, 1);  // the reply, queued before the request counts as read
    TrafficLedger::ServerRead(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "the reply queued";
    TrafficLedger::ServerWrote(link);
    TrafficLedger::SetServerQueued(link, 0);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "the reply written, not read";
    TrafficLedger::ClientRead(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);

    // The client's end is on its way until the server has seen it.
    TrafficLedger::ClientClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy);
    TrafficLedger::ServerClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);
    EXPECT_EQ(TrafficLedger::Describe().find("101->102"), std::string::npos) << "both ends ended: dropped";

    // The same ports again are a new connection; the server's end is on its way until the client has seen it.
    TrafficLedger::ServerOpened(link);
    ASSERT_TRUE(TrafficLedger::ClientOpened(link));
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << "nothing of the old connection's counts is left";
    TrafficLedger::ServerClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy);
    EXPECT_NE(TrafficLedger::Describe().find("101->102 server ended, client open"), std::string::npos)
        << TrafficLedger::Describe();
    TrafficLedger::ClientClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);
}

// A client reading nothing until its frames take what it holds sees the server's end only after those frames: a
// flood the server ends would otherwise hold every frame for the whole settle time.
TEST_F(TrafficLedgerTest, AServersEndBehindAPausedClientWaitsOnFramesNotOnTheNetwork) {
    for (int i = 0; i < 3; ++i) {
        TrafficLedger::ServerWrote(link);
    }
    TrafficLedger::ClientRead(link);
    TrafficLedger::SetClientPaused(link, true);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << "the unread messages wait on frames";
    TrafficLedger::ServerClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet) << "so does the end behind them";
    TrafficLedger::SetClientQueued(link, 1);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "the client's own write still goes out";
    TrafficLedger::SetClientQueued(link, 0);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);
    TrafficLedger::SetClientPaused(link, false);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Busy) << "reading on, the client reaches the end over the network";
    TrafficLedger::ClientClosed(link);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);
}

TEST_F(TrafficLedgerTest, AServerThatEndsBeforeTheClientClaimsLeavesTheClientUnaccounted) {
    const TrafficLedger::Link early{103, 104};
    TrafficLedger::ServerOpened(early);
    TrafficLedger::ServerWrote(early);
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet)
        << "a server end no client of the process claimed counts nothing";
    TrafficLedger::ServerClosed(early);
    EXPECT_FALSE(TrafficLedger::ClientOpened(early)) << "the client keeps its connection unaccounted";
    EXPECT_EQ(TrafficLedger::Now(), LedgerState::Quiet);
    EXPECT_EQ(TrafficLedger::Describe().find("103->104"), std::string::npos);
}

// The pump's bounds: a wait the ledger cannot end fails the loop at once, and so do unforeseen waits past their
// bound together; both say what the ledger holds and wait no more afterwards.
class NetSettlerTest : public ::testing::Test {
protected:
    EngineHarness h;
    NetIo& net = h.GetEngine().Get<NetIo>();
};

TEST_F(NetSettlerTest, TrafficThatNeverArrivesFailsTheLoopAtOnceWithWhatTheLedgerHolds) {
    TrafficLedger::Hold task = TrafficLedger::Task();  // a hand-over that is never run
    NetSettler settler(net, 0.05, kSettleBudgetSeconds, /*settleSeconds=*/0.0);
    bool settled = true;
    EXPECT_NONFATAL_FAILURE(settled = settler.Settle(),
                            "did not arrive within 0.00 s: the accounting missed something");
    EXPECT_FALSE(settled);
    EXPECT_TRUE(settler.Failed());
    EXPECT_NONFATAL_FAILURE(settled = NetSettler(net, 0.05, kSettleBudgetSeconds, 0.0).Settle(),
                            "1 tasks, 0 unaccounted");
    task.Release();
    EXPECT_FALSE(settler.Settle()) << "a failed loop stays failed";
    EXPECT_TRUE(NetSettler(net).Settle()) << "a quiet ledger settles at once";
}

TEST_F(NetSettlerTest, UnforeseenWaitsPastTheirBoundTogetherFailTheLoop) {
    TrafficLedger::Hold connect = TrafficLedger::Unaccounted();  // never ends: nothing is handed over
    NetSettler settler(net, /*waitSeconds=*/0.001, /*budgetSeconds=*/0.01);
    int settles = 0;
    EXPECT_NONFATAL_FAILURE(
        while (settles < 10000 && settler.Settle()) { ++settles; }, "of real time together, the bound is 0.01 s");
    EXPECT_TRUE(settler.Failed());
    EXPECT_GE(settler.Spent(), 0.01);
    EXPECT_LT(settles, 10000) << "the loop ended at the bound, not at its last frame";
    EXPECT_FALSE(settler.Settle());
}

}  // namespace
}  // namespace eng::test
