// The two mounts of a building against the in-process local server, super traps and turrets, as one typed suite
// over a traits struct naming each kind: what both do alike (zero ids refused, the finish's messages, the pushes'
// edges), then what each kind does on its own: the trap's creation rule at login and in the push and the removal
// of a cleared trap; the turret's login fill and installation timer, its pushes with their unit-model caches, the
// platform's power and range, and the finish reply's messages.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/buildings/HeldTexts.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/ports/FakeVipMgr.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

/// The super trap as a mount: traps on the trap base (51) and their two kinds.
struct SuperTrapKind {
    using Mgr = SuperTrapMgr;
    using Data = SuperTrapData;
    using Record = CJsonSuperTrap;
    using Update = CEvent::SuperTrapUpdate;
    using UpdateEnd = CEvent::TrapUpdateEnd;
    using Finish = CEvent::TrapReplaceFinish;

    // The trap tests log in against the same "turrets.json" scenario as the turret tests, so the
    // defence platform (10) needs a row here too, next to the trap base (51).
    static constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "10": {"id": 10, "model": 10, "costs": [{"time": 10}]},
    "51": {"id": 51, "model": 51, "costs": [{"time": 10}]}
}})";
    // Two trap kinds; 599 (the second login trap's kind being installed) has no row.
    static constexpr const char* kUnitRows = R"({"unit": {
    "310": {"id": 310, "model": 350, "productionTime": [600]},
    "311": {"id": 311, "model": 351, "productionTime": [3600]},
    "501": {"id": 501, "model": 601, "costPower": [1], "productionTime": [600]},
    "502": {"id": 502, "model": 602, "productionTime": [900]}
}})";
    // Sent together with building id 0, so that the zero building is the one thing the request can
    // be refused for; kBuilding plays the same part beside a type of 0.
    static constexpr int32_t kType = 502;     ///< a kind with a row
    static constexpr int64_t kBuilding = 72;  ///< a base the login fills
    // These request names serve twice: the tests look up what was sent under them, and the screen
    // lock held during a request carries the same name.
    static constexpr const char* kEquip = "game.equipSuperTrap";
    static constexpr const char* kCancel = "game.cancelEquipSuperTrap";
    static constexpr const char* kComplete = "game.completedEquipSuperTrap";
    // Key of the slot id in the cancel and finish bodies. The typed tests splice it between two
    // string pieces, which gives {"trapId":1} here and {"turretId":1} for the turrets.
    static constexpr const char* kIdKey = "trapId";

    static std::map<std::string, std::string, std::less<>> Texts() {
        return {{"tcs_t7", "Sped up"}, {"tcs_t8", "Installed"}};
    }
    // Runs between the start of the server and the login, so that both managers are in place when
    // the login data arrives. The building manager goes first here, while the turret kind plugs
    // its own manager first.
    static void Plug(LocalServerLogin& net) {
        net.Plug<BuildingMgr>();
        net.Plug<SuperTrapMgr>();
    }
    // Pointers to members bridge the different method names of the two managers: a typed test
    // writes (mgr.*Kind::kReqEquip)(type, building) and reaches ReqEquipTrap or ReqEquipTurret.
    // The methods of both managers must therefore keep parameter lists that accept the same
    // arguments.
    static constexpr auto kUsed = &SuperTrapMgr::UsedTraps;
    static constexpr auto kReqEquip = &SuperTrapMgr::ReqEquipTrap;
    static constexpr auto kReqCancel = &SuperTrapMgr::ReqCancelEquipTrap;
    static constexpr auto kReqComplete = &SuperTrapMgr::ReqCompletedEquipTrap;
    // Points to a data member of the finish event, because the field is trapId in one event and
    // turretId in the other. It is read as event.*kFinishedId.
    static constexpr auto kFinishedId = &CEvent::TrapReplaceFinish::trapId;
};

/// The turret as a mount: turrets on the defence platforms (10) and their two kinds.
struct TurretKind {
    using Mgr = TurretsMgr;
    using Data = TurretsData;
    using Record = CJsonTurrets;
    using Update = CEvent::TurretsUpdate;
    using UpdateEnd = CEvent::TurretUpdateEnd;
    using Finish = CEvent::TurretReplaceFinish;

    // Base centre, the defence platform (5 power at level 1, 7 at level 2) and the trap base.
    static constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "10": {"id": 10, "model": 10, "costPower": [5, 7], "costs": [{"time": 600}, {"time": 600}]},
    "51": {"id": 51, "model": 51, "costs": [{"time": 10}]},
    "24": {"id": 24, "model": 24, "costs": [{"time": 10}]}
}})";
    // Two turret kinds; 399 (the third login turret) has no row.
    static constexpr const char* kUnitRows = R"({"unit": {
    "310": {"id": 310, "model": 350, "costPower": [2, 4, 6], "productionTime": [600, 1200, 1800],
            "attackRange": [30, 35, 40]},
    "311": {"id": 311, "model": 351, "costPower": [3], "productionTime": [3600], "attackRange": [50]},
    "501": {"id": 501, "model": 501, "productionTime": [600]},
    "502": {"id": 502, "model": 502, "productionTime": [900]}
}})";
    // Used with building id 0, so that the missing building alone explains why nothing is sent.
    static constexpr int32_t kType = 311;     ///< a kind with a row
    static constexpr int64_t kBuilding = 61;  ///< a platform the login fills
    static constexpr const char* kEquip = "game.equipTurret";
    static constexpr const char* kCancel = "game.cancelEquipTurret";
    static constexpr const char* kComplete = "game.completedEquipTurret";
    static constexpr const char* kIdKey = "turretId";

    // More texts than the traps need, because turret names and panel titles are checked as well.
    // "Lv." ends up inside the brackets of "Platform(Lv.2)", and "No mine" is the answer for
    // building 24 when no mine is laid.
    static std::map<std::string, std::string, std::less<>> Texts() {
        return {{"unit10_name", "Tesla coil"}, {"unit10_description", "Zaps"}, {"tcs_t7", "Sped up"},
                {"tcs_t8", "Installed"},       {"wc_descriptin2", "Lv."},      {"building10_name", "Platform"},
                {"building14_name", "Centre"}, {"no_mine_set_tip", "No mine"}};
    }
    static void Plug(LocalServerLogin& net) {
        net.Plug<TurretsMgr>();
        net.Plug<BuildingMgr>();
    }
    // The same member names as in SuperTrapKind, since the typed fixture and tests refer to them
    // through Kind. A name added for one kind and used in a typed test must be added to the other
    // too, or the suite doesn't compile.
    static constexpr auto kUsed = &TurretsMgr::UsedTurrets;
    static constexpr auto kReqEquip = &TurretsMgr::ReqEquipTurret;
    static constexpr auto kReqCancel = &TurretsMgr::ReqCancelEquipTurret;
    static constexpr auto kReqComplete = &TurretsMgr::ReqCompletedEquipTurret;
    static constexpr auto kFinishedId = &CEvent::TurretReplaceFinish::turretId;
};

template <class Table>
void AddRows(const char* file, const char* rows) {
    // The table is built from a string in memory: the JSON is encoded into the asset form the
    // config manager takes and registered under the usual folder plus the file name. No config
    // file on disk is involved.
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

/// Logged in against the scenario of both mounts ("turrets.json"), the kind's manager plugged into the login, past
/// the guide.
template <class Kind>
class MountServerTest : public ::testing::Test {
protected:
    // The order matters. The rows go in before the login, because the login decides by them which
    // slots get a model: a slot whose type has no row is left out. The managers are plugged in
    // after the server has started and before the login, so that they receive its data.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", Kind::kBuildingRows);
        AddRows<JCUnit>("unit.json", Kind::kUnitRows);
        DialogsPort::Install(dialogs);
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use mgr
        // and the login data without checking for them again.
        ASSERT_TRUE(net.Start("turrets.json"));
        mgr = Kind::Mgr::Instance();
        Kind::Plug(net);
        ASSERT_TRUE(net.LogIn());
    }

    /// The kind's slot `id`, or null.
    std::shared_ptr<typename Kind::Data> Slot(int64_t id) const {
        // Find gives a pointer to the stored shared pointer, or null for an unknown id. Slot
        // returns a copy of it, so a test's model stays alive even after a push has removed its
        // slot.
        const auto* t = ((*mgr).*Kind::kUsed)().Find(id);
        return t ? *t : nullptr;
    }

    // "previous" is what is mounted now and "producing" what is being installed, with 0 for
    // nothing. Record(1, 60, 311, 1) is a finished mount of 311 at level 1, Record(4, 74, 0, 0,
    // 502, 1, begin) is a first install still under way, and Record(3, 72, 0, 0) is a cleared
    // slot.
    static std::shared_ptr<typename Kind::Record> Record(int64_t id, int64_t building, int32_t previous,
                                                         int16_t previousLevel, int32_t producing = 0,
                                                         int16_t producingLevel = 0, int64_t begin = 0) {
        auto r = std::make_shared<typename Kind::Record>();
        r->id = id;
        r->building_id = building;
        r->previous_type = previous;
        r->previous_level = previousLevel;
        r->producing_type = producing;
        r->producing_level = producingLevel;
        r->begin_equip = begin;
        return r;
    }

    /// The server's push of `records`.
    static void Push(std::vector<std::shared_ptr<typename Kind::Record>> records) {
        // The map keeps the order in which the records were given, and the tests rely on it when
        // they compare the sequence of add, change and delete events.
        auto update = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<typename Kind::Record>>>();
        for (auto& r : records) {
            // The id is taken out first, because r is empty once it has been moved into the map.
            const int64_t id = r->id;
            update->InsertOrAssign(id, std::move(r));
        }
        // Fired directly, without a trip through the server. The handlers run inside this call, so
        // a test can check the models and events on the next line without pumping.
        CEventManager::FireEvent(EventSender(), typename Kind::Update(update));
    }

    /// The texts of the messages shown, each checked for the warning style.
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        // Texts come back in the order they were shown. A wrong style is recorded as a failure but
        // doesn't stop the collection, so the caller's comparison still sees the whole list.
        for (const auto& call : dialogs->Of("message")) {
            EXPECT_EQ(call.style, static_cast<int32_t>(EMessageTipsStyle::WARING)) << call.texts.at(0);
            out.push_back(call.texts.at(0));
        }
        return out;
    }

    // Members are built in the order they are declared and destroyed in reverse. The harness must
    // stay ahead of net, which takes it by reference and has to be gone before it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    HeldTexts texts{Kind::Texts()};
    // The fixture keeps its own share of the fake after installing it, so that the tests can read
    // the recorded calls.
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // Serves as the tests' view of the requests: a name in "added" means a request went out, and
    // one in "removed" means it is over, whether by success, error code or time-out.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Points to the manager's singleton and doesn't own it. It is null until SetUp has started the
    // server.
    typename Kind::Mgr* mgr = nullptr;
};

using MountKinds = ::testing::Types<SuperTrapKind, TurretKind>;
// Each TYPED_TEST below is instantiated once per kind, so the three tests run as six.
TYPED_TEST_SUITE(MountServerTest, MountKinds);

TYPED_TEST(MountServerTest, ZeroIdsSendNothingAndTheCancelGoesOutWithItsId) {
    using Kind = TypeParam;
    // The fixture is a template base that depends on TypeParam, so its members are found only
    // through "this->".
    auto& mgr = *this->mgr;
    (mgr.*Kind::kReqEquip)(0, Kind::kBuilding);
    (mgr.*Kind::kReqEquip)(Kind::kType, 0);
    (mgr.*Kind::kReqCancel)(0);
    (mgr.*Kind::kReqComplete)(nullptr, true, 0);
    // The lock is set as soon as a request is sent, so an empty list already shows that all four
    // calls stopped before the network.
    EXPECT_TRUE(this->locks->added.empty());

    // Sent last: once it is answered, the refused ones would have arrived before it.
    (mgr.*Kind::kReqCancel)(1);
    // Waits for the release of the lock, which comes after the reply, so the counts below are
    // taken when the exchange is complete.
    ASSERT_TRUE(this->net.Pump([&] { return this->locks->removed.size() == 1; }));
    EXPECT_EQ(this->net.Sent(Kind::kEquip), 0u);
    EXPECT_EQ(this->net.Sent(Kind::kComplete), 0u);
    EXPECT_EQ(this->net.Body(Kind::kCancel), std::string(R"({")") + Kind::kIdKey + R"(":1})");
    ASSERT_FALSE(this->locks->added.empty());
    // The lock is named after the request and set for 5 seconds.
    EXPECT_EQ(this->locks->added[0], (std::pair<std::string, float>{Kind::kCancel, 5.0F}));
}

TYPED_TEST(MountServerTest, AFinishWithoutItemsShowsOnlyTheDoneMessage) {
    using Kind = TypeParam;
    using Finish = typename Kind::Finish;
    // The tap has to exist before the request, as it records only the events fired while it
    // listens.
    EventTap<Finish> tap;
    auto& mgr = *this->mgr;
    (mgr.*Kind::kReqComplete)(nullptr, false, 1);
    // The flag is set when the request is made, not when the reply comes. It is false here because
    // no items were passed.
    EXPECT_FALSE(mgr.UseAccCard());
    // Both conditions are awaited, so the test doesn't depend on whether the finish event or the
    // release of the lock comes first.
    ASSERT_TRUE(this->net.Pump([&] { return tap.Size() == 1 && this->locks->removed.size() == 1; }));
    EXPECT_EQ(this->net.Body(Kind::kComplete),
              std::string(R"({"immediatelyCompleted":false,"items":null,")") + Kind::kIdKey + R"(":1})");
    EXPECT_EQ(tap.template Of<Finish>()[0].*Kind::kFinishedId, 1);
    EXPECT_EQ(this->Messages(), (std::vector<std::string>{"Installed"})) << "no items spent: only the done message";
}

TYPED_TEST(MountServerTest, AnEmptyPushStillEndsAndAMissingMapDoesNothing) {
    using Kind = TypeParam;
    // The count goes to 1 with the empty map and stays at 1 with the null one. An empty push is a
    // valid update and fires its end event; a null map is dropped before that.
    EventTap<typename Kind::UpdateEnd> tap;
    this->Push({});
    EXPECT_EQ(tap.Size(), 1u);
    CEventManager::FireEvent(EventSender(), typename Kind::Update(nullptr));
    EXPECT_EQ(tap.Size(), 1u);
}

/// The trap kind's own tests, in the names they had alone.
class SuperTrapServerTest : public MountServerTest<SuperTrapKind> {
protected:
    std::shared_ptr<SuperTrapData> Trap(int64_t id) const { return Slot(id); }
    // A reference to the base's pointer and not a copy: it is bound during construction, while mgr
    // is still null, and sees the value SetUp assigns later. A plain pointer initialised here
    // would stay null.
    SuperTrapMgr*& traps = mgr;
};

/// The turret kind's own tests, in the names they had alone.
class TurretServerTest : public MountServerTest<TurretKind> {
protected:
    std::shared_ptr<TurretsData> Turret(int64_t id) const { return Slot(id); }
    // Asks the network itself whether the finish request is still waiting for its reply, which the
    // screen lock alone doesn't prove.
    static bool Waiting() { return GameConnector::Instance()->Network().IsWaittingMsg(TurretKind::kComplete); }
    TurretsMgr*& turrets = mgr;
};

TEST_F(SuperTrapServerTest, ATrapStillBeingInstalledTakesTheRowOfItsInstallingType) {
    // Traps 1 and 3 remain. Trap 2 stands on building 71, which is why the lookup by that building
    // finds nothing.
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
        // The lookup by building and the one by id must lead to the same object, not to two models
        // of one slot.
        EXPECT_EQ(trap, Trap(c.id));
        EXPECT_EQ(trap->TrapId(), c.id);
        ASSERT_NE(trap->LocalCfg(), nullptr) << c.id;
        EXPECT_EQ(trap->LocalCfg()->id, c.row) << c.id;
        EXPECT_EQ(trap->IsReplacing(), c.replacing) << c.id;
    }
    int32_t full = 0;
    // About 500 s are left of the 600. The bound of 400 leaves 100 s of slack for a slow run.
    EXPECT_GT(Trap(1)->GetReplaceRemainTime(full), 400) << "600 s begun 100 s before the login";
    EXPECT_EQ(full, 600);
    // The model number comes from the "model" field of row 501, which is 601, and not from the
    // row's id.
    EXPECT_EQ(Trap(1)->ModelID(), 601);
    EXPECT_EQ(Trap(1)->GetPowerUsage(), 1);

    SuperTrapMgr::TrapList running;
    // Trap 1's install leaves no free queue. The optional list receives the slots still
    // installing, so trap 3, which is finished, isn't in it.
    EXPECT_EQ(traps->GetTrapFreeQueueCnt(&running), 0);
    EXPECT_EQ(running, (SuperTrapMgr::TrapList{Trap(1)}));

    // The id given at construction is not the trap's id.
    SuperTrapData bare(7, traps->GetUnitConfig(501), nullptr);
    EXPECT_EQ(bare.TrapId(), 0);
    EXPECT_FALSE(bare.IsReplacing());
}

TEST_F(SuperTrapServerTest, PushesAddChangeAndRemoveTraps) {
    // Both models are held from before the push. The change must update the first in place, and
    // the delete event must hand out the second, which the manager has dropped by then.
    auto first = Trap(1);
    auto mounted = Trap(3);
    EventTap<CEvent::TrapAdd, CEvent::TrapChange, CEvent::TrapDelete, CEvent::TrapUpdateEnd> tap;
    // The running install's own start time is reused, so the records for traps 1 and 4 are still
    // installing when they are pushed.
    const int64_t begin = first->ServerData()->begin_equip;
    Push({
        Record(1, 70, 0, 0, 501, 1, begin),  // replaced while its first install still runs
        Record(4, 74, 0, 0, 502, 1, begin),  // new, nothing mounted yet
        Record(3, 72, 0, 0),                 // cleared: removed
        Record(9, 79, 0, 0),                 // cleared but never modelled: skipped
        Record(5, 75, 599, 1),               // a type without row: skipped
    });
    // One event for each record that has an effect, in the order pushed, and a single end event
    // after them. Records 9 and 5 leave no trace.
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
}

TEST_F(SuperTrapServerTest, AClearedTrapArrivesByTheServersPush) {
    EventTap<CEvent::TrapDelete, CEvent::TrapUpdateEnd> tap;
    // The server script answers this request with a push that clears slots, trap 3 on base 72
    // among them. That tests the removal over the network, where the test above fires the event by
    // hand.
    traps->ReqEquipTrap(502, 72);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::TrapUpdateEnd>() == 1 && locks->removed.size() == 1; }));
    EXPECT_EQ(net.Body("game.equipSuperTrap"), R"({"academyId":502,"buildingId":72})");
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"TrapDelete", "TrapUpdateEnd"})) << "trap 9 was never modelled";
    EXPECT_EQ(Trap(3), nullptr);
    EXPECT_EQ(traps->UsedTraps().size(), 1u);
}

TEST_F(TurretServerTest, TheLoginModelsKnownTurretsAndTimesTheirInstallations) {
    // Turrets 1 and 2 remain. Turret 3 stands on platform 62, so the lookup by that building finds
    // nothing.
    ASSERT_EQ(turrets->UsedTurrets().size(), 2u) << "turret 3 mounts a type without row";
    EXPECT_EQ(turrets->GetTurretsByBuildingId(62), nullptr);

    struct Case {
        int64_t id;
        int64_t building;
        bool replacing;
        int32_t fullTime;
        int32_t minLeft;
        int32_t maxLeft;
    };
    // Turret 1 began 100 s before the login on an install of 3600 s; turret 2's install of
    // 1800 s ended long ago.
    for (const Case& c : {Case{1, 60, true, 3600, 3400, 3500}, Case{2, 61, false, 1800, 0, 0}}) {
        auto turret = turrets->GetTurretsByBuildingId(c.building);
        ASSERT_NE(turret, nullptr) << c.id;
        EXPECT_EQ(turret, Turret(c.id));
        EXPECT_EQ(turret->TurretsId(), c.id);
        EXPECT_EQ(turret->IsReplacing(), c.replacing) << c.id;
        // Starts at -1 so that a call which failed to write the full time would be noticed.
        int32_t full = -1;
        // For turret 1, 3600 - 100 gives at most 3500 s, with 100 s of slack below. For turret 2
        // the remainder stops at 0 instead of going negative, while the full time is still
        // reported as 1800.
        const int32_t left = turret->GetReplaceRemainTime(full);
        EXPECT_EQ(full, c.fullTime) << c.id;
        EXPECT_GE(left, c.minLeft) << c.id;
        EXPECT_LE(left, c.maxLeft) << c.id;
        EXPECT_EQ(turret->TargetUnitData() != nullptr, c.replacing) << c.id;
    }

    TurretsMgr::TurretList running;
    // One install is allowed and turret 1 is running it, so 1 - 1 leaves 0.
    EXPECT_EQ(turrets->GetTurretFreeQueueCnt(&running), 0);
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0], Turret(1));
    auto target = Turret(1)->TargetUnitData();
    ASSERT_NE(target, nullptr);
    // The target is what is being installed, 311 at level 1. The turret's own name, model and
    // power below still follow the mounted 310.
    EXPECT_EQ(target->TypeID(), 311);
    EXPECT_EQ(target->Level(), 1);
    EXPECT_EQ(Turret(1)->TargetUnitData(), target) << "the kept model is handed out again";

    // Unit row 310 takes its texts under the number 10.
    EXPECT_EQ(Turret(1)->Name(), "Tesla coil");
    EXPECT_EQ(Turret(1)->Des(), "Zaps");
    EXPECT_EQ(Turret(1)->ModelID(), 350);
    // The level is one-based and the array zero-based: level 2 takes the second entry of [2, 4,
    // 6].
    EXPECT_EQ(Turret(1)->GetPowerUsage(), 4) << "310 at level 2";

    // Finishing the install frees the queue.
    Push({Record(1, 60, 311, 1)});
    EXPECT_EQ(turrets->GetTurretFreeQueueCnt(&running), 1);
    // The list still held turret 1 from the first call, so this also shows that the method clears
    // it before filling it.
    EXPECT_TRUE(running.empty());
    EXPECT_EQ(Turret(1)->TargetUnitData(), nullptr);
}

TEST_F(TurretServerTest, AModelWithoutRecordOrRowAnswersNothing) {
    // Neither row nor record: the getters must answer with zero, null or an empty text. The out
    // parameter is also written, from -1 to 0.
    TurretsData bare(0, nullptr, nullptr);
    int32_t full = -1;
    EXPECT_EQ(bare.TurretsId(), 0);
    EXPECT_EQ(bare.BuildingId(), 0);
    EXPECT_EQ(bare.Level(), 0);
    EXPECT_EQ(bare.ModelID(), 0);
    EXPECT_EQ(bare.GetPowerUsage(), 0);
    EXPECT_EQ(bare.GetReplaceRemainTime(full), 0);
    EXPECT_EQ(full, 0);
    EXPECT_FALSE(bare.IsReplacing());
    EXPECT_EQ(bare.GetUnitData(), nullptr);
    EXPECT_EQ(bare.Name(), "");

    // Record 3 is given as well, yet the id is 8. A turret's construction id wins when it isn't
    // zero, unlike a trap's, which is ignored.
    TurretsData named(8, nullptr, Record(3, 62, 399, 1));
    EXPECT_EQ(named.TurretsId(), 8) << "the construction id comes first";
    bare.SetServerData(nullptr);
    // With a construction id of 0 the turret takes the record's id, here 5. The null record set
    // just before must be accepted without harm.
    bare.SetServerData(Record(5, 60, 399, 1));
    EXPECT_EQ(bare.TurretsId(), 5);
    EXPECT_EQ(bare.LocalCfg(), nullptr) << "an unknown mounted type has no row";
}

TEST_F(TurretServerTest, PushesChangeAndAddTurretsAndKeepTheMountedModelOnlyForItsType) {
    auto turret = Turret(2);
    // Holding the unit model lets the test tell an updated object from a new one. It also keeps
    // the old one alive, so a new model can't reuse its address.
    auto mounted = turret->GetUnitData();
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(mounted->TypeID(), 311);

    EventTap<CEvent::TurretChange, CEvent::TurretAdd, CEvent::TurretUpdateEnd> tap;
    // The same type at another level: the kept model only follows the level.
    Push({Record(2, 61, 311, 4), Record(4, 64, 310, 1), Record(5, 65, 399, 1)});
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"TurretChange", "TurretAdd", "TurretUpdateEnd"}))
        << "turret 5 mounts a type without row";
    EXPECT_EQ(tap.Of<CEvent::TurretChange>()[0].data, turret);
    EXPECT_EQ(turret->Level(), 4);
    // The same object with its level moved to 4: code that holds the unit model sees the new level
    // without fetching it again.
    EXPECT_EQ(turret->GetUnitData(), mounted);
    EXPECT_EQ(mounted->Level(), 4);
    ASSERT_NE(Turret(4), nullptr);
    EXPECT_EQ(Turret(5), nullptr);
    const auto& cached = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->turrets;
    ASSERT_NE(cached.Find(2), nullptr);
    EXPECT_EQ((*cached.Find(2))->previous_level, 4);
    // The player cache is updated apart from the models, so record 5 is stored although no turret
    // was made for it.
    EXPECT_NE(cached.Find(5), nullptr) << "the cache keeps what the model skips";

    // Another mounted type: the kept model is dropped and the texts follow the new row.
    Push({Record(2, 61, 310, 1)});
    auto remade = turret->GetUnitData();
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(remade, mounted);
    EXPECT_EQ(remade->TypeID(), 310);
    EXPECT_EQ(turret->Name(), "Tesla coil");
}

TEST_F(TurretServerTest, APlatformDrawsItsOwnPowerPlusItsTurretsAndShowsTheTurretsRange) {
    struct Case {
        int64_t building;
        int32_t power;
        int32_t battlePower;
        int32_t range;
        bool replacing;
    };
    // 60: level 2 (7) with 310 at level 2 (4, range 35), installing; 61: level 1 (5) with 311
    // (3, range 50); 62: its turret is not modelled; 63: still being built.
    for (const Case& c :
         {Case{60, 11, 11, 35, true}, Case{61, 8, 8, 50, false}, Case{62, 5, 5, 0, false}, Case{63, 0, 0, 0, false}}) {
        auto platform = BuildingMgr::Instance()->GetBuilding(c.building);
        ASSERT_NE(platform, nullptr) << c.building;
        // The platform's own draw and its turret's are added: 7 + 4 for 60 and 5 + 3 for 61. At
        // level 0 platform 63 draws nothing.
        EXPECT_EQ(platform->GetPowerUsage(), c.power) << c.building;
        EXPECT_EQ(platform->GetPowerUsageInBattle(), c.battlePower) << c.building;
        // The range is that of the mounted turret: 60 shows 35 from 310 at level 2, not the 50 of
        // the 311 being installed. Without a modelled turret it is 0.
        EXPECT_EQ(platform->ViewRange(), c.range) << c.building;
        EXPECT_EQ(platform->IsReplacing(), c.replacing) << c.building;
    }
    EXPECT_FALSE(BuildingMgr::Instance()->GetBuilding(1)->IsReplacing()) << "only a platform replaces";
    EXPECT_EQ(BuildingMgr::Instance()->GetCostTotalPower(), 11 + 8 + 5) << "the base's power use counts the turrets";
}

TEST_F(TurretServerTest, AnInstallingPlatformsSpeedUpGoesByTheWholeInstallTime) {
    auto vip = FakeVipMgr::Install();
    using F = EBuildingFunType;
    using Funs = std::vector<EBuildingFunType>;
    auto platform = BuildingMgr::Instance()->GetBuilding(60);
    ASSERT_NE(platform, nullptr);
    int32_t full = 0;
    const int32_t left = Turret(1)->GetReplaceRemainTime(full);
    ASSERT_EQ(full, 3600);
    // Places 3550 between the remaining time (about 3500) and the full time (3600). Without that
    // gap the next step couldn't tell which of the two is compared with the allowance.
    ASSERT_LT(left, 3550);
    // The allowance covers what is left but not the whole install: no free speed-up.
    vip->freeTime = 3550;
    EXPECT_EQ(platform->GetBuildingFunTypes(false), (Funs{F::Common_Acc, F::JZ_Cancel}));
    // Equal to the whole install time, which is already enough: the limit is inclusive.
    vip->freeTime = 3600;
    EXPECT_EQ(platform->GetBuildingFunTypes(false), (Funs{F::Common_FreeAcc, F::JZ_Cancel}));
    EXPECT_EQ(BuildingMgr::Instance()->GetBuilding(61)->GetBuildingFunTypes(false),
              (Funs{F::Common_Info, F::Common_Upgrade, F::JZ_Replace}))
        << "installed: the normal buttons";
}

TEST_F(TurretServerTest, ThePanelTitleShowsTheLevelAndAPlatformsTurret) {
    struct Case {
        int64_t building;
        const char* selfNameLv;
        const char* title;
    };
    // A platform names its level even while it is being built; a turret that is not modelled
    // leaves its line empty.
    for (const Case& c : {Case{60, "Platform(Lv.2)", "Platform(Lv.2)\nTesla coil(Lv.2)"},
                          Case{62, "Platform(Lv.1)", "Platform(Lv.1)\n"},
                          Case{63, "Platform(Lv.0)", "Platform(Lv.0)\n"}, Case{1, "Centre(Lv.5)", "Centre(Lv.5)"}}) {
        auto building = BuildingMgr::Instance()->GetBuilding(c.building);
        ASSERT_NE(building, nullptr) << c.building;
        EXPECT_EQ(building->GetSelfNameLv(), c.selfNameLv) << c.building;
        // A platform's title has a second line for its turret, and the line break stays even when
        // there is nothing to show. The centre's title is just its name and level.
        EXPECT_EQ(building->GetTitleContent(), c.title) << c.building;
    }

    // Makes the building manager answer through the gate port, which is how the next checks reach
    // it. These calls take a building type, not the id of a placed building.
    BuildingMgr::InstallPort();
    BuildingGatePort& gate = *BuildingGatePort::Current();
    // The player's centre is at level 5, so "Lv.1" shows that the answer comes from a temporary
    // model and not from the placed building.
    EXPECT_EQ(gate.OnceBuildingSelfNameLv(14), "Centre(Lv.1)") << "a throw-away model at level 1";
    EXPECT_EQ(gate.OnceBuildingSelfNameLv(24), "No mine") << "a mine not laid";
    EXPECT_EQ(gate.OnceBuildingSelfNameLv(999), std::nullopt) << "no building row";
    EXPECT_EQ(BuildingMgr::Instance()->GetBuilding(1)->GetSelfNameLv(), "Centre(Lv.5)") << "the player's own untouched";
    // The port is held globally and would outlast this test, so a plain one is put in its place.
    // The reference above must not be used after this.
    BuildingGatePort::Install(std::make_shared<BuildingGatePort>());
}

TEST_F(TurretServerTest, StartingAnInstallChangesTheTurretByPushAndAFailureOnlyLogs) {
    EventTap<CEvent::TurretChange> tap;
    turrets->ReqEquipTurret(310, 61);
    // The change comes by push and the lock is released by the reply, so both are awaited.
    ASSERT_TRUE(net.Pump([&] { return tap.Size() == 1 && locks->removed.size() == 1; }));
    EXPECT_EQ(net.Body("game.equipTurret"), R"({"academyId":310,"buildingId":61})");
    EXPECT_TRUE(Turret(2)->IsReplacing());
    int32_t full = 0;
    EXPECT_GT(Turret(2)->GetReplaceRemainTime(full), 1100);
    // 1200 is the second entry of 310's production times, so the pushed install is at level 2.
    EXPECT_EQ(full, 1200);
    // With two running and one allowed the difference would be -1; the count stops at 0.
    EXPECT_EQ(turrets->GetTurretFreeQueueCnt(), 0) << "two running, one allowed";

    turrets->ReqEquipTurret(310, 61);  // answered with code 7
    // An error code releases the lock as well. The tap still holds the one event from the first
    // request, so the failure changed no turret.
    ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == 2; }));
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_TRUE(dialogs->Of("message").empty());
}

TEST_F(TurretServerTest, TheFinishReplyShowsItsMessagesOnlyOnSuccess) {
    EventTap<CEvent::TurretReplaceFinish> tap;
    const eng::OrderedMap<int64_t, int32_t> noItems;
    const eng::OrderedMap<int64_t, int32_t> items{{9001, 2}};
    struct Case {
        const eng::OrderedMap<int64_t, int32_t>* items;
        std::vector<std::string> messages;
        size_t finished;
        const char* body;
    };
    // Answered: code 0, code 0, never (a time-out), code 3.
    const std::vector<Case> cases = {
        {&items, {"Sped up", "Installed"}, 1, R"({"immediatelyCompleted":false,"items":{"9001":2},"turretId":1})"},
        {nullptr, {"Installed"}, 2, R"({"immediatelyCompleted":true,"items":null,"turretId":1})"},
        {&items, {}, 2, nullptr},
        {&noItems, {}, 2, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Emptied on each round, so that Messages() returns just this case's texts. The tap isn't
        // emptied, which is why "finished" is a running total of 1, 2, 2, 2.
        dialogs->calls.clear();
        turrets->ReqCompletedEquipTurret(c.items, c.items == nullptr, 1);
        // True for the map with an entry; false for null and for the empty map alike.
        EXPECT_EQ(turrets->UseAccCard(), c.items == &items) << i;
        if (i == 0) {
            // Sent while the first waits: dropped, and the first reply still knows items went.
            turrets->ReqCompletedEquipTurret(&noItems, false, 1);
            EXPECT_TRUE(turrets->UseAccCard());
        }
        // Counts one release per round, the time-out included. The dropped request of round 0
        // takes no lock and so doesn't shift the count.
        ASSERT_TRUE(net.Pump([&] { return locks->removed.size() == i + 1; })) << i;
        EXPECT_FALSE(Waiting()) << i;
        EXPECT_EQ(Messages(), c.messages) << i;
        EXPECT_EQ(tap.Size(), c.finished) << i;
        if (c.body) {
            // The index picks the i-th body sent under this name. It matches the round because the
            // dropped request was never sent. The last two cases give no body and skip the check.
            EXPECT_EQ(net.Body("game.completedEquipTurret", i), c.body) << i;
        }
    }
    EXPECT_EQ(net.Sent("game.completedEquipTurret"), 4u) << "the dropped request never left";
    EXPECT_EQ(tap.Of<CEvent::TurretReplaceFinish>()[1].turretId, 1);
}

}  // namespace
}  // namespace wendle::test
