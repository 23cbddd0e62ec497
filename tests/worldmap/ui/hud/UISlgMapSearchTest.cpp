// The world map's search panel against the local server: the kinds from the tables, the level picker's start, the
// request, the answer's cells visited in a cycle, the empty answer and the mask that passes a tap on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPresser.h"
#include "net/GameConnector.h"
#include "support/ButtonPress.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UICommonSlider.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/hud/UISlgMapSearch.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;
using Type = UISlgMapSearch::ESearchType;

// Three fields of resource kind 1, then five monsters of group 1 and a group-3 row that is never searched.
constexpr const char* kResources = R"({"slg_resource":{
  "1":{"id":1,"type":1,"lv":1,"extraData":{"name":"res_food","icon":"icon_food"}},
  "2":{"id":2,"type":1,"lv":2,"extraData":{"name":"res_food","icon":"icon_food"}},
  "3":{"id":3,"type":1,"lv":3,"extraData":{"name":"res_food","icon":"icon_food"}}}})";
// Group 1 has the levels 1 to 5, from which the panel is expected to offer 5 levels. The group 3
// row is there to show that it adds no third kind.
constexpr const char* kEnemies = R"({"slg_map_enemy":{
  "11":{"id":11,"group":1,"lv":1},"12":{"id":12,"group":1,"lv":2},"13":{"id":13,"group":1,"lv":3},
  "14":{"id":14,"group":1,"lv":4},"15":{"id":15,"group":1,"lv":5},"16":{"id":16,"group":3,"lv":1}}})";

class UISlgMapSearchTest : public HudFixture {
protected:
    // The tables go in after the login and before a test opens the panel, which builds its kinds
    // from them.
    void SetUp() override {
        HudFixture::SetUp();
        ASSERT_NE(hud, nullptr);
        AddTable<JCSlgResource>(kResources);
        AddTable<JCSlgMapEnemy>(kEnemies);
    }
    /// The own city's passed monster level, set once the map's state reply (which rewrites the own city) is in.
    void PassedMonsterLevel(int32_t level) {
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgState"); }));
        // Works on a copy and writes it back whole, so the other values from the server's reply
        // are kept.
        auto city = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        city.passedMonsterLevel = level;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(city);
    }
    /// Presses the HUD's search button and waits for the panel.
    UISlgMapSearch* OpenSearch() {
        UiDriver ui(h);
        EXPECT_TRUE(ui.Click("btnSearch"));
        // The result of the wait is not checked here. If the panel never came up, the null
        // instance is returned and the caller's check reports it.
        h.RunUntil([] { return UISlgMapSearch::Instance() && UISlgMapSearch::Instance()->IsShow(); }, 10);
        return UISlgMapSearch::Instance();
    }
    /// Where the camera stands once a jump to grid cell `cell` has moved it.
    [[nodiscard]] eng::Vector3 CameraOn(eng::Vector2Int cell) const {
        // Grid cells count from 0 and the tilemap from -250, so grid cell (250, 250) is tilemap
        // cell (0, 0).
        const eng::Vector3 c = tiles->tilemap->GetCellCenterWorld({cell.x - 250, cell.y - 250, 0});
        // A jump puts the camera half a unit right of the cell's centre and a quarter above it.
        // The z is a filler that Near does not compare.
        return {c.x + 0.5F, c.y + 0.25F, 0};
    }
    [[nodiscard]] eng::Vector3 Camera() const { return tiles->mainCamera->transform().position(); }
    // Compares x and y within a thousandth, because the positions are computed floats, and leaves
    // the camera's depth out.
    static bool Near(eng::Vector3 a, eng::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-3F && std::abs(a.y - b.y) < 1e-3F;
    }
    // Waits until no search is pending. It is true at once if none was sent, so it belongs after
    // the press on the search button.
    bool Answered() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.slgSearch"); });
    }

    // Stays null until a test binds the map; the camera helpers read through it and may be used
    // only after that.
    TileSelectionController* tiles = nullptr;
};

TEST_F(UISlgMapSearchTest, ResourceKindsComeFirstThenMonsterKindsWithTheirLevelCounts) {
    UISlgMapSearch* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->GetLayer(), &CUILayer::FREE_UI);
    const auto& kinds = search->SearchItemDatas();
    // The three resource rows share one kind and the five group 1 rows another, so eight rows give
    // two entries.
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].searchType, Type::R5);
    EXPECT_EQ(kinds[0].maxLevel, 3);
    EXPECT_EQ(kinds[0].icon, "icon_food");
    EXPECT_EQ(kinds[0].iconPath, UISlgMapSearch::kResourceIconPath);
    // Compared through the same lookup, because the fixture's texts echo their keys and are not
    // real names.
    EXPECT_EQ(kinds[0].name, Localization::GetText("res_food"));
    EXPECT_EQ(kinds[1].searchType, Type::Monster);
    EXPECT_EQ(kinds[1].maxLevel, 5);
    EXPECT_EQ(kinds[1].icon, "yg_a_08");
    EXPECT_EQ(kinds[1].iconPath, UISlgMapSearch::kMonsterIconPath);
    EXPECT_EQ(kinds[1].name, Localization::GetText("slg_map_text_97"));
    EXPECT_EQ(search->ListItem().size(), 2u);
    EXPECT_EQ(search->_tabResGroup->Btns().size(), 2u) << "the template is no tab of the group";
    EXPECT_EQ(search->_tabResGroup->CurIndex(), 0);
    EXPECT_TRUE(Shown(search->_btnSearch));
    EXPECT_FALSE(Shown(search->_btnNext));
    ASSERT_NE(search->_selectCom->ShowData(), nullptr);
    // The picker takes its maximum from the selected tab, here the resource kind with 3 levels.
    EXPECT_EQ(search->_selectCom->ShowData()->max, 3);
    EXPECT_EQ(search->SelectLevel(), 1);
}

TEST_F(UISlgMapSearchTest, TheSearchSendsKindAndLevelAndTheAnswerIsVisitedInACycle) {
    // The map is bound before the search, since the answer itself moves the camera to the first
    // cell.
    tiles = InstantiateBoundSlgMap();
    ASSERT_NE(tiles, nullptr);
    UISlgMapSearch* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    UiDriver ui(h);
    // The HUD has a btnSearch as well, so the path names the panel.
    ASSERT_TRUE(ui.Click("UISlgMapSearch/btnSearch"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.slgSearch") == 1; }));
    EXPECT_EQ(net.Body("game.slgSearch"), R"({"type":1,"lev":1})");
    ASSERT_TRUE(net.Pump([&] { return !search->SearchPos().empty(); }));
    // Each number is a cell packed as y * 500 + x: 250 * 500 + 250 = 125250, 10 * 500 + 20 = 5020
    // and 499 * 500 + 499 = 249999.
    EXPECT_EQ(search->SearchPos(), (std::vector<int32_t>{125250, 5020, 249999}));
    EXPECT_TRUE(Near(Camera(), CameraOn({250, 250}))) << "the answer visits its first cell";
    EXPECT_FALSE(Shown(search->_btnSearch));
    EXPECT_TRUE(Shown(search->_btnNext));
    // The answer has already visited the first cell, so three presses reach the second, the third
    // and then the first again.
    const eng::Vector2Int next[] = {{20, 10}, {499, 499}, {250, 250}};
    for (const eng::Vector2Int cell : next) {
        ASSERT_TRUE(ui.Click("UISlgMapSearch/btnNext"));
        EXPECT_TRUE(Near(Camera(), CameraOn(cell))) << cell.x << ", " << cell.y;
    }
}

TEST_F(UISlgMapSearchTest, AnEmptyAnswerShowsItsMessageAndARefusalKeepsTheSearchState) {
    UISlgMapSearch* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    UiDriver ui(h);
    // The scenario answers the searches in turn with three cells, none and a refusal, so the order
    // of the three presses decides what each one meets.
    ASSERT_TRUE(ui.Click("UISlgMapSearch/btnSearch"));  // the first answer: three cells
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(net.Pump([&] { return !search->SearchPos().empty(); }));
    // Changing the level returns to the search state.
    search->_selectCom->SetInputInfo(2);
    search->_selectCom->Show(search->_selectCom->ShowData());
    // The next search needs this button back, because the found cells had replaced it with the
    // next button.
    ASSERT_TRUE(Shown(search->_btnSearch));
    ASSERT_TRUE(ui.Click("UISlgMapSearch/btnSearch"));  // the second: none
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(net.Pump([] {
        for (const auto& item : PopupMessages()) {
            if (item.first == Localization::GetText("ui_slg_bookmark_4") && item.second == EMessageTipsStyle::IDLE) {
                return true;
            }
        }
        return false;
    }));
    // The empty answer also clears the three cells of the first search, so no old result can be
    // visited.
    EXPECT_TRUE(search->SearchPos().empty());
    EXPECT_TRUE(Shown(search->_btnSearch));
    ASSERT_TRUE(ui.Click("UISlgMapSearch/btnSearch"));  // the third: refused with code 7
    ASSERT_TRUE(Answered());
    // The reply has come in; one more frame lets the panel act on it before its buttons are read.
    h.Frame();
    EXPECT_TRUE(Shown(search->_btnSearch));
    EXPECT_FALSE(Shown(search->_btnNext));
}

TEST_F(UISlgMapSearchTest, TheMonsterPickerStartsFromThePassedLevelUnclampedAndAtLeastOne) {
    struct Case {
        int32_t passed;
        int64_t start;
    };
    // The table ends at level 5. A passed level of 0 is raised to 1, 4 is taken as it is, and 7 is
    // kept although it is above the maximum.
    for (const Case c : {Case{0, 1}, Case{4, 4}, Case{7, 7}}) {
        SCOPED_TRACE(c.passed);
        // Set before the panel opens and the tab is pressed, since the picker's start is taken
        // from the city then.
        PassedMonsterLevel(c.passed);
        UISlgMapSearch* search = OpenSearch();
        ASSERT_NE(search, nullptr);
        UiDriver ui(h);
        // Index 1 is the monster kind, after the single resource kind.
        ASSERT_TRUE(PressTab(ui, search->_tabResGroup, 1));
        ASSERT_EQ(search->_tabResGroup->CurIndex(), 1);
        ASSERT_NE(search->_selectCom->ShowData(), nullptr);
        EXPECT_EQ(search->_selectCom->ShowData()->deafultValue, c.start) << "not clamped to the table's levels";
        EXPECT_EQ(search->_selectCom->ShowData()->max, 5);
        // Closes the panel so that the next round opens it again with a new passed level. It comes
        // back with the monster tab already chosen.
        search->Close();
        h.Frame();
    }
}

TEST_F(UISlgMapSearchTest, ACachedPanelKeepsItsTabAndTheMonsterKindStartsFromThePassedLevelAgain) {
    PassedMonsterLevel(2);
    UISlgMapSearch* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    UiDriver ui(h);
    ASSERT_TRUE(PressTab(ui, search->_tabResGroup, 1));
    search->Close();
    h.Frame();
    // Changed while the panel is closed. The 3 expected below shows that the start is read again
    // at reopening and is not the 2 from before.
    PassedMonsterLevel(3);
    ASSERT_EQ(OpenSearch(), search) << "kept by the dialog manager";
    EXPECT_EQ(search->_tabResGroup->CurIndex(), 1);
    EXPECT_EQ(search->_selectCom->ShowData()->deafultValue, 3);
    // Still one widget per kind; building them again on reopening would give four.
    EXPECT_EQ(search->ListItem().size(), 2u) << "the tab widgets are reused";
}

// The mask's pass-through from a tap on it at the mail button's place (the mask lies on the free layer, which this
// client hit-tests below the main face, so the tap is handed to the mask as the event system would).
TEST_F(UISlgMapSearchTest, ATapOnTheMaskOverAHudButtonClosesThePanelAndPressesTheButton) {
    UISlgMapSearch* search = OpenSearch();
    ASSERT_NE(search, nullptr);
    eng::SceneObject* mask = search->_imgMask;
    ASSERT_NE(mask, nullptr);
    auto* events = mask->GetComponent<ExecuteUIEvents>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->contentObj.get(), search->rootContent);
    ASSERT_NE(hud->BtnEmail(), nullptr);
    eng::PointerEventData tap(eng::EventSystem::Current());
    // The tap lies at the centre of the mail button while the object it hit is the mask, as when a
    // player taps the button through the open panel.
    tap.position = eng::UiPresser::Centre(hud->BtnEmail()->GameObject());
    tap.pointerCurrentRaycast.gameObject = mask;
    // Remembered so that the last name can be told from one already in the list before the tap.
    const size_t opened = dialogs->opened.size();
    events->OnPointerClick(tap);
    h.Frame();
    EXPECT_FALSE(search->IsShow()) << "closed";
    EXPECT_EQ(UISlgMapSearch::Instance(), search) << "kept cached";
    ASSERT_GT(dialogs->opened.size(), opened);
    // The mail dialog is not among those the fixture really opens, so the press is seen as a
    // recorded name.
    EXPECT_EQ(dialogs->opened.back(), "UIHallMail") << "the mail button was pressed";
}

}  // namespace
}  // namespace wendle::test
