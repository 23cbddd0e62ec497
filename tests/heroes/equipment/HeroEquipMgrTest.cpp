// The equipment manager against the in-process local server: the login fill, queries and suits,
// the red dots and the forge dots, one-tap wearing, the equipment push, and the requests with
// their replies, errors and time-outs.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "engine/json/RecordMapper.h"
#include "EquipmentRows.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// Notes what the equipment manager had done when it asked the pass manager to refresh.
class PassRefreshes final : public ActivityMgrPort {
public:
    // Takes the piece count and the resolve dot at the moment of the call, because the order is
    // what matters. Read after the login, both would look right even if the refresh had come
    // before the fill or before the dots.
    void BasePassInitByLogin() override {
        const HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
        seen.push_back({mgr.EquipCount(), RedDotMgr::Instance()->GetCountFromType(10050, "resolve")});
    }
    struct Seen {
        int32_t pieces, resolveDot;
    };
    std::vector<Seen> seen;
};

// Logs a player in before each test, so a body starts with the pieces filled and the dots counted.
// The expected ids and counts come from hero_equipment.json together with the rows of
// AddEquipmentRows; a change to either shifts them in many tests.
class HeroEquipMgrTest : public ::testing::Test {
protected:
    // The config rows, the bag, the item lookups and the guide phase are set before the login,
    // since the login itself runs the fill and the dot count. The managers are plugged after the
    // server starts and before LogIn, so that they are there when the login data arrives.
    void SetUp() override {
        DebugModeOn();
        AddEquipmentRows();
        BagMgr::Install();
        HeroItemLookups::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("hero_equipment.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        equips = HeroEquipMgr::Instance();
        ASSERT_EQ(HeroMgr::Instance()->GetHeroCount(), 4);
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    bool PumpPastTimeOut(const std::function<bool()>& until) { return eng::test::PumpUntil(h, until, 1200, 0.001); }
    static int32_t Dot(int32_t func, const std::string& key) {
        return RedDotMgr::Instance()->GetCountFromType(func, key);
    }
    // Keeps the order of the list it is given, so a comparison with the result checks the sorting
    // as well as the members.
    static std::vector<int64_t> Ids(const std::vector<HeroEquipMgr::EquipPtr>& pieces) {
        std::vector<int64_t> out;
        for (const auto& p : pieces) {
            out.push_back(p->ID);
        }
        return out;
    }
    /// Sets the owned count of one of the fixture's item records, as an item push would.
    static void SetItems(int64_t record, int32_t type, int32_t count) { SetOwnedItems(record, type, count); }
    static void SetVar(const std::string& key, int32_t value) {
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue(key, value, 0);
    }

    // Members are built in the order they are declared and destroyed in reverse. net is built from
    // h, so h has to stay above it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Installed while the fixture is constructed, which is before SetUp logs in. Installed after
    // the login, it would miss the refresh that comes during it.
    std::shared_ptr<PassRefreshes> passes = InstallFake<PassRefreshes>();
    HeroEquipMgr* equips = nullptr;
    EquipmentTexts texts;
};

TEST_F(HeroEquipMgrTest, TheLoginFillsNormalAndExclusivePiecesAndTheQueriesFindThem) {
    ASSERT_EQ(passes->seen.size(), 1u) << "the pass refresh follows the fill";
    EXPECT_EQ(passes->seen[0].pieces, 16);
    EXPECT_EQ(passes->seen[0].resolveDot, 1) << "and the red dots";
    EXPECT_EQ(equips->EquipCount(), 16) << "the piece without a config row is skipped";
    EXPECT_EQ(equips->GetHeroEquipData(2999), nullptr);
    ASSERT_EQ(equips->SpecialEquip().size(), 1u);
    EXPECT_NE(equips->SpecialEquip().Find(6010), nullptr) << "keyed by the hero type";
    EXPECT_EQ(equips->GetHeroEquipData(6010), nullptr) << "not among the normal pieces";

    EXPECT_EQ(Ids(equips->GetHeroWearEquip(1001)), (std::vector<int64_t>{2001, 2002, 2003, 2004}));
    // Part 2 has one free piece, 2201. With the flag set, the worn pieces 2002, 2101 and 2302 join
    // it and stand ahead of it.
    EXPECT_EQ(Ids(equips->GetHeroEquipData(2, false)), (std::vector<int64_t>{2201}));
    EXPECT_EQ(Ids(equips->GetHeroEquipData(2, true)), (std::vector<int64_t>{2002, 2101, 2302, 2201}));
    // The flag is false here as well, yet worn pieces such as 2001 are among the 16, so part 0
    // lifts the worn filter along with the part filter.
    EXPECT_EQ(equips->GetHeroEquipData(0, false).size(), 16u) << "part 0: every piece";
    EXPECT_EQ(equips->GetHeroEquipData(2001)->HeroID(), 1001);

    struct Suit {
        int64_t piece;
        int32_t wearCount;
        bool active;
    };
    // The suit needs four counted pieces: a count of 4 turns it on and 3 does not. Hero 1004 wears
    // four, but 2304 lacks the skill, so a companion such as 2302 reports 3 and 2304 itself
    // reports 0.
    const Suit suits[] = {
        {2001, 4, true},   // four worn pieces of suit 1 with the suit skill
        {2302, 3, false},  // hero 1004's part 4 lacks the suit skill
        {2304, 0, false},  // the piece without it counts for nothing
        {2202, 0, false},  // free
    };
    for (const Suit& s : suits) {
        SCOPED_TRACE(s.piece);
        const auto piece = equips->GetHeroEquipData(s.piece);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->SuitWearCount(), s.wearCount);
        EXPECT_EQ(piece->SuitActive(), s.active);
    }
    HeroMgr& heroes = *HeroMgr::Instance();
    EXPECT_EQ(heroes.GetHeroData(1001)->GetSuitSkill(), HeroEquipForgeMgr::Instance()->GetSuitCfg(1));
    EXPECT_EQ(heroes.GetHeroData(1004)->GetSuitSkill(), nullptr) << "four worn, three count";
    EXPECT_EQ(heroes.GetHeroData(1002)->GetSuitSkill(), nullptr) << "three worn";

    const auto model = ItemLookups::Current().GetHeroEquipData(2001);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Level, 2);
    EXPECT_TRUE(model->SuitActive);
    EXPECT_EQ(model->SuitWearCount, 4);
    EXPECT_EQ(model->ShowEquipScore, std::to_string(equips->GetHeroEquipData(2001)->EquipScore));
    EXPECT_EQ(model->UpAttrText.size(), 3u);
    EXPECT_EQ(ItemLookups::Current().GetHeroEquipData(2999), nullptr);
    EXPECT_EQ(ItemLookups::Current().HeroEquipPartCount(), 4);
    EXPECT_EQ(ItemLookups::Current().GetHeroEquipCfgName(911), "equip_key_911");
    EXPECT_EQ(ItemLookups::Current().GetHeroEquipCfgIcon(911), "equip_icon_911");
    EXPECT_EQ(ItemLookups::Current().GetHeroEquipCfgIcon(1), std::nullopt);
}

TEST_F(HeroEquipMgrTest, TheRedDotsCountUpgradablePiecesPerHeroAndFreeLowPieces) {
    // 12001 x5 is owned: a level-1 or level-2 piece can level up, the level-3 ones cannot.
    EXPECT_EQ(Dot(10049, "1001"), 1);
    // The dot counts pieces, not heroes. Hero 1001 wears four, of which just 2001 at level 2 can
    // go up, giving 1; on hero 1002 three can, giving 3.
    EXPECT_EQ(Dot(10049, "1002"), 3);
    EXPECT_EQ(Dot(10049, "1004"), 4);
    EXPECT_EQ(Dot(10050, "resolve"), 1) << "the free Blue piece; not the free Purple nor the worn Blue";
    EXPECT_EQ(Dot(10050, "forge"), 1) << "25 normal draws left and 19 tickets at 1 each";

    // Without 12001 no worn piece can pay for a level, so 3 and 1 both fall to 0. A recount that
    // passed over heroes with nothing to show would leave their old numbers standing.
    SetItems(43, 12001, 0);  // the item push recounts the dots
    EXPECT_EQ(Dot(10049, "1002"), 0);
    EXPECT_EQ(Dot(10049, "1001"), 0) << "a count of 0 is written";
}

TEST_F(HeroEquipMgrTest, TheForgeDotNeedsTenAffordableDrawsLeft) {
    struct Case {
        const char* what;
        int32_t normalUsed, normalTickets, suitUsed, suitTickets;
        bool normal, best;
    };
    // The limits follow from the rows: 5 used with 25 left makes 30 normal draws, 0 used with 25
    // left makes 25 suit draws. A normal draw costs 1 ticket and a suit draw 2, so ten draws need
    // 10 and 20. The rows sit on both sides of each border: 9 and 10 normal tickets, 19 and 20
    // suit tickets, 9 and 10 draws left.
    const Case cases[] = {
        {"25 left and enough tickets", 5, 19, 0, 25, true, true},
        {"25 left, tickets below ten draws", 5, 9, 0, 19, false, false},
        {"9 left, whatever the tickets", 21, 500, 16, 500, false, false},
        {"10 left", 20, 10, 15, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetVar("lotg_quota_150", c.normalUsed);
        SetVar("lotg_quota_151", c.suitUsed);
        SetItems(41, 17301, c.normalTickets);
        SetItems(42, 17302, c.suitTickets);
        EXPECT_EQ(equips->IsHaveNormalForge(), c.normal);
        EXPECT_EQ(equips->IsHaveBestForge(), c.best);
        equips->UpdateRedDot();
        // A flag and not a sum: with both forges ready, as in the first and last rows, the dot is
        // still 1.
        EXPECT_EQ(Dot(10050, "forge"), c.normal || c.best ? 1 : 0);
    }
}

TEST_F(HeroEquipMgrTest, FastWearTakesTheBestFreePiecePerPartUnlessTheOwnRanksFirst) {
    struct Case {
        int64_t hero;
        bool sent;
        std::vector<std::string> bodies;
    };
    // Hero 1003 gets three requests and not four, as part 4 has no free piece. 2201 is chosen for
    // hero 1002 and again for 1003, so sending a wear request does not by itself take a piece out
    // of the free ones.
    const Case cases[] = {
        {1001, false, {}},                                // every own piece ranks first; no free part-4 piece
        {1002, true, {R"({"hero_id":1002,"id":2201})"}},  // only the Purple part 2 is beaten
        {1003,
         true,
         {R"({"hero_id":1003,"id":2205})", R"({"hero_id":1003,"id":2201})", R"({"hero_id":1003,"id":2203})"}},
    };
    // The server's count runs on through the whole test, so a row reads its bodies from the number
    // already sent: hero 1002 reads index 0, hero 1003 reads 1 to 3.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        EXPECT_EQ(equips->FastWear(c.hero), c.sent);
        const size_t want = sent + c.bodies.size();
        ASSERT_TRUE(Pump([&] { return net.Sent("game.equipItem") == want; }));
        for (size_t i = 0; i < c.bodies.size(); ++i) {
            EXPECT_EQ(net.Body("game.equipItem", sent + i), c.bodies[i]) << "the tie goes to the smaller id";
        }
        sent = want;
    }
}

TEST_F(HeroEquipMgrTest, APushDeletesAndUpdatesPiecesThenRecountsTheDotsThenFiresTheChange) {
    EventTap<CEvent::HeroEquipWear, CEvent::HeroEquipChange> tap;
    int32_t dotAtChange = -1;
    CEventOwner owner;
    // Reads the dot inside the event. After the pump the dot would be 0 either way, and a change
    // fired ahead of the recount would go unnoticed.
    CEventManager::RegEventHandler<CEvent::HeroEquipChange>(
        &owner, [&](const EventSender&, const CEvent::HeroEquipChange&) { dotAtChange = Dot(10049, "1001"); });
    ASSERT_EQ(Dot(10049, "1001"), 1);

    equips->ReqTakeOffEquip(1001, 2001);  // answered with the push
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroEquipChange>() == 1u && tap.Size() == 2u; }));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"HeroEquipWear", "HeroEquipChange"}));
    EXPECT_EQ(tap.Of<CEvent::HeroEquipWear>()[0].type, CEvent::HeroEquipWear::eType::Unload);
    EXPECT_EQ(net.Body("game.unEquipItem"), R"({"hero_id":1001,"id":2001})");

    EXPECT_EQ(equips->GetHeroEquipData(2001), nullptr);
    EXPECT_EQ(equips->GetHeroEquipData(2202)->Level(), 2) << "an existing piece takes the new record";
    ASSERT_NE(equips->GetHeroEquipData(2401), nullptr) << "a new piece";
    // 16 less the deleted 2001 plus the new 2401 is 16 again; updating 2202 adds nothing.
    EXPECT_EQ(equips->EquipCount(), 16);
    // The cached player records are a second store beside the manager's pieces. The push has to
    // reach both, or code that reads the cache would still find 2001 and miss 2401.
    const CJsonPlayer& cache = *SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData;
    EXPECT_EQ(cache.heroes_equipment.Find(2001), nullptr);
    EXPECT_NE(cache.heroes_equipment.Find(2401), nullptr);
    EXPECT_EQ(dotAtChange, 0) << "the change fires with the dots already recounted";
    EXPECT_EQ(Dot(10049, "1001"), 0);
    EXPECT_EQ(Dot(10050, "resolve"), 2);
    CEventManager::UnregEventHandler(&owner);
}

TEST_F(HeroEquipMgrTest, TheHeroDotFollowsItsEquipmentDotInTheSamePush) {
    // Hero 1001 stands in a building, so its hero dot is its own count plus its equipment dot.
    const int32_t own = Dot(10051, "1001") - Dot(10049, "1001");
    ASSERT_EQ(Dot(10049, "1001"), 1);
    ASSERT_EQ(Dot(10051, "1001"), own + 1);
    EventTap<CEvent::HeroEquipChange> tap;
    const struct Case {
        const char* what;
        std::function<void()> push;
        int32_t equipDot;
    } cases[] = {
        {"the take-off push removes the only piece that can level up",
         [this] { equips->ReqTakeOffEquip(1001, 2001); },  // answered with the push
         0},
        {"a pushed level-1 piece on the hero can level up",
         [] {
             // Built on the client and fired as the event itself, without a server round trip.
             // building_id 1001 is what puts the piece on hero 1001, and level 1 is low enough for
             // the owned 12001 to pay for the next level.
             auto piece = eng::json::ParseRecord<CJsonHeroEquip>(
                 R"({"id":2501,"type":911,"building_id":1001,"equip_type":1,"level":1,"star":0})");
             ASSERT_TRUE(piece) << piece.error();
             auto records = std::make_shared<HeroEquipMgr::EquipRecords>();
             records->InsertOrAssign(2501, *piece);
             CEventManager::FireEvent(EventSender(), CEvent::HeroEquipUpdate(records, nullptr));
         },
         1},
    };
    size_t pushes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.push();
        ++pushes;
        ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroEquipChange>() == pushes; }));
        EXPECT_EQ(Dot(10049, "1001"), c.equipDot);
        EXPECT_EQ(Dot(10051, "1001"), own + c.equipDot) << "the hero dot shows this push, not the one before";
    }
}

TEST_F(HeroEquipMgrTest, PushEdgeCasesAndTheLogout) {
    const auto fire = [](auto event) { CEventManager::FireEvent(EventSender(), event); };
    EventTap<CEvent::HeroEquipChange> tap;
    auto records = std::make_shared<HeroEquipMgr::EquipRecords>();
    records->InsertOrAssign(2201, nullptr);
    // 6010 is an exclusive piece, stored apart from the normal ones, and 4242 belongs to no piece.
    // The unknown id is skipped, and the change fires once for the whole push.
    fire(CEvent::HeroEquipUpdate(records, std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{6010, 4242})));
    EXPECT_EQ(tap.Count<CEvent::HeroEquipChange>(), 1u);
    EXPECT_TRUE(equips->SpecialEquip().empty()) << "a deletion reaches the exclusive pieces too";
    EXPECT_NE(equips->GetHeroEquipData(2201), nullptr) << "a push without its record changes nothing";
    // With no records and no deletions the change is still fired, so its handlers cannot take it
    // as proof that a piece changed.
    fire(CEvent::HeroEquipUpdate(nullptr, nullptr));
    EXPECT_EQ(tap.Count<CEvent::HeroEquipChange>(), 2u);

    fire(CEvent::UIPassJump(1));
    EXPECT_EQ(equips->indexForge(), 1);
    fire(CEvent::LogoutEvent());
    EXPECT_EQ(equips->EquipCount(), 0);
    EXPECT_EQ(equips->GetFakeData(1, 0, 4).size(), 4u) << "the preview pieces stay";
}

TEST_F(HeroEquipMgrTest, WearAlwaysGoesOutAndAWaitingLevelUpIsNotSentAgain) {
    equips->ReqWearEquip(1003, 2201);
    equips->ReqWearEquip(1003, 2201);
    equips->ReqLevelUpEquip(2002);
    equips->ReqLevelUpEquip(2002);
    // The two wear requests alone could end the pump before the level-up has been sent and
    // answered. Waiting until it is no longer pending keeps the count below from being read too
    // early.
    ASSERT_TRUE(Pump([&] {
        return net.Sent("game.equipItem") == 2u &&
               !GameConnector::Instance()->Network().IsWaittingMsg("game.upgradeEquipLev");
    }));
    EXPECT_EQ(net.Sent("game.upgradeEquipLev"), 1u);
    EXPECT_EQ(net.Body("game.upgradeEquipLev"), R"({"id":2002})");
    EXPECT_TRUE(locks->added.empty()) << "no request takes a screen lock";
}

TEST_F(HeroEquipMgrTest, RepliesFireTheirEventsAndErrorsAndTimeOutsAreShownOrLogged) {
    EventTap<CEvent::HeroEquipWear, CEvent::HeroEquipStrengthenChange> tap;
    equips->ReqLevelUpEquip(2002);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 1u; }));
    equips->ReqStarUpEquip(2002);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 2u; }));
    const auto changes = tap.Of<CEvent::HeroEquipStrengthenChange>();
    EXPECT_EQ(changes[0].type, CEvent::HeroEquipStrengthenChange::eType::Level);
    EXPECT_EQ(changes[0].result, nullptr);
    EXPECT_EQ(changes[1].type, CEvent::HeroEquipStrengthenChange::eType::Star);
    ASSERT_NE(changes[1].result, nullptr);
    EXPECT_EQ(*changes[1].result, (std::vector<int64_t>{2002, 202, 2, 15}));

    std::vector<std::string> lines;
    auto listen = eng::Logger::AddListener([&](eng::LogType, std::string_view text) { lines.emplace_back(text); });
    // The server answers these equal requests by turn: code 0 twice, then code 3, then nothing.
    // Another wear request placed ahead of them in this test would shift the replies.
    equips->ReqWearEquip(1003, 2201);  // code 0
    equips->ReqWearEquip(1003, 2201);  // code 0
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroEquipWear>() == 2u; }));
    equips->ReqWearEquip(1003, 2201);  // code 3
    ASSERT_TRUE(Pump([&] { return UIPopupTips::tips() == Localization::GetText("error_tips_3"); }));
    equips->ReqWearEquip(1003, 2201);  // dropped
    ASSERT_TRUE(
        PumpPastTimeOut([&] { return std::find(lines.begin(), lines.end(), "Req HeroEquipWear Out") != lines.end(); }));
    // Still the two from the code 0 replies: neither the error nor the time-out fires the wear
    // event.
    EXPECT_EQ(tap.Count<CEvent::HeroEquipWear>(), 2u);

    lines.clear();
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventHeroEquipStarUp(std::make_shared<CSTcpMsg>()));
    EXPECT_EQ(lines, (std::vector<std::string>{"Req HeroEquipStarUp Error"}));
    auto other = std::make_shared<CSTcpMsg>();
    other->Rsp = std::make_shared<MsgRspHeroEquipLevelUp>();
    CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventHeroEquipTakeOff(other));
    // The four are two strengthen changes and two wears from the real replies. The take-off event
    // holding a level-up reply would make it five if its handler did not check the class of the
    // reply.
    EXPECT_EQ(tap.Size(), 4u) << "a reply of another class is ignored";
}

TEST_F(HeroEquipMgrTest, DismantlingGoesStraightOutAndItsReplyShowsTheReturnsThenFires) {
    EventTap<CEvent::HeroEquipResolve> tap;
    HeroEquipForgeMgr& forge = *HeroEquipForgeMgr::Instance();
    forge.ReqResolve({});
    EXPECT_TRUE(locks->added.empty()) << "an empty list sends nothing and locks nothing";

    UIPopupTips::Show("before");
    forge.ReqResolve({2202, 2205});
    forge.ReqResolve({2202});  // not held back while the first waits
    EXPECT_EQ(locks->added, (std::vector<std::pair<std::string, float>>{{"game.dismantleEquip", 5.0F},
                                                                        {"game.dismantleEquip", 5.0F}}));
    // The second reply is an error and fires no event, so the pump waits on the locks, which are
    // released for success and failure alike.
    ASSERT_TRUE(Pump([&] { return locks->removed.size() == 2u; }));
    EXPECT_EQ(net.Sent("game.dismantleEquip"), 2u);
    EXPECT_EQ(net.Body("game.dismantleEquip"), R"({"ids":[2202,2205]})");
    EXPECT_EQ(tap.Count<CEvent::HeroEquipResolve>(), 1u) << "the second reply is code 3";
    EXPECT_EQ(UIPopupTips::tips(), Localization::GetText("error_tips_3"));

    std::vector<std::string> lines;
    auto listen = eng::Logger::AddListener([&](eng::LogType, std::string_view text) { lines.emplace_back(text); });
    forge.ReqResolve({2202});  // dropped
    // This request gets no reply, so the time-out has to release the lock in its place; otherwise
    // three locks taken would have two releases.
    ASSERT_TRUE(PumpPastTimeOut([&] { return locks->removed.size() == 3u; }));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Req HeroEquipResolve Out"), lines.end());
    EXPECT_EQ(locks->removed, (std::vector<std::string>(3, "game.dismantleEquip")));
}

TEST_F(HeroEquipMgrTest, ADismantleReplyShowsOneTipAfterItsPrefix) {
    EventTap<CEvent::HeroEquipResolve> tap;
    std::vector<std::string> tips;
    CEventOwner owner;
    // Copies the tip during the event, which shows that it is already up when handlers run, and
    // not merely by the end of the pump.
    CEventManager::RegEventHandler<CEvent::HeroEquipResolve>(
        &owner, [&](const EventSender&, const CEvent::HeroEquipResolve&) { tips.push_back(UIPopupTips::tips()); });
    HeroEquipForgeMgr::Instance()->ReqResolve({2202});
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroEquipResolve>() == 1u; }));
    ASSERT_EQ(tips.size(), 1u);
    const std::string prefix = Localization::GetText("hero_equip_text_61");
    EXPECT_EQ(tips[0].rfind(prefix, 0), 0u) << tips[0];
    // Both amounts are looked for in the same text. Had each returned item shown a tip of its own,
    // the later one would have replaced the earlier and one amount would be missing.
    EXPECT_NE(tips[0].find(" x3"), std::string::npos) << "the returned items follow: " << tips[0];
    EXPECT_NE(tips[0].find(" x2"), std::string::npos) << tips[0];
    CEventManager::UnregEventHandler(&owner);
}

}  // namespace
}  // namespace wendle::test
