// The charge-list entry: its two forms and its press.
#include "ui/shared/UIChargeItem.h"

#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/StoreMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle {
namespace {

// The layout fields, so the lists' entry template can be laid out and copied.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIChargeItem;
    // Built apart from the list below so that it can be marked optional: a layout without a bonus
    // text still fits this type.
    eng::UiField jxzl = ComponentRef<T, eng::Text>(
        "_txtJXZL", "Text", [](const T& t) { return t._txtJXZL.get(); }, [](T& t, eng::Text* x) { t._txtJXZL = x; });
    jxzl.optional = true;
    table.Register<T>(
        "UIChargeItem",
        {ComponentRef<T, eng::Button>(
             "_btnBg", "Button", [](const T& t) { return t._btnBg.get(); }, [](T& t, eng::Button* b) { t._btnBg = b; }),
         ComponentRef<T, eng::Image>(
             "_imgIcon", "Image", [](const T& t) { return t._imgIcon.get(); },
             [](T& t, eng::Image* i) { t._imgIcon = i; }),
         ObjectRef<T>(
             "_goBest", [](const T& t) { return t._goBest.get(); }, [](T& t, eng::SceneObject* o) { t._goBest = o; }),
         std::move(jxzl),
         ObjectRef<T>(
             "_goNormal", [](const T& t) { return t._goNormal.get(); },
             [](T& t, eng::SceneObject* o) { t._goNormal = o; }),
         ComponentRef<T, eng::Text>(
             "_txtAmount", "Text", [](const T& t) { return t._txtAmount.get(); },
             [](T& t, eng::Text* x) { t._txtAmount = x; }),
         ObjectRef<T>(
             "_goTicket", [](const T& t) { return t._goTicket.get(); },
             [](T& t, eng::SceneObject* o) { t._goTicket = o; }),
         ComponentRef<T, eng::Text>(
             "_txtTicket", "Text", [](const T& t) { return t._txtTicket.get(); },
             [](T& t, eng::Text* x) { t._txtTicket = x; })});
}

[[maybe_unused]] const bool kShipped = [] {
    // Runs during static initialisation and hands over only the function's address; the table is
    // filled when that function is called with one.
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

void SetActive(eng::SceneObject* o, bool on) {
    // Skips a missing object and one already in the wanted state, so refilling a list does not
    // toggle entries needlessly.
    if (o && o->ActiveSelf() != on) {
        o->SetActive(on);
    }
}

}  // namespace

void UIChargeItem::Start() {
    if (eng::Button* b = _btnBg.get()) {
        // Clears the button first so that this handler is its only listener and one press starts
        // one purchase.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIChargeItem::_OnClick));
    }
}

void UIChargeItem::SetShowData(const std::shared_ptr<ChargeData>& data) {
    // Cleared before the early return, so even a null pack ends the exchange and a press can no
    // longer buy it.
    _excData = nullptr;
    // Packs are compared by pointer: a new object with equal contents is drawn again. The exchange
    // overload resets `_data`, so a pack returning after an exchange is always redrawn.
    if (!data || data == _data) {
        return;
    }
    _data = data;
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _data->Icon, _data->IconRoot, true, 1);
    SetBest(_data->JXZLCnt > 0);
    if (eng::Text* t = _txtJXZL.get()) {
        t->SetText(std::to_string(_data->JXZLCnt));
    }
    SetActive(_goTicket.get(), false);
    SetActive(_goNormal.get(), true);
    if (eng::Text* t = _txtAmount.get()) {
        t->SetText(ChargeMgrPort::Current()->CurrType() + " " + _data->ShowPrice);
    }
}

void UIChargeItem::SetShowData(const std::shared_ptr<TicketExchangeData>& data) {
    // Dropping the pack keeps at most one of the two pointers set, which `_OnClick` relies on. A
    // null exchange leaves both null: the old picture stays, but a press does nothing.
    _data = nullptr;
    _excData = data;
    if (!_excData) {
        return;
    }
    // The same widget may have shown a pack with a bonus before, so the marker has to be switched
    // off here.
    SetBest(false);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), _excData->Icon, _excData->IconRoot, true, 1);
    SetActive(_goNormal.get(), false);
    SetActive(_goTicket.get(), true);
    Global::SetTextContent(_txtTicket.get(), EType::TYPE_TICKET, _excData->CostCnt, true, "N0");
}

void UIChargeItem::SetBest(bool best) { SetActive(_goBest.get(), best); }

// Grows the list and never shrinks it. With an empty list and a count of 3, the template goes in
// first and two copies follow; with a count of 0 the template is still added, so the caller can
// hide it.
void EnsureChargeItems(std::vector<eng::Ref<UIChargeItem>>& items, UIChargeItem* tmpl, size_t count) {
    if (!tmpl) {
        return;
    }
    if (items.empty() || items.front().get() != tmpl) {
        items.insert(items.begin(), eng::Ref<UIChargeItem>(tmpl));
    }
    while (items.size() < count) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), tmpl->GameObject().transform().parent());
        UIChargeItem* item = copy ? copy->GetComponent<UIChargeItem>() : nullptr;
        // Without this exit a failed copy would leave the size unchanged and the loop would never
        // end. Callers may therefore get fewer widgets than they asked for.
        if (!item) {
            return;
        }
        items.emplace_back(item);
    }
}

void SetChargeItemActive(UIChargeItem& item, bool shown) { SetActive(&item.GameObject(), shown); }

// The pack is tested first, then the exchange; an entry holding neither ignores the press. An
// exchange buys one unit if the bag covers its cost, otherwise the payment switch chooses between
// the ticket purchase dialog and an error message.
void UIChargeItem::_OnClick() {
    if (_data) {
        ChargeMgrPort::Current()->ReqCreateChargeOrder(_data->ProductId);
    } else if (_excData) {
        if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_TICKET, _excData->CostCnt, 0)) {
            StoreMgrPort::Current()->ReqShopPurchase(_excData->ShopId, EStoreBuyType::ExchangeTicket, 1);
        } else if (ChargeMgrPort::Current()->TagOpenPay()) {
            UIPopupDialog::ShowBuyTicket(nullptr);
        } else {
            UIPopupMessage::Show(Localization::GetText("recharge_text_4"), EMessageTipsStyle::ERROR);
        }
    }
}

}  // namespace wendle
