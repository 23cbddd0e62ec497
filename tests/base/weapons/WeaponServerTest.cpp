// The weapon centre against the in-process local server: levels and values of a card, the weapon
// order, the kept slot lists through pushes, the exchange shop's score bar, the two requests and
// the range bonuses the buildings read.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitMgr.h"
#include "base/weapons/WeaponCardExchangeData.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/assets/Asset.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

using ET = EWeaponEquipType;

// Base centre, weapon centre (capacity by level) and prism tower.
constexpr const char* kBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]},
    "42": {"id": 42, "model": 42, "capacity": [3, 4], "costs": [{"time": 10}]},
    "23": {"id": 23, "model": 23, "costs": [{"time": 10}]}
}})";

// The prism tower's own unit row.
constexpr const char* kUnitRows = R"({"unit": {"10001": {"id": 10001, "group": 0, "attackRange": [40, 50]}}})";

// 4001 and 4009 are the range cards (whole numbers); 4100 a damage card, 4200 a defence card with
// thresholds for quality 5 only; quality 4 has no thresholds anywhere.
constexpr const char* kWeaponRows = R"({"weapon": {
    "4001": {"id": 4001, "group": 1, "ability": 21,
             "add": {"3": [1.9, 2.7, 3.2]},
             "exp": {"3": [0, 100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500]}},
    "4009": {"id": 4009, "group": 2, "ability": 21,
             "add": {"2": [1, 2, 3, 4, 5, 6, 7, 8, 9, 12.8]},
             "exp": {"2": [0, 100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500]}},
    "4100": {"id": 4100, "group": 1, "ability": 7,
             "add": {"1": [0.125, 0.25], "2": [0.1, 0.2, 0.3], "5": [0.5]},
             "exp": {"1": [0, 100], "2": [0, 100, 300, 600], "3": [0, 50], "5": [0, 10]}},
    "4200": {"id": 4200, "group": 2, "ability": 0, "add": {"5": [0.01]}, "exp": {"5": [0, 10]}}
}})";

/// Shop rows of the exchange group: `n` rows paid in honor points, listed out of price order,
/// plus one row of another group.
std::string ShopRows(int n) {
    // Six prices, so n may be at most 6. The lowest, 100, belongs to row 101 and not to the first
    // row, which lets a test see whether the cards get sorted.
    const int prices[] = {800, 100, 2500, 400, 9000, 20000};
    // The text leaves the table and the outer object open; the return adds their closing braces.
    // Each further row brings its own leading comma, so the result is valid JSON for n = 0 too.
    std::string rows = R"({"shop": {"1": {"id": 1, "group": 7, "cost": {"type": 80, "number": 5}})";
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(100 + i);
        rows += ",\"" + id + "\": {\"id\": " + id +
                ", \"group\": 13, \"cost\": {\"type\": 80, \"number\": " + std::to_string(prices[i]) +
                "}, \"rewards\": [{\"type\": 3, \"id\": 9, \"number\": 1}]}";
    }
    return rows + "}}";
}

// Takes a std::string because the shop rows are put together at run time; the other tables convert
// from their literals.
template <class Table>
void AddRows(const char* file, const std::string& rows) {
    JCManager::Instance()->AddConfig<Table>(
        std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(rows)));
}

// Logs a player in with the weapons of one scenario. Tests then reach the manager through weapons,
// except after UseShop, which replaces it.
class WeaponServerTest : public ::testing::Test {
protected:
    // Tables come first, then the server, then the managers, then the login, so that the login
    // data finds both its configs and its receivers.
    void SetUp() override {
        AddRows<JCBuilding>("building.json", kBuildingRows);
        AddRows<JCUnit>("unit.json", kUnitRows);
        AddRows<JCWeapon>("weapon.json", kWeaponRows);
        AddRows<JCShop>("shop.json", ShopRows(5));
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        ASSERT_TRUE(net.Start("weapons.json"));
        weapons = WeaponMgr::Instance();
        net.Plug<BuildingMgr>();
        net.Plug<WeaponMgr>();
        ASSERT_TRUE(net.LogIn());
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }

    // The index counts the requests of that one command from 0, whatever other commands went out
    // between them.
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }

    /// A fresh weapon manager over an exchange shop of `rows` rows.
    static void UseShop(int rows) {
        // The pointer in weapons still refers to the destroyed manager after this, so callers go
        // on through WeaponMgr::Instance().
        WeaponMgr::DestroyInstance();
        auto shop = std::make_shared<JCShop>();
        // The same prices and ids as in ShopRows, again at most six rows, but built as records
        // without going through JSON.
        const int prices[] = {800, 100, 2500, 400, 9000, 20000};
        for (int i = 0; i < rows; ++i) {
            JCShopData row;
            row.id = 100 + i;
            row.group = WeaponMgr::WeaponCardGroup;
            row.cost.type = static_cast<int32_t>(EType::TYPE_WEAPON_HONOR);
            row.cost.number = prices[i];
            shop->shop.InsertOrAssign(row.id, row);
        }
        // The lambda holds its own reference to the table, which keeps the rows alive after this
        // function returns and for as long as the source is set.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
    }

    // Keeps the order of the list, so comparing the result checks sorting as well as content. The
    // list must hold no null entries.
    static std::vector<int64_t> Ids(const WeaponMgr::WeaponList& list) {
        std::vector<int64_t> ids;
        for (const auto& w : list) {
            ids.push_back(w->WeaponId());
        }
        return ids;
    }

    // Builds the server's record of a weapon by hand, with the type fixed to 4100. A test can then
    // set quality and points without a scenario.
    static std::shared_ptr<CJsonWeapon> Record(int64_t id, int32_t quality, int32_t points, ET equip) {
        auto r = std::make_shared<CJsonWeapon>();
        r->id = id;
        r->type = 4100;
        r->quality = quality;
        r->points = points;
        r->equip = static_cast<int16_t>(equip);
        return r;
    }

    // Must stay above net, whose initializer binds to it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Not owned, and valid only until the manager instance is destroyed.
    WeaponMgr* weapons = nullptr;
};

TEST_F(WeaponServerTest, LevelsFollowThePointsOfTheQuality) {
    struct Case {
        int32_t points;
        int32_t quality;
        int32_t level;
    };
    // No server record is needed here: ExpToLv works on the config's thresholds and the two
    // numbers passed in.
    const WeaponData card(0, weapons->GetWeaponConfig(4001), nullptr);
    // The level is the number of thresholds reached, and at least 1. At quality 3, 299 points
    // reach 0 and 100 and give level 2; 4499 give 9, and 4500 reach all ten. Quality 4 has no
    // thresholds, and -5 reaches none, so both give 1.
    for (const Case& c : {Case{0, 3, 1}, Case{99, 3, 1}, Case{100, 3, 2}, Case{299, 3, 2}, Case{4499, 3, 9},
                          Case{4500, 3, 10}, Case{99999, 3, 10}, Case{5000, 4, 1}, Case{-5, 3, 1}}) {
        EXPECT_EQ(card.ExpToLv(c.points, c.quality), c.level) << c.points << " points at quality " << c.quality;
    }

    auto maxed = weapons->GetOwnedWeapon(2);
    ASSERT_NE(maxed, nullptr);
    EXPECT_EQ(maxed->Level(), 10);
    EXPECT_TRUE(maxed->IsMaxLevel());
    EXPECT_EQ(maxed->NextLvExp(), 4500) << "level 11 reads the last threshold";
    EXPECT_EQ(weapons->GetOwnedWeapon(1)->Level(), 2);
    // Its 150 points lie between the thresholds 100 and 300, so level 2 shows 300 as the next
    // goal.
    EXPECT_EQ(weapons->GetOwnedWeapon(1)->NextLvExp(), 300);

    // With no config row, everything read from the config falls back to 0 or an empty string and
    // level 1, so callers can show the card without a check of their own.
    auto unknown = weapons->GetOwnedWeapon(7);
    ASSERT_NE(unknown, nullptr) << "a weapon of an unknown config is kept";
    EXPECT_EQ(unknown->Level(), 1);
    EXPECT_EQ(unknown->TypeID(), 0);
    EXPECT_EQ(unknown->Group(), 0);
    EXPECT_EQ(unknown->Icon(), "");
    EXPECT_EQ(unknown->GetShowAttrStr(1), "");

    // With a config but no server record the level is 0, while an owned weapon starts at 1.
    // Quality falls back to 1 and the slot to NONE.
    const WeaponData bare(42, weapons->GetWeaponConfig(4100), nullptr);
    EXPECT_EQ(bare.WeaponId(), 42);
    EXPECT_EQ(bare.Quality(), 1);
    EXPECT_EQ(const_cast<WeaponData&>(bare).Level(), 0);
    EXPECT_EQ(bare.CurExp(), 0);
    EXPECT_EQ(bare.EquipType(), ET::NONE);
    EXPECT_FALSE(bare.TagLocked());
    EXPECT_TRUE(weapons->GetOwnedWeapon(1)->TagLocked());
    // The icon name ends in the config id, which is why it works without a record.
    EXPECT_EQ(const_cast<WeaponData&>(bare).Icon(), "wuqizhongxin_tu4100");
}

TEST_F(WeaponServerTest, ValuesColoursAndAbilityKeys) {
    // A template is a card made from the config alone, so the level and quality to look at are
    // passed in with each call.
    auto damage = weapons->GetOnceWeaponData(4100);
    ASSERT_NE(damage, nullptr);
    // Shares are shown in percent: 0.125 becomes 12.5, and 0.25 becomes 25 without a trailing
    // zero.
    EXPECT_EQ(damage->ShowAttrValue(1, 1), "12.5");
    EXPECT_EQ(damage->ShowAttrValue(2, 1), "25");
    EXPECT_EQ(damage->ShowAttrValue(9, 1), "25") << "the level is clamped to the values there are";
    EXPECT_EQ(damage->IntAttrValue(1, 1), 0) << "only the range cards have whole bonuses";
    EXPECT_EQ(damage->FloatAttrValue(1), 0.0F) << "a template has no quality of its own";
    // Card 4100 has no values for quality 4, which gives 0 instead of the values of a neighbouring
    // quality.
    EXPECT_EQ(damage->FloatAttrValue(1, 4), 0.0F);

    auto range = weapons->GetOnceWeaponData(4009);
    EXPECT_EQ(range->IntAttrValue(10, 2), 12) << "truncated toward zero";
    // A range bonus is a plain distance, so 12.8 is shown as 12 and not multiplied into a
    // percentage.
    EXPECT_EQ(range->ShowAttrValue(10, 2), "12");
    EXPECT_EQ(weapons->GetOnceWeaponData(4200)->GetShowAttrStr(1, 5), "") << "ability 0 shows nothing";
    // An id without a config row gives null, so callers have to check before using the result.
    EXPECT_EQ(weapons->GetOnceWeaponData(5555), nullptr);
    EXPECT_EQ(weapons->GetAllWeaponDatas().size(), 4u);

    struct Colour {
        int32_t quality;
        size_t index;
    };
    // Quality 1 to 5 maps to index 0 to 4. Values outside are clamped: 0 takes the first colour
    // and 9 the last, so a bad quality can't read past the table.
    for (const Colour& c : {Colour{0, 0}, Colour{1, 0}, Colour{3, 2}, Colour{5, 4}, Colour{9, 4}}) {
        // The colour depends on the record's quality alone, so the config may be null here.
        const WeaponData w(1, nullptr, Record(1, c.quality, 0, ET::NONE));
        const eng::Color32 got = w.BgColor();
        const eng::Color32 want = WeaponData::COLORS[c.index];
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b && got.a == 255) << "quality " << c.quality;
    }
    EXPECT_EQ(WeaponData::COLORS[1].g, 255);

    struct Key {
        int32_t ability;
        const char* key;
    };
    // Abilities without a key of their own, such as 0 and 55, fall back to hp.
    for (const Key& k :
         {Key{6, "defense"}, Key{7, "damage_1"}, Key{9, "damage_3"}, Key{20, "damage_4"}, Key{21, "attackrange"},
          Key{23, "reloadtime"}, Key{101, "production"}, Key{0, "hp"}, Key{55, "hp"}}) {
        EXPECT_EQ(WeaponData::Ability2Key(k.ability), k.key) << k.ability;
    }
}

TEST_F(WeaponServerTest, TheWeaponOrderAndTheSlotLists) {
    // Quality first, then level, then config id (7's is unknown, so 0), then weapon id.
    EXPECT_EQ(Ids(*weapons->GetWeaponDatasByEquipType(ET::NONE)),
              (std::vector<int64_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(Ids(*weapons->GetWeaponDatasByEquipType(ET::ShiBing)), (std::vector<int64_t>{1}));
    // A slot with nothing mounted gives an empty list and not null, so the result can be used
    // directly.
    EXPECT_TRUE(weapons->GetWeaponDatasByEquipType(ET::TanKe)->empty());
    EXPECT_EQ(Ids(weapons->GetCanEquipWeaponDatas(2)), (std::vector<int64_t>{5}));

    // Ids that differ beyond 32 bits still order correctly.
    WeaponData low(1, weapons->GetWeaponConfig(4100), Record(1, 1, 0, ET::NONE));
    // The difference of the two ids is 1 - 2^40, whose low 32 bits read 1. A comparison that cut
    // the difference to 32 bits would come out positive and put the larger id first.
    WeaponData high(int64_t{1} << 40, weapons->GetWeaponConfig(4100), Record(int64_t{1} << 40, 1, 0, ET::NONE));
    EXPECT_LT(WeaponMgr::SortByQuaLv(low, high), 0);
    EXPECT_GT(WeaponMgr::SortByQuaLv(high, low), 0);
    EXPECT_EQ(WeaponMgr::SortByQuaLv(low, low), 0);

    // Starts with one null entry to show that the list is replaced and not appended to: 15 weapons
    // come back, not 16.
    WeaponMgr::WeaponList all{nullptr};
    weapons->GetOwnedWeapons(&all);
    // All owned weapons, mounted ones included: the 13 of the unmounted list plus 1 and 2.
    EXPECT_EQ(all.size(), 15u);
    EXPECT_EQ(all.front()->WeaponId(), 3);
    weapons->GetOwnedWeapons(nullptr);  // nothing to fill
}

TEST_F(WeaponServerTest, AnEquipPushMovesTheWeaponAndANewWeaponRebuildsOnlyTheUnmountedList) {
    // Both lists are fetched before the request and held, since the test is about what happens to
    // lists that someone already has.
    auto none = weapons->GetWeaponDatasByEquipType(ET::NONE);
    auto tanks = weapons->GetWeaponDatasByEquipType(ET::TanKe);
    EventTap<CEvent::WeaponUpdateEnd> ends;
    std::vector<bool> replied;
    weapons->ReqEquipWeapon(3, ET::TanKe,
                            [&](const std::shared_ptr<CSTcpMsg>& msg) { replied.push_back(msg != nullptr); });
    // The reply and the stock push are separate messages, so both have to be waited for before
    // anything is checked.
    ASSERT_TRUE(Pump([&] { return ends.Size() == 1u && replied.size() == 1u; }));
    EXPECT_EQ(Body("game.equipWeapon"), R"({"id":3,"type":2})");
    EXPECT_TRUE(replied[0]);
    EXPECT_EQ(locks->removed, (std::vector<std::string>{"game.equipWeapon"}));

    // Read through the pointer fetched before the push: the manager changed the list in place, and
    // a view holding it sees weapon 3 without asking again.
    EXPECT_EQ(Ids(*tanks), (std::vector<int64_t>{3})) << "the kept list took the mounted weapon";
    EXPECT_EQ(weapons->GetOwnedWeapon(3)->EquipType(), ET::TanKe);
    EXPECT_EQ(std::count(none->begin(), none->end(), weapons->GetOwnedWeapon(20)), 0)
        << "the new weapon waits for the next request of the unmounted list";
    EXPECT_EQ(Ids(*weapons->GetWeaponDatasByEquipType(ET::ShiBing)), (std::vector<int64_t>{1}))
        << "another slot's request does not rebuild";
    // This request does the rebuilding. It refills the existing list, so old holders now see
    // weapon 20 as well, placed by the sort order between 5 and 6.
    auto again = weapons->GetWeaponDatasByEquipType(ET::NONE);
    EXPECT_EQ(again, none) << "the same kept list";
    EXPECT_EQ(Ids(*again), (std::vector<int64_t>{4, 5, 20, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    // The cached player record takes the new weapon too, not just the manager.
    ASSERT_NE(SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->weapon.Find(20), nullptr);
}

// kept tells whether the unmounted list stays the same object after the push, and left gives its
// ids in sort order. deleted must not be empty, as the test looks up its first id.
struct DeleteCase {
    const char* name;
    std::vector<int64_t> deleted;
    bool kept;
    std::vector<int64_t> left;
};
// Test names and failure lines show the case's name, not its bytes.
void PrintTo(const DeleteCase& c, std::ostream* os) { *os << c.name; }

class WeaponDeleteTest : public WeaponServerTest, public ::testing::WithParamInterface<DeleteCase> {};

// The two cases sit on either side of a limit. Ten deleted weapons are taken out of the kept list;
// eleven drop the list, and the next request makes a new one.
TEST_P(WeaponDeleteTest, OnlyTheUnmountedListLosesTheDeletedWeapons) {
    const DeleteCase& c = GetParam();
    auto none = weapons->GetWeaponDatasByEquipType(ET::NONE);
    auto mounted = weapons->GetWeaponDatasByEquipType(ET::ShiBing);
    EventTap<CEvent::WeaponUpdateEnd> ends;
    // The materials of an upgrade come back deleted in the push after its reply.
    bool replied = false;
    // Weapon 1 is mounted and is the one upgraded, so it is not among the materials and its slot
    // list has to come through unchanged.
    weapons->ReqUpgradeWeapon(1, c.deleted, [&](const std::shared_ptr<CSTcpMsg>&) { replied = true; });
    ASSERT_TRUE(Pump([&] { return replied && ends.Size() == 1u; }));
    EXPECT_EQ(weapons->OwnWeapons().size(), 15u - c.deleted.size());
    EXPECT_EQ(SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData->weapon.Find(c.deleted[0]), nullptr);
    auto next = weapons->GetWeaponDatasByEquipType(ET::NONE);
    // Compares the pointers, not the contents: equal means the same list object is still in use.
    EXPECT_EQ(next == none, c.kept);
    if (!c.kept) {
        EXPECT_TRUE(none->empty()) << "the dropped list is emptied for whoever still holds it";
    }
    EXPECT_EQ(Ids(*next), c.left);
    EXPECT_EQ(Ids(*mounted), (std::vector<int64_t>{1}));

    // Unlike the super-weapon manager, this one fires its end event even when a push brings
    // neither changes nor deletions.
    CEventManager::FireEvent(EventSender(), CEvent::WeaponUpdate(nullptr, nullptr));
    EXPECT_EQ(ends.Size(), 2u) << "an empty push still ends";
}

// The player starts with 3 to 15 unmounted. The first case leaves 3, 4 and 5, the second 3 and 7;
// 7 sorts last as its config is unknown.
INSTANTIATE_TEST_SUITE_P(Counts, WeaponDeleteTest,
                         ::testing::Values(DeleteCase{"Ten", {6, 8, 9, 10, 11, 12, 13, 14, 15, 7}, true, {3, 4, 5}},
                                           DeleteCase{
                                               "Eleven", {4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, false, {3, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponServerTest, TheScoreBarFollowsTheExchangeShop) {
    struct Case {
        int rows;
        std::array<int32_t, 6> stages;
    };
    // Only a shop of exactly five rows sets the stages itself: 0 followed by its prices in rising
    // order. With four or six rows the fixed stages apply.
    const Case cases[] = {
        {4, {0, 500, 1000, 3000, 15000, 50000}},
        {6, {0, 500, 1000, 3000, 15000, 50000}},
        {5, {0, 100, 400, 800, 2500, 9000}},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so no stages or cards from the shop before are left over.
        UseShop(c.rows);
        EXPECT_EQ(WeaponMgr::Instance()->GetScoreStage(), c.stages) << c.rows << " rows";
        EXPECT_EQ(WeaponMgr::Instance()->GetWeaponCardExchangeDatas().size(), static_cast<size_t>(c.rows));
    }
    // The loop ended with the five-row shop, so these are its cards. Row 101 costs 100 and comes
    // first.
    const auto& cards = WeaponMgr::Instance()->GetWeaponCardExchangeDatas();
    EXPECT_EQ(cards.front()->ShopId(), 101) << "sorted by price";
    EXPECT_EQ(cards.front()->Prop(), nullptr) << "the reward is no item";

    // Destroys the manager that cards refers into, so cards must not be read from here on. Four
    // rows bring the fixed stages back.
    UseShop(4);
    struct Bar {
        int32_t score;
        float fraction;
    };
    // The bar is linear within a stage: 250 is half of the first stage, which ends at 0.03, and
    // gives 0.015. Scores below 0 stay at 0, but the top is not capped: 85000 is 35000 past the
    // last stage and gives 1.4.
    for (const Bar& b : {Bar{0, 0.0F}, Bar{-20, 0.0F}, Bar{250, 0.015F}, Bar{500, 0.03F}, Bar{750, 0.065F},
                         Bar{50000, 1.0F}, Bar{85000, 1.4F}}) {
        EXPECT_NEAR(WeaponMgr::Instance()->GetShowScorePec(b.score), b.fraction, 1e-5F) << b.score;
    }
    // The score belongs to the player and not to the manager, so it is still there after the
    // manager was replaced.
    EXPECT_EQ(WeaponMgr::Instance()->GetCurWeaponScore(), 750);
}

TEST_F(WeaponServerTest, UpgradeRequestsHandTheReplyToTheFirstCaller) {
    std::vector<bool> first;
    int second = 0;
    weapons->ReqUpgradeWeapon(6, {}, [&](const std::shared_ptr<CSTcpMsg>& msg) { first.push_back(msg != nullptr); });
    // Sent while the first request is still open, so it is dropped along with its callback and its
    // materials.
    weapons->ReqUpgradeWeapon(6, {3, 4}, [&](const std::shared_ptr<CSTcpMsg>&) { ++second; });
    ASSERT_TRUE(Pump([&] { return first.size() == 1u; }));
    EXPECT_TRUE(first[0]) << "the reply";
    EXPECT_EQ(second, 0) << "the dropped second request took nothing over";
    // An empty material list is still sent as an empty array.
    EXPECT_EQ(Body("game.upgradeWeapon"), R"({"id":6,"materials":[]})");
    EXPECT_EQ(net.server->RequestBodies("game.upgradeWeapon").size(), 1u);
    // Two locks for one request sent: the dropped call has added its lock as well.
    ASSERT_EQ(locks->added.size(), 2u);
    EXPECT_EQ(locks->added[0], (std::pair<std::string, float>{"game.upgradeWeapon", 5.0F}));

    // The next turn gets no reply: the time-out calls back with nothing and releases the lock.
    const size_t removed = locks->removed.size();
    // The same arguments as the dropped call, but they go out now because the first request has
    // been answered.
    weapons->ReqUpgradeWeapon(6, {3, 4},
                              [&](const std::shared_ptr<CSTcpMsg>& msg) { first.push_back(msg != nullptr); });
    ASSERT_TRUE(Pump([&] { return first.size() == 2u; }));
    // Callbacks get null on a time-out, so they have to check the message before reading it.
    EXPECT_FALSE(first[1]);
    EXPECT_EQ(locks->removed.size(), removed + 1);
    EXPECT_EQ(Body("game.upgradeWeapon", 1), R"({"id":6,"materials":[3,4]})");
}

TEST_F(WeaponServerTest, TheUpgradeDialogStateAndTheCapacity) {
    EventTap<CEvent::MainWeaponChange, CEvent::WeaponHCExpChange> tap;
    // With no main weapon set the answer is true, so callers that mean a real weapon have to check
    // for one first.
    EXPECT_TRUE(weapons->IsMainWeaponCanMax()) << "no main weapon";
    auto main = weapons->GetOwnedWeapon(1);
    weapons->SetMainWeapon(main);
    weapons->SetMainWeapon(main);
    EXPECT_EQ(tap.Count<CEvent::MainWeaponChange>(), 1u) << "the same weapon again fires nothing";
    EXPECT_EQ(tap.Of<CEvent::MainWeaponChange>()[0].weapon, main);
    // The weapon has 150 points and the last threshold of its quality is 4500, so 4350 are
    // missing.
    EXPECT_FALSE(weapons->IsMainWeaponCanMax());
    weapons->SetTmpTotalExp(4350);
    // Setting the same total again is no change and fires no second event.
    weapons->SetTmpTotalExp(4350);
    EXPECT_EQ(tap.Count<CEvent::WeaponHCExpChange>(), 1u);
    EXPECT_TRUE(weapons->IsMainWeaponCanMax()) << "150 + 4350 reaches the last threshold";
    // Clearing the main weapon is a change like any other and fires the event too.
    weapons->SetMainWeapon(nullptr);
    EXPECT_EQ(tap.Count<CEvent::MainWeaponChange>(), 2u);

    // The capacity is read by building level from [3, 4], so level 2 takes the second value.
    EXPECT_EQ(weapons->GetWeaponCapacity(), 4) << "the weapon centre at level 2";

    // The logout clears the stock and the slot lists, so nothing of this player reaches the next
    // login.
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_TRUE(weapons->OwnWeapons().empty());
    EXPECT_TRUE(weapons->GetWeaponDatasByEquipType(ET::NONE)->empty());
}

TEST_F(WeaponServerTest, MountedRangeCardsWidenTheBuildingsRanges) {
    // 4009 at level 10 of quality 2 adds 12; 4001 at level 2 of quality 3 adds 2.
    EXPECT_EQ(BuildingData::BuildingRangeAdd(), 12);
    EXPECT_EQ(BuildingData::UnitRangeAdd(), 2);
    auto tower = BuildingMgr::Instance()->GetBuilding(41);
    ASSERT_NE(tower, nullptr);
    // 40 from the first attackRange value plus 12 from card 4009.
    EXPECT_EQ(tower->ViewRange(), 52) << "the tower's unit range at level 1 plus the card";

    // Deletes weapon 2, the mounted 4009 card, while the test goes on holding the same tower.
    CEventManager::FireEvent(
        EventSender(), CEvent::WeaponUpdate(nullptr, std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{2})));
    EXPECT_EQ(BuildingData::BuildingRangeAdd(), 0) << "no building card left";
    // The range is worked out from the cards mounted now, so the tower is back at its plain 40
    // without being fetched again.
    EXPECT_EQ(tower->ViewRange(), 40);
}

}  // namespace
}  // namespace wendle::test
