// The training slot's cooldown clearing dialog.
#include "heroes/ui/drill/UIHeroSlotClear.h"

#include <string>
#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// The clearing price, or null when none is configured.
const std::vector<JCItemData>* Price() {
    // A non-null result has at least one item, which is what lets the callers use front() without
    // a check. It points into the config table.
    const auto normal = JCNormal::Instance();
    return normal && !normal->normal.heroTrainingSeatCDSpend.empty() ? &normal->normal.heroTrainingSeatCDSpend
                                                                     : nullptr;
}

}  // namespace

const BindTable<UIHeroSlotClear>& UIHeroSlotClear::Bindings() {
    // The widget list comes from the template in the header, so a name changed there changes for
    // each dialog that uses it.
    static const BindTable<UIHeroSlotClear> table = SlotBindings<UIHeroSlotClear>();
    return table;
}

void UIHeroSlotClear::RegisterClass() {
    DialogRegistry::RegisterBound<UIHeroSlotClear, CGameUI>(kResKey, true, Bindings());
}

void UIHeroSlotClear::ShowPrice(eng::Text* count, eng::Image* picture, const JCItemData& item) {
    // A plain number: the price reads 1500, not 1,500 or 1.5k.
    widget_show::SetText(count, std::to_string(item.number));
    // The picture may be absent; the number is still written then.
    if (picture) {
        ImageRefHelperExt::SetSpriteFromReward(picture, item);
    }
}

void UIHeroSlotClear::OnUIEnable() {
    // Prevents a doubled handler, which would show the success tip twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::ClearTrainCdSuccess>(
        [this](const EventSender&, const CEvent::ClearTrainCdSuccess&) { OnClearTrainCdSuccess(); });
    InitConfig();
    InitUI();
}

void UIHeroSlotClear::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHeroSlotClear::InitUI() {
    const std::vector<JCItemData>* price = Price();
    // With nothing to charge there is no offer to show, so the dialog closes itself during its own
    // enable.
    if (!price) {
        Close();
        return;
    }
    ShowPrice(_txtCount.get(), _imgCost.get(), price->front());
}

void UIHeroSlotClear::OnClickConfirm() {
    // Looked up again at the click, so the amount checked comes from the table and not from the
    // drawn text.
    const std::vector<JCItemData>* price = Price();
    if (!price) {
        return;
    }
    // When the item is short, only the tip appears: no request is sent and the dialog stays open
    // for another try.
    if (!BagMgr::Instance()->CheckResEnough(&price->front())) {
        UIPopupTips::ShowLocalized("error_tips_1037");
        return;
    }
    // The slot is read at the time of the click, so ClickingSlot must not change while the dialog
    // is open.
    HeroMgr::Instance()->ReqClearTrainCd(HeroMgr::Instance()->ClickingSlot());
}

// Confirming leaves the dialog open; it closes here, once the success event has arrived.
void UIHeroSlotClear::OnClearTrainCdSuccess() {
    UIPopupTips::ShowLocalized("hero_training_41");
    Close();
}

}  // namespace wendle
