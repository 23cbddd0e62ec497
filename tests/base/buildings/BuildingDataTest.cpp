// The building model: identity, the record update with its notices, the level scheme, costs after
// buffs, the upgrade and repair timers, the state flags, names and art.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/HeldTexts.h"
#include "base/MapBuffMgr.h"
#include "base/ports/HomeMapPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "foundation/design/Fsm.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using BT = BUILDING_TYPE;

// Builds a config row whose `costs[i]` holds the price of level i + 1. The numbers grow with the
// index, so a test can tell which row was read: `costs[1]`, the price of level 2, has time 200, r1
// 2000 and r2 20. The number of rows also sets the top level, which is 3 unless the caller asks
// for another.
std::shared_ptr<JCBuildingData> Row(int32_t id, BT model, int32_t costRows = 3) {
    auto row = std::make_shared<JCBuildingData>();
    row->id = id;
    row->model = static_cast<int32_t>(model);
    for (int32_t i = 0; i < costRows; ++i) {
        JCBuildingCost c;
        c.time = 100 * (i + 1);
        c.r1 = 1000 * (i + 1);
        c.r2 = 10 * (i + 1);
        row->costs.push_back(c);
    }
    return row;
}

// Makes a record with only its id and level written. Every other field keeps its default, so no
// upgrade, repair or production runs until a test writes a start time into the record.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->level = level;
    return r;
}

// Gives each test a fixed clock, a recording dialogs port and a harness of its own. `h` is
// declared first, so it is built before the fake dialogs and destroyed after them.
class BuildingDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utility::SetServerTime(kNow);
        DialogsPort::Install(dialogs);
    }
    /// Logs the buff manager in owning the buffs of `rows` ("id": {row}), each running from `start`.
    static void Buffs(const std::string& rows, int64_t start) {
        // The table goes in under the same folder and file name the config code uses, encoded with
        // `EncodeAsset`, so `AddConfig` reads it as it would read a real asset.
        auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "non_combat_buff.json",
                                                        JCManager::EncodeAsset("{\"non_combat_buff\":{" + rows + "}}"));
        JCManager::Instance()->AddConfig<JCNonCombatBuff>(asset);
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = std::make_shared<CJsonPlayer>();
        // The player owns records 1 and 2 whatever `rows` holds, so a caller has to describe both
        // ids in its rows. They share one start and run out an hour after `kNow`.
        for (int32_t id : {1, 2}) {
            auto r = std::make_shared<CJsonMapBuff>();
            r->id = id;
            r->start = start;
            r->expire = kNow + 3600;
            login->data->player->buffs[id] = r;
        }
        MapBuffMgr::Instance()->InitByLogin(login);
    }

    // The moment all start times are counted from. With the clock set to it in `SetUp`, remaining
    // times come out as exact numbers and not as ranges.
    static constexpr int64_t kNow = 1767600000;
    eng::test::EngineHarness h;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
};

TEST_F(BuildingDataTest, IdentityComesFromTheRowAndTheRecord) {
    // The first argument is 0 while the record carries 77, so the two sources of the id can be
    // told apart: where there is a record, its id wins.
    auto data = std::make_shared<BuildingData>(0, Row(1201, BT::BUILDING_OIL_FACTORY), Record(77, 4));
    EXPECT_EQ(data->BuildingId(), 77) << "taken from the record";
    EXPECT_EQ(data->TypeID(), 1201);
    EXPECT_EQ(data->ModelID(), 2);
    EXPECT_EQ(data->IDType(), BT::BUILDING_OIL_FACTORY);
    EXPECT_TRUE(data->IsResourceBuilding());
    EXPECT_EQ(data->Level(), 4);
    data->SetLevel(5);
    EXPECT_EQ(data->ServerData()->level, 5) << "the record's level is written";

    // With neither row nor record, each getter has to answer a neutral value instead of reading
    // through a null pointer: 0, an empty text, a null cost list or false.
    BuildingData bare(0, nullptr, nullptr);
    EXPECT_EQ(bare.BuildingId(), 0);
    EXPECT_EQ(bare.TypeID(), 0);
    EXPECT_EQ(bare.Name(), "");
    EXPECT_EQ(bare.GetCostByLv(1), nullptr);
    EXPECT_EQ(bare.GetUpgradeCost(), nullptr);
    EXPECT_FALSE(bare.CheckCanUpgrade());
    // Without a row there is no level scheme to apply, so the level comes back as it went in.
    EXPECT_EQ(bare.LogLevel2ShowLevel(40), 40);
    bare.SetLevel(3);
    EXPECT_EQ(bare.Level(), 3) << "a template keeps its own level";
    EXPECT_EQ(bare.GetUpgradeRemainTime(), 0);
    EXPECT_EQ(bare.GetRepairRemainTime(), 0);
}

TEST_F(BuildingDataTest, KindPredicatesFollowTheModel) {
    // The predicate is held as a pointer to member, so one loop can call a different method for
    // each model.
    struct Case {
        BT model;
        bool (BuildingData::*is)() const;
    };
    const Case cases[] = {
        {BT::BUILDING_METAL_STORE, &BuildingData::IsStorageBuilding},
        {BT::BUILDING_URANIUM_STORE, &BuildingData::IsStorageBuilding},
        {BT::BUILDING_POWER_STATION, &BuildingData::IsPowerStation},
        {BT::BUILDING_RECYCLING_STATION, &BuildingData::IsRecycleStation},
        {BT::BUILDING_DEFENCE_PLATFORM, &BuildingData::IsDefencePlatform},
        {BT::BUILDING_AIRPORT, &BuildingData::IsProductionBuilding},
        {BT::BUILDING_TANK_FACTORY, &BuildingData::IsRallyBuilding},
        {BT::BUILDING_INFANTRY_BUNKER, &BuildingData::IsInfantryBunker},
        {BT::BUILDING_MINE, &BuildingData::IsMine},
        {BT::BUILDING_RADIO_TOWER, &BuildingData::IsAllianceBuilding},
        {BT::BUILDING_SUPERWEAPON_FACTORY, &BuildingData::IsResearchBuilding},
        {BT::BUILDING_BATTAL_LAB, &BuildingData::IsSlgUnitResearchBuilding},
        {BT::BUILDING_WALL, &BuildingData::IsContinuousBuildType},
    };
    for (const Case& c : cases) {
        // Both buildings have no record, so the answer can come only from the row's model. The
        // hero arena serves as the counter-example because none of the listed predicates holds for
        // it; a predicate that always said true would fail here.
        BuildingData yes(1, Row(1, c.model), nullptr);
        BuildingData no(1, Row(1, BT::BUILDING_HERO_ARENA), nullptr);
        EXPECT_TRUE((yes.*c.is)()) << static_cast<int>(c.model);
        EXPECT_FALSE((no.*c.is)()) << static_cast<int>(c.model);
    }
    BuildingData airport(1, Row(1, BT::BUILDING_AIRPORT), nullptr);
    EXPECT_FALSE(airport.IsRallyBuilding()) << "the airport produces but has no rally point";
}

TEST_F(BuildingDataTest, SetServerDataNoticesAndEvents) {
    // The key `building1_name` belongs to the row made below and not to the building's id, which
    // is 9. The text under `heroweapon_13` begins with a space because it is put straight after
    // the name.
    HeldTexts texts({{"building1_name", "Depot"},
                     {"build_complete", "{0} built"},
                     {"upgrade_complete", "{0} reached {1}"},
                     {"heroweapon_13", " stage up"},
                     {"produce_complete", "{0} filled"},
                     {"mine2_name", "Mine"}});
    // Notices show only while the hall state is active, so the test enters it first and stops at
    // the assertion if that failed. The last step leaves the state again to check the other side.
    Fsm fsm;
    fsm.RegisterState(HallMainState::CreateSharedInstance());
    fsm.EnterState(HallMainState::Name());
    ASSERT_TRUE(HallMainState::IsInstanceActive());
    // Drops whatever was recorded while the state was entered, so that the message counts below
    // start at 0.
    dialogs->calls.clear();
    EventTap<CEvent::BuildingUpdate, CEvent::NewBuildingComplete> tap;
    auto row = Row(1, BT::BUILDING_METAL_STORE);
    // Levels up to 30 are shown as plain numbers and those above count as stages. That is why the
    // step to 31 further down gives the stage text and not "reached 31".
    row->singleLevel = 30;
    auto data = std::make_shared<BuildingData>(9, row, Record(9, 0));

    // Hands the building the very record it already holds. The comparison has to stop here, or
    // each repeated push would fire an update.
    data->SetServerData(data->ServerData(), true);
    EXPECT_EQ(tap.Count<CEvent::BuildingUpdate>(), 0u) << "the record already held changes nothing";

    // The level rises from 0 to 1, which would normally announce a finished build, but the record
    // also says that an upgrade is running, and that holds the notice back.
    auto upgrading = Record(9, 1);
    upgrading->begin_upgrade = kNow;
    data->SetServerData(upgrading, true);
    EXPECT_TRUE(dialogs->Of("message").empty()) << "a level change while an upgrade runs shows nothing";
    // Puts level 0 back silently, so the next step is a true change from 0 to 1. Both calls fired
    // updates, hence the `Clear` that follows.
    data->SetServerData(Record(9, 0), false);

    tap.Clear();
    // Going from 0 to 1 is the end of a first build: it has a text and an event of its own. Later
    // rises use the upgrade text and fire the update alone.
    data->SetServerData(Record(9, 1), true);
    ASSERT_EQ(tap.Count<CEvent::NewBuildingComplete>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::NewBuildingComplete>()[0].data, data);
    ASSERT_EQ(dialogs->Of("message").size(), 1u);
    EXPECT_EQ(dialogs->Of("message")[0].texts.at(0), "Depot built");
    EXPECT_EQ(dialogs->Of("message")[0].style, static_cast<int32_t>(EMessageTipsStyle::NORMAL));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"NewBuildingComplete", "BuildingUpdate"}))
        << "the completion event comes before the update event";
    EXPECT_EQ(tap.Of<CEvent::BuildingUpdate>()[0].BuildingId, 9);
    EXPECT_EQ(tap.Of<CEvent::BuildingUpdate>()[0].BType, 1);

    data->SetServerData(Record(9, 2), true);
    EXPECT_EQ(dialogs->Of("message").back().texts.at(0), "Depot reached 2");
    // Jumps from 2 to 31, the first level past `singleLevel`, so the notice is made of the name
    // and the stage text, with no number in it.
    data->SetServerData(Record(9, 31), true);
    EXPECT_EQ(dialogs->Of("message").back().texts.at(0), "Depot stage up") << "a stage level";
    // The counts run on from the `Clear`: levels 1, 2 and 31 gave three messages and three
    // updates, and this silent change adds only the fourth update.
    data->SetServerData(Record(9, 32), false);
    EXPECT_EQ(dialogs->Of("message").size(), 3u) << "no notice without bShowTips";
    EXPECT_EQ(tap.Count<CEvent::BuildingUpdate>(), 4u) << "but the event still fires";
    data->SetServerData(nullptr, true);
    EXPECT_EQ(tap.Count<CEvent::BuildingUpdate>(), 5u) << "also for an absent record";

    // A second building with a model of its own. Its rise from 1 to 2 leaves the count at three
    // messages; the fourth comes when `is_filled` goes from 0 to 1 at an unchanged level.
    auto mine = std::make_shared<BuildingData>(3, Row(2, BT::BUILDING_MINE), Record(3, 1));
    mine->SetServerData(Record(3, 2), true);
    EXPECT_EQ(dialogs->Of("message").size(), 3u) << "a mine tells of its filling, not its level";
    auto filled = Record(3, 2);
    filled->is_filled = 1;
    mine->SetServerData(filled, true);
    EXPECT_EQ(dialogs->Of("message").back().texts.at(0), "Mine filled");

    // With the hall state left, the same call with `bShowTips` set adds no message, so the count
    // stays at four: three for the depot and one for the mine.
    fsm.LeaveCurrentState();
    data->SetServerData(Record(9, 1), true);
    EXPECT_EQ(dialogs->Of("message").size(), 4u) << "outside the hall nothing is shown";
}

// The record is named by a handle the caller keeps (a push's entry, another building's record):
// the building takes the record the handle named when it was given, also when a notice's handler
// points that handle elsewhere before the record is taken, and only then fires its update.
TEST_F(BuildingDataTest, SetServerDataTakesTheRecordGivenWhateverItsHandleNamesLater) {
    HeldTexts texts({{"building1_name", "Depot"}, {"build_complete", "{0} built"}});
    Fsm fsm;
    fsm.RegisterState(HallMainState::CreateSharedInstance());
    fsm.EnterState(HallMainState::Name());
    // An owner with nothing in it, needed so that both handlers can be removed together by its
    // address.
    struct Listener : CEventOwner {};
    Listener listener;
    auto data = std::make_shared<BuildingData>(9, Row(1, BT::BUILDING_METAL_STORE), Record(9, 0));
    std::shared_ptr<CJsonBuilding> handle;
    // Has the building's own id but level 7, so taking it by mistake would show at once as a wrong
    // level.
    const auto stray = Record(9, 7);
    // -1 is a level no record here has, so it means that the update did not fire.
    int32_t levelSeenByTheUpdate = -1;
    // Runs inside `SetServerData`, before the new record is taken. If the method read the caller's
    // handle again after its notices, it would store `stray` at level 7 instead of the record it
    // was given.
    CEventManager::RegEventHandler<CEvent::NewBuildingComplete>(
        &listener, [&](const EventSender&, const CEvent::NewBuildingComplete&) { handle = stray; });
    // Reads the level through the building and not from the event, which proves the order: an
    // update fired before the record was taken would see the old level 0.
    CEventManager::RegEventHandler<CEvent::BuildingUpdate>(
        &listener, [&](const EventSender&, const CEvent::BuildingUpdate&) { levelSeenByTheUpdate = data->Level(); });
    struct Case {
        const char* what;
        bool showTips;
        std::shared_ptr<CJsonBuilding> given;  // level 1 after level 0: the completion notice
        size_t messages;
        bool handleMoved;
    };
    const Case cases[] = {
        {"with the notices, whose handler moves the handle", true, Record(9, 1), 1, true},
        {"without them", false, Record(9, 1), 0, false},
    };
    for (const Case& c : cases) {
        // Starts each case from level 0 without a notice, so that both go through the same rise to
        // 1. This call fires an update too, which is why `levelSeenByTheUpdate` is reset after it.
        data->SetServerData(Record(9, 0), false);
        dialogs->calls.clear();
        handle = c.given;
        levelSeenByTheUpdate = -1;
        // Passes `handle` itself and not `c.given`, because the point is that the handler can
        // change the very variable the argument came from.
        data->SetServerData(handle, c.showTips);
        EXPECT_EQ(data->ServerData(), c.given) << c.what;
        EXPECT_EQ(data->Level(), 1) << c.what;
        EXPECT_EQ(levelSeenByTheUpdate, 1) << c.what << ": the update comes with the record taken";
        EXPECT_EQ(dialogs->Of("message").size(), c.messages) << c.what;
        // The completion event belongs to the notices. With tips off it does not fire, so the
        // handle still names the given record.
        EXPECT_EQ(handle == stray, c.handleMoved) << c.what;
    }
    // The handlers capture locals by reference, so they have to be gone before the test returns; a
    // later event would otherwise reach destroyed variables.
    CEventManager::UnregEventHandler(&listener);
}

TEST_F(BuildingDataTest, ShownLevelsAndModelStages) {
    auto row = Row(1, BT::BUILDING_BASE_CENTER);
    row->singleLevel = 30;
    // Two ranges of levels, each one model stage: 1 to 5 is stage 1 and 6 to 40 is stage 2. Level
    // 36 falls into the second, which gives "level_state_2".
    row->levelMod = {{1, 5}, {6, 40}};
    BuildingData data(1, row, Record(1, 36));
    // Level 36 is the first shown as 31, and 35, checked below, is still shown as 30.
    // `ShowLv2LogLv` goes the other way and gives the first real level behind a shown one, so 31
    // leads back to 36.
    EXPECT_EQ(data.ShowLevel(), 31);
    EXPECT_TRUE(data.CanShowMoreLv());
    EXPECT_EQ(data.ShowLv2LogLv(31), 36);
    EXPECT_EQ(data.ModLv(), 2);
    EXPECT_TRUE(data.CanChangeView());
    EXPECT_EQ(data.GetBuildingCurViewState(), "level_state_2");
    data.SetLevel(35);
    EXPECT_EQ(data.ShowLevel(), 30);
    data.SetLevel(29);
    EXPECT_FALSE(data.CanShowMoreLv());

    // Has neither `singleLevel` nor `levelMod`, so the level is shown unchanged and there is no
    // second look to name.
    auto flat = Row(2, BT::BUILDING_OIL_STORE);
    BuildingData plain(2, flat, Record(2, 36));
    EXPECT_EQ(plain.ShowLevel(), 36) << "singleLevel 0: shown as it is";
    EXPECT_EQ(plain.GetBuildingCurViewState(), "") << "one model stage";
}

TEST_F(BuildingDataTest, ViewStatesByKind) {
    struct Case {
        BT model;
        int32_t level;
        short filled;
        const char* want;
    };
    // With the ranges set in the loop, levels 1 and 2 are stage 1 and level 7 is stage 2. Some
    // kinds mark the second stage with the ending "_h", others with its number. A mine stays
    // "static" at level 7 until it is filled, so for it the filling decides.
    const Case cases[] = {
        {BT::BUILDING_DEFENCE_PLATFORM, 1, 0, "level_state_350"},
        {BT::BUILDING_DEFENCE_PLATFORM, 7, 0, "level_state_350_h"},
        {BT::BUILDING_MINE, 7, 0, "static"},
        {BT::BUILDING_MINE, 7, 1, "level_state_2"},
        {BT::BUILDING_WALL, 2, 0, "level_state_1"},
        {BT::BUILDING_UNIONCITY_BASE_CENTER, 7, 0, "level_state_2"},
        {BT::BUILDING_OIL_STORE, 2, 0, "static"},
        {BT::BUILDING_OIL_STORE, 7, 0, "static_h"},
    };
    for (const Case& c : cases) {
        auto row = Row(1, c.model);
        row->levelMod = {{1, 5}, {6, 10}};
        auto record = Record(4, c.level);
        record->is_filled = c.filled;
        BuildingData data(4, row, record);
        EXPECT_EQ(data.GetBuildingCurViewState(), c.want) << static_cast<int>(c.model) << " at " << c.level;
    }

    struct Map final : HomeMapPort {
        std::optional<HomeMapTurret> GetTurretsByBuildingId(int64_t id) override {
            return id == 4 ? std::optional<HomeMapTurret>(HomeMapTurret{3012}) : std::nullopt;
        }
    };
    // Installed only after the loop. The buildings above have id 4 as well, so with the port in
    // place earlier the platforms would take the turret's 3012 instead of the default 350.
    HomeMapPort::Install(std::make_shared<Map>());
    auto row = Row(1, BT::BUILDING_DEFENCE_PLATFORM);
    row->levelMod = {{1, 5}, {6, 10}};
    // Level 6 is the first level of the second range, hence the "_h" after the turret's number.
    BuildingData platform(4, row, Record(4, 6));
    EXPECT_EQ(platform.GetBuildingCurViewState(), "level_state_3012_h") << "the map's turret names the look";
}

TEST_F(BuildingDataTest, CostsAreCachedPerLevelAndBuffedInACopy) {
    auto row = Row(1, BT::BUILDING_METAL_STORE, 3);
    // Level 2 now has five resources, but r6 gets no entry in the list, so `GetCostByLv(2)` holds
    // four: r1, r2, r5 and r14.
    row->costs[1].r5 = 7;
    row->costs[1].r14 = 4;
    row->costs[1].r6 = 9;
    row->costs[2] = JCBuildingCost{};
    row->costs[2].r6 = 50;  // only lithium: no entry
    row->costs[2].time = 300;
    BuildingData data(1, row, Record(1, 1));

    const auto two = data.GetCostByLv(2);
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->size(), 4u);
    const int32_t kinds[] = {21, 22, 25, 94};
    const int64_t numbers[] = {2000, 20, 7, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*two)[i].type, kinds[i]);
        EXPECT_EQ((*two)[i].number, numbers[i]);
    }
    EXPECT_EQ(data.GetCostByLv(2), two) << "cached";
    // Level 3 has a price, but only in r6, so its list is empty yet not null. Null is the answer
    // of a building without a row, and callers can tell the two apart.
    const auto three = data.GetCostByLv(3);
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->empty());
    EXPECT_EQ(data.GetCostByLv(3), three) << "an empty list is cached too";
    EXPECT_EQ(data.GetCostByLvType(2, static_cast<int32_t>(EType::TYPE_R5)), 7);
    // Answers 0 although the row holds 9 for r6, in line with the list, which has no entry for it.
    EXPECT_EQ(data.GetCostByLvType(2, static_cast<int32_t>(EType::TYPE_R6)), 0);
    EXPECT_EQ(data.GetCostByLvType(3, static_cast<int32_t>(EType::TYPE_R1)), 0);

    EXPECT_EQ(data.GetCostTime(9), 300) << "past the end: the last row";
    EXPECT_EQ(data.GetCostTime(0), 100) << "at 0: the first row";
    EXPECT_EQ(data.GetCostTime(-5), 100);

    // Three cost rows make 3 the top level: from 1 and 2 there is a next row to pay for, from 3
    // there is none.
    EXPECT_TRUE(data.CheckCanUpgrade());
    data.SetLevel(2);
    EXPECT_TRUE(data.CheckCanUpgrade()) << "one level below the number of cost rows";
    data.SetLevel(3);
    EXPECT_FALSE(data.CheckCanUpgrade());
    EXPECT_FALSE(BuildingData(1, row, nullptr).CheckCanUpgrade()) << "no record";

    // The buffs begin only here, so the checks above saw plain numbers. Their arguments count in
    // ten-thousandths: 2000 takes 20 % off the time and 3000 takes 30 % off the resources.
    Buffs(R"("1":{"id":1,"buff_type":8,"buff_args":[1,2000]},"2":{"id":2,"buff_type":22,"buff_args":[1,3000]})",
          kNow - 10);
    data.SetLevel(1);
    // At level 1 the upgrade cost is that of level 2, `costs[1]`. The time falls from 200 to 160
    // and r1 from 2000 to 1400; r6 goes from 9 to 6.3 and is cut to 6. r14 stays at 4, where the
    // same discount would have left 2.
    const auto cost = data.GetUpgradeCost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->time, 160) << "200 s less 20 %";
    EXPECT_EQ(cost->r1, 1400);
    EXPECT_EQ(cost->r5, 4) << "7 less 30 %, truncated";
    EXPECT_EQ(cost->r6, 6);
    EXPECT_EQ(cost->r14, 4) << "the alliance resource is not buffed";
    // The row is shared, so the discount has to go into a copy. Written into the row, it would be
    // taken off again on the next ask.
    EXPECT_EQ(row->costs[1].r1, 2000) << "the shared row is unchanged";
    EXPECT_EQ(row->costs[1].time, 200);
}

TEST_F(BuildingDataTest, UpgradeRepairAndOverloadTimers) {
    auto row = Row(1, BT::BUILDING_POWER_STATION, 3);
    row->costs[1].time = 600;
    row->repairTime = {50, 80};
    auto record = Record(1, 1);
    // The two starts lie 100 s apart, and that gap counts as time already skipped. The time since
    // the real start is counted on top of it.
    record->begin_upgrade = kNow - 200;
    record->realBeginUpgrade = kNow - 100;
    auto data = std::make_shared<BuildingData>(1, row, record);
    EXPECT_EQ(data->GetUpgradeRemainTime(), 400) << "600 - 100 skipped - 100 elapsed";
    EXPECT_TRUE(data->IsUpgrading());
    // The buffs began 50 s ago, in the middle of the upgrade. The first 50 s after the real start
    // count once and the last 50 s twice: 600 - 100 - 50 - 100 = 350.
    Buffs(R"("1":{"id":1,"buff_type":1,"buff_args":[2,2]},"2":{"id":2,"buff_type":5,"buff_args":[1,1]})", kNow - 50);
    EXPECT_EQ(data->GetUpgradeRemainTime(), 350) << "x2 from 50 s after the real start";
    h.RunFor(1000);
    EXPECT_EQ(data->GetUpgradeRemainTime(), 0) << "never below 0";
    EXPECT_FALSE(data->IsUpgrading());
    record->begin_upgrade = 0;
    EXPECT_EQ(data->GetUpgradeRemainTime(), 0) << "no upgrade runs";

    // `RunFor` moved the clock on, so it is set back before the repair times are counted from
    // `kNow`.
    Utility::SetServerTime(kNow);
    record->start_repaire_time = kNow - 30;
    // `repairTime` is read by level: level 1 takes the first entry, a level past the end the last
    // one, and level 0 needs no repair time. With 30 s gone at level 1, 20 of the 50 s remain.
    EXPECT_EQ(data->GetRepairTime(1), 50);
    EXPECT_EQ(data->GetRepairTime(0), 0);
    EXPECT_EQ(data->GetRepairTime(7), 80);
    EXPECT_EQ(data->GetRepairRemainTime(), 20);
    EXPECT_TRUE(data->IsRepairing());
    record->start_repaire_time = kNow - 60;
    EXPECT_EQ(data->GetRepairRemainTime(), 0);
    // This start lies so far ahead that the remaining time does not fit in 32 bits. Cut down to
    // them it would be -1767599950, so the value has to be limited before it is narrowed.
    record->start_repaire_time = int64_t{1} << 40;
    EXPECT_GE(data->GetRepairRemainTime(), 0) << "a wild record saturates instead of wrapping";

    // An overload lasts 14400 s. It still runs one second before that and has ended exactly at it;
    // a start of 0 means there is none.
    record->start_produce_time = kNow - 14399;
    EXPECT_TRUE(data->IsOverload());
    record->start_produce_time = kNow - 14400;
    EXPECT_FALSE(data->IsOverload());
    record->start_produce_time = 0;
    EXPECT_FALSE(data->IsOverload());
    BuildingData store(2, Row(2, BT::BUILDING_OIL_STORE), Record(2, 1));
    store.ServerData()->start_produce_time = kNow - 10;
    EXPECT_FALSE(store.IsOverload()) << "only a power station overloads";
}

TEST_F(BuildingDataTest, StateFlagsFromTheRecordAndTheRow) {
    auto row = Row(1, BT::BUILDING_MINE);
    auto record = Record(1, 1);
    BuildingData mine(1, row, record);
    // The building and the test share `record` and `row`, so each write below shows in the next
    // call without `SetServerData`.
    EXPECT_FALSE(mine.IsMineFilled());
    record->is_filled = 1;
    EXPECT_TRUE(mine.IsMineFilled());
    EXPECT_FALSE(mine.IsProducing());
    // Three states of the queue are tried: no list, a list without units and a list with one. Only
    // the last counts as producing.
    record->buildingUnitList = std::make_shared<std::vector<std::shared_ptr<CJsonBuildingUnitData>>>();
    EXPECT_FALSE(mine.IsProducing()) << "an empty queue";
    record->buildingUnitList->push_back(std::make_shared<CJsonBuildingUnitData>());
    EXPECT_TRUE(mine.IsProducing());
    EXPECT_EQ(mine.ProducingUnitList(), record->buildingUnitList);
    EXPECT_FALSE(mine.IsNeedPower());
    row->costPower = {5};
    EXPECT_TRUE(mine.IsNeedPower());

    // Reports research for type 26 alone, so the two checks differ only in the type each
    // building's model asks the port about.
    struct Research final : SlgAcademyMgrPort {
        bool CheckIsResearching(int32_t type) override { return type == 26; }
    };
    SlgAcademyMgrPort::Install(std::make_shared<Research>());
    EXPECT_TRUE(BuildingData(2, Row(2, BT::BUILDING_INFANTRY_TRAINDINGCAMP), nullptr).IsResearchSlg());
    EXPECT_FALSE(BuildingData(2, Row(2, BT::BUILDING_BATTAL_LAB), nullptr).IsResearchSlg());
}

TEST_F(BuildingDataTest, NamesDescriptionsAndIcons) {
    HeldTexts texts({{"mine8_name", "Mine VIII"},
                     {"mine6_description", "Deep mine"},
                     {"building5_name", "Lab"},
                     {"building5_description", "Researches"}});
    // Level 9 lies past the last text and the last picture, and the limits differ: the name stops
    // at 8, the description and the icon at 6.
    BuildingData mine(1, Row(1, BT::BUILDING_MINE), Record(1, 9));
    EXPECT_EQ(mine.Name(), "Mine VIII");
    EXPECT_EQ(mine.Des(), "Deep mine");
    EXPECT_EQ(mine.Icon(), "mine06.png");
    BuildingData lab(5, Row(5, BT::BUILDING_DEFENCE_LAB), Record(5, 2));
    EXPECT_EQ(lab.Name(), "Lab");
    EXPECT_EQ(lab.Des(), "Researches");
    BuildingData store(6, Row(6, BT::BUILDING_OIL_STORE), Record(6, 2));
    EXPECT_EQ(store.Des(), "") << "no translation: no description";

    struct Case {
        BT model;
        int32_t level;
        const char* icon;
    };
    // With the ranges set in the loop, level 7 is stage 2, yet only the airport's icon follows the
    // stage here. The base centre goes by level, held between 1 and 5, the wall stops at 12 and
    // the oil store stays at 1 even at level 9. A kind without an art name still gets the ending,
    // "_lv1.png".
    const Case cases[] = {
        {BT::BUILDING_BASE_CENTER, 7, "basecenter_lv5.png"},
        {BT::BUILDING_BASE_CENTER, 0, "basecenter_lv1.png"},
        {BT::BUILDING_WALL, 20, "wall_lv12.png"},
        {BT::BUILDING_MINE, 3, "mine03.png"},
        {BT::BUILDING_OIL_STORE, 9, "oilstore_lv1.png"},
        {BT::BUILDING_LOOT, 4, "_lv1.png"},
        {BT::BUILDING_AIRPORT, 7, "airfield_lv2.png"},
        {BT::BUILDING_HERO_ALTAR, 3, "heroaltar_lv1.png"},
    };
    for (const Case& c : cases) {
        auto row = Row(1, c.model);
        row->levelMod = {{1, 5}, {6, 10}};
        BuildingData data(1, row, Record(1, c.level));
        EXPECT_EQ(data.Icon(), c.icon) << static_cast<int>(c.model);
    }
    BuildingData next(1, Row(1, BT::BUILDING_BASE_CENTER), Record(1, 4));
    EXPECT_EQ(next.IconNextLv(), "basecenter_lv5.png");
    // The lookup needs no building and takes the enum or a plain number; a number it has no name
    // for gives an empty text.
    EXPECT_EQ(BuildingData::GetNameById(BT::BUILDING_GREENMINE), "greenMine");
    EXPECT_EQ(BuildingData::GetNameById(152), "radiotower");
    EXPECT_EQ(BuildingData::GetNameById(40), "");
    EXPECT_EQ(BuildingData::RootPath, "Assets/ArtResources/Textures/Icons/Building/");
}

}  // namespace
}  // namespace wendle::test
