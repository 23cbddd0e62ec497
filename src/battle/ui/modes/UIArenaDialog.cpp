// The zone arena's edition of the arena screen.
#include "battle/ui/modes/UIArenaDialog.h"

#include "engine/core/GlobalState.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIArenaDialog::RegisterClass();
    return true;
}();

struct OpenSlot {
    eng::Ref<UIArenaDialog> instance;  ///< the open dialog
};

}  // namespace

const ArenaEdition UIArenaDialog::kEdition{
    .group = 20002,  // `EBattleGroupType.BattleGroupArena`
    .rankType = 5,   // `ERankType.RANK_TYPE_BATTLE_ZONE_ARENA`
    .redDot = 10012,
    .playerDataType = 4,  // `EPlayerDataType.PLAYER_DATA_ZONE_ARENA`
    .title = "act_title7",
    .countdown = &Utility::ToDHM,
    .infoTitle = "pk_t0",
    .infoText = "pk_t32",
    .infoTextTakesXX = false,
    .cellName = "UIArenaPKItem",
    .dialog = "UIArenaDialog",
};

UIArenaDialog* UIArenaDialog::Instance() {
    UIArenaDialog* ui = eng::Global<OpenSlot>().instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIArenaDialog::RegisterClass() {
    // The registry keeps the tables it binds and lays out from: one copy for this edition, made once.
    static const BindTable<UIArenaDialog> table = [] {
        const BindTable<UIArenaDialogBase> shared = Bindings(kEdition);
        return BindTable<UIArenaDialog>(shared.begin(), shared.end());
    }();
    static const LayoutHintTable hints = LayoutHints(kEdition);
    RegisterBoundWithHints<UIArenaDialog, CGameUI>(kResKey, true, table, hints);
}

void UIArenaDialog::Awake() {
    eng::Global<OpenSlot>().instance = this;
    UIArenaDialogBase::Awake();
}

void UIArenaDialog::OnDestroy() {
    UIArenaDialogBase::OnDestroy();
    if (eng::Global<OpenSlot>().instance.get() == this) {
        eng::Global<OpenSlot>().instance = nullptr;
    }
}

}  // namespace wendle
