// The pop-up that asks the player to rate the game.
#include "ui/flow/UIPopupRate.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIPopupRate::RegisterClass();
    return true;
}();

}  // namespace

void UIPopupRate::RegisterClass() { DialogRegistry::Register<UIPopupRate, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
