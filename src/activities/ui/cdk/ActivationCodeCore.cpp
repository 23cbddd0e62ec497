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
#include "ui/framework/WidgetBinding.h"
#include "util/text/Utf8.h"

namespace wendle {

// Runs a gift code form for its host: it sends the entered code on the claim button and shows the
// reply. Bind connects the widgets, and OnShow empties the form. A reply may come after the form
// is gone, so each request holds a weak reference to the alive_ cell, which stores the core's
// address until the destructor sets it to null. The host's settings decide on trimming and on what
// follows a success.
ActivationCodeCore::~ActivationCodeCore() {
    if (alive_) {
        *alive_ = nullptr;
    }
}

// The core's widgets, each named once: the code field and the claim button.
const BindTable<ActivationCodeCore>& ActivationCodeCore::Bindings() {
    // Built once, on first use. Widgets and Bind both read this table, so the widgets listed and
    // the widgets bound stay the same.
    static const BindTable<ActivationCodeCore> table = [] {
        using C = ActivationCodeCore;
        return BindTable<C>{Bind::Object("inputField", &C::_inputField), Bind::OnClick("btnClaim", &C::OnClickClaim)};
    }();
    return table;
}

std::vector<eng::WidgetRow> ActivationCodeCore::Widgets() { return WidgetRows(Bindings()); }

void ActivationCodeCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    BindWidgets(Bindings(), *this, *link);
    if (eng::InputField* field = _inputField.get()) {
        field->onValueChanged.AddListener([this](const std::string& value) { OnInputValueChanged(value); });
    }
}

void ActivationCodeCore::OnShow() {
    // Cleared directly, so the old code is dropped even when no field is bound.
    _inputStr.clear();
    if (eng::InputField* field = _inputField.get()) {
        field->SetText("");
    }
}

void ActivationCodeCore::OnClickClaim() {
    if (host_.trimCode) {
        // Only a trimming host drops an empty code here; otherwise it is sent as it stands.
        if (_inputStr.empty()) {
            return;
        }
        // The field keeps showing what was typed; only the code sent loses its white space.
        _inputStr = std::string(text::TrimWhiteSpace(_inputStr));
    }
    if (!alive_) {
        // Made on the first claim and shared by later ones.
        alive_ = std::make_shared<ActivationCodeCore*>(this);
    }
    std::weak_ptr<ActivationCodeCore*> form = alive_;
    ActivityMgr::Instance()->ReqCDKExchange(_inputStr, [form](const std::shared_ptr<CSTcpMsg>& result) {
        // The lock fails once the cell is gone; the null test covers a cell that something still
        // holds after the core's destruction.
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
    // Reached only by a reply with code 0 and data, so a refused code never runs the host's
    // action.
    if (host_.afterSuccess) {
        host_.afterSuccess();
    }
}

}  // namespace wendle
