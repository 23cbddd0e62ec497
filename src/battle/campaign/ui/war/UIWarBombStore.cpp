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
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr const char* kItem = "UIWarBombStoreItem";  ///< the store row template

}  // namespace

// The dialog's widgets: the goods list, the hidden row template with its reward holder and hidden reward cell and its
// pay button (greyed as a whole), and the close button.
const BindTable<UIWarBombStore>& UIWarBombStore::Bindings() {
    static const BindTable<UIWarBombStore> table{
        Bind::Part("svfScrollView", &UIWarBombStore::_svfScrollView),
        Bind::Part(kItem, &UIWarBombStore::_storeItem),
        Bind::OnClick("btnClose", &UIWarBombStore::OnClickClose),
    };
    return table;
}

// How the widgets are laid out: the store row saved hidden, wired to its rewards' node, its hidden reward cell and its
// greyable pay button.
const LayoutHintTable& UIWarBombStore::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string item = kItem;
        const std::string reward = item + "/goReward";
        const std::string cell = reward + "/goRewardTemp";
        const std::string payPath = item + "/btnPay";
        eng::WidgetRow row = HiddenHint(item);
        row.values = {{"_goReward", eng::LayoutValue::String(reward)},
                      {"_rewardItem", eng::LayoutValue::String(cell)},
                      {"_btnPay", eng::LayoutValue::String(payPath)}};
        eng::WidgetRow temp{cell, K::Registered, "UIPropItem"};
        temp.inactive = true;
        eng::WidgetRow pay{payPath, K::Btn, ""};
        pay.parts = {"GrayGraphics"};
        return LayoutHintTable{std::move(row), eng::WidgetRow{reward, K::Go, {}}, std::move(temp), std::move(pay)};
    }();
    return hints;
}

void UIWarBombStore::RegisterClass() {
    RegisterBoundWithHints<UIWarBombStore, CGameUI>(kResKey, true, Bindings(), LayoutHints());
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
