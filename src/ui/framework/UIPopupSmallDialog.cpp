// The smaller confirmation dialog.
#include "ui/framework/UIPopupSmallDialog.h"

#include "engine/core/GlobalState.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Kept outside the dialog, because `Open` writes the content before an instance may exist and
// `OnClickAction` still reads the callback after `Close`.
struct SmallState {
    UIPopupSmallDialog::ShowContex _showCtx;  ///< the one shared content (sic)
    eng::Ref<UIPopupSmallDialog> _instance;   ///< the loaded dialog
};

SmallState& State() { return eng::Global<SmallState>(); }

// Initialising this constant registers the class during static initialisation; only that side
// effect matters, since nothing reads the value.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupSmallDialog::RegisterClass();
    return true;
}();

}  // namespace

// The dialog's widgets, each named once: the title, the content, the close button and the two buttons with their
// labels.
const BindTable<UIPopupSmallDialog>& UIPopupSmallDialog::Bindings() {
    // A function-local static, since `RegisterBound` captures the table by reference in its
    // binder; a table with a shorter life would leave that reference dangling.
    static const BindTable<UIPopupSmallDialog> table = [] {
        using U = UIPopupSmallDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle), Bind::Text("txtContent", &U::txtContent),
            Bind::OnClick("btnClose", &U::Close), Bind::OnClick("btn0", &U::Close),
            Bind::Text("txt0", &U::txt0),         Bind::OnClick("btn1", &U::OnClickAction),
            Bind::Text("txt1", &U::txt1),
        };
    }();
    return table;
}

void UIPopupSmallDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupSmallDialog, CGameUI>(kResKey, true, Bindings());
}

void UIPopupSmallDialog::Open(const std::string& title, const std::string& content, const std::string& btnTxt1,
                              const std::string& btnTxt2, std::function<void()> callback) {
    SmallState& s = State();
    // Stored before either branch below: a loaded dialog reads it at once, a newly opened one when
    // its `OnUIEnable` runs. An earlier call's callback is overwritten and can no longer run.
    s._showCtx = {title, content, btnTxt1, btnTxt2, std::move(callback)};
    if (UIPopupSmallDialog* dlg = s._instance.get(); dlg && !dlg->disposed()) {
        dlg->_ShowContent();
    } else if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIPopupSmallDialog>(nullptr, true);
    }
}

UIPopupSmallDialog* UIPopupSmallDialog::Instance() { return State()._instance.get(); }

void UIPopupSmallDialog::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIPopupSmallDialog::OnClickAction() {
    // Closing comes first: if the callback calls `Open`, a later `Close` would shut the dialog it
    // had just filled.
    Close();
    // A copy: the callback may open the dialog again.
    std::function<void()> action = State()._showCtx.Action;
    if (action) {
        action();
    }
}

void UIPopupSmallDialog::OnUIEnable() { _ShowContent(); }

void UIPopupSmallDialog::_ShowContent() {
    if (disposed()) {
        return;
    }
    if (!IsShow()) {
        // The activation runs `OnUIEnable`, which fills the dialog.
        GameObject().SetActive(true);
        return;
    }
    const ShowContex& ctx = State()._showCtx;  // (sic)
    // A widget the layout lacks leaves its member null, so each pointer is tested before use.
    for (auto [text, value] : {std::pair{txtTitle, &ctx.Title}, std::pair{txtContent, &ctx.Content},
                               std::pair{txt0, &ctx.BtnTxt1}, std::pair{txt1, &ctx.BtnTxt2}}) {
        if (text) {
            text->SetText(*value);
        }
    }
    FireEvent(CEvent::UIEnableEvent(eng::Ref<CGameUI>(this)));
}

void UIPopupSmallDialog::OnDestroy() {
    CGameUI::OnDestroy();
    SmallState& s = State();
    // With another instance already recorded the handle stays as it is, so destroying an old
    // dialog doesn't drop the newer one.
    if (s._instance.get() == this || !s._instance) {
        s._instance = nullptr;
    }
}

}  // namespace wendle
