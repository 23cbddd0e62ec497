// The result screen of a base-defence battle.
#include "battle/ui/results/UIDefenseEnd.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIDefenseEnd::RegisterClass();
    return true;
}();

}  // namespace

void UIDefenseEnd::RegisterClass() { DialogRegistry::Register<UIDefenseEnd, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
