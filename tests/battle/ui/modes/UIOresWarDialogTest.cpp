// The ore-war page against the local server: the ten strongholds and their labels in both forms, the page's titles,
// the paging with wrap-around, the 15 s map timer that waits while a panel is open, and the pages and indexes that
// are dropped.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/OresWarFixture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/EventTap.h"
#include "ui/framework/UINoticeDialog.h"

namespace wendle::test {
namespace {

// Opens the ore-war page against a local server that answers the map requests with scripted pages,
// then reads the drawn widgets and the requests sent. Start takes the script, OpenPage chooses the
// normal or the cross-server form, and Settle(n) waits for the nth map request in all, the
// opening's own being the first. Pages are handed out in turn, and a script of one page serves
// repeated requests too. MapAsk counts from 0, so MapAsk(1) is the second request, the first one a
// test causes after the opening.
class UIOresWarDialogTest : public OresWarTest {};

TEST_F(UIOresWarDialogTest, TheTenStrongholdsStandAtTheirPlacesAndShowWhoHoldsThem) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    UIOresWarDialog* dlg = OpenPage(OresWarMgr::kMiningWarfare);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->TownList().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        UIOresWarTown* town = TownAt(i);
        ASSERT_NE(town, nullptr);
        EXPECT_TRUE(town->GameObject().ActiveSelf());
        // Places come from the page's own table and are local to the parent, with z at 0.
        EXPECT_EQ(town->transform().LocalPosition(),
                  (eng::Vector3{UIOresWarDialog::_townPos[i].x, UIOresWarDialog::_townPos[i].y, 0}));
        // The index is what a tap passes on to the panel, so it has to match the position in the
        // list.
        EXPECT_EQ(town->Index(), static_cast<int32_t>(i));
    }
    EXPECT_FALSE(Shown(Widget("UIOresWarTown"))) << "the template stays hidden";

    // The page has three kinds of stronghold: 0 is free and has no label, 1 belongs to somebody
    // else and has a label, 2 is the player's and has label and arrows.
    UIOresWarTown* free = TownAt(0);
    EXPECT_EQ(SpriteOf(free->_btnTown.get()), "oreswar1");
    EXPECT_FALSE(Shown(free->_goLabel.get()));
    EXPECT_FALSE(Shown(free->_imgArrows.get()));

    UIOresWarTown* other = TownAt(1);
    EXPECT_EQ(SpriteOf(other->_btnTown.get()), "oreswar2");
    EXPECT_TRUE(Shown(other->_goLabel.get()));
    EXPECT_EQ(TextOf(other->_txtPlayer), "Rook");
    EXPECT_EQ(TextOf(other->_txtUnion), "Red Fox");
    EXPECT_EQ(TextOf(other->_txtLevel), "21");
    EXPECT_FALSE(Shown(other->_imgArrows.get()));

    UIOresWarTown* own = TownAt(2);
    EXPECT_TRUE(Shown(own->_goLabel.get()));
    EXPECT_TRUE(Shown(own->_imgArrows.get())) << "the player's own stronghold is marked";

    EXPECT_EQ(TextOf(Widget("txtTitle")->GetComponent<eng::Text>()), "T:act_title14");
    EXPECT_EQ(TextOf(Widget("txtLabel1")->GetComponent<eng::Text>()), "low 1");
    EXPECT_EQ(TextOf(Widget("txtLeague")->GetComponent<eng::Text>()), "Red Fox");
    EXPECT_TRUE(Shown(Widget("txtLeaguePercent")));
    EXPECT_EQ(TextOf(Widget("txtLeaguePercent")->GetComponent<eng::Text>()), "share 40");
    // The ranking button, the global background and the hill depend on the form; the cross-server
    // test expects the opposite of these three lines.
    EXPECT_FALSE(Shown(Widget("btnRank")));
    EXPECT_TRUE(Shown(Widget("goHill")));
    EXPECT_FALSE(Shown(Widget("imgBackgroundGlobal")));
    EXPECT_FALSE(Shown(Widget("imgMaskTouch")));
}

TEST_F(UIOresWarDialogTest, TheCrossServerFormTagsTheOccupiersServerAndShowsTheRanking) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    // The tag is put before the alliance name in this form alone; the normal form shows the bare
    // "Red Fox".
    EXPECT_EQ(TextOf(TownAt(1)->_txtUnion), "[s12]Red Fox");
    // The sprite keeps its number for free or held and gains a suffix for the form, so both states
    // need a global picture.
    EXPECT_EQ(SpriteOf(TownAt(1)->_btnTown.get()), "oreswar2_global");
    EXPECT_EQ(SpriteOf(TownAt(0)->_btnTown.get()), "oreswar1_global");
    EXPECT_EQ(TextOf(Widget("txtLabel1")->GetComponent<eng::Text>()), "global 1");
    EXPECT_EQ(TextOf(Widget("txtTitle")->GetComponent<eng::Text>()), "T:act_title96");
    EXPECT_TRUE(Shown(Widget("btnRank")));
    EXPECT_TRUE(Shown(Widget("imgBackgroundGlobal")));
    EXPECT_FALSE(Shown(Widget("goHill")));
}

TEST_F(UIOresWarDialogTest, AHighMinePageIsTitledHighAndThePlayerOutsideAnAllianceSeesNoShare) {
    Page high = StandardPage();
    high.type = 2;
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{high}) + "}");
    // Done before the page opens, so that its first drawing already finds the player without an
    // alliance.
    LeaveAlliance();
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    EXPECT_EQ(TextOf(Widget("txtLabel1")->GetComponent<eng::Text>()), "high 1");
    EXPECT_FALSE(Shown(Widget("txtLeaguePercent")));
}

TEST_F(UIOresWarDialogTest, TheArrowsWrapFromTheFirstPageToTheLastAndBack) {
    Page last = StandardPage();
    // Page 5 gets an owner of its own, so the title and the league text tell which reply was
    // drawn.
    last.area = 5;
    last.ownerName = "Blue Jay";
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage(), last, StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    ASSERT_TRUE(ui.Click("UIOresWarDialog/btnLeft"));
    Settle(2);
    // Left from page 1 would be 0 and wraps to the last page, 5. Right from 5 would be 6 and wraps
    // to 1, which the third request shows.
    EXPECT_EQ(MapAsk(1), R"({"group":20004,"area_ids":[5]})");
    EXPECT_EQ(ores->Strongholds(), 5);
    EXPECT_EQ(TextOf(Widget("txtLabel1")->GetComponent<eng::Text>()), "low 5");
    EXPECT_EQ(TextOf(Widget("txtLeague")->GetComponent<eng::Text>()), "Blue Jay");
    ASSERT_TRUE(ui.Click("UIOresWarDialog/btnRight"));
    Settle(3);
    EXPECT_EQ(MapAsk(2), R"({"group":20004,"area_ids":[1]})");
    EXPECT_EQ(TextOf(Widget("txtLabel1")->GetComponent<eng::Text>()), "low 1");
    EXPECT_EQ(TextOf(Widget("txtLeague")->GetComponent<eng::Text>()), "Red Fox");
}

TEST_F(UIOresWarDialogTest, WithOnePageBothArrowsReloadIt) {
    Page only = StandardPage();
    // With a count of 1, left gives 0 and right gives 2, and both wrap to 1. The page is still
    // asked for each time and not skipped as unchanged.
    only.count = 1;
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{only}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    ASSERT_TRUE(ui.Click("UIOresWarDialog/btnLeft"));
    Settle(2);
    ASSERT_TRUE(ui.Click("UIOresWarDialog/btnRight"));
    Settle(3);
    EXPECT_EQ(MapAsk(1), R"({"group":20010,"area_ids":[1]})");
    EXPECT_EQ(MapAsk(2), R"({"group":20010,"area_ids":[1]})");
}

TEST_F(UIOresWarDialogTest, TheMapIsFetchedEveryFifteenSecondsOnlyWhileNoPanelIsOpen) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    RunSeconds(14);
    EXPECT_EQ(net.Sent(kMineMap), 1u) << "nothing before 15 s";
    // Brings the total to 15.5 s since the opening, just past the first refresh.
    RunSeconds(1.5);
    Settle(2);
    EXPECT_EQ(MapAsk(1), R"({"group":20004,"area_ids":[1]})");

    ASSERT_TRUE(ui.Click("UIOresWarDialog/goTown/UIOresWarTown0/_btnTown"));
    EXPECT_TRUE(Shown(Widget("imgMaskTouch")));
    EXPECT_TRUE(Panel()->GameObject().ActiveInHierarchy());
    EXPECT_EQ(Panel()->Index(), 0);
    // Long enough for two refreshes of 15 s, so a timer that merely ran late would be caught.
    RunSeconds(31);
    EXPECT_EQ(net.Sent(kMineMap), 2u) << "no refresh while the panel is open";

    ASSERT_TRUE(ui.Click("UIOresWarDialog/imgMaskTouch/UIOresWarInfoDialog/_btnClose"));
    EXPECT_FALSE(Shown(Widget("imgMaskTouch")));
    // A full period and a half second more, which is sufficient whether the timer starts anew at
    // the close or went on running under the panel.
    RunSeconds(15.5);
    Settle(3);
}

TEST_F(UIOresWarDialogTest, TheHelpAndTheDefenceEditorFollowTheFormOnShow) {
    struct Case {
        int32_t group;
        const char* title;
        const char* text;
        // The editor is entered with a data type that depends on the form: 6 in the normal one, 11
        // in the cross-server one.
        int32_t dataType;
    };
    for (const Case c : {Case{OresWarMgr::kMiningWarfare, "T:events_action_3", "T:oreswar_help", 6},
                         Case{OresWarMgr::kStraddleMiningWarfare, "T:act_title96", "T:mine_tips", 11}}) {
        SCOPED_TRACE(c.group);
        // The server is started for the first form and then serves the second as well, which is
        // why the cross-server case has no Start.
        if (c.group == OresWarMgr::kMiningWarfare) {
            Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
        }
        ASSERT_NE(OpenPage(c.group), nullptr);
        ASSERT_TRUE(ui.Click("UIOresWarDialog/btnInfo"));
        ASSERT_TRUE(
            h.RunUntil([this] { return mgr->Get<UINoticeDialog>() && mgr->Get<UINoticeDialog>()->IsShow(); }, 20, kDt));
        const UINoticeDialog* notice = mgr->Get<UINoticeDialog>();
        ASSERT_TRUE(notice->_showParam);
        EXPECT_EQ(notice->_showParam->title, c.title);
        EXPECT_EQ(notice->_showParam->desc, c.text);
        // The notice is closed before the next button of the page is pressed.
        ASSERT_TRUE(ui.Click("UINoticeDialog/btnClose"));
        h.RunFrames(2, kDt);

        // Made anew in each round, so the count of 1 belongs to this form's click.
        EventTap<CEvent::GoBattleEditorMap> editor;
        ASSERT_TRUE(ui.Click("UIOresWarDialog/btnDeploy"));
        EXPECT_EQ(BattleMgr::Instance()->CurPlayerDataTypeValue(), c.dataType);
        EXPECT_EQ(editor.Count<CEvent::GoBattleEditorMap>(), 1u);
        h.RunFrames(2, kDt);
        // The closed page is also what lets the second round open it again and take its texts from
        // the other group.
        EXPECT_FALSE(Dialog() && Dialog()->IsShow()) << "the page closes for the editor";
    }
}

TEST_F(UIOresWarDialogTest, AStrongholdIndexOffThePageAPageWithoutAllTenKeysAndARefusedPageLeaveItAsDrawn) {
    Page gap = StandardPage();
    gap.ownerName = "Blue Jay";
    // The page lacks just key 4 but also names another owner, so a drawing in spite of the gap
    // would show "Blue Jay".
    gap.skip = {4};
    Page refused = StandardPage();
    refused.code = 7;
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage(), gap, refused}) + "}");
    UIOresWarDialog* dlg = OpenPage(OresWarMgr::kMiningWarfare);
    ASSERT_NE(dlg, nullptr);
    // Valid indexes run from 0 to 9: -1 lies just below, 10 just above and 1000 far outside.
    for (int32_t index : {-1, 10, 1000}) {
        CEvent::MineShowWindow e;
        e.index = index;
        CEventManager::FireEvent(EventSender(), e);
        EXPECT_FALSE(Shown(Widget("imgMaskTouch"))) << index;
    }
    ores->ReqMineMapData(1, 0);
    Settle(2);
    EXPECT_EQ(TextOf(Widget("txtLeague")->GetComponent<eng::Text>()), "Red Fox") << "a page lacking key 4 is not drawn";
    CEvent::MineShowWindow e;
    // Index 4 is in range and its stronghold is still drawn from the first page, yet the latest
    // reply has no such key. The panel stays closed, so the range check alone is not enough.
    e.index = 4;
    CEventManager::FireEvent(EventSender(), e);
    EXPECT_FALSE(Shown(Widget("imgMaskTouch")));

    ores->ReqMineMapData(1, 0);
    Settle(3);
    // The code 7 of the refused reply becomes the number at the end of the tip's key.
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_7");
    EXPECT_EQ(TextOf(Widget("txtLeague")->GetComponent<eng::Text>()), "Red Fox");
    EXPECT_EQ(TextOf(TownAt(1)->_txtPlayer), "Rook");
}

}  // namespace
}  // namespace wendle::test
