// The game flow's ports filled from the player model and the pop-up stand-ins.
#include "StartupPorts.h"

#include <memory>

#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "net/records/AccountRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "ui/framework/CUIManager.h"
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
    int32_t ServerId() override {
        const auto& account = SelfPlayerInfo::Instance()->GetPlayerInfo().AccountData;
        return account ? account->server_id : 0;
    }
};

class PopUps final : public DialogsPort {
public:
    void ShowTips(const std::string& text) override { UIPopupTips::ShowTips(text); }
    void ShowMessage(const std::string& text, int32_t style) override { UIPopupMessage::Show(text, style); }
    void Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
               ButtonCallback callback) override {
        UIPopupDialog::Open1(title, content, btnTxt, std::move(callback));
    }
    void OpenUI(std::string_view name, const DialogContext* context, bool needwait) override {
        CUIManager* mgr = CUIManager::Current();
        if (!mgr) {
            return;
        }
        std::shared_ptr<UIContex> ctx;
        if (context) {
            ctx = std::make_shared<UIContex>();
            ctx->tabIndex = context->tabIndex;
            ctx->customContex = context->customContex;
            ctx->funcID = context->funcID;
            ctx->openNextFrame = context->openNextFrame;
            ctx->OtherResKey = context->OtherResKey;
        }
        mgr->OpenUI(name, std::move(ctx), needwait);
    }
};

}  // namespace

void StartupPorts::Install() {
    PlayerModelPort::Install(std::make_shared<PlayerModel>());
    DialogsPort::Install(std::make_shared<PopUps>());
}

}  // namespace wendle::app
