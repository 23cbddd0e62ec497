// The system-city rewards: the cities but the king city by level then id, the ranking package on the first tab
// only, the rules button only from the city detail screen, the tab looks and the rules text; the package panel with
// its item counts and rank brackets.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "player/RankRewardMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/game/UtilityScene.h"
#include "worldmap/ui/season/UIDetail2Reward.h"
#include "worldmap/ui/season/UISysCityRewardItem.h"
#include "worldmap/ui/season/UISysCityRewardRule.h"
#include "worldmap/ui/season/UISysPkgDetail1.h"
#include "worldmap/ui/season/UISysPkgDetail2.h"
#include "worldmap/ui/season/UISysPkgInfo.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Six cities of levels 1 to 4 (ids 3 and 5 share level 2) and the king city (type 2); city 6 carries the packages.
constexpr const char* kCities = R"({"slg_sys_city": {
    "1": {"id": 1, "type": 1, "lv": 1, "coords": [1, 1]},
    "5": {"id": 5, "type": 1, "lv": 2, "coords": [5, 5]},
    "3": {"id": 3, "type": 1, "lv": 2, "coords": [3, 3]},
    "4": {"id": 4, "type": 1, "lv": 3, "coords": [4, 4]},
    "6": {"id": 6, "type": 1, "lv": 4, "coords": [6, 6], "first_rank_reward": 900,
          "first_all_reward": [{"type": 31, "number": 5}, {"type": 30, "number": 0}],
          "all_reward": [{"type": 31, "number": 2}],
          "first_allocation_reward": [{"type": 31, "number": 7}], "allocation_reward": []},
    "2": {"id": 2, "type": 1, "lv": 1, "coords": [2, 2]},
    "9": {"id": 9, "type": 2, "lv": 5, "coords": [9, 9]}
}})";
// Group 900 is the one that city 6 names in first_rank_reward. Its brackets give the first and
// last place: [1, 1] is a single place with two rewards, [2, 3] a span with one.
constexpr const char* kRankRewards = R"({"rank_reward": {"900": [
    {"groupId": 900, "rank": [1, 1], "rewards": [{"type": 31, "number": 100}, {"type": 30, "number": 10}]},
    {"groupId": 900, "rank": [2, 3], "rewards": [{"type": 31, "number": 50}]}
]}})";

// The tests put the city and reward tables in place, then either open the whole dialog through
// OpenRule or load the package panel alone from its layout. The static helpers turn the dialog
// into plain values, such as id and flag pairs, so that a whole list can be compared at once.
class UISysCityRewardRuleTest : public WorldMapUiTest {
protected:
    void SetUp() override {
        AddTable<JCSlgSystemCity>(kCities);
        AddTable<JCRankReward>(kRankRewards);
        RankRewardMgr::Instance()->SetTableSource({});
        UISysCityRewardRule::RegisterClass();
        // The bracket fills the {0}, giving "Rank 1" or "Rank 2-3". Keys without a text here come
        // out as "T:" and the key, which is what the other text checks expect.
        texts.texts["campaign_text_131"] = "Rank {0}";
    }
    // The wait result is not returned; callers get the instance, which may be null, and must check
    // it before use.
    UISysCityRewardRule* OpenRule(std::shared_ptr<UIContex> ctx) {
        mgr->OpenUI("UISysCityRewardRule", std::move(ctx), false);
        Until([] { return UISysCityRewardRule::Instance() && UISysCityRewardRule::Instance()->IsShow(); });
        return UISysCityRewardRule::Instance();
    }
    /// The city ids of the shown rows, in order, and whether each shows its ranking package.
    static std::vector<std::pair<int32_t, bool>> Listed(const UISysCityRewardRule& dlg) {
        std::vector<std::pair<int32_t, bool>> out;
        for (const auto& row : dlg.Rows()) {
            // Rows that are switched off or hold no city are skipped, so the result is what the
            // player sees and not what the row list holds.
            if (row && row->GameObject().ActiveSelf() && row->Data()) {
                out.emplace_back(row->Data()->id, row->_btn2->GameObject().ActiveSelf());
            }
        }
        return out;
    }
    static eng::Color NameColour(const UISysCityRewardRule& dlg, const char* tab) {
        eng::SceneObject* o = Utility::FindDeepChild(dlg.GameObject(), tab);
        eng::SceneObject* name = o ? Utility::FindDeepChild(*o, "txtName") : nullptr;
        // A missing tab or name gives the clear colour, which equals neither of the two tab
        // colours, so the comparison fails instead of crashing.
        return name ? name->GetComponent<eng::Text>()->color() : eng::Color::Clear();
    }
    static bool On(const UISysCityRewardRule& dlg, const char* name) {
        eng::SceneObject* o = Utility::FindDeepChild(dlg.GameObject(), name);
        // This reads the object's own switch, not that of its parents, and a name that is not
        // found counts as off.
        return o && o->ActiveSelf();
    }
    static JCSlgSystemCityData PackagedCity() {
        auto table = JCManager::Instance()->GetConfig<JCSlgSystemCity>();
        // The city is returned as a copy. Should city 6 be missing, an empty record comes back,
        // and the checks on its packages then fail.
        return table->slg_sys_city.Find(6) ? *table->slg_sys_city.Find(6) : JCSlgSystemCityData{};
    }
};

TEST_F(UISysCityRewardRuleTest, CitiesButTheKingByLevelThenIdAndTheRankingPackageOnlyOnTheFirstTab) {
    UISysCityRewardRule* dlg = OpenRule(nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SelectTabIndex(), 0);
    EXPECT_FALSE(On(*dlg, "btnRule")) << "opened from the occupation dialog";
    EXPECT_FALSE(Shown(dlg->PkgInfo()));
    using Rows = std::vector<std::pair<int32_t, bool>>;
    // Levels run downwards and ids upwards within a level: 6 (level 4), 4 (level 3), 3 and 5
    // (level 2), 1 and 2 (level 1). City 9 has the highest level but is of type 2, the king city,
    // and is left out. The table lists the cities in another order, so the sorting is really
    // tested.
    EXPECT_EQ(Listed(*dlg), (Rows{{6, true}, {4, true}, {3, true}, {5, true}, {1, true}, {2, true}}));
    EXPECT_EQ(TextOf(dlg->Rows()[0]->_txtCityName.get()), "[Lv.4]");
    // The tab colours are 8-bit channels divided by 255, for example 206 / 255, about 0.81. They
    // are compared exactly, so they must be worked out in the same float form.
    const eng::Color selected{206.0F / 255.0F, 1, 251.0F / 255.0F, 1};
    const eng::Color unselected{23.0F / 255.0F, 96.0F / 255.0F, 171.0F / 255.0F, 1};
    EXPECT_EQ(NameColour(*dlg, "btnFirstReward"), selected);
    EXPECT_EQ(NameColour(*dlg, "btnReward"), unselected);

    ASSERT_TRUE(ui.Click("UISysCityRewardRule/btnReward"));
    EXPECT_EQ(dlg->SelectTabIndex(), 1);
    // The order is the same as on the first tab; only the ranking button is gone from each row.
    EXPECT_EQ(Listed(*dlg), (Rows{{6, false}, {4, false}, {3, false}, {5, false}, {1, false}, {2, false}}));
    EXPECT_EQ(NameColour(*dlg, "btnReward"), selected);
    EXPECT_EQ(NameColour(*dlg, "btnFirstReward"), unselected);
    EXPECT_TRUE(On(*dlg, "goList"));
    EXPECT_FALSE(On(*dlg, "goListRule"));
    // Filling the list a second time must not add rows: without reuse there would be 12 after the
    // tab change.
    EXPECT_EQ(dlg->Rows().size(), 6u) << "rows are reused";
}

TEST_F(UISysCityRewardRuleTest, OpenedWithTabThreeTheRulesButtonShowsAndOpensTheRulesText) {
    // The context value only brings up the rules button. It does not pick the start tab, which the
    // next check shows to be 0.
    UISysCityRewardRule* dlg = OpenRule(std::make_shared<UIContex>(UISysCityRewardRule::kRuleContextTab, std::any{}));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->SelectTabIndex(), 0) << "each showing starts on the first rewards";
    ASSERT_TRUE(On(*dlg, "btnRule"));
    ASSERT_TRUE(ui.Click("UISysCityRewardRule/btnRule"));
    // The rules text counts as the third tab, index 2. It swaps the city list for the text and
    // hides the subtitle as well.
    EXPECT_EQ(dlg->SelectTabIndex(), 2);
    EXPECT_TRUE(On(*dlg, "goListRule"));
    EXPECT_FALSE(On(*dlg, "goList"));
    EXPECT_FALSE(On(*dlg, "goSubTitle"));
    eng::SceneObject* desc = Utility::FindDeepChild(dlg->GameObject(), "txtDesc");
    EXPECT_EQ(TextOf(desc->GetComponent<eng::Text>()), "T:slg_syscity_text_41");
}

TEST_F(UISysCityRewardRuleTest, APackageTapOpensThePanelRightOfTheButtonsCentre) {
    UISysCityRewardRule* dlg = OpenRule(nullptr);
    ASSERT_NE(dlg, nullptr);
    // The tap has to exist before the button is pressed, or the event would pass unrecorded.
    EventTap<CEvent::OnClickSysRewardPkg> tap;
    // Row 0 is city 6, the highest level in the sorted list, hence the id expected in the event.
    UISysCityRewardItem* row = dlg->Rows()[0].get();
    ASSERT_TRUE(Press(ui, row->_btn3));
    ASSERT_EQ(tap.Count<CEvent::OnClickSysRewardPkg>(), 1u);
    const auto e = tap.Of<CEvent::OnClickSysRewardPkg>()[0];
    ASSERT_TRUE(e.data);
    EXPECT_EQ(e.data->id, 6);
    // The package index follows the button: the third button sends 3. The first-reward flag comes
    // from the tab that is open, here the first.
    EXPECT_EQ(e.pkgIndex, 3);
    EXPECT_TRUE(e.firstReward);
    const auto* rect = row->_btn3->GameObject().GetComponent<eng::RectTransform>();
    // The panel's anchor is the button's position plus half its width: a button at x 100 that is
    // 40 wide gives 120.
    EXPECT_FLOAT_EQ(e.position.x, row->_btn3->transform().position().x + rect->rect().width * 0.5F);
    // The dialog answers the event by opening its panel. Package 3 uses the item count view; the
    // rank bracket view is for package 2.
    EXPECT_TRUE(Shown(dlg->PkgInfo()));
    EXPECT_TRUE(Shown(dlg->PkgInfo()->_detail1.get()));
    EXPECT_FALSE(Shown(dlg->PkgInfo()->_detail2.get()));
}

TEST_F(UISysCityRewardRuleTest, ThePanelListsItemCountsOrRankBrackets) {
    eng::SceneObject* root = LoadLayout("UISysPkgInfo.json");
    ASSERT_NE(root, nullptr);
    auto* info = root->GetComponent<UISysPkgInfo>();
    ASSERT_NE(info, nullptr);
    const JCSlgSystemCityData city = PackagedCity();

    // Package 2 with the first-reward flag leads from city 6 through first_rank_reward to group
    // 900 in the ranking table.
    info->SetData(city, 2, true, {300, 200, 0});
    ASSERT_TRUE(Shown(info->_detail2.get()));
    EXPECT_FALSE(Shown(info->_detail1.get()));
    UISysPkgDetail2* d2 = info->_detail2.get();
    EXPECT_EQ(TextOf(d2->_txtPkgName.get()), "T:slg_syscity_text_14");
    EXPECT_EQ(TextOf(d2->_txtCnt.get()), "1");
    EXPECT_EQ(Sprite(d2->_imgIcon.get()), "reward2.png");
    EXPECT_EQ(Sprite(d2->_imgBg.get()), "pz_icon_03.png");
    // The position is split in two: x moves the whole view, while y is checked on the pointer
    // image alone.
    EXPECT_FLOAT_EQ(d2->transform().position().x, 300);
    EXPECT_FLOAT_EQ(d2->_imgPoint->transform().position().y, 200);
    std::vector<std::pair<std::string, size_t>> brackets;
    for (size_t i = 0; i < d2->_goContent->ChildCount(); ++i) {
        eng::SceneObject* o = d2->_goContent->GetChild(i);
        auto* b = o->GetComponent<UIDetail2Reward>();
        // Children that are switched off or carry no bracket component are passed over, so only
        // filled brackets are counted.
        if (b && o->ActiveSelf()) {
            size_t cells = 0;
            for (const auto& c : b->Cells()) {
                // The condition is added as 0 or 1, so a cell counts only if it exists, is active
                // and has the unsigned status.
                cells += c && c->GameObject().ActiveSelf() && c->Status() == BPAwardCellView::AwardStatus::Unsigned;
            }
            brackets.emplace_back(TextOf(b->_txtRank.get()), cells);
        }
    }
    EXPECT_EQ(brackets, (std::vector<std::pair<std::string, size_t>>{{"Rank 1", 2}, {"Rank 2-3", 1}}));

    // The same panel is filled again without being closed, so the view of the package before must
    // be hidden as the other one appears.
    info->SetData(city, 1, true, {100, 50, 0});
    ASSERT_TRUE(Shown(info->_detail1.get()));
    EXPECT_FALSE(Shown(info->_detail2.get()));
    UISysPkgDetail1* d1 = info->_detail1.get();
    EXPECT_EQ(TextOf(d1->_txtPkgName.get()), "T:slg_syscity_text_13");
    EXPECT_EQ(Sprite(d1->_imgIcon.get()), "reward3.png");
    std::vector<std::string> counts;
    for (size_t i = 0; i < d1->_goContent->ChildCount(); ++i) {
        eng::SceneObject* o = d1->_goContent->GetChild(i);
        if (!o->ActiveSelf()) {
            continue;
        }
        // The count is read from the entry's own text beside the award cell. The cell has a number
        // of its own, which must stay hidden or the count would show twice.
        counts.push_back(TextOf(Utility::FindDeepChild(*o, "txtCnt")->GetComponent<eng::Text>()));
        EXPECT_EQ(TextOf(Utility::FindDeepChild(*o, "txtPercent")->GetComponent<eng::Text>()), "100%");
        auto* cell = Utility::FindDeepChild(*o, "goAwardItem")->GetComponent<UIBPAwardItem>();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Status(), BPAwardCellView::AwardStatus::Unsigned);
        EXPECT_FALSE(Shown(cell->_txtNumber.get())) << "the count is hidden";
        EXPECT_FALSE(Shown(cell->_imgMask.get()));
        EXPECT_FALSE(Shown(cell->_imgLockTip.get()));
    }
    // These are the two items of first_all_reward in table order: number 5 gives "x5", and number
    // 0 keeps its entry but leaves the text blank.
    EXPECT_EQ(counts, (std::vector<std::string>{"x5", ""})) << "a number of 0 shows no count";

    // With the flag off, package 3 reads allocation_reward instead of first_allocation_reward.
    info->SetData(city, 3, false, {100, 50, 0});  // the regular allocation package is empty
    size_t shown = 0;
    for (size_t i = 0; i < d1->_goContent->ChildCount(); ++i) {
        shown += d1->_goContent->GetChild(i)->ActiveSelf();
    }
    // The two entries of the package before may remain as children but must be switched off, or
    // old items would show under the new title.
    EXPECT_EQ(shown, 0u);
    EXPECT_EQ(TextOf(d1->_txtPkgName.get()), "T:slg_syscity_text_15");

    ASSERT_TRUE(ui.Click("UISysPkgInfo/btnClose"));
    // Closing switches off the panel's own object, so the object is still there to be read after
    // the click.
    EXPECT_FALSE(info->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
