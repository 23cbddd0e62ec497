// The event shops' goods rows: reward icons, pay state and the one-unit buy.
#include "ui/shared/ShopRow.h"

#include <string>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::shop_row {
namespace {

// Builds the reward icons of a goods row, sets its pay button and runs the purchase of one unit.
// No state is kept here: the caller owns the icon list, which ShowRewards appends to and
// ClearRewards empties, so a refill has to clear first. ShowPayState takes the goods state from
// StoreMgr, while BuyOne checks the price against the bag and sends its request only from the
// confirmation's callback.
constexpr int32_t kStateNoQuota = 0;
constexpr int32_t kStateQuotaLeft = 2;

}  // namespace

void ClearRewards(std::vector<eng::Ref<UIPropItem>>& icons) {
    for (const eng::Ref<UIPropItem>& item : icons) {
        // An icon whose reference no longer yields an object is skipped, and the list is emptied
        // afterwards either way.
        if (UIPropItem* p = item.get()) {
            eng::Destroy(&p->GameObject());
        }
    }
    icons.clear();
}

void ShowRewards(UIPropItem* tmpl, eng::SceneObject* content, std::vector<JCItemData>& rewards,
                 std::vector<eng::Ref<UIPropItem>>& icons) {
    if (!tmpl || !content) {
        return;
    }
    for (JCItemData& reward : rewards) {
        UIPropItem* copy = eng::Instantiate(*tmpl, &content->transform());
        if (!copy) {
            break;
        }
        // Activated explicitly, so the copy shows even if the template is kept inactive.
        copy->GameObject().SetActive(true);
        copy->Show(reward);
        copy->SetDescEnable(true);
        icons.emplace_back(copy);
    }
}

void ShowPayState(eng::Button* pay, int32_t goodsId) {
    const int32_t state = StoreMgr::Instance()->GetShopState(goodsId);
    // States 0 and 2 enable the button; a state of 1, like any other value, disables and greys it.
    const bool canBuy = state == kStateNoQuota || state == kStateQuotaLeft;
    if (pay) {
        pay->SetInteractable(canBuy);
        if (GrayGraphics* gray = pay->GameObject().GetComponent<GrayGraphics>()) {
            gray->SetGray(!canBuy);
        }
    }
}

void BuyOne(const JCShopData& row, std::weak_ptr<bool> alive) {
    // Works on a copy, so putting the payable price into the number leaves the row's own cost
    // unchanged.
    JCItemData need = row.cost;
    need.number = row.PayPrice();
    if (!BagMgrPort::Current()->CheckResEnough(&need)) {
        Global::ShowPayRec(&need, false, nullptr);
        return;
    }
    const std::string costName =
        need.type == static_cast<int32_t>(EType::TYPE_CREDIT) ? Localization::GetText("resource_type60") : need.Name();
    // The callback captures the id by value because the row reference may no longer be valid when
    // the player answers.
    const int32_t goodsId = row.id;
    DialogsPort::Current()->Open1(
        Localization::GetText("limit_purchase_tip4"),
        Localization::GetText("limit_purchase_tip12", row.PayPrice(), costName, Localization::GetText(row.Title())),
        Localization::GetText("btn_ok"), [goodsId, alive = std::move(alive)](int32_t button) {
            // The expired test comes before lock() is dereferenced, since lock() on an expired
            // pointer gives null.
            if (button == DialogsPort::Button1 && !alive.expired() && *alive.lock()) {
                StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle::shop_row
