// The login screen on its synthesised layout: the agreement tick, the gate-server drop-down and the progress bar.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/BeforeLoginRequest.h"
#include "app/GameStates.h"
#include "app/NoticeMgr.h"
#include "app/states/LoginState.h"
#include "engine/app/Application.h"
#include "engine/app/LocalSettings.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/design/Fsm.h"
#include "foundation/design/LocalizationBridge.h"
#include "launcher/UIPopupBaseDialog.h"
#include "net/records/AccountRecords.gen.h"
#include "support/UiDriver.h"
#include "ui/flow/UILogin.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIPopupDialog.h"

namespace wendle::test {
namespace {

// Drives the login dialog from outside: button clicks and fired events go in, and the tests read
// back its widgets, the stored settings and the gate server that NoticeMgr holds. The constructor
// registers the dialog class and installs the fake host and the localisation functions, so this is
// in place before a test opens the dialog. The held-start test also swaps the services behind
// LoginState for a counter and must put them back each round. The page test at the end uses no
// dialog and brings its own harness.
class UILoginTest : public FrameworkTest {
protected:
    UILoginTest() {
        UILogin::RegisterClass();
        host = std::make_shared<eng::FakeHost>();
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        eng::Host::Install(h.GetEngine(), host);
        // A lookup returns its key in angle brackets, so texts can be recognised by key:
        // system_tips_42 becomes "<system_tips_42>", the string ReminderShown compares with.
        LocalizationBridge::Install([](std::string_view key, bool) { return "<" + std::string(key) + ">"; },
                                    [] { return std::string("en"); });
    }
    static std::shared_ptr<QTServerInfo> Server(const char* name, const char* url) {
        auto s = std::make_shared<QTServerInfo>();
        s->name = name;
        s->url = url;
        return s;
    }
    // A null object counts as hidden, so a false result does not prove that the widget exists. The
    // drop-down and slider tests therefore assert their pointers first.
    static bool Shown(eng::SceneObject* o) { return o && o->ActiveSelf(); }
    std::shared_ptr<eng::FakeHost> host;
    // The instance is checked before it is used, and the text is compared as well, so another
    // message in the same pop-up does not count as the reminder.
    static bool ReminderShown() {
        return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow() &&
               UIPopupDialog::_showCtx().Content == "<system_tips_42>";
    }
};

TEST_F(UILoginTest, StartShowsTheReminderUntilTheTickIsSetAndTheTickIsStoredAtOnce) {
    UILogin* dlg = Open<UILogin>();
    ASSERT_NE(dlg, nullptr);
    eng::test::UiDriver ui{h};
    EXPECT_EQ(dlg->YSSelValue(), 0) << "no stored value on a channel that is not a skip channel";
    EXPECT_FALSE(Shown(dlg->_goYSSel));
    ASSERT_TRUE(ui.Click("btnStart"));
    EXPECT_TRUE(h.RunUntil([] { return ReminderShown(); }, 30));
    // The reminder has to be gone before the second press, or the later check that it is not shown
    // would see this one.
    UIPopupDialog::ClosePop();
    h.RunFrames(3);

    ASSERT_TRUE(ui.Click("btnSelect"));
    EXPECT_EQ(dlg->YSSelValue(), 1);
    EXPECT_TRUE(Shown(dlg->_goYSSel));
    // The fallback -1 is neither 0 nor 1, so a key that was never written cannot pass for a stored
    // tick.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(UILogin::kAgreeKey, -1), 1);
    ASSERT_TRUE(ui.Click("btnStart"));
    h.RunFrames(5);
    EXPECT_FALSE(ReminderShown()) << "agreed: start goes on";
    // The test makes no save call of its own before restarting, so the value read afterwards must
    // have been saved while the dialog was still open.
    h.Restart();
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(UILogin::kAgreeKey, -1), 1) << "saved at once";
}

TEST_F(UILoginTest, TheDropDownShowsOnlyForTwoOrMoreGateServersAndAChangePicksTheServer) {
    UILogin* dlg = Open<UILogin>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->_goDropDown, nullptr);
    NoticeMgr* notices = NoticeMgr::Instance();
    // The list is set before BeforeLogin is fired, because the dialog is expected to take up the
    // servers on that event. A single server leaves no choice, so the drop-down stays hidden.
    notices->SetGateServerInfo({Server("A", "ws://127.0.0.1:1/")});
    CEventManager::FireEvent(EventSender(), CEvent::BeforeLogin{});
    EXPECT_FALSE(Shown(&dlg->_goDropDown->GameObject()));

    notices->SetGateServerInfo({Server("A", "ws://127.0.0.1:1/"), Server("B", "ws://127.0.0.1:2/")});
    CEventManager::FireEvent(EventSender(), CEvent::BeforeLogin{});
    EXPECT_TRUE(Shown(&dlg->_goDropDown->GameObject()));
    EXPECT_EQ(dlg->_goDropDown->value(), 0);
    EXPECT_EQ(dlg->GateSvrs().size(), 2u);
    // Index 1 is server B, so the gate server becomes the address ending in port 2.
    dlg->_goDropDown->SetValue(1);
    EXPECT_EQ(notices->GetGateServer(), "ws://127.0.0.1:2/");
    // The handler is called directly with 5, while two servers allow the indexes 0 and 1. The
    // server picked before must stay.
    dlg->_OnDropDownChange(5);
    EXPECT_EQ(notices->GetGateServer(), "ws://127.0.0.1:2/") << "an index outside the list is ignored";
}

TEST_F(UILoginTest, TheProgressEventShowsOrHidesTheSlider) {
    UILogin* dlg = Open<UILogin>();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->_sliderProcess, nullptr);
    EXPECT_FALSE(Shown(&dlg->_sliderProcess->GameObject()));
    CEventManager::FireEvent(EventSender(), CEvent::LoginProcessEvent(true, 0.5f));
    EXPECT_TRUE(Shown(&dlg->_sliderProcess->GameObject()));
    EXPECT_FLOAT_EQ(dlg->_sliderProcess->NormalizedValue(), 0.5f);
    // With false the slider hides again after having been shown at 0.5.
    CEventManager::FireEvent(EventSender(), CEvent::LoginProcessEvent(false, 0));
    EXPECT_FALSE(Shown(&dlg->_sliderProcess->GameObject()));
}

TEST_F(UILoginTest, ShowingTheScreenRemovesTheLaunchersScreenAndBaseDialog) {
    eng::SceneObject::Create("UILaunch");
    eng::SceneObject::Create("launcher dialog")->AddComponent<UIPopupBaseDialog>();
    ASSERT_NE(UIPopupBaseDialog::Instance(), nullptr);
    ASSERT_NE(Open<UILogin>(), nullptr);
    // The launcher's objects are looked up after a full frame, which gives their removal time to
    // finish.
    h.Frame();
    EXPECT_EQ(eng::Scene::Current()->Find("UILaunch"), nullptr);
    EXPECT_EQ(UIPopupBaseDialog::Instance(), nullptr);
    EXPECT_EQ(eng::Scene::Current()->Find("UIPopupBaseDialog"), nullptr);
}

/// The login's services as far as the screen's start reaches them: each start of the before-login request counted.
class CountedStarts final : public LoginServices {
public:
    // Counts the starts. The callbacks are dropped unused, so the login goes no further than this
    // request.
    int beforeLogin = 0;
    void StartBeforeLogin(BeforeLoginCallbacks) override { ++beforeLogin; }
    void StopBeforeLogin() override {}
    void SetEvent(const std::string&, const Pairs&) override {}
    void OpenLogin() override {}
    void UpdateLangs() override {}
    void StartPatch(std::function<void()>) override {}
};

// After a deregistration logout the player starts the next login: the login screen's first frame starts nothing and
// its start button starts the login. Without that hold the first frame starts it, once.
TEST_F(UILoginTest, AStartHeldAfterADeregistrationLogoutWaitsForTheStartButton) {
    // The agreement is stored beforehand, since without it the start button would show the
    // reminder instead of starting the login.
    eng::LocalSettings::Get().SetInt(UILogin::kAgreeKey, 1);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        auto services = std::make_shared<CountedStarts>();
        // The counter goes in before the state is entered and the dialog opened, so a start made
        // by either one is counted.
        LoginState::SetServices(services);
        std::unique_ptr<Fsm> fsm = CreateGameFsm();
        fsm->EnterState(LoginState::Name());
        // The hold is set after the state is entered and before the dialog opens, because the
        // dialog's first frames are what it must hold back.
        if (held) {
            LoginState::Instance()->HoldNextAutoStart();
        }
        UILogin* dlg = Open<UILogin>();
        ASSERT_NE(dlg, nullptr);
        h.RunFrames(5);
        EXPECT_EQ(services->beforeLogin, held ? 0 : 1);
        // True in both rounds: in the held round the screen has already used up the hold, so a
        // later screen would start by itself again.
        EXPECT_TRUE(LoginState::Instance()->TakeAutoStart()) << "a hold is taken by one screen only";
        if (held) {
            eng::test::UiDriver ui{h};
            ASSERT_TRUE(ui.Click("btnStart"));
            EXPECT_EQ(services->beforeLogin, 1) << "the player's press starts it";
        }
        // The qualified name calls the base's Dispose without virtual dispatch. The dialog goes
        // first, with two frames to disappear, then the state machine and then the services, so
        // the second round starts afresh.
        dlg->CGameUI::Dispose();
        h.RunFrames(2);
        fsm.reset();
        LoginState::SetServices(nullptr);
    }
}

TEST(UILoginPages, OnlyHttpAndHttpsPagesOpen) {
    eng::test::EngineHarness h;
    EXPECT_TRUE(OpenWebPage("https://example.org/agreement"));
    EXPECT_TRUE(OpenWebPage("http://example.org/privacy"));
    EXPECT_FALSE(OpenWebPage("file:///etc/passwd"));
    EXPECT_FALSE(OpenWebPage("javascript:alert(1)"));
    EXPECT_FALSE(OpenWebPage(""));
    // Comparing the whole list shows that the refused addresses were not passed on and that each
    // accepted page was opened once, in order.
    EXPECT_EQ(eng::Application::Get().OpenedUrls(),
              (std::vector<std::string>{"https://example.org/agreement", "http://example.org/privacy"}));
}

}  // namespace
}  // namespace wendle::test
