// The client's start-up ports: the game flow reaches the player model and the pop-up stand-ins.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "engine/json/RecordMapper.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "StartupPorts.h"
#include "support/EngineHarness.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

TEST(StartupPortsTest, TheLoginReplyReachesThePlayerModelWhoseBanAndDeregistrationTheFlowReads) {
    struct Case {
        const char* what;
        const char* played;
        bool banned, unregistered;
    };
    const Case cases[] = {
        {"allowed in", "{}", false, false},
        {"banned", R"({"5":{"server_id":5,"block_expire":1700000100}})", true, false},
        {"deregistered", R"({"5":{"server_id":5,"unregister_at":1690000000}})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::test::EngineHarness h;
        app::StartupPorts::Install();
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            std::string(R"({"code":0,"data":{"serverTime":1700000000,"account":{"server_id":5,"player_id":9,)") +
            R"("played_servers":)" + c.played + R"(},"player":{"player_id":9}}})");
        ASSERT_TRUE(login) << login.error();
        PlayerModelPort::Current()->Login(*login);
        EXPECT_EQ(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId(), c.banned || c.unregistered ? 0 : 9);
        EXPECT_EQ(PlayerModelPort::Current()->IsBaned(), c.banned);
        EXPECT_EQ(PlayerModelPort::Current()->IsUnregister(), c.unregistered);
        // The identity the flow reads is the player model's.
        EXPECT_EQ(PlayerModelPort::Current()->ServerId(), 5);
        EXPECT_EQ(PlayerModelPort::Current()->PlayerId(), SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
        EXPECT_EQ(PlayerModelPort::Current()->LastLoginUserId(), c.banned || c.unregistered ? "" : "5_0");
    }
}

TEST(StartupPortsTest, TipsMessagesAndTheOneButtonDialogReachThePopUps) {
    eng::test::EngineHarness h;
    app::StartupPorts::Install();
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    dialogs->ShowTips("tip");
    dialogs->ShowMessage("message", 1003);
    int pressed = -1;
    dialogs->Open1("title", "content", "ok", [&](int32_t button) { pressed = button; });
    ASSERT_FALSE(UIPopupTips::Tips().empty());
    EXPECT_EQ(UIPopupTips::Tips().back(), "tip");
    ASSERT_FALSE(UIPopupMessage::Messages().empty());
    EXPECT_EQ(UIPopupMessage::Messages().back().text, "message");
    EXPECT_EQ(UIPopupMessage::Messages().back().style, 1003);
    ASSERT_TRUE(UIPopupDialog::Current().has_value());
    EXPECT_EQ(UIPopupDialog::Current()->title, "title");
    ASSERT_TRUE(UIPopupDialog::PressButton());
    EXPECT_EQ(pressed, DialogsPort::Button1);
}

}  // namespace
}  // namespace wendle::test
