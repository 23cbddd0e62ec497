// The hero attribute widgets: the kinds' titles, the rating stars kept and hidden, the bound on cloned stars, the
// before/after forms, the compact block's rows from the config's ratings and the full block's break-through level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/ui/Image.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/attributes/UIHeroAttrCom.h"
#include "heroes/ui/attributes/UIHeroAttrCom2.h"
#include "heroes/ui/attributes/UIHeroAttrItem.h"
#include "heroes/ui/attributes/UIHeroUpAttrItem.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/HeroUiSettings.h"

namespace wendle::test {
namespace {

// 1001 rates its attributes 5, "x", none, 2 and 100000; it has ten stars.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "damage": [100], "hp": [1000],
             "attackRange": [300], "maxSpeed": [1.5], "clipSize": 1, "fireRate": 0, "reloadTime": 1000,
             "starCosts": [{},{},{},{},{},{},{},{},{},{}],
             "extraData": {"attrstar1": "5", "attrstar2": "x", "attrstar4": "2", "attrstar5": "100000"}}}})";
// The outer key repeats the row's group and the inner key its ID. Level 205 finds the row, and its
// name text receives the levels above 200, here 5.
constexpr const char* kBreaks = R"({"hero_levelbreak": {"1": {
    "205": {"ID": 205, "group": 1, "levelbreak": 205, "extraData": {"name": "break_name"}}}}})";

// No server is needed: the config comes from two small tables and each hero from a record built by
// hand, so a test can pick any level and star.
class HeroAttrWidgetsTest : public HeroUiTest {
protected:
    HeroAttrWidgetsTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroLevelBreak>(kBreaks);
        texts.texts["break_name"] = "Break {0}";
    }
    // Builds a hero that the manager does not own. The config is looked up by type, so a type
    // outside kHeroes, such as 4242, gives a hero without config. No experience is set, which
    // matters for the full bar at the last cap.
    static std::shared_ptr<HeroData> Hero(int32_t type, int64_t level, int32_t star) {
        auto record = std::make_shared<CJsonHero>();
        record->id = 9;
        record->hero_type = type;
        record->level = level;
        // The star travels in hero_color. With ten starCosts in the config, star 10 is the highest
        // normal one.
        record->hero_color = star;
        return std::make_shared<HeroData>(9, HeroMgr::Instance()->GetHeroConfig(type), record);
    }
    // One entry for each star object the row holds, hidden ones included. The length tells how
    // many objects exist and the values which are visible: {false} means that just the template
    // exists and is hidden.
    static std::vector<bool> StarsShown(const UIHeroAttrItem& row) {
        std::vector<bool> out;
        for (const auto& s : row.Stars()) {
            out.push_back(Shown(s.get()));
        }
        return out;
    }
};

TEST_F(HeroAttrWidgetsTest, EachKindHasItsTitleAndAValueOutsideTheKindsNone) {
    const std::vector<std::pair<int, std::string>> cases = {{0, "T:herosys_8"},
                                                            {1, "T:herosys_9"},
                                                            {2, "T:herosys_10"},
                                                            {3, "T:herosys_11"},
                                                            {4, "T:herosys_12"},
                                                            {5, "T:herosys_13"},
                                                            {6, "T:herosys_27"},
                                                            {9, ""},
                                                            {-1, ""}};
    for (const auto& [kind, title] : cases) {
        // Kinds 0 to 5 follow herosys_8 to herosys_13 in order, but 6 jumps to herosys_27, so a
        // title cannot be worked out by adding 8 to the kind. The casts of 9 and -1 stand for
        // values the enum does not name.
        EXPECT_EQ(UIHeroAttrItem::GetTitle(static_cast<EHeroAttrType>(kind)), title) << kind;
    }
}

TEST_F(HeroAttrWidgetsTest, AFewerRatingHidesTheStarsPastItAndKeepsThem) {
    auto* row = BuildOne<UIHeroAttrItem>("UIHeroAttrItem");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->goStar);
    // Five stars are the template and four clones of it.
    row->SetShowContent(EHeroAttrType::DPS, "10", 5);
    EXPECT_EQ(StarsShown(*row), std::vector<bool>(5, true));
    // The address is remembered because a row that destroyed and rebuilt its stars could show the
    // same pattern; comparing it later proves that the object itself survived.
    const eng::SceneObject* fifth = row->Stars().back().get();
    row->SetShowContent(EHeroAttrType::DPS, "11", 3);
    // The list keeps its length of 5 and just the visibility changes, so a later, higher rating
    // can use the hidden clones again.
    EXPECT_EQ(StarsShown(*row), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(row->Stars().back().get(), fifth) << "the clones are kept for later rows";
    EXPECT_EQ(TextOf(row->txtTitle.get()), "T:herosys_8");
    EXPECT_EQ(TextOf(row->txtAttrValue.get()), "11");
    for (const char* stars : {"x", "", "-3"}) {
        // The text form takes ratings as the config holds them. No number, empty text and a
        // negative number all count as 0 stars.
        row->SetShowContent(EHeroAttrType::DPS, "12", std::string(stars));
        EXPECT_EQ(StarsShown(*row), std::vector<bool>(5, false)) << "the template too, for '" << stars << "'";
    }
}

TEST_F(HeroAttrWidgetsTest, ARatingFromConfigClonesAtMostTheSettingsNumberOfStars) {
    auto* row = BuildOne<UIHeroAttrItem>("UIHeroAttrItem");
    ASSERT_NE(row, nullptr);
    // A rating of 100000 stops at 10 stars, the bound in force before the next lines change it.
    // Without a bound, one wrong config cell would clone that many objects.
    row->SetShowContent(EHeroAttrType::Speed, "1", std::string("100000"));
    EXPECT_EQ(StarsShown(*row), std::vector<bool>(10, true));
    // The bound is looked up at each call, so the change works on a row that already exists. It
    // covers the number form too: 7 becomes 3 visible stars, while the 10 objects made earlier
    // stay in the list.
    GetHeroUiSettings().maxRatingStars = 3;
    row->SetShowContent(EHeroAttrType::Speed, "1", 7);
    EXPECT_EQ(StarsShown(*row), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
}

TEST_F(HeroAttrWidgetsTest, TheBeforeAfterFormsWriteTheIncreaseInGreenOnlyWhenTheValueGrows) {
    auto* row = BuildOne<UIHeroUpAttrItem>("UIHeroUpAttrItem");
    ASSERT_NE(row, nullptr);
    // Holds one call of SetShowData and the three labels expected after it. The call is stored as
    // a function because the overloads take whole numbers, fractions or texts.
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* title;
        const char* cur;
        const char* next;
    };
    // The cases run in order on a single row, so each also shows that the text before it is
    // replaced: "int alone" must empty the next-value label that "2 to 2" filled. The increase is
    // the difference, 12 - 10 = 2 or 2 - 1.5 = 0.5, and a drop from 12 to 10 is written plainly.
    // Texts cannot be subtracted, so that form is handed its change, and 0 adds nothing.
    const std::vector<Case> cases = {
        {"10 to 12", [&] { row->SetShowData(EHeroAttrType::DPS, 10, 12); }, "T:herosys_8", "10",
         "12<color=#32E166>(+2)</color>"},
        {"10 to 10", [&] { row->SetShowData(EHeroAttrType::HP, 10, 10); }, "T:herosys_10", "10", "10"},
        {"12 to 10", [&] { row->SetShowData(EHeroAttrType::HP, 12, 10); }, "T:herosys_10", "12", "10"},
        {"1.5 to 2", [&] { row->SetShowData(EHeroAttrType::Speed, 1.5F, 2.0F); }, "T:herosys_12", "1.5",
         "2<color=#32E166>(+0.5)</color>"},
        {"2 to 2", [&] { row->SetShowData(EHeroAttrType::Speed, 2.0F, 2.0F); }, "T:herosys_12", "2", "2"},
        {"int alone", [&] { row->SetShowData(EHeroAttrType::Damage, 7); }, "T:herosys_9", "7", ""},
        {"float alone", [&] { row->SetShowData(EHeroAttrType::Speed, 0.25F); }, "T:herosys_12", "0.25", ""},
        {"texts, change 0", [&] { row->SetShowData(EHeroAttrType::Level, "a", "b", 0); }, "T:herosys_27", "a", "b"},
        {"texts, change 3", [&] { row->SetShowData(EHeroAttrType::Level, "a", "b", 3); }, "T:herosys_27", "a",
         "b<color=#32E166>(+3)</color>"},
        {"kind 9", [&] { row->SetShowData(static_cast<EHeroAttrType>(9), 1, 1); }, "", "1", "1"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, since all of them share the same three checks.
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(TextOf(row->txtTitle.get()), c.title);
        EXPECT_EQ(TextOf(row->txtCurValue.get()), c.cur);
        EXPECT_EQ(TextOf(row->txtNextValue.get()), c.next);
    }
}

TEST_F(HeroAttrWidgetsTest, TheCompactBlockRatesEachRowFromTheConfigAndLeavesAHeroWithoutConfigAlone) {
    auto* block = BuildOne<UIHeroAttrCom2>("UIHeroAttrCom2");
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(block->dps && block->damage && block->hp && block->range && block->speed && block->score);
    // Gives the score row a known value, so that the call with the hero without config can be seen
    // to leave it alone.
    block->SetScore(4);
    const std::string untouched = TextOf(block->dps->txtTitle.get());
    block->ShowAttr(Hero(4242, 1, 1));  // no config row
    EXPECT_EQ(TextOf(block->score->txtAttrValue.get()), "4");
    EXPECT_EQ(TextOf(block->dps->txtTitle.get()), untouched) << "no row is touched";

    // Kept in a variable because the expected numbers below are read from the same hero.
    const auto hero = Hero(1001, 1, 1);
    block->ShowAttr(hero);
    EXPECT_EQ(TextOf(block->dps->txtTitle.get()), "T:herosys_8");
    // The expectations use the hero's own getters, so these lines check which getter feeds which
    // row, not the formulas behind them.
    EXPECT_EQ(TextOf(block->dps->txtAttrValue.get()), std::to_string(hero->Dps()));
    EXPECT_EQ(TextOf(block->damage->txtAttrValue.get()), std::to_string(hero->Damage()));
    EXPECT_EQ(TextOf(block->hp->txtAttrValue.get()), std::to_string(hero->Health()));
    EXPECT_EQ(TextOf(block->speed->txtAttrValue.get()), "1.5");
    EXPECT_EQ(TextOf(block->score->txtTitle.get()), "T:herosys_13");
    EXPECT_EQ(TextOf(block->score->txtAttrValue.get()), std::to_string(hero->Score()));
    // The keys attrstar1 to attrstar5 belong to dps, damage, hp, range and speed in that order:
    // "5" gives five stars, "x" none, the absent attrstar3 none and "2" two.
    EXPECT_EQ(StarsShown(*block->dps), std::vector<bool>(5, true));
    EXPECT_EQ(StarsShown(*block->damage), std::vector<bool>{false}) << "\"x\" rates nothing";
    EXPECT_EQ(StarsShown(*block->hp), std::vector<bool>{false}) << "no key rates nothing";
    EXPECT_EQ(StarsShown(*block->range), std::vector<bool>(2, true));
    // The 100000 of attrstar5 ends at the bound of 10, as in the single row.
    EXPECT_EQ(StarsShown(*block->speed).size(), 10U);
    EXPECT_EQ(StarsShown(*block->score), std::vector<bool>{false});
    // All nine digits are written out, neither grouped nor shortened.
    block->SetScore(123456789);
    EXPECT_EQ(TextOf(block->score->txtAttrValue.get()), "123456789");
}

TEST_F(HeroAttrWidgetsTest, TheFullBlockShowsTheBreakNameAboveLevel200AndAFullBarAtTheLastCap) {
    auto* block = BuildOne<UIHeroAttrCom>("UIHeroAttrCom");
    ASSERT_NE(block, nullptr);
    // Level 205 is 5 above 200, and that 5 fills the {0} of "Break {0}".
    const auto broken = Hero(1001, 205, 10);
    block->ShowAttr(broken);
    EXPECT_EQ(TextOf(block->_txtLevel.get()), "Break 5");
    // Despite its name, this label shows the speed, the 1.5 of maxSpeed.
    EXPECT_EQ(TextOf(block->_txtSpend.get()), "1.5");
    EXPECT_EQ(TextOf(block->_txtName.get()), broken->Name());

    const auto capped = Hero(1001, 200, 10);  // the highest normal star at its cap
    // Stops here if the hero is not at its last cap, since the labels checked next mean something
    // just in that state.
    ASSERT_TRUE(capped->IsMaxStar() && capped->IsMaxLevel());
    block->ShowAttr(capped);
    // Exactly 200 still uses the plain form of level and cap; the break name starts above it.
    EXPECT_EQ(TextOf(block->_txtLevel.get()), "200/" + std::to_string(capped->MaxLevel()));
    // Both sides show the needed amount although the record has no experience: at the last cap the
    // bar counts as full instead of showing 0 of the need.
    EXPECT_EQ(TextOf(block->_txtExp.get()), std::to_string(capped->UpExp()) + "/" + std::to_string(capped->UpExp()));
    // With a need of 0 the fill would be 0 divided by 0, so it is checked just for a real need.
    if (capped->UpExp() != 0) {
        EXPECT_FLOAT_EQ(block->_sliderExp->fillAmount(), 1.0F);
    }

    // Called on a filled block, so the empty labels and the empty bar prove that the old values
    // are cleared.
    block->SetEmpty();
    EXPECT_EQ(TextOf(block->_txtLevel.get()), "");
    EXPECT_EQ(TextOf(block->_txtExp.get()), "");
    EXPECT_FLOAT_EQ(block->_sliderExp->fillAmount(), 0.0F);
}

}  // namespace
}  // namespace wendle::test
