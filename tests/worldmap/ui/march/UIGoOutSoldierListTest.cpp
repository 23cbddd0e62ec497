// The march set-up's soldier column on a synthesised layout over the march model: the row order, the rows' limit
// rule on plus, minus and slider, the summary and the power hint, the buttons and the model-driven refresh.
#include <any>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/EventTap.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/ui/march/UIGoOutSoldierItem.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Infantry of four rows (so the automatic fill starts at level 4): 101 at level 1 with power 1, so the power of a
// choice is its count; 102 and 103 at level 3, 104 at level 2.
constexpr const char* kSoldiers = R"({"slg_soldier": {
    "101": {"id": 101, "type": 2, "level": 1, "capactiy": 2, "power": 1},
    "102": {"id": 102, "type": 2, "level": 3, "capactiy": 5, "power": 9},
    "103": {"id": 103, "type": 2, "level": 3, "capactiy": 5, "power": 9},
    "104": {"id": 104, "type": 2, "level": 2, "capactiy": 4, "power": 6}}})";

/// Stands in for a dialog the column opens by name, keeping the tab it was opened on.
class OpenedProbe : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // The tab is copied while the dialog is being enabled, so the test checks what the context
    // held at that moment and not what it holds later. An opening without a context leaves -1,
    // which no real tab index can be confused with.
    void OnUIEnable() override { tabAtOpen = uicontext ? uicontext->tabIndex : -1; }
    int32_t tabAtOpen = -1;
};

}  // namespace

// Named as the dialogs they stand in for, which register under their class names.
namespace soldiers {
class UIProduceFactoryNew final : public OpenedProbe {};
class UISlgTeamAddition final : public OpenedProbe {};
}  // namespace soldiers

namespace {

/// Registers the stand-ins while the real dialogs are not.
void RegisterStandIns() {
    // The fixture's constructor runs once per test, while registrations last for the whole
    // process. The lookup therefore keeps a second test from registering the name again, and
    // leaves a dialog that is already registered under that name in place.
    if (!DialogRegistry::Find(UIGoOutSoldierList::kProduceFactory)) {
        DialogRegistry::Register<soldiers::UIProduceFactoryNew, CGameUI>("Test/UIProduceFactoryNew", true,
                                                                         eng::WidgetTable({"btnClose"}));
    }
    if (!DialogRegistry::Find(UIGoOutSoldierList::kTeamAddition)) {
        DialogRegistry::Register<soldiers::UISlgTeamAddition, CGameUI>("Test/UISlgTeamAddition", true,
                                                                       eng::WidgetTable({"btnClose"}));
    }
}

using Kinds = std::vector<std::tuple<int32_t, int32_t, int32_t>>;  // {type, lev, number} of the server records

// Plays the part of the march dialog around the column. A tap on a row fires
// GoOutSoldierCntChanged, the handler below passes it to the model, the model raises dataChanged,
// and the subscription writes the new totals back into the column's summary. Tests can enter this
// circle at the row, at the event or at the model.
class SoldierListTest : public WorldMapUiTest {
protected:
    SoldierListTest() {
        RegisterStandIns();
        // The unit table comes before the model and the column are built, so that the levels and
        // powers of the four kinds can be looked up from the start.
        AddTable<JCSlgSoldier>(kSoldiers);
        auto player = std::make_shared<CJsonPlayer>();
        // Own() writes the march limit through base2 without a null check, so the player needs a
        // base before any test body runs.
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        root = Build("UISlgGoOutTo", UIGoOutSoldierList::Widgets("goRight"));
        model = root->AddComponent<UISlgGoOutModel>();
        model->Initialize();
        request = std::make_shared<SlgReqMarchData>();
        // The request is handed over as a shared pointer and kept in the fixture. Tests change its
        // fields afterwards and expect the column to follow at its next refresh.
        model->SetMarchData(request);
        list = root->FindChild("goRight")->GetComponent<UIGoOutSoldierList>();
        // As the dialog does: each reported count to the model, each change of the model to the summary.
        CEventManager::RegEventHandler<CEvent::GoOutSoldierCntChanged>(
            &dialog, [this](const EventSender&, const CEvent::GoOutSoldierCntChanged& e) {
                model->SyncGoOutSoldierCnt(e.type, e.number);
            });
        // The returned subscription is stored in a member so that it lasts as long as the fixture.
        // The lambda uses both list and model, which are set above.
        refresh = model->dataChanged.Add([this] {
            list->RefreshGoOutInfo(model->GoOutSoldierCnt(), model->GoOutNumberLimit(), model->GoOutSolderFighting(),
                                   model->GoOutSolderWeight());
        });
    }
    // The handler captures this and is held by the static event manager, which outlives the
    // fixture. Without this call, a count event in a later test would reach a destroyed object.
    // The dialog member is the key under which it was registered.
    ~SoldierListTest() override { CEventManager::UnregEventHandler(&dialog); }

    /// Gives the player the kinds, then the march size `limit` (the base's building attribute 3).
    void Own(const Kinds& kinds, int64_t limit) {
        // Builds the soldier map of a login answer, keyed by type: {101, 1, 5} becomes
        // "101":{"type":101,"lev":1,"number":5}. A comma goes before every entry but the first,
        // and an empty list gives an empty map. Each type should appear once, since it is the JSON
        // key.
        std::string list;
        for (const auto& [type, lev, number] : kinds) {
            list += (list.empty() ? "" : ",") + std::string(R"(")") + std::to_string(type) + R"(":{"type":)" +
                    std::to_string(type) + R"(,"lev":)" + std::to_string(lev) + R"(,"number":)" +
                    std::to_string(number) + "}";
        }
        auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":77,"soldier":{)" +
                                                         list + "}}}}");
        // A failed assertion returns from Own() only, not from the calling test, which then goes
        // on with the previous soldiers and limit.
        ASSERT_TRUE(login) << login.error();
        SlgUnitMgr::Instance()->InitByLogin(*login);
        // The attribute has to be stored before CalculateGoOutCntLimit() runs, because the model
        // works out its limit in that call. Changing the attribute alone would leave the old limit
        // in use.
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->building_attr.InsertOrAssign(3, limit);
        model->CalculateGoOutCntLimit();
    }
    /// Shows the column as the dialog does and gives each row a name of its own for the driver.
    void Show(int32_t time = 0) {
        // The rows exist only after Initialize, so they are named afterwards. The names follow the
        // position in the list, not the soldier kind: row0 is whatever kind sorts first. Calling
        // Show() again gives a reused row the same name.
        list->Initialize(time, model);
        for (size_t i = 0; i < list->SoldierItems().size(); ++i) {
            list->SoldierItems()[i]->GameObject().SetName("row" + std::to_string(i));
        }
    }
    // Hidden rows are skipped because the column keeps rows it no longer needs. Reading all of
    // SoldierItems() would also return the kinds of an earlier showing.
    [[nodiscard]] std::vector<int32_t> ShownTypes() const {
        std::vector<int32_t> types;
        for (const auto& row : list->SoldierItems()) {
            if (Shown(row.get())) {
                types.push_back(row->UnitType());
            }
        }
        return types;
    }
    // Counts every row the column holds, hidden ones included. An index past the end throws from
    // at() instead of reading outside the vector.
    [[nodiscard]] UIGoOutSoldierItem* Row(size_t i) const { return list->SoldierItems().at(i).get(); }
    static std::string RowPath(size_t i, const char* widget) {
        // Rows are children of the scroll list's _content node, and the last part of the path
        // relies on the names given in Show().
        return "Canvas/UISlgGoOutTo/goRight/goList/_content/row" + std::to_string(i) + "/" + widget;
    }
    static std::string ListPath(const char* widget) { return std::string("Canvas/UISlgGoOutTo/goRight/") + widget; }
    // Copies the model's choice as plain pairs in the model's own order, so a comparison checks
    // the order as well as the counts.
    [[nodiscard]] std::vector<std::pair<int32_t, int32_t>> Picks() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& s : model->SelectSoldier()) {
            out.emplace_back(s->type, s->number);
        }
        return out;
    }

    eng::SceneObject* root = nullptr;
    UISlgGoOutModel* model = nullptr;
    UIGoOutSoldierList* list = nullptr;
    std::shared_ptr<SlgReqMarchData> request;
    // Has no behaviour here; its address identifies the fixture's event registration.
    CEventOwner dialog;
    eng::Subscription refresh;
};

TEST_F(SoldierListTest, RowsGoByLevelDescendingThenTypeAscendingAndTheEmptyMarkerStandsAlone) {
    Own({}, 10);
    // With no kinds owned, this first showing has to switch three nodes together: marker on, list
    // and its buttons off. The second showing below expects the exact reverse, on the same column.
    Show();
    EXPECT_TRUE(ShownTypes().empty());
    EXPECT_TRUE(Shown(list->_goNullList.get()));
    EXPECT_FALSE(Shown(list->_goSoldierList.get()));
    EXPECT_FALSE(Shown(list->_goListButton.get()));

    Own({{101, 1, 5}, {104, 2, 5}, {103, 3, 5}, {102, 3, 5}}, 10);
    Show();
    // The records were given as 101, 104, 103, 102. Level 3 comes first with 102 before 103 by
    // type, then 104 at level 2, then 101 at level 1, so neither the input order nor the type
    // alone would give this result.
    EXPECT_EQ(ShownTypes(), (std::vector<int32_t>{102, 103, 104, 101}));
    EXPECT_FALSE(Shown(list->_goNullList.get()));
    EXPECT_TRUE(Shown(list->_goSoldierList.get()));
    EXPECT_TRUE(Shown(list->_goListButton.get()));
    EXPECT_FALSE(Shown(list->_goSoldierItem.get())) << "the template stays hidden";
    EXPECT_EQ(TextOf(Row(0)->_txtLevel.get()), "Lv.3");
    EXPECT_EQ(TextOf(Row(0)->_txtNumber1.get()), "/5");
    EXPECT_EQ(TextOf(Row(0)->_txtNumber.get()), "0");

    // Rows are reused in order; the ones past the list are hidden, as are kinds with no soldier left.
    const UIGoOutSoldierItem* first = Row(0);
    // The kinds with no soldiers are still sent as records with number 0. This shows that the
    // column filters by number and does not rely on the server leaving such kinds out.
    Own({{101, 1, 5}, {102, 3, 0}, {103, 3, 0}, {104, 2, 0}}, 10);
    Show();
    EXPECT_EQ(ShownTypes(), (std::vector<int32_t>{101}));
    // The first row showed 102 before and shows 101 now, yet it is the same object. The three
    // spare rows stay in the list, which is why its size is still 4 with one row shown.
    EXPECT_EQ(Row(0), first);
    EXPECT_EQ(list->SoldierItems().size(), 4u);
}

// Plus caps the count at current + limit - total and never goes below 0, while minus only takes
// one away. With 4 chosen beside 9 others, the cap would be 4 + 10 - 13 = 1, but the minus case
// expects 3.
TEST_F(SoldierListTest, PlusAndMinusKeepTheMarchWithinItsLimitAndReportEveryCount) {
    struct Case {
        const char* what;
        int32_t owned;       // of kind 101
        int32_t chosen;      // of kind 101 before the tap
        int32_t others;      // chosen of kind 104
        const char* button;  // "_btnAdd" or "_btnSub"
        int32_t expect;      // kind 101's count after the tap, also reported
    };
    const std::vector<Case> cases = {
        {"one more", 20, 3, 0, "_btnAdd", 4},
        {"at the owned count within the limit: stays, reported again", 5, 5, 0, "_btnAdd", 5},
        {"exactly at the limit: stays", 20, 6, 4, "_btnAdd", 6},
        {"total 12 over limit 10 with 1 chosen: current + limit - total is below 0, so 0", 20, 1, 11, "_btnAdd", 0},
        {"total 11 over limit 10 with 4 chosen: lowered to what fits", 20, 4, 7, "_btnAdd", 3},
        {"one less", 20, 3, 0, "_btnSub", 2},
        {"one less at 0 stays 0", 20, 0, 0, "_btnSub", 0},
        {"one less over the limit is not checked", 20, 4, 9, "_btnSub", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The eight cases share one fixture, so the model is started anew before the soldiers are
        // given. A choice left from the case before would otherwise count towards the total.
        model->Initialize();
        Own({{101, 1, c.owned}, {104, 2, 20}}, 10);
        Show();
        // Kind 104 has the higher level and therefore takes row 0. The tapped kind 101 is in row
        // 1, and the steps below depend on that.
        ASSERT_EQ(Row(0)->UnitType(), 104);
        // Setting a row this way fires no event, so the model is told by hand. Both sides must
        // agree before the tap, because the limit rule uses the row's own count together with the
        // model's total.
        Row(0)->SetSliderWithoutMsg(c.others);
        model->SyncGoOutSoldierCnt(104, c.others);
        Row(1)->SetSliderWithoutMsg(c.chosen);
        model->SyncGoOutSoldierCnt(101, c.chosen);
        // The tap starts listening only after the set-up, so that the reports it holds come from
        // the click alone.
        EventTap<CEvent::GoOutSoldierCntChanged> tap;
        ASSERT_TRUE(ui.Click(RowPath(1, c.button)));
        EXPECT_EQ(Row(1)->GetChooseCnt(), c.expect);
        const auto reported = tap.Of<CEvent::GoOutSoldierCntChanged>();
        // Exactly one report is expected even where the count stays the same, as with 5 of 5
        // owned. Code that skips unchanged counts would fail here.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0].type, 101);
        EXPECT_EQ(reported[0].number, c.expect);
        // The test does not sync the model after the click; the count can arrive only through the
        // fixture's event handler.
        EXPECT_EQ(model->GetSoldierCntByType(101), c.expect);
        EXPECT_EQ(TextOf(Row(1)->_txtNumber.get()), std::to_string(c.expect));
        // The slider stands at the chosen share of the owned soldiers, not of the march limit: 4
        // of 20 gives 0.2. Here the division comes before the multiplication, and the comparison
        // allows for small rounding differences.
        EXPECT_FLOAT_EQ(Row(1)->_slider->value(), 1.0F / static_cast<float>(c.owned) * static_cast<float>(c.expect));
    }
}

TEST_F(SoldierListTest, ASliderDraggedPastWhatFitsSnapsBackAndToItsLeftEndReportsNothingChosen) {
    Own({{101, 1, 20}, {104, 2, 20}}, 10);
    Show();
    // With 4 of kind 104 in the march, 6 places of the 10 are left for kind 101, although 20 are
    // owned.
    model->SyncGoOutSoldierCnt(104, 4);
    Row(0)->SetSliderWithoutMsg(4);
    EventTap<CEvent::GoOutSoldierCntChanged> tap;

    // The distance is far longer than needed, so the handle ends at its right stop whatever the
    // width of the slider.
    ASSERT_TRUE(ui.Drag(RowPath(1, "_slider"), {2000, 0}));
    EXPECT_EQ(Row(1)->GetChooseCnt(), 6) << "current 0 + limit 10 - total 4";
    // The handle itself has to move back to 0.3. Correcting the count alone would leave it at the
    // right end, showing all 20 as chosen.
    EXPECT_FLOAT_EQ(Row(1)->_slider->value(), 6.0F / 20.0F);
    // One drag may report several positions on its way, so only the last report is checked and
    // their number is left open. The emptiness check comes first because back() on an empty vector
    // is undefined.
    ASSERT_FALSE(tap.Of<CEvent::GoOutSoldierCntChanged>().empty());
    EXPECT_EQ(tap.Of<CEvent::GoOutSoldierCntChanged>().back().number, 6);
    EXPECT_EQ(Picks(), (std::vector<std::pair<int32_t, int32_t>>{{104, 4}, {101, 6}}));
    EXPECT_EQ(TextOf(list->_txtQueueCnt.get()), "10/10");

    tap.Clear();
    ASSERT_TRUE(ui.Drag(RowPath(1, "_slider"), {-2000, 0}));
    EXPECT_EQ(Row(1)->GetChooseCnt(), 0);
    EXPECT_FLOAT_EQ(Row(1)->_slider->value(), 0.0F);
    ASSERT_FALSE(tap.Of<CEvent::GoOutSoldierCntChanged>().empty());
    EXPECT_EQ(tap.Of<CEvent::GoOutSoldierCntChanged>().back().number, 0);
    // A count of 0 removes the kind from the model's choice; no {101, 0} entry stays behind.
    EXPECT_EQ(Picks(), (std::vector<std::pair<int32_t, int32_t>>{{104, 4}}));

    // A move the row makes itself never reaches the slider's handler.
    tap.Clear();
    Row(1)->SetSliderWithoutMsg(3);
    EXPECT_EQ(tap.Size(), 0u);
    EXPECT_EQ(Row(1)->GetChooseCnt(), 3);
}

TEST_F(SoldierListTest, TheSummaryShowsTheCountInRedOverTheLimitAndHidesTheLoadOfASupportMarch) {
    Own({{101, 1, 20}}, 10);
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a swapped or dropped part
    // would show.
    Show(90061);
    EXPECT_EQ(TextOf(list->_txtQueueCnt.get()), "0/10");
    EXPECT_EQ(TextOf(list->_txtTimeCnt.get()), "1:01:01:01") << "the day count first";
    struct Case {
        int32_t queue;
        const char* text;
    };
    for (const Case& c : {Case{10, "10/10"}, Case{11, "<color=#ff0000>11</color>/10"}}) {
        // Calls the column directly, without the model, so that a count over the limit can be
        // shown. Exactly 10 of 10 stays plain; at 11 the count turns red and the limit keeps its
        // colour.
        list->RefreshGoOutInfo(c.queue, 10, 77, 55);
        EXPECT_EQ(TextOf(list->_txtQueueCnt.get()), c.text);
    }
    // The values are those of the last call in the loop. The power 77 follows its label directly,
    // while the load 55 has a colon before it.
    EXPECT_EQ(TextOf(list->_txtFightingCnt.get()), "T:slg_march_text_5777");
    EXPECT_EQ(TextOf(list->_txtWeightCnt.get()), "T:slg_march_text_2:55");
    EXPECT_TRUE(Shown(list->_txtWeightCnt.get()));
    // The flag is set on the request the model already holds, and nothing redraws by itself. The
    // load disappears only with the refresh on the next line.
    request->isSuoHero = true;
    list->RefreshGoOutInfo(1, 10, 1, 2);
    EXPECT_FALSE(Shown(list->_txtWeightCnt.get()));

    // Below one day the day part is dropped and the hours keep two digits.
    list->Initialize(18, model);
    EXPECT_EQ(TextOf(list->_txtTimeCnt.get()), "00:00:18");
}

TEST_F(SoldierListTest, ThePowerHintComparesWithTheRecommendedPowerInSinglePrecision) {
    // Owned count and limit are both 2000, so that every count up to the recommended 1000 and the
    // count itself fit into the march.
    Own({{101, 1, 2000}}, 2000);
    Show();
    struct Case {
        int32_t recommended;
        int32_t power;  // kind 101 chosen, power 1 each
        const char* key;
        eng::Color colour;
    };
    // The cases stand on both sides of each border: four fifths of the recommended power, then the
    // full power. In float, 1000 * 0.8F rounds to exactly 800, so 800 already earns the middle
    // hint while 799 does not. A recommendation of 0 means there is nothing to compare with, and
    // the hint is hidden.
    const std::vector<Case> cases = {
        {1000, 799, "T:slg_monster_19", {220 / 255.0F, 38 / 255.0F, 36 / 255.0F, 1}},
        {1000, 800, "T:slg_monster_18", {242 / 255.0F, 249 / 255.0F, 211 / 255.0F, 1}},
        {1000, 999, "T:slg_monster_18", {242 / 255.0F, 249 / 255.0F, 211 / 255.0F, 1}},
        {1000, 1000, "T:slg_monster_17", {36 / 255.0F, 220 / 255.0F, 73 / 255.0F, 1}},
        {0, 1000, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        // The recommendation must be in place before the sync, because the sync triggers the
        // refresh that reads it. The last case syncs the same 1000 as the one before it and still
        // expects the hint to go, so an unchanged count has to refresh as well.
        request->recommendNum = c.recommended;
        model->SyncGoOutSoldierCnt(101, c.power);
        ASSERT_EQ(model->GoOutSolderFighting(), c.power);
        if (!c.key) {
            EXPECT_FALSE(Shown(list->_txtFightingTip.get()));
            continue;
        }
        EXPECT_TRUE(Shown(list->_txtFightingTip.get()));
        EXPECT_EQ(TextOf(list->_txtFightingTip.get()), c.key);
        EXPECT_EQ(list->_txtFightingTip->color(), c.colour);
    }
}

TEST_F(SoldierListTest, TheButtonsFireTheirEventsAndTheMarchButtonStopsOnceTheMarchIsSent) {
    Own({{101, 1, 20}}, 10);
    Show();
    struct Case {
        const char* button;
        const char* event;
    };
    const std::vector<Case> cases = {
        {"_btnAuto", "ClickAutoSelect"},
        {"_btnAverage", "SlgGoOutClickAverageSelect"},
        {"_btnPercent", "OpenGoOutPercentSettingUI"},
        {"_btnGoOut", "ClickMarchButton"},
        {"_btnUndo", "ClickUnDoButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Auto and undo replace each other depending on what is chosen, and a click needs a
        // visible button. Both are switched on before every case so that no case depends on the
        // effect of the one before.
        widget_show::SetShown(list->_btnUndo.get(), true);
        widget_show::SetShown(list->_btnAuto.get(), true);
        // Listens for all five events at once and compares the whole list, so a button that fires
        // a second event, or another button's, fails too.
        EventTap<CEvent::ClickAutoSelect, CEvent::SlgGoOutClickAverageSelect, CEvent::OpenGoOutPercentSettingUI,
                 CEvent::ClickMarchButton, CEvent::ClickUnDoButton>
            tap;
        ASSERT_TRUE(ui.Click(ListPath(c.button)));
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{c.event}));
    }
    EXPECT_FALSE(Shown(list->_btnUndo.get())) << "undo hides itself";
    EXPECT_TRUE(Shown(list->_btnAuto.get()));

    // The click still reaches the button and returns true; it is the event that is held back. A
    // test for a failed click would therefore miss the point.
    list->SetGoOutEnable(false);
    EventTap<CEvent::ClickMarchButton> tap;
    ASSERT_TRUE(ui.Click(ListPath("_btnGoOut")));
    EXPECT_EQ(tap.Size(), 0u) << "a sent march is not sent again";
    // The auto click in the loop made the model fill itself. Starting the model again clears such
    // a choice, so the taps below go from 0 to 1 and back to 0. The column is set up directly
    // here, and its rows keep the names Show() gave them.
    model->Initialize();
    list->Initialize(0, model);
    EXPECT_TRUE(list->BtnGoOutEnable()) << "every showing starts enabled";

    // Auto and undo swap with what is chosen.
    ASSERT_TRUE(ui.Click(RowPath(0, "_btnAdd")));
    EXPECT_TRUE(Shown(list->_btnUndo.get()));
    EXPECT_FALSE(Shown(list->_btnAuto.get()));
    ASSERT_TRUE(ui.Click(RowPath(0, "_btnSub")));
    EXPECT_FALSE(Shown(list->_btnUndo.get()));
    EXPECT_TRUE(Shown(list->_btnAuto.get()));
}

TEST_F(SoldierListTest, TrainOpensTheProductionDialogOnTheInfantryFactoryAndBonusOpensTheBreakdown) {
    Own({{101, 1, 20}}, 10);
    Show();
    ASSERT_TRUE(ui.Click(ListPath("_btnToTrain")));
    // Nothing can be awaited when no dialog should appear, so some time passes first. An immediate
    // check would succeed even if an opening were on its way.
    Run(0.2);
    EXPECT_EQ(mgr->Get(UIGoOutSoldierList::kProduceFactory), nullptr) << "no infantry factory: nothing opens";

    // The factory needs a table row for type 29 as well as a building of the player. The
    // building's own id is 7, so that a mix-up of id and type would be noticed in the lookup
    // below.
    AddTable<JCBuilding>(R"({"building": {"29": {"id": 29, "model": 29, "costs": [{"time": 10}]}}})");
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"player":{"player_id":77,"building":{"7":{"id":7,"type":29,"level":2}}}}})");
    ASSERT_TRUE(login) << login.error();
    BuildingMgr::Instance()->InitByLogin(*login);
    const auto factory = BuildingMgr::Instance()->GetBuildingData(29);
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(ui.Click(ListPath("_btnToTrain")));
    ASSERT_TRUE(Until([&] { return mgr->Get(UIGoOutSoldierList::kProduceFactory) != nullptr; }));
    // The cast gives null if some other dialog is registered under this name, and the test stops
    // there instead of reading a tab that was never recorded.
    auto* produce = dynamic_cast<OpenedProbe*>(mgr->Get(UIGoOutSoldierList::kProduceFactory));
    ASSERT_NE(produce, nullptr);
    EXPECT_EQ(produce->tabAtOpen, 1);
    // The pointer form of any_cast returns null on a wrong type instead of throwing. The type must
    // match exactly: the dialog is owed a shared pointer to the non-const building data.
    const auto* building = std::any_cast<std::shared_ptr<BuildingData>>(&produce->uicontext->customContex);
    ASSERT_NE(building, nullptr);
    // Compares the pointers, so the dialog must receive the manager's own object and not a copy.
    EXPECT_EQ(*building, factory);
    produce->Dispose();

    // One chosen count gives the breakdown a value other than 0, which is then found again as the
    // text "7".
    model->SyncGoOutSoldierCnt(101, 7);
    ASSERT_TRUE(ui.Click(ListPath("_btnTip")));
    ASSERT_TRUE(Until([&] { return mgr->Get(UIGoOutSoldierList::kTeamAddition) != nullptr; }));
    CGameUI* breakdown = mgr->Get(UIGoOutSoldierList::kTeamAddition);
    const auto* attributes = std::any_cast<UISlgGoOutModel::Attributes>(&breakdown->uicontext->customContex);
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(*attributes, model->GetGoOutAttribute());
    EXPECT_EQ(attributes->at(GoOutAttributeType::GoOutSoldierCnt), "7");
    breakdown->Dispose();
}

TEST_F(SoldierListTest, AFillOfTheModelSetsTheRowsSilentlyAndRowsLeftOutReportNothingChosen) {
    // Either kind alone could fill the limit of 10, so the result shows which one the fill
    // prefers.
    Own({{101, 1, 20}, {104, 2, 20}}, 10);
    Show();
    Row(0)->SetSliderWithoutMsg(5);  // 104 shows 5 that the fill leaves out
    EventTap<CEvent::GoOutSoldierCntChanged, CEvent::UpdateSoldierListOnly> tap;
    // Fires the event itself instead of clicking the button, which shows that the model reacts to
    // it without the column's help.
    CEventManager::FireEvent(EventSender(), CEvent::ClickAutoSelect{});
    // The fill takes the strongest kind first: all ten of 104.
    ASSERT_EQ(Picks(), (std::vector<std::pair<int32_t, int32_t>>{{104, 10}}));
    EXPECT_EQ(Row(0)->GetChooseCnt(), 10);
    EXPECT_EQ(TextOf(Row(0)->_txtNumber.get()), "10");
    // Kind 104 has used up the whole limit, so nothing is left for 101. Its row is set to 0 with a
    // report, while the filled row of 104 changes without one.
    EXPECT_EQ(Row(1)->GetChooseCnt(), 0);
    const auto reported = tap.Of<CEvent::GoOutSoldierCntChanged>();
    ASSERT_EQ(reported.size(), 1u) << "only the row the fill left out reports";
    EXPECT_EQ(reported[0].type, 101);
    EXPECT_EQ(reported[0].number, 0);
    EXPECT_TRUE(Shown(list->_btnUndo.get()));

    // Clearing the column brings both the row and the count in the summary back to 0; the limit of
    // 10 is not touched.
    list->ResetList();
    EXPECT_EQ(Row(0)->GetChooseCnt(), 0);
    EXPECT_EQ(TextOf(list->_txtQueueCnt.get()), "0/10");
}

}  // namespace
}  // namespace wendle::test
