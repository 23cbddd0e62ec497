// The march set-up model on a test dialog: the four fills, the manual count and the events, the hero rules, the
// limit, the totals and the bonus breakdown, and the request it writes.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/reports/SlgBattleSections.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutPercentSettingData.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using Formation = UISlgGoOutModel::SlgGoOutFormationType;
using Picks = std::vector<std::pair<int32_t, int32_t>>;  // {type id, number} in selection order

// Infantry 101, 102 and 106 at level 5, 103 at 4, 104 at 3, 107 at 2 (a capacity below 0) and 105 at 1 (no capacity);
// a tank and an aircraft at level 5. The class counts seven rows, so the fills start at the empty level 7.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "101": {"id": 101, "type": 2, "level": 5, "capactiy": 10, "power": 5},
    "102": {"id": 102, "type": 2, "level": 5, "capactiy": 20, "power": 7},
    "106": {"id": 106, "type": 2, "level": 5, "capactiy": 10, "power": 5},
    "103": {"id": 103, "type": 2, "level": 4, "capactiy": 8, "power": 4},
    "104": {"id": 104, "type": 2, "level": 3, "capactiy": 6, "power": 3},
    "105": {"id": 105, "type": 2, "level": 1, "capactiy": 0, "power": 1},
    "107": {"id": 107, "type": 2, "level": 2, "capactiy": -5, "power": 1},
    "111": {"id": 111, "type": 1, "level": 5, "capactiy": 5, "power": 9},
    "121": {"id": 121, "type": 3, "level": 5, "capactiy": 5, "power": 9}}})";

// Heroes of world-map type 1 (tank), 2 (infantry) and 3 (air); 6105 is a tank of the best quality.
constexpr const char* kHeroRows = R"({"hero": {
    "6101": {"id": 6101, "quality": 4, "group": 6, "starCosts": [{}]},
    "6102": {"id": 6102, "quality": 3, "group": 6, "starCosts": [{}]},
    "6103": {"id": 6103, "quality": 3, "group": 7, "starCosts": [{}]},
    "6104": {"id": 6104, "quality": 2, "group": 8, "starCosts": [{}]},
    "6105": {"id": 6105, "quality": 5, "group": 7, "starCosts": [{}]}}})";
// The type here decides which heroes exclude each other, while the quality comes from the hero
// table above. Both tables must hold the same ids. 6101 and 6102 share type 2, 6103 and 6105 share
// type 1, and 6104 is alone in type 3.
constexpr const char* kSlgHeroRows = R"({"slg_hero": {"6101": {"id": 6101, "type": 2}, "6102": {"id": 6102, "type": 2},
    "6103": {"id": 6103, "type": 1}, "6104": {"id": 6104, "type": 3}, "6105": {"id": 6105, "type": 1}}})";

// Sets up the model and its ratio component on a bare scene object, without the real dialog. The
// tests change the shared request, the base's attributes and the owned soldiers, fire the events a
// button would fire, and read the selection back from the model.
class GoOutModelTest : public WorldMapUiTest {
protected:
    // The tables are loaded and the player's base is in place before the model is initialized. The
    // model and the ratio component are then linked in both directions, since the ratio fill needs
    // the percentages from one and the limit from the other.
    GoOutModelTest() {
        AddTable<JCSlgSoldier>(kSoldiers);
        AddTable<JCHero>(kHeroRows);
        AddTable<JCSlgHero>(kSlgHeroRows);
        Normal(1);
        auto player = std::make_shared<CJsonPlayer>();
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        dialog = eng::SceneObject::Create("UISlgGoOutTo");
        percent = dialog->AddComponent<UISlgGoOutPercentSettingData>();
        model = dialog->AddComponent<UISlgGoOutModel>();
        model->Initialize();
        model->SetPercentSettingData(percent);
        percent->SetGoOutModel(model);
        // The test keeps its own reference to the request it hands over, so a later change of
        // isSuoHero or soldierMaxNum reaches the model without another SetMarchData.
        request = std::make_shared<SlgReqMarchData>();
        model->SetMarchData(request);
    }
    /// The constants: `free` march queues and the load weights 2 and 3 of resource types 1 and 2.
    static void Normal(int32_t free) {
        AddTable<JCNormal>(R"({"normal": {"slg_mili_action_begin": )" + std::to_string(free) +
                           R"(, "slgResourceWeight": [2, 3]}})");
    }
    /// The base's march size (building attribute 3), then the limit recomputed.
    void SetLimit(int64_t limit) {
        // Writing the attribute alone does not move the limit; the model keeps the old one until
        // it is computed again. A test below relies on that by writing attribute 3 directly.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, limit);
        model->CalculateGoOutCntLimit();
    }
    // A list of pairs rather than a map, because the order in which a fill visits the kinds is
    // part of what the tests check.
    [[nodiscard]] Picks Selection() const {
        Picks out;
        for (const auto& s : model->SelectSoldier()) {
            out.emplace_back(s->type, s->number);
        }
        return out;
    }
    // Returns the hero ids in the order the slots were entered and drops the slot numbers, so a
    // test that cares about a slot must look it up itself.
    [[nodiscard]] std::vector<int64_t> Slots() const {
        std::vector<int64_t> ids;
        for (const auto& [slot, id] : model->SelectHeroIds()) {
            ids.push_back(id);
        }
        return ids;
    }
    // Pairs each offered hero with its dispatched mark and keeps the order of the offer, so that
    // sorting and marking are checked in one comparison.
    [[nodiscard]] static std::vector<std::pair<int64_t, bool>> Offered(const UISlgGoOutModel::HeroChoices& list) {
        std::vector<std::pair<int64_t, bool>> out;
        for (const auto& c : list) {
            out.emplace_back(c->bagData->id, c->dispatched);
        }
        return out;
    }
    // The handlers run before this returns, so a test can read the selection on the next line.
    static void Fire(const auto& e) { CEventManager::FireEvent(EventSender(), e); }

    eng::SceneObject* dialog = nullptr;
    UISlgGoOutPercentSettingData* percent = nullptr;
    UISlgGoOutModel* model = nullptr;
    std::shared_ptr<SlgReqMarchData> request;
};

// ---- the fills

TEST_F(GoOutModelTest, EachFillTakesItsShareInItsVisitingOrder) {
    struct Case {
        const char* what;
        Picks owned;
        int64_t limit;
        int32_t freeQueues;
        Formation formation;
        int32_t infantryPercent;
        Picks expect;
    };
    // By number, 10 over two kinds gives a round of 5: 102 takes 5 and 101 its 4, then 102 takes
    // the last one. The average fill compares the 30 owned with 3 queues x 10, so all fit and each
    // kind gives a third: 3, 4 and 2. With 13 owned and one queue, 7 x 10 / 13 and 6 x 10 / 13
    // round down to 5 and 4, and the leftover 1 goes to 102.
    const std::vector<Case> cases = {
        {"by number: rounds of ceil(remaining / kinds), highest type id first",
         {{101, 4}, {102, 20}},
         10,
         1,
         Formation::Auto,
         0,
         {{102, 6}, {101, 4}}},
        {"by number: strongest level first, then the next",
         {{101, 3}, {103, 9}},
         10,
         1,
         Formation::Auto,
         0,
         {{101, 3}, {103, 7}}},
        {"limit 0: the automatic fill takes nothing", {{101, 4}, {102, 20}}, 0, 1, Formation::Auto, 0, {}},
        {"average within the free queues: a third of each, rounded down",
         {{101, 10}, {103, 12}, {104, 8}},
         10,
         3,
         Formation::Average,
         0,
         {{104, 2}, {103, 4}, {101, 3}}},
        {"average over the limit: 5, 3 and 2 of 50, 30 and 20",
         {{101, 50}, {102, 30}, {106, 20}},
         10,
         1,
         Formation::Average,
         0,
         {{106, 2}, {102, 3}, {101, 5}}},
        {"average over the limit: the leftover goes to the last kind first",
         {{101, 7}, {102, 6}},
         10,
         1,
         Formation::Average,
         0,
         {{102, 5}, {101, 5}}},
        {"by ratio: half of the limit of infantry, strongest first",
         {{101, 3}, {103, 4}},
         10,
         1,
         Formation::Percent,
         50,
         {{101, 3}, {103, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kinds owned in the previous case would otherwise still be there and take part in this
        // one.
        SlgUnitMgr::Instance()->Clear();
        GiveSoldiers(c.owned);
        // The row is changed in place, so the other constants stay as the fixture loaded them.
        JCNormal::Instance()->normal.slg_mili_action_begin = c.freeQueues;
        percent->Initialize();
        // The link to the model is set again after Initialize, and the percentage after that, so
        // nothing from the last case carries over.
        percent->SetGoOutModel(model);
        percent->SetUnitPercent(ESlgUnitType::Soldier, c.infantryPercent);
        request->isSuoHero = true;  // no heroes: the limit stays the base's
        // Comes after isSuoHero is set, because the limit is computed at this point and chosen
        // heroes could raise it.
        SetLimit(c.limit);
        switch (c.formation) {
            case Formation::Auto:
                Fire(CEvent::ClickAutoSelect{});
                break;
            case Formation::Average:
                Fire(CEvent::SlgGoOutClickAverageSelect{});
                break;
            case Formation::Percent:
                Fire(CEvent::SlgGoOutPercentSelectSoldier{});
                break;
        }
        // Each event also makes its fill the model's current one, apart from what it selects.
        EXPECT_EQ(model->CurrentFormationType(), c.formation);
        EXPECT_EQ(Selection(), c.expect);
    }
}

TEST_F(GoOutModelTest, TheLoadFillCarriesTheTilesAmountAndEndsOnAFirstKindWithoutCapacity) {
    request->isSuoHero = true;
    // A limit of 50 is well above the 10 soldiers the load needs, so the first result below is set
    // by the load and not by the limit.
    SetLimit(50);
    ResourceInfo tile;
    tile.Id = 9;
    tile.Cap = 100;
    JCSlgResourceData row;
    row.type = 1;  // weight 2: a load of 200
    // The tile only points at this row, so the row has to outlive the last fill that uses the
    // tile.
    tile.jcsResourceData = &row;
    model->SetResourceInfo(tile);

    // Round one shares min(ceil(50 / 2), ceil(ceil(200 / 10) / 2)) = 10; kind 102 carries 20 each, so 10 of it
    // carry the whole load and the fill ends there.
    GiveSoldiers({{101, 30}, {102, 30}});
    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(Selection(), (Picks{{102, 10}}));
    // 10 x 20 is exactly 100 x 2, the whole amount of the tile by its weight.
    EXPECT_EQ(model->GoOutSolderWeight(), 200);

    // The load of a rich tile passes the 32-bit range (2,000,000,000 x 2): it is still a load to carry.
    tile.Cap = 2'000'000'000;
    model->SetResourceInfo(tile);
    Fire(CEvent::ClickAutoSelect{});
    // The share by load is now far above the share by number, so ceil(50 / 2) = 25 decides and
    // both kinds together reach the limit.
    EXPECT_EQ(Selection(), (Picks{{102, 25}, {101, 25}}));

    // A first kind of capacity 0 (or below) leaves the load out of the round: it shares by number and ends.
    for (const int32_t kind : {105, 107}) {
        SCOPED_TRACE(kind);
        SlgUnitMgr::Instance()->Clear();
        GiveSoldiers({{kind, 5}});
        Fire(CEvent::ClickAutoSelect{});
        EXPECT_EQ(Selection(), (Picks{{kind, 5}}));
    }

    // Limit 0 takes nothing by load either.
    SlgUnitMgr::Instance()->Clear();
    GiveSoldiers({{101, 30}});
    // The limit bounds the load fill too: 30 soldiers and a huge load are there, and still nothing
    // is taken.
    SetLimit(0);
    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(Selection(), (Picks{}));
}

TEST_F(GoOutModelTest, AResourceTypeWithoutLoadWeightFillsByNumberWithOneWarning) {
    request->isSuoHero = true;
    SetLimit(10);
    GiveSoldiers({{101, 4}, {102, 20}});
    ResourceInfo tile;
    tile.Id = 9;
    tile.Cap = 100;
    JCSlgResourceData row;
    // Type 1 reads the first weight and type 2 the second, so type 3 is the first one past the end
    // of the list.
    row.type = 3;  // the weights list holds two entries
    tile.jcsResourceData = &row;
    model->SetResourceInfo(tile);
    // Capturing starts just before the fill, so lines logged during the set-up are not counted.
    eng::test::LogCapture log;
    Fire(CEvent::ClickAutoSelect{});
    // The same result as the first by-number case: the tile's load has no part in it.
    EXPECT_EQ(Selection(), (Picks{{102, 6}, {101, 4}}));
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1u);
}

// ---- events and the manual count

TEST_F(GoOutModelTest, AFillFiresBothEventsAManualCountOnlyTheFirstAndAnAbsentZeroNothing) {
    request->isSuoHero = true;
    SetLimit(10);
    GiveSoldiers({{101, 4}, {102, 20}});
    int changed = 0;
    auto sub = model->dataChanged.Add([&] { ++changed; });
    // The tap lists both events in the order they fire, while the counter follows the model's own
    // dataChanged signal.
    EventTap<CEvent::GoOutInfoChangeFinish, CEvent::UpdateSoldierListOnly> tap;

    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(tap.Names(), (Names{"GoOutInfoChangeFinish", "UpdateSoldierListOnly"}));
    EXPECT_EQ(changed, 1);

    tap.Clear();
    // Kind 101 is already selected with 4, so its number changes in place and it keeps its
    // position behind 102. The list-only event stays out, since a manual count comes from the list
    // itself.
    model->SyncGoOutSoldierCnt(101, 2);
    EXPECT_EQ(tap.Names(), (Names{"GoOutInfoChangeFinish"}));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Selection(), (Picks{{102, 6}, {101, 2}}));
    // The number is taken as given: the test handed out no soldiers of kind 103, and 6 + 2 + 3
    // passes the limit of 10 until 102 leaves. Bounding a manual count is up to the caller.
    model->SyncGoOutSoldierCnt(103, 3);  // a new kind is appended
    model->SyncGoOutSoldierCnt(102, 0);  // a kind set to 0 leaves
    EXPECT_EQ(Selection(), (Picks{{101, 2}, {103, 3}}));
    EXPECT_EQ(model->GoOutSoldierCnt(), 5);
    EXPECT_EQ(model->GetSoldierCntByType(103), 3);
    // A kind that is not selected counts as 0, so callers need no check of their own.
    EXPECT_EQ(model->GetSoldierCntByType(102), 0);

    tap.Clear();
    changed = 0;
    // Kind 104 is not selected, so setting it to 0 changes nothing and listeners are spared a
    // redraw.
    model->SyncGoOutSoldierCnt(104, 0);
    EXPECT_TRUE(tap.Names().empty());
    EXPECT_EQ(changed, 0);

    // Every refill discards the manual counts.
    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(Selection(), (Picks{{102, 6}, {101, 4}}));

    // Without a stored request a refill is refused with an error line, and nothing fires.
    model->SetMarchData(nullptr);
    tap.Clear();
    eng::test::LogCapture log;
    Fire(CEvent::SlgGoOutClickAverageSelect{});
    EXPECT_TRUE(tap.Names().empty());
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    // The refusal comes before the old selection is cleared, so the last good fill survives.
    EXPECT_EQ(Selection(), (Picks{{102, 6}, {101, 4}}));
}

TEST_F(GoOutModelTest, ADisabledModelDropsItsHandlersAndEveryDataChangedSubscriber) {
    request->isSuoHero = true;
    SetLimit(10);
    GiveSoldiers({{101, 4}});
    int changed = 0;
    auto sub = model->dataChanged.Add([&] { ++changed; });
    // Disabling removes the model's event handlers and also clears dataChanged, including
    // subscribers added from outside.
    dialog->SetActive(false);
    EventTap<CEvent::GoOutInfoChangeFinish> tap;
    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_TRUE(Selection().empty());
    dialog->SetActive(true);
    Fire(CEvent::ClickAutoSelect{});
    EXPECT_EQ(tap.Size(), 1u) << "enabled again, it subscribes again";
    // Enabling restores the model's own handlers only. Whoever listened to dataChanged has to add
    // itself again.
    EXPECT_EQ(changed, 0) << "the old subscriber is gone";
}

// ---- heroes

class GoOutHeroesTest : public GoOutModelTest {
protected:
    // The base fixture is built first, so the hero tables are already loaded. Of the five heroes
    // only 11 to 14 are free, which gives one tank, two infantry heroes and one air hero.
    GoOutHeroesTest() {
        // 15 sits in a team; the bag orders by level.
        GiveHeroes({{11, 6101, 50, 1, 0},
                    {12, 6102, 40, 1, 0},
                    {13, 6103, 30, 1, 0},
                    {14, 6104, 20, 1, 0},
                    {15, 6105, 60, 1, 7}});
        // Lets the fills choose heroes; the soldier tests set it to true to keep heroes out.
        request->isSuoHero = false;
    }
};

TEST_F(GoOutHeroesTest, ASlotNeverTakesASecondHeroOfATypeButItsOwnHeroCanBeReplaced) {
    auto chosen = std::make_shared<UISlgGoOutModel::EquipSlots>();
    auto infantry = std::make_shared<BagSelectHeroData>();
    infantry->bagData = std::make_shared<UIHeroBagItemData>(12, true);
    chosen->InsertOrAssign(0, infantry);
    // The event carries a whole slot map, and the model takes its slots from it.
    Fire(CEvent::SlgMarchHeroSelect(chosen));
    EXPECT_EQ(Slots(), (std::vector<int64_t>{12}));

    // Slot 1: no infantry hero; tanks first, then air (15 is in a team).
    EXPECT_EQ(Offered(model->GetUseHeroList(1)), (std::vector<std::pair<int64_t, bool>>{{13, false}, {14, false}}));
    // Slot 0 offers the infantry heroes again, best quality first, the slotted one marked dispatched.
    EXPECT_EQ(Offered(model->GetUseHeroList(0)),
              (std::vector<std::pair<int64_t, bool>>{{13, false}, {11, false}, {12, true}, {14, false}}));

    // The event names the slot, not the hero: slot 0 held hero 12.
    Fire(CEvent::SlgMarchHeroDelete(0));
    EXPECT_TRUE(Slots().empty());
}

TEST_F(GoOutHeroesTest, TheDefenceHeroesAreNeverOfferedWhileLocked) {
    SlgMapTileMgr* tiles = SlgMapTileMgr::Instance();
    tiles->SetMIsLockHero(true);
    const std::array<int64_t, 3> locked = tiles->MBaseDefenseHeroIDList();  // the best hero of each class
    // Ensures that at least one defence hero exists; with three empty ids the loop below would
    // prove nothing.
    ASSERT_TRUE(std::any_of(locked.begin(), locked.end(), [](int64_t id) { return id > 0; }));
    const auto offered = Offered(model->GetUseHeroList(0));
    for (const auto& [id, dispatched] : offered) {
        EXPECT_EQ(std::find(locked.begin(), locked.end(), id), locked.end()) << id;
    }
    tiles->SetMIsLockHero(false);
    const auto all = Offered(model->GetUseHeroList(0));
    // The free heroes 11 to 14; 15 stays out because of its team, lock or no lock.
    EXPECT_EQ(all.size(), 4u);
    // Shows that the lock really held somebody back, which the loop alone would not if the offer
    // were simply empty.
    EXPECT_LT(offered.size(), all.size());
}

TEST_F(GoOutHeroesTest, AFormationChoosesOneHeroPerTypeUnlessTheRequestLocksTheSlots) {
    SetLimit(10);
    GiveSoldiers({{101, 4}, {102, 20}});
    Fire(CEvent::ClickAutoSelect{});
    // The better tank 15 is in a team, so 13 fills in. Hero 11 beats 12 by quality 4 over 3.
    EXPECT_EQ(Slots(), (std::vector<int64_t>{13, 11, 14})) << "tank, infantry (the better one), air";
    const auto ids = model->GetSelectHeroData();
    ASSERT_EQ(ids.size(), 3u);
    // Slots count from 0, so slot 1 is the second one, the infantry hero.
    EXPECT_TRUE(ids.Find(1) && (*ids.Find(1))->id == 11 && (*ids.Find(1))->isHero);

    // A locked request keeps its slots and its limit on a refill.
    auto chosen = std::make_shared<UISlgGoOutModel::EquipSlots>();
    auto one = std::make_shared<BagSelectHeroData>();
    one->bagData = std::make_shared<UIHeroBagItemData>(12, true);
    // The hero goes into slot 2 alone, a choice the automatic pick would not make, so a refill
    // that chose heroes again would show.
    chosen->InsertOrAssign(2, one);
    Fire(CEvent::SlgMarchHeroSelect(chosen));
    request->isSuoHero = true;
    request->soldierMaxNum = 0;
    // The attribute is changed without a recompute. If the refill computed the limit again, it
    // would come out as 4 instead of 10.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, 4);
    Fire(CEvent::SlgGoOutClickAverageSelect{});
    EXPECT_EQ(Slots(), (std::vector<int64_t>{12}));
    EXPECT_EQ(model->GoOutNumberLimit(), 10) << "the limit is not recomputed";
    // Locking holds the heroes and the limit, but the kind of fill still changes.
    EXPECT_EQ(model->CurrentFormationType(), Formation::Average);
}

// ---- the limit, the totals and the request

TEST_F(GoOutModelTest, TheLimitIsTheBuffLimitCappedByTheRequestsMaximum) {
    struct Case {
        int64_t base;
        int32_t soldierMaxNum;
        int32_t limit;
    };
    // A maximum of 0 means no cap, not a cap of zero: base 100 stays 100. Otherwise the smaller
    // value wins, in both directions: 100 and 30 give 30, 20 and 30 give 20.
    for (const Case c : {Case{100, 0, 100}, Case{100, 30, 30}, Case{20, 30, 20}, Case{100, 1, 1}}) {
        // Set before SetLimit, because the cap is applied when the limit is computed.
        request->soldierMaxNum = c.soldierMaxNum;
        SetLimit(c.base);
        EXPECT_EQ(model->GoOutNumberLimit(), c.limit) << c.base << " " << c.soldierMaxNum;
        EXPECT_EQ(model->CalculateGoOutCntLimit(), c.limit);
    }
}

TEST_F(GoOutModelTest, TheRequestTakesTheSameSoldierRecordsAndTheHeroIdsInSlotOrder) {
    GiveHeroes({{11, 6101, 50, 1, 0}, {13, 6103, 30, 1, 0}});
    request->isSuoHero = true;
    SetLimit(10);
    GiveSoldiers({{101, 4}, {102, 20}});
    auto chosen = std::make_shared<UISlgGoOutModel::EquipSlots>();
    // Slot 2 is entered before slot 0 on purpose, so that a request sorted by slot number would
    // give 11 before 13 and fail the check below.
    for (const auto& [slot, id] : {std::pair<int32_t, int64_t>{2, 13}, {0, 11}}) {
        auto hero = std::make_shared<BagSelectHeroData>();
        hero->bagData = std::make_shared<UIHeroBagItemData>(id, true);
        chosen->InsertOrAssign(slot, hero);
    }
    Fire(CEvent::SlgMarchHeroSelect(chosen));
    request->target_id = 5;
    const auto written = model->GetMarchData();
    // The same object comes back with its fields filled in, not a new request.
    ASSERT_EQ(written, request);
    // The test fires no fill event after handing out the soldiers, only the hero choice, and the
    // selection still holds the by-number result of 6 and 4.
    ASSERT_EQ(written->soldier.size(), 2u);
    // Compares the pointers: request and selection share the soldier records, so a change to a
    // record shows in both.
    EXPECT_EQ(written->soldier[0], model->SelectSoldier()[0]) << "the selection's own records";
    EXPECT_EQ(written->hero_ids, (std::vector<int64_t>{13, 11})) << "in the order the slots were entered";
    EXPECT_EQ(written->target_id, 5) << "nothing else is touched";
    EXPECT_EQ(model->GoOutSolderWeight(), 6 * 20 + 4 * 10);

    model->SetMarchData(nullptr);
    EXPECT_EQ(model->GetMarchData(), nullptr);
}

TEST_F(GoOutModelTest, TheBreakdownListsAllEighteenEntriesWithTheClassBonuses) {
    // Set before the buffs are loaded: both started 1,000 seconds earlier and run for 9,000 more,
    // so they count as active.
    Utility::SetServerTime(1'800'000'000);
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"player":{"player_id":77,"slg_buff":{)"
        R"("1":{"id":1,"buff_type":9,"buff_value":1234,"source":4,"start":1799999000,"expire":1800009000},)"
        R"("2":{"id":2,"buff_type":7,"buff_value":266,"source":4,"start":1799999000,"expire":1800009000}}}}})");
    // The parse result must be checked before it is dereferenced below.
    ASSERT_TRUE(login) << login.error();
    SlgBuffMgr::Instance()->InitByLogin(*login);
    // Attribute 9 is the source of the mass limit and is separate from attribute 3, which SetLimit
    // writes.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(9, 4321);
    request->isSuoHero = true;
    SetLimit(10);
    GiveSoldiers({{101, 4}});
    Fire(CEvent::ClickAutoSelect{});
    const auto attrs = model->GetGoOutAttribute();
    // The map always has its full set of entries; a bonus nobody grants is listed as "0%" instead
    // of being left out.
    ASSERT_EQ(attrs.size(), 18u);
    using A = GoOutAttributeType;
    EXPECT_EQ(attrs.at(A::GoOutSoldierCnt), "4");
    EXPECT_EQ(attrs.at(A::GoOutSoldierCntLimit), "10");
    EXPECT_EQ(attrs.at(A::MassLimit), "4321");
    // 1234 + 266 = 1500 hundredths, which is 15%. Tank and air get only the 266 that applies to
    // all classes.
    EXPECT_EQ(attrs.at(A::SoldierAttack), "15%") << "1234 of infantry and 266 of all classes";
    EXPECT_EQ(attrs.at(A::TankAttack), "2.66%");
    EXPECT_EQ(attrs.at(A::AirAttack), "2.66%");
    EXPECT_EQ(attrs.at(A::SoldierHp), "0%");
    // Checked against the model's own total, so this proves that the two agree, not what the
    // strength should be.
    EXPECT_EQ(attrs.at(A::FightNumber), std::to_string(model->GoOutSolderFighting()));
}

TEST(GoOutModelToPercentTest, HundredthsOfAPercentInTheShortestForm) {
    struct Case {
        int32_t value;
        const char* text;
    };
    // The value is divided by 100 and trailing zeros are dropped: 1500 gives "15%", 10 gives
    // "0.1%". The zero behind the point must survive in 5, "0.05%". At -5 the whole part is 0 and
    // has no sign of its own, so the minus has to be written separately.
    for (const Case c : {Case{1500, "15%"}, Case{1234, "12.34%"}, Case{12345, "123.45%"}, Case{5, "0.05%"},
                         Case{0, "0%"}, Case{-250, "-2.5%"}, Case{-5, "-0.05%"}, Case{10, "0.1%"}}) {
        EXPECT_EQ(UISlgGoOutModel::ToPercent(c.value), c.text) << c.value;
    }
}

TEST_F(GoOutModelTest, TheRememberedRatioCanBeMetOnlyWithEnoughSoldiersOfEachType) {
    request->isSuoHero = true;
    SetLimit(10);
    // Only infantry gets a share; types missing from the table ask for nothing, so owning no tanks
    // or aircraft does not matter.
    auto table = std::make_shared<UnitPercentMap>();
    (*table)[ESlgUnitType::Soldier] = 50;
    SlgGoOutPercentSettingModel::Instance().SaveUnitPercentSetting(table);
    GiveSoldiers({{101, 4}});
    // 50% of the limit of 10 is 5, and exactly 5 owned is enough.
    EXPECT_FALSE(model->CheckCanUsePercent()) << "5 infantry wanted, 4 owned";
    GiveSoldiers({{101, 5}});
    EXPECT_TRUE(model->CheckCanUsePercent());
    // Clears the remembered ratio. With no shares there is no demand left to miss, so the answer
    // is true whatever is owned.
    SlgGoOutPercentSettingModel::Instance().Initialize();
    EXPECT_TRUE(model->CheckCanUsePercent()) << "an empty table";
}

}  // namespace
}  // namespace wendle::test
