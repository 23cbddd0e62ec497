// The header shown while the player looks at another player's base.
#include "hall/UIVisitPlayer.h"

#include <utility>

#include "hall/OpenDialogRoutine.h"
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIVisitPlayer::RegisterClass();
    return true;
}();

}  // namespace

void UIVisitPlayer::RegisterClass() { DialogRegistry::Register<UIVisitPlayer, CGameUI>(kResKey, true, {}); }

eng::Routine UIVisitPlayer::ShowVisitPlayer(std::shared_ptr<CJsonPlayer> player) {
    co_await OpenDialogRoutine<UIVisitPlayer>(std::make_shared<UIContex>(std::move(player)), true);
    if (CUIManager::Current()) {
        co_await eng::NextFrame{};
    }
}

}  // namespace wendle
