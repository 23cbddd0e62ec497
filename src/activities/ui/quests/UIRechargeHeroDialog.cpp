// The recharge hero dialog: its widgets, its two buttons and its log line.
#include "activities/ui/quests/UIRechargeHeroDialog.h"

#include "activities/ui/quests/UIRechargeHeroItem.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets, each named once, with the one row its layout shows.
const BindTable<UIRechargeHeroDialog>& UIRechargeHeroDialog::Bindings() {
    static const BindTable<UIRechargeHeroDialog> table = [] {
        using U = UIRechargeHeroDialog;
        BindTable<U> rows = {
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
        };
        rows.emplace_back(eng::WidgetRow{"UIRechargeHeroItem", eng::WidgetKind::Registered, "UIRechargeHeroItem"});
        return rows;
    }();
    return table;
}

void UIRechargeHeroDialog::RegisterClass() {
    (void)UIRechargeHeroItem::Shipped();
    DialogRegistry::RegisterBound<UIRechargeHeroDialog, CGameUI>(kResKey, true, Bindings());
}

void UIRechargeHeroDialog::InitUI() { eng::Logger::Write(eng::LogType::Log, "UIRechargeHeroDialog InitUI."); }

}  // namespace wendle
