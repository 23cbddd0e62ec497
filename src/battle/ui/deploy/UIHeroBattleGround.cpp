// The hero-arena screen: line-up, ready and fight.
#include "battle/ui/deploy/UIHeroBattleGround.h"

#include <memory>

#include "hall/OpenDialogRoutine.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIHeroBattleGround::RegisterClass();
    return true;
}();

}  // namespace

void UIHeroBattleGround::RegisterClass() { DialogRegistry::Register<UIHeroBattleGround, CGameUI>(kResKey, true, {}); }

eng::Routine UIHeroBattleGround::OpenUI(EHeroBattleGroundType type) {
    return OpenDialogRoutine<UIHeroBattleGround>(std::make_shared<UIContex>(type), false);
}

}  // namespace wendle
