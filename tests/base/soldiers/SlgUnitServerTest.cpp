// The world-map soldier manager against the in-process local server: the login's stock and its
// lists, the promotion rules, the soldier requests with their pop-ups, the pushes and the
// finished-batch notice of the loop; and the soldier model's costs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/HeldTexts.h"
#include "base/research/ResearchServer.h"
#include "base/soldiers/SlgUnitData.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsgRsp.h"
#include "net/records/BaseRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/SlgUnitMgrPort.h"

namespace wendle::test {
namespace {

// The ids come out in list order, so one comparison against a vector checks both which soldiers
// are listed and how they are sorted. Each element is dereferenced, so a null unit in the list
// would crash here.
std::vector<int32_t> Types(const SlgUnitMgr::UnitList& list) {
    std::vector<int32_t> out;
    for (const auto& unit : list) {
        out.push_back(unit->TypeId());
    }
    return out;
}

// Sets the four fields the promotion rules are tried with and leaves the rest at their defaults.
// The level given here is the research entry's own and need not match the level in the soldier's
// row.
SlgAcademyView Entry(int32_t typeId, int32_t level, bool unlocked, int32_t unitType = 1) {
    SlgAcademyView v;
    v.TypeId = typeId;
    v.ConfigLevel = level;
    v.IsUnlocked = unlocked;
    v.unit_type = unitType;
    return v;
}

// The base SetUp has to run first, because building 30 is looked up among the buildings it
// prepares. A fatal assertion inside SetUp makes gtest skip the test body, so the tests can use
// the factory without checking it for null.
class SlgUnitServerTest : public ResearchServerTest {
protected:
    void SetUp() override {
        ResearchServerTest::SetUp();
        factory = buildings->GetBuilding(30);
        ASSERT_NE(factory, nullptr);
    }
    // Shared ownership keeps the building alive when a test announces its deletion to the managers
    // and later adds the same object again.
    std::shared_ptr<BuildingData> factory;
};

TEST_F(SlgUnitServerTest, TheLoginListsHealthyAndInjuredStock) {
    EXPECT_EQ(soldiers->OwnUnits().size(), 3u) << "type 599 has no row";
    EXPECT_EQ(Types(soldiers->GetUnitDataList()), (std::vector<int32_t>{501, 503})) << "by type, healthy only";
    EXPECT_EQ(Types(soldiers->GetInjuredUnitDataList()), (std::vector<int32_t>{502, 501}))
        << "{0, injured 3} is listed only as injured; higher level first";
    // Injured soldiers are left out of the count: 4 healthy of type 501 and 10 of type 503 give
    // 14, while 502 has injured soldiers only and adds 0.
    EXPECT_EQ(soldiers->GetUnitCountAll(), 14);
    EXPECT_EQ(soldiers->GetUnitCountByUnitLevel(3), 10);
    EXPECT_EQ(Types(soldiers->GetUnitDataListByLevel(1)), (std::vector<int32_t>{501}));
    EXPECT_EQ(soldiers->GetUnitCountByUnitType(2), 14);
    EXPECT_EQ(soldiers->GetUnitCountByUnitType(1), 0);
    EXPECT_EQ(soldiers->GetUnitNumber(503), 10);
    EXPECT_EQ(soldiers->GetUnitNumber(511), 0);
    // The lookup goes by soldier type and still finds 502, which has no healthy soldier. The unit
    // id 2 is the key of the owned entry, a different number from the type; GetUnitData further
    // down takes that key, so 3 leads to type 501.
    auto byType = soldiers->GetUnitDataByConfigType(502);
    ASSERT_NE(byType, nullptr);
    EXPECT_TRUE(byType->AcademyUnlock);
    EXPECT_EQ(byType->UnitId(), 2);
    EXPECT_EQ(soldiers->GetUnitData(3)->Type(), 501);
    EXPECT_EQ(soldiers->MaxSoldierLevel(2), 3) << "three infantry rows";
    EXPECT_EQ(soldiers->ProduceBuildings(), (std::vector<std::shared_ptr<BuildingData>>{factory}));
    EXPECT_EQ(soldiers->GetUnitConfig(2, 2)->id, 502);
    EXPECT_EQ(soldiers->GetUnitConfig(2, 9), nullptr);
    // The 2 does not select the same soldiers as in GetUnitCountByUnitType: there it counted the
    // 501 and 503 stock, here it gives 511. Don't pass one method's argument on to the other.
    EXPECT_EQ(Types(soldiers->GetOnceUnitList(2)), (std::vector<int32_t>{511}));
}

TEST_F(SlgUnitServerTest, PromotionNeedsAnUnlockedResearchAboveTheLevel) {
    // The research lists are keyed by building type, while ValidPromote takes the group. The test
    // stores its entries under the mapped key, 26 for group 1, or the rules would find no research
    // at all.
    const int32_t camp = SlgAcademyMgrPort::GetBuildingTypeByAcademyGroupType(1);
    ASSERT_EQ(camp, 26);
    // The 511 entry is at level 9 but has unit_type 2, so it must not count for group 1. Without
    // that filter 9 > 3 would allow the promotion; with it the best level is 3, which is not above
    // 3.
    slgAcademy->datas[camp] = {Entry(503, 3, true), Entry(511, 9, true, 2)};
    EXPECT_FALSE(soldiers->ValidPromote(1, 3)) << "the best of the group is at 3";
    // The level compared is the research entry's: row 502 is of level 2, yet its entry at 4 is
    // what lifts the group above 3.
    slgAcademy->datas[camp].push_back(Entry(502, 4, true));
    EXPECT_TRUE(soldiers->ValidPromote(1, 3));
    EXPECT_TRUE(soldiers->UnitCanPromote(501));
    EXPECT_FALSE(soldiers->UnitCanPromote(502)) << "no healthy soldier of it";

    // Two unlocked entries tie at level 4. The first one stays because a later entry has to be
    // strictly higher to replace it; accepting equal levels would return 503.
    slgAcademy->datas[camp] = {Entry(502, 4, true), Entry(503, 4, true)};
    auto best = soldiers->GetPromoteOnceData(1);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->TypeId(), 502) << "of equal levels the first";
    EXPECT_TRUE(best->AcademyUnlock);
    // Id 0 marks a soldier built from its table row and not taken from the stock, where 502 is
    // held under id 2. Its id must therefore not be used as a stock key.
    EXPECT_EQ(best->UnitId(), 0);

    slgAcademy->datas[camp] = {Entry(502, 4, false), Entry(503, 5, false)};
    EXPECT_EQ(soldiers->GetPromoteOnceData(1), nullptr) << "research still running";
    // The entry is unlocked, but a soldier can't be built without a row, so callers have to expect
    // null here as well as when nothing is unlocked.
    slgAcademy->datas[camp] = {Entry(599, 4, true)};
    EXPECT_EQ(soldiers->GetPromoteOnceData(1), nullptr) << "no soldier row";
}

TEST_F(SlgUnitServerTest, APromotionSendsItsQueueAndShowsTheResult) {
    HeldTexts texts({{"inf2", "Veteran"}, {"slg_soldier_text_16", "{0} x{1} promoted"}});
    // In each queue triple the first number is the soldier type that the pop-up names and the
    // second is the count. Type 3 has no row, so the pop-up loses the name and the count with it,
    // showing 0 and not 5, although the request itself still carries the triple unchanged.
    soldiers->ReqSoldierPromote(30, {{3, 5, 2}});
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 1u; }));
    EXPECT_EQ(Body("game.slgSoldierUpgrade"), R"({"building_id":30,"queue":[[3,5,2]]})");
    EXPECT_EQ(locks->added[0].first, "game.slgSoldierUpgrade");

    soldiers->ReqSoldierPromote(30, {{502, 5, 501}});
    // The lock record accumulates, so the second wait is for a total of two removals. Reading the
    // pop-ups before that could miss the second reply.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 2u; }));
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].texts[0], " x0 promoted") << "soldier 3 has no row";
    EXPECT_EQ(shown[1].texts[0], "Veteran x5 promoted");
    EXPECT_EQ(shown[1].style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
}

TEST_F(SlgUnitServerTest, TheOtherRequestsSendTheirRecordsAndReportOnlySuccess) {
    HeldTexts texts({{"inf1", "Rifle"}, {"slg_soldier_text_11", "{0} x{1} ready"}});
    using Req = std::function<void()>;
    struct Case {
        const char* command;
        // The request is sent when the loop calls this, not while the table is built. That keeps
        // one request in flight at a time, so each lock and pop-up can be matched to its case.
        Req send;
        const char* body;
        const char* shown;  // the pop-up, or null for none
    };
    const Case cases[] = {
        {"game.slgSoldierDirect",
         [&] {
             soldiers->ReqSoldierDirect(30, {{501, 6, 0}});
         },
         R"({"building_id":30,"queue":[[501,6,0]]})", "Rifle x6 ready"},
        {"game.slgSoldierAddQueue",
         [&] {
             soldiers->ReqSoldierAddQueue(30, {{501, 2, 0}, {502, 1, 0}});
         },
         R"({"building_id":30,"queue":[[501,2,0],[502,1,0]]})", nullptr},
        {"game.slgSoldierCancelQueue", [&] { soldiers->ReqSoldierCancelQueue(30); }, R"({"building_id":30})", nullptr},
        {"game.slgSoldierHeal",
         [&] {
             soldiers->ReqSoldierHeal(40, {{502, 3, 0}});
         },
         R"({"building_id":40,"queue":[[502,3,0]]})", nullptr},
        {"game.slgSoldierDismiss",
         [&] {
             soldiers->ReqSoldierDismiss(40, {{502, 1, 0}});
         },
         R"({"building_id":40,"queue":[[502,1,0]]})", nullptr},
    };
    // Counts the requests sent so far, because the lock record is not cleared between cases. Every
    // case has to release its lock, the refused cancel included; a lock left behind would fail the
    // wait.
    size_t done = 0;
    for (const Case& c : cases) {
        // Pop-ups also accumulate over the cases, so each one is judged by the growth from this
        // count: one more for the direct production, none for the others.
        const size_t shownBefore = dialogs->Of("message").size();
        c.send();
        ++done;
        ASSERT_TRUE(Pump([&] { return locks->removed.size() == done; })) << c.command;
        EXPECT_EQ(locks->added.back().first, c.command);
        EXPECT_EQ(Body(c.command), c.body);
        const auto shown = dialogs->Of("message");
        if (c.shown) {
            ASSERT_EQ(shown.size(), shownBefore + 1) << c.command;
            EXPECT_EQ(shown.back().texts[0], c.shown);
        } else {
            EXPECT_EQ(shown.size(), shownBefore) << c.command << ": only a failure log (cancel answers 3)";
        }
    }
}

TEST_F(SlgUnitServerTest, AFinishReplyReachesItsOwnCallerAndCode7ShowsNothing) {
    HeldTexts texts({{"inf1", "Rifle"}, {"slg_soldier_text_11", "{0} x{1} ready"}});
    std::vector<std::string> calls;
    const auto record = [&](std::string who) {
        // The name is captured by value, since the callback outlives the call that made it, while
        // the list is shared by reference. A missing message or reply is recorded as -1, which
        // keeps it apart from the success code 0.
        return [&calls, who](const std::shared_ptr<CSTcpMsg>& msg) {
            calls.push_back(who + ":" + std::to_string(msg && msg->Rsp ? msg->Rsp->code : -1));
        };
    };
    soldiers->ReqSoldierCompleteQueue(30, 0, record("first"));
    // Waits for the sending and not for the reply: the next request has to come while the first is
    // still open, or it would not be dropped.
    ASSERT_TRUE(Pump([&] { return Sent("game.slgSoldierCompleted") == 1u; }));
    soldiers->ReqSoldierCompleteQueue(99, 2, record("second"));  // dropped: the first still waits
    // The remembered value belongs to the request that is waiting. The dropped call passed 2, and
    // storing it would change the state under the open request.
    EXPECT_EQ(soldiers->RememberedFuncType(), 0) << "the dropped request kept nothing";
    ASSERT_TRUE(Pump([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:7"}));
    EXPECT_TRUE(dialogs->Of("message").empty()) << "a failed finish shows no pop-up";

    // The failed reply must have ended the waiting state, otherwise this request would be dropped
    // like the second. The callback of the dropped request is not kept either, so the next entry
    // in the list is the third caller's.
    soldiers->ReqSoldierCompleteQueue(30, 0, record("third"));
    ASSERT_TRUE(Pump([&] { return calls.size() == 2u; }));
    EXPECT_EQ(calls[1], "third:0");
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "Rifle x8 ready") << "the factory's batch";
    // Index 1 is the second body sent under this command. Had the dropped request gone out,
    // building 99 would stand here. The second argument of the call stays on the client and is not
    // part of the body.
    EXPECT_EQ(Body("game.slgSoldierCompleted", 1), R"({"building_id":30})");

    // Through the world-map port, the reply arrives as its code.
    SlgUnitMgr::InstallPort();
    // Starts at a value that is not an expected reply code, so the wait can tell "no answer yet"
    // from success, which is 0.
    int32_t code = -2;
    SlgUnitMgrPort::Current()->ReqSoldierCompleteQueue(30, 2, [&](int32_t c) { code = c; });
    ASSERT_TRUE(Pump([&] { return code != -2; }));
    EXPECT_EQ(code, 0);
    // The tap has to exist before the request is sent, because it can't see events fired before it
    // was made.
    EventTap<CEvent::SlgItemSpeedUpSuccess> sped;
    // The pairs are item id and count. They travel as an object keyed by the id as text, and the
    // Produce group is sent as 11001.
    SlgUnitMgrPort::Current()->ReqSlgItemSpeedUp(30, ESlgAccGroup::Produce, {{9001, 2}});
    ASSERT_TRUE(Pump([&] { return sped.Size() == 1u; }));
    EXPECT_EQ(Body("game.slgItemSpeedup"), R"({"id":30,"type":11001,"items":{"9001":2}})");
}

TEST_F(SlgUnitServerTest, AFinishedBatchIsAnnouncedOnceAndAgainAfterCollection) {
    HeldTexts texts({{"inf1", "Rifle"}, {"slg_soldier_text_11", "{0} x{1} ready"}});
    // The loop may already have announced the batch while the login was pumped.
    factory->NotifyMsg = false;
    map->tips.clear();
    EventTap<CEvent::SlgSoldierProduceOver> over;
    // Calling the loop's step directly avoids waiting for its interval. The first step announces
    // the batch and sets the flag on the building; the other nine find it set and stay silent.
    for (int i = 0; i < 10; ++i) {
        soldiers->_DoUpdate();
    }
    ASSERT_EQ(over.Size(), 1u);
    EXPECT_EQ(over.Of<CEvent::SlgSoldierProduceOver>()[0].building, factory);
    ASSERT_EQ(map->tips.size(), 1u);
    EXPECT_TRUE(map->tips[0].open);
    EXPECT_EQ(map->tips[0].building, factory);
    EXPECT_EQ(map->tips[0].type, UITipType::Icon_liandui_01);

    EventTap<CEvent::SlgUnitAdd, CEvent::SlgUnitChange, CEvent::SlgUnitDelete, CEvent::SlgUnitUpdateEnd> stock;
    soldiers->ReqSoldierReceiveQueue(30);
    // The end event closes the handling of a push, so once it has arrived the add, change and
    // delete events before it are complete and their order can be compared.
    ASSERT_TRUE(Pump([&] { return stock.Count<CEvent::SlgUnitUpdateEnd>() == 1u; }));
    EXPECT_EQ(stock.Names(),
              (std::vector<std::string>{"SlgUnitChange", "SlgUnitAdd", "SlgUnitDelete", "SlgUnitUpdateEnd"}))
        << "598 has no row, 77 is not owned";
    // The login held 4 healthy soldiers of type 501 and the batch adds the 8 named in the pop-up:
    // 4 + 8 = 12.
    EXPECT_EQ(soldiers->GetUnitNumber(501), 12);
    EXPECT_EQ(soldiers->GetUnitData(1), nullptr);
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "Rifle x8 ready");
    EXPECT_FALSE(factory->IsExistSoldierQueue()) << "the building push collected the batch";
    // A step that finds no finished batch clears the flag. Without this step between two batches
    // the second would count as already announced and bring no event.
    soldiers->_DoUpdate();
    EXPECT_FALSE(factory->NotifyMsg) << "re-armed";

    auto batch = std::make_shared<CJsonSoldierQueue>();
    // Begun 10 s ago with a duration of 5 s, the batch ended 5 s ago, so the next step already
    // finds it finished.
    batch->begin_upgrade = kResearchNow - 10;
    batch->cd = 5;
    batch->queue = {{501, 3, 0}};
    factory->ServerData()->soldierQueue = batch;
    soldiers->_DoUpdate();
    soldiers->_DoUpdate();
    EXPECT_EQ(over.Size(), 2u);
    // Forced calls ignore the flag: the two events so far plus three calls make five, and each
    // event comes with its own tip on the map.
    for (int i = 0; i < 3; ++i) {
        soldiers->UpdateProduceBuildingList(true);
    }
    EXPECT_EQ(over.Size(), 5u) << "forced mode fires on every call";
    EXPECT_EQ(map->tips.size(), 5u);

    CEventManager::FireEvent(EventSender(), CEvent::SlgUnitUpdate(nullptr, nullptr));
    EXPECT_EQ(stock.Count<CEvent::SlgUnitUpdateEnd>(), 2u) << "an empty push still ends";
}

TEST_F(SlgUnitServerTest, APushedKeyOutsideThe32BitRangeIsSkippedNotFoldedOntoAnother) {
    using Updates = eng::OrderedMap<int64_t, std::shared_ptr<CJsonSlgSoldier>>;
    // Fills one container and leaves the other empty but not null. The record uses type 511
    // because it has a row; a type without one would be skipped for that reason and hide what the
    // key does. The handlers have finished when FireEvent returns, so the results are read without
    // pumping.
    const auto push = [](int64_t key, bool isDelete, int32_t number) {
        auto updates = std::make_shared<Updates>();
        auto deletes = std::make_shared<std::vector<int64_t>>();
        if (isDelete) {
            deletes->push_back(key);
        } else {
            auto record = std::make_shared<CJsonSlgSoldier>();
            record->type = 511;
            record->lev = 1;
            record->number = number;
            updates->InsertOrAssign(key, record);
        }
        CEventManager::FireEvent(EventSender(), CEvent::SlgUnitUpdate(updates, deletes));
    };
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    // Reads the player cache, a second store beside the soldier manager's; a push has to leave
    // both in agreement. No table, no entry and a null record all give -1.
    const auto cached = [&](int32_t key) -> int32_t {
        const auto* held = cache.Soldiers() ? cache.Soldiers()->Find(key) : nullptr;
        return held && *held ? (*held)->number : -1;
    };
    push(5, false, 6);
    ASSERT_EQ(cached(5), 6);
    ASSERT_NE(soldiers->GetUnitData(5), nullptr);

    // Adding or subtracting 2^32 leaves the low 32 bits unchanged: 4294967301 and -4294967291 both
    // become 5 when cut to 32 bits. These keys would therefore land on the soldier stored above.
    constexpr int64_t kWrap = int64_t{1} << 32;
    struct Case {
        const char* name;
        int64_t key;
        bool isDelete;
        bool kept;  // the key is a 32-bit one and is stored as it is
    };
    const Case cases[] = {
        {"an update above the range", kWrap + 5, false, false},
        {"an update below the range", -kWrap + 5, false, false},
        {"a delete above the range", kWrap + 5, true, false},
        {"a delete below the range", -kWrap + 5, true, false},
        {"an update at the top of the range", INT32_MAX, false, true},
        {"an update at the bottom of the range", INT32_MIN, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log capture and the event tap are made anew for each case, so messages and events of
        // one case don't count in the next.
        eng::test::LogCapture log;
        EventTap<CEvent::SlgUnitAdd, CEvent::SlgUnitChange, CEvent::SlgUnitDelete, CEvent::SlgUnitUpdateEnd> stock;
        // The number 99 differs from the stored 6, so an update folded onto key 5 would show up as
        // 99 and a folded delete as -1.
        push(c.key, c.isDelete, 99);
        EXPECT_EQ(cached(5), 6) << "key 5 is not touched";
        ASSERT_NE(soldiers->GetUnitData(5), nullptr);
        EXPECT_EQ(soldiers->GetUnitData(5)->Number(), 6);
        EXPECT_EQ(stock.Count<CEvent::SlgUnitUpdateEnd>(), 1u);
        if (c.kept) {
            EXPECT_EQ(cached(static_cast<int32_t>(c.key)), 99);
            EXPECT_NE(soldiers->GetUnitData(c.key), nullptr);
            EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
        } else {
            // The full 64-bit key is looked up. If it were narrowed on the way, the search would
            // find the soldier under key 5 and not null.
            EXPECT_EQ(soldiers->GetUnitData(c.key), nullptr);
            EXPECT_EQ(stock.Names(), std::vector<std::string>{"SlgUnitUpdateEnd"}) << "no entry changed";
            EXPECT_TRUE(log.Contains("key " + std::to_string(c.key) + " is outside the 32-bit range"));
        }
    }
}

TEST_F(SlgUnitServerTest, CollectingAPromotionBatchShowsThePromotionText) {
    HeldTexts texts(
        {{"inf2", "Veteran"}, {"slg_soldier_text_11", "{0} x{1} ready"}, {"slg_soldier_text_16", "{0} x{1} promoted"}});
    // The third number, 501 where production has 0, makes this a promotion batch. Both texts are
    // held, so a wrong choice would show "ready" and fail.
    factory->ServerData()->soldierQueue->queue = {{502, 4, 501}};
    soldiers->ReqSoldierReceiveQueue(30);
    // Read before any pumping, so the value is set while the request is sent and does not depend
    // on the reply.
    EXPECT_EQ(soldiers->RememberedFuncType(), 1);
    ASSERT_TRUE(Pump([&] { return dialogs->Of("message").size() == 1u; }));
    EXPECT_EQ(dialogs->Of("message")[0].texts[0], "Veteran x4 promoted");
    EXPECT_EQ(Body("game.slgSoldierReceiveQueue"), R"({"building_id":30})");
}

TEST_F(SlgUnitServerTest, SoldierProductionOpensAtTheBaseCentreLevelOfTheSwitch) {
    JCManager::Instance()->AddConfig<JCNormal>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "normal.json",
                                           JCManager::EncodeAsset(R"({"normal": {"slgSlodierProduce": 5}})")));
    auto centre = buildings->BaseCenter();
    ASSERT_NE(centre, nullptr);
    struct Case {
        int32_t level;
        bool open;
    };
    // The limit is inclusive: with the switch at 5, level 5 opens production and level 4 does not.
    for (const Case c : {Case{5, true}, Case{4, false}}) {
        centre->SetLevel(c.level);
        EXPECT_EQ(soldiers->IsSlgUnitModelOpen(), c.open) << "base centre level " << c.level;
    }
}

TEST_F(SlgUnitServerTest, TheProductionListFollowsBuildingsAndTheLoopEndsWithUninitialize) {
    auto airport = std::make_shared<BuildingData>(50, buildings->GetBuildingConfig(14), nullptr);
    CEventManager::FireEvent(EventSender(), CEvent::BuildingAdd(airport));
    EXPECT_EQ(soldiers->ProduceBuildings().size(), 1u) << "a base centre trains no soldiers";
    CEventManager::FireEvent(EventSender(), CEvent::BuildingDelete(factory));
    EXPECT_TRUE(soldiers->ProduceBuildings().empty());
    CEventManager::FireEvent(EventSender(), CEvent::BuildingAdd(factory));
    CEventManager::FireEvent(EventSender(), CEvent::BuildingAdd(factory));
    EXPECT_EQ(soldiers->ProduceBuildings().size(), 1u) << "listed once";

    // The factory still holds its finished batch, so with the flag cleared a loop that kept
    // running would announce it. That makes silence during the following second meaningful.
    factory->NotifyMsg = false;
    soldiers->Uninitialize();
    EventTap<CEvent::SlgSoldierProduceOver> over;
    const double until = h.time().RealSeconds() + 1.0;
    ASSERT_TRUE(Pump([&] { return h.time().RealSeconds() >= until; }));
    EXPECT_EQ(over.Size(), 0u) << "no loop runs after Uninitialize";
    // The same tap is still at 0 here, so the single event can only come from the restarted loop.
    soldiers->Initialize();
    ASSERT_TRUE(Pump([&] { return over.Size() == 1u; })) << "the loop runs again once initialized";

    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(soldiers->OwnUnits().empty());
    EXPECT_TRUE(soldiers->ProduceBuildings().empty());
}

TEST_F(SlgUnitServerTest, TheSoldierModelsCostsPowerAndArt) {
    HeldTexts texts({{"inf1", "Rifle"}, {"inf2", "Veteran"}});
    auto rifle = soldiers->GetUnitData(3);
    auto cost = rifle->Cost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->r1, 12) << "a later entry of a kind overwrites";
    EXPECT_EQ(cost->r2, 4);
    EXPECT_EQ(cost->time, 5);
    EXPECT_EQ(rifle->Cost(), cost) << "cached";
    // Each read builds a new object, whereas Cost returns the same cached one. Code that compares
    // pointers or keeps changes must not expect the two to behave alike.
    auto lev = rifle->LevCost();
    EXPECT_EQ(lev->r5, 2);
    EXPECT_EQ(lev->time, 30);
    EXPECT_NE(rifle->LevCost(), lev) << "fresh on every read";
    EXPECT_EQ(rifle->Cost(), cost);

    auto veteran = soldiers->GetOnceUnitData(503);
    // This has to come before the first read of Cost. Without a next-level cost LevCost falls back
    // to the cached production cost, which is null until Cost has filled it; afterwards both
    // return the same object.
    EXPECT_EQ(veteran->LevCost(), nullptr) << "no next-level cost and no cost read yet";
    auto own = veteran->Cost();
    EXPECT_EQ(own->r6, 7);
    EXPECT_EQ(veteran->LevCost(), own);
    EXPECT_EQ(soldiers->GetOnceUnitData(502)->Cost(), nullptr) << "no production cost";

    EXPECT_EQ(rifle->Power(false), 3 * 4);
    EXPECT_EQ(rifle->Power(true), 3 * 4);
    EXPECT_EQ(rifle->Name(), "Rifle");
    EXPECT_EQ(rifle->Icon(), "LG_SLD_NAME_501");
    EXPECT_EQ(rifle->BgQuality(), "slg_bg_01a");
    EXPECT_EQ(rifle->TypeIcon(), "slg_wuqizhongxin_bing.png");
    EXPECT_EQ(soldiers->GetOnceUnitData(511)->TypeIcon(), "slg_wuqizhongxin_tanke_cb.png");
    EXPECT_EQ(rifle->GetResearchBuilding(), buildings->GetBuilding(31));
    EXPECT_EQ(soldiers->GetOnceUnitData(511)->GetResearchBuilding(), nullptr) << "no battle lab";

    const auto view = SlgUnitMgr::UnitConfigView(501);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->Name, "Rifle");
    EXPECT_FALSE(SlgUnitMgr::UnitConfigView(599).has_value());
}

TEST(SlgUnitMgrTable, MaxSoldierLevelIsFiveUntilTheTableIsRead) {
    eng::test::EngineHarness h;
    JCManager::Instance()->AddConfig<JCSlgSoldier>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + "slg_soldier.json", JCManager::EncodeAsset(kSoldierRows)));
    SlgUnitMgr& mgr = *SlgUnitMgr::Instance();
    // Adding the config does not read the table, and neither does asking for the maximum, so the
    // fallback 5 is returned. The lookup in the next line reads the table, after which the real
    // maxima 3 and 1 appear; swapping the two lines would lose the first check.
    EXPECT_EQ(mgr.MaxSoldierLevel(2), 5);
    ASSERT_NE(mgr.GetUnitConfig(501), nullptr);
    EXPECT_EQ(mgr.MaxSoldierLevel(2), 3);
    EXPECT_EQ(mgr.MaxSoldierLevel(1), 1);
}

}  // namespace
}  // namespace wendle::test
