// The credit-price confirmation pop-up.
#include "ui/shared/UIPopupCost.h"

#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/ui/Text.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

struct CostState {
    eng::Ref<UIPopupCost> _instance;      ///< the loaded pop-up
    std::function<void(bool)> _callback;  ///< the decision
    std::string _title;                   ///< title text
    std::string _content;                 ///< content text
    int32_t _feeCnt = 0;                  ///< price in credits
};

CostState& State() { return eng::Global<CostState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupCost::RegisterClass();
    return true;
}();

}  // namespace

// The pop-up's widgets, each named once: the title, the content, the fee, and the close and buy buttons.
const BindTable<UIPopupCost>& UIPopupCost::Bindings() {
    static const BindTable<UIPopupCost> table = [] {
        using U = UIPopupCost;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),    Bind::Text("txtDesc", &U::txtDesc),
            Bind::Text("txtFee", &U::txtFee),        Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnBuy", &U::OnClickBuy),
        };
    }();
    return table;
}

void UIPopupCost::RegisterClass() { DialogRegistry::RegisterBound<UIPopupCost, CGameUI>(kResKey, true, Bindings()); }

void UIPopupCost::Show(const std::string& title, const std::string& content, int32_t feeCnt,
                       std::function<void(bool)> callback) {
    CostState& s = State();
    s._callback = std::move(callback);
    s._title = title;
    s._content = content;
    s._feeCnt = feeCnt;
    if (UIPopupCost* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->_RefreshContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupCost>(nullptr, true);
    }
}

UIPopupCost* UIPopupCost::Instance() { return State()._instance.get(); }

void UIPopupCost::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIPopupCost::OnUIEnable() { _RefreshContent(); }

void UIPopupCost::_RefreshContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        GameObject().SetActive(true);  // the activation runs `OnUIEnable`, which fills the pop-up
        return;
    }
    const CostState& s = State();
    if (txtTitle) {
        txtTitle->SetText(s._title);
    }
    if (txtDesc) {
        txtDesc->SetText(s._content);
    }
    Global::SetTextContent(txtFee, EType::TYPE_CREDIT, static_cast<int64_t>(s._feeCnt), true, "N0");
}

void UIPopupCost::OnClickClose() {
    // A copy: the callback may show the pop-up again with a new one.
    std::function<void(bool)> callback = State()._callback;
    if (callback) {
        callback(false);
    }
    Close();
}

void UIPopupCost::OnClickBuy() {
    if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, State()._feeCnt, 0)) {
        std::function<void(bool)> callback = State()._callback;
        if (callback) {
            callback(true);
        }
        Close();
        return;
    }
    Close();
    // The prompt's button opens the charge dialog on its first tab.
    Global::ShowNotEnoughCredit(nullptr);
}

void UIPopupCost::OnDestroy() {
    CGameUI::OnDestroy();
    CostState& s = State();
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
