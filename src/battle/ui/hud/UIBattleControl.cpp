// The control screen of an ordinary battle.
#include "battle/ui/hud/UIBattleControl.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleControl::RegisterClass();
    return true;
}();

}  // namespace

void UIBattleControl::RegisterClass() { DialogRegistry::Register<UIBattleControl, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
