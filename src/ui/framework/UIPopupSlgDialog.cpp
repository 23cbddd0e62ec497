// The world map's confirmation dialog.
#include "ui/framework/UIPopupSlgDialog.h"

#include "ui/framework/ConfirmationDialogImpl.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupSlgDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupSlgDialog::RegisterClass() {
    DialogRegistry::Register<UIPopupSlgDialog, CGameUI>(kResKey, true, eng::WidgetTable(WidgetNames()));
}

template class ConfirmationDialog<UIPopupSlgDialog>;

}  // namespace wendle
