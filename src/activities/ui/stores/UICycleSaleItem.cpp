// One pack row of the cycle sale: its number, prices, rewards and buy button.
#include "activities/ui/stores/UICycleSaleItem.h"

#include <string>

#include "activities/ui/stores/CycleSaleCore.h"
#include "activities/ui/stores/UICycleSaleItemSmall.h"
#include "app/Global.h"
#include "app/platform/PlatformBridge.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using T = UICycleSaleItem;

// Fills one pack row and runs its buy button. SetConfig keeps the pack and its index and writes
// the texts and reward cells. SetButton stores the state that OnBtnBuy reads later, so a click is
// judged by the state last set. A click in the NextTomorrow state first looks at the pack before
// this one through GetShopVar, and a failed cooldown or credit check ends the click before a
// request goes out.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICycleSaleItem",
        {MemberComponentRef<eng::Text, &T::_txtNumber>("_txtNumber", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPriceORCount>("_txtPriceORCount", "Text"),
         MemberComponentRef<eng::Text, &T::_txtPriceSaleCount>("_txtPriceSaleCount", "Text"),
         MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
         MemberComponentRef<eng::Text, &T::_txtBuy>("_txtBuy", "Text"), MemberObjectRef<&T::_goLayout>("_goLayout"),
         MemberComponentRef<UICycleSaleItemSmall, &T::_cycleSaleItemSmall>("_cycleSaleItemSmall",
                                                                           "UICycleSaleItemSmall"),
         MemberComponentRef<eng::Image, &T::_imgFlag>("_imgFlag", "Image"),
         MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image")});
}

// Runs during static initialisation. The call to the cell's Shipped makes this file depend on the
// cell's, so the cell's registration is linked in wherever the row's is.
const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return UICycleSaleItemSmall::Shipped();
}();

}  // namespace

bool UICycleSaleItem::Shipped() { return kShipped; }

void UICycleSaleItem::Awake() {
    // The cell placed in the layout serves only as the template for the copies made in SetConfig,
    // so it is hidden itself.
    if (UICycleSaleItemSmall* cell = _cycleSaleItemSmall.get()) {
        cell->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btnBuy.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICycleSaleItem::OnBtnBuy));
    }
}

std::shared_ptr<CJsonVar> UICycleSaleItem::GetShopVar(int32_t idx) {
    const auto packs = StoreMgr::Instance()->GetLocalShopDataByGroup(CycleSaleCore::kPackGroup);
    // Turns away a missing list, an index outside it and an empty slot. The sign is tested before
    // the cast because -1 would become a huge size_t. OnBtnBuy relies on this: row 0 asks for
    // index -1 and gets null.
    if (!packs || idx < 0 || static_cast<size_t>(idx) >= packs->size() || !(*packs)[static_cast<size_t>(idx)]) {
        return nullptr;
    }
    return StoreMgr::Instance()->GetShopVar((*packs)[static_cast<size_t>(idx)]->id);
}

void UICycleSaleItem::SetConfig(std::shared_ptr<JCShopData> data, int32_t index) {
    _config = std::move(data);
    _index = index;
    // A null pack is stored but leaves the texts and cells as they were; OnBtnBuy then returns at
    // once.
    if (!_config) {
        return;
    }
    if (eng::Text* t = _txtPriceORCount.get()) {
        t->SetText(std::to_string(_config->cost.number));
    }
    if (eng::Text* t = _txtPriceSaleCount.get()) {
        t->SetText(std::to_string(_config->discount_price));
    }
    if (eng::Text* t = _txtNumber.get()) {
        // The number shown is derived from the shop id: id 101 gives 1, id 112 gives 12.
        t->SetText(std::to_string(_config->id - 100));
    }
    UICycleSaleItemSmall* tmpl = _cycleSaleItemSmall.get();
    eng::SceneObject* layout = _goLayout.get();
    for (const JCItemData& reward : _config->rewards) {
        if (!tmpl || !layout) {
            break;
        }
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &layout->transform());
        UICycleSaleItemSmall* cell = copy ? copy->GetComponent<UICycleSaleItemSmall>() : nullptr;
        if (cell) {
            // The template is hidden in Awake, so each copy is switched on explicitly.
            copy->SetActive(true);
            cell->SetConfig(reward);
        }
    }
}

void UICycleSaleItem::SetButton(int32_t type) {
    // Stored before the switch, so a value without a case is remembered too, although it changes
    // no widget.
    _clickType = type;
    eng::Button* btn = _btnBuy.get();
    eng::Text* caption = _txtBuy.get();
    switch (type) {
        case Next:
            if (btn) {
                btn->GameObject().SetActive(true);
                btn->SetInteractable(true);
            }
            if (caption) {
                caption->SetText(Localization::GetText("btn_buy"));
            }
            OnGray(false);
            break;
        case Later:
            if (btn) {
                btn->GameObject().SetActive(false);
                btn->SetInteractable(false);
            }
            OnGray(true);
            break;
        case Bought:
            if (btn) {
                btn->GameObject().SetActive(true);
                btn->SetInteractable(false);
            }
            if (caption) {
                caption->SetText(Localization::GetText("continue_purchase_already_buy"));
            }
            OnGray(true);
            break;
        // Shows the same caption as Next. The difference lies in OnBtnBuy, which tests the stored
        // state and may answer the click with the cooldown tip.
        case NextTomorrow:
            if (btn) {
                btn->GameObject().SetActive(true);
            }
            if (caption) {
                caption->SetText(Localization::GetText("btn_buy"));
            }
            OnGray(false);
            break;
        default:
            break;
    }
}

void UICycleSaleItem::OnBtnBuy() {
    if (!_config) {
        return;
    }
    if (_clickType == NextTomorrow) {
        const std::shared_ptr<CJsonVar> previous = GetShopVar(_index - 1);
        // With _index 3 this tests the variable of pack 2. If CheckLastTime turns down its
        // last_time, the tip shows the time left until the next day and nothing is bought. A null
        // variable, as for row 0, skips the wait and goes on to the credit check.
        if (previous && !CycleSaleCore::CheckLastTime(previous->last_time)) {
            UIPopupTips::Show(Localization::GetText("cooldown_coundown") + Utility::ToDHM(Utility::ToNextDay()));
            return;
        }
    }
    if (!Global::EnoughCredit(*_config)) {
        return;
    }
    StoreMgr::Instance()->ReqShopPurchase(_config->id, EStoreBuyType::Unknown, 1);
    // Sent for each click that passes the checks; the outcome of the purchase request is not
    // looked at first.
    PlatformBridge::Instance()->SetEvent(
        "buyZXTH", std::vector<std::pair<std::string, std::string>>{{"shopId", std::to_string(_config->id)}});
}

}  // namespace wendle
