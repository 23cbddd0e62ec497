// The registration of the player screens' dialogs: stores, passes, quests, rankings, trigger gifts, mail.
#include "player/ui/PlayerDialogs.h"

#include "player/ui/commander/UITimedCommanderStoreDialog.h"
#include "player/ui/mail/UIHallMail.h"
#include "player/ui/mail/UIShareLogDialog.h"
#include "player/ui/pass/UIEquipPass.h"
#include "player/ui/pass/UIHeroBattlePass.h"
#include "player/ui/pass/UIOperationYRPass.h"
#include "player/ui/quest/UIQuestDialog.h"
#include "player/ui/rank/UIRank.h"
#include "player/ui/trigger/UIPopTriggerGift.h"
#include "player/ui/trigger/UITriggerGift.h"
#include "player/ui/trigger/UITriggerPlot.h"
#include "player/ui/UIHeroPacksStoreDialog.h"
#include "player/ui/UIMultiPayDialog.h"
#include "player/ui/UIStore.h"

namespace wendle {

void RegisterPlayerDialogs() {
    // Each screen family adds its classes' RegisterClass() calls here, in a block of its own.

    // The base store.
    UIStore::RegisterClass();

    // The exchange stores' quantity purchase.
    UIMultiPayDialog::RegisterClass();
    UIHeroPacksStoreDialog::RegisterClass();

    // The pass dialogs.
    UIEquipPass::RegisterClass();
    UIHeroBattlePass::RegisterClass();
    UIOperationYRPass::RegisterClass();

    // The quest dialog and its chapter card.
    UIQuestDialog::RegisterClass();

    // The ranking dialog with its rows and the player card.
    UIRank::RegisterClass();

    // The trigger gifts and the story plots.
    UIPopTriggerGift::RegisterClass();
    UITriggerGift::RegisterClass();
    UITriggerPlot::RegisterClass();

    // The mail dialog with its battle reports.
    UIHallMail::RegisterClass();
    UIShareLogDialog::RegisterClass();

    // The timed commander event: its stores, the card conversion and the card dismantling.
    UITimedCommanderStoreDialog::RegisterClass();
}

}  // namespace wendle
