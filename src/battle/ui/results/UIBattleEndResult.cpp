// The result screen of a finished battle.
#include "battle/ui/results/UIBattleEndResult.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleEndResult::RegisterClass();
    return true;
}();

}  // namespace

void UIBattleEndResult::RegisterClass() { DialogRegistry::Register<UIBattleEndResult, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
