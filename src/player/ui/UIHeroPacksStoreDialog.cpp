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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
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

std::vector<eng::WidgetRow> UIHeroPacksStoreDialog::Widgets() {
    using K = eng::WidgetKind;
    std::vector<eng::WidgetRow> w = {{"btnClose", K::Btn, {}},       {"goLayout", K::Go, {}},
                                     {"imgHeroPreview", K::Img, {}}, {"txtHeroName", K::Txt, {}},
                                     {"btnChange", K::Btn, {}},      {"btnTask", K::Btn, {}, {"GrayGraphics"}},
                                     {"txtTimer", K::Txt, {}},       {"btnSale", K::Btn, {}, {"GrayGraphics"}},
                                     {"txtSalePrice", K::Txt, {}},   {"imgSaleIcon", K::Img, {}},
                                     {"txtOriPrice", K::Txt, {}},    {"imgOriIcon", K::Img, {}}};
    for (const char* card : {"goLayout/pack0", "goLayout/pack1", "goLayout/pack2"}) {
        for (eng::WidgetRow& s : UIHeroPacksStoreItem::Widgets(card)) {
            w.push_back(std::move(s));
        }
    }
    return w;
}

void UIHeroPacksStoreDialog::RegisterClass() {
    (void)UIHeroPacksStoreItem::Shipped();
    DialogRegistry::Register<UIHeroPacksStoreDialog, CGameUI>(kResKey, true, Widgets());
}

void UIHeroPacksStoreDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _goLayout = link->Get("goLayout");
    _imgHeroPreview = link->Get<eng::Image>("imgHeroPreview");
    _txtHeroName = link->Get<eng::Text>("txtHeroName");
    _btnTask = link->Get<eng::Button>("btnTask");
    _grayTask = link->Get<GrayGraphics>("btnTask");
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _btnSale = link->Get<eng::Button>("btnSale");
    _graySale = link->Get<GrayGraphics>("btnSale");
    _txtSalePrice = link->Get<eng::Text>("txtSalePrice");
    _imgSaleIcon = link->Get<eng::Image>("imgSaleIcon");
    _txtOriPrice = link->Get<eng::Text>("txtOriPrice");
    _imgOriIcon = link->Get<eng::Image>("imgOriIcon");
    link->AddClickEvent("btnClose", UILink::ClickHandler([this] { Back(); }));
    link->AddClickEvent("btnChange", UILink::ClickHandler([this] { OnClickChange(); }));
    link->AddClickEvent("btnSale", UILink::ClickHandler([this] { OnClickSale(); }));
    link->AddClickEvent("btnTask", UILink::ClickHandler([this] { OnClickTask(); }));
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
