// The medal attribute summary: a tab per attribute group (inactive groups included, showing the tip), one summed
// line per target and ability, world-map lines first, the tab titles, and a re-show that lists the same lines once
// without touching the medals' own buffs.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/medals/UIMedalAttr.h"
#include "net/records/HeroRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// Group 3: 201 and 202 share target 1, ability 1 and world-map buff 501; 204 only has the unlisted target 19999.
// Group 6: 203, never activated.
constexpr const char* kMedals = R"({"medal": {
    "201": {"id": 201, "color": 2, "target": [1], "levelability": [1], "levelvalue": [[100, 200]],
            "slglevelvalue": {"501": [10, 20]}, "extraData": {"tagtype": "3"}},
    "202": {"id": 202, "color": 2, "target": [1], "levelability": [1], "levelvalue": [[100, 200]],
            "slglevelvalue": {"501": [10, 20], "502": [4, 5]}, "extraData": {"tagtype": "3"}},
    "203": {"id": 203, "color": 2, "target": [1], "levelability": [1], "levelvalue": [[100, 200]],
            "extraData": {"tagtype": "6"}},
    "204": {"id": 204, "color": 2, "target": [19999], "levelability": [1], "levelvalue": [[100, 200]],
            "extraData": {"tagtype": "3"}}}})";
constexpr const char* kEffects = R"({"effect": {"1": {"id": 1, "type": 7, "extraData": {"des": "effect_des_1"}}}})";
// The order values run against both the row order and the NumIds: 502 has order 1 and 501 has
// order 2. A list sorted by id or left in table order would therefore fail the expected lines.
constexpr const char* kSlgEffects = R"({"slg_effect": {
    "atk": {"ID": "atk", "NumId": 501, "ParamType": "num", "des": "eff_atk", "order": 2},
    "def": {"ID": "def", "NumId": 502, "ParamType": "num", "des": "eff_def", "order": 1}}})";

class UIMedalAttrTest : public HeroUiTest {
protected:
    // InitCfg has to run before the Activate calls, which look the medals up. Medal 203 gets no
    // record on purpose: it is the sole member of group 6, which makes that group inactive.
    void SetUp() override {
        AddTable<JCMedal>(kMedals);
        AddTable<JCEffect>(kEffects);
        AddTable<JCSlgEffect>(kSlgEffects);
        texts.texts["effect_des_1"] = "+{0}";
        texts.texts["ui_medal_atte_title_{0}"] = "Group {0}";
        MedalMgr::Instance()->InitCfg();
        // The level picks the column of the value lists. 201 at level 1 gives 100 and a 501 buff
        // of 10; 202 at level 2 gives 200, a 501 buff of 20 and a 502 buff of 5.
        Activate(201, 1);
        Activate(202, 2);
        Activate(204, 1);
    }
    static void Activate(int32_t id, int32_t level) {
        auto record = std::make_shared<CJsonMedal>();
        record->id = id;
        record->level = level;
        MedalMgr::Instance()->GetMedalData(id)->SetServerData(record);
    }
    /// The texts of the shown lines, in order.
    static std::vector<std::string> Lines(const UIMedalAttr& dlg) {
        std::vector<std::string> out;
        // The list can hold line widgets that are hidden at the moment, so its size says nothing
        // about what the player sees; hidden ones are skipped.
        for (const auto& line : dlg._listAttrItem) {
            if (Shown(line.get())) {
                out.push_back(line->text());
            }
        }
        return out;
    }
    /// The titles of the shown tabs, in order.
    static std::vector<std::string> Tabs(const UIMedalAttr& dlg) {
        std::vector<std::string> out;
        for (const auto& tab : dlg._listTabItem) {
            if (Shown(tab.get())) {
                out.push_back(TextOf(tab->Get<eng::Text>("txtTitle")));
            }
        }
        return out;
    }
};

// The 5 comes from medal 202 alone, 30 is 10 + 20 from both medals, and +300 is 100 + 200 put
// through the effect text "+{0}". Names appear as "T:key" because no text is entered for them.
const std::vector<std::string> kGroup3 = {"<color=#00A8D7>T:eff_def:</color>5", "<color=#00A8D7>T:eff_atk:</color>30",
                                          "<color=#00A8D7>T:group_name_1:</color>+300"};

TEST_F(UIMedalAttrTest, SharedTargetsAndAbilitiesSumToOneLineAfterTheWorldMapLines) {
    UIMedalAttr* dlg = Open<UIMedalAttr>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TabKeys(), (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(Tabs(*dlg), (std::vector<std::string>{"T:medal_text_45", "Group 6"}));
    EXPECT_EQ(dlg->CurShowIndex(), 0);
    EXPECT_EQ(Lines(*dlg), kGroup3) << "buffs by their order, then the target's summed ability; 19999 lists nothing";
    EXPECT_FALSE(Shown(dlg->_goTip.get()));
}

// Group 6 still gets its tab, at index 1, but medal 203 has no server record, so nothing is summed
// and the tip takes the place of the lines.
TEST_F(UIMedalAttrTest, AGroupOfInactiveMedalsHasATabShowingTheTip) {
    UIMedalAttr* dlg = Open<UIMedalAttr>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("goTabContent/tab1"));
    EXPECT_EQ(dlg->CurShowIndex(), 1);
    EXPECT_TRUE(Lines(*dlg).empty());
    EXPECT_TRUE(Shown(dlg->_goTip.get()));
}

TEST_F(UIMedalAttrTest, AReShowKeepsTheTabAndListsTheSameLinesOnceWithoutChangingTheMedals) {
    UIMedalAttr* dlg = Open<UIMedalAttr>();
    ASSERT_NE(dlg, nullptr);
    // A fresh dialog opens on tab 0, so moving to tab 1 first makes a kept selection
    // distinguishable from a reset one.
    ASSERT_TRUE(PressTab(ui, dlg->_goTapGroup.get(), 1));
    // Hides and shows the dialog by hand, pairing each change of the active state with its
    // callback as the test needs no real close.
    dlg->GameObject().SetActive(false);
    dlg->OnUIDisable();
    dlg->GameObject().SetActive(true);
    dlg->OnUIEnable();
    EXPECT_EQ(dlg->CurShowIndex(), 1) << "the same tab comes back";
    EXPECT_EQ(Tabs(*dlg).size(), 2U);
    ASSERT_TRUE(PressTab(ui, dlg->_goTapGroup.get(), 0));
    // Lines or sums left over from the first showing would appear here as repeated lines or as
    // larger numbers, such as 60 in place of 30.
    EXPECT_EQ(Lines(*dlg), kGroup3);
    ASSERT_TRUE(ui.Click("goTabContent/tab1"));
    EXPECT_EQ(dlg->CurShowIndex(), 1) << "one click listener after the re-show";

    // Summing has to work on separate buff objects. If 202's value were added into the buff of
    // 201, medal 201 would now read 30 instead of 10, and every further showing would add to it
    // again.
    for (const int32_t id : {201, 202}) {
        const auto buffs = MedalMgr::Instance()->GetMedalData(id)->GetAllSlgAbility();
        const SlgBuffData* atk = buffs.Find(501);
        ASSERT_NE(atk, nullptr);
        EXPECT_EQ(atk->BuffValue(), id == 201 ? 10 : 20) << id;
    }
}

}  // namespace
}  // namespace wendle::test
