// The item source cell: its name and the three kinds of jump.
#include "base/dialogs/backpack/UIPropSourcesItem.h"

#include <memory>
#include <string>

#include "config/items/JCSource.gen.h"
#include "config/JCManager.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/Result.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "guide/FunctionMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIPropSourcesItem;
    table.Register<T>("UIPropSourcesItem", {ComponentRef<T, eng::Text>(
                                                "_txtName", "Text", [](const T& t) { return t._txtName.get(); },
                                                [](T& t, eng::Text* x) { t._txtName = x; }),
                                            ComponentRef<T, eng::Button>(
                                                "_btnJump", "Button", [](const T& t) { return t._btnJump.get(); },
                                                [](T& t, eng::Button* b) { t._btnJump = b; })});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UIPropSourcesItem::Awake() {
    if (eng::Button* b = _btnJump.get()) {
        b->onClick.AddListener([this] { OnClickJump(); });
    }
}

void UIPropSourcesItem::Show(int32_t sourcesID) {
    const auto table = JCManager::Instance()->GetConfig<JCSource>();
    _sourcesCfg = table ? table->GetSourceInfo(sourcesID) : nullptr;
    if (_sourcesCfg) {
        widget_show::SetText(_txtName.get(), _sourcesCfg->name());
    }
    // A row that names a screen that does not exist shows its jump unavailable: a press would open nothing.
    const bool missing = _sourcesCfg && _sourcesCfg->gotoType() == 1 && !DialogRegistry::Find(_sourcesCfg->uiName());
    if (missing) {
        eng::Logger::Write(eng::LogType::Warning, "source row " + std::to_string(_sourcesCfg->id) + ": uiName \"" +
                                                      eng::PeerText(_sourcesCfg->uiName()) +
                                                      "\" names no dialog class; its jump is unavailable");
    }
    if (eng::Button* b = _btnJump.get()) {
        b->SetInteractable(!missing);
    }
}

void UIPropSourcesItem::OnClickJump() {
    if (!_sourcesCfg) {
        return;
    }
    // Copies: closing the dialogs destroys this cell with the backpack at the frame's end.
    const int32_t gotoType = _sourcesCfg->gotoType();
    const std::string uiName = _sourcesCfg->uiName();
    const std::string uiResName = _sourcesCfg->uiResName();
    const std::string param = _sourcesCfg->uiOpenParam();
    const int32_t funcID = _sourcesCfg->funcID();
    CUIManager* mgr = CUIManager::Current();
    if (!mgr) {
        return;
    }
    if (UIPopItem* pop = mgr->Get<UIPopItem>(); pop && pop->IsShow()) {
        pop->OnExecuteEnd();
    }
    mgr->CloseDialogues();
    if (gotoType == 1) {
        // The row names a dialog: only a class of the dialog table opens, never any other type
        // the name might find.
        const eng::TypeInfo* type = DialogRegistry::Find(uiName);
        if (!type) {
            return;  // warned when the row was shown
        }
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = param;
        if (uiResName.empty()) {
            mgr->OpenUI(type, std::move(ctx), false);
            return;
        }
        // A layout name from a config row goes through the safe join: no way out of the package.
        if (!eng::Files::SafeJoin("layouts", uiResName).ok()) {
            eng::Logger::Write(eng::LogType::Error,
                               "item source: refused layout name for '" + uiName.substr(0, 64) + "'");
            return;
        }
        mgr->OpenUI(type, uiResName, true, std::move(ctx), false);
    } else if (gotoType == 2) {
        if (FunctionMgr* f = FunctionMgr::Instance()) {
            f->JumpFunc(funcID);
        }
    }
}

}  // namespace wendle
