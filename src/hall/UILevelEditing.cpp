// The level editor's screen.
#include "hall/UILevelEditing.h"

#include <utility>

#include "hall/OpenDialogRoutine.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UILevelEditing::RegisterClass();
    return true;
}();

}  // namespace

void UILevelEditing::RegisterClass() { DialogRegistry::Register<UILevelEditing, CGameUI>(kResKey, true, {}); }

eng::Routine UILevelEditing::ShowUI(std::shared_ptr<CJsonPlayer> record) {
    return OpenDialogRoutine<UILevelEditing>(std::make_shared<UIContex>(std::move(record)), false);
}

}  // namespace wendle
