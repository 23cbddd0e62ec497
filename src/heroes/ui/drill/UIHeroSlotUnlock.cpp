// The training slot's unlocking dialog.
#include "heroes/ui/drill/UIHeroSlotUnlock.h"

#include "base/BagMgr.h"
#include "config/tables/JCHeroTrainingSet.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/drill/UIHeroSlotClear.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The table is a function-local static, so UIHeroSlotClear::SlotBindings runs for this class on
// the first call and the returned reference stays valid afterwards.
const BindTable<UIHeroSlotUnlock>& UIHeroSlotUnlock::Bindings() {
    static const BindTable<UIHeroSlotUnlock> table = UIHeroSlotClear::SlotBindings<UIHeroSlotUnlock>();
    return table;
}

void UIHeroSlotUnlock::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroSlotUnlock, CGameUI>(kResKey, true, Bindings());
}

// Handlers of this object are dropped before the new one is added, so a repeated enable cannot
// leave two of them and show the success tip twice. InitConfig has to run before InitUI, which
// reads the row it stores.
void UIHeroSlotUnlock::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::UnlockTrainingSetSuccess>(
        [this](const EventSender&, const CEvent::UnlockTrainingSetSuccess&) { OnUnlockTrainingSetSuccess(); });
    InitConfig();
    InitUI();
}

void UIHeroSlotUnlock::OnUIDisable() { CEventManager::UnregEventHandler(this); }

// The row is looked up again on each enable, because ClickingSlot can name another slot the next
// time the dialog opens.
void UIHeroSlotUnlock::InitConfig() {
    _config = HeroMgr::Instance()->GetTrainingSetData(static_cast<int32_t>(HeroMgr::Instance()->ClickingSlot()));
}

void UIHeroSlotUnlock::InitUI() {
    if (!_config) {
        Close();
        return;
    }
    // A row with an empty price list leaves both price widgets as they were; front() on an empty
    // vector would be undefined.
    if (!_config->unlock2.empty()) {
        UIHeroSlotClear::ShowPrice(_txtCount.get(), _imgCost.get(), _config->unlock2.front());
    }
}

void UIHeroSlotUnlock::OnClickConfirm() {
    if (!_config) {
        return;
    }
    // The whole list is the price, though only its first item is shown.
    if (!BagMgr::Instance()->CheckResEnough(&_config->unlock2, BagMgr::ShowPopAction{})) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    // The dialog stays open after the request; it closes when UnlockTrainingSetSuccess arrives.
    HeroMgr::Instance()->ReqUnlockTrainingSet(_config->ID);
}

void UIHeroSlotUnlock::OnUnlockTrainingSetSuccess() {
    UIPopupTips::ShowLocalized("hero_training_40");
    Close();
}

}  // namespace wendle
