// The backpack information panel: which description shows, the action table and its actions.
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"

#include <algorithm>
#include <vector>

#include "app/ports/StoreMgrPort.h"
#include "base/dialogs/backpack/UICardDescPopCom.h"
#include "base/dialogs/backpack/UIEquipDescPopCom.h"
#include "base/dialogs/backpack/UIPopUpChoiceProp.h"
#include "base/dialogs/backpack/UIPopUpUseProp.h"
#include "base/dialogs/backpack/UIPropDescPopCom.h"
#include "base/dialogs/backpack/UIPropsBagItem.h"
#include "base/dialogs/backpack/UIUseResCard.h"
#include "base/dialogs/backpack/UIUseSpeedCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Describes the chosen backpack entry in one of three description panels and offers at most one
// action, for item stacks alone. ShowItemInfo keeps the entry and the stack found for it, and a
// later click works on that kept stack, so it does nothing until an item has been shown. The
// button's title and the click both rely on ActionOf, which keeps them in step for an unchanged
// stack. An action then either sends a request through a manager or opens a dialog that receives
// its data in the context.
enum Action : int32_t { kNone = 0, kCompose, kUse, kOpen, kResCard, kSpeedCard, kGift };

void RegisterType(eng::UiTypeTable& table) {
    using T = UIBackpackItemInfoCom;
    table.Register<T>(
        "UIBackpackItemInfoCom",
        {eng::fields::MemberComponentRef<UIPropDescPopCom, &T::_propDescPopCom>("_propDescPopCom", "UIPropDescPopCom"),
         eng::fields::MemberComponentRef<UIEquipDescPopCom, &T::_equipDescPopCom>("_equipDescPopCom",
                                                                                  "UIEquipDescPopCom"),
         eng::fields::MemberComponentRef<UICardDescPopCom, &T::_cardDescPopCom>("_cardDescPopCom", "UICardDescPopCom"),
         eng::fields::MemberComponentRef<eng::Button, &T::_btnAction>("_btnAction", "Button"),
         eng::fields::MemberComponentRef<eng::Text, &T::_txtBtnTitle>("_txtBtnTitle", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// The clamp is done on signed values before the cast, because a negative quality cast first would
// become a huge index. So -1 gives entry 0 and 9 gives entry 5.
std::string UIBackpackItemInfoCom::GetQualityBg(int32_t quality) {
    return QualityBg[static_cast<size_t>(std::clamp<int32_t>(quality, 0, static_cast<int32_t>(QualityBg.size()) - 1))];
}

// One listener serves all actions, as OnClickAction picks the action at the moment of the click.
void UIBackpackItemInfoCom::Awake() {
    if (eng::Button* b = _btnAction.get()) {
        b->onClick.AddListener([this] { OnClickAction(); });
    }
}

// The order of the tests is the priority: composing beats using, and using beats the bag type. A
// stack with a hero and a SyntheticNum of 10 is kCompose even when it holds 3, since ComposeHero
// checks the count. A usable stack of bag type Gift is kUse, not kGift.
int32_t UIBackpackItemInfoCom::ActionOf(PropData& stack) {
    if (stack.HeroID() >= 1 && stack.SyntheticNum() >= 2) {
        return kCompose;
    }
    if (stack.IsCanUse()) {
        return kUse;
    }
    switch (static_cast<ShowType>(stack.BagType())) {
        case ShowType::Book:
            return kOpen;
        case ShowType::ResCard:
            return kResCard;
        case ShowType::TimeSpeed:
            return kSpeedCard;
        case ShowType::Gift:
            return kGift;
        default:
            return kNone;
    }
}

void UIBackpackItemInfoCom::ShowItemInfo(const UIBackpackRowItemData& itemData) {
    _itemData = itemData;
    // Dropping the old stack keeps a click from acting on the previous item once equipment or a
    // card is shown. The panels and the button are hidden next, so each early return below leaves
    // nothing stale on view.
    _propData = nullptr;
    SetShown(_propDescPopCom.get(), false);
    SetShown(_equipDescPopCom.get(), false);
    SetShown(_cardDescPopCom.get(), false);
    SetShown(_btnAction.get(), false);
    if (itemData.IsEmpty()) {
        return;
    }
    if (itemData.equipData) {
        SetShown(_equipDescPopCom.get(), true);
        if (UIEquipDescPopCom* d = _equipDescPopCom.get()) {
            d->Show(itemData.equipData);
        }
        return;
    }
    if (itemData.cardData) {
        SetShown(_cardDescPopCom.get(), true);
        if (UICardDescPopCom* d = _cardDescPopCom.get()) {
            d->ShowCard(itemData.cardData);
        }
        return;
    }
    PropMgr* mgr = PropMgr::Instance();
    // The stack is fetched anew by id at each showing; with none found, the panel stays blank and
    // the button hidden.
    _propData = mgr ? mgr->GetPropData(itemData.propID) : nullptr;
    SetText(_txtBtnTitle.get(), {});
    if (!_propData) {
        return;
    }
    SetShown(_propDescPopCom.get(), true);
    if (UIPropDescPopCom* d = _propDescPopCom.get()) {
        d->Show(_propData);
    }
    const int32_t action = ActionOf(*_propData);
    if (action != kNone) {
        SetShown(_btnAction.get(), true);
        // Composing has a title of its own; the other five actions share one.
        SetText(_txtBtnTitle.get(), Localization::GetText(action == kCompose ? "wc_label3" : "btn_use"));
    }
}

// The kept entry is passed back in, so the gain is the fresh stack lookup and a newly derived
// action. A stack that is gone leaves the panel blank.
void UIBackpackItemInfoCom::Refresh() { ShowItemInfo(_itemData); }

void UIBackpackItemInfoCom::OnClickAction() {
    if (_itemData.IsEmpty() || !_propData) {
        return;
    }
    // The action is derived again from the stack's present state, not remembered from when the
    // button was drawn.
    switch (ActionOf(*_propData)) {
        case kCompose:
            ComposeHero();
            break;
        case kUse:
            UseProp();
            break;
        case kOpen:
            if (PropMgr* mgr = PropMgr::Instance()) {
                // The request takes a list, so the single stack is wrapped in one; it is named by
                // ID(), whereas UseProp sends PropID().
                mgr->ReqOpenGift(std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{_propData->ID()}));
            }
            break;
        case kResCard:
            OpenCard(true);
            break;
        case kSpeedCard:
            OpenCard(false);
            break;
        case kGift:
            UIPropsBagItem::OpenBanditReward(_propData->ID());
            break;
        default:
            break;
    }
}

// Needs a kept stack, which OnClickAction has checked. With a SyntheticNum of 10, a count of 7
// ends in the error message, while 10 goes on to the purchase request for the hero's composing
// entry in the shop.
void UIBackpackItemInfoCom::ComposeHero() {
    PropData& p = *_propData;
    if (p.Count() < p.SyntheticNum()) {
        UIPopupMessage::Show(Localization::GetText("not_enough_resource_tip"), EMessageTipsStyle::ERROR);
        return;
    }
    if (StoreMgr* store = StoreMgr::Instance()) {
        store->ReqShopPurchase(store->GetHeroComposedID(p.HeroID()), EStoreBuyType::Unknown, 1);
    }
}

void UIBackpackItemInfoCom::UseProp() {
    CUIManager* ui = CUIManager::Current();
    auto ctx = std::make_shared<UIContex>();
    // This type is tested before batch use, so it opens the choice dialog whatever IsCanBatchUse
    // says. Of the rest, a stack without batch use is requested at once with an amount of 1, and
    // the others open the use dialog.
    if (_propData->PropType() == 89) {
        ctx->customContex = _propData;
        if (ui) {
            ui->OpenUI<UIPopUpChoiceProp>(ctx, true);
        }
    } else if (!_propData->IsCanBatchUse()) {
        if (PropMgr* mgr = PropMgr::Instance()) {
            mgr->ReqUseProp(_propData->PropID(), 1, false, nullptr, nullptr);
        }
    } else {
        ctx->customContex = _propData;
        if (ui) {
            ui->OpenUI<UIPopUpUseProp>(ctx, true);
        }
    }
}

// Both card dialogs get an ItemIconData with the stack's two ids, not the stack itself as in
// UseProp; the flag decides just which dialog opens.
void UIBackpackItemInfoCom::OpenCard(bool resource) {
    auto card = std::make_shared<ItemIconData>();
    card->propID = _propData->PropID();
    card->onlyID = _propData->ID();
    auto ctx = std::make_shared<UIContex>();
    ctx->customContex = card;
    if (CUIManager* ui = CUIManager::Current()) {
        if (resource) {
            ui->OpenUI<UIUseResCard>(ctx, true);
        } else {
            ui->OpenUI<UIUseSpeedCard>(ctx, true);
        }
    }
}

}  // namespace wendle
