// Test payloads and a fixture that starts and ends every event-bus test without a bus.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "events/CEventManager.h"
#include "events/detail/HandlerGroup.h"
#include "events/EventBusError.h"

namespace wendle::test {

/// A payload with one plain field.
struct Ping final : IEvent {
    int value = 0;  ///< plain field
    explicit Ping(int v = 0) : value(v) {}
};

/// Same fields as Ping, other type: must never reach Ping's handlers.
struct Pong final : IEvent {
    int value = 0;  ///< plain field
    explicit Pong(int v = 0) : value(v) {}
};

/// A payload with a plain field and a carried (shared) list.
struct Carrier final : IEvent {
    int plain = 0;                           ///< copied to every handler
    std::shared_ptr<std::vector<int>> list;  ///< shared by firer and handlers
    Carrier(int p, std::shared_ptr<std::vector<int>> l) : plain(p), list(std::move(l)) {}
};

/// Every test starts and ends with the global state reset (no bus), so slot numbering and the
/// registry start fresh.
class BusTest : public ::testing::Test {
protected:
    // Owners that die holding subscriptions are the point of a few tests only; elsewhere the
    // report would just be noise.
    void SetUp() override {
        eng::ResetGlobalState();
        reportWas_ = CEventOwner::ReportLeftHandlers();
        CEventOwner::SetReportLeftHandlers(false);
    }
    void TearDown() override {
        eng::ResetGlobalState();
        CEventOwner::SetReportLeftHandlers(reportWas_);
    }

    /// The bus, created when absent.
    static CEventManager& Bus() { return *CEventManager::Instance(); }
    /// The group of T; fails the test when absent.
    template <class T>
    static const CEventManager::HandlerGroup& Group() {
        const CEventManager::HandlerGroup* group = Bus().FindGroup<T>();
        EXPECT_NE(group, nullptr);
        return *group;
    }

    bool reportWas_ = false;         ///< report switch before the test
    std::vector<std::string> calls;  ///< handler calls, in order
    /// A handler that records `name` when called.
    template <class T>
    CEventManager::OnEventRecv<T> Record(std::string name) {
        return [this, name](const EventSender&, T) { calls.push_back(name); };
    }
};

}  // namespace wendle::test
