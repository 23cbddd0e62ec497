// The result screen of a hero-arena battle.
#include "battle/ui/results/UIHeroArenaResult.h"

#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIHeroArenaResult::RegisterClass();
    return true;
}();

}  // namespace

void UIHeroArenaResult::RegisterClass() { DialogRegistry::Register<UIHeroArenaResult, CGameUI>(kResKey, true, {}); }

}  // namespace wendle
