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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once: the message field, and the send and cancel buttons.
const BindTable<UIAllianceInvite>& UIAllianceInvite::Bindings() {
    static const BindTable<UIAllianceInvite> table = [] {
        using U = UIAllianceInvite;
        return BindTable<U>{
            Bind::Object("inputField", &U::_inputMsg),
            Bind::OnClick("btnSend", &U::OnClickConfirm),
            Bind::OnClick("btnCancel", &U::Close),
        };
    }();
    return table;
}

// Bindings is private to this class, so a derived dialog such as UIAllianceMessageSend registers
// with these rows instead.
std::vector<eng::WidgetRow> UIAllianceInvite::Widgets() { return WidgetRows(Bindings()); }

void UIAllianceInvite::RegisterClass() {
    DialogRegistry::RegisterBound<UIAllianceInvite, CGameUI>(kResKey, true, Bindings());
}

UIAllianceOpenParam UIAllianceInvite::OpenParamOf(const std::shared_ptr<UIContex>& context) {
    if (context) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // context that holds something else falls through to the next form.
        if (const auto* p = std::any_cast<UIAllianceOpenParam>(&context->customContex)) {
            return *p;
        }
        // The parameter may also come as a shared pointer; one that is itself null ends in the
        // empty parameter below.
        if (const auto* p = std::any_cast<std::shared_ptr<UIAllianceOpenParam>>(&context->customContex); p && *p) {
            return **p;
        }
    }
    return {};
}

void UIAllianceInvite::Awake() {
    CGameUI::Awake();
    // A subclass that calls this Awake starts with this text unless it sets its own afterwards.
    SetTyped(Localization::GetText("union_inivite_txt"));
}

void UIAllianceInvite::OnUIEnable() {
    // Clears earlier registrations first, so showing again does not give two tips for one event.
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
    // Only the space character is removed, so a tab or line break still counts as text. The
    // squeezed copy serves the test alone: " hi " is tested as "hi" but sent with its spaces.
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
