// The client's start-up ports: the game flow reaches the player model and the shared pop-ups.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppConnectorHost.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "base/dialogs/UIRecycle.h"
#include "devserver/server/DevServer.h"
#include "DialogStartup.h"
#include "engine/host/HostBridge.h"
#include "engine/json/RecordMapper.h"
#include "engine/ui/Text.h"
#include "foundation/design/LocalizationBridge.h"
#include "net/GameConnector.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "Wiring.h"

namespace wendle::test {
namespace {

// Each test builds an engine harness, installs the ports through Wiring, drives one port and then
// checks the object behind it. The first two feed a parsed login reply to the player model port
// and read back what the model, or the fake host it reports to, received. The others also keep a
// DialogStartup alive, wait for a pop-up to show, read its texts and press its buttons by path.
// The last one calls no port itself: a local server refuses a real login, and the dialog has to
// come out of that.
TEST(StartupPortsTest, TheLoginReplyReachesThePlayerModelWhoseBanAndDeregistrationTheFlowReads) {
    struct Case {
        const char* what;
        const char* played;
        bool banned, unregistered;
    };
    // The played text is spliced into the reply as its played_servers. Against the reply's
    // serverTime of 1700000000, the ban ends 100 s later and so still holds, while the
    // deregistration time passed 10,000,000 s earlier.
    const Case cases[] = {
        {"allowed in", "{}", false, false},
        {"banned", R"({"5":{"server_id":5,"block_expire":1700000100}})", true, false},
        {"deregistered", R"({"5":{"server_id":5,"unregister_at":1690000000}})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew in each pass: the first case ends with player id 9, and the next two expect
        // 0.
        eng::test::EngineHarness h;
        app::Wiring::InstallPorts();
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            std::string(R"({"code":0,"data":{"serverTime":1700000000,"account":{"server_id":5,"player_id":9,)") +
            R"("played_servers":)" + c.played + R"(},"player":{"player_id":9}}})");
        ASSERT_TRUE(login) << login.error();
        PlayerModelPort::Current()->Login(*login);
        // Each reply carries player_id 9, but a banned or deregistered account must not become the
        // current player, so the id stays 0. The server id checked below is 5 in all three cases.
        EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), c.banned || c.unregistered ? 0 : 9);
        EXPECT_EQ(PlayerModelPort::Current()->IsBaned(), c.banned);
        EXPECT_EQ(PlayerModelPort::Current()->IsUnregister(), c.unregistered);
        // The identity the flow reads is the player model's.
        EXPECT_EQ(PlayerModelPort::Current()->ServerId(), 5);
        EXPECT_EQ(PlayerModelPort::Current()->PlayerId(), SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
        EXPECT_EQ(PlayerModelPort::Current()->LastLoginUserId(), c.banned || c.unregistered ? "" : "5_0");
    }
}

TEST(StartupPortsTest, TheOnlineStatesAndTheServerListReachThePlayerModelAndTheServerManager) {
    eng::test::EngineHarness h;
    // The test keeps its own share of the fake, so it can read the recorded calls after installing
    // it as the host.
    auto fake = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), fake);
    fake->Respond("sendMessage", eng::HostResult::Ok());
    app::Wiring::InstallPorts();
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"serverTime":1700000000,"account":{"server_id":1,"player_id":9,)"
        R"("played_servers":{"1":{"server_id":1,"name":"Ann","level":12},"2":{"server_id":2,"name":"Bob"}}},)"
        R"("player":{"player_id":9}}})");
    ASSERT_TRUE(login) << login.error();
    PlayerModelPort& model = *PlayerModelPort::Current();
    model.Login(*login);
    EXPECT_EQ(model.CurServerId(), 1);
    ASSERT_NE(model.GetPlayedInfo(2), nullptr);
    EXPECT_EQ(model.GetPlayedInfo(2)->name, "Bob");
    // A server the account never played on gives null, not an empty record.
    EXPECT_EQ(model.GetPlayedInfo(3), nullptr);

    const size_t before = fake->CallCount("sendMessage");  // the login reports itself too
    model.SendUserInfo(2);
    ASSERT_EQ(fake->CallCount("sendMessage"), before + 1);
    // This takes the newest host call of any name, so it relies on SendUserInfo making no other
    // host call after sendMessage.
    const std::string sent = std::get<std::string>(fake->Calls().back().args.at(0));
    // The scene is the argument given to SendUserInfo, while sid is the current server 1, not the
    // other played server 2. Both searches expect JSON without spaces after the colons.
    EXPECT_NE(sent.find(R"("scene":2)"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("sid":1)"), std::string::npos) << sent;
}

TEST(StartupPortsTest, TipsMessagesAndTheOneButtonDialogReachThePopUps) {
    eng::test::EngineHarness h;
    // Declared after the harness, so it is destroyed before it.
    app::DialogStartup startup(false);
    app::Wiring::InstallPorts();
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    dialogs->ShowTips("tip");
    dialogs->ShowMessage("message", 1003);
    // The instances are tested for null first because the pop-ups may not exist yet. The message
    // is awaited by its data, which makes back() below valid.
    ASSERT_TRUE(h.RunUntil(
        [] {
            return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow() && UIPopupMessage::Instance() &&
                   !UIPopupMessage::Instance()->showData().empty();
        },
        60));
    EXPECT_EQ(UIPopupTips::Instance()->_txtTips->text(), "tip");
    const auto& line = UIPopupMessage::Instance()->showData().back();
    EXPECT_EQ(line->Msg, "message");
    // The plain number 1003 given to ShowMessage has to arrive as this style.
    EXPECT_EQ(line->Style, EMessageTipsStyle::ERROR);

    std::vector<int32_t> pressed;
    // The labels count from 0 and the reported buttons from 1: the second label, "yes", lands in
    // txt1, and pressing btn1 reports Button2.
    dialogs->Open2("title", "content", "no", "yes", [&](int32_t button) { pressed.push_back(button); });
    ASSERT_TRUE(h.RunUntil([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 60));
    EXPECT_TRUE(dialogs->IsDialogShown());
    EXPECT_EQ(UIPopupDialog::Instance()->txtTitle->text(), "title");
    EXPECT_EQ(UIPopupDialog::Instance()->txt1->text(), "yes");
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn1"));
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(pressed, std::vector<int32_t>{DialogsPort::Button2});
    EXPECT_FALSE(dialogs->IsDialogShown());
}

TEST(StartupPortsTest, TheScrapCommandsDialogIsTheRecyclePopUp) {
    eng::test::EngineHarness h;
    app::DialogStartup startup(false);
    app::Wiring::InstallPorts();
    std::vector<int32_t> pressed;
    DialogsPort::Current()->OpenRecycle("title", "two vehicles", "sure?", 1, 0,
                                        [&](int32_t button) { pressed.push_back(button); });
    ASSERT_TRUE(h.RunUntil([] { return UIRecycle::Instance() && UIRecycle::Instance()->IsShow(); }, 60));
    EXPECT_EQ(UIRecycle::Instance()->txtContent->text(), "two vehicles");
    EXPECT_EQ(UIRecycle::Instance()->txtNum0->text(), "1");
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIRecycle/btnConfirm"));
    // The confirm button reports the same value as the second button of the two-button dialog.
    EXPECT_EQ(pressed, std::vector<int32_t>{DialogsPort::Button2});
}

TEST(StartupPortsTest, TheRefusedLoginOpensTheConfirmationDialogWhoseButtonAsksTheHostToExit) {
    eng::test::EngineHarness h;
    app::DialogStartup startup(false);
    app::Wiring::InstallPorts();
    auto host = std::make_shared<eng::FakeHost>();
    eng::Host::Install(h.GetEngine(), host);
    host->Respond("getImei", eng::HostResult::Ok(std::string("imei-1")));
    host->Respond("getCountryCode", eng::HostResult::Ok(std::string("FR")));
    host->Respond("forceExit", eng::HostResult::Ok());
    // The stub puts "T:" before the key, so a text such as "T:system_tips_10" shows both which key
    // was asked for and that it went through the lookup.
    LocalizationBridge::Install([](std::string_view key, bool) { return "T:" + std::string(key); },
                                [] { return std::string("English"); });
    AppConnectorHost::Install();
    std::ifstream file(eng::test::SourceDir() + "/testdata/server/scenario-login-10002.json");
    std::stringstream text;
    text << file.rdbuf();
    auto scenario = devserver::ParseScenario(text.str());
    ASSERT_TRUE(scenario) << scenario.error();
    // The scenario is moved into the server and must not be read afterwards.
    devserver::DevServer server(std::move(*scenario));
    std::string why;
    ASSERT_TRUE(server.Start(0, &why)) << why;
    // The address comes from the started server and has to be set before Login uses it.
    GameConnector::Instance()->InitSvrAddrInfo(server.Url());
    GameConnector::Instance()->Login(false, "", nullptr);
    // The refusal travels over a real connection before the dialog can open, hence a far larger
    // limit than the 60 used for pop-ups opened directly.
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }, 1200));
    // The pointer is used again after the click, so closing the dialog must hide the object, not
    // destroy it.
    UIPopupDialog* dlg = UIPopupDialog::Instance();
    EXPECT_EQ(dlg->txtTitle->text(), "T:system_tips_10");
    EXPECT_EQ(dlg->txtDesc->text(), "T:system_tips_6");
    EXPECT_EQ(dlg->txt0->text(), "T:system_tips_4");
    // Showing the dialog alone must not end the program; the count goes from 0 to 1 only through
    // the click.
    EXPECT_EQ(host->CallCount("forceExit"), 0u);
    eng::test::UiDriver ui(h);
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    EXPECT_EQ(host->CallCount("forceExit"), 1u);
    EXPECT_FALSE(dlg->IsShow());
    // The connector is reached through a singleton, so it is disconnected here, before the local
    // server is destroyed at the end of the test.
    GameConnector::Instance()->Disconnect();
}

}  // namespace
}  // namespace wendle::test
