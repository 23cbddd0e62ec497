// The alliance's invitation dialog: the default text, the blanks-only refusal, the request and its success.
#include "alliance/ui/dialogs/UIAllianceInvite.h"

#include <algorithm>
#include <string>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

std::vector<eng::WidgetRow> UIAllianceInvite::Widgets() {
    using K = eng::WidgetKind;
    return {{"inputField", K::Input, {}}, {"btnSend", K::Btn, {}}, {"btnCancel", K::Btn, {}}};
}

void UIAllianceInvite::RegisterClass() {
    DialogRegistry::Register<UIAllianceInvite, CGameUI>(kResKey, true, Widgets());
}

UIAllianceOpenParam UIAllianceInvite::OpenParamOf(const std::shared_ptr<UIContex>& context) {
    if (context) {
        if (const auto* p = std::any_cast<UIAllianceOpenParam>(&context->customContex)) {
            return *p;
        }
        if (const auto* p = std::any_cast<std::shared_ptr<UIAllianceOpenParam>>(&context->customContex); p && *p) {
            return **p;
        }
    }
    return {};
}

void UIAllianceInvite::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _inputMsg = _uiLink->Get<eng::InputField>("inputField");
    _uiLink->AddClickEvent("btnSend", [this] { OnClickConfirm(); });
    _uiLink->AddClickEvent("btnCancel", [this] { Close(); });
    SetTyped(Localization::GetText("union_inivite_txt"));
}

void UIAllianceInvite::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::AllianceInviteMember>([this](const EventSender&, const CEvent::AllianceInviteMember&) {
        UIPopupTips::ShowLocalized("union_inivited");
        Close();
    });
}

void UIAllianceInvite::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIAllianceInvite::OnClickConfirm() {
    std::string text = Typed();
    std::string squeezed = text;
    std::erase(squeezed, ' ');
    if (squeezed.empty()) {
        UIPopupTips::ShowLocalized("chat_null");
        return;
    }
    AllianceMgr::Instance()->ReqInviteMember(text);
}

std::string UIAllianceInvite::Typed() const { return _inputMsg ? _inputMsg->text() : std::string(); }

void UIAllianceInvite::SetTyped(std::string text) {
    if (_inputMsg) {
        _inputMsg->SetTextWithoutNotify(std::move(text));
    }
}

}  // namespace wendle
