// The alliance city in the manager against the local server's city scenario: the building objects made from the
// record and their look-ups, the upgrade check, the help requests and their replies, and the bandits.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceBuildingCenter.h"
#include "alliance/AllianceBuildingSatellite.h"
#include "alliance/AllianceBuildingStore.h"
#include "alliance/AllianceBuildingTower.h"
#include "AllianceFixture.h"
#include "app/ports/AlliancePort.h"
#include "base/BagMgr.h"
#include "config/legacy/Data.h"
#include "config/tables/JCAlliance.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "net/messages/PushMessages.gen.h"
#include "player/RedDotMgr.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;
using Tap = EventTap<CEvent::AllianceHelp, CEvent::ChatMsgChange, CEvent::AllianceNtf, CEvent::BuildBanditSuccess>;

/// Makes the feature of the bandit entry unlocked, or locked behind a parent that does not exist.
void BanditFeature(bool unlocked) {
    // A baseFuncID of "0" means no parent, so the feature counts as unlocked; "99999" names a row
    // the table lacks, which keeps it locked. The funcID has to match kBanditRedDot, or the
    // look-up below finds no row.
    auto table = eng::json::ParseRecord<JCFunction>(
        std::string(R"({"function":{"1":{"id":1,"extraData":{"funcID":"10017","baseFuncID":")") +
        (unlocked ? "0" : "99999") + R"("}}}})");
    // A failed ASSERT leaves this helper but not the calling test, which would carry on with the
    // earlier table source.
    ASSERT_TRUE(table) << table.error();
    std::shared_ptr<JCFunction> rows = *table;
    // The lambda holds its own shared_ptr, so the rows outlive this function for as long as the
    // source stays installed.
    FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    ASSERT_NE(FunctionMgr::Instance()->GetFunctionCfg(AllianceMgr::kBanditRedDot), nullptr);
    EXPECT_EQ(FunctionMgr::Instance()->IsFuncUnlock(AllianceMgr::kBanditRedDot, false), unlocked);
}

int32_t BanditDot() { return RedDotMgr::Instance()->GetCountFromType(AllianceMgr::kBanditRedDot, "base"); }

// The scenario answers repeated requests in turn: a first call may succeed and the same call later
// be refused or push something else. The order and number of requests in a test are therefore part
// of its set-up, and an extra call shifts the replies that follow.
class AllianceCityTest : public AllianceFixture {
protected:
    const char* Scenario() const override { return "alliance-city.json"; }
    void AddTables() override {
        // The centre's eighth cost row needs two towers at level 5 and 300 funds; the satellite's next level takes
        // 600 s.
        AddAllianceTable<JCCityBuilding>(
            R"({"city_building":{)"
            R"("151":{"id":151,"model":151,"hp":[100],"costs":[{},{},{},{},{},{},{},)"
            R"({"re":[[152,2,5]],"r14":300},{},{}]},)"
            R"("152":{"id":152,"model":152,"costs":[{},{},{},{},{},{}]},)"
            R"("153":{"id":153,"model":153,"costs":[{"time":600},{"time":600},{"time":600}]}}})");
        // The loaded satellite is at level 1, so five helps fill a request until its upgrade
        // raises the limit to 6.
        AddAllianceTable<JCAllianceSatelLite>(
            R"({"union_satellite":{"1":{"helped_count":5,"reduce_time":3900},"2":{"helped_count":6}}})");
        AddAllianceTable<JCAllianceStore>(R"({"union_store":{"1":{"funded_tax":0.05}}})");
        AddAllianceTable<JCAllianceCenter>(R"({"union_command_center":{"6":{"contrib":60},"7":{"contrib":70}}})");
        // "scroll" is deliberately not numeric, for the look-up by item type.
        AddAllianceTable<JCBandit>(R"({"bandit":{"1":{"id":1,"extraData":{"itemid":"scroll"}},)"
                                   R"("2":{"id":2,"extraData":{"itemid":"17101"}}}})");
        // Both placeholders are kept visible so that the upgrade test can check their order: the
        // required level goes into {0} and the building's name into {1}.
        texts.texts["base_builderr_thlevelreqd"] = "T:need {0} {1}";
    }
    void SetUp() override {
        AllianceFixture::SetUp();
        BagMgr::Install();
    }
    // Some tests install the alliance port themselves. Both ports are reached through static
    // calls, so they are cleared here for every test, before the base class takes down what they
    // rely on.
    void TearDown() override {
        BagMgrPort::Install(nullptr);
        AlliancePort::Install(nullptr);
        AllianceFixture::TearDown();
    }
    /// Hands the manager a push of `dirty` (the change set's JSON) as the connection would.
    static void Push(const std::string& dirty) {
        // The argument has to be a complete JSON object, as it is spliced in as the value of
        // dirty_data.
        auto rsp = eng::json::ParseRecord<MsgNtfRspAlliance>(R"({"code":0,"data":{"dirty_data":)" + dirty + "}}");
        ASSERT_TRUE(rsp) << rsp.error();
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = *rsp;
        // The handlers run inside this call, which is why tests look at the manager right after
        // Push without pumping the network.
        CEventManager::FireEvent(EventSender{}, CMessageEvent::MsgNtfEventAlliance(msg));
    }
    // The 64-bit argument selects the look-up by building id. A plain int such as 151 passed
    // straight to the manager goes to the look-up by type, so narrowing this parameter would
    // change what is found. An unknown id gives null.
    std::shared_ptr<AllianceBuildingData> Building(int64_t id) const { return mgr->GetBuildingData(id); }
    Tap tap;
};

// ---- buildings ----

TEST_F(AllianceCityTest, EachCityKindGetsItsClassAndOtherTypesAreLeftOut) {
    ASSERT_TRUE(Load());
    ASSERT_EQ(mgr->BuildingDatas().size(), 4U) << "the type-160 building has no class";
    // The ids come in the order of the record; id 5 is the type-160 building that was left out.
    EXPECT_EQ(mgr->GetAllBuildingIds(), (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(Building(5), nullptr);
    EXPECT_NE(mgr->GetBuildingData<AllianceBuildingCenter>(151), nullptr);
    // A building of type 151 does exist; the typed look-up also checks its class and gives null on
    // a mismatch.
    EXPECT_EQ(mgr->GetBuildingData<AllianceBuildingTower>(151), nullptr) << "the centre is no tower";
    ASSERT_NE(mgr->GetBuildingData<AllianceBuildingTower>(152), nullptr);
    EXPECT_EQ(mgr->GetBuildingData<AllianceBuildingTower>(152)->BuildingId(), 2) << "the first of its type";
    EXPECT_NE(mgr->GetBuildingData<AllianceBuildingSatellite>(153), nullptr);
    EXPECT_EQ(mgr->GetBuildingData(154), nullptr);
    // The second argument is a minimum level. The towers stand at 5 and 4, so one reaches 5 and
    // both reach 4; a minimum of 0 counts every building of the type.
    EXPECT_EQ(mgr->GetBuildingCount(152, 5), 1);
    EXPECT_EQ(mgr->GetBuildingCount(152, 4), 2);
    EXPECT_EQ(mgr->GetBuildingCount(153, 0), 1);
    // The funds are 200 and the comparison is inclusive: exactly 200 is enough, 201 is not.
    EXPECT_TRUE(mgr->CheckResEnough(200));
    EXPECT_FALSE(mgr->CheckResEnough(201));
    ASSERT_NE(mgr->GetAllianceCenterCfg(), nullptr);
    // The row follows the centre's own level, which is 7, so the entry for level 6 with 60 is
    // passed over.
    EXPECT_EQ(mgr->GetAllianceCenterCfg()->contrib, 70) << "the row of level \"7\"";
    EXPECT_NE(mgr->GetBuildingConfig(153), nullptr);
    EXPECT_EQ(mgr->GetBuildingConfig(160), nullptr);

    AllianceMgr::InstallPort();
    EXPECT_EQ(AlliancePort::Current()->GetBuildingData(4), Building(4));
    // Addresses are compared, so the port has to hand out the manager's own row and not an equal
    // copy.
    EXPECT_EQ(AlliancePort::Current()->GetBuildingConfig(151).get(), mgr->GetBuildingConfig(151).get());
}

TEST_F(AllianceCityTest, TheLoadLogsTheCityHelpsAndBandits) {
    // The capture has to exist before the load, because the line is written while the record is
    // taken in.
    eng::test::LogCapture log;
    ASSERT_TRUE(Load());
    // Of the three open requests, "h5" already has its five helps and "own" is the player's, which
    // leaves "h4" as the one to answer.
    EXPECT_TRUE(
        log.Contains("alliance: 77 'Iron Wolves' lv 15, 3 members, 4 buildings; city: 151 lv 7, 152 lv 5, "
                     "152 lv 4, 153 lv 1; help: 3 open, 1 to answer; bandits: 0"));
}

TEST_F(AllianceCityTest, ARecordLoadKeepsOneObjectPerIdAndBuildsWithoutAConfigRow) {
    ASSERT_TRUE(Load());
    auto store = std::make_shared<CJsonBuilding>();
    store->id = 40;
    store->type = 154;
    // A copy with the same id 40 but a different address, so the ServerData check below can tell
    // which of the two records was kept.
    auto again = std::make_shared<CJsonBuilding>(*store);
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonBuilding>> records;
    records.InsertOrAssign(40, store);
    records.InsertOrAssign(41, again);  // the same building under a second key
    // The call replaces the whole set: the four buildings from the load are gone and one remains.
    mgr->InitBuildingData(&records);
    ASSERT_EQ(mgr->BuildingDatas().size(), 1U);
    const auto built = Building(40);
    ASSERT_NE(std::dynamic_pointer_cast<AllianceBuildingStore>(built), nullptr);
    EXPECT_EQ(built->LocCfg(), nullptr) << "no config row for type 154";
    EXPECT_EQ(built->ServerData(), again) << "the second record handed to the first object";
    // A null map empties the set; it does not leave the previous buildings in place.
    mgr->InitBuildingData(nullptr);
    EXPECT_TRUE(mgr->BuildingDatas().empty());
}

TEST_F(AllianceCityTest, TheQueueFreesWhenThePushEndsTheUpgradeAndTheKickEmptiesTheLookUps) {
    ASSERT_TRUE(Load());
    const auto satellite = Building(4);
    ASSERT_NE(satellite, nullptr);
    // The server stamps "$now" when it answers and the client counts from the login's whole second, so the two
    // clocks may stand a second apart.
    EXPECT_NEAR(satellite->GetUpgradeRemainTime(), 540, 1);
    // The value counts free upgrade slots, not busy ones: 0 while the satellite is upgrading and 1
    // after it finishes.
    EXPECT_EQ(mgr->GetBuildingQueue(), 0);
    EXPECT_EQ(mgr->GetUpgradeBuilding(), satellite);

    mgr->ReqStateInfo();  // the server pushes the finished upgrade
    // The push arrives over the network after the request returns, so the test has to pump until
    // the level changes.
    ASSERT_TRUE(net.Pump([&] { return satellite->Level() == 2; }));
    EXPECT_EQ(mgr->GetBuildingQueue(), 1);
    EXPECT_EQ(mgr->GetUpgradeBuilding(), nullptr);
    // Holders of the pointer see the new level, because an update from a push changes the existing
    // object instead of replacing it.
    EXPECT_EQ(Building(4), satellite) << "the same object took the record";

    mgr->ReqStateInfo();  // the server pushes the kick
    ASSERT_TRUE(net.Pump([&] { return mgr->GetBuildingData(151) == nullptr; }));
    // A non-null record is thus no proof that the player is still in an alliance.
    EXPECT_NE(mgr->GetAllianceInfo(), nullptr) << "the stale record stays";
    // The result is an empty optional, which is distinct from a list with no ids.
    EXPECT_FALSE(mgr->GetAllBuildingIds());
}

TEST_F(AllianceCityTest, ABuildingFirstSeenInAPushStaysPlainUntilTheNextLoad) {
    ASSERT_TRUE(Load());
    Push(R"({"updateBuildings":{"9":{"id":9,"type":153,"level":1}}})");
    ASSERT_NE(Building(9), nullptr);
    // A push makes an object of the base class for an id it has not seen, so the satellite's own
    // behaviour is not available on it, although its type is 153.
    EXPECT_EQ(std::dynamic_pointer_cast<AllianceBuildingSatellite>(Building(9)), nullptr);
    EXPECT_EQ(mgr->GetBuildingData<AllianceBuildingSatellite>(153), Building(4)) << "the loaded one comes first";
    ASSERT_TRUE(Load());
    EXPECT_EQ(Building(9), nullptr) << "the reload builds from the record alone";
}

// The button list depends on state as well as kind. An upgrade in progress replaces Common_Upgrade
// with the cancel and help buttons, and at level 0 the cancel button becomes Common_CancleBuild.
TEST_F(AllianceCityTest, ButtonsIconsAndAttributesOfTheLoadedCity) {
    ASSERT_TRUE(Load());
    const auto centre = mgr->GetBuildingData(151);
    const auto satellite = Building(4);
    struct Case {
        const char* what;
        std::shared_ptr<AllianceBuildingData> building;
        bool inBuilding;
        std::vector<F> expected;
    };
    const Case cases[] = {
        {"the upgrading satellite", satellite, true, {F::Common_Info, F::Common_CancelUpgrade, F::Common_Alliance_Acc}},
        {"the centre outside", centre, false, {F::Common_Info, F::Alliance_Warship, F::Alliance_Donate}},
        {"the centre inside, upgradable", centre, true, {F::Common_Info, F::Common_Upgrade}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.building->GetBuildingFunTypes(c.inBuilding), c.expected) << c.what;
    }
    // Icons change in steps, not with every level: level 7 still shows the lv5 picture, and level
    // 0 falls back to lv1.
    EXPECT_EQ(centre->Icon(), "basecenter_lv5.png");
    const auto& rows = centre->GetAttrDatas();
    ASSERT_EQ(rows.size(), 1U);
    // Repeated calls return the same container, so the reference held above stays usable.
    EXPECT_EQ(&centre->GetAttrDatas(), &rows);
    centre->SetLevel(0);
    EXPECT_EQ(centre->Icon(), "basecenter_lv1.png");
    satellite->SetLevel(0);
    EXPECT_EQ(satellite->GetBuildingFunTypes(true),
              (std::vector<F>{F::Common_Info, F::Common_CancleBuild, F::Common_Alliance_Acc}))
        << "level 0 under construction";
}

// The checks run in a fixed order and stop at the first failure: top level, then required
// buildings, then funds. Each step below removes one obstacle so that the next becomes visible.
TEST_F(AllianceCityTest, UpgradeCheckReportsTheTopLevelTheRequirementAndTheFunds) {
    ASSERT_TRUE(Load());
    const auto centre = mgr->GetBuildingData(151);
    AllianceMgr::InstallPort();

    // Level 10 equals the number of cost rows, so no row is left to pay for another level.
    centre->UpgradeCheck(10);
    ASSERT_NE(centre->UpgradeResult(), nullptr);
    EXPECT_EQ(centre->UpgradeResult()->getInteger("error"), 2);
    EXPECT_EQ(centre->UpgradeResult()->getString("errorMsg"), "T:base_uperr_fully");

    // The row asks for two towers at level 5 and the second stands at 4. The funds are short as
    // well (200 of 300), but the check has already stopped, so no "resource" entry is written.
    centre->UpgradeCheck(7);
    EXPECT_EQ(centre->UpgradeResult()->getInteger("error"), 5);
    EXPECT_EQ(centre->UpgradeResult()->getString("errorMsg"), "T:need 5 T:building152_name");
    EXPECT_FALSE(centre->UpgradeResult()->hasProperty("resource"));

    // With both towers at level 5 the requirement is met and the check goes on to the funds.
    Building(3)->SetLevel(5);
    centre->UpgradeCheck(7);
    EXPECT_EQ(centre->UpgradeResult()->getInteger("error"), 6);
    EXPECT_EQ(centre->UpgradeResult()->getString("errorMsg"), "T:need_resources_contribute");
    const Data* resource = centre->UpgradeResult()->getItem("resource");
    ASSERT_NE(resource, nullptr);
    // The entry gives what is missing, not the price: 300 needed less 200 held is 100. With one
    // resource short, the total is the same.
    EXPECT_EQ(resource->getLongLong("r14"), 100);
    EXPECT_EQ(resource->getLongLong("total"), 100);

    // Exactly the price is enough, as in CheckResEnough.
    mgr->GetAllianceInfo()->clan->contribution = 300;
    centre->UpgradeCheck(7);
    EXPECT_EQ(centre->UpgradeResult()->getInteger("error"), 0);
    EXPECT_FALSE(centre->UpgradeResult()->hasProperty("errorMsg")) << "a fresh result each check";
}

// ---- help requests ----

TEST_F(AllianceCityTest, OffersFollowTheSatellitesHelpTimes) {
    ASSERT_TRUE(Load());
    EXPECT_EQ(mgr->GetMaxHelpTime(), 5);
    std::vector<std::string> keys;
    for (const auto& [key, help] : mgr->GetAllianceHelpData()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"h4", "own"})) << "helped by 4 is offered, by 5 not; the own too";
    EXPECT_TRUE(mgr->IsHaveHelp());
    EXPECT_FALSE(mgr->IsHelpFinish("h4"));
    EXPECT_TRUE(mgr->IsHelpFinish("h5"));
    // A key that is no longer known counts as finished, so a stale entry is not offered for help.
    EXPECT_TRUE(mgr->IsHelpFinish("unknown"));
    // True means the player has nothing left to do for this key. It is false while the player's
    // help is still missing, and an unknown key reads as true.
    EXPECT_FALSE(mgr->IsHelpData("h4"));
    EXPECT_TRUE(mgr->IsHelpData("unknown"));
    EXPECT_TRUE(mgr->IsSendHelp(3));
    EXPECT_FALSE(mgr->IsSendHelp(4)) << "the type-4 request is another member's";
    AllianceMgr::InstallPort();
    EXPECT_TRUE(AlliancePort::Current()->IsSendHelp(EAllianceHelpType::Building));
    EXPECT_TRUE(AlliancePort::Current()->IsHaveHelp());

    // The offer list above includes the player's own request but IsHaveHelp ignores it, so the two
    // can disagree.
    mgr->GetAllianceInfo()->Helps.Remove("h4");
    EXPECT_FALSE(mgr->IsHaveHelp()) << "only the own request is left to answer";

    auto& info = *mgr->GetAllianceInfo();
    info.building.Remove(4);
    // Removing the record alone leaves the built satellite in place; the buildings have to be
    // rebuilt for the help limit to drop to 0.
    mgr->InitBuildingData(&info.building);
    EXPECT_EQ(mgr->GetMaxHelpTime(), 0);
    EXPECT_TRUE(mgr->GetAllianceHelpData().empty()) << "without a satellite nobody may help";
    // With a limit of 0 every request has reached it, so even the player's own counts as finished.
    EXPECT_TRUE(mgr->IsHelpFinish("own"));
    EXPECT_TRUE(mgr->IsHelpFinish("h5"));
}

TEST_F(AllianceCityTest, NobodyIsOfferedHelpOutsideTheMemberMap) {
    ASSERT_TRUE(Load());
    // "h4" is still open, yet the list comes back empty: a player missing from the member map is
    // offered nothing.
    mgr->GetAllianceInfo()->member.Remove(kSelf);
    EXPECT_TRUE(mgr->GetAllianceHelpData().empty());
}

TEST_F(AllianceCityTest, HelpRequestsGoWithTheirFieldsAndGuards) {
    mgr->ReqSendHelp(3, 21);  // no record yet: nothing
    ASSERT_TRUE(Load());
    // Checked after the load, so a request that was merely held back until the record arrived
    // would show up here too.
    EXPECT_EQ(net.Sent("game.requestForHelp"), 0U);

    mgr->ReqSendHelp(3, 21);
    ASSERT_TRUE(Settled("game.requestForHelp"));
    ASSERT_EQ(net.Sent("game.requestForHelp"), 1U);
    EXPECT_EQ(net.Body("game.requestForHelp"), R"({"entity_id":21,"help_type":3})");
    ASSERT_TRUE(net.Pump([&] { return Shown("T:request_success"); }));
    ASSERT_EQ(tap.Of<CEvent::AllianceHelp>().size(), 1U);
    EXPECT_EQ(tap.Of<CEvent::AllianceHelp>()[0].type, CEvent::AllianceHelp::eType::Send);

    mgr->ReqHelp("unknown");
    mgr->ReqHelp("h4");
    // The chat event is the last of the sequence; waiting for it means the list of names below is
    // complete.
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::ChatMsgChange>().size() == 1; }));
    ASSERT_EQ(net.Sent("union.AlliesHelp"), 1U) << "the unknown key sent nothing";
    EXPECT_EQ(net.Body("union.AlliesHelp"), R"({"key":"h4"})");
    // The first AllianceHelp comes from sending the request and the second from helping "h4",
    // which also redraws the chat.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"AllianceHelp", "AllianceHelp", "ChatMsgChange"}));
    EXPECT_EQ(tap.Of<CEvent::AllianceHelp>()[1].type, CEvent::AllianceHelp::eType::Msg);
    EXPECT_TRUE(tap.Of<CEvent::ChatMsgChange>()[0].msgChange);

    // A known text is put up first, so that whatever the refusal shows can be noticed without
    // fixing its wording.
    UIPopupTips::Show("before");
    mgr->ReqSendHelp(4, 22);  // the second turn refuses
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() != "before"; }));
    EXPECT_EQ(tap.Of<CEvent::AllianceHelp>().size(), 2U) << "a refusal announces nothing";
    // The lock has to go on a refusal too, or the screen would stay blocked after an error.
    EXPECT_FALSE(UIScreenLock::IsLocked()) << "the reply released its lock";
}

TEST_F(AllianceCityTest, HelpAllMarksEveryRequestBeforeThePushAndRedrawsTheChat) {
    ASSERT_TRUE(Load());
    mgr->ReqHelpAll();
    ASSERT_TRUE(net.Pump([&] { return tap.Of<CEvent::ChatMsgChange>().size() == 1; }));
    EXPECT_EQ(net.Body("union.OfferHelpAll"), R"({"union_id":77,"union_name":"Iron Wolves"})");
    // The marks go on all three keys, including the full "h5" and the player's own, which is why
    // the offer list is empty afterwards.
    for (const char* key : {"h4", "h5", "own"}) {
        EXPECT_TRUE(mgr->IsHelpData(key)) << key;
    }
    // One event covers the whole batch, not one for each request.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"AllianceHelp", "ChatMsgChange"}));
    EXPECT_EQ(tap.Of<CEvent::AllianceHelp>()[0].type, CEvent::AllianceHelp::eType::Msg);
    EXPECT_TRUE(Shown("T:help_all_tip"));
    EXPECT_TRUE(mgr->GetAllianceHelpData().empty());

    AllianceMgr::InstallPort();
    UIPopupTips::Show("before");
    AlliancePort::Current()->ReqHelpAll();  // refused this time
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() != "before"; }));
    EXPECT_EQ(net.Sent("union.OfferHelpAll"), 2U);
    EXPECT_EQ(tap.Of<CEvent::ChatMsgChange>().size(), 1U);
}

// ---- bandits ----

TEST_F(AllianceCityTest, TheBanditListIsOneObjectAndAReplyWithoutBanditsLeavesTheRedDot) {
    BanditFeature(true);
    ASSERT_TRUE(Load());
    mgr->ReqGetBandits();
    // A second call before the answer would otherwise use up the scenario's next reply, the empty
    // list needed further down.
    mgr->ReqGetBandits();  // inside the wait: dropped
    ASSERT_TRUE(net.Pump([&] { return mgr->GetAllianceBanditData().size() == 2; }));
    EXPECT_EQ(net.Sent("union.getBandits"), 1U);
    const auto& list = mgr->GetAllianceBanditList();
    EXPECT_EQ(&mgr->GetAllianceBanditList(), &list);
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list[0]->source, 31) << "stamped with its key";
    EXPECT_EQ(list[1]->source, 32);
    // The dot is on or off: two bandits still give a count of 1.
    EXPECT_EQ(BanditDot(), 1);
    ASSERT_EQ(tap.Of<CEvent::AllianceNtf>().size(), 1U);
    EXPECT_EQ(tap.Of<CEvent::AllianceNtf>()[0].type, CEvent::AllianceNtf::eType::Bandit);

    mgr->ReqGetBandits();  // the second turn lists nothing
    ASSERT_TRUE(net.Pump([&] { return mgr->GetAllianceBanditData().empty(); }));
    EXPECT_EQ(BanditDot(), 1) << "the red dot waits for the next list";
    EXPECT_EQ(tap.Of<CEvent::AllianceNtf>().size(), 1U);
    EXPECT_TRUE(mgr->GetAllianceBanditList().empty());
    // The reference held since the first reply now shows the empty list. Code that needs the
    // earlier bandits later has to copy them.
    EXPECT_TRUE(list.empty()) << "the held list was refilled";
}

TEST_F(AllianceCityTest, ALockedFeatureClearsTheBanditRedDot) {
    BanditFeature(false);
    ASSERT_TRUE(Load());
    // Lit by hand first; otherwise the final 0 would hold even if nothing had cleared the dot.
    RedDotMgr::Instance()->SetDayRedDot(AllianceMgr::kBanditRedDot);
    ASSERT_EQ(BanditDot(), 1);
    mgr->ReqGetBandits();
    ASSERT_TRUE(net.Pump([&] { return mgr->GetAllianceBanditData().size() == 2; }));
    // The list itself is still filled with two bandits; the lock affects the dot alone.
    EXPECT_EQ(BanditDot(), 0);
}

TEST_F(AllianceCityTest, APushThatOnlyDeletesBanditsLeavesTheRedDot) {
    BanditFeature(true);
    ASSERT_TRUE(Load());
    // A push that adds a bandit lights the dot without any request for the list.
    Push(R"({"updateBandits":{"7":{"stage":1,"builder":5001}}})");
    ASSERT_EQ(BanditDot(), 1);
    Push(R"({"deleteBandits":[7]})");
    EXPECT_TRUE(mgr->GetAllianceBanditList().empty());
    // An empty list and a lit dot can therefore stand side by side, so the dot cannot be used to
    // tell whether bandits exist.
    EXPECT_EQ(BanditDot(), 1);
}

TEST_F(AllianceCityTest, BanditLookUpsAndCounters) {
    ASSERT_TRUE(Load());
    ASSERT_NE(mgr->GetBanditConfigFromType(0), nullptr);
    EXPECT_EQ(mgr->GetBanditConfigFromType(0)->id, 1) << "an item id that is no number reads as 0";
    ASSERT_NE(mgr->GetBanditConfigFromType(17101), nullptr);
    EXPECT_EQ(mgr->GetBanditConfigFromType(17101)->id, 2);
    EXPECT_EQ(mgr->GetBanditConfigFromType(17102), nullptr);
    EXPECT_NE(mgr->GetBanditConfigFromId(2), nullptr);
    EXPECT_EQ(mgr->GetBanditConfigFromId(9), nullptr);
    // The clicked stage serves as the config id, so 2 leads to the second row below.
    mgr->SetBanditClickingStage(2);
    mgr->SetBanditClickingBuilder(kSelf);
    // The player is the initiator because the clicked builder is the player's own id.
    EXPECT_TRUE(mgr->IsBanditInitiator());
    AllianceMgr::InstallPort();
    ASSERT_TRUE(AlliancePort::Current()->GetClickingBanditConfig());
    EXPECT_EQ(AlliancePort::Current()->GetClickingBanditConfig()->id, 2);
    EXPECT_TRUE(AlliancePort::Current()->IsBanditInitiator());
    EXPECT_FALSE(mgr->CheckPropNumber()) << "the player owns no summoning item";
    EXPECT_EQ(mgr->GetTokenDropCount(17101), 0);
    EXPECT_EQ(mgr->BanditRewardCount(), 0);
}

TEST_F(AllianceCityTest, BuildingABanditLocksTheScreenAndShowsThePlainErrorText) {
    ASSERT_TRUE(Load());
    mgr->ReqBuildBandit(17101);
    // Checked before any pumping, so the lock is set by the call itself and a second tap is
    // blocked while the answer is under way.
    EXPECT_TRUE(UIScreenLock::IsLocked()) << "locked under the command";
    ASSERT_TRUE(net.Pump([&] { return !tap.Of<CEvent::BuildBanditSuccess>().empty(); }));
    EXPECT_TRUE(tap.Of<CEvent::BuildBanditSuccess>()[0].success);
    EXPECT_EQ(net.Body("game.buildBandit"), R"({"itemType":17101})");
    EXPECT_FALSE(UIScreenLock::IsLocked());

    mgr->ReqBuildBandit(17101);  // refused with code 3
    // The refusal code is appended to the text key, so code 3 gives error_tips_3.
    ASSERT_TRUE(net.Pump([&] { return UIPopupTips::tips() == "T:error_tips_3"; }));
    // The count stays at 1: a refusal shows its text but fires no event, not even one with success
    // set to false.
    EXPECT_EQ(tap.Of<CEvent::BuildBanditSuccess>().size(), 1U);
    EXPECT_FALSE(UIScreenLock::IsLocked());
}

}  // namespace
}  // namespace wendle::test
