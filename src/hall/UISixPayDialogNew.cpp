// The six-pay offer's arrival pop-up.
#include "hall/UISixPayDialogNew.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UISixPayDialogNew::RegisterClass();
    return true;
}();

}  // namespace

void UISixPayDialogNew::RegisterClass() { DialogRegistry::Register<UISixPayDialogNew, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
