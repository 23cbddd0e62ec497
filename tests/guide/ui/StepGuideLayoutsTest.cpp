// The four step-guide dialogs on their authored layouts, opened by the dialog manager and tapped through the pointer
// events the way a player taps them.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SessionMgrPorts.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "guide/ui/UIGuideArrow.h"
#include "guide/ui/UIGuideFight.h"
#include "guide/ui/UIGuideHero.h"
#include "guide/ui/UIGuideHeroBase.h"
#include "guide/ui/UIGuideHeroJJSet.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

// Opens the four step-guide dialogs on layout files read from the test data and walks them by taps
// and by fired events. The fixture packs the files into the default asset package before a dialog
// is opened, and records map-input switches and completed steps. Progress lives in two places: the
// dialog holds the step it shows, and the shared guide manager holds an index for each guide,
// which some tests set directly to reach a late state. The tests therefore check the active step
// nodes, the manager's index and the recorded events side by side.
struct RecordingMap final : MapDefinePort {
    std::vector<bool> control;
    void EnableMapControl(bool enable) override { control.push_back(enable); }
};

// A file that cannot be opened yields an empty string, which the fixture's constructor reports by
// layout name.
std::string ReadLayout(const std::string& resKey) {
    std::ifstream in(eng::test::SourceDir() + "/testdata/roadassets/" + resKey + ".layout", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StepGuideLayoutsTest : public PopupTest {
protected:
    // Everything a dialog needs to open is set up here: its class, the ports and its layout. The
    // checks are EXPECTs because googletest does not allow ASSERT in a constructor.
    StepGuideLayoutsTest() {
        UIGuideFight::RegisterClass();
        UIGuideHero::RegisterClass();
        UIGuideHeroBase::RegisterClass();
        UIGuideHeroJJSet::RegisterClass();
        MapDefinePort::Install(map);
        eng::Host::Install(h.GetEngine(), host);  // the tutorial manager reports finished steps to analytics
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        for (const char* key :
             {UIGuideFight::kResKey, UIGuideHero::kResKey, UIGuideHeroBase::kResKey, UIGuideHeroJJSet::kResKey}) {
            const std::string bytes = ReadLayout(key);
            EXPECT_FALSE(bytes.empty()) << key;
            EXPECT_TRUE(package->Add("ui", std::string(key) + ".layout", bytes));
        }
        // Ownership moves to the asset system here, so all layouts have to be added before this
        // line.
        eng::AssetSystem::Get().AddPackage(std::move(package));
        EXPECT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    }
    ~StepGuideLayoutsTest() override { MapDefinePort::Install(nullptr); }

    template <class T>
    T* OpenGuide() {
        // The wait is an EXPECT, since ASSERT needs a function returning void. The result can be
        // null when the dialog never appears, which is why callers assert on it.
        mgr->OpenUI<T>();
        EXPECT_TRUE(Until([this] { return mgr->Get<T>() && mgr->Get<T>()->IsShow(); }));
        Run(0.05);
        return mgr->Get<T>();
    }
    // Closed means that the manager no longer holds the dialog, not merely that it is hidden. The
    // short run comes first so that a close carried out in a later frame is seen too.
    template <class T>
    bool Closed() {
        Run(0.05);
        return mgr->Get<T>() == nullptr;
    }

    /// The active step nodes of the shown dialog `T`.
    template <class T>
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        T* dlg = mgr->Get<T>();
        // Without the dialog or its container the loop does not run and the list is empty. Names
        // come in child order, so a comparison with one name also proves that no other step is
        // active.
        eng::SceneObject* container = dlg ? dlg->GameObject().FindChild("goContainer") : nullptr;
        for (size_t i = 0; container && i < container->ChildCount(); ++i) {
            if (container->GetChild(i)->ActiveSelf()) {
                names.push_back(container->GetChild(i)->name());
            }
        }
        return names;
    }

    // The tap is not emptied between checks, so the keys pile up over the whole test in the order
    // they were fired.
    std::vector<std::string> Completed() const {
        std::vector<std::string> keys;
        for (const auto& e : tap_.Of<CEvent::GuideCompleteEvent>()) {
            keys.push_back(e.key);
        }
        return keys;
    }

    static GuideMgr* Mgr() { return GuideMgr::Instance(); }

    std::shared_ptr<RecordingMap> map = std::make_shared<RecordingMap>();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    EventTap<CEvent::GuideCompleteEvent> tap_;
    eng::test::UiDriver driver{h};
};

using Names = std::vector<std::string>;

TEST_F(StepGuideLayoutsTest, EachLayoutHoldsEveryStepWithItsFingerAndTheTapAreasInsideTheirSteps) {
    struct Case {
        const char* name;
        const StepGuideMember& member;
        // Hides the dialog type behind a plain function pointer, which lambdas without captures
        // convert to. The rest of the loop finds the dialog by its name.
        void (*open)(CUIManager&);
    };
    const Case cases[] = {
        {"UIGuideFight", UIGuideFight::Member(), [](CUIManager& m) { m.OpenUI<UIGuideFight>(); }},
        {"UIGuideHero", UIGuideHero::Member(), [](CUIManager& m) { m.OpenUI<UIGuideHero>(); }},
        {"UIGuideHeroBase", UIGuideHeroBase::Member(), [](CUIManager& m) { m.OpenUI<UIGuideHeroBase>(); }},
        {"UIGuideHeroJJSet", UIGuideHeroJJSet::Member(), [](CUIManager& m) { m.OpenUI<UIGuideHeroJJSet>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to start before the dialog opens, so that what is logged while the layout is bound
        // is caught.
        eng::test::LogCapture log;
        c.open(*mgr);
        ASSERT_TRUE(Until([&] { return mgr->Get(c.name) && mgr->Get(c.name)->IsShow(); }));
        EXPECT_FALSE(log.Contains("layout of")) << "the authored layout has every widget the class binds";
        eng::SceneObject* container = mgr->Get(c.name)->GameObject().FindChild("goContainer");
        ASSERT_NE(container, nullptr);
        for (const std::string& step : c.member.steps) {
            eng::SceneObject* node = container->FindChild(step);
            ASSERT_NE(node, nullptr) << step;
            // Guards the `GetChild(0)` below, which needs at least one child.
            ASSERT_GT(node->ChildCount(), 0u);
            auto* arrow = node->GetChild(0)->GetComponent<UIGuideArrow>();
            ASSERT_NE(arrow, nullptr) << step << ": the first child is the finger the node actions move";
            EXPECT_TRUE(arrow->_imgArrow && arrow->_imgArrowLight);
        }
        // A copy, because the member list is const and the first tap area has to be put in front
        // of the others.
        std::vector<std::string> taps = c.member.otherTaps;
        taps.insert(taps.begin(), c.member.firstTap);
        for (const std::string& t : taps) {
            // "goBlock" has seven letters, so "goBlock039" leaves "039" and leads to "step039".
            eng::SceneObject* node = container->FindChild("step" + t.substr(7));
            ASSERT_NE(node, nullptr) << t;
            EXPECT_NE(node->FindChild(t), nullptr) << t << " sits in the step named after it";
        }
        // Each dialog is removed before the next one opens. The manager's fight index outlives the
        // dialog, and opening the fight guide sets it to 0, so it goes back to -1, the value a
        // finished guide leaves.
        mgr->Get(c.name)->Dispose();
        Run(0.05);
        Mgr()->SetGuideFightIndex(-1);
    }
}

TEST_F(StepGuideLayoutsTest, TheFightGuideWalksItsStepsByTapAndByReport) {
    // The first tap adds the bit 32 to the phase that is already there: 8 becomes 40. Starting
    // from 8 shows that the earlier bit is kept.
    Mgr()->NewPlayerGuideFlag = static_cast<ETeachPhase>(8);
    ASSERT_NE(OpenGuide<UIGuideFight>(), nullptr);
    EXPECT_TRUE(Mgr()->IsGuideFight());
    EXPECT_EQ(Mgr()->GuideFightIndex(), 0);
    EXPECT_EQ(Shown<UIGuideFight>(), (Names{"step039"}));
    EXPECT_EQ(map->control, (std::vector<bool>{false}));

    ASSERT_TRUE(driver.Click("UIGuideFight/goContainer/step039/goBlock039"));
    EXPECT_EQ(Completed(), (Names{"step039"}));
    EXPECT_EQ(Shown<UIGuideFight>(), (Names{"step040"}));
    EXPECT_EQ(Mgr()->GuideFightIndex(), 1);
    EXPECT_EQ(static_cast<int32_t>(Mgr()->NewPlayerGuideFlag), 8 | 32);

    // An event that names a step moves the display there without counting as progress: the index
    // is still 1 afterwards.
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step041"));
    EXPECT_EQ(Shown<UIGuideFight>(), (Names{"step041"}));
    EXPECT_EQ(Mgr()->GuideFightIndex(), 1);

    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    // After two reports the guide must still be open; this check also runs a few frames, so a late
    // close would show. The third report ends it.
    EXPECT_FALSE(Closed<UIGuideFight>());
    CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    EXPECT_EQ(Mgr()->GuideFightIndex(), -1) << "step043 ends the fight guide";
    EXPECT_TRUE(Closed<UIGuideFight>());
    EXPECT_EQ(map->control, (std::vector<bool>{false, true}));
}

TEST_F(StepGuideLayoutsTest, TheHeroBaseGuideReportsStep084AndClosesOnTheTapAfterIt) {
    ASSERT_NE(OpenGuide<UIGuideHeroBase>(), nullptr);
    ASSERT_TRUE(driver.Click("UIGuideHeroBase/goContainer/step080/goBlock080"));
    // The tap on step080 and these three reports make four moves, which end at step084.
    for (int i = 0; i < 3; ++i) {
        CEventManager::FireEvent(nullptr, CEvent::GuideTriggerNext("x"));
    }
    EXPECT_EQ(Shown<UIGuideHeroBase>(), (Names{"step084"}));
    ASSERT_TRUE(driver.Click("UIGuideHeroBase/goContainer/step084/goBlock084"));
    EXPECT_EQ(Completed().back(), "step084");
    EXPECT_EQ(Mgr()->GuideHeroBaseIndex(), -1);
    EXPECT_TRUE(Closed<UIGuideHeroBase>());
}

TEST_F(StepGuideLayoutsTest, TheLineUpGuideAtIndexEightSurvivesAnInterruptionAndItsNextTapCloses) {
    ASSERT_NE(OpenGuide<UIGuideHeroJJSet>(), nullptr);
    // Sets the manager's index alone; the dialog has not been tapped forward. At 8 the
    // interruption must leave it open.
    Mgr()->SetGuideHeroJJSetIndex(8);
    CEventManager::FireEvent(nullptr, CEvent::GuideInterrupt());
    EXPECT_FALSE(Closed<UIGuideHeroJJSet>());
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step098"));
    ASSERT_TRUE(driver.Click("UIGuideHeroJJSet/goContainer/step098/goBlock098"));
    EXPECT_EQ(Mgr()->GuideHeroJJSetIndex(), -1);
    EXPECT_TRUE(Closed<UIGuideHeroJJSet>());
    // One switch off at the opening and one on at the end; the exact list rules out any further
    // switch on the way.
    EXPECT_EQ(map->control, (std::vector<bool>{false, true})) << "the map's input is back";
}

TEST_F(StepGuideLayoutsTest, TheLineUpGuideAdvancesOnAPlacedUnitOnlyAtIndexFourteen) {
    ASSERT_NE(OpenGuide<UIGuideHeroJJSet>(), nullptr);
    // The manager's index decides whether a placed unit counts, while the dialog's own step
    // decides which one is completed. That is why step090 is still showing at index 13, and is the
    // step reported at 14.
    Mgr()->SetGuideHeroJJSetIndex(13);
    CEventManager::FireEvent(nullptr, CEvent::BattleInputCmdEvt::OnPlaceUnitEvent());
    EXPECT_EQ(Shown<UIGuideHeroJJSet>(), (Names{"step090"})) << "at 13 nothing happens";
    EXPECT_TRUE(Completed().empty());
    Mgr()->SetGuideHeroJJSetIndex(14);
    CEventManager::FireEvent(nullptr, CEvent::BattleInputCmdEvt::OnPlaceUnitEvent());
    EXPECT_EQ(Completed(), (Names{"step090"}));
    EXPECT_EQ(Shown<UIGuideHeroJJSet>(), (Names{"step091"})) << "the dialog's own step moves on";
}

TEST_F(StepGuideLayoutsTest, TheHeroAltarGuidesTapAreasOutsideItsStepListShowByName) {
    // From an empty phase the tap's bit stands alone, so the result is exactly 64.
    Mgr()->NewPlayerGuideFlag = static_cast<ETeachPhase>(0);
    ASSERT_NE(OpenGuide<UIGuideHero>(), nullptr);
    ASSERT_TRUE(driver.Click("UIGuideHero/goContainer/step060/goBlock060"));
    EXPECT_EQ(static_cast<int32_t>(Mgr()->NewPlayerGuideFlag), 64);
    CEventManager::FireEvent(nullptr, CEvent::GuideEvent("step067"));
    EXPECT_EQ(Shown<UIGuideHero>(), (Names{"step067"}));
    ASSERT_TRUE(driver.Click("UIGuideHero/goContainer/step067/goBlock067"));
    // Two taps give index 2, even though the second was on a step reached by name.
    EXPECT_EQ(Mgr()->GuideHeroAltarIndex(), 2);
}

}  // namespace
}  // namespace wendle::test
