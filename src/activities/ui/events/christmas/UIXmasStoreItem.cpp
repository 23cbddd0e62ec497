// One goods row of the Christmas shops.
#include "activities/ui/events/christmas/UIXmasStoreItem.h"

#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "foundation/design/AnyRef.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"

namespace wendle {
namespace {

using T = UIXmasStoreItem;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIXmasStoreItem", {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                                          MemberObjectRef<&T::_goContent>("_goContent"),
                                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                                          MemberComponentRef<eng::Button, &T::_btnPay>("_btnPay", "Button"),
                                          MemberComponentRef<eng::Text, &T::_txtPay>("_txtPay", "Text"),
                                          MemberComponentRef<eng::Image, &T::_imgRes>("_imgRes", "Image"),
                                          MemberComponentRef<eng::Image, &T::_imgLimit>("_imgLimit", "Image"),
                                          MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text")});
}

const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

constexpr int32_t kStateNoQuota = 0;
constexpr int32_t kStateQuotaLeft = 2;

}  // namespace

bool UIXmasStoreItem::Shipped() { return kShipped; }

void UIXmasStoreItem::Awake() {
    if (UIPropItem* tmpl = _propItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (eng::Button* b = _btnPay.get()) {
        b->onClick.AddListener([this] { OnClickPay(); });
    }
}

void UIXmasStoreItem::OnDestroy() { *alive_ = false; }

void UIXmasStoreItem::SetFillParam(const AnyRef& p, int32_t index) {
    std::shared_ptr<JCShopData> row = p.Shared<JCShopData>();
    if (!row) {
        return;
    }
    _index = index;
    if (row == _config) {
        return;
    }
    _config = std::move(row);
    UpdateUI();
}

void UIXmasStoreItem::UpdateUI() {
    for (const eng::Ref<UIPropItem>& item : _rewardList) {
        if (UIPropItem* p = item.get()) {
            eng::Destroy(&p->GameObject());
        }
    }
    _rewardList.clear();
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    if (eng::Text* t = _txtName.get()) {
        t->SetText(row.Title());
    }
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(row.id);
    const int64_t bought = var ? var->value : 0;
    if (row.QuotaNumber() != 0) {
        if (eng::Text* t = _txtLimit.get()) {
            t->SetText(Localization::GetText("store_text_6", bought, row.QuotaNumber()));
        }
        if (eng::Image* badge = _imgLimit.get()) {
            badge->GameObject().SetActive(true);
        }
    } else if (eng::Image* badge = _imgLimit.get()) {
        badge->GameObject().SetActive(false);
    }
    ImageRefHelperExt::SetSpriteFromReward(_imgRes.get(), row.cost, false, 1);
    if (eng::Text* t = _txtPay.get()) {
        t->SetText(std::to_string(row.PayPrice()));
    }
    UIPropItem* tmpl = _propItem.get();
    eng::SceneObject* content = _goContent.get();
    for (JCItemData& reward : row.rewards) {
        if (!tmpl || !content) {
            break;
        }
        UIPropItem* copy = eng::Instantiate(*tmpl, &content->transform());
        if (!copy) {
            break;
        }
        copy->GameObject().SetActive(true);
        copy->Show(reward);
        copy->SetDescEnable(true);
        _rewardList.emplace_back(copy);
    }
    const int32_t state = StoreMgr::Instance()->GetShopState(row.id);
    const bool canBuy = state == kStateNoQuota || state == kStateQuotaLeft;
    if (eng::Button* b = _btnPay.get()) {
        b->SetInteractable(canBuy);
        if (auto* grey = b->GameObject().GetComponent<GrayGraphics>()) {
            grey->SetGray(!canBuy);
        }
    }
}

void UIXmasStoreItem::OnClickPay() {
    if (!_config) {
        return;
    }
    JCShopData& row = *_config;
    JCItemData cost = row.cost;
    cost.number = row.PayPrice();
    if (!BagMgrPort::Current()->CheckResEnough(&cost)) {
        Global::ShowPayRec(&cost, false, nullptr);
        return;
    }
    const std::string costName =
        cost.type == static_cast<int32_t>(EType::TYPE_CREDIT) ? Localization::GetText("resource_type60") : cost.Name();
    const int32_t goodsId = row.id;
    std::weak_ptr<bool> alive = alive_;
    DialogsPort::Current()->Open1(
        Localization::GetText("limit_purchase_tip4"),
        Localization::GetText("limit_purchase_tip12", row.PayPrice(), costName, Localization::GetText(row.Title())),
        Localization::GetText("btn_ok"), [goodsId, alive](int32_t button) {
            if (button == DialogsPort::Button1 && !alive.expired() && *alive.lock()) {
                StoreMgr::Instance()->ReqShopPurchase(goodsId, EStoreBuyType::Unknown, 1);
            }
        });
}

}  // namespace wendle
