// The confirmation pop-up before units are scrapped.
#include "base/dialogs/UIRecycle.h"

#include <string>
#include <utility>

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The statics of the pop-up: its one content and its live dialog.
struct RecycleState {
    UIRecycle::ShowContex _showCtx;  ///< the shared content
    UIRecycle* _instance = nullptr;  ///< the live dialog
};

RecycleState& State() { return eng::Global<RecycleState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIRecycle::RegisterClass();
    return true;
}();

using widget_show::SetText;

}  // namespace

// The pop-up's widgets, each named once: the title, the two lines and their amounts, the cancel and scrap buttons
// with their captions, and the corner close (a cancel too).
const BindTable<UIRecycle>& UIRecycle::Bindings() {
    static const BindTable<UIRecycle> table = [] {
        using U = UIRecycle;
        const std::string cancel = "btnCancel";
        const std::string confirm = "btnConfirm";
        return BindTable<U>{
            Bind::Text("txtTitle", &U::txtTitle),       Bind::Text("txtContent", &U::txtContent),
            Bind::Text("txtContent1", &U::txtContent1), Bind::Text("txtNum0", &U::txtNum0),
            Bind::Text("txtNum1", &U::txtNum1),         Bind::OnClick(cancel, &U::OnClickCancel),
            Bind::Text(cancel + "/txt0", &U::txt0),     Bind::OnClick(confirm, &U::OnClickConfirm),
            Bind::Text(confirm + "/txt1", &U::txt1),    Bind::OnClick("btnClose", &U::OnClickCancel),
        };
    }();
    return table;
}

void UIRecycle::RegisterClass() { DialogRegistry::RegisterBound<UIRecycle, CGameUI>(kResKey, true, Bindings()); }

UIRecycle* UIRecycle::Instance() { return State()._instance; }

const UIRecycle::ShowContex& UIRecycle::_showCtx() { return State()._showCtx; }

void UIRecycle::Open(const std::string& title, const std::string& content0, const std::string& content1, int64_t num0,
                     int64_t num1, Callback callback) {
    ShowContex& ctx = State()._showCtx;
    ctx.Title = title;
    ctx.Content0 = content0;
    ctx.Content1 = content1;
    ctx.Number0 = num0;
    ctx.Number1 = num1;
    ctx.BtnTxt1 = Localization::GetText("btn_cancel");
    ctx.BtnTxt2 = Localization::GetText("btn_scrap_vehicles");
    ctx.Action = std::move(callback);
    if (UIRecycle* live = Instance()) {
        live->ShowContent();
        return;
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        RegisterClass();
        mgr->OpenUI<UIRecycle>();
    }
}

void UIRecycle::Awake() {
    CGameUI::Awake();
    State()._instance = this;
}

void UIRecycle::OnDestroy() {
    CGameUI::OnDestroy();
    if (State()._instance == this) {
        State()._instance = nullptr;
    }
}

void UIRecycle::OnUIEnable() { ShowContent(); }

void UIRecycle::ShowContent() {
    if (disposed()) {
        return;
    }
    GameObject().SetActive(true);
    const ShowContex& ctx = State()._showCtx;
    SetText(txtTitle, ctx.Title);
    SetText(txtContent, ctx.Content0);
    SetText(txtContent1, ctx.Content1);
    SetText(txt0, ctx.BtnTxt1);
    SetText(txt1, ctx.BtnTxt2);
    SetText(txtNum0, std::to_string(ctx.Number0));
    SetText(txtNum1, std::to_string(ctx.Number1));
    FireEvent(CEvent::UIEnableEvent(eng::Ref<CGameUI>(this)));
}

void UIRecycle::OnClickCancel() { DoClick(EButtonType::Button1); }

void UIRecycle::OnClickConfirm() { DoClick(EButtonType::Button2); }

void UIRecycle::DoClick(EButtonType button) {
    Close();
    // A copy: the callback may open the pop-up again, which replaces the stored one.
    const Callback action = State()._showCtx.Action;
    if (action) {
        action(button);
    }
}

}  // namespace wendle
