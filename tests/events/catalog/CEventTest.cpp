// The client payloads as handlers see them: constructor orders, nested enums, the members with
// behaviour, and exact-type dispatch of payloads that look alike.
#include <type_traits>

#include <gtest/gtest.h>

#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/EventTestSupport.h"
#include "net/CSTcpMsg.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle::test {
namespace {

using CEventTest = BusTest;

TEST(CEventConstructorTest, ArgumentsGoToTheirFieldsInTheDeclaredOrder) {
    auto player = std::make_shared<CJsonPlayer>();
    const CEvent::VisitPlayerEvent visit(player, static_cast<EBattleGroupType>(3));
    EXPECT_EQ(visit.Player, player);
    EXPECT_EQ(visit.mode, static_cast<EBattleGroupType>(3));

    const CEvent::DrawSelectionBox box(true, eng::Vector2(1, 2), eng::Vector2(3, 4));
    EXPECT_TRUE(box.selecting);
    EXPECT_EQ(box.start, eng::Vector2(1, 2));
    EXPECT_EQ(box.end, eng::Vector2(3, 4));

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
static_assert(!std::is_constructible_v<CEvent::MapMouseEvent, CEvent::MapMouseEvent::eType, eng::Vector2, eng::Vector2,
                                       bool, bool>);
static_assert(std::is_default_constructible_v<CEvent::HeroTalentChange>);
static_assert(!std::is_constructible_v<CEvent::HeroTalentChange, CEvent::HeroTalentChange::eType, int64_t,
                                       std::shared_ptr<TalentData>>);

TEST(CEventConstructorTest, PayloadsWithAConstructorOrderTakeTheirArgumentsInThatOrder) {
    const CEvent::GetJuDianZhanPassAward pass(3, 8);  // (passLevevl, rewardLevel)
    EXPECT_EQ(pass.passLevevl, 3);
    EXPECT_EQ(pass.rewardLevel, 8);
    const CEvent::WelfareFinghtRank rank(1001, 2);  // (playerSn, rank)
    EXPECT_EQ(rank.playerSn, 1001);
    EXPECT_EQ(rank.rank, 2);
    const CEvent::WelfareGrowthFundItemIndex fund(4, true);  // (itemindex, isGrowthFund)
    EXPECT_EQ(fund.itemindex, 4);
    EXPECT_TRUE(fund.isGrowthFund);
    const CEvent::SyncPos pos(7, 9, 1.5f, -2.5f);
    EXPECT_EQ(pos.role_sn_, 7);
    EXPECT_EQ(pos.role_refid_, 9);
    EXPECT_EQ(pos.x_, 1.5f);
    EXPECT_EQ(pos.y_, -2.5f);
}

// A drag in progress is read, never changed, by its handlers.
static_assert(!std::is_copy_assignable_v<CEvent::OnScreenHoldDrag>);
static_assert(!std::is_assignable_v<decltype((std::declval<CEvent::OnScreenHoldDrag&>().Distance)), float>);
// Alliance replies are filled field by field.
static_assert(!std::is_constructible_v<CEvent::AllianceInfoChange, CEvent::AllianceInfoChange::eType>);

TEST(CEventConstructorTest, AHoldDragKeepsItsFourValuesInConstructorOrder) {
    const CEvent::OnScreenHoldDrag drag(eng::Vector2(1, 0), 0.25f, 1.5f, eng::Vector2(30, 40));
    EXPECT_EQ(drag.DragDirection, eng::Vector2(1, 0));
    EXPECT_EQ(drag.Distance, 0.25f);
    EXPECT_EQ(drag.Duration, 1.5f);
    EXPECT_EQ(drag.CurrentPosition, eng::Vector2(30, 40));
    const CEvent::OnScreenHoldDrag copy = drag;  // handlers get copies
    EXPECT_EQ(copy.CurrentPosition, eng::Vector2(30, 40));
}

TEST(CEventConstructorTest, TheStoreRecordsOfTheServerMessageCatalogueTakeTheirFields) {
    const CMessageEvent::MsgEventCreateShopList list(12);
    EXPECT_EQ(list.group, 12);
    const CMessageEvent::MsgEventShopPurchaseSuccess bought(nullptr, 305);
    EXPECT_EQ(bought.data, nullptr);
    EXPECT_EQ(bought.buyShopID, 305);
    auto msg = std::make_shared<CSTcpMsg>();
    EXPECT_EQ(CMessageEvent::MsgEventLottery(msg).msg, msg);
    EXPECT_EQ(CMessageEvent::MsgEventBuildBandit(nullptr).msg, nullptr);
}

TEST(CEventEnumTest, TheAllianceAndMapEnumsNumberTheirValuesFromZero) {
    using Change = CEvent::AllianceInfoChange::eType;
    using City = CEvent::AllianceCityInfo::eType;
    using Map = CEvent::GoSLGMapEvent::eType;
    const struct {
        int32_t value;
        int32_t want;
    } cases[] = {
        {static_cast<int32_t>(Change::Pwd), 0},
        {static_cast<int32_t>(Change::Kick), 3},
        {static_cast<int32_t>(Change::Contribution), 6},
        {static_cast<int32_t>(City::Contribution), 0},
        {static_cast<int32_t>(City::Buy), 4},
        {static_cast<int32_t>(City::ExitEditing), 6},
        {static_cast<int32_t>(Map::In), 0},
        {static_cast<int32_t>(Map::Out), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value, c.want);
    }
    EXPECT_EQ(DefinedValues(Change{}).size(), 7u);
    EXPECT_EQ(DefinedValues(City{}).size(), 7u);
}

TEST(CEventEnumTest, NestedEnumsNumberTheirValuesFromZero) {
    using Mouse = CEvent::MapMouseEvent::eType;
    using Operation = CEvent::BattleEvt::CommonOperationEvent::eType;
    using Level = CEvent::HeroLevelUp::eType;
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
    EXPECT_EQ(DefinedValues(Mouse{}).size(), 7u);
    EXPECT_EQ(DefinedValues(Operation{}).size(), 8u);
}

TEST(CEventBehaviourTest, ARewardNoticeKeepsTheNoticeAndTheReinforcementKey) {
    auto notice = std::make_shared<NtfRewards>();
    const CEvent::RewardsUpdate update(notice);
    EXPECT_EQ(update.rewards, notice);
    ASSERT_NE(update._lanKeyMap, nullptr);
    ASSERT_EQ(update._lanKeyMap->size(), 1u);
    const std::string* key = update._lanKeyMap->Find(1);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, "reinforce_notify");
    // Each notice has a key map of its own.
    const CEvent::RewardsUpdate other(notice);
    EXPECT_NE(other._lanKeyMap, update._lanKeyMap);
}

// The player's and the alliance's item changes answer alike.
template <class Changes>
void ExpectContentWhenEitherMapHoldsIt() {
    Changes list;
    EXPECT_FALSE(list.IsContentProp(1)) << "no maps yet";
    list.deleteData = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    list.data = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    (*list.deleteData)[10] = 1;
    (*list.data)[20] = 5;
    const struct {
        int32_t id;
        bool content;
    } cases[] = {{10, true}, {20, true}, {30, false}, {0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(list.IsContentProp(c.id), c.content) << c.id;
    }
    Changes onlyData;
    onlyData.data = list.data;
    EXPECT_TRUE(onlyData.IsContentProp(20)) << "without a removal map";
    EXPECT_FALSE(onlyData.IsContentProp(10));
}

TEST(CEventBehaviourTest, AnItemIsContentWhenEitherMapHoldsIt) {
    ExpectContentWhenEitherMapHoldsIt<CEvent::PropDataChangeList>();
    ExpectContentWhenEitherMapHoldsIt<CEvent::UnionPropDataChange>();
}

TEST_F(CEventTest, APayloadReachesOnlyHandlersOfItsOwnTypeWhateverItsFields) {
    CEventOwner owner;
    CEventManager::RegEventHandler<CEvent::HeroChange>(&owner, Record<CEvent::HeroChange>("change"));
    CEventManager::RegEventHandler<CEvent::HeroAdd>(&owner, Record<CEvent::HeroAdd>("add"));
    CEventManager::FireEvent(nullptr, CEvent::HeroAdd(nullptr));
    EXPECT_EQ(calls, (std::vector<std::string>{"add"}));
    CEventManager::UnregEventHandler(&owner);
}

TEST_F(CEventTest, AnAllianceListReplyNeverReachesTheAllianceInformationHandlers) {
    CEventOwner owner;
    CEventManager::RegEventHandler<CEvent::AllianceInfo>(&owner, Record<CEvent::AllianceInfo>("info"));
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(&owner, Record<CEvent::AllianceUpdate>("update"));
    CEvent::AllianceUpdate update;
    update.type = CEvent::AllianceUpdate::eType::Search;
    CEventManager::FireEvent(nullptr, update);
    CEventManager::FireEvent(nullptr, CEvent::AllianceInfo{});
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "info"}));
    CEventManager::UnregEventHandler(&owner);
}

TEST_F(CEventTest, HandlersShareCarriedListsButEachGetsItsOwnPlainFields) {
    CEventOwner first, second, third, fourth;
    std::vector<int64_t> seenIds;
    CEventManager::RegEventHandler<CEvent::SelectUnit>(
        &first, [](const EventSender&, CEvent::SelectUnit e) { e.ids->push_back(42); });
    CEventManager::RegEventHandler<CEvent::SelectUnit>(
        &second, [&](const EventSender&, CEvent::SelectUnit e) { seenIds = *e.ids; });
    bool seenSuccess = true;
    CEventManager::RegEventHandler<CEvent::MoveBuild>(
        &third, [](const EventSender&, CEvent::MoveBuild e) { e.success = false; });
    CEventManager::RegEventHandler<CEvent::MoveBuild>(
        &fourth, [&](const EventSender&, CEvent::MoveBuild e) { seenSuccess = e.success; });

    auto ids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{7});
    CEventManager::FireEvent(nullptr, CEvent::SelectUnit(ids));
    EXPECT_EQ(seenIds, (std::vector<int64_t>{7, 42}));
    EXPECT_EQ(*ids, (std::vector<int64_t>{7, 42})) << "the firer's own list";

    const CEvent::MoveBuild move(true, true, nullptr);
    CEventManager::FireEvent(nullptr, move);
    EXPECT_TRUE(seenSuccess);
    EXPECT_TRUE(move.success);
    for (CEventOwner* o : {&first, &second, &third, &fourth}) {
        CEventManager::UnregEventHandler(o);
    }
}

}  // namespace
}  // namespace wendle::test
