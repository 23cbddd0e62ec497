// The shared confirmation dialog.
#include "ui/framework/UIPopupDialog.h"

#include "ui/framework/ConfirmationDialogImpl.h"

namespace wendle {
namespace {

// Registers the confirmation dialog during static initialization and instantiates its shared
// template code here, where the header's extern declaration expects to find it.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupDialog, CGameUI>(kResKey, true, Bindings());
}

template class ConfirmationDialog<UIPopupDialog>;

}  // namespace wendle
