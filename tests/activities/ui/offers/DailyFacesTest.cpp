// The daily faces of the offers on the hall's arrival sequence: the first-purchase face marks the day before it
// opens and is awaited until destroyed, the month-card face marks its day on creation and its skip drops the later
// faces, the promotion face opens only web addresses, and a new local day makes a face eligible again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "activities/MonthlyMgr.h"
#include "activities/ui/monthcard/UIMonthlyPassDialog.h"
#include "activities/ui/offers/OffersFixture.h"
#include "activities/ui/offers/UIFaceMonthCard.h"
#include "activities/ui/offers/UIFaceQuib.h"
#include "activities/ui/offers/UIFirstPayDialog.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/MonthlyCardPort.h"
#include "app/ports/PlayerModelPort.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/app/Application.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "foundation/design/StackFsm.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// The dialogs as the hall state reaches them, over the dialog manager; the hall main screen counts as shown.
class ManagerDialogs final : public DialogsPort {
public:
    // Carries only the tab index over into the manager's context and passes a missing context on
    // as null.
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        std::shared_ptr<UIContex> ctx;
        if (context) {
            ctx = std::make_shared<UIContex>();
            ctx->tabIndex = context->tabIndex;
        }
        // The main screen is never really opened: the two queries below report it as open and
        // shown without asking the manager.
        if (name != "UIHallMain") {
            CUIManager::Current()->OpenUI(name, std::move(ctx), needwait);
        }
    }
    // A hidden dialog still counts as open until it is disposed, whereas IsUIShown wants it
    // visible.
    bool IsUIOpen(std::string_view name) override {
        CGameUI* ui = CUIManager::Current()->Get(name);
        return name == "UIHallMain" || (ui && !ui->disposed());
    }
    bool IsUIShown(std::string_view name) override {
        CGameUI* ui = CUIManager::Current()->Get(name);
        return name == "UIHallMain" || (ui && ui->IsShow());
    }
    bool IsLoading(std::string_view name) override { return CUIManager::Current()->IsLoading(name); }
};

/// The once-a-day marks of the player model; the level thresholds count as known.
class DayMarks final : public PlayerModelPort {
public:
    bool PlayerExpUpdated() override { return true; }
    // Writes the same marks that Done reads back through IsTodayDone, so the tests see what the
    // game code marked through the port.
    void SetTodayDone(int32_t type) override {
        SelfPlayerInfo::Instance()->SetTodayDone(static_cast<EDayOnceTimesType>(type));
    }
};

class DailyFacesTest : public OffersTest {
protected:
    void SetUp() override {
        OffersTest::SetUp();
        // Has to follow the base SetUp, which installs the recording dialogs on this port. The
        // faces must really open here, so calls go to the dialog manager instead.
        DialogsPort::Install(std::make_shared<ManagerDialogs>());
        PlayerModelPort::Install(std::make_shared<DayMarks>());
        MonthlyMgr::InstallPort();
    }
    void TearDown() override {
        // The state machine goes first, while the ports it may use are still installed.
        online.reset();
        PlayerModelPort::Install(nullptr);
        MonthlyCardPort::Install(nullptr);
        OffersTest::TearDown();
    }
    /// The promotion row 3360 of the local activities, with `url` in its extra data.
    static void PromotionRow(const std::string& url) {
        // The address is pasted into the JSON without escaping, so it must not contain a quote or
        // a backslash.
        AddConfig<JCActivity>(R"({"activity": {"3360": {"id": 3360, "open": true, "extraData": {"url": ")" + url +
                              R"("}}}})");
    }
    static bool Done(EDayOnceTimesType t) { return SelfPlayerInfo::Instance()->IsTodayDone(t); }
    void EnterHall() {
        // Kept in the fixture because the face sequence goes on over later frames and needs the
        // state machine alive after this method returns.
        online = CreateOnlineSubFsm();
        online->EnterState(HallState::Name());
    }

    std::unique_ptr<StackFsm> online;
};

// Follows the arrival sequence from the first-purchase face to the month-card face and ends it
// there with the skip button.
TEST_F(DailyFacesTest, TheFirstPurchaseFaceIsAwaitedUntilDestroyedAndTheMonthCardSkipDropsTheLaterFaces) {
    PromotionRow("https://example.org/a");
    // Makes the last two checks meaningful: the promotion face is due, so its absence at the end
    // comes from the skip and not from a missing row.
    ASSERT_TRUE(ActivityMgr::Instance()->CanShowQuibFace()) << "a promotion face is due after the month card";
    EnterHall();
    ASSERT_TRUE(Until([] { return UIFirstPayDialog::Instance() != nullptr; }));
    EXPECT_TRUE(Done(EDayOnceTimesType::FirstCharge)) << "marked before it opened";
    EXPECT_FALSE(ChargeMgr::Instance()->CanShowSixPayFace()) << "the shared mark: no six-pay face today";

    // Close() only hides this face, and the instance lives on; its close button, pressed further
    // down, destroys it and so releases the sequence.
    UIFirstPayDialog::Instance()->Close();
    Run(1);
    EXPECT_EQ(UIFaceMonthCard::Instance(), nullptr) << "a hidden face keeps the sequence waiting";
    ASSERT_NE(UIFirstPayDialog::Instance(), nullptr);
    EXPECT_FALSE(Done(EDayOnceTimesType::MonthCardFace));

    // Shown again, its close button destroys it and the sequence goes on.
    mgr->OpenUI("UIFirstPayDialog", nullptr, false);
    ASSERT_TRUE(Until([] { return UIFirstPayDialog::Instance() && UIFirstPayDialog::Instance()->IsShow(); }));
    ASSERT_TRUE(ui.Click("UIFirstPayDialog/btnClose"));
    ASSERT_TRUE(Until([] { return UIFaceMonthCard::Instance() && UIFaceMonthCard::Instance()->IsShow(); }));
    EXPECT_TRUE(Done(EDayOnceTimesType::MonthCardFace)) << "marked on creation";
    EXPECT_FALSE(MonthlyMgr::Instance()->CanShowMonthCardFace());

    // Created right before the click, so the count covers the skip alone.
    EventTap<CEvent::StopHallFace> tap;
    ASSERT_TRUE(ui.Click("UIFaceMonthCard/btnSkip"));
    EXPECT_EQ(tap.Count<CEvent::StopHallFace>(), 1u);
    EXPECT_EQ(UIFaceMonthCard::Instance(), nullptr);
    ASSERT_TRUE(Until([this] { return mgr->Get<UIMonthlyPassDialog>() && mgr->Get<UIMonthlyPassDialog>()->IsShow(); }))
        << "the skip opens the month-card dialog";
    // Leaves the sequence time to open another face; the missing instance and the unset mark
    // together show that none was opened even briefly.
    Run(1);
    EXPECT_EQ(UIFaceQuib::Instance(), nullptr) << "no later face on this pass";
    EXPECT_FALSE(Done(EDayOnceTimesType::Quib));
}

TEST_F(DailyFacesTest, AFaceOpenedOnceADayIsEligibleAgainOnTheNextLocalDay) {
    ASSERT_TRUE(MonthlyMgr::Instance()->CanShowMonthCardFace());
    // Opens the face directly through the manager, without the hall, so the mark must come from
    // the face itself.
    mgr->OpenUI("UIFaceMonthCard", nullptr, false);
    ASSERT_TRUE(Until([] { return UIFaceMonthCard::Instance() != nullptr; }));
    ASSERT_TRUE(ui.Click("UIFaceMonthCard/btnClose"));
    EXPECT_EQ(UIFaceMonthCard::Instance(), nullptr);
    EXPECT_FALSE(MonthlyMgr::Instance()->CanShowMonthCardFace()) << "closed at once, it still counts for the day";

    // 1767600000 is 16:00 local; the next local day begins eight hours later.
    Utility::SetServerTime(1767600000 + 8 * 3600 - 1);
    EXPECT_FALSE(MonthlyMgr::Instance()->CanShowMonthCardFace());
    // One second later it is local midnight. The eight hours rely on the fixture's fixed time
    // zone, UTC+8; in another zone the day would change at a different moment.
    Utility::SetServerTime(1767600000 + 8 * 3600);
    EXPECT_TRUE(MonthlyMgr::Instance()->CanShowMonthCardFace());
}

// Two flags instead of one, because an empty address is neither opened nor refused.
struct QuibCase {
    const char* url;
    bool opened;   ///< the address goes to the browser
    bool refused;  ///< a refusal is logged
};

// Adds the address parameter to the daily-face setup, so each case gets a fresh login and unset
// day marks.
class DailyQuibFaceTest : public DailyFacesTest, public ::testing::WithParamInterface<QuibCase> {};

TEST_P(DailyQuibFaceTest, SkipClosesTheFaceAndOpensOnlyAWebAddress) {
    const QuibCase& c = GetParam();
    // The row has to be in the config before the face opens and the skip button uses its address.
    PromotionRow(c.url);
    // Starts before the face opens, so a refusal logged at any point from here on is caught.
    eng::test::LogCapture logs;
    mgr->OpenUI("UIFaceQuib", nullptr, false);
    ASSERT_TRUE(Until([] { return UIFaceQuib::Instance() && UIFaceQuib::Instance()->IsShow(); }));
    // The day is marked by showing the face, before anything is pressed and whatever the address
    // is.
    EXPECT_TRUE(Done(EDayOnceTimesType::Quib));
    ASSERT_TRUE(ui.Click("UIFaceQuib/btnSkip"));
    EXPECT_EQ(UIFaceQuib::Instance(), nullptr);
    const std::vector<std::string> expected = c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{};
    // Compares the whole list, so an address opened twice or altered on the way fails as well.
    EXPECT_EQ(eng::Application::Get().OpenedUrls(), expected);
    EXPECT_EQ(logs.Contains("not a web address"), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Addresses, DailyQuibFaceTest,
                         ::testing::Values(QuibCase{"https://example.org/a", true, false},
                                           QuibCase{"HTTP://example.org/b", true, false},
                                           QuibCase{"javascript:x", false, true},
                                           QuibCase{"intent://open#Intent;end", false, true},
                                           QuibCase{"", false, false}));

}  // namespace
}  // namespace wendle::test
