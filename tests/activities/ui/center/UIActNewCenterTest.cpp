// The activity center: which class tabs show and stay chosen, the feature tabs of a class with their pay-event
// countdowns, and the page contract (loading, context, cache, one page per function, disposal with the dialog).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActItemTab.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIWaiting.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// The tests fill the function table and the event configs, open the center on them, and read back
// its class tabs, feature bar and page cache. A table row gives the function id, its parent (0 for
// a class), its place in the order, the page class and an optional lock condition. Tables are set
// before the center is opened or reopened, because the choice of class and features is checked
// after a showing. Pages are probes that record which context they saw at each stage of their
// life.
constexpr int32_t kFL = UIActNewCenter::kClassFL;
constexpr int32_t kAct = UIActNewCenter::kClassAct;
constexpr int32_t kOther = UIActNewCenter::kClassOther;

class UIActNewCenterTest : public ActivitiesUiTest {
protected:
    UIActNewCenter* OpenCenter() {
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return mgr->Get<UIActNewCenter>() && mgr->Get<UIActNewCenter>()->IsShow(); });
        return mgr->Get<UIActNewCenter>();
    }
    /// Closes the center (hidden, kept) and opens it again.
    UIActNewCenter* Reopen(UIActNewCenter* dlg) {
        // Two frames let the close take effect. The kept instance is then shown again, so choices
        // stored in it can outlive the closing.
        dlg->Close();
        h.RunFrames(2);
        return OpenCenter();
    }
    static eng::SceneObject* Widget(UIActNewCenter* dlg, const char* name) {
        UILink* link = dlg->GameObject().GetComponent<UILink>();
        return link ? link->Get(name) : nullptr;
    }
    static TabButtonGroup* Bar(UIActNewCenter* dlg) {
        eng::SceneObject* o = Widget(dlg, "goContent");
        return o ? o->GetComponent<TabButtonGroup>() : nullptr;
    }
    /// The shown feature tabs' captions, in order.
    static std::vector<std::string> Captions(UIActNewCenter* dlg) {
        std::vector<std::string> out;
        for (const auto& b : Bar(dlg)->Btns()) {
            if (b && b->GameObject().ActiveSelf()) {
                UIActItemTab* tab = b->GetComponent<UIActItemTab>();
                // The placeholder keeps a tab without a label in the list, so a comparison fails
                // there instead of shifting the later captions.
                out.push_back(tab && tab->txtName ? tab->txtName->text() : "<none>");
            }
        }
        return out;
    }
    // Here `i` counts hidden buttons as well, while `Captions` skips them.
    static UIActItemTab* FeatureTab(UIActNewCenter* dlg, size_t i) {
        const auto& btns = Bar(dlg)->Btns();
        return i < btns.size() && btns[i] ? btns[i]->GetComponent<UIActItemTab>() : nullptr;
    }
    // Null means either that the function has no entry yet or that its entry holds no probe page;
    // `FunAttachs().contains` tells the two apart.
    UIActProbePage* Page(UIActNewCenter* dlg, int32_t funId) {
        auto it = dlg->FunAttachs().find(funId);
        return it == dlg->FunAttachs().end() ? nullptr : dynamic_cast<UIActProbePage*>(it->second.get());
    }
    bool WaitPage(UIActNewCenter* dlg, int32_t funId) {
        return Until([&] { return Page(dlg, funId) != nullptr; });
    }
    static std::vector<int32_t> ShownPages(UIActNewCenter* dlg) {
        std::vector<int32_t> out;
        for (const auto& [id, page] : dlg->FunAttachs()) {
            if (page && page->GameObject().ActiveSelf()) {
                out.push_back(id);
            }
        }
        return out;
    }
};

TEST_F(UIActNewCenterTest, ClassTabsShowTheUnlockedClassesAndAClickedClassStaysChosenAcrossAReopen) {
    SetFunctions({{kFL, 0, 1, {}, kLocked},
                  {kAct, 0, 2},
                  {kOther, 0, 3},
                  {20001, kAct, 1, "UIActProbePage"},
                  {20002, kOther, 1, "UIActProbePage"}});
    UIActNewCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(Widget(dlg, "btnClass0")->ActiveSelf());
    EXPECT_TRUE(Widget(dlg, "btnClass1")->ActiveSelf());
    EXPECT_TRUE(Widget(dlg, "btnClass2")->ActiveSelf());
    // 6 is (1 << 1) | (1 << 2), the two shown tabs; bit 0 stays clear for the locked first class.
    EXPECT_EQ(dlg->ClassShowTag(), 6);
    EXPECT_EQ(dlg->ClassTabIdx(), 1) << "the first shown class is chosen by itself";
    EXPECT_EQ(dlg->ActFunIds(), std::vector<int32_t>{20001});

    ASSERT_TRUE(ui.Click("btnClass2"));
    EXPECT_EQ(dlg->ClassTabIdx(), 2);
    EXPECT_EQ(dlg->ActFunIds(), std::vector<int32_t>{20002});
    dlg = Reopen(dlg);
    ASSERT_NE(dlg, nullptr);
    // A fresh choice would give 1 again, as at the first opening, so 2 can only come from the
    // click.
    EXPECT_EQ(dlg->ClassTabIdx(), 2) << "a clicked class stays while it is unlocked";
    EXPECT_EQ(dlg->ActFunIds(), std::vector<int32_t>{20002});

    // Once the clicked class locks, the choice is made afresh.
    SetFunctions({{kFL, 0, 1, {}, kLocked},
                  {kAct, 0, 2},
                  {kOther, 0, 3, {}, kLocked},
                  {20001, kAct, 1, "UIActProbePage"},
                  {20002, kOther, 1, "UIActProbePage"}});
    dlg = Reopen(dlg);
    // Class 0 is still locked and class 2 now is too, which leaves 1 as the first class that can
    // be chosen.
    EXPECT_EQ(dlg->ClassTabIdx(), 1);
    EXPECT_FALSE(Widget(dlg, "btnClass2")->ActiveSelf());
}

TEST_F(UIActNewCenterTest, WithNoClassUnlockedNoClassTabShowsNoneIsChosenAndTheLockedFirstClassGivesNoFeature) {
    // The two feature rows carry no lock of their own, so an empty feature list must come from the
    // locked parents.
    SetFunctions({{kFL, 0, 1, {}, kLocked},
                  {kAct, 0, 2, {}, kLocked},
                  {kOther, 0, 3, {}, kLocked},
                  {20001, kFL, 1, "UIActProbePage"},
                  {20002, kAct, 1, "UIActProbePage"}});
    UIActNewCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    for (const char* name : {"btnClass0", "btnClass1", "btnClass2"}) {
        EXPECT_FALSE(Widget(dlg, name)->ActiveSelf()) << name;
    }
    EXPECT_EQ(dlg->ClassTabIdx(), -1);
    // The features come from the first class, whose children are locked with it.
    EXPECT_TRUE(dlg->ActFunIds().empty());
    EXPECT_TRUE(dlg->FunAttachs().empty());
    // A page that was loading by mistake gets a few frames to turn up before the container is
    // counted.
    h.RunFrames(3);
    EXPECT_EQ(Widget(dlg, "goContainer")->ChildCount(), 0u);
}

TEST_F(UIActNewCenterTest, FeatureTabsDropLockedChildrenFollowTheirOrderAndAPayEventTabCountsDownToARebuild) {
    // The rows are out of order on purpose of the check: orders 1, 2 and 3 must give 20001, 10028,
    // 20003. Row 20009 shares order 2 but is locked, and 20099 belongs to another class.
    // `WhileOpen(10001)` ties 10028 to the pay event below, so its tab goes when that event ends.
    SetFunctions({{kFL, 0, 1},
                  {20003, kFL, 3, "UIActProbePage"},
                  {20001, kFL, 1, "UIActProbePage"},
                  {20009, kFL, 2, "UIActProbePage", kLocked},
                  {10028, kFL, 2, "UIActProbePage", WhileOpen(10001)},
                  {20099, kAct, 0, "UIActProbePage"}});
    // The pay event ends 90 s from now.
    JCActivityData pay = Config(7, 10001, 2, "pay_name");
    // The event lasts 2 minutes; begun 30 s ago, it has 120 - 30 = 90 s left.
    pay.startTime = kNow - 30;
    SetConfigs({pay});
    UIActNewCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->ActFunIds(), (std::vector<int32_t>{20001, 10028, 20003}));
    // The pay tab takes its caption from the event's config, the other two from their function
    // ids.
    EXPECT_EQ(Captions(dlg), (std::vector<std::string>{"T:fun_20001", "T:pay_name", "T:fun_20003"}));
    UIActItemTab* payTab = FeatureTab(dlg, 1);
    ASSERT_NE(payTab, nullptr);
    EXPECT_EQ(payTab->FunId(), 10028);
    EXPECT_EQ(payTab->ActEndTime(), kNow + 90);
    h.Frame(kDt);
    EXPECT_TRUE(payTab->txtTime->GameObject().ActiveSelf());
    EXPECT_EQ(payTab->txtTime->text(), Utility::ToDHM(90));
    EXPECT_FALSE(FeatureTab(dlg, 0)->txtTime->GameObject().ActiveSelf()) << "only pay events show a time";
    EXPECT_FALSE(FeatureTab(dlg, 0)->Counting());

    // The player chooses the last tab; when the pay event ends its tab drops and the index is clamped.
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 2));
    // The page has to be loaded before the event ends, so that the rebuild meets a page already on
    // show.
    ASSERT_TRUE(WaitPage(dlg, 20003));
    EventTap<CEvent::ActEndEvent> ends;
    // One second beyond the 90 s leaves time for the rebuild and for a wrongly repeated end event.
    Run(91);
    ASSERT_EQ(ends.Count<CEvent::ActEndEvent>(), 1u) << "the end fires once and starts no countdown again";
    EXPECT_EQ(dlg->ActFunIds(), (std::vector<int32_t>{20001, 20003}));
    // Index 2 no longer exists with two tabs left and becomes 1. That is again 20003, so the
    // player's page stays on show although its index moved.
    EXPECT_EQ(dlg->LastActIdx(), 1);
    EXPECT_EQ(Bar(dlg)->CurIndex(), 1);
    EXPECT_EQ(ShownPages(dlg), std::vector<int32_t>{20003});
}

TEST_F(UIActNewCenterTest, APayEventWhoseEndHasPassedStartsNoCountdownAndFiresNothing) {
    SetFunctions({{kFL, 0, 1}, {10029, kFL, 1, "UIActProbePage", WhileOpen(10002)}});
    // Ended a minute ago, still open in its display tail.
    JCActivityData pay = Config(8, 10002, 1);
    // One minute long and begun 120 s ago, the event ended at `kNow` - 60.
    pay.startTime = kNow - 120;
    pay.delayEndTime = 60;
    SetConfigs({pay});
    EventTap<CEvent::ActEndEvent> ends;
    UIActNewCenter* dlg = OpenCenter();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->ActFunIds(), std::vector<int32_t>{10029});
    // The tab is listed because the event still counts as open, yet its end time is already past,
    // so there is nothing to count down.
    EXPECT_FALSE(FeatureTab(dlg, 0)->Counting());
    Run(3);
    EXPECT_EQ(ends.Count<CEvent::ActEndEvent>(), 0u);
}

TEST_F(UIActNewCenterTest, PagesLoadOnceUnderTheContainerWithTheirFunctionIdFromTheFirstFrameAndGoWithTheDialog) {
    // 20001 and 20002 name the same page class, 20003 names none, and 20010 sits in the second
    // class to test the change of class.
    SetFunctions({{kFL, 0, 1},
                  {20001, kFL, 1, "UIActProbePage"},
                  {20002, kFL, 2, "UIActProbePage"},
                  {20003, kFL, 3, ""},
                  {kAct, 0, 2},
                  {20010, kAct, 1, "UIActProbePage"}});
    mgr->OpenUI("UIActNewCenter", nullptr, false);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIActNewCenter>() && mgr->Get<UIActNewCenter>()->IsShow(); }));
    UIActNewCenter* dlg = mgr->Get<UIActNewCenter>();
    // Checked before any further frames run, since the loading display goes away once the page is
    // there.
    EXPECT_TRUE(UIWaiting::isShow());
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...");
    ASSERT_TRUE(WaitPage(dlg, 20001));
    // The page is in the cache before its first frame has run; `atStart` is filled only by that
    // frame.
    h.Frame(kDt);
    UIActProbePage* first = Page(dlg, 20001);
    EXPECT_EQ(first->GameObject().name(), "UIActProbePage");
    EXPECT_EQ(first->GameObject().transform().parent(), &Widget(dlg, "goContainer")->transform());
    EXPECT_EQ(first->atAwake, std::nullopt) << "no context during creation";
    EXPECT_EQ(first->atFirstEnable, std::nullopt) << "nor at the first showing";
    EXPECT_EQ(first->atStart, 20001) << "the function id from the first frame on";
    EXPECT_FALSE(UIWaiting::isShow());

    // Two rows naming the same class: two instances, each with its own id.
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 1));
    ASSERT_TRUE(WaitPage(dlg, 20002));
    h.Frame(kDt);
    UIActProbePage* second = Page(dlg, 20002);
    // The cache goes by function id, not by page class.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->atStart, 20002);
    EXPECT_EQ(ShownPages(dlg), std::vector<int32_t>{20002});

    // Back to the first, and the same tab again: nothing loads.
    const size_t pages = Widget(dlg, "goContainer")->ChildCount();
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 0));
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 0));
    h.RunFrames(3);
    EXPECT_EQ(Widget(dlg, "goContainer")->ChildCount(), pages);
    EXPECT_EQ(ShownPages(dlg), std::vector<int32_t>{20001});
    // One enable came with the first showing and one with the return from the second tab. Pressing
    // the current tab again adds none.
    EXPECT_EQ(first->enables, 2);

    // A feature without a page: at its first choice the page shown before stays, at every later one none shows.
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 2));
    h.RunFrames(3);
    EXPECT_EQ(ShownPages(dlg), std::vector<int32_t>{20001});
    // The first choice leaves an entry for 20003 although the container gained no child. The later
    // choice below starts from that state.
    EXPECT_TRUE(dlg->FunAttachs().contains(20003));
    EXPECT_FALSE(UIWaiting::isShow());
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 1));
    ASSERT_TRUE(PressTab(ui, Bar(dlg), 2));
    h.RunFrames(3);
    EXPECT_TRUE(ShownPages(dlg).empty());
    EXPECT_EQ(Widget(dlg, "goContainer")->ChildCount(), pages);

    // Another class selects its first feature; the pages of the first class stay cached, hidden.
    ASSERT_TRUE(ui.Click("btnClass1"));
    ASSERT_TRUE(WaitPage(dlg, 20010));
    // The last choice in the first class was index 2; the new class starts again at 0.
    EXPECT_EQ(dlg->LastActIdx(), 0);
    EXPECT_EQ(ShownPages(dlg), std::vector<int32_t>{20010});

    // The counter is shared with the test because the pages are gone by the time it is read.
    auto disposals = std::make_shared<int>(0);
    // 20003 is left out, as it has no page to dispose of.
    for (int32_t id : {20001, 20002, 20010}) {
        Page(dlg, id)->disposals = disposals;
    }
    // Unlike `Close` in `Reopen`, the back button removes the dialog from the manager, and its
    // cached pages go with it, hidden ones included.
    ASSERT_TRUE(ui.Click("btnBack"));
    h.RunFrames(2);
    // Three pages give 3; a page disposed twice would push the count higher, and a forgotten
    // hidden page would leave it lower.
    EXPECT_EQ(*disposals, 3) << "each page is disposed once, with the dialog";
    EXPECT_EQ(mgr->Get<UIActNewCenter>(), nullptr);
}

}  // namespace
}  // namespace wendle::test
