// The war-bomb store.
#include "battle/campaign/ui/war/UIWarBombStore.h"

#include <string>
#include <utility>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/war/UIWarBombStoreItem.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle {

std::vector<eng::WidgetRow> UIWarBombStore::Widgets() {
    using K = eng::WidgetKind;
    eng::WidgetRow row{"UIWarBombStoreItem", K::Registered, "UIWarBombStoreItem"};
    row.inactive = true;
    row.values = {{"_goReward", eng::LayoutValue::String("UIWarBombStoreItem/goReward")},
                  {"_rewardItem", eng::LayoutValue::String("UIWarBombStoreItem/goReward/goRewardTemp")},
                  {"_btnPay", eng::LayoutValue::String("UIWarBombStoreItem/btnPay")}};
    eng::WidgetRow temp{"UIWarBombStoreItem/goReward/goRewardTemp", K::Registered, "UIPropItem"};
    temp.inactive = true;
    eng::WidgetRow pay{"UIWarBombStoreItem/btnPay", K::Btn, ""};
    pay.parts = {"GrayGraphics"};
    return {{"svfScrollView", K::Registered, "ScrollViewFiller"},
            std::move(row),
            {"UIWarBombStoreItem/goReward", K::Go, {}},
            std::move(temp),
            std::move(pay),
            {"btnClose", K::Btn, {}}};
}

void UIWarBombStore::RegisterClass() { DialogRegistry::Register<UIWarBombStore, CGameUI>(kResKey, true, Widgets()); }

void UIWarBombStore::Awake() {
    CGameUI::Awake();
    auto* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _svfScrollView = link->Get<ScrollViewFiller>("svfScrollView");
    _storeItem = link->Get<UIWarBombStoreItem>("UIWarBombStoreItem");
    if (ScrollViewFiller* list = _svfScrollView.get(); list && _storeItem) {
        list->SetTemplate(&_storeItem->GameObject());
    }
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UIWarBombStore::OnUIEnable() {
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            // Every store's purchase comes here: its rewards are shown and the list is filled again.
            if (e.data) {
                std::vector<JCItemData> rewards = e.data->rewards;
                UIPopupTips::ShowRewardText(&rewards, 0, std::string());
            }
            UpdateView();
        });
    UpdateView();
}

void UIWarBombStore::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIWarBombStore::UpdateView() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    ScrollViewFiller* list = _svfScrollView.get();
    if (!campaign || !list) {
        return;
    }
    const std::shared_ptr<StoreMgr::ShopList> goods =
        StoreMgr::Instance()->GetAutoShopDataByGroup(campaign->ShopGroup());
    list->SetItemsParams(goods ? ScrollItemList(*goods) : ScrollItemList());
    list->RefreshItems(false);
    for (const ScrollFillView& view : list->ActiveItems) {
        if (auto* row = view.As<UIWarBombStoreItem>()) {
            row->UpdateUI();
        }
    }
}

void UIWarBombStore::OnClickClose() { Close(); }

}  // namespace wendle
