// The super traps against the in-process local server: the creation rule at login and in the
// push, the removal of a cleared trap, the installation queue and the three trap requests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingMgr.h"
#include "base/buildings/HeldTexts.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// The scenario "turrets.json" holds defence platforms (10) as well as trap bases (51), so both
// have rows although only the traps are tested here.
constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "10": {"id": 10, "model": 10, "costs": [{"time": 10}]},
    "51": {"id": 51, "model": 51, "costs": [{"time": 10}]}
}})";

// Two trap kinds; 599 (the second login trap's kind being installed) has no row.
constexpr const char* kUnitRows = R"({"unit": {
    "310": {"id": 310, "model": 350, "productionTime": [600]},
    "311": {"id": 311, "model": 351, "productionTime": [3600]},
    "501": {"id": 501, "model": 601, "costPower": [1], "productionTime": [600]},
    "502": {"id": 502, "model": 602, "productionTime": [900]}
}})";

// Encodes the JSON text into an in-memory asset and registers it under the config folder plus the
// file name, so the tests need no files on disk.
template <class Table>
void AddRows(const char* file, const char* rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// The "previous" pair is what is mounted and the "producing" pair what is being installed, with 0
// for nothing. Record(3, 72, 0, 0) is therefore a cleared slot and Record(5, 75, 599, 1) a
// finished mount of type 599.
std::shared_ptr<CJsonSuperTrap> Record(int64_t id, int64_t building, int32_t previous, int16_t previousLevel,
                                       int32_t producing = 0, int16_t producingLevel = 0, int64_t begin = 0) {
    auto r = std::make_shared<CJsonSuperTrap>();
    r->id = id;
    r->building_id = building;
    r->previous_type = previous;
    r->previous_level = previousLevel;
    r->producing_type = producing;
    r->producing_level = producingLevel;
    r->begin_equip = begin;
    return r;
}

void Push(std::vector<std::shared_ptr<CJsonSuperTrap>> records) {
    // An ordered map, so the manager handles the records in the order given, which the event
    // sequence in the push test depends on.
    auto update = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperTrap>>>();
    for (auto& r : records) {
        // Read before the move, which leaves r empty.
        const int64_t id = r->id;
        update->InsertOrAssign(id, std::move(r));
    }
    // The handlers run within this call, so the results can be checked right after Push without
    // pumping the network.
    CEventManager::FireEvent(EventSender(), CEvent::SuperTrapUpdate(update));
}

class SuperTrapServerTest : public ::testing::Test {
protected:
    // The rows must be there before the login, because a trap whose type has no row gets no model.
    // The managers are plugged in between the server's start and the login so that they receive
    // the login data.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", kBuildingRows);
        AddRows<JCUnit>("unit.json", kUnitRows);
        DialogsPort::Install(dialogs);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        ASSERT_TRUE(net.Start("turrets.json"));
        traps = SuperTrapMgr::Instance();
        net.Plug<BuildingMgr>();
        net.Plug<SuperTrapMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    std::shared_ptr<SuperTrapData> Trap(int64_t id) const {
        // Find returns a pointer to the stored shared pointer or null. The copy handed out keeps a
        // trap alive for the test after the manager has removed it.
        const auto* t = traps->UsedTraps().Find(id);
        return t ? *t : nullptr;
    }

    // Declared before net, which refers to it: construction follows this order and destruction
    // reverses it, so the harness outlives the server login.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    HeldTexts texts{{{"tcs_t7", "Sped up"}, {"tcs_t8", "Installed"}}};
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // Records the name of each request when it is sent and again when it is over, which is how the
    // tests know that a request left and when it was answered.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    SuperTrapMgr* traps = nullptr;
};

TEST_F(SuperTrapServerTest, ATrapStillBeingInstalledTakesTheRowOfItsInstallingType) {
    // Traps 1 and 3 are left; building 71 belongs to trap 2, so the lookup by it finds nothing.
    ASSERT_EQ(traps->UsedTraps().size(), 2u) << "trap 2 installs a type without row";
    EXPECT_EQ(traps->GetTrapByBuildingId(71), nullptr);

    struct Case {
        int64_t id;
        int64_t building;
        int32_t row;
        bool replacing;
    };
    for (const Case& c : {Case{1, 70, 501, true}, Case{3, 72, 502, false}}) {
        auto trap = traps->GetTrapByBuildingId(c.building);
        ASSERT_NE(trap, nullptr) << c.id;
        EXPECT_EQ(trap, Trap(c.id));
        EXPECT_EQ(trap->TrapId(), c.id);
        ASSERT_NE(trap->LocalCfg(), nullptr) << c.id;
        EXPECT_EQ(trap->LocalCfg()->id, c.row) << c.id;
        EXPECT_EQ(trap->IsReplacing(), c.replacing) << c.id;
    }
    int32_t full = 0;
    // About 500 s remain, and the bound of 400 tolerates a run that is up to 100 s slow. The full
    // time comes back through the parameter.
    EXPECT_GT(Trap(1)->GetReplaceRemainTime(full), 400) << "600 s begun 100 s before the login";
    EXPECT_EQ(full, 600);
    EXPECT_EQ(Trap(1)->ModelID(), 601);
    EXPECT_EQ(Trap(1)->GetPowerUsage(), 1);

    SuperTrapMgr::TrapList running;
    // Trap 1's install takes up the queue, and the list names it alone since trap 3 is finished.
    EXPECT_EQ(traps->GetTrapFreeQueueCnt(&running), 0);
    EXPECT_EQ(running, (SuperTrapMgr::TrapList{Trap(1)}));

    // The id given at construction is not the trap's id.
    SuperTrapData bare(7, traps->GetUnitConfig(501), nullptr);
    EXPECT_EQ(bare.TrapId(), 0);
    EXPECT_FALSE(bare.IsReplacing());
}

TEST_F(SuperTrapServerTest, PushesAddChangeAndRemoveTraps) {
    // Held across the push to compare objects: the change must keep trap 1's model, and the delete
    // event must carry trap 3's after the manager has let it go.
    auto first = Trap(1);
    auto mounted = Trap(3);
    EventTap<CEvent::TrapAdd, CEvent::TrapChange, CEvent::TrapDelete, CEvent::TrapUpdateEnd> tap;
    // Reusing the start time of the install already running keeps the pushed installs unfinished.
    const int64_t begin = first->ServerData()->begin_equip;
    Push({
        Record(1, 70, 0, 0, 501, 1, begin),  // replaced while its first install still runs
        Record(4, 74, 0, 0, 502, 1, begin),  // new, nothing mounted yet
        Record(3, 72, 0, 0),                 // cleared: removed
        Record(9, 79, 0, 0),                 // cleared but never modelled: skipped
        Record(5, 75, 599, 1),               // a type without row: skipped
    });
    // The events follow the order of the records, with one end event for the whole push. Traps 9
    // and 5 cause none.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"TrapChange", "TrapAdd", "TrapDelete", "TrapUpdateEnd"}));
    EXPECT_EQ(tap.Of<CEvent::TrapChange>()[0].data, first);
    EXPECT_EQ(tap.Of<CEvent::TrapDelete>()[0].data, mounted);
    EXPECT_TRUE(first->IsReplacing()) << "the new record keeps the installing type's row";
    EXPECT_EQ(Trap(3), nullptr);
    ASSERT_NE(Trap(4), nullptr);
    EXPECT_EQ(Trap(4)->LocalCfg()->id, 502);
    EXPECT_EQ(Trap(5), nullptr);
    EXPECT_EQ(Trap(9), nullptr);

    const auto& cached = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->super_trap;
    EXPECT_EQ(cached.Find(3), nullptr) << "a cleared slot leaves the cache too";
    EXPECT_NE(cached.Find(4), nullptr);

    // With the tap emptied, a size of 0 shows that a null map fires nothing, not even the end
    // event.
    tap.Clear();
    CEventManager::FireEvent(EventSender(), CEvent::SuperTrapUpdate(nullptr));
    EXPECT_EQ(tap.Size(), 0u);
}

TEST_F(SuperTrapServerTest, AClearedTrapArrivesByTheServersPush) {
    EventTap<CEvent::TrapDelete, CEvent::TrapUpdateEnd> tap;
    // The scripted server answers with a push that clears trap 3 on base 72, so the removal comes
    // over the network this time.
    traps->ReqEquipTrap(502, 72);
    // The push and the reply are separate messages, so the test waits for the effect of each.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::TrapUpdateEnd>() == 1 && locks->removed.size() == 1; }));
    EXPECT_EQ(net.Body("game.equipSuperTrap"), R"({"academyId":502,"buildingId":72})");
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"TrapDelete", "TrapUpdateEnd"})) << "trap 9 was never modelled";
    EXPECT_EQ(Trap(3), nullptr);
    // Of the two traps modelled at login, trap 1 is left.
    EXPECT_EQ(traps->UsedTraps().size(), 1u);
}

TEST_F(SuperTrapServerTest, TheRequestsSendTheirIdsAndTheFinishShowsItsMessages) {
    // An id of 0 stops each request before it is sent. No lock is set, which shows it at once
    // without waiting for the server.
    traps->ReqEquipTrap(0, 72);
    traps->ReqCancelEquipTrap(0);
    traps->ReqCompletedEquipTrap(nullptr, false, 0);
    EXPECT_TRUE(locks->added.empty());

    EventTap<CEvent::TrapReplaceFinish> tap;
    traps->ReqCancelEquipTrap(1);
    // Sent while the cancel is still unanswered: the two requests have different names and don't
    // block each other, so two locks must be released below.
    traps->ReqCompletedEquipTrap(nullptr, false, 1);
    // Already settled when the request is made: no items were passed, so the reply will show
    // "Installed" without "Sped up" before it.
    EXPECT_FALSE(traps->UseAccCard());
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1 && locks->removed.size() == 2; }));
    EXPECT_EQ(net.Body("game.cancelEquipSuperTrap"), R"({"trapId":1})");
    EXPECT_EQ(net.Body("game.completedEquipSuperTrap"), R"({"immediatelyCompleted":false,"items":null,"trapId":1})");
    // Checked after both replies. The equip call with type 0 came before them, so it would have
    // been counted by now if it had been sent.
    EXPECT_EQ(net.Sent("game.equipSuperTrap"), 0u);
    EXPECT_EQ(tap.Of<CEvent::TrapReplaceFinish>()[0].trapId, 1);
    ASSERT_EQ(dialogs->Of("message").size(), 1u) << "no items spent: only the done message";
    EXPECT_EQ(dialogs->Of("message")[0].texts.at(0), "Installed");
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::WARING));
    // The first lock is the cancel's, held for 5 seconds. Being first, it also confirms that none
    // of the refused calls set one.
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.cancelEquipSuperTrap", 5.0F}));
}

}  // namespace
}  // namespace wendle::test
