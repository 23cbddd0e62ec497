// The system-city war overview against the local server: no alliance, the phase heading with its countdown and
// its re-read after a phase end, a truce without a later phase, the declared mark on the recommended tab only,
// the held tab's empty tip, the tab looks, the buttons' dialogs, and no task left once hidden.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "foundation/design/Action.h"
#include "foundation/schedule/Scheduler.h"
#include "net/GameConnector.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/TcpNetwork.h"
#include "support/ButtonPress.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "util/game/UtilityScene.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/season/SLGHelpMgr.h"
#include "worldmap/ui/citylist/OccupySysCityModel.h"
#include "worldmap/ui/citylist/UIOccupySystemCity.h"
#include "worldmap/ui/citylist/UISysCityInfoList.h"
#include "worldmap/ui/tiles/UISysCityItemInfo.h"
#include "worldmap/ui/WorldMapUiFixture.h"
#include "worldmap/WorldMapFixture.h"

namespace wendle::test {
namespace {

using O = UIOccupySystemCity;
// Open and the second-reply check both use this command name, to count the requests sent and to
// see whether a reply is still outstanding.
constexpr const char* kUnionCity = "union.slgCity";

// The single area is unlocked and covers cities 1 to 4, while city 50 at (250, 250) lies outside
// it. Seen from (0, 0), cities 1 and 2 are equally far, as 3*3 + 4*4 and 5*5 both give 25, so
// table order matters between them.
constexpr const char* kAreas = R"({"slg_map_base":{
  "1":{"id":1,"lv":1,"coords":[[0,0],[100,100]],"unlock_time":0}}})";
// City 2 sits at server position 5, the cell (5, 0).
constexpr const char* kCities = R"({"slg_sys_city":{
  "1":{"id":1,"type":1,"lv":1,"coords":[3,4]},
  "2":{"id":2,"type":1,"lv":1,"coords":[5,0]},
  "3":{"id":3,"type":1,"lv":1,"coords":[10,10]},
  "4":{"id":4,"type":1,"lv":2,"coords":[20,0]},
  "50":{"id":50,"type":2,"lv":5,"coords":[250,250]}}})";

// Hands out a non-null record with default fields, which is enough for the dialog to go on and ask
// for the cities. The refusal test installs a plain AlliancePort instead.
class Member final : public AlliancePort {
public:
    std::shared_ptr<CJsonAllianceInfo> info = std::make_shared<CJsonAllianceInfo>();
    std::shared_ptr<CJsonAllianceInfo> GetAllianceInfo() override { return info; }
};

// A test first sets the phase with Season, then calls Open, which returns once the city reply is
// in. The static helpers read back what the dialog shows.
class UIOccupySystemCityTest : public WorldMapUiTest {
protected:
    void SetUp() override {
        SLGHelpMgr::DestroyInstance();
        AddTable<JCSlgMapbase>(kAreas);
        AddTable<JCSlgSystemCity>(kCities);
        SlgMapTileMgr::DestroyInstance();  // made again, it reads the area table above
        auto* tiles = eng::SceneObject::Create("Tilemap")->AddComponent<eng::Tilemap>();
        // Server positions count along rows of 500 cells, so with these bounds 5 becomes (5, 0)
        // and 505 would become (5, 1).
        tiles->SetCellBounds({{-250, -250, 0}, {500, 500, 1}});
        SlgMapTileMgr::Instance()->SetTilemap(tiles);
        // The port shares this object with the fixture, so Season can still change the season
        // after the installation.
        ActivityMgrPort::Install(activities);
        AlliancePort::Install(alliance);
        // The placeholder takes the remaining time. With no time to show, the truce line ends in
        // its blank, as "truce ".
        texts.texts = {{"slg_map_text_50", "truce {0}"}, {"slg_map_text_51", "declare {0}"}};
        // OpenUI looks dialogs up by class name, so the overview and the two dialogs behind its
        // buttons are registered before a test opens one.
        O::RegisterClass();
        UISysCityInfoList::RegisterClass();
        UINoticeDialog::RegisterClass();
        ASSERT_TRUE(server.Start("occupycity.json"));
        ASSERT_TRUE(server.LogIn());
    }
    // The ports are static and would outlive the fixture, leaving the next test with this test's
    // alliance and season.
    void TearDown() override {
        AlliancePort::Install(nullptr);
        ActivityMgrPort::Install(nullptr);
    }
    /// The schedule `rows` of group 1, the season started `ago` seconds before now.
    void Season(const std::string& rows, int64_t ago) {
        // The prefix opens three objects and the suffix closes them, so rows holds just the
        // entries of group 1, without outer braces.
        AddTable<JCSlgTime>(R"({"slg_time":{"1":{)" + rows + "}}}");
        // The start is counted back from the present server time: 60 puts now one minute into the
        // season, 1200 twenty minutes.
        activities->season = ActivityMgrPort::ServerTypeConfig{4001, Utility::GetServerTime() - ago};
    }
    // n is the total of city requests since the server started, not since this opening: a second
    // dialog in the same test passes 2. The check is an EXPECT because a fatal assertion cannot
    // stand in a function that returns a value.
    O* Open(size_t n) {
        mgr->OpenUI("UIOccupySystemCity", nullptr, false);
        Until([] { return O::Instance() && O::Instance()->IsShow(); });
        EXPECT_TRUE(server.Pump([n, this] {
            return server.Sent(kUnionCity) == n && !GameConnector::Instance()->Network().IsWaittingMsg(kUnionCity);
        }));
        return O::Instance();
    }
    /// The shown cells: city id and whether the declared mark shows.
    static std::vector<std::pair<int32_t, bool>> Cells(const O& dlg) {
        // Null, hidden and unfilled cells are left out, so the result can be compared directly
        // with the expected list. A cell without a mark object counts as unmarked.
        std::vector<std::pair<int32_t, bool>> out;
        for (const auto& cell : dlg.Cells()) {
            if (cell && cell->GameObject().ActiveSelf() && cell->Data()) {
                out.emplace_back(cell->Data()->id, cell->_declareTip && cell->_declareTip->ActiveSelf());
            }
        }
        return out;
    }
    // A missing object counts as off, so a true result also proves that the path exists, while a
    // false one does not.
    static bool On(const O& dlg, const char* path) {
        eng::SceneObject* o = dlg.GameObject().FindChild(path);
        return o && o->ActiveSelf();
    }
    static eng::Color NameColour(const O& dlg, const char* tab) {
        // If the label is missing, the clear colour comes back and the comparison with either
        // opaque tab colour fails.
        eng::SceneObject* o = dlg.GameObject().FindChild(std::string(tab) + "/name");
        return o ? o->GetComponent<eng::Text>()->color() : eng::Color::Clear();
    }
    static std::string Time(const O& dlg) {
        eng::SceneObject* o = Utility::FindDeepChild(dlg.GameObject(), "txtTime");
        return o ? TextOf(o->GetComponent<eng::Text>()) : std::string("<none>");
    }
    // A pending task is identified by its object and member function together, so an equal Action
    // built here finds it.
    static bool Has(O* dlg, void (O::*task)()) { return Scheduler::Instance()->HasTask(Action(dlg, task)); }

    std::shared_ptr<FakeSeasonActivities> activities = std::make_shared<FakeSeasonActivities>();
    std::shared_ptr<Member> alliance = std::make_shared<Member>();
    LocalServerLogin server{h};
};

TEST_F(UIOccupySystemCityTest, DeclaredCitiesAreMarkedOnTheRecommendedTabOnlyAndAnEmptyHeldTabSaysSo) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    O* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    // The reply may be in before the cells are drawn, so the test waits for them separately.
    Until([dlg] { return !dlg->Cells().empty(); });
    EXPECT_TRUE(dlg->SelectRecommend());
    using Cs = std::vector<std::pair<int32_t, bool>>;
    // City 2 held (level 1): the two nearest unheld level-1 cities, one level-2 city, then the declared city 2.
    EXPECT_EQ(Cells(*dlg), (Cs{{1, false}, {3, false}, {4, false}, {2, true}}));
    // City 2 is both held and declared, and in this phase the declared list is appended without
    // dropping held cities.
    EXPECT_FALSE(On(*dlg, "txtOccupyNullTip"));
    // The selected tab shows Image1 and a white name, the other one Image and a pale blue name. A
    // click on the other tab swaps the images.
    EXPECT_TRUE(On(*dlg, "btnTarget/Image1"));
    EXPECT_FALSE(On(*dlg, "btnTarget/Image"));
    EXPECT_EQ(NameColour(*dlg, "btnTarget"), (eng::Color{1, 1, 1, 1}));
    EXPECT_EQ(NameColour(*dlg, "btnOccupy"), (eng::Color{164.0F / 255.0F, 199.0F / 255.0F, 222.0F / 255.0F, 1}));

    // The checks follow the click without a wait: the tab is redrawn from the reply already
    // received.
    ASSERT_TRUE(ui.Click("UIOccupySystemCity/btnOccupy"));
    EXPECT_FALSE(dlg->SelectRecommend());
    EXPECT_EQ(Cells(*dlg), (Cs{{2, false}})) << "no declared mark on the held tab";
    EXPECT_FALSE(On(*dlg, "txtOccupyNullTip"));
    EXPECT_TRUE(On(*dlg, "btnOccupy/Image1"));
    EXPECT_TRUE(On(*dlg, "btnTarget/Image"));

    // The second reply: nothing held, nothing declared. Its event selects the recommended tab again.
    dlg->Model()->ReqUnionSlgCity();
    // The held tab was selected until now, so SelectRecommend turning true shows that the event
    // was handled, not merely that the reply arrived. A total of 2 also means the tab click sent
    // no request.
    ASSERT_TRUE(server.Pump([this, dlg] {
        return server.Sent(kUnionCity) == 2 && !GameConnector::Instance()->Network().IsWaittingMsg(kUnionCity) &&
               dlg->SelectRecommend();
    }));
    // With nothing held the rule is the three nearest cities, so the level-2 city 4 drops out, and
    // without declarations no mark is left.
    EXPECT_EQ(Cells(*dlg), (Cs{{1, false}, {2, false}, {3, false}}));
    ASSERT_TRUE(ui.Click("UIOccupySystemCity/btnOccupy"));
    EXPECT_TRUE(Cells(*dlg).empty());
    EXPECT_TRUE(On(*dlg, "txtOccupyNullTip"));
}

TEST_F(UIOccupySystemCityTest, ThePhaseCountsDownAndATruceWithoutALaterPhaseHasAnEmptyTime) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    O* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_51");
    Run(0.1);
    // The window is 10 minutes, or 600 seconds, and 60 have passed, which leaves 540.
    EXPECT_EQ(Time(*dlg), "declare " + Utility::ToDHM(540));
    dlg->Dispose();
    h.Frame();

    // The rows are unchanged; the season start moves. At 1200 seconds, or minute 20, the window
    // from minute 0 to 10 is over and no other follows.
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 1200);  // the declaration ended
    dlg = Open(2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TimeState(), "slg_map_text_50");
    // Zero stands for a phase without a known end.
    EXPECT_EQ(dlg->StateEndTime(), 0);
    // The two tasks take turns. When OnTimeUpdate finds the phase over it gives way to
    // RefreshTimeState, which waits, reads the phase again and starts OnTimeUpdate anew. With no
    // later phase this repeats for as long as the dialog is shown.
    Until([dlg] { return Has(dlg, &O::RefreshTimeState); });
    EXPECT_EQ(Time(*dlg), "truce ");
    EXPECT_FALSE(Has(dlg, &O::OnTimeUpdate));
    Until([dlg] { return Has(dlg, &O::OnTimeUpdate); });  // re-read 1.5 s later
    // Hidden during the next wait: neither task stays behind.
    Until([dlg] { return Has(dlg, &O::RefreshTimeState); });
    dlg->Dispose();
    h.Frame();
    EXPECT_EQ(O::Instance(), nullptr);
    EXPECT_FALSE(Has(dlg, &O::RefreshTimeState));
    EXPECT_FALSE(Has(dlg, &O::OnTimeUpdate));
}

TEST_F(UIOccupySystemCityTest, WithoutAllianceDataItTipsAndCloses) {
    // The plain port replaces the fixture's Member before the dialog opens.
    AlliancePort::Install(std::make_shared<AlliancePort>());
    texts.texts["system_tips_41"] = "Join an alliance";
    mgr->OpenUI("UIOccupySystemCity", nullptr, false);
    // The result of this wait is not checked, so the expectation below repeats the condition.
    Until([] { return UIPopupTips::tips() == "Join an alliance"; });
    EXPECT_EQ(UIPopupTips::tips(), "Join an alliance");
    h.Frame();
    EXPECT_EQ(O::Instance(), nullptr);
    // The alliance is checked before the request, so nothing reaches the server.
    EXPECT_EQ(server.Sent(kUnionCity), 0u);
}

TEST_F(UIOccupySystemCityTest, TheButtonsOpenTheRulesAndTheCityListAndACloseRequestDisposes) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    O* dlg = Open(1);
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->Model(), nullptr);
    // The model is a component on the dialog's own object, not a separate one.
    EXPECT_EQ(dlg->Model(), dlg->GetComponent<OccupySysCityModel>());
    ASSERT_TRUE(ui.Click("UIOccupySystemCity/btnRule"));
    Until([this] { return mgr->Get<UINoticeDialog>() && mgr->Get<UINoticeDialog>()->IsShow(); });
    UINoticeDialog* notice = mgr->Get<UINoticeDialog>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_showParam);
    // A key without an entry in the fixture's texts comes back with T: in front, so these values
    // show which keys the button passed.
    EXPECT_EQ(notice->_showParam->title, "T:slg_syscity_text_40");
    EXPECT_EQ(notice->_showParam->desc, "T:slg_syscity_text_41");
    notice->Dispose();
    h.Frame();
    ASSERT_TRUE(ui.Click("UIOccupySystemCity/btnCity"));
    Until([] { return UISysCityInfoList::Instance() != nullptr; });
    EXPECT_NE(UISysCityInfoList::Instance(), nullptr);
    // A cell's jump closes both the list and the overview.
    Until([dlg] { return !dlg->Cells().empty(); });
    ASSERT_FALSE(dlg->Cells().empty());
    // The list asks the server behind a screen lock: the overview takes a press once the reply is in.
    ASSERT_TRUE(Until([this] { return !mgr->Get("UIScreenLock") || !mgr->Get("UIScreenLock")->IsShow(); }));
    // No frame runs between the press and the two checks, so both dialogs must close while the
    // press is handled.
    ASSERT_TRUE(Press(ui, dlg->Cells()[0]->_btnJump));
    EXPECT_EQ(O::Instance(), nullptr);
    EXPECT_EQ(UISysCityInfoList::Instance(), nullptr);
}

TEST_F(UIOccupySystemCityTest, TheFaceRoutineEndsOneFrameAfterTheDialogExists) {
    Season(R"("1":{"id":1,"group":1,"type":5,"open_time":[[0,10]]})", 60);
    auto done = std::make_shared<bool>(false);
    // The flag is a parameter because a coroutine copies its parameters into its own frame,
    // whereas a captured value would stay in the lambda object.
    auto body = [](std::shared_ptr<bool> flag) -> eng::Routine {
        co_await O::ShowFace();
        *flag = true;
    };
    eng::RoutineHandle handle;
    Scheduler::Instance()->StartCoroutine(body(done), handle);
    // The flag is set after the awaited routine has returned, so it marks the end of ShowFace.
    Until([done] { return *done; });
    EXPECT_TRUE(*done);
    EXPECT_NE(O::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
