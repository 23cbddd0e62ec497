// The returning-player dialog and its welcome pop-up: the dialog closed by a missing tab config, the countdown to
// "0S" with the dialog left open, the badges of tabs 1, 2 and 4 and their stored total, the pass page's jump to the
// task tab, and the pop-up's rewards, its way into the event and its thirty days.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/returning/ReturningFixture.h"
#include "activities/ui/events/returning/UIReturning.h"
#include "activities/ui/events/returning/UIReturningPopUp.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "guide/FunctionMgr.h"
#include "player/PlayerPorts.h"
#include "player/RedDotMgr.h"
#include "player/ReturnMgr.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test::returning {
namespace {

using Tab = EActivityReturningType;
// How long the event lasts: a start at kNow - kWeek + 90 leaves 90 seconds.
constexpr int64_t kWeek = 7 * 86'400;

// The dialog is opened by name as the game does it, with its function unlocked and its tab configs
// in place. The tests vary the configs, the server time and the signed days, then read the tab
// strip, the pages and the stored badge total.
class UIReturningTest : public ReturningTest {
protected:
    void SetUp() override {
        ReturningTest::SetUp();
        // The uiName of the function row is what lets the pop-up's button find the dialog to open.
        SetFunctions({{ReturnMgr::kFuncID, 0, 1, {}, R"(,"uiName":"UIReturning")"}});
        FunctionMgr::InstallPort();
        ASSERT_TRUE(FunctionMgr::Instance()->IsFuncUnlock(ReturnMgr::kFuncID, false));  // also reads the table
        // Only this tab gets a real text; keys without one read back as "T:" and the key.
        texts.texts["rt_tab_1"] = "Sign";
    }
    void TearDown() override { FunctionMgrPort::Install(nullptr); }
    UIReturning* OpenDialog() {
        UIReturning* d = OpenByName<UIReturning>("UIReturning");
        // One frame lets the freshly opened dialog do its first update, on which the badge and
        // countdown checks rely.
        h.RunFrames(1);
        return d;
    }
    std::string RemainText() {
        UIReturning* d = UIReturning::Instance();
        auto* link = d ? d->GameObject().GetComponent<UILink>() : nullptr;
        auto* t = link ? link->Get<eng::Text>("txtRemainTime") : nullptr;
        return t ? t->text() : "<none>";
    }
    // Needs an open dialog. A tab that has no dot object counts as showing none.
    bool DotShown(size_t tab) {
        eng::SceneObject* dot = UIReturning::Instance()->TabStrip().Part(tab, "imgDot");
        return dot && dot->ActiveSelf();
    }
};

TEST_F(UIReturningTest, AMissingTabConfigClosesTheDialogAtOnce) {
    std::vector<JCActivityData> configs = ReturnConfigs(kNow - 3600);
    // Removes one of the five tab configs; a single gap is enough to refuse the whole dialog.
    configs.erase(configs.begin() + 3);
    SetConfigs(configs);
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    UIReturning* d = OpenDialog();
    // The object still exists after the close, so the reason for it can be read from its flags.
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->IsShow());
    EXPECT_TRUE(d->CloseWithoutBack);
    bool logged = false;
    for (const auto& [type, text] : logs.Messages()) {
        logged = logged || text.find("活动未开启：") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(UIReturningTest, TheCountdownTicksFromTheNextUpdateToZeroAndTheDialogStaysOpen) {
    SetConfigs(ReturnConfigs(kNow - kWeek + 90));
    UIReturning* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->IsShow());
    // 90 seconds are left at opening, and the first update has already taken one off.
    EXPECT_EQ(RemainText(), "T:remain_time" + Utility::ToDHM(89));
    Utility::SetServerTime(kNow + 90);
    // Runs longer than the 90 seconds, so the count reaches zero and gets the chance to go on. It
    // must stop there: the text keeps "0S", the remaining time does not turn negative and nothing
    // closes the dialog.
    Run(92);
    EXPECT_EQ(RemainText(), "T:remain_time0S");
    EXPECT_TRUE(d->IsShow());
    EXPECT_EQ(d->RemainTime(), 0);
}

TEST_F(UIReturningTest, BadgesShowOnTheSignTaskAndPassTabsOnlyAndTheirTotalIsStored) {
    // Three days signed, the last of them a day ago, so today's signing is open and the sign tab
    // has something to show.
    Signed(3, kNow - 86'400);  // day 4 can be signed
    UIReturning* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->TabStrip().Tabs().size(), 5u);
    EXPECT_EQ(d->TabStrip().Part(1, "txtTab")->GetComponent<eng::Text>()->text(), "Sign");
    EXPECT_FALSE(DotShown(0));
    EXPECT_TRUE(DotShown(1));
    EXPECT_TRUE(DotShown(2)) << "a completed task of day 1";
    EXPECT_FALSE(DotShown(3));
    // These two are the tabs at 0 and 3; they can never carry a badge, whatever their pages hold.
    for (Tab t : {Tab::BuffAdd, Tab::DiscountShop}) {
        EXPECT_FALSE(UIReturning::HasDot(t));
    }
    // The stored total is checked after this event, which recounts the three tabs.
    CEventManager::FireEvent(EventSender(), CEvent::RefreshReturningDot());
    ReturnMgr* mgr = ReturnMgr::Instance();
    const int32_t total = mgr->GetRedDot(Tab::DailySign) + mgr->GetRedDot(Tab::DailyTask) + mgr->GetRedDot(Tab::Pass);
    // At least one for the open signing and one for the completed task; the pass may add more.
    EXPECT_GE(total, 2);
    EXPECT_EQ(RedDotMgr::Instance()->GetCountFromType(ReturnMgr::kFuncID, "base"), total);
}

TEST_F(UIReturningTest, TheTabsShowOnePageAndThePassJumpShowsTheTaskPage) {
    UIReturning* d = OpenDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->IndexClicking(), 0);
    EXPECT_TRUE(d->Page(Tab::BuffAdd)->ActiveSelf());
    EXPECT_FALSE(d->Page(Tab::DailyTask)->ActiveSelf());
    // The current tab's button is switched off, so it cannot be pressed again.
    EXPECT_FALSE(d->TabStrip().Tabs()[0]->interactable());
    ASSERT_TRUE(ui.Click(d->TabStrip().Tabs()[1]->GameObject(), ""));
    EXPECT_TRUE(d->Page(Tab::DailySign)->ActiveSelf());
    EXPECT_FALSE(d->Page(Tab::BuffAdd)->ActiveSelf());
    // The same event the pass page's battle button fires. It has to move the tab strip as well as
    // the page, so both are checked.
    CEventManager::FireEvent(EventSender(), CEvent::UpdateReturnPassjump(2));
    EXPECT_EQ(d->IndexClicking(), 2);
    EXPECT_TRUE(d->Page(Tab::DailyTask)->ActiveSelf());
    EXPECT_FALSE(d->Page(Tab::DailySign)->ActiveSelf());
    EXPECT_TRUE(d->TabStrip().Part(2, "imgTab")->ActiveSelf());
    EXPECT_FALSE(d->TabStrip().Part(1, "imgTab")->ActiveSelf());
}

// Adds the two rewards the pop-up previews and the port through which it is shown; the dialog's
// own setup stays in place because the pop-up leads into it.
class UIReturningPopUpTest : public UIReturningTest {
protected:
    void SetUp() override {
        UIReturningTest::SetUp();
        ASSERT_TRUE(Registered<JCNormal>(R"({"normal":{"return_show":[{"type":60,"id":0,"number":500},)"
                                         R"({"type":62,"id":0,"number":20}]}})"));
        UIReturningPopUp::InstallPort();
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(10001);
    }
    void TearDown() override {
        ReturningPopUpPort::Install(nullptr);
        UIReturningTest::TearDown();
    }
};

TEST_F(UIReturningPopUpTest, ThePortShowsTheRewardsAndGoOpensTheEvent) {
    ReturningPopUpPort::Current()->ShowFace();
    // The pop-up opens some frames after the request, so the test waits for the instance.
    ASSERT_TRUE(Until([] { return UIReturningPopUp::Instance() != nullptr; }));
    UIReturningPopUp* pop = UIReturningPopUp::Instance();
    EXPECT_EQ(pop->GetLayer(), &CUILayer::FREE_UI);
    ASSERT_EQ(pop->Items().size(), 2u);
    EXPECT_EQ(pop->PreviewReward()[0].number, 500);
    EXPECT_EQ(pop->PreviewReward()[1].type, 62);
    EXPECT_TRUE(pop->Items()[1]->GameObject().ActiveSelf());
    ASSERT_TRUE(ui.Click(pop->GameObject(), "btnGo"));
    ASSERT_TRUE(Until([] { return UIReturning::Instance() != nullptr && UIReturning::Instance()->IsShow(); }));
    // Going to the event also closes the pop-up, so the two never remain open together.
    EXPECT_EQ(UIReturningPopUp::Instance(), nullptr);
}

TEST_F(UIReturningPopUpTest, ASecondUnlockWithinThirtyDaysOpensNothing) {
    ReturnMgr::Instance()->OnFuncUnlock(ReturnMgr::kFuncID);
    ASSERT_TRUE(Until([] { return UIReturningPopUp::Instance() != nullptr; }));
    UIReturningPopUp::Instance()->Dispose();
    // Lets the disposal finish; otherwise the last check could still see the first pop-up.
    h.RunFrames(2);
    ASSERT_EQ(UIReturningPopUp::Instance(), nullptr);
    // 29 x 86,400 = 2,505,600 seconds later, one day short of the thirty.
    Utility::SetServerTime(kNow + 29 * 86'400);
    ReturnMgr::Instance()->OnFuncUnlock(ReturnMgr::kFuncID);
    // Nothing signals that a pop-up did not open, so a few frames give a wrong one time to appear.
    h.RunFrames(5);
    EXPECT_EQ(UIReturningPopUp::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test::returning
