// The daily sign-in's arrival pop-up.
#include "hall/UIDailySignDialog.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIDailySignDialog::RegisterClass();
    return true;
}();

}  // namespace

void UIDailySignDialog::RegisterClass() { DialogRegistry::Register<UIDailySignDialog, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
