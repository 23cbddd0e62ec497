// The deploy dialog of the defence-layout editor.
#include "battle/ui/deploy/UIBattleDeploy.h"

#include <utility>

#include "hall/OpenDialogRoutine.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIBattleDeploy::RegisterClass();
    return true;
}();

}  // namespace

void UIBattleDeploy::RegisterClass() { DialogRegistry::Register<UIBattleDeploy, CGameUI>(kResKey, true, {}); }

eng::Routine UIBattleDeploy::ShowBattleDeploy(std::shared_ptr<CJsonPlayer> record) {
    return OpenDialogRoutine<UIBattleDeploy>(std::make_shared<UIContex>(std::move(record)), false);
}

}  // namespace wendle
