// The golden schema's generated code, built: its records map, its tables bind and fire, its registry enters.
#include <span>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "engine/json/RecordMapper.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "GoldenRecords.gen.h"
#include "net/CSTcpMsg.h"

namespace wendle {
namespace {

TEST(GoldenRecordsTest, MembersNamedLikeTheirTypesOrANestedRecordMapUnderTheirJsonNames) {
    GoldenHolder h;
    ASSERT_TRUE(eng::json::FromJson(R"({"GoldenItem":{"id":4},"data":{"kind":9},"Data":{"GoldenKind":1},
        "GoldenHolder":6,"class":2,"spaced name":"s"})",
                                    h));
    ASSERT_NE(h.GoldenItem, nullptr);
    EXPECT_EQ(h.GoldenItem->id, 4);
    EXPECT_EQ(h.GoldenItem->name, "item");
    ASSERT_NE(h.data, nullptr);
    ASSERT_NE(h.Data, nullptr);
    EXPECT_NE(h.data, h.Data);
    EXPECT_EQ(h.data->kind, GoldenKind::Last);
    EXPECT_EQ(h.data->GoldenKind, GoldenKind::Last) << "constructor value";
    EXPECT_EQ(h.Data->GoldenKind, GoldenKind::First);
    EXPECT_EQ(h.GoldenHolder_, 6);
    EXPECT_EQ(h.class_, 2);
    EXPECT_EQ(h.spaced, "s");
}

TEST(GoldenRecordsTest, EveryEnumListsItsDefinedValuesInDeclarationOrder) {
    constexpr std::span<const GoldenKind> values = DefinedValues(GoldenKind{});
    static_assert(values.size() == 3, "known at compile time");
    EXPECT_EQ(values[0], GoldenKind::None);
    EXPECT_EQ(values[1], GoldenKind::First);
    EXPECT_EQ(values[2], GoldenKind::Last);
    EXPECT_EQ(values.data(), kGoldenKindValues);
}

TEST(GoldenRecordsTest, MembersWithADefaultAreWrittenAsValuesWhileEmptyOthersAsNull) {
    GoldenHolder h;
    h.first = nullptr;
    EXPECT_EQ(eng::json::ToJson(h),
              R"({"GoldenItem":null,"data":null,"Data":null,"GoldenHolder":0,"class":0,)"
              R"("spaced name":null,"ids":[],"byId":{},"label":"","notes":null,"first":null,"mode":1})");
}

TEST(GoldenRecordsTest, TheTableBindsItsClassesAndFiresItsEvents) {
    auto rows = GoldenCommandRows();
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_NE(rows[0].makeRequest, nullptr);
    EXPECT_EQ(rows[0].makeRequest()->GetSchema().name, "GoldenReqPing");
    EXPECT_EQ(rows[1].makeResponse()->GetSchema().name, "GoldenRspPing");
    EXPECT_EQ(rows[2].makeRequest, nullptr) << "GoldenReqLater is declared nowhere";
    auto events = GoldenEventRows();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].eventName, "GoldenEventPing");
    EXPECT_EQ(events[1].command, "golden.push");
    CEventOwner owner;
    int fired = 0;
    CEventManager::RegEventHandler<GoldenEvents::GoldenEventPing>(
        &owner, [&](const EventSender&, GoldenEvents::GoldenEventPing e) { fired += e.msg ? 10 : 1; });
    events[0].fire(EventSender(&owner), nullptr);
    events[1].fire(EventSender(&owner), std::make_shared<CSTcpMsg>());
    EXPECT_EQ(fired, 11);
    CEventManager::UnregEventHandler(&owner);
}

TEST(GoldenRecordsTest, TheRegistryEntersItsTableUnderItsClassName) {
    RegisterGoldenTables();
    const ConfigTableType* type = ConfigTableTypes::Find(GoldenTable::kConfigName);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type, typeid(GoldenTable));
    auto table = JCBase::ToObject(R"({"golden":{"3":{"id":3}}})", *type);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<GoldenTable>(table)->golden.size(), 1u);
    ConfigTableTypes::Unregister(GoldenTable::kConfigName);
}

}  // namespace
}  // namespace wendle
