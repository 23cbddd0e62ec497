// The hall step-guide dialogs: the step shown, the advance by tap and by report, the index in the tutorial
// manager, the interruptions and each member's own steps.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SessionMgrPorts.h"
#include "engine/core/Life.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideFight.h"
#include "guide/ui/UIGuideHero.h"
#include "guide/ui/UIGuideHeroBase.h"
#include "guide/ui/UIGuideHeroJJSet.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Opens step-guide dialogs over a scene tree built by hand and drives them with button presses,
// events and a few direct calls. The fixture installs a recording map port and a fake host first,
// then Open builds the step nodes and adds the dialog component last. Results are read from the
// container's active children, the index kept by the tutorial manager, the recorded completion
// events and the calls made on the map port. The dialog keeps a position of its own beside the
// manager's index, and some tests set the two apart on purpose.
struct RecordingMap final : MapDefinePort {
    std::vector<bool> control;
    void EnableMapControl(bool enable) override { control.push_back(enable); }
};

class UIStepGuideTest : public ::testing::Test {
protected:
    UIStepGuideTest() {
        // The members are already built when this body runs, so map and host can be handed over
        // here. Both must be in place before Open, because opening a guide already calls
        // EnableMapControl(false).
        MapDefinePort::Install(map);
        eng::Host::Install(h.GetEngine(), host);  // the tutorial manager reports finished steps to analytics
        host->Respond("addCustomEvent", eng::HostResult::Ok());
    }
    // The port is installed statically, so it is cleared here to keep this test's recorder from
    // staying behind for the next one.
    ~UIStepGuideTest() override { MapDefinePort::Install(nullptr); }

    /// A dialog whose container holds a node per step (a second "-b" node for `twice`), each with a tap area of the
    /// member's under the step that names it.
    template <class T>
    T* Open(const std::vector<std::string>& twice = {}) {
        eng::Scene* scene = eng::Scene::Current();
        eng::SceneObject* root = scene->CreateObject("Dialog");
        eng::SceneObject* container = scene->CreateObject("goContainer", root);
        const StepGuideMember& m = T::Member();
        // A copy, because the first tap is put in front of the other taps and the member's own
        // list must stay as it is.
        std::vector<std::string> taps = m.otherTaps;
        taps.insert(taps.begin(), m.firstTap);
        for (const std::string& step : m.steps) {
            eng::SceneObject* node = scene->CreateObject(step, container);
            for (const std::string& tap : taps) {
                // Matches a tap to its step by number: "goBlock039" from position 7 gives "039",
                // and so do the three characters of "step039" from position 4. A tap name shorter
                // than seven characters would make substr throw.
                if (tap.substr(7) == step.substr(4, 3)) {
                    scene->CreateObject(tap, node)->template AddComponent<eng::Button>();
                }
            }
            for (const std::string& t : twice) {
                if (t == step) {
                    scene->CreateObject(step + "-b", container);
                }
            }
        }
        // Nodes added for every dialog: two that can be asked for by name, and two whose step is
        // empty, which must stay hidden along with the other steps.
        for (const char* extra : {"step046", "step047", "", "-x"}) {
            scene->CreateObject(extra, container);
        }
        // Taps whose step is not in the list sit at the root.
        for (const std::string& tap : taps) {
            // Find looks through the whole tree, so a tap already placed under its step node is
            // not made a second time.
            if (!root->FindChild(tap) && !Find(root, tap)) {
                scene->CreateObject(tap, root)->template AddComponent<eng::Button>();
            }
        }
        // Added last because adding it enables the dialog, and by then every node and tap area has
        // to exist.
        T* dlg = root->template AddComponent<T>();  // shown as it is added: enabled
        h.RunFrames(1);
        // A plain pointer, usable only while the dialog lives, whereas root_ turns empty once the
        // object is gone. Shown must therefore not be called after the dialog has closed.
        container_ = container;
        root_ = root;
        return dlg;
    }

    // Depth first, returning the first match in child order. The root itself is not compared, and
    // null means no descendant has the name.
    static eng::SceneObject* Find(eng::SceneObject* root, const std::string& name) {
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            eng::SceneObject* c = root->GetChild(i);
            if (c->name() == name) {
                return c;
            }
            if (eng::SceneObject* f = Find(c, name)) {
                return f;
            }
        }
        return nullptr;
    }

    void Tap(const std::string& name) {
        eng::SceneObject* area = Find(root_.get(), name);
        // A failed assertion leaves only this helper, which avoids the null pointer; the calling
        // test goes on.
        ASSERT_NE(area, nullptr) << name;
        area->GetComponent<eng::Button>()->Press();
    }

    /// The names of the container's active children.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < container_->ChildCount(); ++i) {
            if (container_->GetChild(i)->ActiveSelf()) {
                names.push_back(container_->GetChild(i)->name());
            }
        }
        return names;
    }

    // Runs one frame before looking, so a call also moves the test's time on.
    [[nodiscard]] bool Closed() {
        h.RunFrames(1);
        return !root_;
    }

    std::vector<std::string> Completed() const {
        std::vector<std::string> keys;
        for (const auto& e : tap_.Of<CEvent::GuideCompleteEvent>()) {
            keys.push_back(e.key);
        }
        return keys;
    }

    static GuideMgr* Mgr() { return GuideMgr::Instance(); }

    // Declared first, so it is built before the members below and destroyed after them, and its
    // engine is ready when the constructor installs the host.
    eng::test::EngineHarness h;
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>();
    EventTap<CEvent::GuideCompleteEvent> tap_;
    eng::SceneObject* container_ = nullptr;
    eng::Ref<eng::SceneObject> root_;
};

using Names = std::vector<std::string>;

TEST_F(UIStepGuideTest, TheFightGuideStartsAtItsFirstStepAndTheFirstTapAddsItsProgressBit) {
    // A bit set beforehand shows that the tap adds to the flag instead of replacing it: 8 | 32
    // gives 40.
    Mgr()->NewPlayerGuideFlag = static_cast<ETeachPhase>(8);
    UIGuideFight* dlg = Open<UIGuideFight>({"step040"});
    EXPECT_EQ(map->control, (std::vector<bool>{false}));
    EXPECT_TRUE(Mgr()->IsGuideFight());
    EXPECT_EQ(Mgr()->GuideFightIndex(), 0);
    EXPECT_EQ(Shown(), (Names{"step039"})) << "nodes of other steps and nameless nodes hidden";
    EXPECT_TRUE(Completed().empty());

    Tap("goBlock039");
    EXPECT_EQ(Completed(), (Names{"step039"}));
    EXPECT_EQ(Shown(), (Names{"step040", "step040-b"})) << "every node of the step";
    EXPECT_EQ(Mgr()->GuideFightIndex(), 1);
    EXPECT_EQ(static_cast<int32_t>(Mgr()->NewPlayerGuideFlag), 8 | 32);

    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step041"));
    EXPECT_EQ(Shown(), (Names{"step041"}));
    EXPECT_EQ(Mgr()->GuideFightIndex(), 1) << "a named step does not move the index";

    // The index, not the step shown, decides what is reported. Step041 is on screen, but the index
    // is 1, so the first of these completes step040 and the second step041, which leaves the index
    // at 3.
    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    EXPECT_EQ(Mgr()->GuideFightIndex(), 3);
    EXPECT_FALSE(Closed());
    // Completes step042 and reaches step043, which ends the guide on arrival, so step043 never
    // appears among the completed keys.
    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    EXPECT_EQ(Mgr()->GuideFightIndex(), -1) << "step043 ends the fight guide at once";
    EXPECT_FALSE(Mgr()->IsGuideFight());
    EXPECT_EQ(Completed(), (Names{"step039", "step040", "step041", "step042"}));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(map->control, (std::vector<bool>{false, true}));
    (void)dlg;
}

TEST_F(UIStepGuideTest, TheFightGuidesLastStepAdvancesByItselfAfterTenSeconds) {
    UIGuideFight* dlg = Open<UIGuideFight>();
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step050"));
    EXPECT_EQ(Shown(), (Names{"step050"}));
    // Stops short of the ten seconds; the next run brings the total to 10.5, enough for one
    // advance and no more.
    h.RunFor(9.5);
    EXPECT_EQ(Mgr()->GuideFightIndex(), 0);
    h.RunFor(1.0);
    EXPECT_EQ(Mgr()->GuideFightIndex(), 1) << "advanced once, ten seconds after";
    // The guide was at index 0 while step050 was shown by name, so the advance completes step039.
    EXPECT_EQ(Completed(), (Names{"step039"}));
    (void)dlg;
}

TEST_F(UIStepGuideTest, ThePendingAdvanceEndsWithAnInterruptedGuide) {
    Open<UIGuideFight>();
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step050"));
    CEventManager::FireEvent(nullptr, CEvent::GuideInterrupt());
    EXPECT_TRUE(Closed());
    // Runs past the ten seconds, so an advance still pending would have reported a step by now.
    h.RunFor(11);
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(Mgr()->GuideFightIndex(), -1);
}

TEST_F(UIStepGuideTest, TheHeroBaseGuideReportsItsLastStepThenCloses) {
    Open<UIGuideHeroBase>();
    // Four advances take the index from 0 to 4, the last step. Unlike step043 of the fight guide,
    // this one waits for its tap and is reported, which makes five completions.
    for (int i = 0; i < 4; ++i) {
        CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    }
    EXPECT_EQ(Mgr()->GuideHeroBaseIndex(), 4);
    EXPECT_EQ(Shown(), (Names{"step084"}));
    Tap("goBlock084");
    EXPECT_EQ(Completed().back(), "step084");
    EXPECT_EQ(Completed().size(), 5u);
    EXPECT_EQ(Mgr()->GuideHeroBaseIndex(), -1);
    EXPECT_FALSE(Mgr()->IsGuideHeroBase());
    EXPECT_TRUE(Closed());
}

TEST_F(UIStepGuideTest, TheHeroAltarGuideTakesItsTapsAndBit) {
    Mgr()->NewPlayerGuideFlag = static_cast<ETeachPhase>(0);
    Open<UIGuideHero>();
    Tap("goBlock060");
    EXPECT_EQ(static_cast<int32_t>(Mgr()->NewPlayerGuideFlag), 64);
    Tap("goBlock067");
    Tap("goBlock071");
    EXPECT_EQ(Mgr()->GuideHeroAltarIndex(), 3);
    // This node comes from the extra ones made by Open, not from the member's step list, so
    // advancing does not reach it.
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step046"));
    EXPECT_EQ(Shown(), (Names{"step046"})) << "shown only by name";
}

TEST_F(UIStepGuideTest, TheLineUpGuideEndsAtStep096WithoutTheBattleGroundDialog) {
    Open<UIGuideHeroJJSet>();
    UIGuideHeroJJSet* dlg = root_->GetComponent<UIGuideHeroJJSet>();
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 3; ++i) {
        dlg->ClickShowNext();
    }
    // Steps count up from step090 at index 0, so three advances stand at step093 and five at
    // step095.
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), 3);
    dlg->ClickShowNext();  // step094
    dlg->ClickShowNext();  // step095
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), 5);
    dlg->ClickShowNext();  // step096 without the battle-ground dialog: the guide ends
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), -1);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(map->control, (std::vector<bool>{false, true})) << "the map's input comes back";
}

TEST_F(UIStepGuideTest, TheLineUpGuideAtIndexEightTakesTheInterruptionAsAMark) {
    Open<UIGuideHeroJJSet>();
    // Sets only the manager's index; the dialog's own position is still 0.
    Mgr()->SetGuideHeroJJSetIndex(8);
    CEventManager::FireEvent(nullptr, CEvent::GuideInterrupt());
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), 8);
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step098"));
    // After the interruption was held back at index 8, the tap on step098 is what ends the guide
    // and gives the map its input back.
    Tap("goBlock098");
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), -1);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(map->control, (std::vector<bool>{false, true}));
}

TEST_F(UIStepGuideTest, TheLineUpGuideAdvancesOnAPlacedUnitAtIndexFourteenOnly) {
    Open<UIGuideHeroJJSet>();
    Mgr()->SetGuideHeroJJSetIndex(13);
    CEventManager::FireEvent(nullptr, CEvent::BattleInputCmdEvt::OnPlaceUnitEvent());
    EXPECT_TRUE(Completed().empty()) << "at 13 nothing happens";
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), 13);
    Mgr()->SetGuideHeroJJSetIndex(14);
    CEventManager::FireEvent(nullptr, CEvent::BattleInputCmdEvt::OnPlaceUnitEvent());
    EXPECT_EQ(Completed(), (Names{"step090"})) << "the dialog's own index was 0";
    // The advance starts from the dialog's own position, 0, and writes the result over the 14 set
    // in the manager.
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), 1);
}

TEST_F(UIStepGuideTest, AnInterruptionEndsTheOtherGuidesAtAnyStep) {
    Open<UIGuideHero>();
    CEventManager::FireEvent(nullptr, CEvent::GuideInterrupt());
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(Mgr()->IsGuideHeroAltar());
    EXPECT_EQ(Mgr()->GuideHeroAltarIndex(), -1);
}

TEST_F(UIStepGuideTest, ANodeBelongsToTheStepBeforeItsFirstHyphen) {
    struct Case {
        // "step040-a-b" tells the first hyphen from the last, and "-x" has nothing before its
        // hyphen, so its step is empty.
        const char* node;
        const char* step;
    } cases[] = {{"step040", "step040"}, {"step040-a", "step040"}, {"step040-a-b", "step040"}, {"", ""}, {"-x", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(UIStepGuide::StepOf(c.node), c.step) << c.node;
    }
}

}  // namespace
}  // namespace wendle::test
