// The world map's confirmation dialog.
#include "ui/framework/UIPopupSlgDialog.h"

#include "ui/framework/ConfirmationDialogImpl.h"

namespace wendle {
namespace {

// Exists only for its initializer, which registers the dialog during static initialization.
[[maybe_unused]] const bool kRegistered = [] {
    UIPopupSlgDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupSlgDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIPopupSlgDialog, CGameUI>(kResKey, true, Bindings());
}

// Pairs with the header's `extern template`; without this single instantiation, users of the
// base's members could fail to link.
template class ConfirmationDialog<UIPopupSlgDialog>;

}  // namespace wendle
