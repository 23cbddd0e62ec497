// The connection's event table against the server-message catalogue: every row fires a record the
// catalogue declares, and every record but the managers' own has a row.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventOwner.h"
#include "events/PayloadManifest.h"
#include "net/CSTcpMsg.h"
#include "net/MsgEventTable.h"

namespace wendle::test {
namespace {

// The records of the catalogue by name.
std::map<std::string_view, const PayloadManifest*> Records() {
    // The map holds views and pointers into the manifest rather than copies, so the manifest must
    // outlive it. A repeated name would overwrite the earlier entry and lower the count of 133
    // checked below.
    std::map<std::string_view, const PayloadManifest*> out;
    for (const PayloadManifest& p : CMessageEventManifest()) {
        out[p.name] = &p;
    }
    return out;
}

TEST(MsgEventTableCatalogueTest, EveryRowFiresTheRecordItNames) {
    eng::ResetGlobalState();
    const auto records = Records();
    // Two owners keep the roles apart: one holds the subscription, the other serves as the sender
    // that the handler must see.
    CEventOwner owner, connection;
    for (const MsgEventRow& row : MsgEventRows()) {
        SCOPED_TRACE(std::string(row.command));
        auto found = records.find(row.eventName);
        ASSERT_NE(found, records.end()) << row.eventName << " is not a record of the catalogue";
        int calls = 0;
        // Subscribes to the record the row names before firing the row. If the row fires another
        // type, this handler does not run and calls stays 0.
        found->second->subscribe(&owner, [&](const EventSender& s) {
            ++calls;
            EXPECT_EQ(s, EventSender(&connection));
        });
        row.fire(EventSender(&connection), std::make_shared<CSTcpMsg>());
        EXPECT_EQ(calls, 1) << "the row fires another type than " << row.eventName;
        // The handler refers to calls, which ends with this pass, so it must be removed first. Two
        // rows share the ranking event, and a leftover handler would run again for the second.
        CEventManager::UnregEventHandler(&owner);
    }
    eng::ResetGlobalState();
}

TEST(MsgEventTableCatalogueTest, EveryRecordButTheManagersOwnHasARow) {
    std::set<std::string_view> rowed;
    for (const MsgEventRow& row : MsgEventRows()) {
        rowed.insert(row.eventName);
    }
    // Built by the store manager, or by nobody: no command fires them.
    const std::set<std::string_view> without = {"MsgEventBuildBandit", "MsgEventLottery", "MsgEventLotterySuccess",
                                                "MsgEventCreateShopList", "MsgEventShopPurchaseSuccess"};
    std::set<std::string_view> missing;
    for (const auto& [name, record] : Records()) {
        if (!rowed.count(name)) {
            missing.insert(name);
        }
    }
    // Set equality works both ways: a new record without a row fails, and so does a listed
    // exception that gains one. The counts agree: 133 records less 5 exceptions leave 128.
    EXPECT_EQ(missing, without);
    EXPECT_EQ(rowed.size(), 128u);
    EXPECT_EQ(Records().size(), 133u);
}

TEST(MsgEventTableTest, EveryTableCommandHasOneEventAndOthersNone) {
    auto rows = MsgEventRows();
    EXPECT_EQ(rows.size(), 129u);
    std::set<std::string_view> names, commands;
    for (const auto& r : rows) {
        names.insert(r.eventName);
        commands.insert(r.command);
        // Compares addresses, so the lookup must return the table's own row and not an equal one.
        EXPECT_EQ(FindMsgEventRow(r.command), &r);
    }
    // One fewer than the 129 commands, because the two ranking commands share an event.
    EXPECT_EQ(names.size(), 128u);
    EXPECT_EQ(commands.size(), 129u);
    EXPECT_EQ(FindMsgEventRow("game.getRank")->fire, FindMsgEventRow("union.getRank")->fire);
    EXPECT_EQ(FindMsgEventRow("game.heartbeat")->eventName, "MsgEventHeartBeat");
    EXPECT_EQ(FindMsgEventRow("ntf.close")->eventName, "MsgEventNtfClose");
    // "game.heartbeat2" extends a real command, so a match on the prefix alone would be caught
    // here.
    for (std::string_view none : {"game.changeName", "535881765a8120.36177482560191", "", "game.heartbeat2"}) {
        EXPECT_EQ(FindMsgEventRow(none), nullptr) << none;
    }
}

}  // namespace
}  // namespace wendle::test
