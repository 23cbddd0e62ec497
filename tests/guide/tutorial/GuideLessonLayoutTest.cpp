// Lessons stored in a step layout: each node, data set, view and check restored as its stored class with the
// defaults of what it leaves out, the entries left out, the references to the layout's objects, and a restored
// list of instant actions run one frame each.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigExtends.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "guide/tutorial/GuideActions.gen.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "guide/tutorial/UIGuideNodes.h"
#include "guide/tutorial/UIGuideWaitNodes.h"
#include "GuidePortFakes.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

/// The authored step layout of the fixtures.
std::string FixtureText() {
    // Opened as binary so that the text reaches the parser without newline translation. The stream
    // is not checked here: a file that cannot be opened yields an empty text, and the fixture's
    // constructor is where parsing is judged.
    std::ifstream in(eng::test::SourceDir() + "/testdata/guide/lessons/StepLessons.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives null both for an empty entry and for a set of another class, so one `ASSERT_NE` covers the
// two. The pointer is borrowed from the shared pointer and must not outlive it.
template <class T>
const T* As(const std::shared_ptr<IDataSet>& set) {
    return dynamic_cast<const T*>(set.get());
}

// Parses and builds the stored layout anew for each test, with the fake ports in place. A fatal
// gtest assertion cannot be used in a constructor, so a failed parse is recorded with
// `EXPECT_TRUE` and leaves `root` null; that is why each test starts by asserting `root`.
class GuideLessonLayoutTest : public ::testing::Test {
protected:
    GuideLessonLayoutTest() {
        BattleWorldPort::Install(battle);
        MapDefinePort::Install(map);
        DialogsPort::Install(dialogs);
        // Listening has to start before the layout is built, because unknown classes are logged
        // during the build and a test looks for that line afterwards.
        listen_ = eng::Logger::AddListener([this](eng::LogType, std::string_view text) { logged.emplace_back(text); });
        eng::Result<eng::LayoutNode> layout = eng::ParseLayout(FixtureText());
        EXPECT_TRUE(layout.ok()) << (layout.ok() ? "" : layout.error());
        if (layout.ok()) {
            root = eng::LayoutBuilder::Build(*layout, nullptr, &problems);
        }
    }
    ~GuideLessonLayoutTest() override {
        BattleWorldPort::Install(nullptr);
        MapDefinePort::Install(nullptr);
        DialogsPort::Install(nullptr);
    }

    // Passes a null `root` on as a null result, so the lookups remain usable when the layout did
    // not parse.
    [[nodiscard]] eng::SceneObject* Child(std::string_view path) const {
        return root ? eng::LayoutBuilder::Resolve(*root, path) : nullptr;
    }
    // Asks for the base class, and the wait runner is expected to come back through it as well; a
    // test then casts the result to tell the two apart.
    [[nodiscard]] UIGuideNodes* Runner(std::string_view path) const {
        eng::SceneObject* obj = Child(path);
        return obj ? obj->GetComponent<UIGuideNodes>() : nullptr;
    }
    // Matches a part of a line, so a test can look for a class name without knowing the wording
    // around it.
    [[nodiscard]] bool Logged(std::string_view text) const {
        for (const std::string& line : logged) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    eng::test::EngineHarness h;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>(log);
    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>(log);
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::vector<std::string> logged;
    std::vector<std::string> problems;
    eng::SceneObject* root = nullptr;

private:
    // Declared after `logged`, so it is destroyed before the vector that its callback writes to.
    eng::Subscription listen_;
};

TEST_F(GuideLessonLayoutTest, EveryStoredObjectIsRestoredAsItsClassWithTheDefaultsOfWhatItLeavesOut) {
    ASSERT_NE(root, nullptr);
    UIGuideNodes* runner = Runner("step010-step011");
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->StepKey, "step010");
    ASSERT_NE(runner->GuideLesson, nullptr);
    const auto& nodes = runner->GuideLesson->GuideShowNodes;
    ASSERT_EQ(nodes.size(), 5u) << "the lesson's own list keeps its places; the runner skips the empty ones";
    // Two kinds of empty place are kept: entry 3 exists but holds no node, while entry 4 is itself
    // null. Code that walks this list has to test both before it reaches a node.
    EXPECT_EQ(nodes[3]->Node, nullptr);
    EXPECT_EQ(nodes[4], nullptr);
    EXPECT_EQ(nodes[0]->Title, "troops");

    const auto* troops = dynamic_cast<const GuideNode_DataSet*>(nodes[0]->Node.get());
    ASSERT_NE(troops, nullptr);
    EXPECT_EQ(troops->Key, "troops");
    EXPECT_TRUE(troops->IsMustStep);
    ASSERT_EQ(troops->Sets.size(), 4u) << "the empty entry and the unknown class are left out";
    // The positions count what is left after the dropped entries, so the unit action is 0 and the
    // last message is 3. Unlike the lesson's node list, this one closes its gaps.
    const auto* add = As<GUnitAdd>(troops->Sets[0]);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->Count, 3);
    EXPECT_EQ(add->StartUnitId, 100);
    EXPECT_EQ(add->TypeId, 302);
    EXPECT_EQ(add->Level, 1);
    EXPECT_FLOAT_EQ(add->RandomRange, 0.2f);
    EXPECT_EQ(add->order, 0) << "Await";
    EXPECT_FALSE(add->IsEnemy);
    ASSERT_NE(As<GShowMessage>(troops->Sets[3]), nullptr);
    EXPECT_EQ(As<GShowMessage>(troops->Sets[3])->Message, "three");
    EXPECT_TRUE(Logged("GNoSuchAction")) << "an unknown class is logged";

    const auto* screen = dynamic_cast<const GuideNode_Active*>(nodes[1]->Node.get());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ControlViews.size(), 2u);
    EXPECT_NE(dynamic_cast<const PlayerInfoView*>(screen->ControlViews[0].get()), nullptr);
    // Reads the value the view is set to apply, not what is on screen, so no main screen has to be
    // open here.
    EXPECT_TRUE(screen->ControlViews[0]->GetSetValue());
    EXPECT_NE(dynamic_cast<const FightButtonView*>(screen->ControlViews[1].get()), nullptr);
    EXPECT_FALSE(screen->ControlViews[1]->GetSetValue());

    const auto* tap = dynamic_cast<const GuideNode_ActionTip*>(nodes[2]->Node.get());
    ASSERT_NE(tap, nullptr);
    // A freshly made node has a delay of 0.2 s, so 0.5 shows that the stored value replaced the
    // default.
    EXPECT_FLOAT_EQ(tap->DelayerTime, 0.5f);
    ASSERT_EQ(tap->OverChecks.size(), 2u);
    const auto* wait = dynamic_cast<const CWaitTime*>(tap->OverChecks[0].get());
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->WaitTime, 2);
    const auto* click = dynamic_cast<const ClickUIGameObject*>(tap->OverChecks[1].get());
    ASSERT_NE(click, nullptr);
    ASSERT_EQ(click->UiObjs.size(), 1u) << "a reference that names no object is left out";
    // Compared by address with the object found by path: the reference must lead to the very
    // object that was built, or a press on the button would not reach the check. The pinned `Tip`
    // below is held to the same rule.
    EXPECT_EQ(click->UiObjs[0].get(), Child("Button"));
    ASSERT_EQ(tap->EnterSets.size(), 1u);
    const auto* pin = As<GUpdateUIPosByBuilding>(tap->EnterSets[0]);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->BuildingId, 77);
    EXPECT_EQ(pin->UIObj.get(), Child("Tip"));
    ASSERT_EQ(tap->LeaveSets.size(), 1u);
    ASSERT_NE(As<CUIStoreShow>(tap->LeaveSets[0]), nullptr);
    EXPECT_FALSE(As<CUIStoreShow>(tap->LeaveSets[0])->IsActive);

    EXPECT_NE(dynamic_cast<UIGuideWaitNodes*>(Runner("step020")), nullptr) << "the wait runner keeps its class";
    UIGuideNodes* inner = Runner("step020/step021");
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(inner->GuideLesson, nullptr);
    // `at` throws on an empty list, which gtest reports as a failure of this test instead of
    // reading past the end.
    const auto* innerTip =
        dynamic_cast<const GuideNode_ActionTip*>(inner->GuideLesson->GuideShowNodes.at(0)->Node.get());
    ASSERT_NE(innerTip, nullptr);
    ASSERT_EQ(innerTip->OverChecks.size(), 1u);
    const auto* dead = dynamic_cast<const CUnitDead*>(innerTip->OverChecks[0].get());
    ASSERT_NE(dead, nullptr);
    // An empty list matters at run time: such a check is over as soon as it starts.
    EXPECT_TRUE(dead->UnitIds.empty());
}

TEST_F(GuideLessonLayoutTest, ARestoredListOfInstantActionsRunsOneActionAFrameEachSeeingTheOneBefore) {
    ASSERT_NE(root, nullptr);
    std::vector<size_t> createdAt;  // units made by the end of each frame
    std::vector<size_t> messagesAt;
    // Must come before the sampling loop, so that entry 0 already holds whatever the activation
    // itself caused.
    Child("step010-step011")->SetActive(true);  // the runner enters its nodes, each in its first step
    for (int frame = 0; frame < 8; ++frame) {
        // Both counts are taken before the frame is stepped, so entry i tells what had happened
        // after i frames. The two lists share their index and can be compared entry by entry.
        createdAt.push_back(battle->created.size());
        messagesAt.push_back(dialogs->Of("message").size());
        h.Frame();
    }
    // Finds the first entry that has reached `n`, or -1 if none did. For counts 0, 3, 3 it gives 1
    // for `n` of 3 and also 1 for `n` of 1, which is how the test sees that no unit came earlier
    // than the others.
    const auto firstFrame = [](const std::vector<size_t>& counts, size_t n) {
        for (size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] >= n) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int units = firstFrame(createdAt, 3);
    ASSERT_GE(units, 0);
    EXPECT_EQ(firstFrame(createdAt, 1), units) << "all three units in the action's one step";
    // Each message is due exactly one frame after the action before it. If the units appear at
    // entry 1, the messages must appear at 2, 3 and 4. The eight samples leave room for units as
    // late as entry 4.
    EXPECT_EQ(firstFrame(messagesAt, 1), units + 1);
    EXPECT_EQ(firstFrame(messagesAt, 2), units + 2);
    EXPECT_EQ(firstFrame(messagesAt, 3), units + 3);
    const std::vector<FakeDialogs::Call> messages = dialogs->Of("message");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].texts, (std::vector<std::string>{"one"}));
    EXPECT_EQ(messages[2].texts, (std::vector<std::string>{"three"}));
    ASSERT_EQ(battle->created.size(), 3u);
    // Ids count up from the stored start: 100 with a count of 3 gives 100, 101 and 102.
    EXPECT_EQ(battle->created[0].instanceId, 100);
    EXPECT_EQ(battle->created[2].instanceId, 102);
    // Switches the runner off and gives it a frame while the fake ports are still installed, since
    // the fixture takes them out right after the test.
    Child("step010-step011")->SetActive(false);
    h.Frame();
}

}  // namespace
}  // namespace wendle::test
