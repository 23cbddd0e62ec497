// One trigger-gift card.
#include "player/ui/trigger/UITriggerGiftCom.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/StoreMgr.h"
#include "player/TriggerGiftMgr.h"
#include "player/ui/trigger/UITriggerGiftRewardRow.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/ResItem.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

using T = UITriggerGiftCom;
using widget_show::SetShown;
using widget_show::SetText;

// Fills one offer card and runs its countdown and purchase. Show looks up the gift and its shop
// row by shop id, writes the texts and pictures, restarts a one-second timer and lays out the
// reward rows. A click on the buy button checks the bag and opens a confirmation, whose callback
// sends the purchase request. The flag _isClickedBuy links the two halves: while it is set, the
// end of the countdown or the disabling of the card closes the confirmation. InitBase has to run
// once before the button works.
const eng::Color kEnough(0, 1, 0, 1);
const eng::Color kShort(1, 0.1098f, 0.0156f, 1);

// The strings are the names a layout sets the references by. CardRows uses "_rewardTemp" as a key,
// so that name must stay the same in both places.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UITriggerGiftCom",
        {MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTime>("_txtTime", "Text"),
         MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTip>("_txtTip", "Text"),
         MemberComponentRef<eng::Text, &T::_txtTipLimit>("_txtTipLimit", "Text"),
         MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
         MemberComponentRef<eng::Image, &T::_imgCost>("_imgCost", "Image"),
         MemberComponentRef<eng::Image, &T::_imgBannar>("_imgBannar", "Image"),
         MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
         MemberObjectRef<&T::_rewardContent>("_rewardContent"), MemberObjectRef<&T::_rewardTemp>("_rewardTemp"),
         MemberObjectRef<&T::_goTime>("_goTime"), MemberObjectRef<&T::_goSale>("_goSale"),
         MemberComponentRef<ResItem, &T::_resItem>("_resItem", "ResItem")});
}

// The initialiser runs at static initialisation and hands the registration over without an
// explicit call; the bool itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// Sets `name` under `root` on `image`, refusing a name that would leave the folder.
void SetPicture(eng::Image* image, const std::string& name, const char* root) {
    if (!image) {
        return;
    }
    // A refused name returns before the sprite is touched, so the image keeps the picture it had.
    if (!eng::Files::SafeJoin(root, name).ok()) {
        eng::Logger::Write(eng::LogType::Error, "trigger gift: refused the picture name of an offer");
        return;
    }
    ImageRefHelperExt::SetSpriteDynamic(image, name, root);
}

}  // namespace

std::vector<eng::WidgetRow> UITriggerGiftCom::CardRows(const std::string& path, bool inactive) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // For a card at "goGiftTemp" this gives "goGiftTemp/goRewardTemp". The card's "_rewardTemp"
    // value and the rows added below share this path, which is how the reference finds its
    // template.
    const std::string temp = path + "/" + kRewardTemp;
    eng::WidgetRow card{path, K::Registered, "UITriggerGiftCom"};
    card.inactive = inactive;
    card.values = {{"_rewardTemp", V::String(temp)}};
    std::vector<eng::WidgetRow> rows{std::move(card)};
    for (eng::WidgetRow& row : UITriggerGiftRewardRow::RowsAt(temp, true)) {
        rows.push_back(std::move(row));
    }
    return rows;
}

void UITriggerGiftCom::InitBase() {
    if (_btnBuy) {
        // Without this, a second InitBase would add a second listener and one click would run
        // OnClickBuy twice.
        _btnBuy->onClick.RemoveAllListeners();
        _btnBuy->onClick.AddListener(eng::Delegate<void()>(this, &UITriggerGiftCom::OnClickBuy));
    }
    SetShown(_rewardTemp.get(), false);
}

void UITriggerGiftCom::Show(int32_t triggerID) {
    _giftData = TriggerGiftMgr::Instance()->GetGiftData(triggerID);
    _shopData = _giftData ? _giftData->GetShopData() : nullptr;
    if (!_giftData || !_shopData) {
        eng::Logger::Write(eng::LogType::Error,
                           "trigger gift: no offer or shop row for shop id " + std::to_string(triggerID));
        // The timer of the offer shown before must not go on ticking. One of the two pointers is
        // null here, so OnClickBuy does nothing until a later Show succeeds.
        StopTime();
        return;
    }
    SetText(_txtTitle.get(), _giftData->Name());
    const std::shared_ptr<JCItemData> credit = _giftData->CreditReward();
    SetShown(_resItem.get(), credit != nullptr);
    if (credit && _resItem) {
        _resItem->SetData(*credit, true);
        _resItem->SetTextColor(eng::Color(1, 1, 1, 1));
    }
    // The value is capped before it is narrowed to 32 bits: 3000000000 becomes 2147483647 instead
    // of wrapping to a negative number, which would read as an ended offer.
    _remaining = static_cast<int32_t>(std::min<int64_t>(_giftData->GetEndTime(), INT32_MAX));
    // A shop row without a full price has no discount: no sale mark rather than a division by zero.
    const std::string sale = _giftData->SaleInfo();
    SetShown(_goSale.get(), !sale.empty());
    SetText(_txtSale.get(), sale);
    SetText(_txtTipLimit.get(),
            Localization::GetText("nationalday_act_text_44") + std::to_string(TriggerGiftData::EndCount));
    SetPicture(_imgBannar.get(), _giftData->Icon(), TriggerGiftData::IconRoot);
    ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), _shopData->cost);
    const int64_t price = _giftData->GetPrice();
    SetText(_txtCost.get(), std::to_string(price));
    if (_txtCost) {
        _txtCost->SetColor(BagMgr::Instance()->CheckResEnough(_shopData->cost.BigType(), price, 0) ? kEnough : kShort);
    }
    // A reused card may still have a timer running, and two would count down twice as fast.
    // UpdateTime is then called directly so that the text is right at once, and the repeats follow
    // from one second later.
    StopTime();
    UpdateTime();
    InvokeRepeating(&UITriggerGiftCom::UpdateTime, 1, 1);
    InitRewardView();
}

void UITriggerGiftCom::InitRewardView() {
    for (const eng::Ref<eng::SceneObject>& row : _listItem) {
        SetShown(row.get(), false);
    }
    // A local, non-const copy, because the row's Show takes its item by non-const reference.
    std::vector<JCItemData> rewards = _giftData ? _giftData->Reward() : std::vector<JCItemData>{};
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Rows are reused by position, as the offer list does with its cards; rows beyond the
        // current reward count stay hidden from the loop above.
        if (i >= _listItem.size() || !_listItem[i]) {
            if (!_rewardTemp || !_rewardContent) {
                return;
            }
            eng::SceneObject* copy = eng::Instantiate(*_rewardTemp, &_rewardContent->transform());
            if (!copy) {
                return;
            }
            if (i >= _listItem.size()) {
                _listItem.emplace_back(copy);
            } else {
                _listItem[i] = copy;
            }
        }
        eng::SceneObject& row = *_listItem[i];
        row.SetActive(true);
        if (auto* reward = row.GetComponent<UITriggerGiftRewardRow>()) {
            reward->Show(rewards[i]);
        }
    }
}

// The text is written before the count goes down. From 2, the direct call shows 2, the next tick
// 1, and the one after shows 0 and stops the timer, two seconds after Show.
void UITriggerGiftCom::UpdateTime() {
    SetText(_txtTime.get(), Utility::ToDHM(_remaining));
    if (_remaining < 1) {
        StopTime();
        if (_isClickedBuy) {
            UIPopupDialog::ClosePop();  // the offer ran out: the open confirmation buys nothing
        }
        return;
    }
    --_remaining;
}

void UITriggerGiftCom::StopTime() { CancelInvoke(&UITriggerGiftCom::UpdateTime); }

void UITriggerGiftCom::OnClickBuy() {
    // Covers a click before the first Show and one after a Show that found no offer or shop row.
    if (!_giftData || !_shopData) {
        return;
    }
    const int64_t price = _giftData->GetPrice();
    if (!BagMgr::Instance()->CheckResEnough(_shopData->cost.BigType(), price, [](bool) {})) {
        return;  // the bag manager showed its "not enough" pop-up
    }
    JCItemData cost = _shopData->cost;
    // Copied out so that the callback can send the request without reading the card or its shop
    // row, which may have changed by then.
    const int32_t goodsId = _shopData->id;
    // Set before the pop-up opens, so that a callback clearing it is never overwritten afterwards.
    _isClickedBuy = true;
    // The answer may come after the card is gone, so the callback holds a Ref and tests it before
    // touching the flag.
    eng::Ref<UITriggerGiftCom> self(this);
    UIPopupDialog::Open2(Localization::GetText("tip"),
                         Localization::GetText("limit_purchase_tip12", price, cost.Name(), _giftData->Name()),
                         Localization::GetText("btn_cancel"), Localization::GetText("btn_ok"),
                         [self, goodsId](EButtonType button) {
                             if (self) {
                                 self->_isClickedBuy = false;
                             }
                             if (button == EButtonType::Button2) {
                                 StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
                             }
                         });
}

void UITriggerGiftCom::OnDisable() {
    StopTime();
    if (_isClickedBuy) {
        // Cleared before the pop-up is closed, so that whatever ClosePop sets off already finds no
        // confirmation pending.
        _isClickedBuy = false;
        UIPopupDialog::ClosePop();
    }
}

}  // namespace wendle
