// The weapon center dialog: its pages loaded once on first use, the page shown after a load, the
// catalogue and the close order, the weapon tip, the rule and the weapon card's faces.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/weapons/WeaponData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/weapons/UIWeaponCenterHC.h"
#include "hall/weapons/UIWeaponCenterYF.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/UIWeaponOutputItem.h"
#include "hall/weapons/WeaponCenterFixture.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/shared/UIPopupRule.h"

namespace wendle::test {
namespace {

using weapons::Shown;

/// The pages under the container that show, by their tab.
std::vector<int32_t> ShownPages(UIWeaponCenter& dlg) {
    std::vector<int32_t> out;
    for (const auto& [idx, page] : dlg.FunAttach()) {
        // A tab has its entry in the map as soon as its load starts, with an empty page until the
        // load ends, hence the null test.
        if (page && page->GameObject().ActiveSelf()) {
            out.push_back(idx);
        }
    }
    return out;
}

// Counts the objects under the container, hidden ones included. A page attached twice would show
// here, while the map holds one entry per tab in either case.
size_t PageObjects(UIWeaponCenter& dlg) { return dlg.GoContainer() ? dlg.GoContainer()->ChildCount() : 0; }

// Builds a weapon whose level follows from quality and points. At quality 3, 150 points are level
// 2 and 4500 are level 10; type 4102 at quality 4 with 300 points is level 3.
std::shared_ptr<WeaponData> Card(int32_t type, int32_t quality, int32_t points) {
    auto w = WeaponMgr::Instance()->GetOnceWeaponData(type);
    auto record = std::make_shared<CJsonWeapon>();
    record->quality = quality;
    record->points = points;
    w->SetServerData(record);
    return w;
}

using UIWeaponCenterTest = WeaponCenterTest;

TEST_F(UIWeaponCenterTest, WithoutAContextTheDrawPageLoadsAndATabContextLoadsOnlyItsPageBehindTheLoadingScreen) {
    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(PageAs<UIWeaponCenterYF>(0), nullptr);
    EXPECT_EQ(ShownPages(*dlg), std::vector<int32_t>{0});
    EXPECT_EQ(dlg->Tabs()->CurIndex(), 0);
    EXPECT_EQ(dlg->TxtTitle()->text(), BuildingMgr::Instance()->GetBuildingData(42)->Name());
    dlg->CloseAbsolute();
    ASSERT_TRUE(Until([this] { return !mgr->Get<UIWeaponCenter>() || !mgr->Get<UIWeaponCenter>()->IsShow(); }));
    // The closed dialog is removed so that the next opening starts with no pages. Otherwise the
    // draw page would still be in the map and the count of 1 below could not hold.
    mgr->Remove(mgr->Get<UIWeaponCenter>());
    h.RunFrames(2);

    UIContex ctx(2, {});
    // Opened through the manager, waiting just until the dialog shows, so that the next checks
    // meet the page while it is still loading.
    mgr->OpenUI<UIWeaponCenter>(std::make_shared<UIContex>(ctx));
    ASSERT_TRUE(Until([this] { return mgr->Get<UIWeaponCenter>() && mgr->Get<UIWeaponCenter>()->IsShow(); }));
    dlg = mgr->Get<UIWeaponCenter>();
    // The entry is there before the page is, which is how a running load is known.
    ASSERT_TRUE(dlg->FunAttach().contains(2));
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...") << "the loading screen covers the load";
    EXPECT_FLOAT_EQ(UIWaiting::ctx().maxWaitSec, 2.0f);
    ASSERT_TRUE(Until([this] { return Page(2) != nullptr; }));
    EXPECT_NE(PageAs<UIWeaponCenterHC>(2), nullptr);
    EXPECT_EQ(dlg->FunAttach().size(), 1u) << "the draw page is not loaded on the way";
    EXPECT_EQ(dlg->Tabs()->CurIndex(), 2);
    EXPECT_FALSE(UIWaiting::isShow()) << "the load closes the loading screen";
}

TEST_F(UIWeaponCenterTest, ALoadingTabIsNeverAttachedTwiceAndALoadedPageHidesTheOthersEvenAfterAnotherPress) {
    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    // The draw page is already current, so the press adds no second object.
    EXPECT_TRUE(ui.Click("goTabs/Tab0")) << "the current tab: nothing happens";
    EXPECT_EQ(PageObjects(*dlg), 1u);

    // In one frame: tab 1 starts loading, tab 3 too, tab 1 again starts nothing but hides the
    // loaded page. A press takes two frames and a page loads in a few, so the three come through the tab handler.
    dlg->OnClickTab(1);
    EXPECT_EQ(ShownPages(*dlg), std::vector<int32_t>{0}) << "a first load hides nothing yet";
    dlg->OnClickTab(3);
    // Tab 1 already has an entry, so this call starts no load and takes the plain switch. That
    // hides the draw page, and tab 1 has no page to show yet.
    dlg->OnClickTab(1);
    // Entries for tabs 0, 1 and 3; the second call for tab 1 added none.
    EXPECT_EQ(dlg->FunAttach().size(), 3u);
    EXPECT_TRUE(ShownPages(*dlg).empty()) << "the loading tab's switch hides the loaded ones";
    ASSERT_TRUE(Until([this] { return Page(1) && Page(3); }));
    h.RunFrames(3);
    EXPECT_EQ(PageObjects(*dlg), 3u) << "one page object per tab";
    EXPECT_EQ(ShownPages(*dlg).size(), 1u) << "a page that loads is shown and every other one hidden";
    const int32_t last = ShownPages(*dlg).front();
    // The two loads may finish in either order, so the test accepts either page as long as a
    // single one shows.
    EXPECT_TRUE(last == 1 || last == 3);

    EXPECT_TRUE(ui.Click("goTabs/Tab2"));
    ASSERT_TRUE(Until([this] { return Page(2) != nullptr; }));
    EXPECT_TRUE(ui.Click("goTabs/Tab0")) << "pressed while nothing loads: switches at once";
    EXPECT_EQ(ShownPages(*dlg), std::vector<int32_t>{0});
    // Four tabs have been visited and each has one object. Going back to tab 0 used the page it
    // already had.
    EXPECT_EQ(PageObjects(*dlg), 4u);
}

TEST_F(UIWeaponCenterTest, APageThatDoesNotLoadLeavesItsTabDeadWhileTheOthersWork) {
    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    // The failed tab keeps an entry without a page. Code that walks the map has to expect that.
    dlg->SwitchPage(7);        // no page class for it: its entry stays empty
    dlg->OnAttachUI(nullptr);  // a load that gave no page
    // No page arrives to close the loading screen, so the run goes past its limit of 2 seconds.
    Run(2.5);
    EXPECT_FALSE(UIWaiting::isShow()) << "the loading screen ends by its limit";
    ASSERT_TRUE(dlg->FunAttach().contains(7));
    EXPECT_EQ(dlg->FunAttach().at(7).get(), nullptr);
    // The existing entry counts as a load already begun, so the tab is not tried again while this
    // dialog lives.
    dlg->SwitchPage(7);
    h.RunFrames(3);
    EXPECT_EQ(dlg->FunAttach().at(7).get(), nullptr) << "a later switch loads nothing";
    EXPECT_EQ(PageObjects(*dlg), 1u);
    // The dead entry must not stop the other tabs from loading, or from hiding the page that was
    // shown before.
    EXPECT_TRUE(ui.Click("goTabs/Tab1"));
    ASSERT_TRUE(Until([this] { return Page(1) != nullptr; }));
    EXPECT_EQ(ShownPages(*dlg), std::vector<int32_t>{1});
}

TEST_F(UIWeaponCenterTest, CloseLeavesTheCatalogueFirstAndRestoresTheTitleThenClosesTheDialog) {
    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    // Kept for comparison, because the catalogue puts its own title in this text and has to give
    // the old one back.
    const std::string title = dlg->TxtTitle()->text();
    ASSERT_TRUE(ui.Click("btnOutput"));
    ASSERT_TRUE(dlg->IsShowOutput());
    EXPECT_EQ(dlg->TxtTitle()->text(), "T:wc_hint1");
    EXPECT_TRUE(Shown(dlg->GoOutput()));
    EXPECT_FALSE(Shown(dlg->GoContainer()));
    EXPECT_FALSE(Shown(&dlg->Tabs()->GameObject()));
    ASSERT_EQ(dlg->OutputItems().size(), 4u) << "one cell per weapon row";
    EXPECT_EQ(dlg->OutputItems()[0]->txtDes->text(), "Now:" + WeaponMgr::Instance()->GetAllWeaponDatas()[0]->Des());
    EXPECT_EQ(dlg->OutputItems()[3]->txtName->text(), WeaponMgr::Instance()->GetAllWeaponDatas()[3]->Name());

    // With the catalogue open, the close button leaves the catalogue and the dialog stays.
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_FALSE(dlg->IsShowOutput());
    EXPECT_EQ(dlg->TxtTitle()->text(), title);
    EXPECT_TRUE(Shown(dlg->GoContainer()));
    EXPECT_FALSE(Shown(dlg->GoOutput()));
    EXPECT_TRUE(dlg->IsShow());

    // Opens the catalogue a second time and leaves it again. The four cells are used again, and
    // the next press on close applies to the dialog itself.
    dlg->ShowOutput(true);
    dlg->ShowOutput(false);
    EXPECT_EQ(dlg->OutputItems().size(), 4u) << "the cells are built once";
    ASSERT_TRUE(ui.Click("btnClose"));
    EXPECT_TRUE(Until([this] { return !mgr->Get<UIWeaponCenter>() || !mgr->Get<UIWeaponCenter>()->IsShow(); }));
}

TEST_F(UIWeaponCenterTest, TheTipNamesTheLevelValueAndTheNextOneBelowTheMaximumAndTheRuleShowsItsKey) {
    struct Case {
        int32_t points;
        std::string text;
    };
    const Case cases[] = {
        {150, "\nNow:" + Card(4101, 3, 150)->GetShowAttrStr(2) + "\nNext:" + Card(4101, 3, 150)->GetShowAttrStr(3)},
        {4500, "\nNow:" + Card(4101, 3, 4500)->GetShowAttrStr(10) + "\n"}};
    for (const Case& c : cases) {
        auto w = Card(4101, 3, c.points);
        EXPECT_EQ(UIWeaponCenter::WeaponTipText(*w), w->Name() + c.text) << c.points;
    }

    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    // The event may come without a weapon. It must leave the tip hidden and not read a name from
    // it.
    CEventManager::FireEvent(EventSender(), CEvent::ShowWeaponTips(nullptr, {}));
    EXPECT_FALSE(Shown(dlg->GoWeaponTips())) << "no weapon, no tip";
    auto maxed = Card(4101, 3, 4500);
    // The position travels with the event and becomes the tip's own position, checked below as 120
    // and 80.
    CEventManager::FireEvent(EventSender(), CEvent::ShowWeaponTips(maxed, eng::Vector3{120, 80, 0}));
    ASSERT_TRUE(Shown(dlg->GoWeaponTips()));
    EXPECT_EQ(dlg->TxtWeaponTips()->text(), UIWeaponCenter::WeaponTipText(*maxed));
    EXPECT_FLOAT_EQ(dlg->GoWeaponTips()->transform().position().x, 120);
    EXPECT_FLOAT_EQ(dlg->GoWeaponTips()->transform().position().y, 80);
    dlg->HideWeaponTips();
    EXPECT_FALSE(Shown(dlg->GoWeaponTips()));

    ASSERT_TRUE(ui.Click("btnRule"));
    // The popup may not exist yet, so Instance() is tested before IsShow().
    EXPECT_TRUE(Until([] { return UIPopupRule::Instance() && UIPopupRule::Instance()->IsShow(); }));
}

TEST_F(UIWeaponCenterTest, ACardWithoutAWeaponShowsOnlyTheGreyBackgroundAndOneWithAWeaponItsFaces) {
    UIWeaponCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    UIWeaponCenterYF* page = PageAs<UIWeaponCenterYF>(0);
    ASSERT_NE(page, nullptr);
    // A fly card of the draw page serves as an ordinary weapon card; the test drives it directly
    // and starts no flight.
    UIWeaponItem* card = page->FlyItems().at(0).get();
    ASSERT_NE(card, nullptr);
    int clicks = 0;
    int infos = 0;
    auto w = Card(4102, 4, 300);
    // Both presses share one callback: false comes from the card and true from its info button.
    // The last argument puts the level behind the name and leaves txtLv empty; with false, the
    // level stands in txtLv alone.
    card->SetShowData(
        w, true, true, [&](bool info) { ++(info ? infos : clicks); }, true);
    EXPECT_EQ(card->txtNameLv->text(), w->Name() + "Lv.3");
    EXPECT_EQ(card->txtLv->text(), "");
    EXPECT_TRUE(Shown(card->goInfo.get()));
    EXPECT_TRUE(Shown(card->goCancel.get()));
    // The image holds its colour in another type, so it is converted before the comparison.
    EXPECT_EQ(eng::Color32::From(card->imgBg->color()), w->BgColor());
    card->OnClick();
    card->OnClickInfo();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(infos, 1);

    card->SetShowData(w, false, false, nullptr, false);
    EXPECT_EQ(card->txtNameLv->text(), w->Name());
    EXPECT_EQ(card->txtLv->text(), "Lv.3");
    EXPECT_FALSE(Shown(card->goInfo.get()));
    card->SetShowName("+100");
    EXPECT_EQ(card->txtNameLv->text(), "+100");
    // The shown name can be replaced for a while, as the fusion page does with "+100"; the
    // weapon's own name is then taken from the card's data again.
    card->ResetName();
    EXPECT_EQ(card->txtNameLv->text(), w->Name());

    // Both flags are true here, yet without a weapon the info and cancel parts stay hidden. The
    // card may be one that showed a weapon before, so its name and icon have to be hidden too.
    card->SetShowData(nullptr, true, true, nullptr, false);
    EXPECT_EQ(eng::Color32::From(card->imgBg->color()), WeaponData::COLORS[0]);
    EXPECT_FALSE(Shown(card->goInfo.get()));
    EXPECT_FALSE(Shown(card->goCancel.get()));
    EXPECT_FALSE(Shown(&card->txtNameLv->GameObject()));
    EXPECT_FALSE(Shown(&card->imgIcon->GameObject()));
    card->OnClick();  // no callback: nothing
    // Still 1: the callback from the first call was dropped when the card was set again.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace wendle::test
