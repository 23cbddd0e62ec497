// The default screen side of the feature gate.
#include "guide/FunctionUi.h"

#include "app/platform/PlatformBridge.h"
#include "engine/app/Application.h"
#include "foundation/design/ServiceSlotImpl.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle {

// Forwards each request of the feature gate to the part of the program that carries it out,
// keeping no state here, so the calls need no particular order. Opening a dialog first resolves
// its name through the same registry that HasDialogClass asks, and then needs a live dialog
// manager as well. A name that passes HasDialogClass can therefore still fail to open.
std::string FunctionUi::GetText(const std::string& key, const std::vector<std::string>& args) {
    if (args.empty()) {
        return Localization::GetText(key);
    }
    // The span passed below only points into this local vector, which lives until the call has
    // returned.
    std::vector<text::FormatArg> formatArgs(args.begin(), args.end());
    return Localization::GetText(key, std::span<const text::FormatArg>(formatArgs));
}

void FunctionUi::ShowMessage(const std::string& text) { UIPopupMessage::Show(text, EMessageTipsStyle::IDLE); }

void FunctionUi::Open1(const std::string& title, const std::string& content, const std::string& btnTxt,
                       std::function<void(EButtonType)> callback) {
    UIPopupDialog::Open1(title, content, btnTxt, std::move(callback));
}

bool FunctionUi::OpenUI(const std::string& name, const std::string& resKey, std::shared_ptr<UIContex> context,
                        bool needwait) {
    CUIManager* manager = CUIManager::Current();
    const eng::TypeInfo* type = DialogRegistry::Find(name);
    // Both are checked before anything opens, so false means no dialog was requested.
    if (!manager || !type) {
        return false;
    }
    if (resKey.empty()) {
        manager->OpenUI(type, std::move(context), needwait);
    } else {
        manager->OpenUI(type, resKey, true, std::move(context), needwait);
    }
    // Reports that the manager was asked; whatever the manager returned is not looked at.
    return true;
}

bool FunctionUi::HasDialogClass(const std::string& name) { return DialogRegistry::Find(name) != nullptr; }

void FunctionUi::OpenURL(const std::string& url) { eng::Application::Get().OpenURL(url); }

void FunctionUi::SetEvent(const std::string& name, const std::vector<std::string>& datas) {
    PlatformBridge::Instance()->SetEvent(name, datas);
}

// Instantiates the slot's members here, where the implementation header is included.
template struct ServiceSlot<FunctionUi>;

}  // namespace wendle
