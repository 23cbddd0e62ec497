// The game flow's ports filled from the player model and the pop-up stand-ins.
#include "StartupPorts.h"

#include <memory>

#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::app {
namespace {

class PlayerModel final : public PlayerModelPort {
public:
    void Login(const std::shared_ptr<MsgRspLogin>& msg) override { SelfPlayerInfo::Instance()->Login(msg); }
    bool IsBaned() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsBaned(); }
    bool IsUnregister() override { return SelfPlayerInfo::Instance()->GetPlayerInfo().IsUnregister(); }
};

class PopUps final : public DialogsPort {
public:
    void ShowTips(const std::string& text) override { UIPopupTips::ShowTips(text); }
    void ShowMessage(const std::string& text, int32_t style) override { UIPopupMessage::Show(text, style); }
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        UIPopupDialog::Open1(title, content, btnTxt, std::move(callback));
    }
};

}  // namespace

void StartupPorts::Install() {
    PlayerModelPort::Install(std::make_shared<PlayerModel>());
    DialogsPort::Install(std::make_shared<PopUps>());
}

}  // namespace wendle::app
