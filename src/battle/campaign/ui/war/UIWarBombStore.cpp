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
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {

// The dialog's widgets: the goods list, the hidden row template with its reward holder and hidden reward cell and its
// pay button (greyed as a whole), and the close button.
const BindTable<UIWarBombStore>& UIWarBombStore::Bindings() {
    static const BindTable<UIWarBombStore> table = [] {
        using U = UIWarBombStore;
        using K = eng::WidgetKind;
        const std::string item = "UIWarBombStoreItem";
        const std::string reward = item + "/goReward";
        const std::string cell = reward + "/goRewardTemp";
        const std::string payPath = item + "/btnPay";
        eng::WidgetRow row{item, K::Registered, item};
        row.inactive = true;
        row.values = {{"_goReward", eng::LayoutValue::String(reward)},
                      {"_rewardItem", eng::LayoutValue::String(cell)},
                      {"_btnPay", eng::LayoutValue::String(payPath)}};
        eng::WidgetRow temp{cell, K::Registered, "UIPropItem"};
        temp.inactive = true;
        eng::WidgetRow pay{payPath, K::Btn, ""};
        pay.parts = {"GrayGraphics"};
        BindTable<U> t{
            Bind::Part("svfScrollView", &U::_svfScrollView),
            Bind::Widget(std::move(row), &U::_storeItem),
        };
        t.emplace_back(eng::WidgetRow{reward, K::Go, {}});
        t.emplace_back(std::move(temp));
        t.emplace_back(std::move(pay));
        t.push_back(Bind::OnClick("btnClose", &U::OnClickClose));
        return t;
    }();
    return table;
}

void UIWarBombStore::RegisterClass() {
    DialogRegistry::RegisterBound<UIWarBombStore, CGameUI>(kResKey, true, Bindings());
}

void UIWarBombStore::Awake() {
    CGameUI::Awake();
    if (ScrollViewFiller* list = _svfScrollView.get(); list && _storeItem) {
        list->SetTemplate(&_storeItem->GameObject());
    }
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
