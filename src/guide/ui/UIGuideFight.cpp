// The fight guide's step dialog.
#include "guide/ui/UIGuideFight.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIGuideFight::RegisterClass();
    return true;
}();

}  // namespace

void UIGuideFight::RegisterClass() { DialogRegistry::Register<UIGuideFight, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
