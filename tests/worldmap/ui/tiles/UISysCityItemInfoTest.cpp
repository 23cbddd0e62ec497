// The system-city row: its position and distance from the alliance leader, its level's picture, the declared-war
// tip, the jump that closes the occupation screens, and a row whose layout has no jump button or tip.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/ui/Button.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "support/EventTap.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/tiles/UISysCityItemInfo.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

// Fills a system-city row through SetData and checks what it shows and which events its jump
// button sends. FullRow builds a layout in memory with the button and the tip bound to their
// fields, while the last test loads a layout that has neither. City makes the record, whose
// coordinates may be cut short on purpose. The same row is filled several times, so each SetData
// has to replace what the one before it left behind.
class UISysCityItemInfoTest : public WorldMapUiTest {
protected:
    // The distance text is built from this format, which turns 5 into "5 km".
    UISysCityItemInfoTest() { texts.texts["slg_march_text_36"] = "{0} km"; }

    /// A row with a jump button and a declared-war tip.
    UISysCityItemInfo* FullRow() {
        using K = eng::WidgetKind;
        eng::WidgetRow row{"goRow", K::Registered, "UISysCityItemInfo"};
        // The values bind the row's fields to the other two widgets by their path, so the paths
        // must match the names given to Build.
        row.values = {{"_btnJump", eng::LayoutValue::String("goRow/btnJump")},
                      {"_declareTip", eng::LayoutValue::String("goRow/goTip")}};
        eng::SceneObject* root = Build("Rows", {row, {"goRow/btnJump", K::Btn, {}}, {"goRow/goTip", K::Go, {}}});
        return root ? root->FindChild("goRow")->GetComponent<UISysCityItemInfo>() : nullptr;
    }
    static JCSlgSystemCityData City(std::vector<int32_t> coords, int32_t lv) {
        JCSlgSystemCityData d;
        d.id = 7;
        d.lv = lv;
        d.coords = std::move(coords);
        return d;
    }
};

TEST_F(UISysCityItemInfoTest, PositionDistanceAndPictureFollowTheCityAndTheLeader) {
    UISysCityItemInfo* row = FullRow();
    ASSERT_NE(row, nullptr);
    struct Case {
        std::vector<int32_t> coords;
        eng::Vector2Int leader;
        int32_t lv;
        const char* position;
        const char* distance;
        const char* icon;
    };
    // Distance is the straight line cut to a whole number: (3,4) from (0,0) gives 5, and (0,0)
    // from (1,1) gives 1.41, shown as 1. Levels 2 and 3 share a picture, 4 has its own, and 9 gets
    // the same one as level 1. The city at (0,0) shows that zero coordinates are a real position.
    const Case cases[] = {
        {{3, 4}, {0, 0}, 4, "(3,4)", "5 km", "slg_cz3.png"},
        {{3, 4}, {3, 4}, 2, "(3,4)", "0 km", "slg_cz2.png"},     // at the leader's own cell
        {{10, 1}, {12, 2}, 3, "(10,1)", "2 km", "slg_cz2.png"},  // 2.23 truncated
        {{0, 0}, {1, 1}, 1, "(0,0)", "1 km", "slg_cz1.png"},
        {{5}, {0, 0}, 9, "", "", "slg_cz1.png"},  // a row cut short has no position
    };
    // One row serves all cases, so the last one also shows that the texts of the case before it
    // are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        row->SetData(City(c.coords, c.lv), c.leader, false);
        EXPECT_EQ(TextOf(row->_txtPosition.get()), c.position);
        EXPECT_EQ(TextOf(row->_txtDistance.get()), c.distance);
        EXPECT_EQ(Sprite(row->_imgIcon.get()), c.icon);
        EXPECT_EQ(SpriteRoot(row->_imgIcon.get()), SLGHelpMgr::IconRoot);
    }
    // Set first and then unset on the same row, to show that the tip is hidden again and doesn't
    // just start hidden.
    row->SetData(City({1, 1}, 1), {0, 0}, true);
    EXPECT_TRUE(Shown(row->_declareTip.get()));
    row->SetData(City({1, 1}, 1), {0, 0}, false);
    EXPECT_FALSE(Shown(row->_declareTip.get()));
}

TEST_F(UISysCityItemInfoTest, TheJumpClosesTheCityDialogThenTheOthers) {
    UISysCityItemInfo* row = FullRow();
    ASSERT_NE(row, nullptr);
    // The tap must exist before the click to catch its events. Names keeps their order, which is
    // part of what is checked.
    EventTap<CEvent::CloseCityMainUI, CEvent::CloseOtherUI> tap;
    row->SetData(City({3, 4}, 2), {0, 0}, false);
    ASSERT_TRUE(ui.Click("Rows/goRow/btnJump"));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"CloseCityMainUI", "CloseOtherUI"}));

    // Without this the events of the first jump would still be in the tap and the check for none
    // would fail.
    tap.Clear();
    row->SetData(City({3}, 2), {0, 0}, false);
    ASSERT_TRUE(ui.Click("Rows/goRow/btnJump"));
    EXPECT_TRUE(tap.All().empty()) << "no position, no jump";
}

TEST_F(UISysCityItemInfoTest, ARowWithoutJumpOrTipStillFills) {
    eng::SceneObject* root = LoadLayout("UISysCityItemInfo.json");
    ASSERT_NE(root, nullptr);
    auto* row = root->GetComponent<UISysCityItemInfo>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_btnJump.get(), nullptr);
    EXPECT_EQ(row->_declareTip.get(), nullptr);
    // War is declared here although the layout has no tip, so SetData has to get past the missing
    // widget and still write the texts. The distance is that of a 6, 8, 10 triangle.
    row->SetData(City({6, 8}, 4), {0, 0}, true);
    EXPECT_EQ(TextOf(row->_txtPosition.get()), "(6,8)");
    EXPECT_EQ(TextOf(row->_txtDistance.get()), "10 km");
    row->OnJumpClick();  // nothing to press, nothing to break
}

}  // namespace
}  // namespace wendle::test
