// The item icon: its quality frames, badges, counts and what a tap does.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropData.h"
#include "support/UiDriver.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/PopupFixture.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/PopItemSeen.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Drives ItemIcon and the widgets around it: UIPropItem holds an icon, and UIAwardItem holds a
// UIPropItem. The fixture builds all three under one canvas and adds these rows to the prop table.
// Tests fill a widget from a ready entry or from an ItemIconData that names a prop id, then read
// its frame, badges and texts. A tap goes through the UI driver, and its result is read from the
// item pop-up, from the recorded hero previews or from a callback.
constexpr const char* kRows = R"(
    "100": {"id": 100, "type": 2, "quality": 2},
    "400": {"id": 400, "type": 1, "heroId": 9, "quality": 3},
    "30005": {"id": 30005, "type": 1, "quality": 1},
    "600": {"id": 600, "type": 1, "quality": 1, "group": 11001, "args": [7200]},
    "601": {"id": 601, "type": 1, "quality": 1, "group": 10999, "args": [7200]})";

/// Keeps the hero previews a tap opened.
class SeenViews final : public ItemDetailViews {
public:
    void ShowHeroPreview(int32_t heroId, bool maxLevel) override { heroes.emplace_back(heroId, maxLevel); }
    std::vector<std::pair<int32_t, bool>> heroes;
};

/// A plain entry whose description is the given text.
class Entry final : public CItemData {
public:
    // Sets the base fields directly and overrides the texts, so name, description and icon come
    // from here and not from the prop table.
    Entry(EType type, int32_t id, std::string des) : des_(std::move(des)) {
        _type = type;
        ID = id;
        Number = 5;
    }
    std::string Name() override { return "entry name"; }
    std::string Des() override { return des_; }
    std::string Icon() override { return "entry.png"; }
    std::string IconRoot() override { return "Icons/"; }

private:
    std::string des_;
};

// Builds an entry from a config-style row with a count of 1. The quality is the caller's and may
// differ from the table's for the same id.
std::shared_ptr<CItemData> Row(EType type, int32_t id, int32_t quality) {
    JCItemData r;
    r.type = static_cast<int32_t>(type);
    r.id = id;
    r.quality = quality;
    r.number = 1;
    return std::make_shared<CItemData>(r);
}

// Looks at the whole parent chain, so a widget under a hidden parent counts as hidden, and so does
// a null one.
bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveInHierarchy(); }
bool Shown(const eng::SceneObject* o) { return o && o->ActiveInHierarchy(); }

class ItemIconTest : public PopupTest {
protected:
    ItemIconTest() {
        // Rows 400 and 30005 are both type 1, but only 400 names a hero, which selects the badge.
        // Rows 600 and 601 differ only in id and group, which decides whether the duration shows.
        AddPropTable(kRows);
        eng::SceneObject* o = eng::SceneObject::Create("Canvas");
        o->AddComponent<eng::Canvas>();
        o->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Icons",
                                  {{"ItemIcon", eng::WidgetKind::Registered, "ItemIcon"},
                                   {"UIPropItem", eng::WidgetKind::Registered, "UIPropItem"},
                                   {"UIAwardItem", eng::WidgetKind::Registered, "UIAwardItem"}},
                                  UILink::SynthesisOptions()),
            o, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        // A layout that fails to build leaves the three pointers null, so a test asserts the one
        // it uses first.
        UILink* link = root ? root->GetComponent<UILink>() : nullptr;
        icon = link ? link->Get<ItemIcon>("ItemIcon") : nullptr;
        prop = link ? link->Get<UIPropItem>("UIPropItem") : nullptr;
        award = link ? link->Get<UIAwardItem>("UIAwardItem") : nullptr;
        // The recorder already exists here because members are initialised before the constructor
        // body. The destructor takes it out of the global slot again.
        ItemDetailViews::Install(views);
    }
    ~ItemIconTest() override { ItemDetailViews::Install(nullptr); }

    /// The quality frame's picture, "" while the frame is hidden.
    std::string Frame() const {
        eng::Image* f = icon->_imageQuality.get();
        if (!Shown(f)) {
            return "";
        }
        // A visible frame without the helper gives a marker text, so it cannot be mistaken for a
        // hidden frame.
        const auto* helper = f->GetComponent<ImageRefHelper>();
        return helper ? helper->ResName() : "<no picture>";
    }
    bool Tap() { return ui.Click("Icons/ItemIcon/_btnClick"); }

    std::shared_ptr<SeenViews> views = std::make_shared<SeenViews>();
    eng::test::UiDriver ui{h};
    ItemIcon* icon = nullptr;
    UIPropItem* prop = nullptr;
    UIAwardItem* award = nullptr;
};

TEST_F(ItemIconTest, QualitiesBelowZeroShowTheFirstFrameAndSixOrMoreTheFourth) {
    ASSERT_NE(icon, nullptr);
    // 5 is the highest quality with a frame of its own. 6 and 9 fall back to the frame numbered
    // 04, not to the nearest one, 05.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {-3, "pz_icon_00"}, {0, "pz_icon_00"}, {5, "pz_icon_05"}, {6, "pz_icon_04"}, {9, "pz_icon_04"}};
    for (const auto& [quality, frame] : cases) {
        icon->SetQuality(quality);
        EXPECT_EQ(Frame(), frame) << quality;
        EXPECT_EQ(icon->_imageQuality->GetComponent<ImageRefHelper>()->DefaultRoot(), ItemIcon::kQualityRoot);
    }
    // Switching the frame off outlasts a later SetQuality, which must not bring it back.
    icon->SetQualityEnable(false);
    icon->SetQuality(3);
    EXPECT_EQ(Frame(), "");
}

TEST_F(ItemIconTest, AnEntryShowsItsCountAndAWeaponItsQualityLessOne) {
    ASSERT_NE(icon, nullptr);
    // The same quality of 3 gives frame 02 for a weapon and frame 03 for an item.
    icon->Show(Row(EType::TYPE_WEAPON, 7, 3));
    EXPECT_EQ(Frame(), "pz_icon_02");
    // The table holds quality 2 for item 100, so frame 03 shows that the entry's own quality wins.
    icon->Show(Row(EType::TYPE_ITEM, 100, 3));
    EXPECT_EQ(Frame(), "pz_icon_03");
    EXPECT_EQ(icon->_txtNum->text(), "1");
    ASSERT_NE(icon->GetPropData(), nullptr);
    EXPECT_EQ(icon->GetPropData()->PropID(), 100);
    icon->ShowBgQualityAndCount(1, 1234567);
    EXPECT_EQ(icon->_txtNum->text(), "1,234,567");
}

TEST_F(ItemIconTest, AHeroFragmentShowsItsBadgeAndNoFrameAndAMedalFragmentItsOwnBadge) {
    ASSERT_NE(icon, nullptr);
    auto data = std::make_shared<ItemIconData>();
    data->propID = 400;
    data->isShowCount = true;
    // Row 400 has quality 3, yet no frame may show, because the hero badge takes its place.
    icon->Show(data, false);
    EXPECT_TRUE(Shown(icon->_imagePatch.get()));
    EXPECT_FALSE(Shown(icon->_propPatch.get()));
    EXPECT_EQ(Frame(), "");
    EXPECT_EQ(icon->_txtNum->text(), "0");  // none owned
    EXPECT_TRUE(icon->_txtNum->enabled());

    data->propID = 30005;
    data->isShowCount = false;
    // Puts a known text in the label first. With the count off, Show must disable the label but
    // leave its text alone.
    icon->SetCount("kept");
    icon->Show(data, false);
    EXPECT_FALSE(Shown(icon->_imagePatch.get()));
    EXPECT_TRUE(Shown(icon->_propPatch.get()));
    EXPECT_EQ(Frame(), "pz_icon_01");
    EXPECT_FALSE(icon->_txtNum->enabled());
    EXPECT_EQ(icon->_txtNum->text(), "kept");
}

TEST_F(ItemIconTest, ATapOpensTheViewOfWhatIsShown) {
    ASSERT_NE(icon, nullptr);
    icon->Show(std::make_shared<Entry>(EType::TYPE_CREDIT, 0, "entry desc"));
    ASSERT_TRUE(Tap());
    // Reading the pop-up also hides it, so the next tap starts with nothing open and cannot pick
    // up this result.
    PopItemSeen seen = TakePopItem(h);
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"entry name", "entry desc"}));
    EXPECT_TRUE(seen.props.empty());

    icon->Show(std::make_shared<Entry>(EType::TYPE_HERO, 1001, "a hero"));
    ASSERT_TRUE(Tap());
    EXPECT_EQ(views->heroes, (std::vector<std::pair<int32_t, bool>>{{1001, true}}));
    // A hero goes to the preview only. This check steps up to ten frames, so a pop-up that opens
    // late would be caught too.
    EXPECT_TRUE(TakePopItem(h).Nothing());

    views->heroes.clear();
    icon->Show(std::make_shared<Entry>(EType::TYPE_CREDIT, 0, ""));
    ASSERT_TRUE(Tap());
    EXPECT_TRUE(TakePopItem(h).Nothing());
    EXPECT_TRUE(views->heroes.empty());

    auto data = std::make_shared<ItemIconData>();
    data->propID = 100;
    icon->Show(data, false);  // a show always allows the detail view again
    ASSERT_TRUE(Tap());
    EXPECT_EQ(TakePopItem(h).props, std::vector<int32_t>{100});
}

TEST_F(ItemIconTest, ACallbackTakesTheTapAndClicksOffIgnoreIt) {
    ASSERT_NE(icon, nullptr);
    auto data = std::make_shared<ItemIconData>();
    data->propID = 100;
    icon->Show(data, true);
    std::vector<int32_t> heard;
    // A null argument is recorded as -1, which keeps it apart from a real prop id.
    icon->SetCallback([&](const std::shared_ptr<ItemIconData>& d) { heard.push_back(d ? d->propID : -1); });
    ASSERT_TRUE(Tap());
    EXPECT_EQ(heard, std::vector<int32_t>{100});
    // With a callback set, the tap must not open the detail pop-up as well.
    EXPECT_TRUE(TakePopItem(h).Nothing());

    // The tap still lands on the button, but the callback must not hear it, so the count stays at
    // one.
    icon->SetClickEmpty();
    ASSERT_TRUE(Tap());
    EXPECT_EQ(heard.size(), 1u);
    // Taking the callback away must not bring the detail view back while clicks are off.
    icon->SetCallback(nullptr);
    ASSERT_TRUE(Tap());
    EXPECT_TRUE(TakePopItem(h).Nothing());
}

TEST_F(ItemIconTest, HidingTheIconHidesItsHighlight) {
    ASSERT_NE(icon, nullptr);
    icon->SetQualityFrame(true);
    EXPECT_TRUE(icon->_anim->ActiveSelf());
    // Hiding the object has to switch the highlight off for good. The object is shown again to
    // prove that the highlight does not return with it.
    icon->GameObject().SetActive(false);
    icon->GameObject().SetActive(true);
    EXPECT_FALSE(icon->_anim->ActiveSelf());
}

TEST_F(ItemIconTest, AnEntryShowsAnXAndItsShortCountAndTimedItemsTheirDuration) {
    ASSERT_NE(prop, nullptr);
    auto big = Row(EType::TYPE_ITEM, 100, 2);
    big->Number = 12345;
    prop->Show(big);
    // The first check ties the label to the shared formatter, and the next one pins the text
    // itself, 12345 as 12.34K.
    EXPECT_EQ(prop->_txtCount->text(), "X" + Util::NumberShort(12345));
    EXPECT_EQ(prop->_txtCount->text(), "X12.34K");
    // The icon's own number is off because the entry's label already carries the count.
    EXPECT_FALSE(prop->_itemIcon->_txtNum->enabled());
    // SetCount writes the number without the X that Show puts in front.
    prop->SetCount(12345);
    EXPECT_EQ(prop->_txtCount->text(), "12.34K");

    // The duration label is optional: a layout without it shows none; this one gets it.
    prop->Show(Row(EType::TYPE_ITEM, 600, 1));
    EXPECT_EQ(prop->_goTime.get(), nullptr);
    // Adds the missing label by hand. The entry must be shown again afterwards, since Show is what
    // fills it.
    prop->_goTime = eng::SceneObject::Create("_goTime", &prop->GameObject());
    prop->_txtTime = prop->_goTime->AddComponent<eng::Text>();
    prop->Show(Row(EType::TYPE_ITEM, 600, 1));
    ASSERT_TRUE(Shown(prop->_goTime.get()));
    EXPECT_EQ(prop->_txtTime->text(), Utility::ToDHMOnlyOne(7200));
    // Row 601 has the same 7200 in its args, so only the group can hide the label. The widget is
    // reused, so the label left visible by row 600 must be switched off.
    prop->Show(Row(EType::TYPE_ITEM, 601, 1));
    EXPECT_FALSE(Shown(prop->_goTime.get()));
}

TEST_F(ItemIconTest, AnEntryTurnsItsDetailViewOffUntilTheOwnerAllowsIt) {
    ASSERT_NE(prop, nullptr);
    prop->Show(std::make_shared<Entry>(EType::TYPE_CREDIT, 0, "entry desc"));
    ASSERT_TRUE(ui.Click("Icons/UIPropItem/_itemIcon/_btnClick"));
    EXPECT_TRUE(TakePopItem(h).Nothing());
    // Comes after Show, because showing an entry leaves the detail view off.
    prop->SetDescEnable(true);
    ASSERT_TRUE(ui.Click("Icons/UIPropItem/_itemIcon/_btnClick"));
    EXPECT_EQ(TakePopItem(h).rows.size(), 2u);

    EXPECT_EQ(prop->GetHero(), 0);
    prop->Show(std::make_shared<Entry>(EType::TYPE_HERO, 1001, "a hero"));
    EXPECT_EQ(prop->GetHero(), 1001);
    prop->SetQualityFrame();
    EXPECT_TRUE(prop->_itemIcon->_anim->ActiveSelf());
}

TEST_F(ItemIconTest, ACellFillsOnceForTheSameRow) {
    ASSERT_NE(award, nullptr);
    auto row = std::make_shared<JCItemData>();
    row->type = static_cast<int32_t>(EType::TYPE_ITEM);
    row->id = 100;
    row->number = 3;
    award->SetData(row);
    EXPECT_EQ(award->prop->_txtCount->text(), "X3");
    // The 99 serves as a marker: a second fill would overwrite it with X3.
    award->prop->SetCount(99);
    award->SetData(row);
    EXPECT_EQ(award->prop->_txtCount->text(), "99");  // not refilled
    // An equal copy is a different object and does refill the cell, so identity and not content
    // decides.
    auto other = std::make_shared<JCItemData>(*row);
    award->SetData(other);
    EXPECT_EQ(award->prop->_txtCount->text(), "X3");
}

}  // namespace
}  // namespace wendle::test
