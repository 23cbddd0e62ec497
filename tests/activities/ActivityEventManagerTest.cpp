// The activity event relay: handlers of an id run in the order they were added, removal by key,
// unknown ids, changes made during a dispatch, and the activity port forwarding its dispatch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "app/ports/FeatureGatePorts.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

class ActivityEventManagerTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    ActivityEventManager* relay = ActivityEventManager::Instance();
    std::vector<std::string> calls;
};

TEST_F(ActivityEventManagerTest, HandlersOfAnIdRunInTheOrderTheyWereAdded) {
    relay->AddEvent(7, [this] { calls.push_back("a"); });
    relay->AddEvent(8, [this] { calls.push_back("other"); });
    const ActivityEventManager::HandlerKey b = relay->AddEvent(7, [this] { calls.push_back("b"); });
    relay->AddEvent(7, [this] { calls.push_back("c"); });

    relay->Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));

    // Removing one key leaves the others; a key of another id or an unknown id changes nothing.
    calls.clear();
    relay->RemoveEvent(8, b);
    relay->RemoveEvent(99, b);
    relay->RemoveEvent(7, b);
    relay->Dispatch(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(relay->HandlerCount(8), 1u);
}

TEST_F(ActivityEventManagerTest, AnUnknownIdOrAnEmptyListDoesNothing) {
    relay->Dispatch(12345);
    const ActivityEventManager::HandlerKey k = relay->AddEvent(5, [this] { calls.push_back("x"); });
    relay->RemoveEvent(5, k);
    relay->Dispatch(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(relay->HandlerCount(12345), 0u);
}

TEST_F(ActivityEventManagerTest, ADispatchRunsTheListAsItWasWhenItBegan) {
    ActivityEventManager::HandlerKey second = 0;
    relay->AddEvent(3, [this, &second] {
        calls.push_back("first");
        relay->RemoveEvent(3, second);
        relay->AddEvent(3, [this] { calls.push_back("late"); });
    });
    second = relay->AddEvent(3, [this] { calls.push_back("second"); });

    relay->Dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    relay->Dispatch(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(ActivityEventManagerTest, TheActivityPortForwardsItsDispatchToTheRelay) {
    ActivityMgr::InstallPort();
    relay->AddEvent(20002, [this] { calls.push_back("arena"); });
    ActivityMgrPort::Current()->Dispatch(20002);
    ActivityMgrPort::Current()->Dispatch(20003);
    EXPECT_EQ(calls, (std::vector<std::string>{"arena"}));
    ActivityMgrPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
