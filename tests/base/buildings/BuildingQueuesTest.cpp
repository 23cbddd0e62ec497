// The building model's production queues against the in-process local server: the queue edits
// and when they send, the queue as unit models, what a factory offers, and the soldier batch
// with its healing reading.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingData.h"
#include "base/research/ResearchServer.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/units/UnitData.h"
#include "base/units/UnitMgr.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/TcpNetwork.h"

namespace wendle::test {
namespace {

// Runs each test against building 30, held as the factory. The Add and Dec helpers go through the
// model's own edit calls and may send, while Queue writes the record directly and sends nothing.
// That split lets a test set any starting state and then count only the sends its edits caused.
class BuildingQueuesTest : public ResearchServerTest {
protected:
    void SetUp() override {
        ResearchServerTest::SetUp();
        factory = buildings->GetBuilding(30);
        // A fatal failure here keeps the test body from running, so no test dereferences a null
        // factory.
        ASSERT_NE(factory, nullptr);
    }

    /// Waits until no queue send is outstanding: the connection drops a send while one waits.
    void Settle() {
        // A timeout ends only Settle: the helper that called it still returns its result and the
        // test goes on, with the failure recorded.
        ASSERT_TRUE(Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.produceUnit"); }));
    }
    // The result is taken before the wait, so it is the immediate answer of the edit: 0 when
    // accepted, 1 when the queue has no room for another slot. The server's reply has no part in
    // it.
    int32_t AddOnce(int32_t type, bool bUpdate) {
        const int32_t r = factory->AddOnceToBuildingList(*Unit(type), bUpdate);
        Settle();
        return r;
    }
    int32_t AddMulti(int32_t type, int32_t cnt, bool bUpdate) {
        const int32_t r = factory->AddMultipleToBuildingList(*Unit(type), cnt, bUpdate);
        Settle();
        return r;
    }
    int32_t DecOnce(int32_t type, int32_t idx, bool bUpdate) {
        const int32_t r = factory->DecOnceFromBuildingList(*Unit(type), idx, bUpdate);
        Settle();
        return r;
    }
    int32_t DecQueue(int32_t type, int32_t idx, bool bUpdate) {
        const int32_t r = factory->DecQueueFromBuildingList(*Unit(type), idx, bUpdate);
        Settle();
        return r;
    }
    // A running total that no helper resets, so expectations within one test add up from edit to
    // edit.
    size_t Sends() const { return Sent("game.produceUnit"); }

    // The level matters because queue slots are matched by type and level together. The model is
    // dereferenced unchecked, so typeId must be one UnitMgr can build.
    std::shared_ptr<UnitData> Unit(int32_t typeId, int32_t level = 1) {
        auto unit = UnitMgr::Instance()->GetOnceUnitData(typeId);
        unit->SetLevel(level);
        return unit;
    }

    /// Sets the factory's queue to slots of (type, number), all at level 1.
    void Queue(std::vector<std::pair<int32_t, int32_t>> slots) {
        auto list = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
        for (auto [type, number] : slots) {
            auto slot = std::make_shared<CJsonBuildingUnitData>();
            slot->type = type;
            slot->lev = 1;
            slot->number = number;
            list->push_back(slot);
        }
        // Swaps in a new list rather than editing the old one. An empty argument leaves an empty
        // list, not a null one.
        factory->ServerData()->buildingUnitList = list;
        factory->ServerData()->start_produce_time = kStart;
    }

    // Gives the counts in slot order without type or level. The list is dereferenced unchecked, so
    // a queue must exist before the call.
    std::vector<int32_t> Numbers() const {
        std::vector<int32_t> n;
        for (const auto& slot : *factory->ServerData()->buildingUnitList) {
            n.push_back(slot->number);
        }
        return n;
    }

    // Lies 50 before the test clock, so a start time left alone can be told from one reset to
    // kResearchNow.
    static constexpr int64_t kStart = kResearchNow - 50;
    std::shared_ptr<BuildingData> factory;
};

TEST_F(BuildingQueuesTest, TheFirstUnitStartsProductionAndSendsEvenWithoutUpdate) {
    ASSERT_NE(factory, nullptr);
    ASSERT_FALSE(factory->IsProducing());
    auto rifle = Unit(301);
    EXPECT_EQ(AddOnce(301, false), 0);
    EXPECT_EQ(factory->GetProduceStartTime(), kResearchNow);
    EXPECT_EQ(Sends(), 1u);
    EXPECT_EQ(Body("game.produceUnit"), R"({"buildingId":30,"unitQueue":[{"type":301,"lev":1,"number":1}]})");
    EXPECT_EQ(factory->GetProduceQueueCnt(*rifle, 0), 1);
    EXPECT_EQ(factory->GetProduceQueueCnt(*Unit(301, 2), 0), 0) << "another level";
    EXPECT_EQ(factory->GetProduceQueueCnt(*rifle, 1), 0) << "no such slot";
    EXPECT_TRUE(factory->IsNeedUpdate());
}

TEST_F(BuildingQueuesTest, TheTwentyFirstUnitOpensASlotAndASixthSlotIsRefused) {
    // Adds 1 to 20 fill the first slot and add 21 opens the second. With bUpdate false, adds 2 to
    // 20 change only the count and send nothing.
    for (int i = 0; i < 21; ++i) {
        ASSERT_EQ(AddOnce(301, false), 0);
    }
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{20, 1}));
    EXPECT_EQ(Sends(), 2u) << "the start and the new slot";
    // Each of these types has no slot yet, so each opens one and sends: slots go from 2 to 5 and
    // sends from 2 to 5. That fills the queue for the refusals below.
    for (int32_t type : {302, 305, 306}) {
        ASSERT_EQ(AddOnce(type, false), 0);
    }
    EXPECT_EQ(Numbers().size(), 5u);
    EXPECT_EQ(AddOnce(350, false), 1) << "a sixth slot";
    EXPECT_EQ(AddMulti(350, 4, true), 1);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{20, 1, 1, 1, 1})) << "nothing changed";
    EXPECT_EQ(factory->GetProducingCnt(301), 21);
    // Neither refusal sends, not even the batch that asked for an update.
    EXPECT_EQ(Sends(), 5u);
}

TEST_F(BuildingQueuesTest, AddingRaisesOnlyTheFirstOpenSlotOfTheKindAndBatchesNeverMerge) {
    // One unit per add: the first slot of the type and level with room gains, later ones stay.
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> before;
        std::vector<int32_t> after;
        int32_t queued;  ///< units of 301 over all slots after the add
    };
    // In the second case the full slot is passed over and 5 becomes 6. In the third the first 301
    // slot goes from 5 to 6 and the later 7 stays, so 6 + 7 = 13, with the 302 units left out of
    // the sum.
    const Case cases[] = {
        {{{301, 19}, {301, 5}}, {20, 5}, 25},
        {{{301, 20}, {301, 5}}, {20, 6}, 26},
        {{{301, 5}, {302, 3}, {301, 7}}, {6, 3, 7}, 13},
        {{{302, 3}, {301, 20}, {301, 20}, {301, 19}}, {3, 20, 20, 20}, 60},
    };
    for (const Case& c : cases) {
        Queue(c.before);
        EXPECT_EQ(AddOnce(301, false), 0);
        EXPECT_EQ(Numbers(), c.after) << "slots before: " << c.before.size() << ", the first " << c.before[0].second;
        EXPECT_EQ(factory->GetProducingCnt(301), c.queued) << "one unit more, not one per open slot";
        EXPECT_EQ(factory->GetProduceStartTime(), kStart) << "production was already running";
    }

    Queue({{301, 6}, {302, 3}, {301, 8}});
    EXPECT_EQ(AddMulti(301, 30, false), 0);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{6, 3, 8, 30})) << "a batch is its own slot, uncapped";
    // An empty batch reports 0 like a success, yet adds no slot and sends nothing even with
    // bUpdate true.
    for (const int32_t cnt : {0, -4}) {
        EXPECT_EQ(AddMulti(305, cnt, true), 0);
        EXPECT_EQ(Numbers().size(), 4u) << "a batch of " << cnt << " is no slot";
    }
    EXPECT_EQ(Sends(), 1u) << "only the appended batch was sent";
}

TEST_F(BuildingQueuesTest, RemovingRestartsTheClockOnlyForTheFirstSlot) {
    struct Case {
        int32_t idx;
        int64_t start;
    };
    for (const Case c : {Case{0, kResearchNow}, Case{2, kStart}}) {
        // Every slot holds a single unit, so one decrement empties and removes it. Refilling also
        // puts the start back to kStart for the second case.
        Queue({{301, 1}, {302, 1}, {305, 1}});
        EXPECT_EQ(DecOnce(c.idx == 0 ? 301 : 305, c.idx, false), 0);
        EXPECT_EQ(Numbers().size(), 2u);
        EXPECT_EQ(factory->GetProduceStartTime(), c.start) << "slot " << c.idx;
    }
    EXPECT_EQ(Sends(), 2u) << "every removed slot is sent";

    // Four units go in one call, where DecOnce would take one. The 302 slot moves to the front and
    // its production starts from now.
    Queue({{301, 4}, {302, 4}});
    EXPECT_EQ(DecQueue(301, 0, false), 0);
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{4}));
    EXPECT_EQ(factory->GetProduceStartTime(), kResearchNow);
    // The queue is left alone but the send still happens: two from the loop, one for the removed
    // slot and one for this call make 4.
    EXPECT_EQ(DecQueue(301, 5, false), 0) << "an index outside the queue";
    EXPECT_EQ(Numbers(), (std::vector<int32_t>{4}));
    EXPECT_EQ(Sends(), 4u) << "a whole-slot removal always sends";

    // Without a server record, removals answer -1 while an add answers 0, so a 0 from an add does
    // not prove that a unit was queued.
    BuildingData bare(0, nullptr, nullptr);
    EXPECT_EQ(bare.DecOnceFromBuildingList(*Unit(301), 0, true), -1);
    EXPECT_EQ(bare.DecQueueFromBuildingList(*Unit(301), 0, true), -1);
    EXPECT_EQ(bare.AddOnceToBuildingList(*Unit(301), true), 0);
    EXPECT_EQ(bare.GetProducingList(), nullptr);
}

TEST_F(BuildingQueuesTest, OnlyTheFirstSlotDownToOneUnitSends) {
    struct Case {
        int32_t idx;
        bool bUpdate;
        size_t sends;
    };
    // An index outside the queue, such as 7, still sends when bUpdate is true. The running total
    // over the four cases is 1, 1, 2, 3.
    const Case cases[] = {{0, false, 1}, {1, false, 0}, {1, true, 1}, {7, true, 1}};
    size_t total = 0;
    for (const Case& c : cases) {
        Queue({{301, 2}, {301, 2}});
        const size_t before = Sent("game.produceUnit");
        // Shows that refilling the queue sent nothing, so the next difference belongs to the
        // decrement alone.
        ASSERT_EQ(before, total);
        EXPECT_EQ(DecOnce(301, c.idx, c.bUpdate), 0);
        total += c.sends;
        EXPECT_EQ(Sends(), total) << "slot " << c.idx << " update " << c.bUpdate;
    }
}

TEST_F(BuildingQueuesTest, TheQueueAsModelsKeepsItsModelsAndLeavesOutSlotsWithoutRow) {
    Queue({{301, 3}, {399, 2}, {302, 4}});
    const auto* list = factory->GetProducingList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u) << "399 has no row";
    EXPECT_EQ((*list)[0]->TypeID(), 301);
    EXPECT_EQ((*list)[0]->ProduceCnt(), 3);
    EXPECT_EQ((*list)[1]->TypeID(), 302);
    // The model keeps the slot's index in the record, 2, although skipping 399 puts it at position
    // 1 in this list.
    EXPECT_EQ((*list)[1]->ProduceVer(), 2) << "the slot index";
    // Held across the next rebuild to compare identity: the same object must come back although
    // its slot moves from 2 to 0 and its count from 4 to 9.
    const auto model302 = (*list)[1];

    Queue({{302, 9}});
    list = factory->GetProducingList();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0], model302) << "a dialog holding the model sees it updated";
    EXPECT_EQ(model302->ProduceCnt(), 9);
    Queue({});
    // An emptied queue gives a null pointer rather than an empty list, so callers must check
    // before iterating.
    EXPECT_EQ(factory->GetProducingList(), nullptr);
    EXPECT_DOUBLE_EQ(factory->GetProduceSaveTime(), 0.1);
}

TEST_F(BuildingQueuesTest, AResearchedEliteReplacesItsNormalUnit) {
    // Asks the factory again on each call, so the same lambda reads the offer before and after the
    // research event.
    const auto ids = [&] {
        std::vector<int32_t> out;
        for (const auto& unit : factory->GetCanProduceUnits()) {
            out.push_back(unit->TypeID());
        }
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{305, 301, 306, 350})) << "elite 312 unresearched; 360 blocked";
    Queue({{301, 3}, {301, 2}});
    const auto& offered = factory->GetCanProduceUnits();
    EXPECT_EQ(offered[1]->Level(), 1) << "the research level";
    // The count sums the slots of the type: 3 + 2 = 5.
    EXPECT_EQ(offered[1]->ProduceCnt(), 5);

    auto records = std::make_shared<eng::OrderedMap<int32_t, std::shared_ptr<CJsonAcademy>>>();
    auto elite = std::make_shared<CJsonAcademy>();
    elite->type = 312;
    elite->level = 1;
    records->InsertOrAssign(312, elite);
    CEventManager::FireEvent(EventSender(), CEvent::AcademyUpdate(records, nullptr));
    // 312 takes the place 305 had at the front, and the other three keep their order.
    EXPECT_EQ(ids(), (std::vector<int32_t>{312, 301, 306, 350}));

    EXPECT_TRUE(buildings->GetBuilding(31)->GetCanProduceUnits().empty()) << "a camp produces nothing";
    ASSERT_NE(buildings->GetBuilding(31)->GetCanResearchAcademies(), nullptr);
    EXPECT_EQ(buildings->GetBuilding(31)->GetCanResearchAcademies()->size(), 5u);
}

TEST_F(BuildingQueuesTest, TheSoldierBatchEndsAtItsLastSecondWhileHealingStillRuns) {
    ASSERT_TRUE(factory->IsExistSoldierQueue());
    const int64_t end = factory->SoldierQueueBeginProduce() + factory->SoldierQueueCd();
    struct Case {
        int64_t now;
        bool producing;
        bool over;
        bool curing;
        int32_t left;
    };
    // The two readings treat the last second differently: at end the batch is already over, while
    // healing still counts as running with 0 left. One second later healing has stopped too, and
    // the remaining time stays at 0 instead of going negative.
    for (const Case c :
         {Case{end - 1, true, false, true, 1}, Case{end, false, true, true, 0}, Case{end + 1, false, true, false, 0}}) {
        // The state is derived from the server time on each read, so moving the clock is enough to
        // pass from one case to the next.
        Utility::SetServerTime(c.now);
        EXPECT_EQ(factory->IsProducingSoldierQueue(), c.producing) << c.now - end;
        EXPECT_EQ(factory->IsProduceOverSoldierQueue(), c.over) << c.now - end;
        EXPECT_EQ(factory->IsCuring(), c.curing) << c.now - end;
        EXPECT_EQ(factory->SlgSoldierQueueRemainTime(), c.left);
        EXPECT_EQ(factory->GetCureRemainTime(), c.left);
    }
    EXPECT_EQ(factory->GetCureTotalTime(), 600);
    EXPECT_EQ(factory->ProducingSoldierQueueType(), 501);
    EXPECT_EQ(factory->ProducingSoldierNumber(), 8);
    EXPECT_FALSE(factory->IsPromote());
    // An entry reads as type, number and, for a promotion, a third value. Missing values must be
    // tolerated: with only the type present the number reads as 0.
    factory->ServerData()->soldierQueue->queue = {{502}};
    EXPECT_EQ(factory->ProducingSoldierQueueType(), 502);
    EXPECT_EQ(factory->ProducingSoldierNumber(), 0) << "a short entry";
    EXPECT_FALSE(factory->IsPromote());
    factory->ServerData()->soldierQueue->queue = {{502, 4, 501}};
    EXPECT_TRUE(factory->IsPromote());
    // Subtracting the current time from this start would overflow int64_t, and a wrapped result
    // could look like a huge remaining time.
    factory->ServerData()->soldierQueue->begin_upgrade = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(factory->SlgSoldierQueueRemainTime(), 0) << "a wild start does not wrap";
    EXPECT_FALSE(buildings->GetBuilding(31)->IsExistSoldierQueue());
    EXPECT_EQ(buildings->GetBuilding(31)->SoldierQueueCd(), 0);

    // The gate the lower layers read gives the same values.
    factory->ServerData()->soldierQueue->begin_upgrade = end - 600;
    // With the start restored above, this is the middle case of the loop again: batch over,
    // healing still running.
    Utility::SetServerTime(end);
    BuildingMgr::InstallPort();
    const auto gate = BuildingGatePort::Current()->GetBuildingQueues(30);
    ASSERT_TRUE(gate.has_value());
    EXPECT_FALSE(gate->producing);
    EXPECT_TRUE(gate->curing);
    EXPECT_EQ(gate->soldierQueueCd, 600);
    EXPECT_EQ(gate->cureTotalTime, 600);
    EXPECT_EQ(gate->soldierQueueRemainTime, 0);
    // An unknown building gives an empty optional, not a set of zero values.
    EXPECT_FALSE(BuildingGatePort::Current()->GetBuildingQueues(999).has_value());
}

TEST_F(BuildingQueuesTest, TheFactoryOffersItsGroupsSoldiersWithTheirResearchFlag) {
    // Only 502 has a research level, so of the three soldiers offered the second is flagged and
    // 501 is not.
    slgAcademy->levels = {{502, 1}};
    const auto& offered = factory->GetCanProduceSlgUnits();
    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0]->TypeId(), 501);
    EXPECT_FALSE(offered[0]->AcademyUnlock);
    EXPECT_TRUE(offered[1]->AcademyUnlock);
    const auto held = offered[0];
    slgAcademy->levels = {{501, 2}};
    // This call also refreshes the flags, which is why held reads as unlocked on the next line
    // without being fetched again.
    EXPECT_EQ(factory->GetCanProduceSlgUnits()[0], held) << "entries are reused";
    EXPECT_TRUE(held->AcademyUnlock);
    EXPECT_EQ(factory->GetProducingSlgUnit(503), offered[2]);
    EXPECT_EQ(factory->GetProducingSlgUnit(511), nullptr) << "a tank soldier is not trained here";
    // The lookup does not build the offer itself: GetCanProduceSlgUnits was not called on building
    // 31, so even 501 is not found.
    EXPECT_EQ(buildings->GetBuilding(31)->GetProducingSlgUnit(501), nullptr) << "never built";

    slgAcademy->datas[26] = {SlgAcademyView{.TypeId = 511}};
    EXPECT_EQ(buildings->GetBuilding(31)->GetResearchSlgAcademies().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
