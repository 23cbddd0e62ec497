// The hero card widget's fill and taps, and the reward widgets' hero-card and equipment views.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTypeTable.h"
#include "support/UiDriver.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/UICommonEquipItem.h"
#include "ui/shared/UICommonReward.h"
#include "ui/shared/UICommonRewardIcon.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

class Card final : public HeroCardModel {
public:
    int64_t ID() const override { return id; }
    int64_t Count() const override { return count; }
    int32_t Level() const override { return level; }
    bool IsMaxLevel() const override { return max; }
    bool IsCanUpgrade() const override { return canUp; }
    bool isRight() const override { return group == 2; }
    bool isAllRound() const override { return group == 3; }
    bool isLeft() const override { return group == 1; }
    int32_t targetCount() const override { return targets; }
    std::string NameLv() const override { return "Blade Lv.3"; }
    std::string TargetDesc() const override { return "one enemy"; }
    std::vector<std::string> Desc() const override { return {"hits hard", "hits twice"}; }
    int64_t id = 77;
    int64_t count = 3;
    int32_t level = 3;
    bool max = false;
    bool canUp = true;
    // 1 is left, 2 is right and 3 is all-round; just one of the three questions above is answered
    // with yes for each of these values.
    int32_t group = 1;
    int32_t targets = 1;
};

/// The hero managers' answers: a card made from a reward, and equipment piece 5.
class Hero final : public ItemLookups {
public:
    // Hands out the one shared card whatever the item is, and notes the id asked for, so a test
    // can check both the model shown and the number of lookups.
    std::shared_ptr<HeroCardModel> HeroCardData(const CItemData& item) override {
        made.push_back(item.ID);
        return card;
    }
    std::shared_ptr<const HeroEquipModel> GetHeroEquipData(int64_t id) override {
        // Piece 5 is the one piece held. The null for other ids is what sends a reward entry back
        // to its plain item view.
        if (id != 5) {
            return nullptr;
        }
        // A new object on each call, so tests compare the piece's ID and not the pointer.
        auto p = std::make_shared<HeroEquipModel>();
        p->ID = 5;
        p->Level = 2;
        return p;
    }
    std::shared_ptr<Card> card = std::make_shared<Card>();
    std::vector<int32_t> made;
};

// Adds nothing to the view; it gives the layout builder a concrete type to create under the
// registered name "HeroEquipItem".
class TestEquipItem final : public HeroEquipItemView {};

/// The card upgrade dialog of the hero screens, keeping the card id it was opened with.
class UIHeroCardUpgrade final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override {
        // The pointer form of any_cast yields null when the context holds another type, so an id
        // passed as a plain int would not be recorded and the waiting test would fail.
        if (const auto* id = uicontext ? std::any_cast<int64_t>(&uicontext->customContex) : nullptr) {
            ids.push_back(*id);
        }
    }
    // Static because the dialog is created through the registry and the test holds no pointer to
    // it. It outlives a test, so the fixture clears it.
    static inline std::vector<int64_t> ids;
};

bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
bool Shown(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

// Gives the resource name asked for, not the loaded picture. An image that was never given a
// sprite through the helper reads as "", the same as a missing image.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

JCItemData Row(EType type, int32_t id, int64_t number = 1) {
    JCItemData r;
    r.type = static_cast<int32_t>(type);
    r.id = id;
    r.number = number;
    // Quality 2 is what later shows up as the background "pz_icon_02".
    r.quality = 2;
    return r;
}

class HeroCardItemTest : public PopupTest {
protected:
    HeroCardItemTest() {
        // The type and the dialog must be registered before they are needed: the build below looks
        // up "HeroEquipItem" by name.
        eng::UiTypeTable::Instance().Register<TestEquipItem>("HeroEquipItem");
        DialogRegistry::Register<UIHeroCardUpgrade, CGameUI>("Test/UIHeroCardUpgrade", true,
                                                             eng::WidgetTable({"txtTitle"}));
        UIHeroCardUpgrade::ids.clear();
        ItemLookups::Install(hero);
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
        // Collects what the builder could not resolve. Checking it here reports a misspelt type
        // directly instead of as a null widget further down.
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Cards",
                                  {{"HeroCardItem", eng::WidgetKind::Registered, "HeroCardItem"},
                                   {"UIPropItem", eng::WidgetKind::Registered, "UIPropItem"},
                                   {"PropCard", eng::WidgetKind::Registered, "HeroCardItem"},
                                   {"PropEquip", eng::WidgetKind::Registered, "HeroEquipItem"},
                                   {"UICommonReward", eng::WidgetKind::Registered, "UICommonReward"},
                                   {"RewardCard", eng::WidgetKind::Registered, "HeroCardItem"},
                                   {"RewardEquip", eng::WidgetKind::Registered, "UICommonEquipItem"},
                                   {"goNormal", eng::WidgetKind::Go, ""},
                                   {"imgIcon", eng::WidgetKind::Img, ""},
                                   {"txtCount", eng::WidgetKind::Txt, ""},
                                   {"imgBackground", eng::WidgetKind::Img, ""},
                                   {"UICommonRewardIcon", eng::WidgetKind::Registered, "UICommonRewardIcon"},
                                   {"IconCard", eng::WidgetKind::Registered, "HeroCardItem"}},
                                  UILink::SynthesisOptions()),
            o, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        UILink* link = root->GetComponent<UILink>();
        card = link->Get<HeroCardItem>("HeroCardItem");
        prop = link->Get<UIPropItem>("UIPropItem");
        // In this layout the card and equipment views are siblings of their owners, so the fields
        // are set here by hand; without this the owners would have no view to switch to.
        prop->_heroCardIcon = link->Get<HeroCardItem>("PropCard");
        prop->_heroEquip = link->Get<TestEquipItem>("PropEquip");
        reward = link->Get<UICommonReward>("UICommonReward");
        reward->_heroCardIcon = link->Get<HeroCardItem>("RewardCard");
        reward->_equipItem = link->Get<UICommonEquipItem>("RewardEquip");
        reward->_goNormal = link->Get("goNormal");
        reward->_imgIcon = link->Get<eng::Image>("imgIcon");
        reward->_txtCount = link->Get<eng::Text>("txtCount");
        reward->_imgBackground = link->Get<eng::Image>("imgBackground");
        icon = link->Get<UICommonRewardIcon>("UICommonRewardIcon");
        icon->_heroCardIcon = link->Get<HeroCardItem>("IconCard");
        card->clickAction = [this](const std::shared_ptr<HeroCardModel>&) { ++singles; };
        card->doubleClickAction = [this](const std::shared_ptr<HeroCardModel>&) { ++doubles; };
        // The second argument asks for the count: with true the text reads "3", with false it
        // stays empty.
        card->Show(hero->card, true);
        card->transform().SetAsLastSibling();  // over the other widgets' cells
        Run(1);                                // the game clock away from 0
    }
    // Takes the global lookups out again, so that a later test does not get answers from this
    // fixture's Hero.
    ~HeroCardItemTest() override { ItemLookups::Install(nullptr); }

    bool Tap() { return ui.Click("Cards/HeroCardItem/_btnIcon"); }

    std::shared_ptr<Hero> hero = std::make_shared<Hero>();
    eng::test::UiDriver ui{h};
    HeroCardItem* card = nullptr;
    UIPropItem* prop = nullptr;
    UICommonReward* reward = nullptr;
    UICommonRewardIcon* icon = nullptr;
    int singles = 0;
    int doubles = 0;
};

TEST_F(HeroCardItemTest, TwoQuickTapsAreADoubleTapAndSlowerOnesTwoSingleTaps) {
    struct Case {
        double gap;  // seconds between the two taps; < 0: one tap only
        bool withDouble;
        int singles;
        int doubles;
    };
    // Taps 0.3 s apart pair up and 0.6 s apart do not. In the last case the pair is still
    // recognised with no double action set, and it is swallowed: it does not turn into two single
    // taps.
    for (const Case c : {Case{0.3, true, 0, 1}, Case{-1, true, 1, 0}, Case{0.6, true, 2, 0}, Case{0.3, false, 0, 0}}) {
        singles = doubles = 0;
        if (!c.withDouble) {
            // Stays cleared for the rest of the loop, so the case without a double action has to
            // come last.
            card->doubleClickAction = nullptr;
        }
        ASSERT_TRUE(Tap());
        if (c.gap >= 0) {
            Run(c.gap);
            ASSERT_TRUE(Tap());
        }
        // 0.65 s falls just short of the 0.7 s delay, so a lone tap must not have acted yet; the
        // further second then carries it past. With a gap of 0.6 s the first tap acts at 0.7 s and
        // the second at 1.3 s, well before the count is read at 2.25 s.
        Run(0.65);
        if (c.gap < 0) {
            EXPECT_EQ(singles, 0);  // not yet: a single tap acts 0.7 s later
        }
        Run(1);
        EXPECT_EQ(singles, c.singles) << c.gap << " " << c.withDouble;
        EXPECT_EQ(doubles, c.doubles) << c.gap << " " << c.withDouble;
    }
}

TEST_F(HeroCardItemTest, WithoutAnOwnerActionASingleTapOpensTheCardPanel) {
    card->clickAction = nullptr;
    ASSERT_TRUE(Tap());
    // Longer than the 0.7 s a single tap waits for a possible second one.
    Run(0.8);
    EXPECT_EQ(UIPopItem::ShownHeroCardData(), hero->card);
    card->SetClickEmpty();
    hero->card = std::make_shared<Card>();
    ASSERT_TRUE(Tap());
    Run(0.8);
    EXPECT_NE(UIPopItem::ShownHeroCardData(), hero->card);
}

TEST_F(HeroCardItemTest, CountsBelowOneAreEmptyAndTheLevelReadsMaxOrLv) {
    EXPECT_EQ(card->_txtCount->text(), "3");
    // Both 0 and a negative number blank the text, so neither "0" nor "-1" reaches the player.
    for (int64_t n : {0, -1}) {
        card->SetCount(n);
        EXPECT_EQ(card->_txtCount->text(), "") << n;
    }
    EXPECT_EQ(card->_txtLeve->text(), "Lv.3");
    hero->card->max = true;
    // The model still holds a count of 3; the text is empty because the count was not asked for.
    card->Show(hero->card, false);
    EXPECT_EQ(card->_txtLeve->text(), "MAX");
    EXPECT_EQ(card->_txtCount->text(), "");
}

TEST_F(HeroCardItemTest, TheGroupPicksTheBackgroundAndTheTargetsTheTypeMarker) {
    struct Case {
        int32_t group;
        int32_t targets;
        bool gold, silver, red, single;
    };
    // The group alone picks the background: 1 gold, 2 silver, 3 red. The marker follows the target
    // count instead. The third case keeps the two apart: an all-round card with one target has the
    // red background but still the single-target marker, not _goTypeAllRound.
    for (const Case c : {Case{1, 1, true, false, false, true}, Case{2, 2, false, true, false, false},
                         Case{3, 1, false, false, true, true}}) {
        hero->card->group = c.group;
        hero->card->targets = c.targets;
        card->Show(hero->card, false);
        EXPECT_EQ(Shown(card->_goGoldBG.get()), c.gold) << c.group;
        EXPECT_EQ(Shown(card->_goSilverBG.get()), c.silver) << c.group;
        EXPECT_EQ(Shown(card->_goRedBG.get()), c.red) << c.group;
        EXPECT_EQ(Shown(card->_goType.get()), c.single) << c.group;
        EXPECT_EQ(Shown(card->_goTypeAllRound.get()), !c.single) << c.group;
    }
    // Hides the widget and also drops its card, so ShowData does not return a stale model.
    card->SetEmpty();
    EXPECT_FALSE(Shown(card));
    EXPECT_EQ(card->ShowData(), nullptr);
    card->Show(nullptr, false);  // a null card leaves the widget as it is
    EXPECT_FALSE(Shown(card));
}

TEST_F(HeroCardItemTest, TheUpArrowOpensTheUpgradeDialogWithTheCardsId) {
    card->SetUpEnable(true);
    ASSERT_TRUE(Shown(card->_toggleUp.get()));
    EXPECT_FALSE(card->_toggleUp->isOn());  // it can be upgraded now
    ASSERT_TRUE(ui.Click("Cards/HeroCardItem/_btnUp"));
    // The dialog opens some frames after the press, and the recorded id is the sign that it was
    // enabled.
    ASSERT_TRUE(Until([] { return !UIHeroCardUpgrade::ids.empty(); }));
    EXPECT_EQ(UIHeroCardUpgrade::ids, std::vector<int64_t>{77});

    hero->card->max = true;
    card->SetUpEnable(true);
    EXPECT_FALSE(Shown(card->_toggleUp.get()));  // at the maximum level the arrow stays hidden
    // The press still lands with the arrow hidden, so the list staying at one id is what tells
    // that no second dialog was opened.
    ASSERT_TRUE(ui.Click("Cards/HeroCardItem/_btnUp"));
    Run(0.1);
    EXPECT_EQ(UIHeroCardUpgrade::ids.size(), 1u);
}

TEST_F(HeroCardItemTest, ARewardEntryPicksTheCardOrEquipmentViewAndFallsBackToTheItemView) {
    // The entry must ask the lookups once for this fill; a second request would add another 81001
    // to the list checked below.
    prop->Show(Row(EType::TYPE_HERO_CARD, 81001, 2).GetItemData());
    EXPECT_TRUE(Shown(prop->_heroCardIcon.get()));
    EXPECT_FALSE(Shown(prop->_itemIcon.get()));
    EXPECT_EQ(prop->_heroCardIcon->ShowData(), hero->card);
    EXPECT_EQ(hero->made, std::vector<int32_t>{81001});
    std::shared_ptr<PropMoveData> move = prop->GetMoveData();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->type, EType::TYPE_HERO_CARD);
    // any_cast needs the exact stored type: the move data has to hold a pointer to HeroCardModel,
    // and one stored as a pointer to Card would throw here.
    EXPECT_EQ(std::any_cast<std::shared_ptr<HeroCardModel>>(move->showData), hero->card);
    const eng::Vector3 at = prop->transform().position();
    EXPECT_EQ(move->startPos, (eng::Vector2{at.x, at.y}));

    auto piece = std::make_shared<CItemData>(Row(EType::TYPE_HERO_EQUIP, 900));
    // 900 is the item's own id, while this list names the individual piece, and the piece id is
    // the one the lookup gets.
    piece->IDs = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{5});
    prop->Show(piece);
    EXPECT_TRUE(Shown(prop->_heroEquip.get()));
    EXPECT_FALSE(Shown(prop->_itemIcon.get()));
    ASSERT_NE(prop->_heroEquip->EquipData(), nullptr);
    EXPECT_EQ(prop->_heroEquip->EquipData()->ID, 5);
    EXPECT_FALSE(Shown(prop->_txtCount.get()));
    ASSERT_NE(prop->GetMoveData(), nullptr);
    // For equipment the move data carries the item itself, not the looked-up piece, unlike a hero
    // card, where it carries the card model.
    EXPECT_EQ(std::any_cast<std::shared_ptr<CItemData>>(prop->GetMoveData()->showData), piece);
    prop->SetEmpty();
    EXPECT_EQ(prop->GetMoveData(), nullptr);

    // The same item object is changed and shown again. The lookup now returns null, so the entry
    // must switch back to the item view and hide the equipment view of the earlier fill.
    piece->IDs = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{6});  // not held
    // The equipment view showed no count; with counts enabled the fallback view writes the row's
    // number of 1 as "X1".
    prop->SetCountEnable(true);
    prop->Show(piece);
    EXPECT_TRUE(Shown(prop->_itemIcon.get()));
    EXPECT_FALSE(Shown(prop->_heroEquip.get()));
    EXPECT_EQ(prop->_txtCount->text(), "X1");
}

TEST_F(HeroCardItemTest, AHeroCardRewardShowsTheCardWithoutBackgroundOrCount) {
    reward->SetReward(Row(EType::TYPE_HERO_CARD, 81001, 4), false);
    EXPECT_TRUE(Shown(reward->_heroCardIcon.get()));
    EXPECT_FALSE(Shown(reward->_goNormal.get()));
    // The built layout gives a text its own widget name as content, so reading "txtCount" proves
    // that the reward code did not write to it.
    EXPECT_EQ(reward->_txtCount->text(), "txtCount");  // never filled
    EXPECT_EQ(Sprite(reward->_imgBackground.get()), "");

    // Reuses the widget after a card, so this also checks that the card view is hidden again and
    // that count and background are filled.
    reward->SetReward(Row(EType::TYPE_ITEM, 100, 15000), true);
    EXPECT_TRUE(Shown(reward->_goNormal.get()));
    EXPECT_FALSE(Shown(reward->_heroCardIcon.get()));
    EXPECT_EQ(reward->_txtCount->text(), Util::NumberShort(15000));
    EXPECT_EQ(Sprite(reward->_imgBackground.get()), "pz_icon_02");
    // Turns the count into a range from zero, so 15000 reads "0~15K".
    reward->SetCountSide();
    EXPECT_EQ(reward->_txtCount->text(), "0~15K");

    // The row sets no piece id, yet the type alone is enough for the equipment view here; the prop
    // entry, by contrast, falls back when its lookup finds nothing.
    JCItemData box = Row(EType::TYPE_HERO_EQUIP, 9025);
    box.quality = 7;
    reward->SetReward(box, false);
    EXPECT_TRUE(Shown(reward->_equipItem.get()));
    EXPECT_FALSE(Shown(reward->_goNormal.get()));
    // The background name is the quality padded to two digits, so 9 gives "pz_icon_09".
    JCItemData odd = Row(EType::TYPE_ITEM, 100);
    odd.quality = 9;  // as stored, not clamped
    reward->SetReward(odd, false);
    EXPECT_EQ(Sprite(reward->_imgBackground.get()), "pz_icon_09");
}

TEST_F(HeroCardItemTest, AHeroCardRewardIconsDetailListsNameTargetsDescriptionAndFooter) {
    icon->SetReward(Row(EType::TYPE_HERO_CARD, 81001), false, true);
    EXPECT_TRUE(Shown(icon->_heroCardIcon.get()));
    ASSERT_TRUE(ui.Click(icon->_btnTouch->GameObject(), ""));
    ASSERT_TRUE(Until([] { return UIPopItem::Instance() && UIPopItem::Instance()->IsShow(); }));
    using K = UIPopItemData::EUIPopItemData;
    const std::vector<UIPopItemData>& rows = UIPopItem::ShowData();
    // One title, one targets row, one row for each of the two description lines and one footer
    // make 5. The ASSERT also guards the indexing below.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].type, K::Title);
    EXPECT_EQ(rows[0].title, "<b><size=22><color=#fff06d>Blade Lv.3</color></size></b>");
    EXPECT_EQ(rows[1].type, K::Info);
    EXPECT_EQ(rows[1].title, "<color=#b8b8b8>T:heroweapon_4</color>");
    EXPECT_EQ(rows[1].content, "one enemy");
    EXPECT_EQ(rows[2].title, "<color=#b8b8b8>T:heroweapon_5</color>");
    EXPECT_EQ(rows[2].content, "hits hard");
    // Only the first description line carries the label; the following ones keep the colour tag
    // around an empty label, so the heading is not repeated.
    EXPECT_EQ(rows[3].title, "<color=#b8b8b8></color>");
    EXPECT_EQ(rows[3].content, "hits twice");
    EXPECT_EQ(rows[4].type, K::Title);
    EXPECT_EQ(rows[4].title, "T:heroweapon_18");
}

}  // namespace
}  // namespace wendle::test
