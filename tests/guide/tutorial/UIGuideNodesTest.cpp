// The runners of a tutorial step's lesson: what a step reports by its object name, the wait runner that reveals
// the runners under it, and the error lines of a runner without a lesson.
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "guide/tutorial/UIGuideNodes.h"
#include "guide/tutorial/UIGuideWaitNodes.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

// Records the events and the log lines that a runner produces, and builds the runners, lessons and
// nodes from small parts. A test makes a runner, activates its object and steps frames.
class UIGuideNodesTest : public ::testing::Test {
protected:
    UIGuideNodesTest() {
        // The design's error lines are written while the debug switch is on.
        EXPECT_TRUE(wendle::test::SetDebugSwitch(true));
        // The text is a view, so it is copied into the list.
        listen_ = eng::Logger::AddListener([this](eng::LogType, std::string_view text) { logged.emplace_back(text); });
        CEventManager::RegEventHandler<CEvent::GuideCompleteEvent>(
            &owner_,
            [this](const EventSender&, const CEvent::GuideCompleteEvent& e) { events.push_back("done " + e.key); });
        CEventManager::RegEventHandler<CEvent::GuideEvent>(&owner_,
                                                           [this](const EventSender&, const CEvent::GuideEvent& e) {
                                                               events.push_back("show " + e.key);
                                                               // Called after the event was recorded and while the
                                                               // runner is still reporting, so a test can act in
                                                               // the middle of the report.
                                                               if (onShow) {
                                                                   onShow();
                                                               }
                                                           });
        h.Frame(0);
    }
    // The handlers capture this fixture and are registered under owner_, so they are removed
    // before its members go.
    ~UIGuideNodesTest() override { CEventManager::UnregEventHandler(&owner_); }

    /// An action-tip node that ends after its delay, or never (a click check without a button).
    static std::shared_ptr<GuideNode_ActionTip> Node(bool ends) {
        // The ending node has a delay of 0.1 and no check. The other has no delay to end it and
        // waits for a click on an object that was never set.
        auto node = std::make_shared<GuideNode_ActionTip>();
        node->DelayerTime = ends ? 0.1f : 0;
        if (!ends) {
            node->OverChecks = {std::make_shared<ClickUIGameObject>()};
        }
        return node;
    }
    /// A lesson of `nodes`.
    static std::shared_ptr<GuideLesson> Lesson(std::vector<std::shared_ptr<IGuideNode>> nodes) {
        // The lesson keeps the order of the list, with a view of its own around each node.
        auto lesson = std::make_shared<GuideLesson>();
        for (auto& n : nodes) {
            auto view = std::make_shared<GuideNodeView>();
            view->Node = std::move(n);
            lesson->GuideShowNodes.push_back(view);
        }
        return lesson;
    }
    /// An inactive object named `name` under `parent` carrying a runner `R` with `lesson`.
    template <class R = UIGuideNodes>
    R* Runner(const std::string& name, std::shared_ptr<GuideLesson> lesson, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* obj = eng::Scene::Current()->CreateObject(name, parent);
        // Made inactive before the runner is added, so that its Awake waits until the test
        // activates the object. By then the lesson is set; otherwise the runner would start
        // without one.
        obj->SetActive(false);
        R* runner = obj->AddComponent<R>();
        runner->GuideLesson = std::move(lesson);
        return runner;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    eng::test::EngineHarness h;
    CEventOwner owner_;
    std::vector<std::string> events;
    std::vector<std::string> logged;
    std::function<void()> onShow;
    // Declared last and so destroyed first, before the list its callback writes to.
    eng::Subscription listen_;
};

TEST_F(UIGuideNodesTest, AnEndingNodeCompletesTheFirstNamePartAndShowsTheSecond) {
    struct Case {
        const char* name;
        std::vector<std::string> events;
        bool closesAll;
    };
    // The name is split at the dashes: the first part is reported as done, the second is shown,
    // and a third is ignored. With a single part the key to show is empty, and the line about
    // closing all nodes is logged.
    const Case cases[] = {
        {"step010-step011", {"done step010", "show step011"}, false},
        {"step035", {"done step035", "show "}, true},
        {"step1-step2-step3", {"done step1", "show step2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        logged.clear();
        UIGuideNodes* runner = Runner(c.name, Lesson({Node(true)}));
        runner->GameObject().SetActive(true);
        // Ten frames of 0.05 make 0.5, well past the node's delay of 0.1.
        h.RunFrames(10, 0.05);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(Logged("关闭所有节点"), c.closesAll);
        // Hidden again, so that this runner takes no part in the next case.
        runner->GameObject().SetActive(false);
    }
}

TEST_F(UIGuideNodesTest, HidingTheRunnerOnItsReportStopsAndClearsTheOtherNodes) {
    // Kept by the test, so that its state can be read after the runner has let go of it.
    const std::shared_ptr<GuideNode_ActionTip> slow = Node(false);
    UIGuideNodes* runner = Runner("step020-step021", Lesson({Node(true), slow}));
    onShow = [runner] { runner->GameObject().SetActive(false); };  // the step screen hides the finished step
    runner->GameObject().SetActive(true);
    h.RunFrames(10, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"done step020", "show step021"}));
    // The check exists, so the node had been started; its empty list and missing routine below
    // show that it was stopped afterwards.
    ASSERT_NE(slow->_overCheck, nullptr);
    EXPECT_TRUE(slow->_overCheck->StartChecks.empty()) << "the other node was cleared";
    EXPECT_FALSE(slow->_overCheckCorout);
    // Another 0.5 without a new event: the cleared node does not report late.
    h.RunFrames(10, 0.05);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(UIGuideNodesTest, ARunnerThatStaysActiveReportsAgainForItsSecondEndingNode) {
    auto later = Node(true);
    // The nodes end at 0.1 and 0.3, and the 20 frames below cover 1.0, so both end within the run.
    // The runner does not stop after its first report, so the same pair of events comes twice.
    later->DelayerTime = 0.3f;
    UIGuideNodes* runner = Runner("step030-step031", Lesson({Node(true), later}));
    runner->GameObject().SetActive(true);
    h.RunFrames(20, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"done step030", "show step031", "done step030", "show step031"}));
}

TEST_F(UIGuideNodesTest, AWaitRunnerRevealsTheRunnersUnderItInOrderAndFiresNothing) {
    UIGuideWaitNodes* wait = Runner<UIGuideWaitNodes>("step040", Lesson({Node(true)}));
    // The runners below the wait runner get nodes that never end, so an event seen here could only
    // come from the wait runner itself.
    UIGuideNodes* first = Runner("step041-step042", Lesson({Node(false)}), &wait->GameObject());
    // Placed between the two runners, so the test also shows that a child without one does not end
    // the search.
    eng::SceneObject* plain = eng::Scene::Current()->CreateObject("decoration", &wait->GameObject());
    plain->SetActive(false);
    UIGuideNodes* second = Runner("step043", Lesson({Node(false)}), &wait->GameObject());
    wait->GameObject().SetActive(true);
    // Activating the parent is not enough: the children stay hidden until the wait runner's own
    // node has ended.
    EXPECT_FALSE(first->GameObject().ActiveSelf());
    h.RunFrames(10, 0.05);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(first->GameObject().ActiveSelf());
    EXPECT_TRUE(second->GameObject().ActiveSelf());
    EXPECT_FALSE(plain->ActiveSelf()) << "a child without a runner stays as it is";
}

TEST_F(UIGuideNodesTest, ARunnerWithoutALessonLogsOnActivationAndDeactivationAndNeverReports) {
    // A missing lesson and a lesson without nodes are treated alike.
    for (std::shared_ptr<GuideLesson> lesson : {std::shared_ptr<GuideLesson>(), std::make_shared<GuideLesson>()}) {
        logged.clear();
        UIGuideNodes* runner = Runner("step050", lesson);
        runner->GameObject().SetActive(true);
        // Checked before a frame has run, so the line is written by the activation itself.
        EXPECT_TRUE(Logged("Awake 没有配置参数  ：step050"));
        // Gives the runner time to report, so that the empty event list below means something.
        h.RunFrames(5, 0.05);
        runner->GameObject().SetActive(false);
        EXPECT_TRUE(Logged(" OnValidate 没有配置参数  ：step050"));
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace wendle::test
