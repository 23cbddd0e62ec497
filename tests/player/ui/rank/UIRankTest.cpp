// The ranking dialog against the local server's rankings: the requests of the first and later showings and of the
// tabs, the rows of each list and a reply that never came, the row menus and their three actions, the player card in
// place of the list with its return, the opening on a player and the bare opening.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/world/BattleTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/ui/rank/RankUiFixture.h"
#include "player/ui/rank/UIPlayerInfoItem.h"
#include "player/ui/rank/UIRank.h"
#include "player/ui/rank/UIRankBaseItem.h"
#include "player/ui/rank/UIRankUnionItem.h"
#include "support/EventTap.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/UIPopMenu.h"

namespace wendle::test {
namespace {

// Drives the ranking dialog by clicks and compares what it sends and shows with a scripted set of
// replies. A test opens the dialog, normally through OpenAndSettle, which uses up the first
// ranking reply, then moves by tabs, row clicks or the row menu. The ranking replies are taken in
// order and the second is a refusal, so the tests that need alliance rows visit the week's tab
// first. Rows are found by player id, and the menu is read as a bit mask so that one number states
// which buttons show.
class UIRankTest : public RankUiTest {
protected:
    /// Opens the dialog and waits, bounded, for its first ranking reply.
    UIRank* OpenAndSettle(std::shared_ptr<UIContex> ctx = nullptr) {
        UIRank* dlg = OpenRank(std::move(ctx));
        EXPECT_NE(dlg, nullptr);
        EXPECT_TRUE(Settled(kRank));
        return dlg;
    }
    /// Shows the dialog again after a close, as the next opening does.
    UIRank* Reopen(UIRank* dlg) {
        dlg->Close();
        // Closing takes some frames, so the wait lets the dialog hide before it is opened again;
        // without it the next opening could meet a dialog that still shows.
        h.RunUntil([dlg] { return !dlg->IsShow(); }, 20, kDt);
        return OpenRank();
    }
    // Finds a row by player id, not by position, so the tests do not depend on the order of the
    // ranking. It gives null when no row matches, and the callers check that before they click.
    static UIRankBaseItem* RowOf(UIRank* dlg, size_t list, int64_t playerId) {
        for (UIRankBaseItem* row : Rows<UIRankBaseItem>(dlg->List(list))) {
            if (row && row->Player() && row->Player()->playerId == playerId) {
                return row;
            }
        }
        return nullptr;
    }
    /// The shown buttons of the menu, as their bits.
    static int32_t MenuButtons(UIRank* dlg) {
        UIPopMenu* menu = dlg->PopMenu();
        // A menu that was never created and one that is hidden both read as 0, so "no menu" needs
        // no separate check.
        if (!menu || !menu->GameObject().ActiveSelf()) {
            return 0;
        }
        int32_t bits = 0;
        const std::pair<const char*, int32_t> buttons[] = {{"btnVisit", 1}, {"btnMore", 2}, {"btnUnion", 4}};
        for (const auto& [name, bit] : buttons) {
            eng::SceneObject* b = menu->GameObject().FindChild(std::string("imgBg/") + name);
            // The button's state in the hierarchy is used, so a button under a hidden parent does
            // not count. With Visit and More showing the sum is 1 + 2 = 3; with Union as well it
            // is 7.
            bits |= b && b->ActiveInHierarchy() ? bit : 0;
        }
        return bits;
    }
};

TEST_F(UIRankTest, TheFirstShowingAsksOnceThenWaitsFiveMinutesAndTheTabsAskForTheirTypes) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(net.Sent(kRank), 1u);
    EXPECT_EQ(net.Body(kRank), R"({"type":1,"number":50,"selfRank":true,"suffixStr":null,"arg":0,"isActivity":false})");
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_ZONE);

    dlg = Reopen(dlg);
    ASSERT_NE(dlg, nullptr);
    // A few frames give an unwanted request the chance to go out before the count is compared.
    h.RunFrames(5, kDt);
    EXPECT_EQ(net.Sent(kRank), 1u) << "a second showing within 300 s sends nothing";

    // Simulated time moves on in steps of one second to just past the 300 s limit, so the next
    // showing has to ask again.
    h.RunFor(301, 1.0);
    dlg = Reopen(dlg);
    ASSERT_TRUE(Settled(kRank));
    EXPECT_EQ(net.Sent(kRank), 2u) << "the type's reply is older than 300 s";

    struct Case {
        int32_t tab;
        ERankType type;
        const char* body;
    };
    const Case cases[] = {
        {4, ERankType::RANK_TYPE_HERO_EQUIP,
         R"({"type":44,"number":50,"selfRank":false,"suffixStr":null,"arg":0,"isActivity":false})"},
        {5, ERankType::RANK_TYPE_HERO_SCORE,
         R"({"type":43,"number":50,"selfRank":false,"suffixStr":null,"arg":0,"isActivity":false})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The count before the click is also the zero-based index of the request the click makes.
        // After two requests, tab 4 sends the one at index 2 and tab 5 the one at index 3.
        const size_t before = net.Sent(kRank);
        ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab" + std::to_string(c.tab)));
        ASSERT_TRUE(Settled(kRank));
        ASSERT_EQ(net.Sent(kRank), before + 1);
        EXPECT_EQ(net.Body(kRank, before), c.body);
        EXPECT_EQ(dlg->CurType(), c.type);
        EXPECT_EQ(dlg->Tabs()->CurIndex(), c.tab);
    }
    const size_t before = net.Sent(kRank);
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab5"));
    h.RunFrames(3, kDt);
    EXPECT_EQ(net.Sent(kRank), before) << "a click on the current tab sends nothing";
    // The types of tabs 2 and 3 are checked through the mapping alone, without a click or a
    // request in this test.
    EXPECT_EQ(UIRank::TabIdx2RankType(2), ERankType::RANK_TYPE_UNION);
    EXPECT_EQ(UIRank::TabIdx2RankType(3), ERankType::RANK_TYPE_HERO_INERGRAL);
}

TEST_F(UIRankTest, EachTypeFillsItsListAndATypeNeverReceivedLeavesThePreviousRows) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    std::vector<UIRankBaseItem*> rows = Rows<UIRankBaseItem>(dlg->List(0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0]->txtUserName.get()), "Alpha");
    EXPECT_EQ(TextOf(rows[0]->txtRank.get()), "1");
    EXPECT_EQ(TextOf(rows[2]->txtUserName.get()), "Gamma[b]") << "a name cannot open markup";
    EXPECT_FALSE(Shown(rows[0]->imgUnion.get())) << "no alliance, no flag";
    EXPECT_TRUE(Shown(rows[1]->imgUnion.get()));
    EXPECT_EQ(TextOf(rows[1]->txtUnionName.get()), "North");
    EXPECT_TRUE(Shown(dlg->List(0)));
    // The four lists lie in one dialog, and showing one has to hide the other three.
    EXPECT_FALSE(Shown(dlg->List(1)) || Shown(dlg->List(2)) || Shown(dlg->List(3)));

    // Type 2 is refused (code 7): list 1 keeps the rows of type 1.
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab1"));
    ASSERT_TRUE(Settled(kRank));
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_ZONE_WEEK);
    // The rows are collected again after the tab change, so the check reads what the list holds
    // now and not pointers from before the click.
    rows = Rows<UIRankBaseItem>(dlg->List(0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(rows[0]->txtUserName.get()), "Alpha");

    // The alliance list: its rows come with the tab's reply, which announces nothing, so they show at the next
    // showing of the tab.
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab2"));
    ASSERT_TRUE(Settled(kRank));
    EXPECT_TRUE(Shown(dlg->List(1)));
    EXPECT_FALSE(Shown(dlg->List(0)));
    // The list is already visible but still empty here: the reply has arrived and has not yet been
    // turned into rows.
    EXPECT_TRUE(Rows<UIRankUnionItem>(dlg->List(1)).empty());
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab0"));
    // No wait for a reply follows these two clicks, so the rows have to come from the alliance
    // reply received on the first visit.
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab2"));
    std::vector<UIRankUnionItem*> unions = Rows<UIRankUnionItem>(dlg->List(1));
    ASSERT_EQ(unions.size(), 2u);
    EXPECT_EQ(TextOf(unions[0]->txtUnionLv.get()), "Lv.4");
    EXPECT_EQ(TextOf(unions[0]->txtMcnt.get()), "12/30");
    EXPECT_EQ(TextOf(unions[1]->txtScore.get()), "800");
}

TEST_F(UIRankTest, TheOwnRowOpensNoMenuAnotherPlayerVisitAndMoreAndAnAllianceRowUnionOnly) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    // Three kinds of row are needed: the logged-in player's own, another player's without the
    // Union button and another player's with it.
    UIRankBaseItem* own = RowOf(dlg, 0, 10001);
    UIRankBaseItem* alpha = RowOf(dlg, 0, 2001);
    UIRankBaseItem* gamma = RowOf(dlg, 0, 2002);
    ASSERT_TRUE(own && alpha && gamma);

    ASSERT_TRUE(ui.Click(alpha->GameObject(), "btnClick"));
    EXPECT_EQ(MenuButtons(dlg), 3) << "Visit and More";
    EXPECT_EQ(dlg->ClickPlayer(), alpha->Player());
    // The own row is clicked while the menu is still open from the row before, so the 0 below
    // proves that the click hides it and not merely that it never opened.
    ASSERT_TRUE(ui.Click(own->GameObject(), "btnClick"));
    EXPECT_EQ(MenuButtons(dlg), 0) << "the own row hides the menu";
    ASSERT_TRUE(ui.Click(gamma->GameObject(), "btnClick"));
    EXPECT_EQ(MenuButtons(dlg), 7) << "Visit, More and Union";
    // A click on the dialog's background dismisses the menu as well.
    ASSERT_TRUE(ui.Click("UIRank/imgBg"));
    EXPECT_EQ(MenuButtons(dlg), 0);

    // The scenario's second ranking reply is the refusal: the week's tab takes it, the alliance tab the next.
    for (const char* tab : {"Tab1", "Tab2"}) {
        ASSERT_TRUE(ui.Click(std::string("UIRank/goTabs/") + tab));
        ASSERT_TRUE(Settled(kRank));
    }
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab0"));
    ASSERT_TRUE(ui.Click("UIRank/goTabs/Tab2"));
    std::vector<UIRankUnionItem*> unions = Rows<UIRankUnionItem>(dlg->List(1));
    ASSERT_FALSE(unions.empty());
    ASSERT_TRUE(ui.Click(unions[0]->GameObject(), "btnClick"));
    EXPECT_EQ(MenuButtons(dlg), 4) << "Union only";
    EXPECT_EQ(dlg->ClickUnion(), unions[0]->Union());
    // Choosing an alliance clears the player chosen before, so the menu's actions cannot fall back
    // on an earlier row.
    EXPECT_EQ(dlg->ClickPlayer(), nullptr);
}

TEST_F(UIRankTest, VisitAsksForTheBaseFiresTheVisitAndCloses) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    UIRankBaseItem* alpha = RowOf(dlg, 0, 2001);
    ASSERT_NE(alpha, nullptr);
    // The tap has to exist before the click, since it can record just the events fired while it
    // listens.
    EventTap<CEvent::VisitPlayerEvent> tap;
    ASSERT_TRUE(ui.Click(alpha->GameObject(), "btnClick"));
    ASSERT_TRUE(ui.Click("UIRank/UIPopMenu/imgBg/btnVisit"));
    // Read straight after the click, while the reply is still outstanding, as the waiting screen
    // belongs to that interval.
    EXPECT_EQ(UIWaiting::ctx().hint, "Waiting...");
    ASSERT_TRUE(Settled(kPlayerData));
    // Visit asks with type 2, while the card behind More asks for the same player with type 3.
    EXPECT_EQ(net.Body(kPlayerData), R"({"player_id":2001,"type":2})");
    // The reply's arrival and the event it leads to are waited for separately, so the test does
    // not assume that both fall in the same step.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::VisitPlayerEvent>() == 1; }));
    const auto visit = tap.Of<CEvent::VisitPlayerEvent>().front();
    EXPECT_EQ(visit.mode, EBattleGroupType::None);
    ASSERT_NE(visit.Player, nullptr);
    EXPECT_EQ(visit.Player->player_id, 2001);
    EXPECT_TRUE(h.RunUntil([dlg] { return !dlg->IsShow(); }, 20, kDt)) << "the visit closes the dialog";
}

TEST_F(UIRankTest, MoreShowsTheCardWithReturnAndReturnShowsTheCurrentList) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    UIRankBaseItem* alpha = RowOf(dlg, 0, 2001);
    ASSERT_NE(alpha, nullptr);
    // The starting state is checked first, so the later checks prove that More made the card and
    // its return button appear.
    EXPECT_FALSE(Shown(dlg->Card()));
    EXPECT_FALSE(Shown(dlg->ReturnButton()));
    ASSERT_TRUE(ui.Click(alpha->GameObject(), "btnClick"));
    ASSERT_TRUE(ui.Click("UIRank/UIPopMenu/imgBg/btnMore"));
    ASSERT_TRUE(Settled(kPlayerData));
    EXPECT_EQ(net.Body(kPlayerData), R"({"player_id":2001,"type":3})");
    ASSERT_TRUE(net.Pump([&] { return dlg->IsShowPlayerInfo(); }));
    EXPECT_TRUE(Shown(dlg->Card()));
    EXPECT_TRUE(Shown(dlg->ReturnButton()));
    EXPECT_FALSE(Shown(dlg->List(0))) << "the card replaces the list";
    EXPECT_EQ(TextOf(dlg->Card()->_txtUserName.get()), "Rival");

    ASSERT_TRUE(ui.Click("UIRank/btnReturn"));
    EXPECT_FALSE(dlg->IsShowPlayerInfo());
    EXPECT_FALSE(Shown(dlg->Card()));
    EXPECT_FALSE(Shown(dlg->ReturnButton()));
    EXPECT_TRUE(Shown(dlg->List(0)));
    // Returning brings back the filled list, not an empty one: the three rows are still there.
    EXPECT_EQ(Rows<UIRankBaseItem>(dlg->List(0)).size(), 3u);
}

TEST_F(UIRankTest, OpenedOnAPlayerTheWaitingScreenThenTheCardAndOpenedBareTheList) {
    // std::any keeps the exact type it is given. Without the cast, 42 would be stored as an int,
    // and a reader asking for int64_t would not find it.
    UIRank* dlg = OpenRank(std::make_shared<UIContex>(std::any(static_cast<int64_t>(42))));
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(UIWaiting::isShow());
    EXPECT_EQ(UIWaiting::ctx().hint, "Waiting...");
    ASSERT_TRUE(Settled(kPlayerData));
    ASSERT_TRUE(net.Pump([&] { return dlg->IsShowPlayerInfo(); }));
    EXPECT_EQ(net.Body(kPlayerData), R"({"player_id":42,"type":3})");
    ASSERT_NE(dlg->ShownPlayer(), nullptr);
    EXPECT_EQ(dlg->ShownPlayer()->player_id, 42);
    EXPECT_TRUE(Shown(dlg->Card()));
    EXPECT_TRUE(Shown(dlg->ReturnButton()));
    EXPECT_FALSE(UIWaiting::isShow());

    // Hidden, the card goes; a bare opening, as the hall's rank button makes, shows the list and asks for nothing.
    dlg->Close();
    ASSERT_TRUE(h.RunUntil([dlg] { return !dlg->IsShow(); }, 20, kDt));
    // Taken after the first opening has asked for player 42, so an equal count at the end means
    // the bare opening asked for nobody.
    const size_t asked = net.Sent(kPlayerData);
    dlg = OpenRank();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg->IsShowPlayerInfo());
    EXPECT_FALSE(Shown(dlg->Card()));
    EXPECT_TRUE(Shown(dlg->List(0)));
    h.RunFrames(5, kDt);
    EXPECT_EQ(net.Sent(kPlayerData), asked);
}

TEST_F(UIRankTest, TheRowActionsDoNothingOnceTheDialogIsGone) {
    UIRank* dlg = OpenAndSettle();
    ASSERT_NE(dlg, nullptr);
    // The callbacks are static and belong to the row classes, not to one row. They are set while
    // the dialog lives and have to be empty after it is disposed, or a click could reach a dialog
    // that is gone.
    EXPECT_TRUE(UIRankBaseItem::ClickCallback());
    EXPECT_TRUE(UIRankUnionItem::ClickCallback());
    dlg->Dispose();
    h.RunFrames(3, kDt);
    EXPECT_FALSE(UIRankBaseItem::ClickCallback());
    EXPECT_FALSE(UIRankUnionItem::ClickCallback());
}

}  // namespace
}  // namespace wendle::test
