// The PvP tier table: rows ordered by their highest score, one-number and range groups, the hero arena's group
// without icons, the dismiss clicks and a group the table lacks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/pvp/PvpUiFixture.h"
#include "activities/ui/pvp/UActivitySSPVPDesc.h"
#include "activities/ui/pvp/UActivitySSPVPDescItem.h"
#include "config/tables/JCShop.gen.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Opens the tier dialog through the dialog manager, with the group id carried in the context's
// tabIndex, and reads its rows back as short strings, so one comparison covers order, number form
// and row count. The fixture's constructor enters this table before a test can open the dialog.
// The rows of group 20009 are listed out of score order, so the expected order can only come from
// the dialog. Groups 10 and 30 supply the hero arena case and the empty-range case, and an id
// missing from the table gives an empty list.
constexpr const char* kTiers = R"({"rank_reward":{
  "20009":[
    {"groupId":20009,"rank":[100,199],"rewards":[{"type":2,"id":1,"number":10}],"extraData":{"icon":"t2","rankdesc":"tier_b"}},
    {"groupId":20009,"rank":[200,299],"rewards":[{"type":2,"id":1,"number":20},{"type":2,"id":2,"number":5}],"extraData":{"icon":"t3","rankdesc":"tier_c"}},
    {"groupId":20009,"rank":[0,99],"rewards":[],"extraData":{"icon":"t1","rankdesc":"tier_a"}},
    {"groupId":20009,"rank":[150],"rewards":[],"extraData":{"icon":"t9","rankdesc":"tier_one"}}],
  "10":[
    {"groupId":10,"rank":[1],"rewards":[],"extraData":{"icon":"h1","rankdesc":"hero_one"}},
    {"groupId":10,"rank":[2,5],"rewards":[],"extraData":{"icon":"h2","rankdesc":"hero_two"}}],
  "30":[
    {"groupId":30,"rank":[],"rewards":[],"extraData":{"icon":"e","rankdesc":"empty"}},
    {"groupId":30,"rank":[7],"rewards":[],"extraData":{"icon":"s","rankdesc":"seven"}}]}})";

class UActivitySSPVPDescTest : public PvpUiTest {
protected:
    UActivitySSPVPDescTest() { AddTable<JCRankReward>(kTiers); }

    UActivitySSPVPDesc* Open(int32_t group) {
        auto ctx = std::make_shared<UIContex>();
        ctx->tabIndex = group;
        mgr->OpenUI("UActivitySSPVPDesc", ctx, false);
        // The wait's result is not returned, so a caller has to check the pointer for null before
        // using the dialog.
        Until([this] { return mgr->Get<UActivitySSPVPDesc>() && mgr->Get<UActivitySSPVPDesc>()->IsShow(); });
        return mgr->Get<UActivitySSPVPDesc>();
    }
    /// The shown rows: the score text ("a" one number, "a..b" a range, "-" none).
    static std::vector<std::string> Ranges(UActivitySSPVPDesc* dlg) {
        std::vector<std::string> out;
        for (const auto& r : dlg->Rows()) {
            // Null and inactive entries are skipped. An index into this result therefore matches
            // the same index of Rows() only while no skipped entry comes before it, which the
            // tests rely on when they use both.
            if (!r || !r->GameObject().ActiveSelf()) {
                continue;
            }
            if (Shown(In(r.get(), "goOne"))) {
                out.push_back(TextIn(r.get(), "txt1Score"));
            } else if (Shown(In(r.get(), "goTwo"))) {
                out.push_back(TextIn(r.get(), "txt2MinScore") + ".." + TextIn(r.get(), "txt2MaxScore"));
            } else {
                out.push_back("-");
            }
        }
        return out;
    }
    static bool IconShown(const UActivitySSPVPDescItem* row, const char* group, const char* icon) {
        eng::SceneObject* g = In(row, group);
        // A missing group or icon counts as hidden, the same as an inactive one, so a negative
        // check also passes when the name is not found.
        return Shown(g ? g->FindChild(icon) : nullptr);
    }
};

TEST_F(UActivitySSPVPDescTest, RowsAreOrderedByTheirHighestScoreAndShowOneNumberOrARange) {
    UActivitySSPVPDesc* dlg = Open(20009);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Type(), 20009);
    // The highest scores are 299, 199, 150 and 99. The single 150 therefore stands below 100..199,
    // although it is greater than that range's lower end.
    EXPECT_EQ(Ranges(dlg), (std::vector<std::string>{"200..299", "100..199", "150", "0..99"}));
    const UActivitySSPVPDescItem* top = dlg->Rows()[0].get();
    EXPECT_EQ(TextIn(top, "txtTitle"), "T:tier_c");
    ImageRefHelper* icon = In(top, "imgRank")->GetComponent<ImageRefHelper>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ResName(), "t3");
    EXPECT_NE(icon->ResFullPath().find(UActivitySSPVPDescItem::kIconRoot), std::string::npos) << "a package key";
    ASSERT_EQ(top->Items().size(), 2u) << "one item per reward";
    EXPECT_TRUE(top->Items()[1]->GameObject().ActiveSelf());
    EXPECT_TRUE(IconShown(top, "goTwo", "imgRank (1)"));
    EXPECT_TRUE(IconShown(top, "goTwo", "imgRank (2)"));
    // Index 2 is the single score 150, so its icon is looked up under "goOne" and its "goTwo" has
    // to be hidden.
    EXPECT_TRUE(IconShown(dlg->Rows()[2].get(), "goOne", "imgRank (1)"));
    EXPECT_FALSE(Shown(In(dlg->Rows()[2].get(), "goTwo")));
}

TEST_F(UActivitySSPVPDescTest, TheHeroArenaGroupHidesTheIconsBesideTheNumbers) {
    UActivitySSPVPDesc* dlg = Open(UActivitySSPVPDescItem::kHeroArenaGroup);
    ASSERT_NE(dlg, nullptr);
    // The range comes first because its highest score 5 beats 1, so row 0 below is the two-number
    // form and row 1 the one-number form.
    ASSERT_EQ(Ranges(dlg), (std::vector<std::string>{"2..5", "1"}));
    const UActivitySSPVPDescItem* range = dlg->Rows()[0].get();
    EXPECT_FALSE(IconShown(range, "goTwo", "imgRank (1)"));
    EXPECT_FALSE(IconShown(range, "goTwo", "imgRank (2)"));
    EXPECT_FALSE(IconShown(dlg->Rows()[1].get(), "goOne", "imgRank (1)"));
}

TEST_F(UActivitySSPVPDescTest, AnUnknownGroupShowsNothingAndARowWithoutARangeGoesLastWithoutANumber) {
    UActivitySSPVPDesc* dlg = Open(4242);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Ranges(dlg).empty());
    // The dialog for the unknown group is disposed and two frames pass, so that the next opening
    // starts with group 30 and not with the old dialog.
    dlg->Dispose();
    h.RunFrames(2);
    dlg = Open(30);
    ASSERT_NE(dlg, nullptr);
    // The row with an empty rank array has no score to compare and goes after 7. It shows neither
    // number group, which Ranges writes as "-".
    EXPECT_EQ(Ranges(dlg), (std::vector<std::string>{"7", "-"}));
}

TEST_F(UActivitySSPVPDescTest, EachDismissDestroysTheDialog) {
    for (const char* dismiss : {"imgMask", "btnReturn", "btnClose"}) {
        UActivitySSPVPDesc* dlg = Open(20009);
        ASSERT_NE(dlg, nullptr) << dismiss;
        // The reference turns false once the dialog is destroyed, which a raw pointer could not
        // tell. Waiting for that also makes the next round of the loop open a new dialog.
        eng::Ref<UActivitySSPVPDesc> ref(dlg);
        ASSERT_TRUE(ui.Click(dismiss)) << dismiss;
        EXPECT_TRUE(Until([&] { return !ref; })) << dismiss << " destroys it";
    }
}

}  // namespace
}  // namespace wendle::test
