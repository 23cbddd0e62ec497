// The hero packs store: its widgets, the packs and prices, the bundle, the task claim, the hero choice and the
// midnight refresh.
#include "player/ui/UIHeroPacksStoreDialog.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/HeroPacksTask.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetText;

}  // namespace

UIHeroPacksStoreDialog::UIHeroPacksStoreDialog()
    : _packs{static_cast<int32_t>(EStoreGroupType::HeroPacks1), static_cast<int32_t>(EStoreGroupType::HeroPacks2),
             static_cast<int32_t>(EStoreGroupType::HeroPacks3)} {}

const BindTable<UIHeroPacksStoreDialog>& UIHeroPacksStoreDialog::Bindings() {
    static const BindTable<UIHeroPacksStoreDialog> table = [] {
        using U = UIHeroPacksStoreDialog;
        BindTable<U> rows;
        rows.push_back(Bind::OnClick("btnClose", &U::Back));
        hero_packs::AppendStoreRows(rows);
        return rows;
    }();
    return table;
}

void UIHeroPacksStoreDialog::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    DialogRegistry::RegisterBound<UIHeroPacksStoreDialog, CGameUI>(kResKey, true, Bindings());
}

void UIHeroPacksStoreDialog::Awake() {
    CGameUI::Awake();
    // The grey effects sit on the task and bundle buttons themselves.
    _grayTask = _btnTask ? _btnTask->GameObject().GetComponent<GrayGraphics>() : nullptr;
    _graySale = _btnSale ? _btnSale->GameObject().GetComponent<GrayGraphics>() : nullptr;
    InitPacks();
}

void UIHeroPacksStoreDialog::OnDestroy() {
    *alive_ = false;
    CGameUI::OnDestroy();
}

void UIHeroPacksStoreDialog::InitPacks() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    eng::Transform& t = layout->transform();
    // Every child counts towards the index, so the cards must be the layout's first children, in group order.
    for (size_t i = 0; i < t.ChildCount() && i < _packs.size(); ++i) {
        eng::Transform* child = t.GetChild(i);
        if (UIHeroPacksStoreItem* card = child ? child->GameObject().GetComponent<UIHeroPacksStoreItem>() : nullptr) {
            _packsDic[_packs[i]] = card;
        }
    }
}

void UIHeroPacksStoreDialog::OnUIEnable() {
    RegEventHandler<CEvent::PackPurchaseSuccess>(
        [this](const EventSender&, const CEvent::PackPurchaseSuccess&) { OnPurchaseSuccess(); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchaseSuccess(); });
    RegEventHandler<CEvent::UpdateHeroPreview>(
        [this](const EventSender&, const CEvent::UpdateHeroPreview&) { UpdateUI(); });
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { UpdateTask(); });
    InitConfig();
    UpdateUI();
    UpdateTask();
    CancelInvoke(&UIHeroPacksStoreDialog::OnTimer);
    OnTimer();
    InvokeRepeating(&UIHeroPacksStoreDialog::OnTimer, kTimerStep, kTimerStep);
}

void UIHeroPacksStoreDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    CancelInvoke(&UIHeroPacksStoreDialog::OnTimer);
    CancelInvoke(&UIHeroPacksStoreDialog::ShowRewardTip);
}

void UIHeroPacksStoreDialog::InitConfig() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    if (normal && !normal->shopherogiftcost.empty()) {
        _salePrice = normal->shopherogiftcost.front();
        hasSalePrice_ = true;
    }
}

void UIHeroPacksStoreDialog::UpdateUI() {
    StoreMgr* store = StoreMgr::Instance();
    // The cost amounts are 64-bit: three large prices must not wrap the sum.
    int64_t total = 0;
    bool saleOk = true;
    for (const auto& [group, ref] : _packsDic) {
        const std::shared_ptr<JCShopData> row = store->GetPacksConfig(group);
        if (UIHeroPacksStoreItem* card = ref.get()) {
            card->SetConfig(row);
        }
        if (!row) {
            return;
        }
        total += row->cost.number;
        const std::shared_ptr<CJsonVar> var = store->GetGroupShopVar(row->group);
        if ((var ? var->value : 0) >= row->GroupQuotaNumber()) {
            saleOk = false;
        }
    }
    const int32_t hero = store->GetChoiceHeroID();
    if (hero > 0) {
        const std::string id = std::to_string(hero);
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroPreview.get(), "hero" + id, kHeroRoot, false);
        SetText(_txtHeroName.get(), Localization::GetText("unit" + id + "_name"));
    }
    hero_packs::ShowIcon(_imgOriIcon.get(), _salePrice);
    hero_packs::ShowIcon(_imgSaleIcon.get(), _salePrice);
    SetText(_txtOriPrice.get(), std::to_string(total));
    SetText(_txtSalePrice.get(), std::to_string(_salePrice.number));
    // Without a bundle price there is nothing to sell the bundle for: the button stays inert.
    hero_packs::SetUsable(_btnSale.get(), _graySale.get(), saleOk && hasSalePrice_);
}

void UIHeroPacksStoreDialog::UpdateTask() {
    if (const std::optional<bool> claimable = hero_packs::TaskClaimable()) {
        hero_packs::SetUsable(_btnTask.get(), _grayTask.get(), *claimable);
    }
}

void UIHeroPacksStoreDialog::OnClickTask() {
    hero_packs::ClaimTask(alive_, [this](const std::vector<JCItemData>& rewards) { OnTaskRewards(rewards); });
}

void UIHeroPacksStoreDialog::OnTaskRewards(const std::vector<JCItemData>& rewards) {
    _cacheReward = rewards;
    CancelInvoke(&UIHeroPacksStoreDialog::ShowRewardTip);
    Invoke(&UIHeroPacksStoreDialog::ShowRewardTip, hero_packs::kRewardTipDelay);
}

void UIHeroPacksStoreDialog::ShowRewardTip() { UIPopupTips::ShowRewardText(&_cacheReward, 0, {}); }

void UIHeroPacksStoreDialog::OnClickSale() {
    if (hasSalePrice_) {
        hero_packs::AskBundlePurchase(_salePrice, alive_);
    }
}

void UIHeroPacksStoreDialog::OnClickChange() { hero_packs::OpenHeroChoice(); }

void UIHeroPacksStoreDialog::OnTimer() {
    const int32_t r = Utility::ToNextDay();
    if (r <= 1) {
        UpdateUI();
    }
    SetText(_txtTimer.get(), Utility::ToDHM(r) + Localization::GetText("store_text_11"));
}

void UIHeroPacksStoreDialog::OnPurchaseSuccess() {
    DialogsPort::Current()->ShowTips(Localization::GetText("continue_purchase_buy_success"));
    UpdateUI();
}

}  // namespace wendle
