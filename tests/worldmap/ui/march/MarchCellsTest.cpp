// The shared world-map cells: the hero cell in both forms, the soldier count row, the stamina item cell, the map
// position, the creep reward row and the reward preview.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/soldiers/SlgUnitData.h"
#include "config/items/JCItemData.gen.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/items/PropData.h"
#include "support/DebugSwitch.h"
#include "ui/shared/UIPropItem.h"
#include "worldmap/ui/march/ChooseSoldierItem.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/TiLiItemCell.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/march/UIHeroItem.h"
#include "worldmap/ui/march/UIRewardPreview.h"
#include "worldmap/ui/march/UISlgMonsterAwardCell.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

/// Hero 6015 has fifteen star steps, 6010 ten; both infantry heroes (class 6) of world-map type 2.
constexpr const char* kHeroes = R"({"hero": {
    "6015": {"id": 6015, "quality": 4, "group": 6, "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]},
    "6010": {"id": 6010, "quality": 3, "group": 7, "starCosts": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}]}}})";
// The type picks the world-map icon: 6015 has type 2 and shows slg_wuqizhongxin_bing, 6010 has
// type 1 and shows slg_wuqizhongxin_tanke_cb. A hero without a row here, such as 7000 below, has
// no icon.
constexpr const char* kSlgHeroes =
    R"({"slg_hero": {"6015": {"id": 6015, "type": 2}, "6010": {"id": 6010, "type": 1}}})";

// The tests feed one cell again and again, as a list that reuses its cells does, so what an
// earlier hero left behind must be overwritten or hidden.
class HeroItemTest : public WorldMapUiTest {
protected:
    HeroItemTest() {
        AddTable<JCHero>(kHeroes);
        AddTable<JCSlgHero>(kSlgHeroes);
        // The tables are filled before the layout is built. When the layout cannot be loaded
        // `cell` stays null, which each test asserts first.
        root = LoadLayout("UIHeroItem.json");
        cell = root ? root->GetComponent<UIHeroItem>() : nullptr;
    }
    // Counts the visible stars and not the size of the list, because the cell keeps star nodes it
    // no longer needs and merely hides them.
    [[nodiscard]] size_t StarsShown() const {
        size_t n = 0;
        for (const auto& s : cell->Stars()) {
            n += Shown(s.get()) ? 1 : 0;
        }
        return n;
    }
    // "<hidden>" keeps a badge that is switched off apart from one with an empty text.
    [[nodiscard]] std::string Badge() const {
        const auto* badge = root->FindChild("imgBreak");
        return Shown(badge) ? TextOf(badge->FindChild("txtBreakLv")->GetComponent<eng::Text>()) : "<hidden>";
    }

    eng::SceneObject* root = nullptr;
    UIHeroItem* cell = nullptr;
};

TEST_F(HeroItemTest, AnOwnHeroShowsItsStarsUpToItsMaximumTheCappedLevelAndTheBreakBadge) {
    ASSERT_NE(cell, nullptr);
    struct Case {
        int64_t id;
        int32_t type;
        size_t stars;
        const char* typeIcon;
    };
    // Both heroes have level 215 and 12 stars and differ in their star steps: 6015 allows fifteen
    // and shows all 12, 6010 allows ten and shows 10. The third case returns to the first hero, so
    // the row goes from 12 to 10 and back to 12.
    GiveHeroes({{101, 6015, 215, 12, 0}, {102, 6010, 215, 12, 0}});
    for (const Case& c :
         {Case{101, 6015, 12, "slg_wuqizhongxin_bing"}, Case{102, 6010, 10, "slg_wuqizhongxin_tanke_cb"},
          Case{101, 6015, 12, "slg_wuqizhongxin_bing"}}) {
        SCOPED_TRACE(c.id);
        cell->SetData(std::make_shared<UIHeroBagItemData>(c.id, true), true, false);
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_GE(cell->Stars().size(), c.stars) << "copies of the template are kept";
        EXPECT_EQ(TextOf(cell->_txtLevel.get()), "Lv.200") << "the level is capped at 200";
        // The levels above the cap go into the badge: 215 - 200 = 15.
        EXPECT_EQ(Badge(), "15") << "level 215 at 12 stars shows the break level";
        EXPECT_EQ(Sprite(cell->_imgType.get()), c.typeIcon);
        EXPECT_FALSE(Shown(cell->_imgOutTip.get()));
        EXPECT_TRUE(Shown(cell->_goFight.get()));
    }
    // The row never held more than 12 stars, so a count above 12 would mean that the cell made new
    // nodes when it went back from 10.
    EXPECT_EQ(cell->Stars().size(), 12u) << "the star nodes made once are reused";
    // The frame's number is the hero's quality, 4 for 6015.
    EXPECT_EQ(Sprite(cell->_imgBg.get()), "yxjt_4");

    // The defence form shows the ordinary type icon, by hero class; the power group follows the flag.
    cell->SetData(std::make_shared<UIHeroBagItemData>(101, true), false, true);
    // The icon now comes from the hero's group instead of its world-map type: group 6 gives
    // hero_shibing and group 7, below, hero_tanke.
    EXPECT_EQ(Sprite(cell->_imgType.get()), "hero_shibing");
    EXPECT_FALSE(Shown(cell->_goFight.get()));
    cell->SetData(std::make_shared<UIHeroBagItemData>(102, true), false, true);
    EXPECT_EQ(Sprite(cell->_imgType.get()), "hero_tanke");
}

// A team hero comes as a record with its own level and stars, not as an id to look up. Its level
// is printed in full with a small "lv.", so nothing is left over for a badge.
TEST_F(HeroItemTest, ATeamHeroShowsItsFullLevelWithoutBadgeAndStarsWithinTheRowMaximum) {
    ASSERT_NE(cell, nullptr);
    auto hero = std::make_shared<SlgHeroData>();
    hero->heroType = 6015;
    hero->level = 215;
    hero->star = 12;
    cell->SetData(hero, false);
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "lv.215");
    EXPECT_EQ(Badge(), "<hidden>");
    EXPECT_EQ(StarsShown(), 12u);
    EXPECT_EQ(Sprite(cell->_imgType.get()), "slg_wuqizhongxin_bing");
    EXPECT_EQ(Sprite(cell->_imgBg.get()), "yxjt_4");

    // The same record is changed and handed in again, so the cell has to read it anew on each
    // SetData. The 12 stars are cut to the ten steps of 6010.
    hero->heroType = 6010;  // ten star steps
    cell->SetData(hero, false);
    EXPECT_EQ(StarsShown(), 10u);
    EXPECT_EQ(Sprite(cell->_imgType.get()), "slg_wuqizhongxin_tanke_cb");

    // The cell still carries the icon of the hero before, which has to be hidden and not just left
    // alone.
    hero->heroType = 7000;  // no world-map row: no type icon
    cell->SetData(hero, false);
    EXPECT_FALSE(Shown(cell->_imgType.get()));
}

// No hero has the id 999, so the lookup behind the record finds nothing. The cell must still end
// in a defined state: frame number 0 and empty name and level instead of leftovers.
TEST_F(HeroItemTest, ARecordWithoutAHeroShowsOnlyTheFrameAndThePortrait) {
    ASSERT_NE(cell, nullptr);
    cell->SetData(std::make_shared<UIHeroBagItemData>(999, true), true, false);
    EXPECT_EQ(Sprite(cell->_imgBg.get()), "yxjt_0") << "no quality counts as 0";
    EXPECT_EQ(TextOf(cell->_txtName.get()), "");
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "");
    // The single entry is the template itself.
    EXPECT_EQ(cell->Stars().size(), 1u) << "no star copies made";
}

TEST_F(HeroItemTest, TapsReachOnlyASetClickAction) {
    ASSERT_NE(cell, nullptr);
    GiveHeroes({{101, 6015, 10, 1, 0}});
    cell->SetData(std::make_shared<UIHeroBagItemData>(101, true), false, false);
    EXPECT_FALSE(cell->_btnSelf->interactable());
    int taps = 0;
    // The result is not checked, because the button does not accept taps here. The direct call
    // after it goes past the button and shows that the handler itself copes with a missing action.
    ui.Click("Canvas/UIHeroItem/btnSelf");
    cell->OnClick();
    EXPECT_EQ(taps, 0) << "a cell without an action ignores taps";
    // Setting an action also makes the button accept taps, as the click below shows.
    cell->SetClickAction([&] { ++taps; });
    ASSERT_TRUE(ui.Click("Canvas/UIHeroItem/btnSelf"));
    EXPECT_EQ(taps, 1);
    // The mark for a hero already sent out has its own switch; SetData on its own left it hidden
    // in the first test.
    cell->SetDispatchTip(true);
    EXPECT_TRUE(Shown(cell->_imgOutTip.get()));
}

// ---- the soldier count row

constexpr const char* kSoldiers = R"({"slg_soldier": {
    "501": {"id": 501, "name": "inf1", "type": 2, "level": 1, "capactiy": 5, "power": 3}}})";

// The row and the test's callback share one Soldier record. Each change of the count is written
// into that record and reported, whether it comes from the buttons or from the slider.
class ChooseSoldierItemTest : public WorldMapUiTest {
protected:
    ChooseSoldierItemTest() {
        AddTable<JCSlgSoldier>(kSoldiers);
        root = Build("Dlg", ChooseSoldierItem::Widgets("Row"));
        row = root ? root->FindChild("Row")->GetComponent<ChooseSoldierItem>() : nullptr;
        // "Rifle" maps to itself as well, so the name comes out the same whether it is translated
        // once or twice.
        texts.texts = {{"inf1", "Rifle"}, {"Rifle", "Rifle"}};
    }
    // `owned` is the upper limit of the count. Binding again replaces the limit and starts over
    // from 0.
    void Bind(int32_t owned) {
        auto record = std::make_shared<CJsonSlgSoldier>();
        record->type = 501;
        record->number = owned;
        row->SetInfo(std::make_shared<SlgUnitData>(1, SlgUnitMgr::Instance()->GetUnitConfig(501), record),
                     [this](const std::shared_ptr<Soldier>& s) {
                         // The number is copied at the time of the call. The record is shared and
                         // changes later, so keeping just the pointer would lose the earlier
                         // counts.
                         heard.push_back(s->number);
                         last = s;
                     });
    }
    eng::Slider* Slider() const { return root->FindChild("Row/sliderCount")->GetComponent<eng::Slider>(); }
    std::string Count() const { return TextOf(root->FindChild("Row/imgNumber/txtNumber")->GetComponent<eng::Text>()); }

    eng::SceneObject* root = nullptr;
    ChooseSoldierItem* row = nullptr;
    std::vector<int> heard;
    std::shared_ptr<Soldier> last;
};

TEST_F(ChooseSoldierItemTest, PlusAndMinusStayWithinTheOwnedNumber) {
    ASSERT_NE(row, nullptr);
    Bind(3);
    EXPECT_EQ(TextOf(root->FindChild("Row/txtSliderName")->GetComponent<eng::Text>()), "Rifle");
    ASSERT_FALSE(heard.empty());
    // Binding reports the starting count of 0 at once, before anything is tapped.
    EXPECT_EQ(heard.back(), 0);
    // Three are owned, so the fourth tap must stay at 3.
    for (int expect : {1, 2, 3, 3}) {
        ASSERT_TRUE(ui.Click("Dlg/Row/btnAdd"));
        EXPECT_EQ(heard.back(), expect);
        EXPECT_EQ(Count(), std::to_string(expect));
    }
    // The slider follows the buttons as a share of the owned number, here 3 / 3.
    EXPECT_FLOAT_EQ(Slider()->value(), 1.0F);
    EXPECT_EQ(last->type, 501);
    const auto record = last;
    // The fourth tap stays at 0 and does not go negative.
    for (int expect : {2, 1, 0, 0}) {
        ASSERT_TRUE(ui.Click("Dlg/Row/btnSub"));
        EXPECT_EQ(heard.back(), expect);
    }
    EXPECT_EQ(last, record) << "the owner gets the one record each time";
}

TEST_F(ChooseSoldierItemTest, TheSliderRoundsToTheNearestCountWithHalvesToEven) {
    ASSERT_NE(row, nullptr);
    Bind(3);
    struct Case {
        float value;
        int count;
    };
    // With three owned, 0.5 gives 1.5 and goes to 2, 0.17 gives 0.51 and goes to 1, and 0.84 gives
    // 2.52 and goes to 3. The half at 1.5 goes up under either rule for halves, which is why a
    // second round with five owned follows.
    for (const Case c : {Case{0.5F, 2}, Case{0.17F, 1}, Case{1.0F, 3}, Case{0.0F, 0}, Case{0.84F, 3}}) {
        Slider()->SetValue(c.value);
        EXPECT_EQ(row->Number(), c.count) << c.value;
        EXPECT_EQ(heard.back(), c.count) << c.value;
    }
    Bind(5);  // 2.5 goes to 2, the even neighbour
    Slider()->SetValue(0.5F);
    EXPECT_EQ(row->Number(), 2);
}

// Hiding the row gives up its record, so a row used again cannot change what an owner kept from
// before.
TEST_F(ChooseSoldierItemTest, AHiddenRowReleasesItsRecordAndMakesANewOneWhenUsedAgain) {
    ASSERT_NE(row, nullptr);
    Bind(3);
    const auto first = last;
    row->GameObject().SetActive(false);
    EXPECT_EQ(row->SoldierRecord(), nullptr);
    row->GameObject().SetActive(true);
    Bind(3);
    // `first` still holds the old record, so its address cannot have been used again and different
    // pointers do mean different records.
    EXPECT_NE(last, first);
    EXPECT_EQ(first->number, 0) << "the released record keeps its last value";
}

// ---- the stamina item cell

class TiLiItemCellTest : public WorldMapUiTest {
protected:
    TiLiItemCellTest() {
        // Shop row 900 sells for 120, the number the price text has to show.
        AddTable<JCShop>(R"({"shop": {"900": {"id": 900, "cost": {"type": 61, "id": 0, "number": 120}}}})");
        // The price text lies inside goPrice and is bound by its path, so hiding that group hides
        // the price with it.
        root = Build("Dlg", {{"Cell",
                              eng::WidgetKind::Registered,
                              "TiLiItemCell",
                              {},
                              0,
                              {},
                              false,
                              {{"_txtConstNum", eng::LayoutValue::String("Cell/goPrice/txtConstNum")}}},
                             {"Cell/goPrice/txtConstNum", eng::WidgetKind::Txt, {}}});
        cell = root ? root->FindChild("Cell")->GetComponent<TiLiItemCell>() : nullptr;
    }
    // Builds an item from its shop row and the number owned. Shop id 0 means not for sale, and
    // with nothing owned the record stays null, as for an item the player has never had.
    static std::shared_ptr<PropData> Prop(int32_t shopId, int32_t owned) {
        auto row = std::make_shared<JCPropData>();
        row->id = 3001;
        row->type = 1;
        row->shop_id = shopId;
        row->args = {0, 30};
        std::shared_ptr<CJsonProps> record;
        if (owned > 0) {
            record = std::make_shared<CJsonProps>();
            record->type = 3001;
            record->count = owned;
        }
        return std::make_shared<PropData>(3001, row, record);
    }
    [[nodiscard]] bool PriceShown() const { return Shown(root->FindChild("Cell/goPrice")); }

    eng::SceneObject* root = nullptr;
    TiLiItemCell* cell = nullptr;
};

TEST_F(TiLiItemCellTest, AnItemForSaleShowsItsPriceAndAnotherOnlyWhenOwned) {
    ASSERT_NE(cell, nullptr);
    struct Case {
        int32_t shopId;
        int32_t owned;
        bool shown;
        bool price;
    };
    // The cell hides in one case out of four, when the item is neither for sale nor owned. That
    // case comes first, so the second also shows that a hidden cell comes back.
    for (const Case c :
         {Case{0, 0, false, false}, Case{900, 0, true, true}, Case{0, 2, true, false}, Case{900, 4, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.shopId << " owning " << c.owned);
        cell->Initialize(Prop(c.shopId, c.owned), nullptr);
        EXPECT_EQ(Shown(cell), c.shown);
        EXPECT_EQ(PriceShown(), c.price);
        if (c.price) {
            EXPECT_EQ(TextOf(cell->_txtConstNum.get()), "120");
        }
        // Checked for the hidden cell too, so the stamina text is filled before or regardless of
        // the decision to hide.
        EXPECT_EQ(TextOf(cell->_txtTiLiCount.get()), "30") << "the stamina is the item's second argument";
        // Price and count exclude each other: an item that is owned and also for sale shows its
        // price and no count.
        EXPECT_EQ(Shown(cell->_propItem->_txtCount.get()), !c.price) << "a priced item hides its count";
    }
}

TEST_F(TiLiItemCellTest, ATapHandsTheItemToTheOwner) {
    ASSERT_NE(cell, nullptr);
    std::vector<std::shared_ptr<PropData>> taps;
    const auto prop = Prop(900, 0);
    cell->Initialize(prop, [&](const std::shared_ptr<PropData>& p) { taps.push_back(p); });
    ASSERT_TRUE(ui.Click("Dlg/Cell/_btnClick"));
    ASSERT_EQ(taps.size(), 1u);
    // The owner gets the very item given to Initialize, not a copy.
    EXPECT_EQ(taps[0], prop);
}

// ---- the map position

class UICommonPosTest : public WorldMapUiTest {
protected:
    // The map is set up first because the cell turns a tile index into a column and a row by the
    // width of the map.
    UICommonPosTest() {
        RegisterWorldMapDialogs();
        tiles = InstantiateBoundSlgMap();
        h.Frame();
        root = Build("Dlg", {{"Pos", eng::WidgetKind::Registered, "UICommonPos", {"Image", "Button"}}});
        pos = root ? root->FindChild("Pos")->GetComponent<UICommonPos>() : nullptr;
    }

    TileSelectionController* tiles = nullptr;
    eng::SceneObject* root = nullptr;
    UICommonPos* pos = nullptr;
};

TEST_F(UICommonPosTest, TheTextGivesTheGridCellWithOrWithoutAPrefix) {
    ASSERT_NE(pos, nullptr);
    pos->ShowPos(125007);  // 250 × 500 + 7 on the 500 cells wide map
    EXPECT_EQ(TextOf(pos->_txtPos.get()), "(7,250)");
    pos->ShowPos("A", 125007);
    EXPECT_EQ(TextOf(pos->_txtPos.get()), "A(7,250)");
    // Index 0 is an ordinary cell, the first one, and does not mean that no position is set.
    pos->ShowPos(0);
    EXPECT_EQ(TextOf(pos->_txtPos.get()), "(0,0)");
}

TEST_F(UICommonPosTest, ATapClosesTheDialogsAndMovesTheCameraToTheCell) {
    ASSERT_NE(pos, nullptr);
    ASSERT_NE(tiles, nullptr);
    // Some open dialog is needed to show that the tap closes it.
    UIB* dialog = Open<UIB>();
    ASSERT_NE(dialog, nullptr);
    // The cell's own dialog lies above the one it closes, as a report lies above the screens it was opened from.
    canvas->GetComponent<eng::Canvas>()->SetSortingOrder(1);
    pos->ShowPos(125007);
    ASSERT_TRUE(ui.Click("Dlg/Pos"));
    // Gives the closing and the camera move time to take effect.
    h.RunFrames(2);
    EXPECT_FALSE(mgr->Get<UIB>() && mgr->Get<UIB>()->IsShow()) << "back towards the main screen";
    // The x is 8 and not 7, because the half cell to the right moves the looked-up position over
    // to the next column.
    EXPECT_EQ(SlgMapTileMgr::Instance()->CameraLookPos(), (eng::Vector2Int{8, 250}))
        << "the camera sits half a cell right of the centre of (7, 250)";
}

// ---- the creep reward row

TEST_F(WorldMapUiTest, ACreepRewardRowShowsNameNumberAndTheTruncatedChance) {
    AddTable<JCProp>(R"({"prop": {"4001": {"id": 4001, "type": 1}}})");
    texts.texts = {{"props4001_name", "Crate"}};
    eng::SceneObject* root = Build("Dlg", UISlgMonsterAwardCell::Widgets("Cell"));
    ASSERT_NE(root, nullptr);
    auto* cell = root->FindChild("Cell")->GetComponent<UISlgMonsterAwardCell>();
    ASSERT_NE(cell, nullptr);
    JCItemData item;
    item.type = 1;
    item.id = 4001;
    item.number = 3;
    struct Case {
        int p;
        bool select;
        const char* shown;
    };
    // The chance is given in ten-thousandths and cut to whole percent: 2550 is 25.5% and shows as
    // 25%, 99 is 0.99% and shows as 0%, 10000 is 100%.
    for (const Case c : {Case{2550, true, "25%"}, Case{99, false, "0%"}, Case{10000, true, "100%"}}) {
        cell->SetInfo(item, c.p, c.select);
        EXPECT_EQ(TextOf(root->FindChild("Cell/txtP")->GetComponent<eng::Text>()), c.shown) << c.p;
        EXPECT_EQ(Shown(root->FindChild("Cell/goBg")), c.select);
    }
    EXPECT_EQ(TextOf(root->FindChild("Cell/txtAwardDes")->GetComponent<eng::Text>()), "Crate    x3");
    auto* prop = root->FindChild("Cell/goPropItem")->GetComponent<UIPropItem>();
    // The number is already part of the name line, "x3", so the item's own count is switched off.
    EXPECT_FALSE(Shown(prop->_txtCount.get())) << "the item's count is hidden";
}

// ---- the reward preview

class UIRewardPreviewTest : public WorldMapUiTest {
protected:
    UIRewardPreviewTest() { RegisterWorldMapDialogs(); }
};

TEST_F(UIRewardPreviewTest, WithoutPayloadItLogsItsErrorAndCloses) {
    // The switch is turned on, and the capture started, before the dialog opens, so that the error
    // is logged and caught.
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    mgr->OpenUI("UIRewardPreview", std::make_shared<UIContex>(), false);
    Run(0.5);
    EXPECT_TRUE(log.Contains("UIRewardPreview 传参为空 请修改"));
    // Closed may mean that the instance is gone or that it is hidden, and both pass.
    EXPECT_TRUE(!UIRewardPreview::Instance() || !UIRewardPreview::Instance()->IsShow());
}

TEST_F(UIRewardPreviewTest, ItShowsACopyPerItemAtThePointAndAMaskTapClosesIt) {
    AddTable<JCProp>(R"({"prop": {"4001": {"id": 4001, "type": 1}, "4002": {"id": 4002, "type": 1}}})");
    std::vector<JCItemData> items(3);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].type = 1;
        // The list is 4001, 4002, 4001 with the numbers 1, 2 and 3. The first and the last have
        // the same id, so the three copies expected below also show that equal items are not
        // merged.
        items[i].id = i == 1 ? 4002 : 4001;
        items[i].number = static_cast<int64_t>(i + 1);
    }
    UIRewardPreview::Show({12, 34, 0}, items, "Chest");
    ASSERT_TRUE(Until([] { return UIRewardPreview::Instance() && UIRewardPreview::Instance()->IsShow(); }));
    // This local name hides the fixture's `ui`, which is why the tap at the end goes through
    // `this->ui`.
    UIRewardPreview* ui = UIRewardPreview::Instance();
    EXPECT_EQ(ui->GetLayer(), &CUILayer::FREE_UI);
    ASSERT_EQ(ui->Items().size(), 3u);
    for (const auto& copy : ui->Items()) {
        ASSERT_TRUE(copy);
        EXPECT_TRUE(copy->GameObject().ActiveSelf());
    }
    // The copies are made from this node, which stays hidden itself and is not among Items().
    EXPECT_FALSE(Shown(ui->GameObject().FindChild("goTra/imgBackground/goLayout/UIPropItem"))) << "the template";
    const eng::Vector3 at = ui->GameObject().FindChild("goTra")->transform().position();
    EXPECT_FLOAT_EQ(at.x, 12);
    EXPECT_FLOAT_EQ(at.y, 34);
    EXPECT_EQ(TextOf(ui->GameObject().FindChild("goTra/imgBackground/txtTitle")->GetComponent<eng::Text>()), "Chest");

    // Showing again rebuilds the list from scratch.
    items.pop_back();
    // Called while the preview is still open. The same instance takes the new list: two copies are
    // left, not five.
    UIRewardPreview::Show({0, 0, 0}, items, "");
    Run(0.25);
    ASSERT_EQ(UIRewardPreview::Instance(), ui);
    EXPECT_EQ(ui->Items().size(), 2u);

    ASSERT_TRUE(this->ui.Click("UIRewardPreview/btnMask"));
    EXPECT_TRUE(Until([] { return !UIRewardPreview::Instance() || !UIRewardPreview::Instance()->IsShow(); }));
}

TEST_F(UIRewardPreviewTest, AnEmptyItemListClosesAtOnce) {
    // With nothing to show the preview must not stay open, even though it has a title.
    UIRewardPreview::Show({0, 0, 0}, {}, "Chest");
    Run(0.5);
    EXPECT_TRUE(!UIRewardPreview::Instance() || !UIRewardPreview::Instance()->IsShow());
}

// ---- the march request as a payload

TEST(MarchContextTest, TheRequestTravelsAsOneSharedRecord) {
    // The march dialogs fill in one request step by step, which works only if each of them gets
    // the same object through the payload.
    auto request = std::make_shared<SlgReqMarchData>();
    const auto ctx = MarchContext(request);
    EXPECT_EQ(MarchDataOf(ctx.get()), request) << "the same record, not a copy";
    // Written through the payload and read through the original pointer, so a hidden copy would
    // show up here.
    MarchDataOf(ctx.get())->soldierMaxNum = 5;
    EXPECT_EQ(request->soldierMaxNum, 5);
    EXPECT_EQ(MarchDataOf(nullptr), nullptr);
    // This payload holds the request itself and not a shared pointer to it, so the lookup finds no
    // match and gives null.
    const UIContex byValue{SlgReqMarchData{}};
    EXPECT_EQ(MarchDataOf(&byValue), nullptr) << "a copied request is no shared one";
    // A payload with nothing in it gives null, like a missing payload above.
    const UIContex empty;
    EXPECT_EQ(MarchDataOf(&empty), nullptr);
}

}  // namespace
}  // namespace wendle::test
