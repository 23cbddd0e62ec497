// The equipment list rows: the candidate row's level line, wearer icon and shared click handler; the part slot
// drawn without star or level and its red dot kept by an emptying; the exclusive attribute line's three forms;
// and the skill row greyed while not selected yet still reporting clicks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/TalentData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroSpecialEquipAttrData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialAttrItem.h"
#include "heroes/ui/equipment/UIHeroEquipSpecialSkillItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenPart.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

using K = eng::WidgetKind;

// 3001 a free Gold part 1 of suit 1 at level 3 star 12; 3002 a part 2 worn by hero 501 (type 6010).
class EquipmentRowsTest : public EquipmentUiTest {
protected:
    // Hero 501 has to exist for the candidate row test, which looks the wearer of 3002 up in
    // HeroMgr and compares its small icon.
    EquipmentRowsTest() {
        GiveHeroes({{501, 6010, 30, 2, 0}});
        GivePieces({Record(3001, 911, 3, 12, 0), Record(3002, 912, 2, 0, 501)});
    }
    // The click handler is static and shared by all rows, and a test's handler captures that
    // test's local vector by reference. Clearing it here keeps it from outliving the vector, even
    // when a failed ASSERT leaves the test early.
    ~EquipmentRowsTest() override { UIHeroEquipStrengthenItem::ClickAction() = nullptr; }

    /// A row of `type` at "Root/Row" with the children it binds by name.
    template <class T>
    T* Row(const std::string& type, std::vector<eng::WidgetRow> children) {
        // The row comes first and its children follow with "Row/" put before their names, so
        // "imgTypeFram/imgType" becomes "Row/imgTypeFram/imgType". The children are taken by value
        // because they are renamed and then moved from.
        std::vector<eng::WidgetRow> widgets{{"Row", K::Registered, type}};
        for (eng::WidgetRow& c : children) {
            c.name = "Row/" + c.name;
            widgets.push_back(std::move(c));
        }
        eng::SceneObject* root = Build("Root", widgets);
        T* row = root && root->FindChild("Row") ? root->FindChild("Row")->GetComponent<T>() : nullptr;
        // An EXPECT, because ASSERT can only be used in functions returning void. The caller gets
        // null and must stop with its own ASSERT.
        EXPECT_NE(row, nullptr) << type;
        return row;
    }
};

TEST_F(EquipmentRowsTest, TheCandidateRowShowsTheLevelAndTheWearerAndReportsItsPieceToTheSharedHandler) {
    auto* row =
        Row<UIHeroEquipStrengthenItem>("UIHeroEquipStrengthenItem", {{"goEquip", K::Registered, "HeroEquipItem"},
                                                                     {"txtLevel", K::Txt, {}},
                                                                     {"imgTypeFram", K::Go, {}},
                                                                     {"imgTypeFram/imgType", K::Img, {}}});
    ASSERT_NE(row, nullptr);
    // Two names differ from their fields: imgTypeFram is bound as _goHero and the imgType below it
    // as _goHeroIcon.
    ASSERT_TRUE(row->_equipItem && row->_txtLevel && row->_goHero && row->_goHeroIcon) << "bound by name";
    std::vector<int64_t> clicked;
    // The handler is set once for both pieces, so the row itself must pass on the id of the piece
    // it shows at the moment of the click.
    UIHeroEquipStrengthenItem::ClickAction() = [&](int64_t id) { clicked.push_back(id); };

    row->Show(Piece(3002));
    EXPECT_EQ(TextOf(row->_txtLevel.get()), "T:hero_equip_text_54");
    EXPECT_TRUE(Shown(row->_goHero.get()));
    const auto wearer = HeroMgr::Instance()->GetHeroData(501);
    ASSERT_NE(wearer, nullptr);
    EXPECT_EQ(Sprite(row->_goHeroIcon.get()), wearer->SmallIcon());
    row->_equipItem->IconClick();

    // The same row is shown again without being rebuilt, as a reused list row would be. The wearer
    // icon of 3002 must go, and the next click must report 3001, not the earlier piece.
    row->Show(Piece(3001));
    EXPECT_FALSE(Shown(row->_goHero.get())) << "a free piece has no wearer";
    row->_equipItem->IconClick();
    EXPECT_EQ(clicked, (std::vector<int64_t>{3002, 3001}));

    // With the handler cleared, a click has to be ignored; calling an empty std::function would
    // throw.
    UIHeroEquipStrengthenItem::ClickAction() = nullptr;
    row->_equipItem->IconClick();
    EXPECT_EQ(clicked.size(), 2U) << "no handler: nothing reported";
}

TEST_F(EquipmentRowsTest, ThePartSlotDrawsThePieceBareAndItsRedDotOnlyFollowsSetRed) {
    auto* part =
        Row<UIHeroEquipStrengthenPart>("UIHeroEquipStrengthenPart", {{"goEquip", K::Registered, "HeroEquipItem"},
                                                                     {"txtName", K::Txt, {}},
                                                                     {"txtPart", K::Txt, {}},
                                                                     {"goRedDot", K::Registered, "RedDotCom"}});
    ASSERT_NE(part, nullptr);
    // The child txtPart is bound as _txtOherInfo, the info line that SetOtherInfo fills.
    ASSERT_TRUE(part->_equipItem && part->_txtName && part->_txtOherInfo && part->_redDotCom);
    RedDotCom* red = part->_redDotCom.get();

    // The count and the info line are set before the piece on purpose. SetEquipData must empty the
    // info text but leave the red dot's count at 2, and the opposite order would show neither.
    part->SetRed(2);
    part->SetOtherInfo("info");
    part->SetEquipData(Piece(3001));
    EXPECT_TRUE(part->IsHaveEquip());
    EXPECT_TRUE(Shown(part->_equipItem.get()));
    EXPECT_FALSE(Shown(part->_equipItem->_imgStarBg.get())) << "star 12, yet no badge";
    EXPECT_EQ(TextOf(part->_equipItem->_txtLevel.get()), "") << "level 3, yet no level";
    EXPECT_EQ(TextOf(part->_txtName.get()), Piece(3001)->Name());
    EXPECT_EQ(TextOf(part->_txtOherInfo.get()), "") << "a new piece empties the info line";
    EXPECT_EQ(red->redNum, 2) << "unbound, the dot keeps the count last given";

    // A null piece empties the slot: IsHaveEquip turns false, the cell is hidden and the name is
    // cleared.
    part->SetEquipData(nullptr);
    EXPECT_FALSE(part->IsHaveEquip());
    EXPECT_FALSE(Shown(part->_equipItem.get()));
    EXPECT_EQ(TextOf(part->_txtName.get()), "");
    part->SetRed(0);
    EXPECT_EQ(red->redNum, 0);
}

TEST_F(EquipmentRowsTest, TheExclusiveAttributeLineShowsTheNextValueOnlyWhenItDiffers) {
    auto* line = BuildOne<UIHeroEquipSpecialAttrItem>("UIHeroEquipSpecialAttrItem");
    ASSERT_NE(line, nullptr);
    // Makes one attribute record from its ability, level, current value and next value.
    auto attr = [](int32_t ability, int32_t level, float cur, float next) {
        auto a = std::make_shared<HeroSpecialEquipAttrData>();
        a->SetAbilityId(ability);
        a->Level = level;
        a->CurValue = cur;
        a->NextValue = next;
        return a;
    };
    // Two inputs hide the whole line: no record at all, and a record with ability 0 even though
    // its level and values are filled.
    line->SetShowData(nullptr);
    EXPECT_FALSE(Shown(line));
    line->SetShowData(attr(0, 2, 1, 2));
    EXPECT_FALSE(Shown(line)) << "no effect";

    const auto changing = attr(2, 2, 10, 20);
    line->SetShowData(changing);
    // The line was hidden by the two records before, so this also checks that a usable record
    // brings it back.
    EXPECT_TRUE(Shown(line));
    EXPECT_EQ(TextOf(line->txtAttrLabel.get()), changing->AttrLabel());
    EXPECT_EQ(TextOf(line->txtAttrValue.get()), changing->CurValueStr());
    EXPECT_TRUE(Shown(line->txtAttrAdd.get()));
    EXPECT_EQ(TextOf(line->txtAttrAdd.get()), ">" + changing->NextValueStr());
    // Guards the case itself: the ">" part is expected only because the two texts differ, so 10
    // and 20 must not be formatted alike.
    EXPECT_NE(changing->CurValueStr(), changing->NextValueStr());

    line->SetShowData(attr(2, 2, 10, 10));
    EXPECT_FALSE(Shown(line->txtAttrAdd.get())) << "equal texts: no \">\"";

    // Level 0 means not activated yet. The main value is then the next one (20) instead of the
    // current one (10), and no ">" part appears although the two differ.
    const auto inactive = attr(2, 0, 10, 20);
    line->SetShowData(inactive);
    EXPECT_FALSE(Shown(line->txtAttrAdd.get()));
    EXPECT_EQ(TextOf(line->txtAttrValue.get()), inactive->NextValueStr()) << "before activation: what it gives";
}

TEST_F(EquipmentRowsTest, ASkillRowIsGreyedUntilSelectedAndStillReportsItsIndex) {
    eng::WidgetRow widgetRow{"Skill", K::Registered, "UIHeroEquipSpecialSkillItem", {"GrayGraphics"}};
    // This row's references are given as layout values instead of being found by child name. The
    // paths start below the root, so "Skill" is the row's own object, which carries the
    // GrayGraphics.
    widgetRow.values = {{"gray", eng::LayoutValue::String("Skill")},
                        {"btnSelect", eng::LayoutValue::String("Skill/btnSelect")}};
    eng::SceneObject* root = Build("RootSkill", {widgetRow, {"Skill/btnSelect", K::Btn, {}}});
    auto* row = root ? root->FindChild("Skill")->GetComponent<UIHeroEquipSpecialSkillItem>() : nullptr;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btnSelect && row->gray);
    std::vector<int32_t> picked;
    auto talent = std::make_shared<TalentData>(nullptr, 2);
    // Index 3 is what a click must report. The row is grey here, yet its button has to stay
    // clickable.
    row->SetShowData(
        talent, false, [&](int32_t i) { picked.push_back(i); }, 3, false);
    EXPECT_TRUE(row->gray->IsGray());
    EXPECT_EQ(TextOf(row->txtName.get()), talent->Name() + "(T:campaign_text_152)");
    ASSERT_TRUE(ui.Click("RootSkill/Skill/btnSelect"));
    // The second call gives a new handler and index 1. The 100 it adds tells the handlers apart:
    // the click must yield 101, while a handler left from the first call would add a plain number.
    row->SetShowData(
        talent, true, [&](int32_t i) { picked.push_back(i + 100); }, 1, true);
    EXPECT_FALSE(row->gray->IsGray());
    ASSERT_TRUE(ui.Click("RootSkill/Skill/btnSelect"));
    EXPECT_EQ(picked, (std::vector<int32_t>{3, 101}));
}

}  // namespace
}  // namespace wendle::test
