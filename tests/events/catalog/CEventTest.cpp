// The client payloads as handlers see them: constructor orders, nested enums, the members with
// behaviour, and exact-type dispatch of payloads that look alike.
#include <type_traits>

#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "events/EventTestSupport.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle::test {
namespace {

using CEventTest = BusTest;

TEST(CEventConstructorTest, ArgumentsGoToTheirFieldsInTheDeclaredOrder) {
    auto player = std::make_shared<CJsonPlayer>();
    // The number is arbitrary: the test needs the same value back, not a particular enumerator.
    const CEvent::VisitPlayerEvent visit(player, static_cast<EBattleGroupType>(3));
    EXPECT_EQ(visit.Player, player);
    EXPECT_EQ(visit.mode, static_cast<EBattleGroupType>(3));

    // Two arguments share a type, so the compiler would accept them swapped; different values make
    // a swap visible.
    const CEvent::DrawSelectionBox box(true, eng::Vector2(1, 2), eng::Vector2(3, 4));
    EXPECT_TRUE(box.selecting);
    EXPECT_EQ(box.start, eng::Vector2(1, 2));
    EXPECT_EQ(box.end, eng::Vector2(3, 4));

    // 9000000000 does not fit in 32 bits, so a parentId narrowed on the way would fail the
    // comparison.
    const CEvent::Prebuild prebuild(7, 9000000000LL, true, eng::Vector2Int(5, 6));
    EXPECT_EQ(prebuild.typeId, 7);
    EXPECT_EQ(prebuild.parentId, 9000000000LL);
    EXPECT_TRUE(prebuild.continuous);
    EXPECT_EQ(prebuild.preXY, eng::Vector2Int(5, 6));

    const CEvent::OpenSmoke smoke(nullptr, static_cast<BuildingSmoke_SmokeType>(2));
    EXPECT_EQ(smoke.data, nullptr);
    EXPECT_EQ(smoke.smokeType, static_cast<BuildingSmoke_SmokeType>(2));
}

// The firer fills these field by field: only the default constructor exists.
static_assert(std::is_default_constructible_v<CEvent::MapMouseEvent>);
// Default construction alone would not prove the point, since a class may have both constructors;
// this rules out the one that takes the fields.
static_assert(!std::is_constructible_v<CEvent::MapMouseEvent, CEvent::MapMouseEvent::eType, eng::Vector2, eng::Vector2,
                                       bool, bool>);
static_assert(std::is_default_constructible_v<CEvent::HeroTalentChange>);
static_assert(!std::is_constructible_v<CEvent::HeroTalentChange, CEvent::HeroTalentChange::eType, int64_t,
                                       std::shared_ptr<TalentData>>);

TEST(CEventEnumTest, NestedEnumsNumberTheirValuesFromZero) {
    using Mouse = CEvent::MapMouseEvent::eType;
    using Operation = CEvent::BattleEvt::CommonOperationEvent::eType;
    using Level = CEvent::HeroLevelUp::eType;
    // The values are compared as integers, so inserting or moving an enumerator shows up as a
    // shifted number.
    const struct {
        int32_t value;
        int32_t want;
    } cases[] = {
        {static_cast<int32_t>(Mouse::MouseDown), 0},      {static_cast<int32_t>(Mouse::LongPress), 2},
        {static_cast<int32_t>(Mouse::EndDrag), 6},        {static_cast<int32_t>(Operation::SelectCreateUnitType), 0},
        {static_cast<int32_t>(Operation::ExitToCity), 5}, {static_cast<int32_t>(Operation::Replayback), 7},
        {static_cast<int32_t>(Level::Fail), 0},           {static_cast<int32_t>(Level::Sucess), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.want);
    }
    // The counts go with the highest numbers above: 7 values fit 0 to EndDrag = 6, and 8 fit 0 to
    // Replayback = 7. A value appended at the end changes only the count.
    EXPECT_EQ(DefinedValues(Mouse{}).size(), 7u);
    EXPECT_EQ(DefinedValues(Operation{}).size(), 8u);
}

TEST(CEventBehaviourTest, ARewardNoticeKeepsTheNoticeAndTheReinforcementKey) {
    auto notice = std::make_shared<NtfRewards>();
    const CEvent::RewardsUpdate update(notice);
    EXPECT_EQ(update.rewards, notice);
    // ASSERT, not EXPECT, because the lines below dereference the map and would crash on a null
    // pointer.
    ASSERT_NE(update._lanKeyMap, nullptr);
    ASSERT_EQ(update._lanKeyMap->size(), 1u);
    const std::string* key = update._lanKeyMap->Find(1);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, "reinforce_notify");
    // Each notice has a key map of its own.
    const CEvent::RewardsUpdate other(notice);
    // Compares the pointers, so maps with equal contents still count as different; the same notice
    // is passed twice to show that it is not what decides the map.
    EXPECT_NE(other._lanKeyMap, update._lanKeyMap);
}

TEST(CEventBehaviourTest, AnItemIsContentWhenEitherMapHoldsIt) {
    CEvent::PropDataChangeList list;
    // Asked while both map pointers are still null, which must give false and not a dereference.
    EXPECT_FALSE(list.IsContentProp(1)) << "no maps yet";
    list.deleteData = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    list.data = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    (*list.deleteData)[10] = 1;
    (*list.data)[20] = 5;
    const struct {
        int32_t id;
        // Id 10 is in deleteData alone and 20 in data alone, so each map is shown to be enough by
        // itself; 30 and 0 are in neither.
        bool content;
    } cases[] = {{10, true}, {20, true}, {30, false}, {0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.IsContentProp(c.id), c.content) << c.id;
    }
}

TEST_F(CEventTest, APayloadReachesOnlyHandlersOfItsOwnTypeWhateverItsFields) {
    CEventOwner owner;
    // One owner may hold both subscriptions because they are for different types; a second one for
    // the same type would be ignored.
    CEventManager::RegEventHandler<CEvent::HeroChange>(&owner, Record<CEvent::HeroChange>("change"));
    CEventManager::RegEventHandler<CEvent::HeroAdd>(&owner, Record<CEvent::HeroAdd>("add"));
    CEventManager::FireEvent(nullptr, CEvent::HeroAdd(nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"add"}));
    // The owner is local and is destroyed before the fixture's TearDown runs, so it gives up its
    // subscriptions here.
    CEventManager::UnregEventHandler(&owner);
}

TEST_F(CEventTest, HandlersShareCarriedListsButEachGetsItsOwnPlainFields) {
    // Each event needs two handlers, and an owner keeps only its first handler per type, hence
    // separate owners.
    CEventOwner first, second, third, fourth;
    std::vector<int64_t> seenIds;
    // Handlers run in the order of registration, so the 42 added here is in the list by the time
    // the second handler reads it.
    CEventManager::RegEventHandler<CEvent::SelectUnit>(
        &first, [](const EventSender&, CEvent::SelectUnit e) { e.ids->push_back(42); });
    CEventManager::RegEventHandler<CEvent::SelectUnit>(
        &second, [&](const EventSender&, CEvent::SelectUnit e) { seenIds = *e.ids; });
    bool seenSuccess = true;
    // Changes its own by-value copy. It runs before the fourth handler, which would see false if
    // the two shared one payload.
    CEventManager::RegEventHandler<CEvent::MoveBuild>(
        &third, [](const EventSender&, CEvent::MoveBuild e) { e.success = false; });
    CEventManager::RegEventHandler<CEvent::MoveBuild>(
        &fourth, [&](const EventSender&, CEvent::MoveBuild e) { seenSuccess = e.success; });

    auto ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{7});
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(ids));
    // The handler copied the list's contents, so this shows what the second handler saw; the next
    // check looks at the firer's list itself.
    EXPECT_EQ(seenIds, (std::vector<int64_t>{7, 42}));
    EXPECT_EQ(*ids, (std::vector<int64_t>{7, 42})) << "the firer's own list";

    const CEvent::MoveBuild move(true, true, nullptr);
    CEventManager::FireEvent(nullptr, move);
    EXPECT_TRUE(seenSuccess);
    // The firer's object must be untouched too, not just the copy given to the next handler.
    EXPECT_TRUE(move.success);
    for (CEventOwner* o : {&first, &second, &third, &fourth}) {
        CEventManager::UnregEventHandler(o);
    }
}

}  // namespace
}  // namespace wendle::test
