// The recharge hero dialog: its widgets, its two buttons and its log line.
#include "activities/ui/quests/UIRechargeHeroDialog.h"

#include "activities/ui/quests/UIRechargeHeroItem.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kReturn = "btnReturn";  ///< the return button

}  // namespace

// The dialog's widgets, each named once: its close and return buttons.
const BindTable<UIRechargeHeroDialog>& UIRechargeHeroDialog::Bindings() {
    static const BindTable<UIRechargeHeroDialog> table = [] {
        using U = UIRechargeHeroDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick(kReturn, &U::OnClickReturn),
        };
    }();
    return table;
}

// The hero page the dialog shows stands after its buttons.
const LayoutHintTable& UIRechargeHeroDialog::LayoutHints() {
    static const LayoutHintTable hints{
        HintFor(kReturn),
        eng::WidgetRow{"UIRechargeHeroItem", eng::WidgetKind::Registered, "UIRechargeHeroItem"},
    };
    return hints;
}

void UIRechargeHeroDialog::RegisterClass() {
    (void)UIRechargeHeroItem::Shipped();
    RegisterBoundWithHints<UIRechargeHeroDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIRechargeHeroDialog::InitUI() { eng::Logger::Write(eng::LogType::Log, "UIRechargeHeroDialog InitUI."); }

}  // namespace wendle
