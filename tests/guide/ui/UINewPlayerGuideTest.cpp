// The two new-player guide pages on hand-built step objects: the start step by phase, the step switch, the skip
// choice kept per user; and the skip-or-go-on dialog.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/UnitVoicePort.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideChecks.gen.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/tutorial/UIGuideNodes.h"
#include "guide/ui/UIGuideSelect.h"
#include "guide/ui/UINewPlayerGuide.h"
#include "guide/ui/UINewPlayerGuide2.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

constexpr int64_t kUser = 5001;
// Ends in the digits of kUser; change the two together, or Stored() reads a key that the pages
// never write.
constexpr const char* kSkipKey = "__guide_skip__5001";

// Counts the calls that a page makes when it is enabled, before it shows its start step.
struct CountBuildings final : BuildingGatePort {
    int hides = 0;
    void GuideUpdateBuildingData() override { ++hides; }
};

struct CountVoices final : UnitVoicePort {
    int stops = 0;
    void StopAll() override { ++stops; }
};

class UINewPlayerGuideTest : public PopupTest {
protected:
    UINewPlayerGuideTest() {
        BuildingGatePort::Install(buildings);
        UnitVoicePort::Install(voices);
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        SetUser(kUser);
        // Clears a choice that an earlier test may have stored under the same user, so each test
        // starts with none.
        eng::LocalSettings::Get().DeleteKey(kSkipKey);
    }
    ~UINewPlayerGuideTest() override {
        BuildingGatePort::Install(nullptr);
        UnitVoicePort::Install(nullptr);
    }

    /// A page of class T on a container holding one object per step of its list, a second object of `extra`'s step,
    /// and objects of no step, with the tutorial at `phase`; one frame run.
    template <class T>
    T* Open(ETeachPhase phase, const std::string& extra) {
        // Set before the page is added, since the page picks its start step from the phase when it
        // is enabled.
        GuideMgr::Instance()->NewPlayerGuideFlag = phase;
        eng::Scene* scene = eng::Scene::Current();
        eng::SceneObject* root = scene->CreateObject(T::ClassTable().steps.front() == "step001" ? "P1" : "P2");
        container_ = scene->CreateObject("goContainer", root);
        for (const std::string& step : T::ClassTable().steps) {
            scene->CreateObject(step, container_);
        }
        // The text before the first dash is an object's step, so "step011-b-c" belongs to step011
        // just like "step011" does. Both have to show together.
        scene->CreateObject(extra + "-b-c", container_);
        // A step in neither page's list; with "-x", whose step part is empty, it checks that such
        // objects stay hidden.
        scene->CreateObject("step999", container_);
        scene->CreateObject("-x", container_);
        // Comes after all the children, so the page finds them when it starts. They were created
        // active, which means that the hidden ones were hidden by the page.
        T* page = root->AddComponent<T>();
        h.RunFrames(1);
        return page;
    }
    /// The names of the active step objects.
    std::vector<std::string> Shown() const {
        // Keeps the order of the children, so expected lists have to name the objects in the order
        // they were created.
        std::vector<std::string> out;
        for (size_t i = 0; i < container_->ChildCount(); ++i) {
            if (container_->GetChild(i)->ActiveSelf()) {
                out.push_back(container_->GetChild(i)->name());
            }
        }
        return out;
    }
    /// The logged-in player's record names `id` as its user.
    static void SetUser(int64_t id) {
        auto parsed = eng::json::ParseRecord<CJsonPlayer>(R"({"user":{"id":)" + std::to_string(id) + "}}");
        ASSERT_TRUE(parsed) << parsed.error();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = *parsed;
    }
    // 0 when nothing is stored, 1 after skipping, 2 after going on.
    static int Stored() { return eng::LocalSettings::Get().GetInt(kSkipKey, 0); }

    std::shared_ptr<CountBuildings> buildings = std::make_shared<CountBuildings>();
    std::shared_ptr<CountVoices> voices = std::make_shared<CountVoices>();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    eng::SceneObject* container_ = nullptr;
};

TEST_F(UINewPlayerGuideTest, TheTwinsListTheirStepsInOrder) {
    const std::vector<std::string>& first = UINewPlayerGuide::ClassTable().steps;
    ASSERT_EQ(first.size(), 35u);
    EXPECT_EQ(first.front(), "step001");
    EXPECT_EQ(first[9], "step010");
    EXPECT_EQ(first.back(), "step035");
    const std::vector<std::string>& second = UINewPlayerGuide2::ClassTable().steps;
    // Ids up to 10023 plus the one sub-step 1000601 make 24. The sub-step takes index 5 and pushes
    // step10006 to index 6.
    ASSERT_EQ(second.size(), 24u);
    EXPECT_EQ(second[4], "step10005");
    EXPECT_EQ(second[5], "step1000601") << "the sub-step comes before its step";
    EXPECT_EQ(second[6], "step10006");
    EXPECT_EQ(second.back(), "step10023");
}

TEST_F(UINewPlayerGuideTest, EnablingShowsOnlyThePhasesStartStep) {
    struct Case {
        const char* name;
        bool second;
        ETeachPhase phase;
        std::string shown;
        int voiceStops;
    };
    // Phases that have no start step in a page fall back to the first entry of its list: step001
    // in the first page, step10001 in the second.
    const Case cases[] = {
        {"first at Defense", false, ETeachPhase::Defense, "step011", 0},
        {"first at None", false, ETeachPhase::None, "step001", 0},
        {"first at Building", false, ETeachPhase::Building, "step020", 0},
        {"first at NewBattle: no start, the list's first", false, ETeachPhase::NewBattle, "step001", 0},
        {"first at FreeVip", false, ETeachPhase::FreeVip, "step001", 0},
        {"second at Building stops the voices", true, ETeachPhase::Building, "step10005", 1},
        {"second at NewBattle", true, ETeachPhase::NewBattle, "step10001", 0},
        {"second at FreeVip", true, ETeachPhase::FreeVip, "step10001", 0},
        {"second at Defense: no start, the list's first", true, ETeachPhase::Defense, "step10001", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        voices->stops = 0;
        buildings->hides = 0;
        // The cast gives both branches of the conditional one common type, as the two pages are
        // different classes.
        NewPlayerGuidePage* page = c.second
                                       ? static_cast<NewPlayerGuidePage*>(Open<UINewPlayerGuide2>(c.phase, c.shown))
                                       : Open<UINewPlayerGuide>(c.phase, c.shown);
        EXPECT_EQ(Shown(), (std::vector<std::string>{c.shown, c.shown + "-b-c"})) << "every object of the step";
        // Open makes two objects of the shown step and the voices stop once for each, so one
        // voice-stop step counts as two.
        EXPECT_EQ(voices->stops, c.voiceStops * 2) << "once per object of the voice-stop step";
        EXPECT_EQ(buildings->hides, 1) << "the buildings of the phase are hidden first";
        // The page goes, with a frame run for it, before the next case builds its own; a page left
        // alive would answer the next phase too.
        eng::Destroy(&page->GameObject());
        h.RunFrames(1);
    }
}

TEST_F(UINewPlayerGuideTest, AGuideEventShowsItsStepAndNoKeyOrAnUnknownOneHidesAll) {
    // The extra object belongs to step006 and not to the start step, so step001 shows alone at
    // first and the event then has to switch two objects on.
    UINewPlayerGuide* page = Open<UINewPlayerGuide>(ETeachPhase::RecaptureBase, "step006");
    ASSERT_EQ(Shown(), (std::vector<std::string>{"step001"}));
    CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{"step006"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"step006", "step006-b-c"}));
    EXPECT_EQ(voices->stops, 2) << "showing step006 stops the voices";
    // An object named "-x" does exist, yet neither the empty key nor "-x" shows it: a key has to
    // name a real step.
    for (const char* key : {"", "step404", "-x"}) {
        SCOPED_TRACE(key);
        CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{key});
        EXPECT_TRUE(Shown().empty());
    }
    // A disabled page hears nothing; enabling it again shows the start step of the phase current then.
    page->GameObject().SetActive(false);
    CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{"step003"});
    EXPECT_TRUE(Shown().empty());
    // Changed while the page is off, so the step shown afterwards proves that the phase is read
    // again on each enabling. The earlier choice, step001, is not kept.
    GuideMgr::Instance()->NewPlayerGuideFlag = ETeachPhase::Defense;
    page->GameObject().SetActive(true);
    h.RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"step011"}));
}

TEST_F(UINewPlayerGuideTest, TheSkipChoiceIsStoredPerUserAndActedOn) {
    EventTap<CEvent::GuideCompleteEvent> completions;
    UINewPlayerGuide2* page = Open<UINewPlayerGuide2>(ETeachPhase::NewBattle, "step10003");
    CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{"step10003"});
    ASSERT_EQ(Shown().size(), 2u);

    // Going on stores 2 and needs a frame before the start step is back; skipping stores 1 and
    // fires its event within the call, which is why only this half runs a frame.
    page->_OnClickGoOn();
    EXPECT_EQ(Stored(), 2);
    h.RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"step10001"})) << "going on shows the start step again";
    EXPECT_EQ(completions.Size(), 0u);

    page->_OnClickSkip();
    EXPECT_EQ(Stored(), 1);
    ASSERT_EQ(completions.Size(), 1u);
    EXPECT_EQ(std::any_cast<CEvent::GuideCompleteEvent>(completions.All()[0].payload).key, "skipGuide");

    // Any other stored value does nothing.
    for (int stored : {0, 3}) {
        SCOPED_TRACE(stored);
        eng::LocalSettings::Get().SetInt(kSkipKey, stored);
        CEventManager::FireEvent(EventSender(this), CEvent::GuideEvent{"step10007"});
        page->_CheckGuideSelect();
        h.RunFrames(2);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"step10007"}));
        EXPECT_EQ(completions.Size(), 1u);
    }
    // Another user has a choice of its own.
    SetUser(77);
    EXPECT_EQ(NewPlayerGuidePage::GuideSkipKey(), "__guide_skip__77");
    page->_CheckGuideSelect();
    EXPECT_EQ(completions.Size(), 1u);
}

TEST_F(UINewPlayerGuideTest, AStepsRunnerLeadsOnToTheStepItNamesAndIsStoppedWhenHidden) {
    EventTap<CEvent::GuideCompleteEvent> completions;
    GuideMgr::Instance()->NewPlayerGuideFlag = ETeachPhase::Defense;
    eng::Scene* scene = eng::Scene::Current();
    eng::SceneObject* root = scene->CreateObject("P1");
    container_ = scene->CreateObject("goContainer", root);
    // step011 ends after a short delay and names step012; step012 waits for a click that never comes.
    auto lessonOf = [](float delay) {
        auto node = std::make_shared<GuideNode_ActionTip>();
        node->DelayerTime = delay;
        if (delay == 0) {
            node->OverChecks = {std::make_shared<ClickUIGameObject>()};
        }
        auto view = std::make_shared<GuideNodeView>();
        view->Node = std::move(node);
        auto lesson = std::make_shared<GuideLesson>();
        lesson->GuideShowNodes.push_back(view);
        return lesson;
    };
    // The first part of the name is the object's own step, the second the step to show when its
    // runner ends: "step011-step012" leads to step012.
    for (const auto& [name, delay] : {std::pair{"step011-step012", 0.1f}, std::pair{"step012-step013", 0.0f}}) {
        eng::SceneObject* step = scene->CreateObject(name, container_);
        // Inactive while the runner and its lesson are put on, so the runner cannot start before
        // its lesson is set; the page activates it later.
        step->SetActive(false);
        step->AddComponent<UIGuideNodes>()->GuideLesson = lessonOf(delay);
    }
    root->AddComponent<UINewPlayerGuide>();
    h.RunFrames(1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"step011-step012"});
    // Ten frames of 0.05 seconds make half a second, well past the 0.1 second delay of step011.
    h.RunFrames(10, 0.05);
    EXPECT_EQ(Shown(), std::vector<std::string>{"step012-step013"}) << "the runner's end shows the step it names";
    ASSERT_EQ(completions.Size(), 1u);
    EXPECT_EQ(std::any_cast<CEvent::GuideCompleteEvent>(completions.All()[0].payload).key, "step011");
    h.RunFrames(10, 0.05);
    EXPECT_EQ(completions.Size(), 1u) << "the hidden runner reports no more, the shown one waits";
}

class UIGuideSelectTest : public PopupTest {
protected:
    UIGuideSelectTest() {
        UIGuideSelect::RegisterClass();
        eng::Host::Install(h.GetEngine(), host);
        host->Respond("addCustomEvent", eng::HostResult::Ok());
    }
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    eng::test::UiDriver ui{h};
};

// The dialog only reports the choice as an event: 1 for skip and 2 for go on, the same numbers
// that the pages store under the user's key.
TEST_F(UIGuideSelectTest, EachChoiceFiresItsOptionAndClosesTheDialog) {
    struct Case {
        const char* button;
        int opt;
    };
    for (const Case& c : {Case{"btnSkip", 1}, Case{"btnGoOn", 2}}) {
        SCOPED_TRACE(c.button);
        // The fake host keeps its calls over both rounds; without this the second round would see
        // two "guide_showSelect" reports.
        host->ClearCalls();
        EventTap<CEvent::GuideSkipOpt> options;
        CUIManager::Current()->OpenUI<UIGuideSelect>(nullptr, false);
        // Instance() is null until the dialog exists, so it is tested before IsShow is asked.
        ASSERT_TRUE(Until([] { return UIGuideSelect::Instance() && UIGuideSelect::Instance()->IsShow(); }));
        EXPECT_EQ(UIGuideSelect::Instance()->GetLayer(), &CUILayer::FREE_UI);
        std::vector<std::string> reported;
        for (const auto& call : host->Calls()) {
            if (call.method == "addCustomEvent") {
                // The first argument of the call is the reported event's name. Other host calls
                // are left out, so they cannot upset the comparison.
                reported.push_back(std::get<std::string>(call.args.at(0)));
            }
        }
        EXPECT_EQ(reported, std::vector<std::string>{"guide_showSelect"});
        ASSERT_TRUE(ui.Click(std::string("UIGuideSelect/") + c.button));
        ASSERT_EQ(options.Size(), 1u);
        EXPECT_EQ(std::any_cast<CEvent::GuideSkipOpt>(options.All()[0].payload).opt, c.opt);
        EXPECT_TRUE(Until([] { return UIGuideSelect::Instance() == nullptr; })) << "disposed right after";
    }
}

}  // namespace
}  // namespace wendle::test
