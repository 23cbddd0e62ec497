// The first-pay offer's arrival pop-up.
#include "hall/UIFirstPayDialog.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIFirstPayDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIFirstPayDialog::RegisterClass() { DialogRegistry::Register<UIFirstPayDialog, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
