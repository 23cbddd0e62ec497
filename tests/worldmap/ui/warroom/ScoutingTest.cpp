// The scouting confirmation and the early-warning cell against the local server: the last scout within ten
// minutes, sending, the jump to the scout report, and a hostile march's content, countdown and skip.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCFunction.gen.h"
#include "engine/json/RecordMapper.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "support/ListRows.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/march/UICommonPos.h"
#include "worldmap/ui/warroom/UISlgDetective.h"
#include "worldmap/ui/warroom/UISlgEarlyWarningItem.h"
#include "worldmap/ui/warroom/UISlgWar.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

/// What the report function's jump opens in these tests.
class ReportProbe final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

constexpr int64_t kScoutedAt = 1800003100;  // report 501, the player's scout of target 500

class UISlgDetectiveTest : public WarRoomServerTest {
protected:
    void SetUp() override {
        WarRoomServerTest::SetUp();
        // The table row below carries the same dialog name, ReportProbe, and the tests ask the
        // manager for it by that name.
        DialogRegistry::Register<ReportProbe, CGameUI>("Test/ReportProbe", true, eng::WidgetTable({"btnClose"}));
        // Row 10078 ties the function id to a dialog name. The jump test later compares the opened
        // dialog's funcID with the dialog's own constant.
        auto table = eng::json::ParseRecord<JCFunction>(
            R"({"function":{"10078":{"id":10078,"extraData":{"funcID":"10078","order":"1","name":"func_name_10078",)"
            R"("uiName":"ReportProbe"}}}})");
        // The result is dereferenced on the next line, so a table that did not parse has to end
        // the set-up here.
        ASSERT_TRUE(table) << table.error();
        std::shared_ptr<JCFunction> shared = *table;
        // The lambda holds its own shared pointer, so the table outlives this method for as long
        // as the source stays installed.
        FunctionMgr::Instance()->SetTableSource([shared] { return shared; });
        (void)FunctionMgr::Instance()->GetFunctionCfg(0);
    }
    // The name carries a size tag on purpose, so that a test can see it made harmless. The
    // position lies ten tiles along the row from the city at (250, 250).
    static DetectiveInfo Target(int64_t id) {
        DetectiveInfo info;
        info.id = id;
        info.name = "Bo<size=99>";
        info.uionName = "Owls";
        info.endPos = std::make_shared<Pos>(Pos{260, 250});
        return info;
    }
    UISlgDetective* Open(int64_t id, std::function<void()> action = {}) {
        std::vector<std::any> args;
        // An empty function adds no argument at all, so the dialog sees the same call as from an
        // opener that has no action.
        if (action) {
            args.emplace_back(std::move(action));
        }
        return OpenShown<UISlgDetective>("UISlgDetective", Target(id), std::move(args));
    }
    // A null label yields a marker instead of a crash, and the comparison then fails with a
    // readable value.
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
};

TEST_F(UISlgDetectiveTest, TheTargetAndTheTravelTime) {
    UISlgDetective* dlg = Open(500);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text(dlg->_txtPos.get()), "(260,250)");
    // The two colour tags come from the dialog. The angle brackets inside the name have become
    // square ones, so the size tag is shown as plain text.
    EXPECT_EQ(Text(dlg->_txtName.get()), "<color=#d0fcff>Owls</color><color=#e7e373>Bo[size=99]</color>")
        << "the target's name cannot open a tag";
    const float distance = map->GetTargetDistance({260, 250});
    EXPECT_FLOAT_EQ(distance, 10);
    // The expected time is worked out from the measured distance with the same march formula, so
    // changed buffs or speeds do not break the test.
    EXPECT_EQ(Text(dlg->_txtTime.get()),
              Utility::GetTimeString(SlgBuffMgr::Instance()->ActualMarchDetecTime(distance)));
}

TEST_F(UISlgDetectiveTest, TheLastScoutShowsFromOneToSixHundredSecondsAgo) {
    struct Case {
        int64_t target;
        int64_t now;
        bool shown;
    };
    // The cases sit on both edges of the window: 1 and 600 seconds ago show the scout, 0 and 601
    // do not. Target 999 has no report, so even 60 seconds ago, well inside the window, shows
    // nothing.
    for (const Case& c : std::vector<Case>{{500, kScoutedAt + 600, true},
                                           {500, kScoutedAt + 1, true},
                                           {500, kScoutedAt + 601, false},
                                           {500, kScoutedAt, false},
                                           {999, kScoutedAt + 60, false}}) {
        SCOPED_TRACE(::testing::Message() << c.target << " at " << c.now - kScoutedAt);
        // The clock is set before opening because the age of the scout is judged against it when
        // the dialog fills.
        Utility::SetServerTime(c.now);
        UISlgDetective* dlg = Open(c.target);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->_btnBaoGao->GameObject().ActiveSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Text(dlg->_txtLastTime.get()),
                      "T:slg_map_text_79:" + Utility::GetTimeString(static_cast<int32_t>(c.now - kScoutedAt)));
        } else {
            // An untouched label reads as its own widget name, which is how the test tells "not
            // written" from "written empty".
            EXPECT_EQ(Text(dlg->_txtLastTime.get()), "txtLastTime") << "keeps what it had";
        }
        // The index does not depend on the window: at 0 and at 601 seconds the report of 500 is
        // still found while its button is hidden. A negative index stands for no report.
        EXPECT_EQ(dlg->BaoGaoIndex() >= 0, c.target == 500) << "the index of the player's own scout report";
        // Each case needs a new dialog. If one were reused, the 601 second case would still find
        // the time written by the case before it.
        ASSERT_TRUE(ui.Click("UISlgDetective/btnClose"));
        EXPECT_EQ(mgr->Get("UISlgDetective"), nullptr);
    }
}

TEST_F(UISlgDetectiveTest, SendingRunsTheOpenersActionThenCloses) {
    int sent = 0;
    // The action counts through a reference to a local, so it has to run before the test returns.
    // The count of exactly one also rules out a second call on closing.
    ASSERT_NE(Open(500, [&] { ++sent; }), nullptr);
    ASSERT_TRUE(ui.Click("UISlgDetective/btnDetective"));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(mgr->Get("UISlgDetective"), nullptr);
    ASSERT_NE(Open(500), nullptr);  // without an action it only closes
    ASSERT_TRUE(ui.Click("UISlgDetective/btnDetective"));
    EXPECT_EQ(mgr->Get("UISlgDetective"), nullptr);
}

TEST_F(UISlgDetectiveTest, TheReportButtonJumpsToTheReportThenLetsTheMapGo) {
    // 600 seconds is the oldest age at which the report button is shown, and the click needs it
    // shown.
    Utility::SetServerTime(kScoutedAt + 600);
    UISlgDetective* dlg = Open(500);
    ASSERT_NE(dlg, nullptr);
    // Read before the click, since the dialog is gone afterwards and the index is compared with
    // what the jump passed on.
    const int32_t index = dlg->BaoGaoIndex();
    ASSERT_GE(index, 0);
    std::vector<std::string> order;
    CEventOwner owner;
    // Registered once the dialog is up, so an event from its own opening cannot enter the list.
    CEventManager::RegEventHandler<CEvent::OnShowOrCloseUI>(
        &owner, [&](const EventSender&, const CEvent::OnShowOrCloseUI& e) {
            // The probe may need several frames to load, so a jump counts as made when it is
            // loading as well as when it exists.
            order.push_back(std::string(e.isShow ? "show" : "close") +
                            (mgr->IsLoading("ReportProbe") || mgr->Get("ReportProbe") ? " after the jump" : ""));
        });
    ASSERT_TRUE(ui.Click("UISlgDetective/btnBaoGao"));
    // Comparing the whole list checks two things: the close event comes after the jump has begun,
    // and no other show or close event is sent during the click.
    EXPECT_EQ(order, std::vector<std::string>{"close after the jump"});
    EXPECT_EQ(mgr->Get("UISlgDetective"), nullptr);
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, "ReportProbe") != nullptr; }));
    const CGameUI* report = mgr->Get("ReportProbe");
    ASSERT_EQ(report->uicontext->args.size(), 1u);
    // any_cast needs the exact type. An index passed as another integer type would throw here
    // rather than be converted.
    EXPECT_EQ(std::any_cast<int32_t>(report->uicontext->args[0]), index);
    EXPECT_EQ(report->uicontext->funcID, UISlgDetective::kReportFunc);
}

// ---- the early warnings

class UISlgEarlyWarningItemTest : public WarRoomServerTest {
protected:
    void SetUp() override {
        WarRoomServerTest::SetUp();
        // These keys get real sentences with a {0}, so a test can see what was filled in. "your
        // city" is itself the argument of the first two.
        texts.texts = {{"slg_warning_01", "scouting {0}"},
                       {"slg_warning_02", "attack on {0}"},
                       {"slg_warning_06", "your city"},
                       {"slg_warning_04", "arrives in {0}"}};
        (void)SlgPathInfoManager::Instance()->GetEarlyWarningPaths();
        // The call above starts the request and its result is dropped. The paths can be read once
        // the success event has come in.
        ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgEarlyWarningSuccess>() == 1; }));
        for (const PathInfo& p : SlgPathInfoManager::Instance()->GetEarlyWarningPaths()) {
            // The cell takes a shared record, so each path is copied into one of its own, found by
            // its id.
            paths[p.Id] = std::make_shared<PathInfo>(p);
        }
        ASSERT_EQ(paths.size(), 2u);
        // The cell is built alone under a plain host, without the war dialog or its list, so that
        // a test binds it directly.
        root = Build("Host", UISlgEarlyWarningItem::Widgets("Cell"));
        cell = root ? root->FindChild("Cell")->GetComponent<UISlgEarlyWarningItem>() : nullptr;
        ASSERT_NE(cell, nullptr);
    }
    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }

    std::map<int64_t, std::shared_ptr<PathInfo>> paths;  // 301 a scout by 77, 302 an attack by 78 that has arrived
    eng::SceneObject* root = nullptr;
    UISlgEarlyWarningItem* cell = nullptr;
};

TEST_F(UISlgEarlyWarningItemTest, AScoutNamesTheAttackerAndCountsDown) {
    cell->SetFillParam(AnyRef(paths.at(301)), 0);
    EXPECT_EQ(Text(cell->_txtContent.get()), "scouting your city");
    EXPECT_EQ(Text(cell->_txtUserName.get()), "Scout<i>");
    EXPECT_EQ(Text(cell->_txtServer.get()), SlgMapTileMgr::GetServiceInfoName(5));
    EXPECT_TRUE(cell->_imgUnion->GameObject().ActiveSelf());
    EXPECT_EQ(Text(cell->_txtUnion.get()), "Foxes");
    // The scout travels along row 250 from x 0 to x 250. The skip test below relies on this line.
    EXPECT_EQ(Text(cell->_startPos->_txtPos.get()), "(0,250)");
    EXPECT_EQ(Text(cell->_targetPos->_txtPos.get()), "(250,250)");
    ASSERT_NE(cell->Timer(), nullptr) << "60 s to go";
    EXPECT_EQ(Text(cell->_txtRemainTime.get()), "_txtRemainTime") << "the first step comes after half a second";
    // 0.6 s is just past the first half-second step, so one update has been written.
    h.RunFor(0.6, kDt);
    // The remaining time is read from the same record after the run, and the cast drops any
    // fraction of a second.
    EXPECT_EQ(Text(cell->_txtRemainTime.get()),
              "arrives in " + Utility::ToSampleHMS(static_cast<int32_t>(paths.at(301)->PathTime())));
}

TEST_F(UISlgEarlyWarningItemTest, AnAttackOnTheCityWithoutARecordOrTimeLeft) {
    cell->SetFillParam(AnyRef(paths.at(302)), 1);
    EXPECT_EQ(Text(cell->_txtContent.get()), "attack on your city");
    EXPECT_EQ(Text(cell->_txtUserName.get()), "_txtUserName") << "an attacker without a record leaves it";
    EXPECT_EQ(cell->Timer(), nullptr) << "an arrived march starts no timer";
    // A full second covers two steps, so a countdown started by mistake would have written to the
    // label by now.
    h.RunFor(1, kDt);
    EXPECT_EQ(Text(cell->_txtRemainTime.get()), "_txtRemainTime");
}

TEST_F(UISlgEarlyWarningItemTest, TheSameMarchBoundAgainOnlyRestartsTheCountdown) {
    cell->SetFillParam(AnyRef(paths.at(301)), 0);
    GameTimer* first = cell->Timer();
    ASSERT_NE(first, nullptr);
    // The marker shows whether the cell fills its content again: it survives a rebind with the
    // same id and is overwritten with another.
    cell->_txtContent->SetText("kept");
    // A copy has another address but the same id, so the cell has to compare ids and not pointers.
    cell->SetFillParam(AnyRef(std::make_shared<PathInfo>(*paths.at(301))), 0);  // another record, the same id
    EXPECT_EQ(Text(cell->_txtContent.get()), "kept");
    ASSERT_NE(cell->Timer(), nullptr);
    EXPECT_NE(cell->Timer(), first) << "a new countdown";
    // Binding an arrived march also drops the countdown of the march before it, which the null
    // timer below confirms.
    cell->SetFillParam(AnyRef(paths.at(302)), 0);
    EXPECT_EQ(Text(cell->_txtContent.get()), "attack on your city") << "another id refills";
    EXPECT_EQ(cell->Timer(), nullptr);
}

TEST_F(UISlgEarlyWarningItemTest, TheCountdownStopsOnArrival) {
    cell->SetFillParam(AnyRef(paths.at(301)), 0);
    ASSERT_NE(cell->Timer(), nullptr);
    // Moving the server clock to the arrival time leaves nothing to count. The next step then
    // writes zero and ends the timer, in that order.
    Utility::SetServerTime(paths.at(301)->ArrivalTime);
    h.RunFor(0.6, kDt);
    EXPECT_EQ(Text(cell->_txtRemainTime.get()), "arrives in 00:00:00");
    EXPECT_EQ(cell->Timer(), nullptr);
}

TEST_F(UISlgEarlyWarningItemTest, TheSkipClosesTheDialogsAndMovesTheCameraOntoTheMarch) {
    ASSERT_NE(InstantiateBoundSlgMap(), nullptr);
    h.Frame();
    auto* war = OpenShown<UISlgWar>("UISlgWar");
    ASSERT_NE(war, nullptr);
    // The camera is first moved to row 100, so finding it on row 250 afterwards can come from
    // nothing but the skip.
    map->JumpPos(eng::Vector2Int{100, 100});
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab1"));
    h.RunFrames(2);
    // The list makes cells for the rows in view, so the wanted one is scrolled to. A cell may have
    // no path yet, hence the null check before the id.
    UISlgEarlyWarningItem* row = ScrollToRow<UISlgEarlyWarningItem>(
        ui, war->_svfEW.get(), [](UISlgEarlyWarningItem& r) { return r.Path() && r.Path()->Id == 301; });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ui.Click(row->_btnSkip->GameObject(), ""));
    h.RunFrames(2);
    EXPECT_FALSE(warroom::ShownDialog(*mgr, "UISlgWar")) << "back to the main face";
    const eng::Vector2Int at = map->CameraLookPos();
    EXPECT_EQ(at.y, 250) << "on the march's row";
    // The march is under way, so its exact column is not fixed. It lies between the start at 0 and
    // the target at 250, with one tile to spare.
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x, 251);
}

}  // namespace
}  // namespace wendle::test
