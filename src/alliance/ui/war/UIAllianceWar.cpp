// The alliance war's window.
#include "alliance/ui/war/UIAllianceWar.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIAllianceWar::RegisterClass();
    return true;
}();

}  // namespace

void UIAllianceWar::RegisterClass() { DialogRegistry::Register<UIAllianceWar, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
