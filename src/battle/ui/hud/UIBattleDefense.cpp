// The screen over a base-defence battle.
#include "battle/ui/hud/UIBattleDefense.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleDefense::RegisterClass();
    return true;
}();

}  // namespace

void UIBattleDefense::RegisterClass() { DialogRegistry::Register<UIBattleDefense, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
