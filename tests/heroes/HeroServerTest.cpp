// The hero manager against the in-process local server: the login's heroes, cards and training
// slots, the registry look-ups, revive times, red dots, training rules, the hero model's checks
// that read the registry, and the card upgrade costs.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "base/ports/HeroQueries.h"
#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/host/HostBridge.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroPorts.h"
#include "HeroRows.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Logs a player in to an in-process server and checks what HeroMgr and its hero and card objects
// answer afterwards. SetUp puts the config rows and ports in place, starts the server and plugs in
// the managers, and the login then fills the registry the tests read. Tests change state in two
// ways: they write straight into a live hero record or the top-heroes variable, or they send a
// copied record through InitHeroData or InitHeroWeaponData as a server update would. The fixture
// runs again for each test, so the expected numbers inside one test depend on the order of its own
// steps.
class HeroServerTest : public ::testing::Test {
protected:
    // The order matters: rows must be loaded before the login, because a hero whose type has no
    // row is not registered. The fatal asserts keep a test body from running on a half-built
    // registry.
    void SetUp() override {
        AddHeroRows();
        BagMgr::Install();
        HeroItemLookups::Install();
        HeroPorts::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        ASSERT_TRUE(net.Start("heroes.json"));
        heroes = HeroMgr::Instance();
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // Five heroes, although the login also sends 1004: its type 6999 has no row.
        ASSERT_EQ(heroes->GetHeroCount(), 5);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unknown id
    // is therefore reported but still returned as null, and a caller that dereferences it will
    // crash.
    HeroMgr::HeroPtr Hero(int64_t id) const {
        auto hero = heroes->GetHeroData(id);
        EXPECT_NE(hero, nullptr) << id;
        return hero;
    }
    // The reference points into the record the registry's hero holds, so a write takes effect at
    // once, without passing through InitHeroData. The id must be an owned hero that has a server
    // record.
    CJsonHero& Record(int64_t id) const { return *Hero(id)->SvrData(); }
    /// Hands the registry a changed copy of a card's record, as a newer record from the server.
    template <class Change>
    void SetCard(int64_t id, Change change) {
        // Works on a copy, so the registry's record stays as it was until InitHeroWeaponData
        // receives the new one. The map holds one card only and the other cards are kept, which
        // lets a test change several cards in consecutive calls.
        auto record = std::make_shared<CJsonHeroesCard>(*heroes->GetHeroCardData(id)->SvrData());
        change(*record);
        eng::OrderedMap<int64_t, std::shared_ptr<CJsonHeroesCard>> cards;
        cards.InsertOrAssign(id, record);
        heroes->InitHeroWeaponData(&cards);
    }
    // The variable's map goes from list key to hero id. Its size decides whether training is open,
    // and its entries decide which heroes are protected.
    std::shared_ptr<CJsonVar> Top() const {
        return SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("hero_level_top5_ids");
    }

    // Declared before net, which is built from it, and so also destroyed after it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    HeroMgr* heroes = nullptr;
};

TEST_F(HeroServerTest, TheLoginRegistersKnownHeroesCardsAndSlots) {
    EXPECT_EQ(heroes->GetHeroData(1004), nullptr) << "hero type 6999 has no row";
    EXPECT_EQ(heroes->GetAllHeroIds(), (std::vector<int64_t>{1001, 1002, 1003, 1005, 1006})) << "arrival order";
    EXPECT_EQ(heroes->OwnHeroCards().size(), 3u);
    ASSERT_EQ(heroes->GetDrillHero().size(), 1u);
    // 77 is the key the slot is stored under, not its slot number, which is 3.
    EXPECT_EQ(heroes->GetDrillHero().begin()->first, 77);

    // A second fill updates the known objects in place.
    const auto before = Hero(1002);
    // A separate copy, so level 9 can reach the hero only through InitHeroData and not through a
    // shared record.
    auto record = std::make_shared<CJsonHero>(Record(1002));
    record->level = 9;
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> again;
    again.InsertOrAssign(1002, record);
    heroes->InitHeroData(&again);
    // Compares pointers: holders of a hero keep a valid, current object after an update.
    EXPECT_EQ(Hero(1002), before);
    EXPECT_EQ(before->Level(), 9);

    // The manager itself outlives the logout and only its content goes, so the same pointer can
    // still be asked.
    CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent());
    EXPECT_EQ(heroes->GetHeroCount(), 0);
    EXPECT_TRUE(heroes->OwnHeroCards().empty());
    EXPECT_TRUE(heroes->GetDrillHero().empty());
}

TEST_F(HeroServerTest, RegistryLookUps) {
    // 1001 and 1002. The overload without a type counts all registered heroes.
    EXPECT_EQ(heroes->GetHeroCount(6010), 2);
    EXPECT_EQ(heroes->GetHeroCount(6040), 0);
    EXPECT_EQ(heroes->GetHeroMaxLvByTypeId(6010), 50);
    EXPECT_EQ(heroes->GetHeroMaxLvByTypeId(6040), 0);
    EXPECT_EQ(heroes->GetHeroDatasByHeroId(6040), std::nullopt) << "none, not an empty list";
    ASSERT_TRUE(heroes->GetHeroDatasByHeroId(6030));
    EXPECT_EQ(heroes->GetHeroDatasByHeroId(6030)->size(), 2u);

    EXPECT_EQ(heroes->GetHeroDataWithCfgID(6010)->ID(), 1001) << "the first of the type";
    // A type that is not owned still gives an object, never null: its id is 0 and its record is
    // null. Callers have to test the id or the record to learn whether the hero is owned.
    const auto owned = heroes->GetHeroDataWithCfgID(6040);
    EXPECT_EQ(owned->ID(), 0);
    EXPECT_EQ(owned->SvrData(), nullptr);
    EXPECT_EQ(owned->LocalCfg(), nullptr) << "no row for 6040 either";
    EXPECT_EQ(heroes->GetOnceHeroData(6010)->HeroID(), 6010);
    // Each call builds a new object, so two results for the same type differ as pointers.
    EXPECT_NE(heroes->GetOnceHeroData(6010), heroes->GetOnceHeroData(6010));

    EXPECT_TRUE(heroes->IsHaveHeroInBuilding(30));
    // 1001 is the hero standing in building 30, which is why it blocks 1002, the other hero of
    // type 6010, in the battle checks below, but not 1005 of type 6030.
    EXPECT_EQ(heroes->GetHeroInBuilding(30), Hero(1001));
    EXPECT_EQ(heroes->GetHeroInBuilding(31), nullptr);
    EXPECT_TRUE(heroes->CheckHeroCanBattle(*Hero(1001))) << "the standing hero itself";
    EXPECT_FALSE(heroes->CheckHeroCanBattle(*Hero(1002))) << "a second of the standing type";
    EXPECT_TRUE(heroes->CheckHeroCanBattle(*Hero(1005)));

    // The ports below the heroes read the same registry.
    EXPECT_EQ(HeroQueries::Current()->GetHeroInBuilding(30), 1001);
    EXPECT_EQ(HeroQueries::Current()->GetHeroInBuilding(31), std::nullopt);
    // The row has two ranges, 500 and 600. A level beyond the end of the list takes the last
    // entry.
    EXPECT_EQ(HeroQueries::Current()->GetHeroViewRange(1001), 600) << "level 50 reads the last range";
    // The port takes the hero as std::any. It must hold a HeroPtr: an int inside gives no level
    // instead of throwing.
    EXPECT_EQ(HeroGatePort::Current()->HeroLevel(std::any(Hero(1001))), 50);
    EXPECT_EQ(HeroGatePort::Current()->HeroLevel(std::any(7)), std::nullopt);
    ASSERT_TRUE(ItemLookups::Current().GetHeroConfig(6020));
    EXPECT_EQ(ItemLookups::Current().GetHeroConfig(6020)->quality, 1);
    EXPECT_EQ(ItemLookups::Current().GetHeroConfig(6999), std::nullopt);
}

TEST_F(HeroServerTest, TheAltarShortensTheReviveTime) {
    // The row's 10 seconds lose the altar's 25 percent: 10 x (1 - 0.25) = 7.5, rounded up to 8.
    EXPECT_EQ(heroes->GetHeroRepairTime(6010, 1), 8) << "ceil(0.75 x 10)";
    EXPECT_EQ(ItemLookups::Current().GetHeroRepairTime(6010, 1), 8);
    EXPECT_EQ(heroes->GetHeroRepairTime(6999, 1), 0) << "no row";
    const auto cost = heroes->ReliveCost();
    EXPECT_EQ(cost->Type(), EType::TYPE_CREDIT);
    EXPECT_EQ(cost->Number, 5);
    // Compares pointers: the cost is built once and handed out again.
    EXPECT_EQ(heroes->ReliveCost(), cost) << "kept";
    ASSERT_NE(heroes->TalentRefreshCost(), nullptr);
    EXPECT_EQ(heroes->TalentRefreshCost()->number, 50);

    // A hero in repair since now counts down from the shortened time.
    Record(1002).start_repair_time = Utility::GetServerTime();
    EXPECT_EQ(Hero(1002)->ReliveCd(), 8);
    EXPECT_EQ(HeroQueries::Current()->GetHeroReliveTime(1002), 8);
}

TEST_F(HeroServerTest, RedDotsForEveryHero) {
    // The tap must exist before UpdateRedDot runs, or the events would be gone before anything
    // collects them.
    EventTap<CEvent::RedDotRefresh> tap;
    heroes->UpdateRedDot();
    std::vector<std::string> keys;
    for (const auto& e : tap.Of<CEvent::RedDotRefresh>()) {
        // Other features may refresh their dots in the same pass, so only those of the hero
        // feature are kept. The key is the hero's id as text.
        if (e.funcID == 10051) {
            keys.push_back(e.redDotKey);
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"1001", "1002", "1003", "1005", "1006"}));
    // An event is sent even when the dot is off: 1002 has its key in the list above and still
    // counts 0.
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10051, "1002"), 0) << "outside buildings, below its top star";
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(10051, "1006"), 1)
        << "star 11 at level 200 holds the items and fragments of the break to 201";
}

TEST_F(HeroServerTest, TrainingSlotsAndTheSharedBreakLevel) {
    EXPECT_TRUE(heroes->CheckHeroTop());
    // Training needs five entries in the list, so taking out one closes it.
    Top()->I64MapValues->Remove(4);
    EXPECT_FALSE(heroes->CheckHeroTop()) << "4 entries";
    // The value 2002 is not an owned hero. An entry counts towards the five whether or not the
    // player owns its hero.
    Top()->I64MapValues->InsertOrAssign(4, 2002);

    EXPECT_EQ(heroes->GetDrillBreakLevel(), 203);
    ASSERT_NE(heroes->GetNextDrillBreakConfig(), nullptr);
    // Group 2 has rows for 201 and 204 only. From level 203 the next one is the first row above
    // it, 204, and not level + 1.
    EXPECT_EQ(heroes->GetNextDrillBreakConfig()->levelbreak, 204);
    EXPECT_EQ(heroes->GetBreakCount(2), 2);
    EXPECT_EQ(heroes->GetBreakCount(9), 0);
    EXPECT_EQ(heroes->GetBreakConfigFromLevel(201, 9), nullptr);

    EXPECT_TRUE(heroes->HeroDrilling(1005));
    EXPECT_FALSE(heroes->HeroDrilling(1006));
    // The look-up goes by the slot number inside the record and not by the map key, hence slot 3
    // is found and 77 is not.
    ASSERT_NE(heroes->GetDrillFromSlot(3), nullptr) << "stored under key 77";
    EXPECT_EQ(heroes->GetDrillFromSlot(3)->hero_id, 1005);
    EXPECT_EQ(heroes->GetDrillFromSlot(77), nullptr);

    const auto ids = [](const std::vector<HeroMgr::HeroPtr>& list) {
        std::vector<int64_t> out;
        for (const auto& hero : list) {
            out.push_back(hero->ID());
        }
        return out;
    };
    EXPECT_EQ(ids(heroes->GetHeroCanReset()), (std::vector<int64_t>{1001, 1006})) << "level 1 and training left out";
    EXPECT_EQ(ids(heroes->GetHeroCanDrill()), (std::vector<int64_t>{1006})) << "top five and training left out";
    // 1001 is the only other hero of type 6010, so protecting it leaves nothing for 1002 to
    // consume.
    EXPECT_TRUE(ids(heroes->GetHeroEatList(6010, 1002)).empty()) << "1001 stands in the hero base";
    EXPECT_TRUE(ids(heroes->GetHeroEatList(6030, 1006)).empty()) << "1005 trains";

    // Without the variable: no training, level 200, the next row that of 201, and only the
    // building still protects a hero.
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("hero_level_top5_ids");
    EXPECT_FALSE(heroes->CheckHeroTop());
    EXPECT_EQ(heroes->GetDrillBreakLevel(), 200);
    ASSERT_NE(heroes->GetNextDrillBreakConfig(), nullptr);
    EXPECT_EQ(heroes->GetNextDrillBreakConfig()->levelbreak, 201);
    EXPECT_TRUE(heroes->GetHeroCanDrill().empty());
    EXPECT_TRUE(ids(heroes->GetHeroEatList(6010, 1002)).empty()) << "the hero base still protects 1001";
    EXPECT_EQ(ids(heroes->GetHeroEatList(6030, 1006)), (std::vector<int64_t>{1005}));
    // The hero that does the consuming is never in its own list, and standing in a building does
    // not stop it from consuming others: 1001 may take 1002.
    EXPECT_EQ(ids(heroes->GetHeroEatList(6010, 1001)), (std::vector<int64_t>{1002}));
}

TEST_F(HeroServerTest, TheModelsChecksThatReadTheRegistry) {
    // Level labels: a training hero's are coloured.
    Record(1001).level = 215;
    Record(1005).level = 215;
    struct Case {
        int64_t id;
        const char* text;
        const char* icon;
    };
    for (const Case& c : {Case{1001, "Lv.200", "Lv.215"},
                          Case{1005, "<color=#b2ff4f>Lv.200</color>", "Lv.<color=#b2ff4f>215</color>"}}) {
        // The record says 215, yet this label stops at 200 while the icon label shows the full
        // number. The colour also wraps different parts: the whole text here, only the number in
        // the icon label.
        EXPECT_EQ(Hero(c.id)->GetLevelText(true), c.text) << c.id;
        EXPECT_EQ(Hero(c.id)->GetLevelTextIcon(true), c.icon) << c.id;
    }
    EXPECT_EQ(Hero(1001)->GetLevelText(false), "200");
    EXPECT_EQ(Hero(1005)->GetLevelTextIcon(false), "<color=#b2ff4f>215</color>");

    // The training hero may rank up only below the star of the listed hero with the highest key
    // that is owned (1003, star 1); while the list is short every hero may.
    EXPECT_FALSE(Hero(1005)->CheckLastStar());
    // Only the star of 1003 changes here, so the new answer for 1005 comes from that comparison
    // alone.
    Record(1003).hero_color = 3;
    EXPECT_TRUE(Hero(1005)->CheckLastStar());
    Top()->I64MapValues->Remove(4);
    // Back to the star that blocked 1005 above. The answer stays true this time because the list
    // has four entries, which turns the comparison off.
    Record(1003).hero_color = 1;
    EXPECT_TRUE(Hero(1005)->CheckLastStar()) << "fewer than five top heroes";
    EXPECT_TRUE(Hero(1006)->CheckLastStar()) << "not training";

    // The level break of a star-11 hero at 200: items 10001 x5 and 20 fragments 16030 are held.
    Record(1006).hero_color = 11;
    // Read from the costFragment of the group-1 row for 201, the level after 200.
    EXPECT_EQ(Hero(1006)->BreakCostNumberPatch(), 20);
    EXPECT_TRUE(Hero(1006)->CheckBreakLevelResEnough());
    Record(1006).level = 201;
    {
        // The switch and the capture both come before the check, so that its message can be
        // caught. The block ends the capture before the star checks start.
        ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
        eng::test::LogCapture log;
        EXPECT_FALSE(Hero(1006)->CheckBreakLevelResEnough()) << "no group-1 row for 202";
        EXPECT_TRUE(log.Contains("breakConfig is null!!"));
    }

    // A break star needs other heroes of the type that may be consumed.
    Record(1006).level = 200;
    Record(1006).hero_color = 10;
    // The group-3 rows count in `levelbreak` order, not in listed order: 210, 220 and 230 cost 1,
    // 2 and 3 heroes for stars 10, 11 and 12. Taken as listed, the first row would be 230 and star
    // 10 would wrongly need 3.
    EXPECT_EQ(Hero(1006)->BreakCostNumber(), 1);
    EXPECT_FALSE(Hero(1006)->CheckBreakResEnough()) << "1005 trains";
    SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("hero_level_top5_ids");
    EXPECT_TRUE(Hero(1006)->CheckBreakResEnough()) << "without the variable 1005 may be consumed";
}

// The break check asks only whether enough heroes may be consumed; its answer and the count it
// stops early must be those of the full eat list, on both sides of the need.
TEST_F(HeroServerTest, TheBreakCheckCountsWhatTheEatListHolds) {
    eng::OrderedMap<int64_t, std::shared_ptr<CJsonHero>> more;
    // Three more heroes of 6030, one for each reason: 1007 is free, 1008 stands in a building, and
    // 1009 is free until the list names it below. The fill adds them beside 1005 and 1006.
    for (const auto& [id, building] : {std::pair<int64_t, int64_t>{1007, 0}, {1008, 30}, {1009, 0}}) {
        auto record = std::make_shared<CJsonHero>();
        record->id = id;
        record->hero_type = 6030;
        record->level = 1;
        record->hero_color = 1;
        record->build_id = building;
        more.InsertOrAssign(id, record);
    }
    heroes->InitHeroData(&more);
    // With the variable only 1007 is left to consume. Without it 1005 and 1009 join, which makes
    // three, and 1008 stays protected by its building.
    Top()->I64MapValues->InsertOrAssign(5, 1009);
    Record(1006).level = 200;

    struct Case {
        bool top;        // with the top-heroes variable: 1005 trains and 1009 is listed
        int32_t star;    // 10, 11 and 12 need one, two and three heroes
        size_t eatable;  // 1008 stands in a building either way
        bool enough;
    };
    const std::vector<Case> cases = {
        {true, 10, 1, true},  {true, 11, 1, false}, {true, 12, 1, false},
        {false, 10, 3, true}, {false, 11, 3, true}, {false, 12, 3, true},
    };
    // The cases with the variable must come first, because its removal is not undone between
    // rounds.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " star " << c.star);
        if (!c.top) {
            SelfPlayerInfo::Instance()->GetPlayerInfo().RemoveVar("hero_level_top5_ids");
        }
        Record(1006).hero_color = c.star;
        const auto hero = Hero(1006);
        const auto list = heroes->GetHeroEatList(6030, 1006);
        ASSERT_EQ(list.size(), c.eatable);
        EXPECT_EQ(hero->BreakCostNumber(), c.star - 9);
        EXPECT_EQ(hero->CheckBreakResEnough(), c.enough);
        // Ties the early-stopping check to the full list. With one eatable hero, star 11 needs two
        // and fails; with three, star 12 needs exactly three and passes.
        EXPECT_EQ(hero->CheckBreakResEnough(), static_cast<int64_t>(list.size()) >= hero->BreakCostNumber());
        // Runs past the list on purpose. For three eatable heroes the limits 0 to 4 give 0, 1, 2,
        // 3, 3: a limit of 0 counts nothing, and one above the size changes nothing.
        for (int64_t atMost = 0; atMost <= 4; ++atMost) {
            EXPECT_EQ(heroes->CountHeroEatList(6030, 1006, atMost),
                      std::min<int64_t>(static_cast<int64_t>(list.size()), atMost))
                << "at most " << atMost;
        }
    }
}

// ---- card costs

struct CostCase {
    const char* name;
    int64_t l4Copies;  // the unworn level-4 entry 502
    int64_t l3Copies;  // the unworn level-3 entry 503
    bool isEnough;
    // One inner list for the upgrade, with a card id repeated once for each copy it uses up.
    std::vector<std::vector<int64_t>> needCard;
    // Expected amount of resource type 22, which grows with the merges of lower copies.
    int64_t r2;
    // Expected amount of resource type 25, the same with or without merges.
    int64_t r5;
};

TEST_F(HeroServerTest, CardUpgradeCosts) {
    // An upgrade takes three copies of the level, the card itself included, so 501 needs two more
    // of level 4. Each can be made from three level-3 copies, six in all, at 40000 apiece: 90000 +
    // 2 x 40000 = 170000. With five the merge is dropped entirely: the cost is the plain 90000 and
    // the list names 501 itself in place of the copies.
    const std::vector<CostCase> cases = {
        {"two level-4 copies", 2, 6, true, {{502, 502}}, 90000, 5000},
        {"six level-3 copies", 0, 6, true, {{503, 503, 503, 503, 503, 503}}, 90000 + 2 * 40000, 5000},
        {"five level-3 copies", 0, 5, false, {{501, 501}}, 90000, 5000},
    };
    for (const CostCase& c : cases) {
        // Both counts are set in every round, since the values of the previous case would
        // otherwise remain.
        SetCard(502, [&](CJsonHeroesCard& r) { r.count = c.l4Copies; });
        SetCard(503, [&](CJsonHeroesCard& r) { r.count = c.l3Copies; });
        EXPECT_EQ(heroes->CheckCardUpgrade(501), c.isEnough) << c.name;
        const auto cost = heroes->CardUpgradeCost(501);
        ASSERT_NE(cost, nullptr) << c.name;
        EXPECT_EQ(cost->isEnough, c.isEnough) << c.name;
        EXPECT_EQ(cost->needCard, c.needCard) << c.name;
        // Checked fatally because the entries are read by position below. The three types keep
        // their places even when an amount is 0.
        ASSERT_EQ(cost->needRes.size(), 3u) << c.name;
        EXPECT_EQ(cost->needRes[0].type, 21);
        EXPECT_EQ(cost->needRes[0].number, 0) << c.name;
        EXPECT_EQ(cost->needRes[1].type, 22);
        EXPECT_EQ(cost->needRes[1].number, c.r2) << c.name;
        EXPECT_EQ(cost->needRes[2].type, 25);
        EXPECT_EQ(cost->needRes[2].number, c.r5) << c.name;
    }
}

TEST_F(HeroServerTest, WhichCopiesCount) {
    // An unworn card is among its own copies.
    const auto own = heroes->CardUpgradeCost(502);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isEnough);
    EXPECT_EQ(own->needCard, (std::vector<std::vector<int64_t>>{{502, 502}}));

    // Copies worn by another hero never count.
    SetCard(502, [&](CJsonHeroesCard& c) { c.hero_client_id = 1002; });
    // Empties the level-3 entry as well, or its six copies could be merged to fill the gap.
    SetCard(503, [&](CJsonHeroesCard& c) { c.count = 0; });
    EXPECT_FALSE(heroes->CheckCardUpgrade(501));
    // Only 501 itself is left, as it is worn by 1001 and 502 by 1002.
    EXPECT_EQ(heroes->GetCardCount(*heroes->GetHeroCardData(501), 4), 1);

    // Copies the same hero wears count, but are never consumed.
    SetCard(502, [&](CJsonHeroesCard& c) { c.hero_client_id = 1001; });
    // 501 itself plus the two copies of 502 that 1001 now wears, which reaches the three needed.
    EXPECT_EQ(heroes->GetCardCount(*heroes->GetHeroCardData(501), 4), 3);
    EXPECT_TRUE(heroes->CheckCardUpgrade(501));
    SetCard(503, [&](CJsonHeroesCard& c) { c.count = 6; });
    const auto cost = heroes->CardUpgradeCost(501);
    ASSERT_NE(cost, nullptr);
    // Although the worn copies of 502 satisfy the check, the list passes them over and takes six
    // level-3 copies instead.
    EXPECT_EQ(cost->needCard, (std::vector<std::vector<int64_t>>{{503, 503, 503, 503, 503, 503}}));

    // A level-1 card short of copies cannot borrow from below.
    SetCard(502, [&](CJsonHeroesCard& c) { c.hero_client_id = 0; });
    SetCard(501, [&](CJsonHeroesCard& c) { c.level = 1; });
    SetCard(502, [&](CJsonHeroesCard& c) { c.level = 1; });
    // Starts from the record the call before it installed, so level 1 is kept while the count
    // changes.
    SetCard(502, [&](CJsonHeroesCard& c) { c.count = 1; });
    // One copy each of 501 and 502, one short of three. The six level-3 copies of 503 do not help,
    // as copies above the card's level are not used.
    EXPECT_EQ(heroes->GetCardCount(*heroes->GetHeroCardData(501), 1), 2) << "the new levels are seen";
    EXPECT_FALSE(heroes->CheckCardUpgrade(501));

    // Outside the cost table, or not owned: no cost.
    SetCard(501, [&](CJsonHeroesCard& c) { c.level = 10; });
    EXPECT_EQ(heroes->CardUpgradeCost(501), nullptr);
    SetCard(501, [&](CJsonHeroesCard& c) { c.level = 2'000'000'000; });
    EXPECT_FALSE(heroes->CheckCardUpgrade(501)) << "a level far past the tables ends the walk down";
    EXPECT_EQ(heroes->CardUpgradeCost(999), nullptr);
    EXPECT_FALSE(heroes->CheckCardUpgrade(999));
}

TEST_F(HeroServerTest, CardListsAndCounts) {
    EXPECT_EQ(heroes->GetAllHeroCardIDs(), (std::vector<int64_t>{501, 502, 503}));
    EXPECT_TRUE(heroes->GetHeroCardData(502)->IsCanUpgrade());
    EXPECT_EQ(heroes->GetHeroWearCard(1001), (std::vector<int64_t>{501}));
    // Two of 502 and six of 503. The copy of 501 is worn and left out.
    EXPECT_EQ(heroes->GetHeroCardCount(801, 2), 8) << "the unworn copies";
    // The exchange and breakdown tables of card 801 have a key for quality 2 only, so this one
    // change takes 503 out of both lists below.
    SetCard(503, [&](CJsonHeroesCard& c) { c.quality = 3; });
    const auto exchange = heroes->GetAllHeroCardsNoHero();
    ASSERT_EQ(exchange.size(), 1u) << "quality 3 has no exchange row";
    EXPECT_EQ(exchange[0]->ID(), 502);
    EXPECT_EQ(heroes->GetAllHeroCardsNoHeroBreak().size(), 1u);
}

}  // namespace
}  // namespace wendle::test
