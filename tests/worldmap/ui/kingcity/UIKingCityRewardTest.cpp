// The king-city rewards: the rules button only when opened with tab index 2, the effect lines in whole percents
// made once and reused, the rules tab, and the package panel a reward button opens.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIContex.h"
#include "util/game/UtilityScene.h"
#include "worldmap/ui/kingcity/UIKingCityReward.h"
#include "worldmap/ui/season/UISysCityRewardItem.h"
#include "worldmap/ui/season/UISysPkgInfo.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// The king city with three effects (values 1000, 250 and 1550) and one ordinary city.
constexpr const char* kCities = R"({"slg_sys_city": {
    "1": {"id": 1, "type": 1, "lv": 1, "coords": [1, 1]},
    "50": {"id": 50, "type": 2, "lv": 5, "coords": [250, 250], "city_effect": {"3": 1000, "1": 250, "2": 1550},
           "first_all_reward": [{"type": 31, "number": 5}]}
}})";
// The keys of city_effect match NumId and not the text ID: "3" leads to hp, then to the text key
// eff_hp, which reads Health.
constexpr const char* kEffects = R"({"slg_effect": {
    "atk": {"ID": "atk", "NumId": 1, "des": "eff_atk"},
    "def": {"ID": "def", "NumId": 2, "des": "eff_def"},
    "hp": {"ID": "hp", "NumId": 3, "des": "eff_hp"}
}})";

// Each test picks the context it opens with, since that alone decides whether the rules button
// appears.
class UIKingCityRewardTest : public WorldMapUiTest {
protected:
    // The tables and the class must be registered before the dialog opens. The three effect names
    // get real words so that the lines can be compared as a player reads them.
    void SetUp() override {
        AddTable<JCSlgSystemCity>(kCities);
        AddTable<JCSlgEffect>(kEffects);
        UIKingCityReward::RegisterClass();
        texts.texts["eff_atk"] = "Attack";
        texts.texts["eff_def"] = "Defence";
        texts.texts["eff_hp"] = "Health";
    }
    UIKingCityReward* Open(std::shared_ptr<UIContex> ctx) {
        mgr->OpenUI("UIKingCityReward", std::move(ctx), false);
        // The outcome of the wait is not returned, so the instance may be null after a timeout;
        // each test asserts on it first.
        Until([] { return UIKingCityReward::Instance() && UIKingCityReward::Instance()->IsShow(); });
        return UIKingCityReward::Instance();
    }
    // Searches at any depth and reads only the object's own flag, so a hidden parent does not
    // matter. A missing object counts as off.
    static bool On(const UIKingCityReward& dlg, const char* name) {
        eng::SceneObject* o = Utility::FindDeepChild(dlg.GameObject(), name);
        return o && o->ActiveSelf();
    }
    // Collects only visible lines, because lines are kept for reuse; the size of Buffs() tells
    // separately how many were made.
    static std::vector<std::string> Lines(const UIKingCityReward& dlg) {
        std::vector<std::string> out;
        for (const auto& line : dlg.Buffs()) {
            if (Shown(line.get())) {
                out.push_back(TextOf(line.get()));
            }
        }
        return out;
    }
};

TEST_F(UIKingCityRewardTest, FromTheDialogNoRulesButtonAndOneLinePerEffectInWholePercents) {
    UIKingCityReward* dlg = Open(nullptr);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TabIndex(), 0);
    EXPECT_FALSE(On(*dlg, "btnRule")) << "opened from the king-city dialog";
    EXPECT_TRUE(On(*dlg, "goRewardInfo"));
    EXPECT_FALSE(On(*dlg, "goListRule"));
    EXPECT_FALSE(Shown(dlg->PkgInfo()));
    ASSERT_NE(dlg->Item(), nullptr);
    ASSERT_TRUE(dlg->Item()->Data());
    // Of the two cities in the table the dialog must pick the one of type 2.
    EXPECT_EQ(dlg->Item()->Data()->id, 50);
    EXPECT_TRUE(dlg->Item()->FirstReward());
    // Table order; 1550 is 15 % and 250 is 2 %: whole numbers.
    const std::vector<std::string> expected{"Health:10%", "Attack:2%", "Defence:15%"};
    // The values are divided by 100 and cut: 1000 gives 10, 250 gives 2. The keys are written as
    // 3, 1, 2, so sorting them would wrongly put Attack first.
    EXPECT_EQ(Lines(*dlg), expected);
    EXPECT_EQ(dlg->Buffs().size(), 3u);

    // Pressing the tab that is already open fills it again, which would double the lines to six if
    // they were not reused.
    ASSERT_TRUE(ui.Click("UIKingCityReward/btnFirstReward"));
    EXPECT_EQ(Lines(*dlg), expected);
    EXPECT_EQ(dlg->Buffs().size(), 3u) << "reopening the tab reuses the lines";
}

TEST_F(UIKingCityRewardTest, FromThePopUpTheRulesButtonOpensTheRulesText) {
    // Only the tab index of the context matters here, so its custom value stays empty.
    UIKingCityReward* dlg = Open(std::make_shared<UIContex>(UIKingCityReward::kRuleContextTab, std::any{}));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TabIndex(), 0) << "each showing starts on the rewards";
    ASSERT_TRUE(On(*dlg, "btnRule"));
    ASSERT_TRUE(ui.Click("UIKingCityReward/btnRule"));
    EXPECT_EQ(dlg->TabIndex(), 1);
    EXPECT_FALSE(On(*dlg, "goRewardInfo"));
    EXPECT_TRUE(On(*dlg, "goListRule"));
    eng::SceneObject* desc = Utility::FindDeepChild(dlg->GameObject(), "txtDesc");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(TextOf(desc->GetComponent<eng::Text>()), "T:slg_syscity_text_88");

    // Going back to the rewards must show that page again without adding to the three lines.
    ASSERT_TRUE(ui.Click("UIKingCityReward/btnFirstReward"));
    EXPECT_TRUE(On(*dlg, "goRewardInfo"));
    EXPECT_EQ(dlg->Buffs().size(), 3u);
}

TEST_F(UIKingCityRewardTest, APackageButtonOpensThePanelAndCloseDisposes) {
    UIKingCityReward* dlg = Open(nullptr);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Item(), nullptr);
    ASSERT_TRUE(Press(ui, dlg->Item()->_btn1));
    EXPECT_TRUE(Shown(dlg->PkgInfo()));
    ASSERT_TRUE(ui.Click("UIKingCityReward/btnClose"));
    // The instance disappears some time after the click, so the test waits for it before checking.
    Until([] { return UIKingCityReward::Instance() == nullptr; });
    EXPECT_EQ(UIKingCityReward::Instance(), nullptr);
}

/// The king city's row without effects.
class UIKingCityRewardBareTest : public UIKingCityRewardTest {
protected:
    // Replaces the parent's setup without calling it, so the city row with effects is never
    // loaded. The effect table and its texts are left out too, as no line needs them.
    void SetUp() override {
        AddTable<JCSlgSystemCity>(R"({"slg_sys_city": {"50": {"id": 50, "type": 2, "lv": 5, "coords": [250, 250]}}})");
        UIKingCityReward::RegisterClass();
    }
};

TEST_F(UIKingCityRewardBareTest, ACityWithoutEffectsShowsNoLines) {
    UIKingCityReward* dlg = Open(nullptr);
    ASSERT_NE(dlg, nullptr);
    // The effect lines are absent, yet the reward item must still receive the city's row.
    EXPECT_TRUE(Lines(*dlg).empty());
    ASSERT_NE(dlg->Item(), nullptr);
    EXPECT_TRUE(dlg->Item()->Data());
}

}  // namespace
}  // namespace wendle::test
