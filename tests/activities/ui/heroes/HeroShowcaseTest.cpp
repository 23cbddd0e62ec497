// The hero pool showcase and the hero preview: the quality order written into the opener's list, the hero and
// fragment items, the preview texts and the card's flip with its easing.
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/heroes/UIHeroPoolShowcase.h"
#include "activities/ui/heroes/UIHeroPoolShowcaseItem.h"
#include "activities/ui/heroes/UIHeroPreviewDialog.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/CardFlip.h"

namespace wendle::test {
namespace {

// Opens the hero showcase and the hero preview on small config tables. For the showcase the test
// shares its reward list with the dialog, which writes the qualities into it and sorts it in
// place, so both the list and the drawn items can be checked. The preview takes its featured hero
// from an activity config and that hero's skill and group from the hero table. Its card turns
// between two faces one flip at a time, and the easing and the rotation behind the turn are also
// tested alone.
template <class T>
void AddTable(const std::string& json) {
    JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

// With the quality left at 0, what the showcase writes for heroes and items can be told from what
// the test put in.
JCItemData Reward(int32_t type, int32_t id, int64_t number, int32_t quality = 0) {
    JCItemData r;
    r.type = type;
    r.id = id;
    r.number = number;
    r.quality = quality;
    return r;
}

class HeroShowcaseTest : public ActivitiesUiTest {
protected:
    HeroShowcaseTest() {
        // The two heroes differ in quality, group and skill, so a text taken from the wrong row
        // would show.
        AddTable<JCHero>(R"({"hero":{
            "1101":{"id":1101,"quality":5,"group":7,"skill":301},
            "1102":{"id":1102,"quality":3,"group":6,"skill":302}}})");
        // Row 51101 names a hero and so is a fragment of 1101. Its quality is 4 where the hero's
        // is 5, which tells whether the item row or the hero row was used. Row 900 names no hero.
        AddTable<JCProp>(R"({"prop":{
            "51101":{"id":51101,"type":1,"heroId":1101,"quality":4},
            "900":{"id":900,"type":1,"quality":1}}})");
        AddTable<JCSkill>(R"({"skill":[{"id":301,"level":1}]})");
    }

    // Gives null for a missing dialog, a dialog without a UILink or an unlinked name.
    template <class C>
    static C* W(eng::Component* dlg, const char* name) {
        UILink* link = dlg ? dlg->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<C>(name) : nullptr;
    }
    static eng::SceneObject* O(eng::Component* dlg, const char* name) {
        UILink* link = dlg ? dlg->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get(name) : nullptr;
    }
};

TEST_F(HeroShowcaseTest, TheShowcaseWritesQualitiesIntoTheOpenersListAndListsTheBestFirst) {
    // Shared with the dialog, so the test sees the qualities and the order written into it.
    auto list = std::make_shared<std::vector<JCItemData>>();
    for (int i = 0; i < 27; ++i) {
        list->push_back(Reward(1, 900, 10 + i));  // quality 1 from its row
    }
    // The better rewards go in at scattered places and in no order of quality, so that the best
    // come first only through sorting. With the one added at the end the list holds 27 + 3 + 1 =
    // 31 rows.
    list->insert(list->begin() + 5, Reward(8, 1102, 1));     // quality 3 from its hero row
    list->insert(list->begin() + 12, Reward(8, 1101, 1));    // quality 5
    list->insert(list->begin() + 20, Reward(1, 51101, 30));  // quality 4 from its item row
    list->push_back(Reward(21, 0, 5, 2));                    // another kind keeps its quality
    auto* dlg = Open<UIHeroPoolShowcase>(std::make_shared<UIContex>(std::any(list)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(list->size(), 31u);
    EXPECT_EQ((*list)[0].id, 1101);
    EXPECT_EQ((*list)[1].id, 51101);
    EXPECT_EQ((*list)[2].id, 1102);
    // The reward of kind 21 has no row to look up; its own quality of 2 puts it behind the 5, 4
    // and 3 and ahead of the ones.
    EXPECT_EQ((*list)[3].quality, 2);
    EXPECT_EQ((*list)[4].quality, 1);
    EXPECT_EQ(W<eng::Text>(dlg, "txtTitle")->text(), "T:hero_get_title");
    ASSERT_EQ(dlg->Items().size(), 31u);

    // A hero: its frame, no count, the item-kind picture of its id.
    UIHeroPoolShowcaseItem* hero = dlg->Items()[0].get();
    EXPECT_TRUE(hero->_goFrame->ActiveSelf());
    EXPECT_FALSE(hero->_imgPatch->GameObject().ActiveSelf());
    EXPECT_NE(hero->_txtCount->text(), "1") << "a hero's count is not written";
    // The reward came in as kind 8. The item draws it as kind 1 with the same id.
    EXPECT_EQ(hero->Shown().type, 1);
    EXPECT_EQ(hero->Shown().id, 1101);
    // A fragment: the marker, its number and the picture of the hero its row names.
    UIHeroPoolShowcaseItem* patch = dlg->Items()[1].get();
    EXPECT_FALSE(patch->_goFrame->ActiveSelf());
    EXPECT_TRUE(patch->_imgPatch->GameObject().ActiveSelf());
    EXPECT_EQ(patch->_txtCount->text(), "30");
    // 1101 is the heroId in the row of 51101: the fragment borrows the picture of its hero.
    EXPECT_EQ(patch->Shown().id, 1101);
    EXPECT_EQ((*list)[1].id, 51101) << "the opener's row is not changed by the item";
}

TEST_F(HeroShowcaseTest, WithoutAListTheShowcaseStaysEmpty) {
    // Opened without a context at all, which has to give an empty dialog and not a failure.
    auto* dlg = Open<UIHeroPoolShowcase>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Items().empty());
}

// Adds a running activity to the tables, from which the preview learns which hero to feature.
class HeroPreviewTest : public HeroShowcaseTest {
protected:
    void SetUp() override {
        JCActivityData c = Config(501, UIHeroPreviewDialog::kHeroActivity, 600);
        // The hero id is text in this config, although the hero table holds it as a number.
        c.extraData->heroId = "1101";
        SetConfigs({c});
    }
};

TEST_F(HeroPreviewTest, ThePreviewNamesTheFeaturedHeroItsSkillAndItsGroup) {
    auto* dlg = Open<UIHeroPreviewDialog>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(W<eng::Text>(dlg, "txtTitle")->text(), "T:hero_preview");
    EXPECT_EQ(W<eng::Text>(dlg, "txtHeroName")->text(), "T:unit1101_name");
    EXPECT_EQ(W<eng::Text>(dlg, "txtSkillName")->text(), "T:skillname_301");
    // The group's own name is put into the label as its argument; the 7 comes from the row of hero
    // 1101.
    EXPECT_EQ(W<eng::Text>(dlg, "txtHeroType")->text(), "T:group_label:T:group_name_7");
    EXPECT_FALSE(W<eng::Text>(dlg, "txtSkillDesc")->text().empty());
}

TEST_F(HeroPreviewTest, AFlipTurnsToTheTextFaceAtTheHeroFacesRotationAndASecondPressDuringItDoesNothing) {
    auto* dlg = Open<UIHeroPreviewDialog>();
    ASSERT_NE(dlg, nullptr);
    eng::SceneObject* heroFace = O(dlg, "goHeroTouch");
    eng::SceneObject* textFace = O(dlg, "goTextTouch");
    // Taken before the flip, as the rotation that the other face has to end at.
    const eng::Quaternion before = heroFace->transform().LocalRotation();
    ASSERT_TRUE(dlg->front());
    dlg->PlayFlip();
    // Long enough to be under way and short enough not to be over, which the next check makes sure
    // of.
    Run(0.1);
    ASSERT_TRUE(dlg->isFliping());
    EXPECT_GT(eng::Quaternion::Angle(before, heroFace->transform().LocalRotation()), 1.0f);
    dlg->PlayFlip();  // refused: one flip at a time
    ASSERT_TRUE(Until([dlg] { return !dlg->isFliping(); }));
    EXPECT_FALSE(dlg->front());
    EXPECT_TRUE(textFace->ActiveSelf());
    EXPECT_FALSE(heroFace->ActiveSelf());
    // The text face stops at the rotation the hero face started from, so the player sees it
    // straight on.
    EXPECT_LT(eng::Quaternion::Angle(before, textFace->transform().LocalRotation()), 0.01f);
    // No second flip ran after the refused press.
    Run(0.6);
    // A second flip that was kept for later would have turned the card to the front again within
    // this time.
    EXPECT_FALSE(dlg->front());
}

TEST(HeroPreviewFlip, TheEasingIsASineOfTheShareOfAHalfAndTheTurnIsANormalisedLerp) {
    EXPECT_FLOAT_EQ(CardFlip::Ease(0), 0.0f);
    // A point between the ends: sin(pi/4) is about 0.707, so an easing that merely hit 0 and 1 in
    // a straight line would fail.
    EXPECT_NEAR(CardFlip::Ease(0.125f), std::sin(3.14159265f / 4), 1e-5);
    EXPECT_FLOAT_EQ(CardFlip::Ease(1.0f), 1.0f);
    const eng::Quaternion a{};
    const eng::Quaternion b = eng::Quaternion::AngleAxis(90, {0, 1, 0});
    const eng::Quaternion m = CardFlip::Nlerp(a, b, 0.5f);
    // Without the normalising the halfway value would be too short: the two quaternions stand 45
    // degrees apart, and the middle of the line between them has the length cos(22.5°), about
    // 0.924, whose square is 0.854.
    EXPECT_NEAR(m.x * m.x + m.y * m.y + m.z * m.z + m.w * m.w, 1.0f, 1e-5);
    // At one half the result lies exactly between both rotations, 45 of 90 degrees. At other
    // shares a normalised lerp strays a little from an even turn, so the middle is the point to
    // test.
    EXPECT_NEAR(eng::Quaternion::Angle(a, m), 45.0f, 0.01f);
}

}  // namespace
}  // namespace wendle::test
