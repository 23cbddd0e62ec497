// The activity center opened from its button on the hall against the local server: one request however often
// it is pressed while waiting, the reply opening the center once, and the failures that open nothing.
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "hall/IHallMainBtn.h"
#include "hall/UIHallMain.h"
#include "hall/UIHallMainBtn.h"
#include "hall/UIHallMainFunc.h"
#include "hall/UIHallMainMarquee.h"
#include "hall/UITrophyEffect.h"
#include "net/GameConnector.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIHallMainBtnPort.h"

namespace wendle::test {
namespace {

constexpr const char* kConfig = "game.getActivityConfig";
constexpr int32_t kCenterFunc = 10024;  ///< the hall function that opens the activity center

/// The hall opens dialogs by name through its port: here straight into the dialog manager, as the program does.
struct ManagerDialogs final : DialogsPort {
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        (void)context;
        if (CUIManager* mgr = CUIManager::Current()) {
            mgr->OpenUI(name, nullptr, needwait);
        }
    }
};

// The scenario answers the configuration requests in turn: the hall's own on showing, then the button's with the
// configs, then code 1234, no answer, and code 0 without configs.
class ActivityCenterOpeningTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        UIHallMain::RegisterClass();
        UITrophyEffect::RegisterClass();
        UIHallMainMarquee::RegisterClass();
        UIHallMainBtn::InstallPort();  // the hall's function buttons
        // The center's own function, on the hall's bottom-right corner as the game's table has it.
        SetFunctions(
            {{UIActNewCenter::kClassFL, 0, 1},
             {20001, UIActNewCenter::kClassFL, 1},
             {kCenterFunc, 0, 1, "", R"(,"isShowMain":"1","mainPosType":"3","group":"-1","uiName":"UIActNewCenter")"}});
        DialogsPort::Install(std::make_shared<ManagerDialogs>());
        ASSERT_TRUE(net.Start("activity-center.json"));
        ASSERT_TRUE(net.LogIn());
        hall = Open<UIHallMain>();
        ASSERT_NE(hall, nullptr);
        ASSERT_TRUE(net.Pump([] { return Settled(); }));
        ASSERT_EQ(net.Sent(kConfig), 1u) << "the hall asks on showing";
    }

    void TearDown() override {
        DialogsPort::Install(nullptr);
        UIHallMainBtnPort::Install(nullptr);
    }

    static bool Settled() { return !GameConnector::Instance()->Network().IsWaittingMsg(kConfig); }
    /// The hall's button of the activity center's function, pressed through the presser.
    void PressActivityButton() {
        const eng::Button* button = nullptr;
        for (UIHallMainComBase* com : hall->AllComUI()) {
            auto* group = dynamic_cast<UIHallMainFunc*>(com);
            const auto* cell = group ? dynamic_cast<const eng::Component*>(group->ItemOf(kCenterFunc)) : nullptr;
            button = cell ? cell->GameObject().GetComponentInChildren<eng::Button>() : button;
        }
        ASSERT_NE(button, nullptr) << "no hall button for the activity center";
        ASSERT_TRUE(Press(ui, button));
    }
    [[nodiscard]] bool CenterShown() const {
        const auto* center = mgr->Get<UIActNewCenter>();
        return center && center->IsShow();
    }
    /// Takes the button's configs answer, so the next press meets the failures.
    void SkipTheOpeningAnswer() {
        ActivityMgr::Instance()->ReqActivityConfig(false);
        ASSERT_TRUE(net.Pump([&] { return net.Sent(kConfig) == 2 && Settled(); }));
    }

    LocalServerLogin net{h};
    UIHallMain* hall = nullptr;
};

TEST_F(ActivityCenterOpeningTest, TheButtonAsksOnceWhileWaitingAndTheReplyOpensTheCenterOnce) {
    EventTap<CEvent::ActiveCenter, CEvent::ActiveCenterFail> tap;
    PressActivityButton();
    PressActivityButton();
    ASSERT_TRUE(net.Pump([&] { return CenterShown(); }));
    EXPECT_EQ(net.Sent(kConfig), 2u) << "the second press waits for the first request";
    ASSERT_EQ(tap.Count<CEvent::ActiveCenter>(), 1u);
    EXPECT_TRUE(tap.Of<CEvent::ActiveCenter>().front().openDialog);
    EXPECT_EQ(tap.Count<CEvent::ActiveCenterFail>(), 0u);
    EXPECT_NE(ActivityMgr::Instance()->GetConfigFromType(1011), nullptr);
    EXPECT_TRUE(ActivityMgr::Instance()->OpenFromHome());
    // Some frames on, nothing more was asked or announced.
    Run(0.5);
    EXPECT_EQ(net.Sent(kConfig), 2u);
    EXPECT_EQ(tap.Count<CEvent::ActiveCenter>(), 1u);
}

TEST_F(ActivityCenterOpeningTest, AnErrorCodeOrNoReplyFailsWithoutADialogOrTipAndAReplyWithoutConfigsFiresNothing) {
    SkipTheOpeningAnswer();
    const std::string tip = UIPopupTips::tips();
    struct Case {
        const char* what;
        size_t fails;  ///< failures after the press
    } cases[] = {{"code 1234", 1}, {"no reply within the time-out", 2}, {"code 0 without configs", 2}};
    EventTap<CEvent::ActiveCenter, CEvent::ActiveCenterFail> tap;
    size_t sent = net.Sent(kConfig);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PressActivityButton();
        ASSERT_TRUE(net.Pump([&] { return net.Sent(kConfig) == sent + 1; }));
        ++sent;
        ASSERT_TRUE(net.Pump([&] { return Settled(); }));
        Run(0.2);
        EXPECT_EQ(tap.Count<CEvent::ActiveCenterFail>(), c.fails);
        EXPECT_EQ(tap.Count<CEvent::ActiveCenter>(), 0u);
        EXPECT_EQ(mgr->Get("UIActNewCenter"), nullptr);
        EXPECT_EQ(UIPopupTips::tips(), tip) << "no message";
    }
    for (const auto& fail : tap.Of<CEvent::ActiveCenterFail>()) {
        EXPECT_TRUE(fail.openDialog);
    }
}

}  // namespace
}  // namespace wendle::test
