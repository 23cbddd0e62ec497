// The cross-server arena's edition of the arena screen.
#include "battle/ui/modes/UIArenaGlobalDialog.h"

#include "engine/core/GlobalState.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Supplies the cross-server values that drive the shared arena screen, and keeps track of the open
// dialog. Loading the program runs RegisterClass through this constant, which builds the widget
// and layout tables from kEdition and hands them to the registry. Awake then stores the dialog in
// a global slot, Instance reads that slot, and OnDestroy empties it.
[[maybe_unused]] const bool kRegistered = [] {
    UIArenaGlobalDialog::RegisterClass();
    return true;
}();

struct OpenSlot {
    eng::Ref<UIArenaGlobalDialog> instance;  ///< the open dialog
};

}  // namespace

// Every value is a constant expression, so this is filled before kRegistered reads it during
// start-up, although it stands further down. A value computed at run time would still be zero
// then.
const ArenaEdition UIArenaGlobalDialog::kEdition{
    .group = 20003,  // `EBattleGroupType.BattleGroupStraddleArena`
    .rankType = 6,   // `ERankType.RANK_TYPE_BATTLE_ARENA`
    .redDot = 10013,
    .playerDataType = 5,  // `EPlayerDataType.PLAYER_DATA_ARENA`
    .title = "act_title31",
    .countdown = &Utility::ToDayHourMin,
    .infoTitle = "pk2_t1",
    .infoText = "pk2_t4",
    .infoTextTakesXX = true,
    .cellName = "UIArenaGlobalPKItem",
    .dialog = "UIArenaGlobalDialog",
};

// A dialog that is disposed but still in the slot counts as closed, so callers get null for it.
UIArenaGlobalDialog* UIArenaGlobalDialog::Instance() {
    UIArenaGlobalDialog* ui = eng::Global<OpenSlot>().instance.get();
    return ui && !ui->disposed() ? ui : nullptr;
}

void UIArenaGlobalDialog::RegisterClass() {
    // The registry keeps the tables it binds and lays out from: one copy for this edition, made once.
    static const BindTable<UIArenaGlobalDialog> table = [] {
        // The shared bindings name the base class as owner; the range constructor converts them
        // one by one to this class.
        const BindTable<UIArenaDialogBase> shared = Bindings(kEdition);
        return BindTable<UIArenaGlobalDialog>(shared.begin(), shared.end());
    }();
    static const LayoutHintTable hints = LayoutHints(kEdition);
    RegisterBoundWithHints<UIArenaGlobalDialog, CGameUI>(kResKey, true, table, hints);
}

void UIArenaGlobalDialog::Awake() {
    // The slot is set first, so code run by the shared Awake can already find the dialog through
    // Instance.
    eng::Global<OpenSlot>().instance = this;
    UIArenaDialogBase::Awake();
}

void UIArenaGlobalDialog::OnDestroy() {
    UIArenaDialogBase::OnDestroy();
    // If a second dialog has taken the slot meanwhile, the older one's end must not clear it.
    if (eng::Global<OpenSlot>().instance.get() == this) {
        eng::Global<OpenSlot>().instance = nullptr;
    }
}

}  // namespace wendle
