// The cost line: its amount colours, the owned-over-needed form and its info button.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "player/items/ItemsTestSupport.h"
#include "support/ports/FakeBagMgr.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/PopItemSeen.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UICommonEquipItem.h"
#include "ui/shared/UICommonRewardIcon.h"

namespace wendle::test {
namespace {

// Fills only the three fields most rows need; tests that depend on quality or level set them on
// the returned row.
JCItemData Row(EType type, int32_t id, int64_t number) {
    JCItemData r;
    r.type = static_cast<int32_t>(type);
    r.id = id;
    r.number = number;
    return r;
}

// Compares the colour channels exactly and leaves alpha out.
bool Red(const eng::Text& t) { return t.color().r == 1 && t.color().g == 0 && t.color().b == 0; }

// Builds one layout with four cost and reward widgets, over a fake bag and a one-entry prop table,
// and hands each widget to the tests as a pointer.
class ResItemTest : public PopupTest {
protected:
    ResItemTest() {
        // Item 100 is the ordinary prop of these tests, entered with quality 2. The id 9025 used
        // for equipment is not added here.
        AddPropTable(R"("100": {"id": 100, "type": 2, "quality": 2})");
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        // The names listed here serve twice: UILink finds the widgets by them, and the click paths
        // start with "Costs/" and the same name.
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Costs",
                                  {{"ResItem", eng::WidgetKind::Registered, "ResItem"},
                                   {"UICommonEquipItem", eng::WidgetKind::Registered, "UICommonEquipItem"},
                                   {"UICommonProp", eng::WidgetKind::Registered, "UICommonProp"},
                                   {"UICommonRewardIcon", eng::WidgetKind::Registered, "UICommonRewardIcon"}},
                                  UILink::SynthesisOptions()),
            o, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // A failed build or a missing widget leaves null pointers instead of crashing the
        // constructor; the tests assert on the widget they use.
        UILink* link = root ? root->GetComponent<UILink>() : nullptr;
        item = link ? link->Get<ResItem>("ResItem") : nullptr;
        equip = link ? link->Get<UICommonEquipItem>("UICommonEquipItem") : nullptr;
        prop = link ? link->Get<UICommonProp>("UICommonProp") : nullptr;
        icon = link ? link->Get<UICommonRewardIcon>("UICommonRewardIcon") : nullptr;
    }
    /// The rows the item pop-up shows after a tap; 0 when it did not open.
    size_t Opened() { return TakePopItem(h).rows.size(); }

    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    eng::test::UiDriver ui{h};
    ResItem* item = nullptr;
    UICommonEquipItem* equip = nullptr;
    UICommonProp* prop = nullptr;
    UICommonRewardIcon* icon = nullptr;
};

TEST_F(ResItemTest, ANegativeAmountIsRedUnlessTheEnoughTestDecides) {
    ASSERT_NE(item, nullptr);
    struct Case {
        int64_t number;
        bool check;
        int64_t owned;
        bool red;
    };
    // Without the check the sign alone decides, so -5 is red and 5 is not. With it, red means
    // fewer owned than needed: 0 covers -5, 0 falls short of 5, and 10 covers 5.
    for (const Case c : {Case{-5, false, 0, true}, Case{5, false, 0, false}, Case{-5, true, 0, false},
                         Case{5, true, 0, true}, Case{5, true, 10, false}}) {
        bag->owned[EType::TYPE_CREDIT] = c.owned;
        JCItemData row = Row(EType::TYPE_CREDIT, 0, c.number);
        item->SetData(row, c.check);
        EXPECT_EQ(Red(*item->_txtNum), c.red) << c.number << " " << c.check << " " << c.owned;
    }
}

TEST_F(ResItemTest, OwnedOverNeededIsRedWhenShort) {
    ASSERT_NE(item, nullptr);
    // The bag is keyed by type here, so the 320 stands for the whole item type and not for id 100
    // alone.
    bag->owned[EType::TYPE_ITEM] = 320;
    JCItemData row = Row(EType::TYPE_ITEM, 100, 500);
    item->SetPropAndBagData(row);
    EXPECT_EQ(item->_txtNum->text(), "320/500");
    // 320 is less than 500, and this form needs no separate check flag to turn red.
    EXPECT_TRUE(Red(*item->_txtNum));
    EXPECT_FALSE(item->_imgIcon->GameObject().ActiveSelf());
}

TEST_F(ResItemTest, TheInfoButtonOpensTheRowsUnlessTurnedOff) {
    ASSERT_NE(item, nullptr);
    JCItemData row = Row(EType::TYPE_CREDIT, 0, 5);
    item->SetData(row, false);
    item->SetShowDesc(false);
    // The click itself still succeeds: turning the description off leaves the button in place and
    // only keeps the pop-up from opening.
    ASSERT_TRUE(ui.Click("Costs/ResItem/_btnInfo"));
    EXPECT_EQ(Opened(), 0u);
    item->SetShowDesc(true);
    ASSERT_TRUE(ui.Click("Costs/ResItem/_btnInfo"));
    // The cost line opens two rows, whereas the picture button tested further down opens one.
    EXPECT_EQ(Opened(), 2u);
}

TEST_F(ResItemTest, AnEquipmentTypeShowsItsQualityAndLevelPicture) {
    ASSERT_NE(equip, nullptr);
    JCItemData row = Row(EType::TYPE_HERO_EQUIP, 9025, 1);
    // Quality and level go into the picture name as two digits each, so 2 and 3 end it with
    // "_02_03". The level text uses the plain number.
    row.quality = 2;
    row.lev = 3;
    equip->SetReward(row);
    const auto* helper = equip->_imgTypeIcon->GetComponent<ImageRefHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->ResName(), "ccbpng_proptype_02_03");
    EXPECT_EQ(helper->DefaultRoot(), UICommonEquipItem::kTypeIconRoot);
    EXPECT_EQ(equip->_txtLevel->text(), "lv.3");
}

TEST_F(ResItemTest, APictureButtonOpensNothingWithoutARowElseTheNameAndDescription) {
    ASSERT_NE(prop, nullptr);
    // No row has been set yet, so the button has nothing to describe.
    ASSERT_TRUE(ui.Click("Costs/UICommonProp/_btnDesc"));
    EXPECT_EQ(Opened(), 0u);
    prop->SetConfig(Row(EType::TYPE_CREDIT, 0, 5));
    ASSERT_TRUE(ui.Click("Costs/UICommonProp/_btnDesc"));
    EXPECT_EQ(Opened(), 1u);
}

TEST_F(ResItemTest, AnEquipmentBoxWithoutItsViewShowsOnlyTheCount) {
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->_equipItem.get(), nullptr);  // the view is optional; this layout has none
    // The row has the plain item type, yet 9025 is handled as an equipment box. With no equipment
    // view to fill, the icon and the background are hidden and the count is left, with 15000
    // shortened to "15K".
    JCItemData row = Row(EType::TYPE_ITEM, 9025, 15000);
    row.quality = 3;
    // The last argument decides whether the touch button is active: true here, false in the second
    // call.
    icon->SetReward(row, false, true);
    EXPECT_EQ(icon->_txtCount->text(), "15K");
    EXPECT_FALSE(icon->_imgIcon->GameObject().ActiveSelf());
    EXPECT_FALSE(icon->_imgBackground->GameObject().ActiveSelf());
    EXPECT_TRUE(icon->_btnTouch->GameObject().ActiveSelf());

    // The same widget is reused for an ordinary prop, so the icon and background hidden above have
    // to come back.
    row.id = 100;
    icon->SetReward(row, false, false);
    EXPECT_TRUE(icon->_imgIcon->GameObject().ActiveSelf());
    EXPECT_TRUE(icon->_imgBackground->GameObject().ActiveSelf());
    // The background follows the row's quality of 3, not the 2 that the prop table holds for item
    // 100.
    EXPECT_EQ(icon->_imgBackground->GetComponent<ImageRefHelper>()->ResName(), "pz_icon_03");
    EXPECT_FALSE(icon->_btnTouch->GameObject().ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
