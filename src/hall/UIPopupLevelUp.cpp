// The pop-up of a player level reached.
#include "hall/UIPopupLevelUp.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupLevelUp::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupLevelUp::RegisterClass() { DialogRegistry::Register<UIPopupLevelUp, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
