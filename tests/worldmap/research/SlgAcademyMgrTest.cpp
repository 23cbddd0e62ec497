// The world-map research against the local server: the login's lines, the pushes that finish,
// cancel, delete and cap them, the times, cost, conditions, list order and the three requests.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/Fsm.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::test {
namespace {

constexpr int64_t kNow = 1767600000;  // the scenario's clock, which "$now" names
constexpr int32_t kCamp = 26;         // hosts research group 1
constexpr int32_t kLab = 31;          // the condition building the player does not own

// Line 600 (group 1, infantry) and line 700 (group 1, tanks) in the training camp; line 800
// (group 5, aircraft) in the defence lab. 601 and 602 carry building conditions; 605 a cost.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "601": {"id": 601, "name": "inf", "unit_type": 1, "type": 2, "level": 1, "unlock_time": 600,
            "unlock_cond": [[0, 31, 1]]},
    "602": {"id": 602, "name": "inf", "unit_type": 1, "type": 2, "level": 2, "unlock_time": 600,
            "unlock_cond": [[0, 31, 2]]},
    "603": {"id": 603, "name": "inf", "unit_type": 1, "type": 2, "level": 3, "unlock_time": 600},
    "604": {"id": 604, "name": "inf", "unit_type": 1, "type": 2, "level": 4, "unlock_time": 600},
    "605": {"id": 605, "name": "inf", "unit_type": 1, "type": 2, "level": 5, "unlock_time": 600,
            "unlock_cost": [{"type": 1, "id": 10000, "number": 3}, {"type": 21, "number": 500},
                            {"type": 26, "number": 20}, {"type": 1, "id": 7, "number": 9}]},
    "701": {"id": 701, "name": "tank", "unit_type": 1, "type": 1, "level": 1, "unlock_time": 600},
    "702": {"id": 702, "name": "tank", "unit_type": 1, "type": 1, "level": 2, "unlock_time": 600},
    "703": {"id": 703, "name": "tank", "unit_type": 1, "type": 1, "level": 3, "unlock_time": 600},
    "704": {"id": 704, "name": "tank", "unit_type": 1, "type": 1, "level": 4, "unlock_time": 600},
    "705": {"id": 705, "name": "tank", "unit_type": 1, "type": 1, "level": 5, "unlock_time": 600},
    "801": {"id": 801, "name": "air", "unit_type": 5, "type": 3, "level": 1, "unlock_time": 600},
    "802": {"id": 802, "name": "air", "unit_type": 5, "type": 3, "level": 2, "unlock_time": 600,
            "unlock_cost": [{"type": 21, "number": 1}]}
}})";

// Ids 26 and 31 are kCamp and kLab. A row here only describes a building: the player still owns no
// building 31, which the condition test relies on.
constexpr const char* kBuildings = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "26": {"id": 26, "model": 26, "costs": [{"time": 10}]},
    "31": {"id": 31, "model": 31, "costs": [{"time": 10}]},
    "12": {"id": 12, "model": 12, "costs": [{"time": 10}]}
}})";

// GoogleTest builds a new fixture for each test, so the event tap, the recorded dialogs and the
// recorded locks start empty and the counts in a test are its own.
class SlgAcademyMgrTest : public ::testing::Test {
protected:
    // Tables and ports go in first, then the server and the managers plugged into it, and the
    // login comes last, so the login's lines meet a filled table. A fatal failure here makes
    // GoogleTest skip the test body, which would otherwise use a null mgr.
    void SetUp() override {
        Add<JCSlgSoldier>("slg_soldier.json", kSoldiers);
        Add<JCBuilding>("building.json", kBuildings);
        DialogsPort::Install(dialogs);
        SlgAcademyMgr::InstallPort();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the tutorial
        ASSERT_TRUE(net.Start("slg_academy.json"));
        net.Plug<BuildingMgr>();
        net.Plug<SlgBuffMgr>();
        net.Plug<SlgAcademyMgr>();
        ASSERT_TRUE(net.LogIn());
        // The expected times count from this value: a start of "$now-300" on a research of 600
        // seconds leaves 300.
        Utility::SetServerTime(kNow);
        mgr = SlgAcademyMgr::Instance();
    }
    // Takes away the port that SetUp installed, so the static port does not keep pointing at this
    // test's manager.
    void TearDown() override { SlgAcademyMgrPort::Install(nullptr); }

    // Loads one config table from text. The rows must be an object under the table's own name, as
    // in {"building": {...}}, and they are encoded first because AddConfig is given an asset under
    // the config folder, not plain JSON.
    template <class T>
    static void Add(const char* file, const char* rows) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
    }

    /// Pushes a changed-data record and waits, bounded, for the manager to have applied it.
    void Push(const std::string& data) {
        // Counted before the push goes out, so an end event left from an earlier push cannot
        // satisfy the wait below.
        const size_t before = ends.Size();
        devserver::Step push;
        push.action = devserver::StepAction::Push;
        push.command = "ntf.dirty";
        auto tree = eng::json::JsonTree::Parse(R"({"data":)" + data + "}");
        ASSERT_TRUE(tree) << tree.error();
        push.data = std::move(*tree);
        // Asks the server to fill in the times only when the data names "$now"; plain numbers go
        // out as written.
        push.fillsIn = data.find("$now") != std::string::npos;
        ASSERT_TRUE(net.server->Push(std::move(push)));
        ASSERT_TRUE(net.Pump([&] { return ends.Size() > before; }));
    }

    // Sorted, so the comparisons do not depend on the order in which the manager's map is walked.
    std::vector<int32_t> Owned() const {
        std::vector<int32_t> ids;
        for (const auto& [id, entry] : mgr->OwnAcademies()) {
            ids.push_back(id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Looks an entry up in a building's list, which holds locked levels as well, while
    // GetAcademyData looks among the owned ones. The two can be different objects for the same id.
    // Null when the building does not list the id.
    SlgAcademyMgr::AcademyPtr Listed(int32_t btp, int32_t id) const {
        for (const auto& entry : mgr->GetAcademyDatas(btp)) {
            if (entry->TypeId() == id) {
                return entry;
            }
        }
        return nullptr;
    }
    // The first text of each tip shown so far. The list is never cleared within a test, so a check
    // that shows nothing leaves the size unchanged.
    std::vector<std::string> Tips() const {
        std::vector<std::string> out;
        for (const auto& shown : dialogs->Of("tips")) {
            out.push_back(shown.texts[0]);
        }
        return out;
    }

    eng::test::EngineHarness h;
    // Built from h, so it has to stay declared after it: members are constructed in this order and
    // destroyed in reverse.
    LocalServerLogin net{h};
    EchoTexts texts{"", ":{0}"};  // the key and its first argument
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // Records the names of the locks that requests add and remove; the request test waits on the
    // removals.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    EventTap<CEvent::SlgAcademyUpdateEnd> ends;
    SlgAcademyMgr* mgr = nullptr;
};

TEST_F(SlgAcademyMgrTest, TheLoginOwnsEveryDoneLevelAndCarriesARunningResearchInTheNextLevel) {
    EXPECT_EQ(Owned(), (std::vector<int32_t>{601, 602, 603, 701, 702, 703, 704, 801, 802}));
    for (int32_t lv = 1; lv <= 3; ++lv) {
        auto entry = mgr->GetAcademyData(600 + lv, false);
        ASSERT_NE(entry, nullptr) << lv;
        EXPECT_EQ(entry->Level(), lv);
        EXPECT_TRUE(entry->IsUnlocked());
        EXPECT_EQ(mgr->GetAcademyLevel(600 + lv), lv);
    }
    // With true the look-up also returns an entry whose research is still running; with false it
    // returns finished levels only, which is why the same id gives null below and its level reads
    // 0.
    auto running = mgr->GetAcademyData(704, true);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->Level(), 3) << "the running research holds the current level";
    EXPECT_TRUE(running->IsUpgrading());
    EXPECT_EQ(mgr->GetAcademyData(704, false), nullptr);
    EXPECT_EQ(mgr->GetAcademyLevel(704), 0);
    EXPECT_EQ(Listed(kCamp, 704)->ServerData(), running->ServerData()) << "both twins share the record";
    EXPECT_TRUE(mgr->CheckIsResearching(kCamp));
    EXPECT_FALSE(mgr->CheckIsResearching(kLab));
    ASSERT_NE(SelfPlayerInfo::Instance()->PlayerInfoCache().SlgAcademy(), nullptr);
    // The player's data is keyed by line, 700, and not by the row ids that the manager uses.
    EXPECT_NE(SelfPlayerInfo::Instance()->PlayerInfoCache().SlgAcademy()->Find(700), nullptr);

    // The lower layers see the same through the port.
    SlgAcademyMgrPort& port = *SlgAcademyMgrPort::Current();
    EXPECT_TRUE(port.CheckIsResearching(kCamp));
    EXPECT_EQ(port.GetAcademyLevel(603), 3);
    const auto view = port.GetAcademyData(704);
    ASSERT_TRUE(view.has_value());
    EXPECT_TRUE(view->upgrading);
    EXPECT_EQ(view->researchRemainTime, 500);
    EXPECT_EQ(view->researchNeedTime, 600);
    EXPECT_EQ(port.GetAcademyDatas(kCamp).size(), 10u);
}

TEST_F(SlgAcademyMgrTest, TimesCountFromTheStartsAndOnlyTroopLinesCountTheRealStart) {
    auto running = mgr->GetAcademyData(704, true);
    int32_t need = 0;
    EXPECT_EQ(running->GetUpgradeRemainTime(), 500);
    EXPECT_EQ(running->GetResearchRemainTime(need), 500);
    EXPECT_EQ(need, 600);

    // Both remaining times follow begin_upgrade: 600 - 300 = 300, where the real start of 100
    // seconds ago would leave 500. The entry fetched before the push shows the new times, so a
    // caller may keep it across an update.
    Push(R"({"updateSlgAcademy": {"700": {"type": 700, "level": 3, "group": 1,
             "begin_upgrade": "$now-300", "realBeginUpgrade": "$now-100"}}})");
    EXPECT_EQ(running->GetUpgradeRemainTime(), 300) << "sped up";
    EXPECT_EQ(running->GetResearchRemainTime(need), 300);

    auto defence = mgr->GetAcademyData(802, true);
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->GetUpgradeRemainTime(), 500);
    // The two times part here: the upgrade has 500 seconds left, but the passed research time
    // counts as 0, so the research still shows its full 600.
    EXPECT_EQ(defence->GetResearchRemainTime(need), 600) << "group 5 does not count the time passed";
    EXPECT_TRUE(defence->IsResearching());
    EXPECT_EQ(defence->ResearchMultiplePassTime(), 0);

    // Starts at -1 to prove that the call writes the needed time even when there is nothing to
    // research.
    int32_t none = -1;
    EXPECT_EQ(mgr->GetAcademyData(601, false)->GetResearchRemainTime(none), 0);
    EXPECT_EQ(none, 0) << "a done level has no research time";

    // Times from 64-bit starts far away stay within 32 bits.
    Push(R"({"updateSlgAcademy": {"700": {"type": 700, "level": 3, "group": 1,
             "begin_upgrade": 9000000000000, "realBeginUpgrade": 9000000000000}}})");
    // The start lies almost 9,000,000,000,000 seconds ahead, far above the 2,147,483,647 that an
    // int32_t holds, so the result must be capped before it is narrowed or it would wrap.
    EXPECT_EQ(running->GetUpgradeRemainTime(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(running->GetResearchRemainTime(need), std::numeric_limits<int32_t>::max());
}

TEST_F(SlgAcademyMgrTest, PushesFinishCancelIgnoreDeleteAndCapTheLines) {
    Fsm fsm;
    // Line 800 finishes its level 2 while the home base is not on screen: no message.
    Push(R"({"updateSlgAcademy": {"800": {"type": 800, "level": 2, "group": 5,
             "begin_upgrade": 0, "realBeginUpgrade": 0}}})");
    EXPECT_EQ(mgr->GetAcademyLevel(802), 2);
    EXPECT_TRUE(dialogs->Of("message").empty());

    fsm.RegisterState(HallMainState::CreateSharedInstance());
    fsm.EnterState(HallMainState::Name());
    ASSERT_TRUE(HallMainState::IsInstanceActive());
    Push(R"({"updateSlgAcademy": {"700": {"type": 700, "level": 4, "group": 1,
             "begin_upgrade": 0, "realBeginUpgrade": 0}}})");
    // Asked with false, which gave null for 704 while it was running: level 4 with a start of 0
    // turns the running entry into a finished one.
    auto done = mgr->GetAcademyData(704, false);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->Level(), 4);
    EXPECT_FALSE(done->IsUpgrading());
    // A copy of the messages so far, compared again after the cancel below to show that no message
    // was added.
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 1u);
    // The inner "{0}" belongs to the unit's name: it is looked up without an argument, giving
    // "tank:{0}", and that text then fills the outer one.
    EXPECT_EQ(shown[0].texts[0], "slg_soldier_text_25:tank:{0}");
    EXPECT_EQ(shown[0].style, static_cast<int32_t>(EMessageTipsStyle::NORMAL));

    // A start, then its cancel: the next level's entry goes and its listed twin is cleared.
    Push(R"({"updateSlgAcademy": {"600": {"type": 600, "level": 3, "group": 1,
             "begin_upgrade": "$now", "realBeginUpgrade": "$now"}}})");
    // A start at level 3 creates the entry for the next level, 603 + 1, and gives its listed twin
    // the same kind of record.
    ASSERT_NE(mgr->GetAcademyData(604, true), nullptr);
    EXPECT_NE(Listed(kCamp, 604)->ServerData(), nullptr);
    Push(R"({"updateSlgAcademy": {"600": {"type": 600, "level": 3, "group": 1,
             "begin_upgrade": 0, "realBeginUpgrade": 0}}})");
    EXPECT_EQ(mgr->GetAcademyData(604, true), nullptr);
    EXPECT_EQ(Listed(kCamp, 604)->ServerData(), nullptr);
    EXPECT_EQ(shown.size(), dialogs->Of("message").size()) << "a cancel shows nothing";

    // A negative real start is kept in the player's data and otherwise ignored.
    Push(R"({"updateSlgAcademy": {"600": {"type": 600, "level": 5, "group": 1,
             "begin_upgrade": 0, "realBeginUpgrade": -1}}})");
    EXPECT_EQ(mgr->GetAcademyData(604, true), nullptr);
    // The player's data already says level 5 while the manager still owns nothing above 603, so
    // the two may differ after such a push.
    EXPECT_EQ(SelfPlayerInfo::Instance()->PlayerInfoCache().SlgAcademy()->Find(600)->get()->level, 5);

    // Deleting id n removes the owned n + 1.
    Push(R"({"deleteSlgAcademy": [602]})");
    // The deleted id counts as the level reached, so 602 takes away 603 and leaves 602 itself in
    // place.
    EXPECT_EQ(mgr->GetAcademyData(603, true), nullptr);
    EXPECT_EQ(Listed(kCamp, 603)->ServerData(), nullptr);
    EXPECT_NE(mgr->GetAcademyData(602, true), nullptr);

    // A level far above the line's rows stops at its last row.
    Push(R"({"updateSlgAcademy": {"600": {"type": 600, "level": 2147483647, "group": 1,
             "begin_upgrade": 0, "realBeginUpgrade": 0}}})");
    // Level 2147483647 ends at row 605, the line's last. Adding 1 to that level would overflow an
    // int32_t, so it cannot be used to step to a next row unchecked.
    EXPECT_EQ(mgr->GetAcademyLevel(605), 5);
    // 603 was removed by the delete above and is owned again, since reaching a level also fills in
    // the ones below it.
    EXPECT_EQ(mgr->GetAcademyLevel(603), 3);

    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdate(nullptr, nullptr));
    // Seven pushes and the event fired by hand make eight, so the login itself adds no end event
    // to this count.
    EXPECT_EQ(ends.Size(), 8u) << "an empty push still ends";

    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent{});
    EXPECT_TRUE(mgr->OwnAcademies().empty());
    // Has to be checked before GetOnceAcademyData is called, as that call builds the lists again.
    EXPECT_TRUE(mgr->GetAcademyDatas(kCamp).empty());
    EXPECT_NE(mgr->GetOnceAcademyData(601), nullptr) << "the table stays and the lists come back on use";
    EXPECT_EQ(mgr->GetAcademyDatas(kCamp).size(), 10u);
}

TEST_F(SlgAcademyMgrTest, CostCarriesTheFinishItemAndResourcesAndTroopLinesTakeTheSpeedBuff) {
    auto row = mgr->GetOnceAcademyData(605);
    const JCBuildingCost* cost = row->Cost();
    ASSERT_NE(cost, nullptr);
    // Of the two item costs only 10000 is carried over; item 7 is left out. The other entries go
    // to resource fields, type 21 to r1 and type 26 to r6, and a field without an entry, such as
    // r2, stays 0.
    EXPECT_EQ(cost->items, (std::vector<std::vector<int32_t>>{{10000, 3}}));
    EXPECT_EQ(cost->r1, 500);
    EXPECT_EQ(cost->r6, 20);
    EXPECT_EQ(cost->r2, 0);
    EXPECT_EQ(cost->CostLv, 5);
    // The expected time comes from the buff manager, so the test does not repeat the size of the
    // buff. That alone would also hold with no buff at all, hence the check that it is below 600.
    EXPECT_EQ(cost->time, SlgBuffMgr::Instance()->TECH_DEV(600));
    EXPECT_LT(cost->time, 600) << "the login's research-speed buff shortens group 1";

    EXPECT_EQ(mgr->GetOnceAcademyData(802)->Cost()->time, 600) << "group 5 is not shortened";
    auto free = mgr->GetOnceAcademyData(603);
    EXPECT_EQ(free->Cost(), nullptr) << "no cost row and none built";
}

TEST_F(SlgAcademyMgrTest, ConditionsCountAMissingBuildingAsLevelOneAndABusyHostSaysSo) {
    auto one = mgr->GetOnceAcademyData(601);
    auto two = mgr->GetOnceAcademyData(602);
    // The test depends on this building being absent. Counted as level 1, it meets the condition
    // [0, 31, 1] of 601 and fails [0, 31, 2] of 602.
    ASSERT_EQ(BuildingMgr::Instance()->GetBuildingData(kLab), nullptr);
    EXPECT_EQ(one->ConditionBuildingType(), kLab);
    EXPECT_TRUE(one->CheckCondBuilding(true));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(two->CheckCondBuilding(true));
    ASSERT_EQ(Tips().size(), 1u);
    // rfind with position 0 tests for a prefix, which leaves the arguments after the key open.
    EXPECT_EQ(Tips()[0].rfind("unlock_unit_tip1:", 0), 0u) << Tips()[0];
    EXPECT_FALSE(two->CheckCond());
    EXPECT_EQ(Tips().size(), 1u) << "the quiet check shows nothing";

    // Without condition rows the defaults apply.
    auto plain = mgr->GetOnceAcademyData(603);
    // Row 603 has no "unlock_cond", so a default building type and a required soldier id of 0 come
    // back, and the check for that soldier passes with nothing to look up.
    EXPECT_EQ(plain->ConditionBuildingType(), 201);
    EXPECT_EQ(plain->CondPreSlgSoldierID(), 0);
    EXPECT_TRUE(plain->CheckCondPreSlgSoldierID(true));

    // Line 700 researches in the training camp, so every entry of it is busy.
    EXPECT_TRUE(plain->CheckBuildingBusy(true));
    ASSERT_EQ(Tips().size(), 2u);
    EXPECT_EQ(Tips()[1].rfind("unlock_is_busy_tip:", 0), 0u) << Tips()[1];
    EXPECT_FALSE(mgr->GetOnceAcademyData(801)->CheckBuildingBusy(true)) << "the player has no defence lab";
}

TEST_F(SlgAcademyMgrTest, TheListSortsTheRunningResearchFirstThenLockedThenResearched) {
    // A copy of the list, so sorting leaves the manager's order alone. The entries are shared, so
    // UpdateSortValue does write to the manager's own objects, and it must run before the sort
    // reads SortValue.
    auto list = mgr->GetAcademyDatas(kCamp);
    for (const auto& entry : list) {
        entry->UpdateSortValue();
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->SortValue() < b->SortValue(); });
    std::vector<int32_t> order;
    for (const auto& entry : list) {
        order.push_back(entry->TypeId());
    }
    // 704 is running; 604, 605 and 705 are locked; the rest are done. Ids rise within each group.
    // std::sort keeps no order between equal values, so this result needs the sort values to
    // differ.
    EXPECT_EQ(order, (std::vector<int32_t>{704, 604, 605, 705, 601, 602, 603, 701, 702, 703}));
}

TEST_F(SlgAcademyMgrTest, RequestsFreeTheirLocksAndRunTheirCallbacksByTheirOwnRules) {
    // The dropped turns end by time-out; a short one keeps the test quick.
    struct Restore {
        // Refers to the live setting, while kept holds the value from before the change. The
        // destructor puts it back even when a failed ASSERT leaves the test early, so later tests
        // keep their normal time-out.
        float& value;
        float kept;
        ~Restore() { value = kept; }
    } restore{GameConnector::Instance()->Settings().requestTimeOut,
              GameConnector::Instance()->Settings().requestTimeOut};
    restore.value = 1;
    int started = 0;
    // The three turns meet a reply of code 0, a refusal and a request that gets no answer. The
    // lock's removal is common to all three, so the loop waits for that and not for a callback.
    for (int turn = 0; turn < 3; ++turn) {
        const size_t removed = locks->removed.size();
        mgr->ReqUpgradeAcademy(604, [&] { ++started; });
        ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == removed + 1; })) << turn;
        EXPECT_EQ(locks->removed.back(), "game.slgAcademySoldierUpgrade");
    }
    EXPECT_EQ(started, 1) << "only the reply of code 0 runs the start's callback";
    EXPECT_EQ(net.Body("game.slgAcademySoldierUpgrade"), R"({"type":604})");

    std::vector<int32_t> codes;
    for (int turn = 0; turn < 3; ++turn) {
        const size_t removed = locks->removed.size();
        // The callback may get no message or one without a reply; -1 stands for both, so the turn
        // that times out can be told from a refusal's code.
        mgr->ReqCompletedUpgradeAcademy(
            704, [&](const std::shared_ptr<CSTcpMsg>& msg) { codes.push_back(msg && msg->Rsp ? msg->Rsp->code : -1); });
        ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == removed + 1; })) << turn;
        EXPECT_EQ(locks->removed.back(), "game.slgAcademySoldierCompleted");
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{0, 7, -1})) << "the finish's callback runs on every answer";

    for (int turn = 0; turn < 3; ++turn) {
        const size_t removed = locks->removed.size();
        mgr->ReqCancelUpgradeAcademy(704);
        ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == removed + 1; })) << turn;
        EXPECT_EQ(locks->removed.back(), "game.slgAcademySoldierCancel");
    }
    // Three kinds of request, three turns each: nine locks added, and the loops have seen one
    // removal for each of them.
    EXPECT_EQ(locks->added.size(), 9u);
    // Even the accepted finish and cancel leave 704 running at level 3, because the entries change
    // when the server pushes new data, not when a request is answered.
    EXPECT_EQ(mgr->GetAcademyData(704, true)->Level(), 3) << "the requests change nothing by themselves";
}

}  // namespace
}  // namespace wendle::test
