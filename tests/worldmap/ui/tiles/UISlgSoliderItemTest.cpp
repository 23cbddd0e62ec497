// The world map's soldier cell: its texts and pictures from one soldier row and a count.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/tables/SlgUnitTables.gen.h"
#include "worldmap/ui/tiles/UISlgSoliderItem.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Builds the soldier cell from its own widget rows, fills it with SetInfo and reads back the
// texts, sprite names and sprite roots. Cell returns null when the layout or component can't be
// made, so the tests assert on it before use. Row makes the soldier record in memory, which means
// no config table has to be loaded first.
class UISlgSoliderItemTest : public WorldMapUiTest {
protected:
    UISlgSoliderItem* Cell() {
        eng::SceneObject* root = Build("Host", UISlgSoliderItem::Widgets("UISlgSoliderItem", false));
        eng::SceneObject* cell = root ? root->FindChild("UISlgSoliderItem") : nullptr;
        return cell ? cell->GetComponent<UISlgSoliderItem>() : nullptr;
    }
    // A missing image or helper gives an empty string instead of a crash, so the comparison
    // reports the failure.
    static std::string SpriteRoot(const eng::Image* img) {
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->DefaultRoot() : "";
    }
    static JCSlgSoldierData Row(int32_t id, int32_t type, int32_t level) {
        JCSlgSoldierData row;
        row.id = id;
        row.type = type;
        row.level = level;
        row.name = "soldier_name_" + std::to_string(id);
        return row;
    }
};

TEST_F(UISlgSoliderItemTest, ARowAndACountFillEveryWidget) {
    UISlgSoliderItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    JCSlgSoldierData row = Row(101, 1, 3);
    cell->SetInfo(row, 250);
    ASSERT_TRUE(cell->txtlv && cell->txtNum && cell->txtName);
    EXPECT_EQ(cell->txtlv->text(), "Lv.3");
    EXPECT_EQ(cell->txtNum->text(), "250");
    EXPECT_EQ(cell->txtName->text(), row.Name()) << "the row's localized name as it is";
    EXPECT_EQ(Sprite(cell->imgIcon.get()), "LG_SLD_NAME_101.png");
    EXPECT_EQ(SpriteRoot(cell->imgIcon.get()), UISlgSoliderItem::IconRoot);
    EXPECT_EQ(Sprite(cell->imgIconBG.get()), "slg_bg_03a");
    EXPECT_EQ(Sprite(cell->imgRight.get()), "slg_bg_03a") << "the frame takes the background's picture";
    EXPECT_EQ(SpriteRoot(cell->imgRight.get()), UISlgSoliderItem::IconRoot);
    EXPECT_EQ(Sprite(cell->imgIconType.get()), "slg_wuqizhongxin_tanke_cb");
    EXPECT_EQ(SpriteRoot(cell->imgIconType.get()), UISlgSoliderItem::TypeIconRoot);
}

TEST_F(UISlgSoliderItemTest, TheLevelBackgroundKeepsItsZeroAndTheIconNamesTheRow) {
    UISlgSoliderItem* cell = Cell();
    ASSERT_NE(cell, nullptr);
    JCSlgSoldierData row = Row(307, 3, 10);
    cell->SetInfo(row, 0);
    // The zero is a fixed part of the name and not padding to two digits: level 3 gives 03 and
    // level 10 gives 010.
    EXPECT_EQ(Sprite(cell->imgIconBG.get()), "slg_bg_010a");
    // Icon returns the bare name, while the sprite set on the widget ends in .png, as row 101
    // shows.
    EXPECT_EQ(UISlgSoliderItem::Icon(row), "LG_SLD_NAME_307");
    EXPECT_EQ(Sprite(cell->imgIconType.get()), "slg_wuqizhongxin_feiji_cb");
    // A count of zero is written out and not left blank.
    EXPECT_EQ(cell->txtNum->text(), "0");
}

}  // namespace
}  // namespace wendle::test
