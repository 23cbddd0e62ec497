// The golden schema's generated code, built: its records map, its tables bind and fire, its registry enters.
#include <span>
#include <string_view>
#include <type_traits>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "events/PayloadManifest.h"
#include "GoldenRecords.gen.h"
#include "net/CSTcpMsg.h"
#include "support/EngineHarness.h"

namespace wendle {

/// The golden schema's widget, which its payloads carry through handles.
class GoldenDialog : public eng::Component {};

namespace {

// "data" and "Data" differ only in case, so the mapper must match names case-sensitively and fill
// two separate records. "class" and "GoldenHolder" arrive in class_ and GoldenHolder_, and "spaced
// name" in spaced, which shows that the JSON name is kept apart from the C++ member name.
TEST(GoldenRecordsTest, MembersNamedLikeTheirTypesOrANestedRecordMapUnderTheirJsonNames) {
    GoldenHolder h;
    ASSERT_TRUE(eng::json::FromJson(R"({"GoldenItem":{"id":4},"data":{"kind":9},"Data":{"GoldenKind":1},
        "GoldenHolder":6,"class":2,"spaced name":"s"})",
                                    h));
    ASSERT_NE(h.GoldenItem, nullptr);
    EXPECT_EQ(h.GoldenItem->id, 4);
    // The JSON gives this item an id but no name, so the mapper must leave the default text alone.
    EXPECT_EQ(h.GoldenItem->name, "item");
    ASSERT_NE(h.data, nullptr);
    ASSERT_NE(h.Data, nullptr);
    EXPECT_NE(h.data, h.Data);
    // The number 9 is read as the enum value Last. The same object has no "GoldenKind" key, so
    // that member keeps what its constructor gave, while the other object's 1 turns it into First.
    EXPECT_EQ(h.data->kind, GoldenKind::Last);
    EXPECT_EQ(h.data->GoldenKind, GoldenKind::Last) << "constructor value";
    EXPECT_EQ(h.Data->GoldenKind, GoldenKind::First);
    EXPECT_EQ(h.GoldenHolder_, 6);
    EXPECT_EQ(h.class_, 2);
    EXPECT_EQ(h.spaced, "s");
}

TEST(GoldenRecordsTest, EveryEnumListsItsDefinedValuesInDeclarationOrder) {
    // The constexpr span is what lets the size be checked at compile time.
    constexpr std::span<const GoldenKind> values = DefinedValues(GoldenKind{});
    static_assert(values.size() == 3, "known at compile time");
    EXPECT_EQ(values[0], GoldenKind::None);
    EXPECT_EQ(values[1], GoldenKind::First);
    EXPECT_EQ(values[2], GoldenKind::Last);
    // Equal addresses show that the span looks at the generated array itself and not at a copy.
    EXPECT_EQ(values.data(), kGoldenKindValues);
}

// A native record has no field table to read it by; its members start at their defaults or empty.
template <class T>
concept HasFieldTable = requires {
    T::Schema();
};

TEST(GoldenRecordsTest, ANativeRecordIsPlainDataWithoutAFieldTable) {
    // When T::Schema() does not compile, the concept is false instead of an error, so a missing
    // field table can be tested here.
    static_assert(!HasFieldTable<GoldenNative> && !HasFieldTable<GoldenNative::Inner>);
    static_assert(HasFieldTable<GoldenItem>);
    // This holds only while each member is trivially copyable itself; a std::vector or
    // std::shared_ptr among them would break it.
    static_assert(std::is_trivially_copyable_v<GoldenNative>, "held inline, copied as bytes");
    GoldenNative n;
    EXPECT_EQ(n.count, 3);
    EXPECT_EQ(n.kind, GoldenKind::None);
    EXPECT_EQ(n.at, eng::Vector2());
    EXPECT_EQ(n.area, eng::Rect());
    EXPECT_EQ(n.inner.scale, 1.5f);
    EXPECT_EQ(n.ids.Length(), 0u);
    static_assert(decltype(n.ids)::Capacity == 4 && decltype(n.kinds)::Capacity == 2);
    // Six adds go into room for four: 0 to 3 are stored, 4 and 5 are dropped. That is why the copy
    // below has length 4 and ends with 3.
    for (int i = 0; i < 6; ++i) {
        n.ids.Add(i);
    }
    GoldenNative copy = n;
    EXPECT_EQ(copy.ids.Length(), 4u) << "the inline list keeps its capacity";
    EXPECT_EQ(copy.ids[3], 3);
}

TEST(GoldenRecordsTest, MembersWithADefaultAreWrittenAsValuesWhileEmptyOthersAsNull) {
    GoldenHolder h;
    h.first = nullptr;
    // The whole text is compared, so key order and JSON names count too. The empty ids, byId and
    // label are written as [], {} and "", the unset text as null, and mode as the number 1 of its
    // default.
    EXPECT_EQ(eng::json::ToJson(h),
              R"({"GoldenItem":null,"data":null,"Data":null,"GoldenHolder":0,"class":0,)"
              R"("spaced name":null,"ids":[],"byId":{},"label":"","notes":null,"first":null,"mode":1})");
}

TEST(GoldenRecordsTest, TheTableBindsItsClassesAndFiresItsEvents) {
    auto rows = GoldenCommandRows();
    ASSERT_EQ(rows.size(), 3u);
    // A row without a declared request class has a null factory, as rows[2] shows, so a caller
    // must test the pointer before calling it.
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
    // The amounts added tell the cases apart: a payload without a message adds 1 and one with a
    // message adds 10. Firing the first row with null and the second with a message gives 11.
    CEventManager::RegEventHandler<GoldenEvents::GoldenEventPing>(
        &owner, [&](const EventSender&, GoldenEvents::GoldenEventPing e) { fired += e.msg ? 10 : 1; });
    events[0].fire(EventSender(&owner), nullptr);
    events[1].fire(EventSender(&owner), std::make_shared<CSTcpMsg>());
    EXPECT_EQ(fired, 11);
    // The catalogue's own record has the same shape and no row.
    CEventManager::RegEventHandler<GoldenEvents::GoldenEventLater>(
        &owner, [&](const EventSender&, GoldenEvents::GoldenEventLater e) { fired += e.msg ? 100 : 1000; });
    // The record is fired directly by its type, as no row names it. With a message it adds 100, so
    // 11 becomes 111; a lost message would add 1000 instead.
    FireMessageEvent<GoldenEvents::GoldenEventLater>(EventSender(&owner), std::make_shared<CSTcpMsg>());
    EXPECT_EQ(fired, 111);
    for (const auto& row : events) {
        EXPECT_NE(row.eventName, "GoldenEventLater");
    }
    // The handlers refer to the local counter, so they must be gone before this scope ends.
    CEventManager::UnregEventHandler(&owner);
}

TEST(GoldenRecordsTest, ACopyMemberKeepsItsOwnCopyOfTheFirersRecord) {
    GoldenItem item;
    item.id = 3;
    const GoldenEvt::GoldenSnapshot snapshot(item, 2);
    item.id = 4;
    ASSERT_NE(snapshot.item, nullptr);
    EXPECT_EQ(snapshot.item->id, 3) << "the firer's later change stays out of the payload";
    EXPECT_EQ(snapshot.count, 2);
    // decltype of a plain member access gives the member's declared type, so the const seen here
    // belongs to the member and not to the const snapshot.
    static_assert(std::is_same_v<decltype(snapshot.item), const std::shared_ptr<const GoldenItem>>);
    static_assert(!std::is_constructible_v<GoldenEvt::GoldenSnapshot, std::shared_ptr<GoldenItem>, int>,
                  "only the record itself is copied in");
}

TEST(GoldenRecordsTest, TheManifestCarriesTheWiringMarksAndTheBusOperations) {
    const struct {
        std::string_view name;
        PayloadWiring wiring;
    } cases[] = {{"GoldenSnapshot", PayloadWiring::FiredOnly},
                 {"GoldenUnused", PayloadWiring::Unused},
                 {"GoldenHit", PayloadWiring::Wired},
                 {"GoldenEventLater", PayloadWiring::Wired}};
    for (const auto& c : cases) {
        const PayloadManifest* found = nullptr;
        for (const PayloadManifest& p : GoldenRecordsManifest()) {
            if (p.name == c.name) {
                // The pointer is used after the loop, so the manifest's entries must live on
                // outside it.
                found = &p;
            }
        }
        // The lines below dereference the pointer, so a missing entry has to end the test here.
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(found->wiring, c.wiring) << c.name;
        CEventOwner owner, firer;
        int calls = 0;
        // Subscriber and firer are two different owners, so the sender check would notice if the
        // subscriber were passed on in place of the firer.
        found->subscribe(&owner, [&](const EventSender& s) {
            ++calls;
            EXPECT_EQ(s, EventSender(&firer));
        });
        found->fireDefault(EventSender(&firer));
        EXPECT_EQ(calls, 1) << c.name;
        CEventManager::UnregEventHandler(&owner);
    }
}

TEST(GoldenRecordsTest, TheRegistryEntersItsTableUnderItsClassName) {
    // The registration outlives this test, so the last line takes it out again under the same
    // name.
    RegisterGoldenTables();
    const ConfigTableType* type = ConfigTableTypes::Find(GoldenTable::kConfigName);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->type, typeid(GoldenTable));
    // The outer key names the table's map and the inner "3" is the key of its one row.
    auto table = JCBase::ToObject(R"({"golden":{"3":{"id":3}}})", *type);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<GoldenTable>(table)->golden.size(), 1u);
    ConfigTableTypes::Unregister(GoldenTable::kConfigName);
}

TEST(GoldenRecordsTest, NestedRecordsAndEnumsStandAtNamespaceScopeUnderTheirOldSpelling) {
    // Identical types mean that code may use either spelling and still meet the same overloads and
    // specialisations.
    static_assert(std::is_same_v<GoldenRspPing::Data, GoldenRspPing_Data>);
    static_assert(std::is_same_v<GoldenHolder::Mode, GoldenHolder_Mode>);
    GoldenHolder h;
    EXPECT_EQ(h.mode, GoldenHolder::Mode::On) << "constructor value";
    ASSERT_TRUE(eng::json::FromJson(R"({"mode":0})", h));
    EXPECT_EQ(h.mode, GoldenHolder::Mode::Off);
    GoldenRspPing reply;
    ASSERT_TRUE(eng::json::FromJson(R"({"data":{"at":5}})", reply));
    ASSERT_NE(reply.data, nullptr);
    EXPECT_EQ(reply.data->at, 5);
    EXPECT_EQ(GoldenRspPing_Data::Schema().name, "GoldenRspPing::Data") << "diagnostics keep the nested name";
}

TEST(GoldenRecordsTest, PayloadConstructorsTakeTheirDeclaredOrderOrNone) {
    auto ids = std::make_shared<std::vector<int64_t>>();
    const GoldenEvt::Inner::GoldenMoved moved(eng::Vector2(1, 2), ids, 7);
    EXPECT_EQ(moved.id, 7);
    EXPECT_EQ(moved.to, eng::Vector2(1, 2));
    // Comparing shared pointers compares addresses, so this proves that the list is shared and not
    // copied.
    EXPECT_EQ(moved.ids, ids) << "the firer's own list";
    static_assert(!std::is_constructible_v<GoldenEvt::GoldenPointer, GoldenEvt::GoldenPointer::eType>);
    static_assert(std::is_constructible_v<GoldenEvt::GoldenNotice, std::shared_ptr<GoldenItem>>);
    static_assert(
        !std::is_constructible_v<GoldenEvt::GoldenNotice, std::shared_ptr<GoldenItem>, eng::Ref<GoldenDialog>>);
    EXPECT_EQ(static_cast<int32_t>(GoldenEvt::GoldenPointer::eType::Up), 1);
}

TEST(GoldenRecordsTest, APayloadKeptForLaterHoldsItsWidgetAbsentOnceTheWidgetIsDestroyed) {
    eng::test::EngineHarness h;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
    eng::SceneObject* object = scene.CreateObject("dialog");
    auto* dialog = object->AddComponent<GoldenDialog>();
    GoldenEvt::GoldenNotice kept;
    kept.dialog = dialog;
    // Copying the payload gives the copy a widget reference of its own, so both must notice the
    // widget's end.
    const GoldenEvt::GoldenNotice copy = kept;  // a queued copy, fired on a later update
    EXPECT_EQ(copy.dialog.get(), dialog);
    scene.Destroy(object);
    // A frame runs between the destruction and the checks; the test makes no demand on the
    // references before that.
    h.Frame();
    EXPECT_FALSE(kept.dialog);
    EXPECT_EQ(copy.dialog.get(), nullptr);
}

}  // namespace
}  // namespace wendle
