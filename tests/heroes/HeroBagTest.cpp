// The hero bag over a login through the in-process local server: its size, maximum and price,
// the bag-full dialog with its purchase, the two bag orders, the hero book and the world-map picks.
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroRows.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"

namespace wendle::test {
namespace {

// 1023 and 1024 are shown in the book and have world-map types 1 and 2; 1025 is not shown; 1026
// and 1027 are shown but not owned; 1099 is a material hero.
inline constexpr const char* kBagHeroRows = R"({"hero": {
    "1023": {"id": 1023, "quality": 3, "group": 6, "skill": 101, "starCosts": [{}], "extraData": {"show": "true"}},
    "1024": {"id": 1024, "quality": 4, "group": 6, "skill": 101, "starCosts": [{}], "extraData": {"show": "true"}},
    "1025": {"id": 1025, "quality": 2, "group": 6, "skill": 101, "starCosts": [{}], "extraData": {"show": "false"}},
    "1026": {"id": 1026, "quality": 1, "group": 6, "skill": 101, "starCosts": [{}], "extraData": {"show": "true"}},
    "1027": {"id": 1027, "quality": 1, "group": 6, "skill": 101, "starCosts": [{}], "extraData": {"show": "true"}},
    "1099": {"id": 1099, "quality": 2, "group": 6, "skill": 7901, "starCosts": [{}]}}})";
inline constexpr const char* kBagSlgHeroRows = R"({"slg_hero": {
    "1023": {"id": 1023, "type": 1}, "1024": {"id": 1024, "type": 2}}})";
// The world map opens to heroes at level 5.
inline constexpr const char* kBagNormalRows = R"({"normal": {"slgHeroBuffLev": 5, "slgHeroBuffStar": 3}})";
// 11023 a fragment of 1023 (50 make the hero), 11024 one of 1024 (one makes the hero).
inline constexpr const char* kBagPropRows = R"({"prop": {
    "11023": {"id": 11023, "type": 1, "heroId": 1023, "quality": 4},
    "11024": {"id": 11024, "type": 1, "heroId": 1024, "quality": 2}}})";
// The bag's expansion: 50 credits, at most 5 places bought.
inline constexpr const char* kBagShopRows = R"({"shop": {
    "501": {"id": 501, "quota_rule": [1, 5, 0, 0], "cost": {"type": 61, "id": 0, "number": 50}}}})";
// The building kind 43 that the fixture adds before the login, with a cost row of 10 for its time.
inline constexpr const char* kBagBuildingRows = R"({"building": {
    "43": {"id": 43, "model": 43, "costs": [{"time": 10}]}}})";

// Each test logs in afresh and reads the bag through the one HeroMgr singleton. The login holds 18
// heroes and two kinds of fragments, 20 entries in all, and the size, price and order checks below
// are worked out from that number.
class HeroBagTest : public ::testing::Test {
protected:
    // The config rows, the item lookups and the plugged managers all come before LogIn, so that
    // the records the login brings meet them in place. A failed ASSERT here leaves SetUp at once,
    // and gtest then skips the test's body.
    void SetUp() override {
        AddRows<JCHero>("hero.json", kBagHeroRows);
        AddRows<JCSlgHero>("slg_hero.json", kBagSlgHeroRows);
        AddRows<JCNormal>("normal.json", kBagNormalRows);
        AddRows<JCProp>("prop.json", kBagPropRows);
        AddRows<JCShop>("shop.json", kBagShopRows);
        AddRows<JCBuilding>("building.json", kBagBuildingRows);
        BagMgr::Install();
        HeroItemLookups::Install();                                                // the world-map hero data
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        ASSERT_TRUE(net.Start("herobag.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // Gives the number of fragments a hero costs: 50 for 1023, 1 for 1024 and nullopt for a
        // hero that cannot be composed. The return type is spelled out because the plain 50 and
        // the optional of the last line would not agree on one.
        PropData::InstallHeroComposedCost([](int32_t hero) -> std::optional<int64_t> {
            if (hero == 1023) {
                return 50;
            }
            return hero == 1024 ? std::optional<int64_t>(1) : std::nullopt;
        });
        // A plain pointer to the singleton, taken only after the login; the fixture does not own
        // it.
        heroes = HeroMgr::Instance();
    }
    /// Sets the places bought, as the server's variable push does.
    static void SetBought(int32_t bought) {
        // The variable spc_501 is named after the shop row 501. It goes in as an updated variable;
        // the second argument of the event lists the names of removed ones and stays null here.
        auto vars = std::make_shared<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>();
        auto var = std::make_shared<CJsonVar>();
        var->value = bought;
        vars->InsertOrAssign("spc_501", var);
        CEventManager::FireEvent(EventSender(), CEvent::VarDataUpdate(vars, nullptr));
    }
    // Writes the player's record directly, with no event and no word to the server, so only a
    // check that reads the credits later sees it.
    static void SetCredits(int64_t credits) { SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits(credits); }
    // True from the sending of the purchase until its answer is handled, so a test can tell right
    // after a press, without pumping the network, whether a request went out.
    static bool Buying() { return GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase"); }
    // Keeps the order of the list, so a comparison of the result checks the order as well as the
    // membership. Each entry is dereferenced and must not be null.
    static std::vector<int64_t> Ids(const HeroMgr::BagItems& list) {
        std::vector<int64_t> ids;
        for (const auto& entry : list) {
            ids.push_back(entry->id);
        }
        return ids;
    }

    // The harness is declared before the login because net is built from it. Members are destroyed
    // in reverse order, so the login also goes before the harness it refers to.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    // The format key of the expansion dialog with its placeholder, every other key as itself.
    EchoTexts texts{"", "", {{"hero_num_expand", "hero_num_expand {0}"}}};
    // Installed while the fixture is constructed, so before SetUp runs: a dialog opened during the
    // login already reaches the fake.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    HeroMgr* heroes = nullptr;
};

// The numbers follow from the rows: the size is 20 + bought, the price 50 + 10 * bought and the
// maximum 20 + 5, the limit in the shop row. With 3 places bought that gives 23, 80 and 25.
TEST_F(HeroBagTest, SizeMaximumAndPriceFollowThePlacesBought) {
    struct Case {
        int32_t bought;
        int32_t size, cost;
        bool max;
    };
    const Case cases[] = {
        {3, 23, 80, false},  // the login's variable
        {0, 20, 50, false},  //
        {4, 24, 90, false},  //
        {5, 25, 100, true},  // the shop row's limit
    };
    // The count falls from 3 to 0 and rises again, which shows that the values are worked out from
    // the present variable and not added up over the pushes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bought);
        SetBought(c.bought);
        EXPECT_EQ(heroes->GetHeroBagSize(), c.size);
        EXPECT_EQ(heroes->GetHeroBagMaxSize(), 25);
        EXPECT_EQ(heroes->ExtandCost(), c.cost);
        EXPECT_EQ(heroes->IsBagMax(), c.max);
    }
    // Without the variable nothing was bought.
    CEventManager::FireEvent(EventSender(), CEvent::VarDataUpdate(nullptr, std::make_shared<std::vector<std::string>>(
                                                                               std::vector<std::string>{"spc_501"})));
    // Makes sure the variable is really gone. Otherwise the next two checks would read the 5 of
    // the last case, which gives a size of 25 and a price of 100.
    ASSERT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("spc_501"), nullptr);
    EXPECT_EQ(heroes->GetHeroBagSize(), 20);
    EXPECT_EQ(heroes->ExtandCost(), 50);
}

// CheckBagSize(n) asks whether n more entries fit beside the 20 held, and opens the dialog itself
// when they don't. Each failed check therefore adds one "open2" to the fake, and the counts below
// rely on it.
TEST_F(HeroBagTest, AFullBagOpensTheExpansionDialogWithItsPrice) {
    SetBought(0);
    // 18 heroes and two kinds of fragments fill the 20 places.
    EXPECT_TRUE(heroes->CheckBagSize(0));
    EXPECT_TRUE(dialogs->Of("open2").empty());
    EXPECT_FALSE(heroes->CheckBagSize(1));
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(dialogs->Of("open2")[0].texts,
              (std::vector<std::string>{"tip", "hero_num_expand 50", "btn_cancel", "btn_ok"}));

    // Back to the count the login gave, so that client and server agree before the purchase: 20 +
    // 3 just fills 23 places and 20 + 4 is one too many.
    SetBought(3);
    EXPECT_TRUE(heroes->CheckBagSize(3));
    EXPECT_FALSE(heroes->CheckBagSize(4));
    ASSERT_EQ(dialogs->Of("open2").size(), 2u);
    EXPECT_EQ(dialogs->Of("open2")[1].texts[1], "hero_num_expand 80");

    // Cancel buys nothing; OK buys one place, which arrives with the variable's push.
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    EXPECT_FALSE(Buying());
    // The cancelled dialog is spent, so the check is made again to get a new one for the OK
    // button.
    EXPECT_FALSE(heroes->CheckBagSize(4));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_TRUE(Buying());
    // Nothing on the client counts the place up by hand. The size turns 24 only when the server's
    // push raises the variable from 3 to 4, hence the wait on the size and not on the request.
    ASSERT_TRUE(net.Pump([&] { return heroes->GetHeroBagSize() == 24; }));
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":501,"num":1})");
    EXPECT_EQ(heroes->ExtandCost(), 90);
    // The same question that failed before the purchase now succeeds, as 20 + 4 fits into 24.
    EXPECT_TRUE(heroes->CheckBagSize(4));
}

// Three ways for OK to send no purchase: the limit reached when the dialog opens, the limit
// reached while it is open, and too few credits.
TEST_F(HeroBagTest, AtTheLimitOrShortOfCreditsOkBuysNothing) {
    SetBought(5);
    // With 5 places bought the size is 25, so 6 more entries, 26 in all, are refused. The dialog
    // then names the limit in place of a price.
    EXPECT_FALSE(heroes->CheckBagSize(6));
    ASSERT_EQ(dialogs->Of("open2").size(), 1u);
    EXPECT_EQ(dialogs->Of("open2")[0].texts[1], "hero_num_limit");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_FALSE(Buying());

    // The limit is asked again at the press: a dialog opened below it buys nothing once it is reached.
    SetBought(4);
    // At 4 bought the bag has 24 places and 20 + 5 is refused, but one more place could still be
    // bought, so this dialog is the one with a price.
    EXPECT_FALSE(heroes->CheckBagSize(5));
    SetBought(5);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_FALSE(Buying());

    SetBought(4);
    // One credit short: the fifth place costs 50 + 4 * 10 = 90.
    SetCredits(89);
    EXPECT_FALSE(heroes->CheckBagSize(5));
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    EXPECT_FALSE(Buying());
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u) << "the credit check shows its own shortage pop-up";
    ASSERT_TRUE(dialogs->Of("recommend")[0].item.has_value());
    // The pop-up carries the whole price of 90, not the single credit that is missing.
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 90);
}

// At level 10, hero 3003 of type 1024 (quality 4) comes before 3002 and 3001 of type 1023 (quality
// 3), and those two stand by falling id. 4294967297 is 2^32 + 1: cut to 32 bits it would be 1 and
// fall behind hero 2, instead of standing before 3016.
TEST_F(HeroBagTest, TheBagOrdersHeroesByLevelQualityAndFullId) {
    // 17 of the 18 heroes; the one left out is 3007, of the material type 1099.
    const std::vector<int64_t> bag = {3006, 3003, 3002, 3001, 3009, 3008, 3004, 3005, 4294967297,
                                      3016, 3015, 3014, 3013, 3012, 3011, 3010, 2};
    const HeroMgr::BagItems& list = heroes->GetBagHero();
    EXPECT_EQ(Ids(list), bag) << "no material hero; ids compared in 64 bits";
    for (const auto& entry : list) {
        EXPECT_TRUE(entry->isHero);
    }
    // Two calls return the same object, so a reference from an earlier call shows the later
    // contents. That the ids are still equal afterwards shows that the list is not appended to on
    // a second call.
    EXPECT_EQ(&heroes->GetBagHero(), &list) << "the manager's own list, refilled";
    EXPECT_EQ(Ids(list), bag);
}

// The same heroes in the order of the fight lists, with the two switches for fragments and for
// heroes that are busy. Unlike the bag order, this list keeps the material hero 3007.
TEST_F(HeroBagTest, TheFightOrderPutsHeroesInBuildingsFirstAndFragmentsLast) {
    struct Case {
        bool material, withoutBattle;
        std::vector<int64_t> ids;
    };
    // The 16 heroes that are in no building and no team, shared by the three cases; only what
    // stands before and after them changes.
    const std::vector<int64_t> rest = {3003, 3002, 3001, 3009, 3008, 3004, 4294967297, 3016,
                                       3015, 3014, 3013, 3012, 3011, 3010, 2,          3007};
    // Puts the shared run between a head and a tail. Both are taken by value, so the head can be
    // extended and returned without touching the case's arguments.
    auto with = [&](std::vector<int64_t> head, std::vector<int64_t> tail) {
        head.insert(head.end(), rest.begin(), rest.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const Case cases[] = {
        {true, false, with({3005, 3006}, {61, 62})},  // the material hero last of the heroes, level 0
        {false, false, with({3005, 3006}, {})},
        {true, true, with({}, {61, 62})},  // without the hero in the hero base and the one in a team
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << c.withoutBattle);
        const HeroMgr::BagItems& list = heroes->GetHeroAndMaterial(c.material, c.withoutBattle);
        EXPECT_EQ(Ids(list), c.ids);
    }
    const HeroMgr::BagItems& list = heroes->GetHeroAndMaterial(true, false);
    // 2 busy heroes, 16 others and 2 fragments make 20, so size - 2 is index 18, the first
    // fragment.
    EXPECT_EQ(list.size(), 20u);
    EXPECT_FALSE(list[list.size() - 2]->isHero);
}

// InsertShowList neither clears nor sorts the target: 7 and 3 stay in the given order and 5 goes
// behind them. The flag applies to the ids of that call alone, so a mixed list takes two calls.
// None of these ids is held by the login, so entries can be made for unknown ids.
TEST_F(HeroBagTest, InsertShowListAppendsInTheIdsOrder) {
    HeroMgr::BagItems list;
    HeroMgr::InsertShowList({7, 3}, list, true);
    HeroMgr::InsertShowList({5}, list, false);
    ASSERT_EQ(Ids(list), (std::vector<int64_t>{7, 3, 5}));
    EXPECT_TRUE(list[0]->isHero);
    EXPECT_TRUE(list[1]->isHero);
    EXPECT_FALSE(list[2]->isHero);
}

// Owned types come first and, within each group, the higher type id. Quality does not count: once
// 1024 is no longer owned it falls behind 1027 and 1026, though its quality is 4 and theirs 1.
TEST_F(HeroBagTest, TheBookListsOwnedTypesFirstAndIsBuiltOnce) {
    // Asks the manager anew at each call, so the same lambda shows the book before and after the
    // heroes are gone. The ownership flag becomes 1 or 0.
    auto types = [&] {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& hero : heroes->GetAllCanShowHeros()) {
            out.emplace_back(hero->HeroID(), hero->IsOwn());
        }
        return out;
    };
    using Types = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(types(), (Types{{1024, 1}, {1023, 1}, {1027, 0}, {1026, 0}})) << "no unshown type";
    const HeroData* first = heroes->GetAllCanShowHeros().front().get();
    EXPECT_EQ(first->ID(), 0) << "a template, not an owned hero";

    // Every 1024 goes: its template stays and is no longer owned.
    auto del = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{3003, 3005, 3008, 3009});
    // Calls the handler directly with no changed records, only ids to delete; the null first
    // argument has to be accepted.
    heroes->_OnHeroDataChange(nullptr, del);
    ASSERT_EQ(heroes->GetHeroCount(1024), 0);
    EXPECT_EQ(types(), (Types{{1023, 1}, {1027, 0}, {1026, 0}, {1024, 0}}));
    // The template has moved from the front of the book to its end, so the whole list is searched
    // for the old address instead of comparing one position.
    bool same = false;
    for (const auto& hero : heroes->GetAllCanShowHeros()) {
        same = same || hero.get() == first;
    }
    EXPECT_TRUE(same) << "the templates are kept";
}

// Selection starts from the bag order and drops heroes. 3006 leads the bag but is in a team, and
// 3004 is at level 3, under the 5 that the normal row asks for.
TEST_F(HeroBagTest, WorldMapPicksKeepUnlockedHeroesOutsideTeams) {
    EXPECT_EQ(Ids(heroes->GetSelectHeroList()), (std::vector<int64_t>{3003, 3002, 3001, 3009, 3008}))
        << "below level 5 and in a team left out";
    // One entry in a team, one id that no hero has, one good entry and a null: only 3001 may come
    // through, and neither the unknown id nor the null may stop the conversion.
    const HeroMgr::BagItems mixed = {std::make_shared<UIHeroBagItemData>(3006, true),
                                     std::make_shared<UIHeroBagItemData>(4242, true),
                                     std::make_shared<UIHeroBagItemData>(3001, true), nullptr};
    EXPECT_EQ(Ids(heroes->ConvertSelectData(mixed)), (std::vector<int64_t>{3001}));

    struct Case {
        int32_t type;
        int64_t id;
    };
    // Type 1: 3004 and 3006 score higher but are not selectable. Type 2: 3008 and 3009 tie, and
    // 3009 comes first in the bag.
    const Case cases[] = {{1, 3001}, {2, 3009}, {3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(heroes->GetHeroIdsFightByType(c.type), c.id) << c.type;
    }
}

// Clear empties the heroes alone. The fragments belong to PropMgr, so the list with materials
// still holds 61 and 62.
TEST_F(HeroBagTest, AnEmptyBagSelectsNobody) {
    heroes->Clear();
    EXPECT_TRUE(heroes->GetBagHero().empty());
    EXPECT_TRUE(heroes->GetSelectHeroList().empty());
    EXPECT_EQ(heroes->GetHeroIdsFightByType(1), 0);
    EXPECT_EQ(Ids(heroes->GetHeroAndMaterial(true, false)), (std::vector<int64_t>{61, 62}));
}

// ---- kept lists

/// What one entry shows the bag dialogs.
struct Shown {
    // The fields are plain values copied out of an entry, so a snapshot stays as it was when the
    // manager refills its list. A fragment's count is not among them, so a changed count must show
    // through one of the others.
    int64_t id;
    bool hero;
    int32_t level, quality, fight, star;
    bool piece, power;
    // The defaulted comparison covers every member, so a field added above takes part in all list
    // comparisons once Show fills it.
    bool operator==(const Shown&) const = default;
};

// gtest uses this to print the entries of two lists that differ; without it a failure would show
// only raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << (s.hero ? "hero " : "item ") << s.id << " lv" << s.level << " q" << s.quality << " f" << s.fight
               << " s" << s.star << (s.piece ? " piece" : "") << (s.power ? " power" : "");
}

std::vector<Shown> Show(const HeroMgr::BagItems& list) {
    std::vector<Shown> out;
    for (const auto& e : list) {
        out.push_back({e->id, e->isHero, e->Level(), e->Quality(), e->FightSortValue(), e->GetStar(), e->IsPiece(),
                       e->IsPower()});
    }
    return out;
}

/// One way of asking for a bag list, and what a list filled anew from the registries gives.
struct Ask {
    // Both functions are given the same manager, and their results must be equal at any moment.
    // The first returns the manager's own list by reference, the second builds its own and leaves
    // the manager's lists alone.
    const char* name;
    std::function<const HeroMgr::BagItems&(HeroMgr&)> ask;
    std::function<std::vector<Shown>(HeroMgr&)> rebuilt;
};

// Sorts with the manager's own comparison, so this checks that a kept list is up to date and not
// that the order itself is right; the tests with written-out ids do that.
std::vector<Shown> RebuiltFight(HeroMgr& heroes, bool material, bool withoutBattle) {
    std::vector<int64_t> ids = heroes.GetAllHeroIds();
    if (withoutBattle) {
        std::erase_if(ids, [&](int64_t id) {
            const auto hero = heroes.GetHeroData(id);
            return hero->BuildingID() > 0 || hero->TeamId() > 0;
        });
    }
    HeroMgr::BagItems fresh;
    // Heroes first, then fragments, and a stable sort after: entries that compare equal keep this
    // order. The comparison gives a negative, zero or positive number, and "< 0" turns it into the
    // strict order that the sort needs.
    HeroMgr::InsertShowList(ids, fresh, true);
    if (material) {
        HeroMgr::InsertShowList(PropMgr::Instance()->GetHeroBagProp(), fresh, false);
    }
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const auto& x, const auto& y) { return HeroMgr::_SortHeroBagDataFight(*x, *y) < 0; });
    return Show(fresh);
}

// The bag list has no fragments and no material heroes, so only the hero registry is read here.
std::vector<Shown> RebuiltBag(HeroMgr& heroes) {
    std::vector<int64_t> ids;
    for (const auto& hero : heroes.GetAllHeros()) {
        if (!hero->IsMaterial()) {
            ids.push_back(hero->ID());
        }
    }
    HeroMgr::BagItems fresh;
    HeroMgr::InsertShowList(ids, fresh, true);
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const auto& x, const auto& y) { return HeroMgr::_SortHeroBagData(*x, *y) < 0; });
    return Show(fresh);
}

// Five ways to ask: the bag and the four combinations of fragments and busy heroes. The lambdas
// name their reference return type on purpose: without it they would return a copy, and the
// std::function would hand out a reference to a temporary.
std::vector<Ask> Asks() {
    std::vector<Ask> asks;
    asks.push_back({"bag", [](HeroMgr& m) -> const HeroMgr::BagItems& { return m.GetBagHero(); }, RebuiltBag});
    for (const bool material : {true, false}) {
        for (const bool withoutBattle : {false, true}) {
            asks.push_back(
                {material ? (withoutBattle ? "fight, items, no battle" : "fight, items")
                          : (withoutBattle ? "fight, no battle" : "fight"),
                 [=](HeroMgr& m) -> const HeroMgr::BagItems& { return m.GetHeroAndMaterial(material, withoutBattle); },
                 [=](HeroMgr& m) { return RebuiltFight(m, material, withoutBattle); }});
        }
    }
    return asks;
}

// Builds a whole record, so whoever undoes a change must state each value again. A building or
// team of 0 means none, as the filter in RebuiltFight asks for values above 0. The star goes into
// hero_color.
std::shared_ptr<CJsonHero> HeroRecord(int64_t id, int32_t type, int64_t level, int32_t star, int64_t building,
                                      int64_t team) {
    auto r = std::make_shared<CJsonHero>();
    r->id = id;
    r->user_id = 5001;
    r->base_id = 10001;
    r->hero_type = type;
    r->level = level;
    r->hero_color = star;
    r->build_id = building;
    r->team_id = team;
    return r;
}

// Sends the event the manager listens to, without the server. The records are keyed by id, so of
// two with the same id the last one counts. With no deletions the event still carries an empty
// list, not null.
void PushHeroes(std::vector<std::shared_ptr<CJsonHero>> records, std::vector<int64_t> del = {}) {
    auto map = std::make_shared<HeroMgr::HeroRecords>();
    for (auto& r : records) {
        map->InsertOrAssign(r->id, r);
    }
    CEventManager::FireEvent(EventSender(), CEvent::HeroUpdate(map, std::make_shared<std::vector<int64_t>>(del)));
}

void PushItems(std::vector<std::shared_ptr<CJsonProps>> records, std::vector<int64_t> del = {}) {
    auto map = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<CJsonProps>>>();
    for (auto& r : records) {
        map->InsertOrAssign(r->id, r);
    }
    CEventManager::FireEvent(EventSender(), CEvent::PropsUpdate(map, std::make_shared<std::vector<int64_t>>(del)));
}

// The id names the stack and the type its prop row: stack 61 holds fragments of type 11023, so the
// same type can return later under a new id such as 63.
std::shared_ptr<CJsonProps> Stack(int64_t id, int32_t type, int32_t count) {
    auto r = std::make_shared<CJsonProps>();
    r->id = id;
    r->base_id = 10001;
    r->type = type;
    r->count = count;
    return r;
}

TEST_F(HeroBagTest, EveryChangeBetweenTwoAsksShowsInTheNextAnswer) {
    // Everything the login held, to bring back after the log-out.
    std::vector<std::shared_ptr<CJsonHero>> allHeroes;
    // The shared pointers keep the server records alive after the log-out has emptied the
    // registries.
    for (const auto& hero : heroes->GetAllHeros()) {
        allHeroes.push_back(hero->SvrData());
    }
    std::vector<std::shared_ptr<CJsonProps>> allItems;
    for (const int64_t id : PropMgr::Instance()->GetAllPropIds()) {
        allItems.push_back(PropMgr::Instance()->GetPropData(id)->SvrData());
    }
    ASSERT_EQ(allHeroes.size(), 18u);
    ASSERT_EQ(allItems.size(), 2u);

    // Each change, the change that undoes it, and the registries it changes.
    enum Changes { HeroesOnly, ItemsOnly, Both };
    // The last field tells which run of entries must be the same objects after the change. The
    // undo has to restore the login's values exactly, as the next list is asked for from that
    // state.
    struct Case {
        const char* what;
        std::function<void()> change, undo;
        Changes changes;
    };
    const Case cases[] = {
        {"a level", [] { PushHeroes({HeroRecord(3004, 1023, 30, 1, 0, 0)}); },
         [] { PushHeroes({HeroRecord(3004, 1023, 3, 1, 0, 0)}); }, HeroesOnly},
        {"a star", [] { PushHeroes({HeroRecord(3001, 1023, 10, 3, 0, 0)}); },
         [] { PushHeroes({HeroRecord(3001, 1023, 10, 1, 0, 0)}); }, HeroesOnly},
        {"into a building", [] { PushHeroes({HeroRecord(3001, 1023, 10, 1, 31, 0)}); },
         [] { PushHeroes({HeroRecord(3001, 1023, 10, 1, 0, 0)}); }, HeroesOnly},
        {"into a team", [] { PushHeroes({HeroRecord(3002, 1023, 10, 1, 0, 5)}); },
         [] { PushHeroes({HeroRecord(3002, 1023, 10, 1, 0, 0)}); }, HeroesOnly},
        {"a new hero", [] { PushHeroes({HeroRecord(3020, 1024, 12, 1, 0, 0)}); }, [] { PushHeroes({}, {3020}); },
         HeroesOnly},
        {"a hero leaves", [] { PushHeroes({}, {3003}); }, [] { PushHeroes({HeroRecord(3003, 1024, 10, 1, 0, 0)}); },
         HeroesOnly},
        {"a material hero levels", [] { PushHeroes({HeroRecord(3007, 1099, 9, 1, 31, 0)}); },
         [] { PushHeroes({HeroRecord(3007, 1099, 5, 1, 0, 0)}); }, HeroesOnly},
        {"a fragment count", [] { PushItems({Stack(61, 11023, 49)}); }, [] { PushItems({Stack(61, 11023, 35)}); },
         ItemsOnly},
        {"a fragment kind goes", [] { PushItems({}, {62}); }, [] { PushItems({Stack(62, 11024, 4)}); }, ItemsOnly},
        {"the log-out and the heroes and items again",
         [] { CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent()); },
         [&] {
             // The vectors are captured by reference and passed by value, so they stay whole for
             // the undo under each of the five lists.
             PushHeroes(allHeroes);
             PushItems(allItems);
         },
         Both},
    };
    // The entries of one kind in a list, in its order.
    const auto run = [](const HeroMgr::BagItems& list, bool hero) {
        // Copies the shared pointers, so comparing two runs compares the identity of the entries
        // and not their values.
        HeroMgr::BagItems out;
        std::copy_if(list.begin(), list.end(), std::back_inserter(out),
                     [&](const auto& e) { return e->isHero == hero; });
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not every list shows every change: a fragment or a material hero never appears in the
        // bag list. One list that differs is therefore enough.
        bool seen = false;  // the change shows in one of the lists at least
        for (const Ask& a : Asks()) {
            SCOPED_TRACE(a.name);
            // Held as a caller holds them, so that a refill cannot reuse these entries in place.
            const HeroMgr::BagItems held = a.ask(*heroes);
            const std::vector<Shown> before = Show(held);
            ASSERT_EQ(before, a.rebuilt(*heroes));
            c.change();
            // This reference is to the manager's list and is filled anew by the asks after the
            // undo, so its contents are compared before that.
            const HeroMgr::BagItems& now = a.ask(*heroes);
            const std::vector<Shown> changed = Show(now);
            EXPECT_EQ(changed, a.rebuilt(*heroes)) << "the change shows";
            seen = seen || changed != before;
            // The run of the registry that did not change is handed out again as it was; the
            // other is refilled alone, and the whole still equals a list built anew.
            if (c.changes != Both) {
                // When only items changed, the heroes are the run to be kept, and the other way
                // round. In a list without fragments the item run is empty, and the checks on it
                // hold trivially.
                const bool keptHeroes = c.changes == ItemsOnly;
                EXPECT_EQ(run(now, keptHeroes), run(held, keptHeroes)) << "the unchanged run keeps its entries";
                for (const auto& e : run(now, !keptHeroes)) {
                    EXPECT_EQ(std::count(held.begin(), held.end(), e), 0) << "a refilled entry is new: " << e->id;
                }
            }
            // Undone inside the loop over the lists, so that each of them starts from the login's
            // state.
            c.undo();
            EXPECT_EQ(Show(a.ask(*heroes)), before) << "and so does its undoing";
            EXPECT_EQ(Show(a.ask(*heroes)), a.rebuilt(*heroes));
        }
        EXPECT_TRUE(seen) << "a change the lists show";
    }
}

// Here the steps are not undone, so each one starts from what the earlier ones left, including
// those of the list asked before. That is why the answers are compared with a rebuilt list and not
// with fixed ids.
TEST_F(HeroBagTest, ChangesOfBothRegistriesInTurnAgreeWithAListBuiltAnew) {
    // One registry changes after the other between asks, each time the run of the other is kept;
    // the list the fills leave behind must still equal one built from nothing.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a fragment count", [] { PushItems({Stack(61, 11023, 12)}); }},
        {"a hero levels past the others", [] { PushHeroes({HeroRecord(3004, 1023, 39, 1, 0, 0)}); }},
        {"a fragment kind goes", [] { PushItems({}, {62}); }},
        {"a new hero", [] { PushHeroes({HeroRecord(3021, 1024, 1, 1, 0, 0)}); }},
        {"it comes back in a new stack", [] { PushItems({Stack(63, 11024, 2)}); }},
        {"a hero leaves", [] { PushHeroes({}, {3001}); }},
        {"both at once",
         [] {
             // Two pushes with no ask between them: the next answer must take in both, not just
             // the last.
             PushItems({Stack(61, 11023, 44)});
             PushHeroes({HeroRecord(3002, 1023, 2, 1, 31, 0)});
         }},
    };
    for (const Ask& a : Asks()) {
        SCOPED_TRACE(a.name);
        (void)a.ask(*heroes);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.change();
            EXPECT_EQ(Show(a.ask(*heroes)), a.rebuilt(*heroes));
        }
    }
}

// The counterpart of the tests above: where nothing relevant changed, the very same entry objects
// must come back, not just equal ones.
TEST_F(HeroBagTest, AnUnchangedRegistryHandsOutTheSameEntries) {
    for (const Ask& a : Asks()) {
        SCOPED_TRACE(a.name);
        const HeroMgr::BagItems first = a.ask(*heroes);  // a caller's copy of the entries
        const std::vector<Shown> shown = Show(first);
        // Changes elsewhere, and pushes of the training slots, leave the bag as it is.
        SetBought(2);
        SetCredits(5);
        // A push about share levels, which belongs to the heroes but touches no hero record; it
        // must not cause a refill.
        auto slots = std::make_shared<HeroMgr::ShareLevelRecords>();
        auto slot = std::make_shared<CJsonHeroesShareLevel>();
        slot->id = 1;
        slots->InsertOrAssign(1, slot);
        CEventManager::FireEvent(EventSender(), CEvent::HeroUpdateShareLevel(slots, nullptr));
        const HeroMgr::BagItems& again = a.ask(*heroes);
        EXPECT_EQ(Show(again), shown);
        EXPECT_EQ(Show(again), a.rebuilt(*heroes));
        ASSERT_EQ(again.size(), first.size());
        if (a.rebuilt(*heroes) == shown) {
            // Compares shared pointers, so an entry rebuilt with equal values would fail here
            // although the comparison of the shown values passes.
            for (size_t i = 0; i < first.size(); ++i) {
                EXPECT_EQ(again[i], first[i]) << "no change of the heroes or items: the same entry at " << i;
            }
        }
    }
    // A caller's entries are its own: a change gives new ones and leaves the caller's as they were.
    const HeroMgr::BagItems kept = heroes->GetHeroAndMaterial(true, false);
    const std::vector<Shown> keptShown = Show(kept);
    PushItems({Stack(61, 11023, 49)});
    const HeroMgr::BagItems& now = heroes->GetHeroAndMaterial(true, false);
    EXPECT_NE(Show(now), keptShown);
    EXPECT_EQ(Show(kept), keptShown);
}

}  // namespace
}  // namespace wendle::test
