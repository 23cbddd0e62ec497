// The event screens' kit: the task-group order, the milestone bar, the activity window, the page's subscriptions,
// the "OnTimer" countdown with its one-shot steps, and the tab strip.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/common/EventTabStrip.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/common/MilestoneFill.h"
#include "activities/ui/events/common/TaskStateOrder.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/TaskItemData.h"
#include "support/ButtonPress.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/RedDotCom.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// A group with a single task, so CurShowTask returns that task and its id and state are what the
// sort sees.
std::shared_ptr<TaskGroupData> Group(int32_t id, int32_t state) {
    auto task = std::make_shared<TaskItemData>();
    task->id = id;
    task->state = state;
    return std::make_shared<TaskGroupData>(task);
}

// Turns the sorted groups into plain ids for comparison. A null group and a group without a task
// to show both become -99, which no test uses as a real id.
std::vector<int32_t> Ids(const std::vector<std::shared_ptr<TaskGroupData>>& groups) {
    std::vector<int32_t> ids;
    for (const auto& g : groups) {
        ids.push_back(g && g->CurShowTask() ? g->CurShowTask()->id : -99);
    }
    return ids;
}

// States in listed order are -1, 1, 0 and 2, so the order is not numeric. In the first list ids 2
// and 5 share state 1 and are settled by id, giving 1, 2, 5, 3, 4.
TEST(TaskStateOrderTest, GroupsListNotStartedThenWaitingThenRunningThenRewardedEachByTaskId) {
    std::vector<std::shared_ptr<TaskGroupData>> groups = {Group(4, 2), Group(3, 0), Group(2, 1), Group(1, -1),
                                                          Group(5, 1)};
    TaskStateOrder::Sort(groups);
    EXPECT_EQ(Ids(groups), (std::vector<int32_t>{1, 2, 5, 3, 4}));

    // Every pair the pairwise rule decides keeps its side; other states and groups without a task go last.
    std::vector<std::shared_ptr<TaskGroupData>> more = {nullptr, Group(9, 7), Group(8, 2), Group(6, 0), Group(7, 0)};
    TaskStateOrder::Sort(more);
    EXPECT_EQ(Ids(more), (std::vector<int32_t>{6, 7, 8, 9, -99}));
    // The ids are set against the states, 50 for the one that should come first and 1 for the
    // other. If the id were looked at before the state, these checks would fail.
    const struct { int32_t a, b; } decided[] = {{1, 0}, {1, 2}, {0, 2}, {-1, 1}, {-1, 2}};
    for (const auto& d : decided) {
        SCOPED_TRACE(::testing::Message() << d.a << " before " << d.b);
        EXPECT_TRUE(TaskStateOrder::Before(d.a, 50, d.b, 1));
        EXPECT_FALSE(TaskStateOrder::Before(d.b, 1, d.a, 50));
    }
    EXPECT_TRUE(TaskStateOrder::Before(0, 1, 0, 2));
    // Standard sorting needs a strict order; a comparator that puts an element before itself
    // breaks that requirement.
    EXPECT_FALSE(TaskStateOrder::Before(0, 2, 0, 2)) << "strict: a task never goes before itself";
}

TEST(MilestoneFillTest, TheBarFillsOneSegmentPerMilestoneAndStaysFiniteOnRepeatedTargets) {
    // Gives every milestone the same progress, as with a count of signed days. The draw track
    // further down writes its steps out because there each one carries its own.
    auto steps = [](double progress, const std::vector<double>& targets) {
        std::vector<MilestoneStep> s;
        for (double t : targets) {
            s.push_back({progress, t});
        }
        return s;
    };
    const std::vector<double> weeks = {7, 14, 21, 28};
    // Each milestone owns an equal share of the bar. For ten days against 7, 14, 21 and 28, the
    // first share is full and 3 of the next 7 days are done: 0.25 + 3/7 of 0.25, about 0.357.
    // Equal neighbours such as 7 and 7 leave a segment of zero width, which must not lead to a
    // division by zero; at progress 7 both count as passed.
    const struct {
        const char* name;
        std::vector<MilestoneStep> steps;
        float sign;
    } cases[] = {
        {"ten days", steps(10, weeks), 0.25F + 3.0F / 7.0F / 4.0F},
        {"all days", steps(28, weeks), 1.0F},
        {"more than all", steps(40, weeks), 1.0F},
        {"none signed", steps(0, weeks), 0.0F},
        {"no milestones", {}, 0.0F},
        {"two rows of day 7", steps(3, {7, 7}), 0.5F * 3.0F / 7.0F},
        {"a row of day 0", steps(3, {0, 7}), 0.5F + 0.5F * 3.0F / 7.0F},
        {"repeated and passed", steps(7, {7, 7}), 1.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float fill = MilestoneFill::SignFill(c.steps);
        EXPECT_TRUE(std::isfinite(fill));
        EXPECT_NEAR(fill, c.sign, 1e-6);
    }
    EXPECT_NEAR(MilestoneFill::SignFill(steps(10, weeks)), 0.357, 0.001);

    // A draw track: each milestone its own progress; full once the last one is reached, even with the walk at 0.
    const std::vector<MilestoneStep> track = {{25, 10}, {25, 20}, {25, 30}, {25, 40}};
    // The same numbers as the draw page's bar: two full quarters plus half of the third, as 25
    // lies midway between 20 and 30.
    EXPECT_NEAR(MilestoneFill::TrackFill(track), 0.625, 1e-6);
    const MilestoneFill::Walk walk = MilestoneFill::WalkOver(track);
    // The index counts from zero, so 2 is the milestone of 30, the first one that 25 does not
    // reach.
    EXPECT_EQ(walk.stoppedAt, 2u);
    EXPECT_FALSE(walk.allPassed);
    const std::vector<MilestoneStep> done = {{10, 10}, {40, 40}};
    // The walk reports 0 once everything is passed, so its value alone looks like an empty bar.
    // Callers need allPassed to tell the two apart, and TrackFill turns this case into 1.
    EXPECT_EQ(MilestoneFill::WalkOver(done).value, 0.0F);
    EXPECT_TRUE(MilestoneFill::WalkOver(done).allPassed);
    EXPECT_EQ(MilestoneFill::TrackFill(done), 1.0F);
    EXPECT_EQ(MilestoneFill::TrackFill({}), 0.0F);
    EXPECT_EQ(MilestoneFill::TrackFill({{0, 0}}), 0.0F) << "a last target of 0 is not reached";
}

TEST(ActTimeTest, TheEndIsTheStartPlusTheMinutesAndTheTailIsForDisplayOnly) {
    eng::test::EngineHarness h;
    // Pins the clock, so the differences below are exact.
    Utility::SetServerTime(1'800'000'000);
    JCActivityData c;
    // The start is in seconds, the duration and the tail in minutes. Started 600 seconds ago with
    // 30 minutes to run, 1800 - 600 leaves 1200 seconds; the 60-minute tail adds 3600 for 4800.
    c.startTime = 1'800'000'000 - 600;
    c.durationTime = 30;
    c.delayEndTime = 60;
    EXPECT_EQ(ActTime::EndTime(c), 1'800'000'000 + 1200);
    EXPECT_EQ(ActTime::ShowEndTime(c), 1'800'000'000 + 1200 + 3600);
    EXPECT_EQ(ActTime::Remaining(c, false), 1200);
    EXPECT_EQ(ActTime::Remaining(c, true), 4800);
    // Five minutes are 300 seconds, but 600 have gone by, so the end is 300 seconds past.
    // Remaining keeps the sign, while RemainingShown stops at 0.
    c.durationTime = 5;
    EXPECT_EQ(ActTime::Remaining(c, false), -300);
    EXPECT_EQ(ActTime::RemainingShown(c, false), 0);
    c.durationTime = 2'000'000'000;  // minutes: the sum needs 64 bits
    EXPECT_EQ(ActTime::EndTime(c), 1'800'000'000 - 600 + 120'000'000'000);
    // About 120 billion seconds do not fit in 32 bits, so the shown value is held at the largest
    // int32_t instead of wrapping round.
    EXPECT_EQ(ActTime::RemainingShown(c, true), INT32_MAX);
}

/// A page that counts its redraws, ticks and delayed steps.
class ProbePage : public EventPage {
public:
    // Raised by the event handler and by SetValue alike, so the tests tell the two apart by the
    // order of their steps.
    int redraws = 0;
    int ticks = 0;
    int steps = 0;
    int32_t value = 0;

    /// A setter: works while the page is hidden.
    void SetValue(int32_t v) {
        value = v;
        ++redraws;
    }
    // Public so that a test can start the countdown a second time. The page and the method
    // together name the timer, and OnHide stops it with the same pair.
    void StartTimer() { EventTimer::Start(*this, &ProbePage::OnTimer); }
    void Later(float seconds) { EventTimer::After(*this, &ProbePage::Step, seconds); }
    void OnTimer() { ++ticks; }
    void Step() { ++steps; }

protected:
    // The handler is registered under this, and OnHide below does not remove it. Dropping it on
    // hide is left to the base class, which the first page test checks.
    void OnShow() override {
        CEventManager::RegEventHandler<CEvent::TaskUpdate>(
            this, [this](const EventSender&, const CEvent::TaskUpdate&) { ++redraws; });
        StartTimer();
    }
    // Stops only the OnTimer countdown. A step started with Later is not touched and can run while
    // the page is hidden.
    void OnHide() override { EventTimer::Stop(*this, &ProbePage::OnTimer); }
};

class EventPageTest : public ::testing::Test {
protected:
    static void Fire() { CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate()); }

    // Declared first because the scene object and the page are created in the initialisers below
    // and need a running engine. Adding the component to an active object already runs OnShow.
    eng::test::EngineHarness h;
    eng::SceneObject* obj = eng::SceneObject::Create("page");
    ProbePage* page = obj->AddComponent<ProbePage>();
};

TEST_F(EventPageTest, APageSubscribesWhileShownAndItsSetterWorksWhileHidden) {
    Fire();
    EXPECT_EQ(page->redraws, 1) << "shown on creation: subscribed";
    obj->SetActive(false);
    Fire();
    EXPECT_EQ(page->redraws, 1) << "hidden: no subscription left";
    page->SetValue(7);
    EXPECT_EQ(page->value, 7);
    EXPECT_EQ(page->redraws, 2);
    // Showing the page again must subscribe it exactly once: a leftover handler would take the
    // count to 4 instead of 3.
    obj->SetActive(true);
    Fire();
    EXPECT_EQ(page->redraws, 3);
    // Both obj and page are dangling from here on, so the test only fires the event and reads
    // nothing more from them.
    eng::DestroyImmediate(obj);
    Fire();  // nothing left to call
}

TEST_F(EventPageTest, TheTimerTicksAtOnceThenEverySecondUntilHiddenWhileADelayedStepRunsOn) {
    EXPECT_EQ(page->ticks, 1) << "the first tick comes at once";
    // A step of 1/64 second is exact in binary, so the frame times add up without rounding. Half a
    // second is too short for the second tick, and at 1.5 seconds it has come.
    h.RunFor(0.5, 1.0 / 64);
    EXPECT_EQ(page->ticks, 1);
    h.RunFor(1.0, 1.0 / 64);
    EXPECT_EQ(page->ticks, 2);
    // The restart ticks at once, which makes 3, and the next tick is due a full second later. Had
    // the old countdown lived on, it would tick after half a second as well and the count would
    // reach 5.
    page->StartTimer();  // a restart replaces the countdown
    EXPECT_EQ(page->ticks, 3);
    h.RunFor(1.05, 1.0 / 64);
    EXPECT_EQ(page->ticks, 4) << "one countdown, not two";

    // Scheduled before the page is hidden, so the three seconds that follow cover the step's whole
    // delay with the page inactive.
    page->Later(2);
    obj->SetActive(false);
    h.RunFor(3, 1.0 / 64);
    EXPECT_EQ(page->ticks, 4) << "hiding stops the countdown";
    EXPECT_EQ(page->steps, 1) << "the delayed step runs on after hiding";

    page->Later(1);
    eng::DestroyImmediate(obj);
    // The run goes past the step's delay of one second, so a step that outlived its page would be
    // called on a destroyed object here.
    h.RunFor(2, 1.0 / 64);  // the step died with the page
}

class EventTabStripTest : public ::testing::Test {
protected:
    EventTabStripTest() {
        using K = eng::WidgetKind;
        // The strip as an event dialog lays it out: its copies side by side, under a canvas that takes presses.
        std::vector<eng::WidgetRow> w = {{"goTab", K::Go, {}, {"HorizontalLayoutGroup"}},
                                         {"btnTab", K::Btn, {}, {}, 0, {}, true},
                                         {"btnTab/txtTab", K::Txt, {}},
                                         {"btnTab/imgTab", K::Img, {}},
                                         {"btnTab/imgDot", K::Img, {}},
                                         {"btnTab/RedDot", K::Registered, "RedDotCom"}};
        // Collects what the builder complains about. The check below is an EXPECT because fatal
        // assertions cannot be used in a constructor.
        std::vector<std::string> problems;
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        // Clicks are resolved through the raycaster on a canvas, so without these two components
        // the click by path would hit nothing.
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        root =
            eng::LayoutBuilder::Build(eng::SynthesizeLayout("Host", w, UILink::SynthesisOptions()), canvas, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        UILink* link = root->GetComponent<UILink>();
        // The strip gets the container for the copies and the button to copy. The template sits
        // beside goTab and not inside it, so the container's children are the copies alone.
        strip.Bind(link->Get("goTab"), link->Get<eng::Button>("btnTab"));
    }
    // A missing part gives a marker text, so the comparison fails with a readable message instead
    // of reading through null.
    std::string Label(size_t i) {
        eng::SceneObject* o = strip.Part(i, "txtTab");
        return o ? o->GetComponent<eng::Text>()->text() : "<none>";
    }
    // False for a hidden part and also for a missing one; only a true result proves that the part
    // exists.
    bool On(size_t i, const char* part) {
        eng::SceneObject* o = strip.Part(i, part);
        return o && o->ActiveSelf();
    }

    eng::test::EngineHarness h;
    eng::test::UiDriver ui{h};
    eng::SceneObject* root = nullptr;
    EventTabStrip strip;
};

TEST_F(EventTabStripTest, TabsAreCopiesOfTheTemplateBuiltOnShowSelectedByTheirMarkAndDestroyedOnHide) {
    std::vector<size_t> clicked;
    // Only the first tab has a badge id, so the other two must leave their RedDot at 0. The
    // handler receives the tab's index, which the test records.
    strip.Build({{"tab_a", 20025, "x"}, {"tab_b"}, {"tab_c"}}, [&](size_t i) { clicked.push_back(i); });
    ASSERT_EQ(strip.Tabs().size(), 3u);
    EXPECT_EQ(Label(0), "tab_a");
    EXPECT_EQ(Label(2), "tab_c");
    for (const auto& t : strip.Tabs()) {
        EXPECT_TRUE(t->GameObject().ActiveSelf());
        EXPECT_EQ(t->GameObject().parent()->name(), "goTab");
    }
    EXPECT_EQ(strip.Part(0, "RedDot")->GetComponent<RedDotCom>()->ID, 20025);
    EXPECT_EQ(strip.Part(1, "RedDot")->GetComponent<RedDotCom>()->ID, 0) << "no badge data: left unbound";

    // The layout group needs a frame to place the copies side by side; before that a click could
    // land on the wrong tab.
    h.Frame();
    // The path counts children from zero, so this is tab_b and the handler must report 1.
    ASSERT_TRUE(ui.Click("Host/goTab/#1"));
    EXPECT_EQ(clicked, std::vector<size_t>{1});
    const eng::Color gold(1, 0.8F, 0), grey(0.5F, 0.5F, 0.5F);
    // The pair is the colour of the chosen tab followed by that of the others. The green parts,
    // 0.8 and 0.5, are enough to tell which one a label got.
    strip.Select(1, {gold, grey});
    EXPECT_FALSE(On(0, "imgTab"));
    EXPECT_TRUE(On(1, "imgTab"));
    EXPECT_EQ(strip.Part(1, "txtTab")->GetComponent<eng::Text>()->color().g, 0.8F);
    EXPECT_EQ(strip.Part(2, "txtTab")->GetComponent<eng::Text>()->color().g, 0.5F);
    strip.SetDot(2, false);
    EXPECT_FALSE(On(2, "imgDot"));

    // Built without a Clear in between, so the strip itself has to drop the three old tabs. A null
    // handler is allowed, and pressing such a tab must do nothing.
    strip.Build({{"only"}}, nullptr);  // a second showing starts afresh
    ASSERT_EQ(strip.Tabs().size(), 1u);
    ASSERT_TRUE(Press(ui, strip.Tabs()[0]));  // no handler: nothing
    strip.Clear();
    EXPECT_TRUE(strip.Tabs().empty());
    // The list is empty at once, but the objects leave the container only when a frame has run.
    // The child count therefore comes after it and covers the tabs of both builds.
    h.Frame();
    eng::SceneObject* container = root->GetComponent<UILink>()->Get("goTab");
    EXPECT_EQ(container->ChildCount(), 0u) << "every copy was destroyed";
}

}  // namespace
}  // namespace wendle::test
