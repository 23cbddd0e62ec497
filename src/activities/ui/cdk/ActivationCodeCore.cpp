// What the gift code dialog and page share.
#include "activities/ui/cdk/ActivationCodeCore.h"

#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "engine/ui/InputField.h"
#include "net/CSTcpMsg.h"
#include "net/messages/ActivityMessages.gen.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "util/text/Utf8.h"

namespace wendle {

ActivationCodeCore::~ActivationCodeCore() {
    if (alive_) {
        *alive_ = nullptr;
    }
}

void ActivationCodeCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    _inputField = link->Get<eng::InputField>("inputField");
    if (eng::InputField* field = _inputField.get()) {
        field->onValueChanged.AddListener([this](const std::string& value) { OnInputValueChanged(value); });
    }
    link->AddClickEvent("btnClaim", [this] { OnClickClaim(); });
}

void ActivationCodeCore::OnShow() {
    _inputStr.clear();
    if (eng::InputField* field = _inputField.get()) {
        field->SetText("");
    }
}

void ActivationCodeCore::OnClickClaim() {
    if (host_.trimCode) {
        if (_inputStr.empty()) {
            return;
        }
        // The field keeps showing what was typed; only the code sent loses its white space.
        _inputStr = std::string(text::TrimWhiteSpace(_inputStr));
    }
    if (!alive_) {
        alive_ = std::make_shared<ActivationCodeCore*>(this);
    }
    std::weak_ptr<ActivationCodeCore*> form = alive_;
    ActivityMgr::Instance()->ReqCDKExchange(_inputStr, [form](const std::shared_ptr<CSTcpMsg>& result) {
        if (auto core = form.lock(); core && *core) {
            (*core)->OnCDKCallback(result);
        }
    });
}

void ActivationCodeCore::OnCDKCallback(const std::shared_ptr<CSTcpMsg>& result) {
    if (!result || !result->Rsp) {
        return;
    }
    if (result->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(result->Rsp->code);
        return;
    }
    auto rsp = result->RspAs<MsgRspCDKExchange>();
    if (!rsp || !rsp->data) {
        return;
    }
    UIPopupTips::ShowRewardText(&rsp->data->rewards, 0, {});
    if (host_.afterSuccess) {
        host_.afterSuccess();
    }
}

}  // namespace wendle
