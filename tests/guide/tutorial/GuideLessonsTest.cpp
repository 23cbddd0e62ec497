// The lesson nodes, the views of the tutorial main screen and the store data sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/GuideActions.gen.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "guide/tutorial/GuideUnitCache.h"
#include "guide/ui/UIGuideMain.h"
#include "GuidePortFakes.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

// Runs lesson nodes on the scheduler in frames of 0.05 s and notes the frame in which a node
// reports that it is over. A test sets up a node, calls `Start` once and then `Frames`;
// `reportedAt` stays -1 until a report comes. Auto-battle sets leave their marks in the shared
// call log, so its order shows which lists ran and when. Views and store sets are stepped by hand
// instead, against a main screen built from bare objects and a store fake that keeps its callback.
constexpr double kStep = 0.05;  // seconds of one frame

/// The store dialog as the data sets reach it: what they asked, with the routine's end held until the test says.
class RecordingStore final : public DialogsPort {
public:
    std::vector<std::string> calls;
    std::function<void()> pending;  ///< the end of the last `ShowStore`

    // `done` is kept and not called, so a routine that waits for it stays open until the test
    // calls `pending`. A second call replaces the callback of the first.
    void ShowStore(bool bShow, std::function<void()> done) override {
        calls.push_back(bShow ? "ShowStore open" : "ShowStore hide");
        pending = std::move(done);
    }
    void SwitchIndex(int32_t idx) override { calls.push_back("SwitchIndex " + std::to_string(idx)); }
};

// Holds one node run at a time: `enter`, `frame` and `reportedAt` are single values, so a test
// that started two nodes could not tell their reports apart.
class GuideLessonsTest : public ::testing::Test {
protected:
    GuideLessonsTest() {
        BattleWorldPort::Install(battle);
        DialogsPort::Install(store);
        h.Frame(0);
    }
    ~GuideLessonsTest() override {
        BattleWorldPort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    /// Starts the node's `Enter()` on the scheduler as the runner does, listening to its report.
    void Start(IGuideNode& node) {
        // Registered under the fixture's address, the key that a test later passes to
        // `RemoveOverCallback`. A report made inside `StartCoroutine` itself would be noted as
        // frame 0.
        node.AddOverCallback(this, [this](IGuideNode&) { reportedAt = frame; });
        Scheduler::Instance()->StartCoroutine(node.Enter(), enter);
    }
    /// Steps `n` frames, counting them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the step, so a report made during the first stepped frame reads 1.
            // The zero-length frame of the constructor goes straight to the harness and is not
            // counted.
            ++frame;
            h.Frame(kStep);
        }
    }
    // Its effect is one log line, `SetAutoMode on` or `SetAutoMode off`, which makes it a marker:
    // tests use on for the first list and off for the last to read the order from the log.
    static std::shared_ptr<GBattleAuto> Auto(bool on) {
        auto a = std::make_shared<GBattleAuto>();
        a->IsAutoBattle = on;
        return a;
    }
    /// A tutorial main screen with every part, all shown.
    UIGuideMain* OpenMain() {
        eng::SceneObject* root = eng::Scene::Current()->CreateObject("UIGuideMain");
        // The screen binds its parts by name through the link list, which is read when the root wakes.
        root->SetActive(false);
        auto* link = root->AddComponent<UILink>();
        for (const char* part : {"goPlayerInfo", "btnShop", "btnRefresh", "btnFight", "btnHome", "goBottom"}) {
            // Each part is a child of the root, so hiding the root hides it too while its own flag
            // stays on. One of the view tests depends on that difference.
            link->links.push_back({part, eng::Scene::Current()->CreateObject(part, root)});
        }
        auto* main = root->AddComponent<UIGuideMain>();
        // Wakes the root with the link list filled and the screen component added; waking it any
        // earlier would have the screen bind against an incomplete list.
        root->SetActive(true);
        return main;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>(log);
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    eng::RoutineHandle enter;
    int frame = 0;
    int reportedAt = -1;
};

TEST_F(GuideLessonsTest, AnActionTipNodeWithoutChecksReportsAfterItsDelayAndTheFramesOfItsSets) {
    GuideNode_ActionTip node;
    EXPECT_FLOAT_EQ(node.DelayerTime, 0.2f);
    node.EnterSets = {Auto(true), nullptr};
    node.LeaveSets = {Auto(false)};
    Start(node);
    // Three frames are 0.15 s, just short of the 0.2 s delay. The twelve that follow bring the
    // total to 0.75 s, ample for the rest of the delay and both lists.
    Frames(3);
    EXPECT_TRUE(log->empty()) << "still in its 0.2 s delay";
    Frames(12);
    EXPECT_EQ(*log, (CallLog{"SetAutoMode on", "SetAutoMode off"}));
    // 0.2 s is four frames of 0.05 s, then one frame for each of the two sets.
    EXPECT_GE(reportedAt, 5);
    EXPECT_LE(reportedAt, 7);
    EXPECT_TRUE(node.CheckIsMustStep());
}

TEST_F(GuideLessonsTest, AnActionTipNodeReportsOnlyOnceItsChecksAreOver) {
    GuideUnitCache::SetAttacker(3, true);
    battle->alive = {{true, 3}};
    GuideNode_ActionTip node;
    // Without the delay, whatever holds the node back can be put down to its check alone.
    node.DelayerTime = 0;
    auto dead = std::make_shared<CUnitDead>();
    dead->UnitIds = {3};
    node.OverChecks = {dead};
    Start(node);
    Frames(10);
    EXPECT_EQ(reportedAt, -1);
    battle->alive.clear();
    Frames(6);
    // The counter stood at 10 when the unit was removed, so a report caused by that reads 11 to
    // 16. A node that never reported would still hold -1 and fail here as well.
    EXPECT_GT(reportedAt, 10);
}

TEST_F(GuideLessonsTest, AnActionTipNodeWhoseChecksNeverEndStopsCleanlyWithoutAReport) {
    GuideNode_ActionTip node;
    node.DelayerTime = 0;
    node.OverChecks = {std::make_shared<ClickUIGameObject>(), nullptr};  // no button: never over
    node.LeaveSets = {Auto(false)};
    Start(node);
    Frames(20);
    EXPECT_EQ(reportedAt, -1);
    // The runner deactivates: it stops the node's routine and clears the node.
    Scheduler::Instance()->StopCoroutine(enter);
    node.RemoveOverCallback(this);
    node.Clear();
    // The multi-check object is kept after the clearing; it is its list and its routine that are
    // gone.
    ASSERT_NE(node._overCheck, nullptr);
    EXPECT_TRUE(node._overCheck->StartChecks.empty()) << "the multi-check was cleared";
    EXPECT_FALSE(node._overCheckCorout) << "and its routine stopped";
    Frames(10);
    EXPECT_TRUE(log->empty()) << "the leave sets never ran";
}

TEST_F(GuideLessonsTest, ADataSetNodeAppliesItsListAtOnceAndNeverReports) {
    GuideNode_DataSet node;
    node.Key = "k";
    node.Sets = {Auto(true), nullptr, Auto(false)};
    Start(node);
    // No frame has been stepped yet: the first set runs inside `StartCoroutine`. The third entry
    // then appears after one single frame, so the empty one in the middle costs no frame.
    EXPECT_EQ(*log, CallLog{"SetAutoMode on"}) << "the first set runs as the node starts";
    Frames(1);
    EXPECT_EQ(*log, (CallLog{"SetAutoMode on", "SetAutoMode off"}));
    Frames(20);
    EXPECT_EQ(reportedAt, -1);
    EXPECT_EQ(node.GetNodeKey(), "k");
    EXPECT_FALSE(node.CheckIsMustStep());
}

TEST_F(GuideLessonsTest, AnActiveNodeAppliesItsViewsInOrderAndSkipsAnEmptyEntry) {
    UIGuideMain* main = OpenMain();
    ASSERT_EQ(UIGuideMain::Instance(), main);
    EXPECT_FALSE(main->GoBuildingFun()->ActiveSelf()) << "the action bar is hidden on creation";
    // Left at its default, which is to hide. The other view must be set to show, because the
    // action bar starts hidden and hiding it would change nothing.
    auto hideInfo = std::make_shared<PlayerInfoView>();
    auto showBar = std::make_shared<BuildingFunView>();
    showBar->IsActive = true;
    GuideNode_Active node;
    node.ControlViews = {hideInfo, nullptr, showBar};
    Start(node);
    Frames(3);
    EXPECT_FALSE(main->GoPlayerInfo()->ActiveSelf());
    EXPECT_TRUE(main->GoBuildingFun()->ActiveSelf());
    EXPECT_FALSE(hideInfo->GetCurValue());
    EXPECT_TRUE(showBar->GetCurValue());
    EXPECT_EQ(reportedAt, -1) << "an active node never finishes";
}

TEST_F(GuideLessonsTest, EveryViewShowsOrHidesItsOwnPartAndReadsFalseWhileTheScreenIsClosed) {
    struct Case {
        const char* part;
        std::function<std::shared_ptr<IActiveView>(bool)> make;
        eng::SceneObject* (UIGuideMain::*get)() const;
    };
    // `V` appears in no parameter and cannot be deduced, so callers name it through `operator()`.
    // The table's lambdas hold `view` by reference, so it has to be declared before the table and
    // outlive it.
    const auto view = []<class V>(bool active) {
        auto v = std::make_shared<V>();
        v->IsActive = active;
        return std::shared_ptr<IActiveView>(v);
    };
    const std::vector<Case> cases = {
        {"goPlayerInfo", [&](bool a) { return view.template operator()<PlayerInfoView>(a); },
         &UIGuideMain::GoPlayerInfo},
        {"btnShop", [&](bool a) { return view.template operator()<StoreButtonView>(a); }, &UIGuideMain::GoStoreButton},
        {"btnRefresh", [&](bool a) { return view.template operator()<RefreshButtonView>(a); },
         &UIGuideMain::GoRefreshButton},
        {"btnFight", [&](bool a) { return view.template operator()<FightButtonView>(a); }, &UIGuideMain::GoFightButton},
        {"btnHome", [&](bool a) { return view.template operator()<HomeButtonView>(a); }, &UIGuideMain::GoHomeButton},
        {"goBottom", [&](bool a) { return view.template operator()<BuildingFunView>(a); }, &UIGuideMain::GoBuildingFun},
    };
    // This pass has to come before `OpenMain`, since it expects the views to find no screen. The
    // value to set reads true while the current one reads false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const std::shared_ptr<IActiveView> show = c.make(true);
        EXPECT_TRUE(show->GetSetValue());
        EXPECT_FALSE(show->GetCurValue()) << "no screen";
        eng::Routine r = show->Action();
        ASSERT_TRUE(r.Step());
        EXPECT_FALSE(r.Step()) << "without the screen it only takes its frame";
    }
    UIGuideMain* main = OpenMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // Calls the getter through the member pointer of the table. The name check below it then
        // proves that the getter and the part name belong together.
        eng::SceneObject* part = (main->*c.get)();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->name(), c.part);
        // Hiding comes first and showing second, so each part is left shown for the check after
        // the loop. The change must be there after the first step; the second step merely ends the
        // routine.
        for (const bool active : {false, true}) {
            const std::shared_ptr<IActiveView> v = c.make(active);
            eng::Routine r = v->Action();
            ASSERT_TRUE(r.Step());
            EXPECT_EQ(part->ActiveSelf(), active);
            EXPECT_EQ(v->GetCurValue(), active);
            EXPECT_FALSE(r.Step());
        }
    }
    // The parts' own flags are all on by now, so a false reading can only come from the hidden
    // root: `GetCurValue` follows visibility through the parents, not just the part's flag.
    main->GameObject().SetActive(false);
    EXPECT_FALSE(cases[0].make(true)->GetCurValue()) << "a part inside a hidden screen is not visible";
}

TEST_F(GuideLessonsTest, TheStoreDataSetsAskTheStoreAndShowingWaitsForItsRoutine) {
    // Hides by default, as the recorded call shows. The steps are made by hand, so that the moment
    // between the request and the end of the store's routine can be looked at.
    CUIStoreShow hide;
    eng::Routine r = hide.Action();
    ASSERT_TRUE(r.Step());
    EXPECT_EQ(store->calls, (std::vector<std::string>{"ShowStore hide"}));
    EXPECT_TRUE(r.Step()) << "the store routine has not ended";
    // Calling an empty `std::function` throws, so the callback is asserted before it is used. Once
    // it has run, the next step ends the routine.
    ASSERT_TRUE(store->pending);
    store->pending();
    EXPECT_FALSE(r.Step());

    CUIStoreIndex index;
    index.Index = 4;
    // `SwitchIndex` takes no callback, so there is nothing to wait for here.
    eng::Routine s = index.Action();
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(store->calls.back(), "SwitchIndex 4");
    EXPECT_FALSE(s.Step()) << "then one frame";
}

}  // namespace
}  // namespace wendle::test
