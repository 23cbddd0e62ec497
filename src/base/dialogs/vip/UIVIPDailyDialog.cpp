// The VIP daily resources dialog: its rules, its table with the title, close and return buttons, and its showing.
#include "base/dialogs/vip/UIVIPDailyDialog.h"

#include <utility>

#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Registers the dialog with the registry during static initialisation and adapts the shared
// VipDailyScreen base to it. The constructor fixes the base's rules, and Bindings joins the base's
// widget rows with this dialog's own title and buttons. Awake lets the base finish before it
// writes the title, and each enable hands over to the base's ShowDaily.
[[maybe_unused]] const bool kRegistered = [] {
    UIVIPDailyDialog::RegisterClass();
    return true;
}();

}  // namespace

UIVIPDailyDialog::UIVIPDailyDialog()
    : VipDailyScreen(VipDailyRules{.announcesReward = false,
                                   .logsEmptyClaim = true,
                                   .logsCoinWithoutPlayer = true,
                                   .storeWaits = false,
                                   .roundsToNearest = false}) {}

const BindTable<UIVIPDailyDialog>& UIVIPDailyDialog::Bindings() {
    // Built at the first call, so it is ready even when registration asks for it during static
    // initialisation; the returned reference stays valid afterwards.
    static const BindTable<UIVIPDailyDialog> table = [] {
        using U = UIVIPDailyDialog;
        BindTable<U> rows{Bind::Text("txtTitle", &U::txtTitle_)};
        for (auto& row : Rows()) {
            rows.emplace_back(std::move(row));
        }
        rows.push_back(Bind::OnClick("btnClose", &U::CloseAbsolute));
        rows.push_back(Bind::OnClick("btnReturn", &U::Back));
        return rows;
    }();
    return table;
}

void UIVIPDailyDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIVIPDailyDialog, CGameUI>(kResKey, true, Bindings());
}

void UIVIPDailyDialog::Awake() {
    VipDailyScreen::Awake();
    ShowTitle();
}

void UIVIPDailyDialog::ShowTitle() {
    // A title that is not bound is skipped without an error.
    if (eng::Text* title = txtTitle_.get()) {
        title->SetText(Localization::GetText("vip_gifttitle"));
        widget_show::SetShown(title, true);
    }
}

void UIVIPDailyDialog::OnUIEnable() { ShowDaily(); }

}  // namespace wendle
