// The alliance's window.
#include "hall/UIAlliance.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

// Enters the alliance window in the dialog registry during static initialization, since the
// constant's initializer calls RegisterClass.
[[maybe_unused]] const bool kRegistered = [] {
    UIAlliance::RegisterClass();
    return true;
}();

}  // namespace

void UIAlliance::RegisterClass() { DialogRegistry::Register<UIAlliance, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
