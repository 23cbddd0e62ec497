// The screen over a battle playback.
#include "battle/ui/hud/UIBattleReplay.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleReplay::RegisterClass();
    return true;
}();

}  // namespace

void UIBattleReplay::RegisterClass() { DialogRegistry::Register<UIBattleReplay, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
