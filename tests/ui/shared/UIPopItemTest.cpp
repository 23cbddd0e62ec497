// The item detail pop-ups: the row panel's width and alignment, the side rule, refreshing in
// place, the mask, and the equipment pop-up's preview, buttons and action.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "engine/app/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropData.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/SharedItemLookups.h"
#include "ui/shared/UIPopHeroEquip.h"
#include "ui/shared/UIPopItem.h"

namespace wendle::test {
namespace {

using K = UIPopItemData::EUIPopItemData;

/// The hall's item panel: 600 high, counting its fills.
class TestPropPanel final : public PropDescPanelView {
public:
    void Show(const std::shared_ptr<PropData>& item) override {
        shown.push_back(item);
        if (auto* rt = GameObject().GetComponent<eng::RectTransform>()) {
            rt->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, 600);
        }
    }
    void ResetHeight() override { ++resets; }
    std::vector<std::shared_ptr<PropData>> shown;
    int resets = 0;
};

class TestCardPanel final : public CardDescPanelView {
public:
    void Show(const std::shared_ptr<HeroCardModel>& card) override { shown.push_back(card); }
    std::vector<std::shared_ptr<HeroCardModel>> shown;
};

/// The hero screens' equipment widget, recording what the pop-up asked of it.
class TestEquipItem final : public HeroEquipItemView {
public:
    void Show(const std::shared_ptr<const HeroEquipModel>& data) override {
        HeroEquipItemView::Show(data);
        star = true;
        level = data ? data->Level : 0;
    }
    void SetEnableStar(bool enable) override { star = enable; }
    void SetLevel(int32_t l) override { level = l; }
    bool star = true;
    int32_t level = -1;
};

class UIPopItemTest : public PopupTest {
protected:
    UIPopItemTest() {
        eng::UiTypeTable& table = eng::UiTypeTable::Instance();
        table.Register<TestPropPanel>("UIPropDescPopCom");
        table.Register<TestCardPanel>("UICardDescPopCom");
        table.Register<TestEquipItem>("HeroEquipItem");
    }
    ~UIPopItemTest() override { UIPopHeroEquip::ClickCallback() = nullptr; }

    static UIPopItem* P() { return UIPopItem::Instance(); }
    static bool Visible() { return P() && P()->IsShow(); }
    static UIPopHeroEquip* E() { return UIPopHeroEquip::Instance(); }
    static bool EquipVisible() { return E() && E()->IsShow(); }
    /// A screen canvas holding one synthesised widget `row` under a root named `layout` that fills the screen, so
    /// the widget's anchors are screen fractions; the root, or null when the layout did not build.
    static eng::SceneObject* ScreenWith(const char* layout, const eng::WidgetRow& row) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout(layout, {row}, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        if (root && problems.empty()) {
            Fill(root->GetComponent<eng::RectTransform>());
            return root;
        }
        return nullptr;
    }
    /// Stands `widget` as a 100 x 100 square in the screen's corner `corner` (fractions of the screen), touching the
    /// edges it meets, and lays it out.
    void StandAt(eng::Component& widget, eng::Vector2 corner) {
        auto* rt = widget.GetComponent<eng::RectTransform>();
        rt->SetAnchorMin(corner);
        rt->SetAnchorMax(corner);
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition({50 - 100 * corner.x, 50 - 100 * corner.y});
        Run(kDt);
    }
    /// Stretches `rt` over its parent.
    static void Fill(eng::RectTransform* rt) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    static eng::Vector2 ContentAt(eng::SceneObject* content) {
        return content->GetComponent<eng::RectTransform>()->AnchoredPosition();
    }
    static std::shared_ptr<PropData> Prop() { return std::make_shared<PropData>(100, nullptr, nullptr); }
    static std::shared_ptr<HeroEquipModel> Piece() {
        auto p = std::make_shared<HeroEquipModel>();
        p->Name = "Helm";
        p->Level = 7;
        p->Quality = 2;
        p->ShowEquipScore = "1,234";
        p->BaseAttrText = {{"atk", "+10"}, {"def", "+5"}};
        p->UpAttrText = {{"hp", "+3%"}};
        return p;
    }
    static std::string Text(const char* name) {
        for (eng::Text* t : {E()->_txtName, E()->_txtLevel, E()->_txtScore, E()->_txtUpAttrTitle,
                             E()->_txtBaseAttrTitle, E()->_txtSuitProcess, E()->_txtAction}) {
            if (t && t->GameObject().name() == name) {
                return t->text();
            }
        }
        return "<none>";
    }

    /// Gives the pop-up's canvas the game's design size, 750 x 1334, scaled with the screen by its height; the
    /// canvas takes the factor on the next frame.
    void DesignCanvas(CGameUI& dlg) {
        auto* scaler = dlg.GameObject().GetComponent<eng::CanvasScaler>();
        if (!scaler) {
            scaler = dlg.GameObject().AddComponent<eng::CanvasScaler>();
        }
        scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {750, 1334};
        scaler->matchWidthOrHeight = 1;
        Run(kDt);
    }
    /// The screen pixel (from the bottom left of the 1920 x 1080 screen) of the design canvas's point (`x`, `y`),
    /// counted from the canvas's middle: 1334 design units span the screen's 1080 pixels.
    static eng::Vector3 OnDesignScreen(float x, float y) {
        constexpr float k = 1080.0f / 1334;
        return {960 + x * k, 540 + y * k, 0};
    }
    eng::test::UiDriver ui{h};
};

TEST_F(UIPopItemTest, TitleRowsGiveANarrowCentredPanelAndAnInfoRowAWideLeftAlignedOne) {
    struct Case {
        std::vector<UIPopItemData> rows;
        int32_t width;
        eng::TextAnchor align;
    };
    const std::vector<Case> cases = {
        {{{K::Title, "a", {}}, {K::Title, "b", {}}}, 200, eng::TextAnchor::MiddleCenter},
        {{{K::Title, "a", {}}, {K::Info, "b", "text"}}, 400, eng::TextAnchor::UpperLeft},
    };
    for (const Case& c : cases) {
        UIPopItem::Show({0, 0, 0}, c.rows);
        ASSERT_TRUE(Until([] { return Visible(); }));
        EXPECT_EQ(P()->InfoSize(), c.width);
        size_t shown = 0;
        for (const auto& row : P()->Rows()) {
            if (!row->GameObject().ActiveSelf()) {
                continue;
            }
            ++shown;
            EXPECT_EQ(row->GameObject().GetComponent<eng::HorizontalLayoutGroup>()->ChildAlignment(), c.align);
        }
        EXPECT_EQ(shown, c.rows.size());
    }
    // The rows of the second show: a title line, then the title and content of the info row.
    const auto& rows = P()->Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->txtTitleA->GameObject().ActiveSelf());
    EXPECT_FALSE(rows[0]->txtDesc->GameObject().ActiveSelf());
    EXPECT_EQ(rows[1]->txtTitleB->text(), "b");
    EXPECT_EQ(rows[1]->txtDesc->text(), "text");
    EXPECT_FALSE(rows[1]->txtTitleA->GameObject().ActiveSelf());
}

TEST_F(UIPopItemTest, EachRowOfTheRowPanelStandsBelowTheLastInsideItsBackgroundOnTheScreen) {
    const std::vector<UIPopItemData> rows = {
        {K::Title, "Iron ore", {}}, {K::Info, "owned", "12"}, {K::Info, "from", "mines"}, {K::Title, "tap to use", {}}};
    struct Case {
        const char* where;
        eng::Vector3 tap;  ///< the tapped widget's screen point
        bool hangs;        ///< the panel hangs below the tap, else it rises above it
    };
    for (const Case& c : {Case{"low", {800, 400, 0}, false}, Case{"high", {800, 1000, 0}, true}}) {
        SCOPED_TRACE(c.where);
        UIPopItem::Show(c.tap, rows);
        ASSERT_TRUE(Until([] { return Visible(); }));
        Run(kDt);
        ASSERT_GE(P()->Rows().size(), rows.size());
        const eng::Rect bg = eng::UiPresser::WorldRectOf(*P()->_contentA);
        EXPECT_NEAR(c.hangs ? bg.y + bg.height : bg.y, c.tap.y, 1e-3);
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(i);
            const eng::Rect row = eng::UiPresser::WorldRectOf(P()->Rows()[i]->GameObject());
            EXPECT_GT(row.height, 0);
            // Inside the background, which grows around the rows, and on the 1920 x 1080 screen.
            EXPECT_GE(row.x, bg.x - 1e-3);
            EXPECT_LE(row.x + row.width, bg.x + bg.width + 1e-3);
            EXPECT_GE(row.y, bg.y - 1e-3);
            EXPECT_LE(row.y + row.height, bg.y + bg.height + 1e-3);
            EXPECT_GE(row.y, 0);
            EXPECT_LE(row.y + row.height, 1080);
            if (i > 0) {
                const eng::Rect above = eng::UiPresser::WorldRectOf(P()->Rows()[i - 1]->GameObject());
                EXPECT_LE(row.y + row.height, above.y + 1e-3) << "below the row before it";
            }
        }
        P()->OnExecuteEnd();
    }
}

TEST_F(UIPopItemTest, AnInfoRowWithoutContentShowsAnEmptyDescriptionOnAReusedRow) {
    UIPopItem::Show({0, 0, 0}, std::vector<UIPopItemData>{{K::Info, "t", "old text"}});
    ASSERT_TRUE(Until([] { return Visible(); }));
    UIPopItem::Show({0, 0, 0}, std::vector<UIPopItemData>{{K::Info, "t", ""}});
    ASSERT_FALSE(P()->Rows().empty());
    EXPECT_EQ(P()->Rows()[0]->txtDesc->text(), "");
}

TEST_F(UIPopItemTest, TheItemPanelSitsBesideTheTapTowardTheCentreAndInsideTheReferenceHeight) {
    UIPopItem::ShowPropDesc({0, 0, 0}, Prop());
    ASSERT_TRUE(Until([] { return Visible(); }));
    // the canvas's own height: the screen's
    EXPECT_FLOAT_EQ(UIPopItem::ReferenceHeight(P()->_content->transform()),
                    static_cast<float>(eng::Screen::Get().height));
    DesignCanvas(*P());
    EXPECT_FLOAT_EQ(UIPopItem::ReferenceHeight(P()->_content->transform()), 1334);
    struct Case {
        eng::Vector2 tap;  ///< design units from the canvas's middle
        eng::Vector2 at;
    };
    // 600 high at y 500: 300 + 500 - 667 = 133 over the top, so 133 down. The taps arrive as the tapped widgets'
    // world points, screen pixels from the bottom left.
    for (const Case c : {Case{{-100, 0}, {70, 0}}, Case{{100, 0}, {-70, 0}}, Case{{-50, 500}, {120, 367}},
                         Case{{50, -500}, {-120, -367}}}) {
        UIPopItem::ShowPropDesc(OnDesignScreen(c.tap.x, c.tap.y), Prop());
        ASSERT_TRUE(Until([] { return Visible(); }));
        EXPECT_NEAR(ContentAt(P()->_content).x, c.at.x, 1e-3) << c.tap.x << "," << c.tap.y;
        EXPECT_NEAR(ContentAt(P()->_content).y, c.at.y, 1e-3) << c.tap.x << "," << c.tap.y;
        EXPECT_TRUE(P()->_propDescPopCom->GameObject().ActiveSelf());
        EXPECT_FALSE(P()->_contentA->ActiveSelf());  // the row panel stays hidden
    }
    auto* panel = dynamic_cast<TestPropPanel*>(P()->_propDescPopCom);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->resets, 5);
}

TEST_F(UIPopItemTest, ATappedItemsDescriptionLiesOnTheScreenBesideTheTapAtEachCornerAndTheMiddle) {
    AddPropTable(R"("100": {"id": 100, "type": 2, "quality": 2})");
    eng::SceneObject* root = ScreenWith("Icons", {"ItemIcon", eng::WidgetKind::Registered, "ItemIcon"});
    ASSERT_NE(root, nullptr);
    ItemIcon* icon = root->GetComponent<UILink>()->Get<ItemIcon>("ItemIcon");
    ASSERT_NE(icon, nullptr);
    auto data = std::make_shared<ItemIconData>();
    data->propID = 100;
    icon->Show(data, true);
    // The icon's click area covers it.
    ASSERT_NE(icon->_btnClick.get(), nullptr);
    Fill(icon->_btnClick->GetComponent<eng::RectTransform>());

    struct Case {
        const char* where;
        eng::Vector2 corner;  ///< where the 100 x 100 icon stands, as fractions of the screen
        eng::Rect panel;      ///< the 176 x 600 item panel on the screen, in pixels from the bottom left
    };
    // The icon's middle is the tap, 50 pixels in from each edge it touches. The panel stands 170 pixels toward the
    // middle from it; one as high as 600 is pushed back inside the screen's 1080 pixels, the middle one is centred.
    const std::vector<Case> cases = {
        {"bottom left", {0, 0}, {50 + 170 - 88, 0, 176, 600}},
        {"bottom right", {1, 0}, {1870 - 170 - 88, 0, 176, 600}},
        {"top left", {0, 1}, {50 + 170 - 88, 480, 176, 600}},
        {"top right", {1, 1}, {1870 - 170 - 88, 480, 176, 600}},
        {"middle", {0.5f, 0.5f}, {960 - 170 - 88, 240, 176, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StandAt(*icon, c.corner);
        ASSERT_TRUE(ui.Click("Icons/ItemIcon/_btnClick"));
        ASSERT_TRUE(Until([] { return Visible(); }));
        ASSERT_EQ(UIPopItem::ShownPropData()->PropID(), 100);
        const eng::Rect shown = eng::UiPresser::WorldRectOf(P()->_propDescPopCom->GameObject());
        EXPECT_NEAR(shown.x, c.panel.x, 1e-3);
        EXPECT_NEAR(shown.y, c.panel.y, 1e-3);
        EXPECT_NEAR(shown.width, c.panel.width, 1e-3);
        EXPECT_NEAR(shown.height, c.panel.height, 1e-3);
        EXPECT_GE(shown.x, 0);
        EXPECT_GE(shown.y, 0);
        EXPECT_LE(shown.x + shown.width, 1920);
        EXPECT_LE(shown.y + shown.height, 1080);
        P()->OnExecuteEnd();
    }
}

TEST_F(UIPopItemTest, ASecondShowReplacesTheContentInPlace) {
    UIPopItem::ShowPropDesc({0, 0, 0}, Prop());
    ASSERT_TRUE(Until([] { return Visible(); }));
    UIPopItem* first = P();
    UIPopItem::Show({0, 0, 0}, "plain text");
    EXPECT_EQ(P(), first);  // refreshed before any frame runs
    EXPECT_FALSE(P()->_propDescPopCom->GameObject().ActiveSelf());
    EXPECT_TRUE(P()->_contentA->ActiveSelf());
    EXPECT_EQ(UIPopItem::ShownPropData(), nullptr);
    ASSERT_EQ(UIPopItem::ShowData().size(), 1u);
    EXPECT_EQ(UIPopItem::ShowData()[0].title, "plain text");

    auto card = std::make_shared<HeroCardModel>();
    UIPopItem::ShowHeroCardDesc({0, 0, 0}, card);
    EXPECT_EQ(P(), first);
    EXPECT_TRUE(UIPopItem::ShowData().empty());
    auto* cards = dynamic_cast<TestCardPanel*>(P()->_cardDescPopCom);
    ASSERT_NE(cards, nullptr);
    ASSERT_EQ(cards->shown.size(), 1u);
    EXPECT_EQ(cards->shown[0], card);
}

TEST_F(UIPopItemTest, ATapOnTheMaskHidesThePopUpAndTheNextShowBringsItBack) {
    UIPopItem::Show({0, 0, 0}, "text");
    ASSERT_TRUE(Until([] { return Visible(); }));
    // Here the mask lies over the content, so the tap lands on it.
    P()->_panel->transform().SetAsLastSibling();
    ASSERT_TRUE(ui.Click("goDescPop"));
    EXPECT_FALSE(Visible());
    EXPECT_NE(P(), nullptr);  // hidden, not closed
    UIPopItem::Show({0, 0, 0}, "again");
    EXPECT_TRUE(Visible());
}

TEST_F(UIPopItemTest, APressBesideAnOpenPopUpHidesItAndReachesTheWidgetThere) {
    // A screen below the pop-up with a button at its right edge, away from the panel.
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::GraphicRaycaster>();
    std::vector<std::string> problems;
    eng::SceneObject* root = eng::LayoutBuilder::Build(
        eng::SynthesizeLayout("Below", {{"btnBeside", eng::WidgetKind::Btn, ""}}, UILink::SynthesisOptions()), canvas,
        &problems);
    ASSERT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    auto* button = root->GetComponent<UILink>()->Get<eng::Button>("btnBeside");
    ASSERT_NE(button, nullptr);
    auto* rt = button->GetComponent<eng::RectTransform>();
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({-100, 0});
    int pressed = 0;
    button->onClick.AddListener([&pressed] { ++pressed; });

    // Each panel opens beside a tap on the left half, far from the button.
    for (const std::string kind : {"item", "rows", "equipment"}) {
        SCOPED_TRACE(kind);
        if (kind == "item") {
            UIPopItem::ShowPropDesc({300, 540, 0}, Prop());
        } else if (kind == "rows") {
            UIPopItem::Show({300, 540, 0}, "text");
        } else {
            UIPopHeroEquip::Show({300, 540, 0}, Piece(), false, false);
        }
        auto shown = [&kind] { return kind == "equipment" ? EquipVisible() : Visible(); };
        ASSERT_TRUE(Until(shown));
        Run(kDt);
        const int before = pressed;
        ASSERT_TRUE(ui.Click("Below/btnBeside"));
        EXPECT_TRUE(Until([&] { return !shown(); }));
        EXPECT_EQ(pressed, before + 1);  // the tap goes on to the widget beneath
    }
}

TEST_F(UIPopItemTest, TheSharedLookUpsOpenTheCardPanel) {
    SharedItemLookups::Install();
    auto card = std::make_shared<HeroCardModel>();
    ItemLookups::Current().ShowHeroCardDesc({0, 0, 0}, card);
    ASSERT_TRUE(Until([] { return Visible(); }));
    EXPECT_EQ(UIPopItem::ShownHeroCardData(), card);
    ItemLookups::Install(nullptr);
}

TEST_F(UIPopItemTest, APreviewShowsQuestionMarksHidesTheStarsAndEmptiesTheLevel) {
    UIPopHeroEquip::Show({0, 0, 0}, Piece(), true, false);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    EXPECT_EQ(Text("txtLevel"), "?");
    EXPECT_EQ(Text("txtScore"), "?");
    EXPECT_EQ(Text("txtBaseAttrTitle"), "T:hero_equip_text_27");
    EXPECT_EQ(Text("txtUpAttrTitle"), "T:hero_equip_text_73");
    auto* item = dynamic_cast<TestEquipItem*>(E()->_equipItem);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->star);
    EXPECT_EQ(item->level, 0);

    UIPopHeroEquip::Show({0, 0, 0}, Piece(), false, false);
    EXPECT_EQ(Text("txtLevel"), "7");
    EXPECT_EQ(Text("txtScore"), "1,234");
    EXPECT_EQ(Text("txtUpAttrTitle"), "T:hero_equip_text_26");
    EXPECT_TRUE(item->star);
    EXPECT_EQ(item->level, 7);

    auto odd = Piece();
    odd->Quality = 5;  // no preview title key for it
    UIPopHeroEquip::Show({0, 0, 0}, odd, true, false);
    EXPECT_EQ(Text("txtUpAttrTitle"), "");
}

TEST_F(UIPopItemTest, AttributesFillBothListsFromOnePoolAndTheSuitLineCountsWornPieces) {
    auto piece = Piece();
    piece->IsHaveSuitSkill = true;
    piece->SuitSkillName = "Guard";
    piece->SuitSkillDesc = "+5%";
    piece->IsWear = true;
    piece->SuitWearCount = 2;
    piece->SuitStateInfo = "!";
    UIPopHeroEquip::Show({0, 0, 0}, piece, false, true);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    const auto& rows = E()->AttrRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtTitle->text(), "atk");
    EXPECT_EQ(rows[1]->txtDesc->text(), "+5");
    EXPECT_EQ(rows[2]->txtTitle->text(), "hp");
    EXPECT_EQ(rows[2]->transform().parent(), &E()->_goUpAttr->transform());
    EXPECT_EQ(rows[0]->transform().parent(), &E()->_goBaseAttr->transform());
    EXPECT_EQ(Text("txtSuitProcess"), "(2/4)!");
    EXPECT_EQ(E()->_txtSuitInfo->text(), "Guard:+5%");
    EXPECT_TRUE(E()->_resolveRoot->ActiveSelf());

    piece->IsWear = false;
    piece->IsHaveSuitSkill = false;
    piece->UpAttrText.clear();
    UIPopHeroEquip::Show({0, 0, 0}, piece, false, false);
    EXPECT_FALSE(rows[2]->GameObject().ActiveSelf());
    EXPECT_FALSE(E()->_txtSuitInfo->GameObject().ActiveSelf());
    EXPECT_EQ(Text("txtSuitProcess"), "");
    EXPECT_FALSE(E()->_resolveRoot->ActiveSelf());
}

TEST_F(UIPopItemTest, TheEquipmentPopUpIsPlacedAMomentAfterItsFill) {
    // A tap 100 pixels left of the middle of the 1920 x 1080 screen, as the tapped widget's world point.
    const eng::Vector3 tap{860, 540, 0};
    UIPopHeroEquip::Show(tap, Piece(), false, false);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    UIPopHeroEquip::Show(tap, Piece(), false, false);
    EXPECT_EQ(ContentAt(E()->_content), (eng::Vector2{9999, 9999}));
    Run(0.05);
    EXPECT_NEAR(ContentAt(E()->_content).x, 70, 1e-3);
    EXPECT_NEAR(ContentAt(E()->_content).y, 0, 1e-3);
}

TEST_F(UIPopItemTest, ATappedPiecesCardLiesOnTheScreenBesideTheTapAtEachCornerAndTheMiddle) {
    eng::SceneObject* root = ScreenWith("Pieces", {"HeroEquipItem", eng::WidgetKind::Registered, "HeroEquipItem"});
    ASSERT_NE(root, nullptr);
    auto* piece = root->GetComponent<UILink>()->Get<TestEquipItem>("HeroEquipItem");
    ASSERT_NE(piece, nullptr);
    piece->Show(Piece());
    // The hero screens' piece opens its card when tapped.
    piece->GameObject().AddComponent<eng::Image>();
    piece->GameObject().AddComponent<eng::Button>()->onClick.AddListener([piece] { piece->ShowDesc(false); });

    // The card's background is as high as the item panel.
    UIPopHeroEquip::Show({960, 540, 0}, Piece(), false, false);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    E()->_root->AddComponent<eng::LayoutElement>()->SetPreferredHeight(600);
    E()->OnExecuteEnd();

    struct Case {
        const char* where;
        eng::Vector2 corner;  ///< where the 100 x 100 piece stands, as fractions of the screen
        eng::Vector2 centre;  ///< the card's middle on the screen, in pixels from the bottom left
    };
    // The piece's middle is the tap, 50 pixels in from each edge it touches. The card stands 170 pixels toward the
    // middle from it; one 600 high is pushed back inside the screen's 1080 pixels, the middle one is centred.
    const std::vector<Case> cases = {
        {"bottom left", {0, 0}, {50 + 170, 300}},   {"bottom right", {1, 0}, {1870 - 170, 300}},
        {"top left", {0, 1}, {50 + 170, 780}},      {"top right", {1, 1}, {1870 - 170, 780}},
        {"middle", {0.5f, 0.5f}, {960 - 170, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StandAt(*piece, c.corner);
        ASSERT_TRUE(ui.Click("Pieces/HeroEquipItem"));
        ASSERT_TRUE(Until([] { return EquipVisible(); }));
        Run(0.05);
        const eng::Rect shown = eng::UiPresser::WorldRectOf(*E()->_content);
        EXPECT_NEAR(shown.x + shown.width / 2, c.centre.x, 1e-3);
        EXPECT_NEAR(shown.y + shown.height / 2, c.centre.y, 1e-3);
        EXPECT_GE(c.centre.y - 300, 0);
        EXPECT_LE(c.centre.y + 300, 1080);
        E()->OnExecuteEnd();
    }
}

TEST_F(UIPopItemTest, OkAndCancelCloseThenReportAndTheActionRunsThenCloses) {
    std::vector<bool> answers;
    for (const char* button : {"btnOk", "btnCancel"}) {
        UIPopHeroEquip::Show({0, 0, 0}, Piece(), false, false);
        ASSERT_TRUE(Until([] { return EquipVisible(); }));
        Run(kDt);                                 // a tap comes a frame after the show at the earliest
        ASSERT_TRUE(ui.Click(button)) << button;  // no callback: only closes
        EXPECT_TRUE(Until([] { return !EquipVisible(); })) << button;
    }
    UIPopHeroEquip::ClickCallback() = [&](bool ok) { answers.push_back(ok); };
    for (const char* button : {"btnOk", "btnCancel"}) {
        UIPopHeroEquip::Show({0, 0, 0}, Piece(), false, false);
        ASSERT_TRUE(Until([] { return EquipVisible(); }));
        Run(kDt);  // a tap comes a frame after the show at the earliest
        ASSERT_TRUE(ui.Click(button)) << button;
        EXPECT_TRUE(Until([] { return !EquipVisible(); })) << button;
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(UIPopHeroEquip::ClickCallback());  // never cleared by the pop-up

    int acted = 0;
    UIPopHeroEquip::Show(
        {0, 0, 0}, Piece(), [&] { ++acted; }, "Wear");
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    Run(kDt);
    EXPECT_TRUE(E()->_goAction->ActiveSelf());
    EXPECT_EQ(Text("txtButton"), "Wear");
    ASSERT_TRUE(ui.Click("btnAction"));
    EXPECT_EQ(acted, 1);
    EXPECT_TRUE(Until([] { return !EquipVisible(); }));
    EXPECT_FALSE(UIPopHeroEquip::HasAction());  // gone once hidden

    UIPopHeroEquip::Show({0, 0, 0}, Piece(), false, false);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    EXPECT_FALSE(E()->_goAction->ActiveSelf());
    EXPECT_EQ(Text("txtButton"), "");
}

TEST_F(UIPopItemTest, TheEquipmentWidgetsDetailOpensThePopUpWithThePiecesPreviewFlag) {
    auto piece = Piece();
    piece->IsPreviewData = true;
    UIPopHeroEquip::Show({0, 0, 0}, Piece(), false, false);
    ASSERT_TRUE(Until([] { return EquipVisible(); }));
    E()->_equipItem->Show(piece);
    E()->_equipItem->ShowDesc(true);
    EXPECT_EQ(Text("txtLevel"), "?");
    EXPECT_TRUE(E()->_resolveRoot->ActiveSelf());
}

}  // namespace
}  // namespace wendle::test
