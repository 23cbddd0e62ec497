// The list-style activity center: which configs get a button and in what order, how a button draws and counts
// down, the rebuild when a countdown runs out, the scroll reset after the hall's configs and the click's dispatch.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/list/UIActiveCenter.h"
#include "activities/ui/list/UIActivityButton.h"
#include "app/ports/ChargeMgrPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

// Checks the button list of UIActiveCenter by feeding it function rows, activity configs and
// purchase gates, then opening the dialog and comparing its showing list and buttons. Child and
// Ordered build the inputs, SetCenter puts the center's own row before its children, and Open
// waits for the dialog. Inputs have to be in place before Open or RefreshList, since those lead to
// the builds under test. The later tests move the server time or call RefreshList on the open
// dialog to watch countdowns, rebuilds and scrolling.
constexpr int32_t kCenter = UIActiveCenter::kActivityCenter;

/// The purchase gates the list asks about.
class PayGates final : public ChargeMgrPort {
public:
    // Both gates start closed. The fixture keeps its own pointer to the installed object, so a
    // test can change the answers between two openings.
    bool firstPay = false;
    bool sixPay = false;
    bool CanShowFirstPay() override { return firstPay; }
    bool CheckSixPay() override { return sixPay; }
};

class UIActiveCenterTest : public ActivitiesUiTest {
protected:
    // `gates` already exists here although it is declared further down, because member
    // initializers run before the constructor body.
    UIActiveCenterTest() { ChargeMgrPort::Install(gates); }
    ~UIActiveCenterTest() override { ChargeMgrPort::Install(nullptr); }

    /// A child function of the center unlocked while an activity of `type` is open.
    static FunRow Child(int32_t id, int32_t type, int32_t order, std::string extra = {}) {
        // `extra` is appended directly to the condition text, so it has to begin with its own
        // comma, as in ,"isShowMain":"1".
        return {id, kCenter, order, {}, WhileOpen(type) + extra};
    }
    /// The center's own row and its children.
    static void SetCenter(std::vector<FunRow> children) {
        children.insert(children.begin(), FunRow{kCenter, 0, 1});
        SetFunctions(children);
    }
    static JCActivityData Ordered(int32_t id, int32_t type, int32_t order, int32_t minutes = 600) {
        JCActivityData c = Config(id, type, minutes);
        // The config stores its order as text. A higher number comes earlier in the list: orders
        // 9, 8, 7 and 0 are shown in that sequence.
        c.extraData->order = std::to_string(order);
        return c;
    }
    UIActiveCenter* Open() {
        mgr->OpenUI("UIActiveCenter", nullptr, false);
        Until([this] { return mgr->Get<UIActiveCenter>() && mgr->Get<UIActiveCenter>()->IsShow(); });
        return mgr->Get<UIActiveCenter>();
    }
    // Returns null past the end of the list. The dialog owns the buttons and a rebuild may replace
    // them, so fetch the button again after time has passed.
    static UIActivityButton* Button(UIActiveCenter* dlg, size_t i) {
        return i < dlg->Buttons().size() ? dlg->Buttons()[i].get() : nullptr;
    }

    std::shared_ptr<PayGates> gates = std::make_shared<PayGates>();
};

TEST_F(UIActiveCenterTest, TheListSkipsByItsRulesInTheirOrderAndSortsByOrderThenType) {
    struct Case {
        const char* what;
        std::vector<FunRow> functions;
        std::vector<JCActivityData> configs;
        bool firstPay;
        bool sixPay;
        std::vector<int64_t> shown;
    };
    // `shown` holds config ids in display order. In the first case id 2 wins because order 5 comes
    // before order 1; in the second that same config is closed, and id 1 does not step in for it.
    // In the case with both gates on, order 9 puts id 3 first, and the tie at order 2 goes to the
    // lower type, so 10005 (id 2) precedes 10006 (id 1).
    const std::vector<Case> cases = {
        {"of two open 10010 configs only the first in the order",
         {Child(30001, 10010, 1)},
         {Ordered(1, 10010, 1), Ordered(2, 10010, 5)},
         false,
         false,
         {2}},
        {"the first 10010 closed: neither",
         {Child(30001, 10010, 1)},
         {Ordered(1, 10010, 1), Ordered(2, 10010, 5, 0)},
         false,
         false,
         {}},
        {"a function shown on the hall adds nothing",
         {Child(30001, 1004, 1, R"(,"isShowMain":"1")"), Child(30002, 20003, 2)},
         {Ordered(1, 1004, 1), Ordered(2, 20003, 1)},
         false,
         false,
         {2}},
        {"first and six purchase gated off",
         {Child(30001, 10005, 1), Child(30002, 10006, 2), Child(30003, 1004, 3)},
         {Ordered(1, 10005, 1), Ordered(2, 10006, 1), Ordered(3, 1004, 1)},
         false,
         false,
         {3}},
        {"first and six purchase gated on, order then type",
         {Child(30001, 10005, 1), Child(30002, 10006, 2), Child(30003, 1004, 3)},
         {Ordered(1, 10006, 2), Ordered(2, 10005, 2), Ordered(3, 1004, 9)},
         true,
         true,
         {3, 2, 1}},
        {"types left out always",
         {Child(30001, 10003, 1), Child(30002, 3200, 2), Child(30003, 10011, 3), Child(30004, 1004, 4)},
         {Ordered(1, 10003, 1), Ordered(2, 3200, 1), Ordered(3, 10011, 1), Ordered(4, 1004, 0)},
         false,
         false,
         {4}},
    };
    for (const Case& c : cases) {
        SetCenter(c.functions);
        SetConfigs(c.configs);
        gates->firstPay = c.firstPay;
        gates->sixPay = c.sixPay;
        UIActiveCenter* dlg = Open();
        ASSERT_NE(dlg, nullptr) << c.what;
        EXPECT_EQ(dlg->ShowingList(), c.shown) << c.what;
        EXPECT_EQ(dlg->Buttons().size(), c.shown.size()) << c.what;
        dlg->Close();
        // The frames after Close let the dialog finish closing before the next case changes the
        // rows and configs and opens it again.
        h.RunFrames(2);
    }
}

TEST_F(UIActiveCenterTest, AButtonDrawsItsNameIconTimeAndMarks) {
    SetCenter({Child(30001, 10010, 1), Child(30002, 1004, 2), Child(30003, 1003, 3), Child(30004, 3363, 4)});
    JCActivityData timed = Ordered(2, 1004, 8, 10);
    timed.delayEndTime = 5;
    SetConfigs({Ordered(1, 10010, 9), timed, Ordered(3, 1003, 7), Ordered(4, 3363, 0)});
    UIActiveCenter* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->ShowingList(), (std::vector<int64_t>{1, 2, 3, 4}));

    UIActivityButton* limit = Button(dlg, 0);
    EXPECT_EQ(limit->_txtName->text(), "T:act_title28");
    EXPECT_FALSE(limit->_txtTimer->GameObject().ActiveSelf()) << "10010 shows no time";

    UIActivityButton* big = Button(dlg, 1);
    ImageRefHelper* icon = big->_imgIcon->GameObject().GetComponent<ImageRefHelper>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->ResName(), "ActIcon_1004");
    EXPECT_NE(icon->ResFullPath().find(UIActivityButton::kIconRoot), std::string::npos);
    EXPECT_TRUE(big->_txtTimer->GameObject().ActiveSelf());
    EXPECT_TRUE(big->_txtTimeName->GameObject().ActiveSelf());
    EXPECT_FALSE(big->_goDouble->ActiveSelf());

    // The mark depends on another config: 3363 is in the list only so that 1003 has it running
    // alongside. The 1004 button above stays unmarked under the same conditions.
    EXPECT_TRUE(Button(dlg, 2)->_goDouble->ActiveSelf()) << "1003 while 3363 runs";
}

TEST_F(UIActiveCenterTest, ATimedButtonFirstShowsTheActivePeriodThenTheTail) {
    SetCenter({Child(30001, 1004, 1)});
    JCActivityData timed = Ordered(1, 1004, 1, 10);  // started a minute ago: 9 minutes of the period left
    timed.delayEndTime = 60;
    SetConfigs({timed});
    // The button draws before the first tick overwrites it: read it straight from a fresh build.
    UIActiveCenter* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    dlg->RefreshList();
    UIActivityButton* b = Button(dlg, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->_txtTimer->text(), Utility::ToDHM(9 * 60));
    // The tail adds the 60 minutes of delayEndTime to the 9 still left, 69 * 60 = 4140 seconds,
    // less the one second by which the server time is moved below. The first draw leaves the tail
    // out and shows 540 seconds.
    const std::string tail = Utility::ToDHM(69 * 60 - 1);
    Utility::SetServerTime(kNow + 1);
    // The button is looked up on each try, so the wait still holds if the list is rebuilt
    // meanwhile.
    EXPECT_TRUE(Until([&] { return Button(dlg, 0) && Button(dlg, 0)->_txtTimer->text() == tail; }));
}

TEST_F(UIActiveCenterTest, TwoEndsInOneSecondRebuildOnceAndAnEndlessConfigNever) {
    SetCenter({Child(30001, 1004, 1), Child(30002, 20003, 2)});
    JCActivityData a = Ordered(1, 1004, 2, 2);  // both end 60 s from now
    JCActivityData b = Ordered(2, 20003, 1, 2);
    // This config shares type 1004 with the first one but has no end, so it is the one entry
    // expected to remain once the other two run out.
    JCActivityData endless = Ordered(3, 1004, 0);
    endless.timeType = 0;
    SetConfigs({a, b, endless});
    UIActiveCenter* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->ShowingList().size(), 3u);
    // Lets the opening settle first, so that the count taken next holds no rebuild that belongs to
    // it.
    Run(2.5);
    const int32_t before = dlg->Rebuilds();
    // Both countdowns reach zero at the same moment: two minutes long, started one minute ago, 60
    // seconds left. A rebuild per button would add 2 to the count instead of 1.
    Utility::SetServerTime(kNow + 60);
    Run(2.5);
    EXPECT_EQ(dlg->Rebuilds(), before + 1) << "one rebuild for both ends";
    EXPECT_EQ(dlg->ShowingList(), std::vector<int64_t>{3});
    Run(3);
    EXPECT_EQ(dlg->Rebuilds(), before + 1) << "the endless button never rebuilds";
}

TEST_F(UIActiveCenterTest, TheFirstBuildAfterTheHallScrollsToTheStartAndClearsTheFlag) {
    SetCenter({Child(30001, 1004, 1)});
    SetConfigs({Ordered(1, 1004, 1)});
    UIActiveCenter* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    eng::ScrollRect* scroll = dlg->GameObject().GetComponent<UILink>()->Get<eng::ScrollRect>("ScrollView");
    ASSERT_NE(scroll, nullptr);
    // Set after Open so that the RefreshList below is the build that meets the flag. The scroll is
    // moved to 0.8 first, because at 0 a missing reset would go unnoticed.
    ActivityMgr::Instance()->SetOpenFromHome(true);
    scroll->SetHorizontalNormalizedPosition(0.8f);
    dlg->RefreshList();
    EXPECT_FALSE(ActivityMgr::Instance()->OpenFromHome());
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

TEST_F(UIActiveCenterTest, AClickDispatchesTheActivityId) {
    SetCenter({Child(30001, 20003, 1)});
    // Id 77 differs from the type on purpose of the check: the handler is registered under 20003,
    // so it runs only if the click dispatches the type and not the config id.
    SetConfigs({Ordered(77, 20003, 1)});
    std::vector<int32_t> seen;
    const auto key = ActivityEventManager::Instance()->AddEvent(20003, [&seen] { seen.push_back(20003); });
    UIActiveCenter* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Buttons().size(), 1u);
    ASSERT_TRUE(ui.Click("_btnActivity"));
    EXPECT_EQ(seen, std::vector<int32_t>{20003});
    ActivityEventManager::Instance()->RemoveEvent(20003, key);
}

}  // namespace
}  // namespace wendle::test
