// The hero packs store: its widgets, the packs and prices, the bundle, the task claim, the hero choice and the
// midnight refresh; made for the page and the dialog base.
#include "ui/shared/HeroPacksStore.h"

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
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/HeroPacksTask.h"
#include "ui/shared/UIHeroPacksStoreItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Draws three hero packs with their summed price beside a bundle price, and handles the purchases,
// the task claim and the hero choice. Awake binds the widgets and maps each pack group to its
// card. EnableStore then subscribes to the events, draws everything and starts a one-second timer,
// which DisableStore stops again. UpdateUI and UpdateTask read the managers afresh on each call,
// so events and the timer simply call them again. Claims and bundle purchases are given alive_,
// which OnDestroy sets to false.
constexpr const char* kLayout = "goLayout";     ///< the pack cards' parent
constexpr const char* kTask = "btnTask";        ///< the task button
constexpr const char* kSale = "btnSale";        ///< the bundle button
constexpr const char* kLastRow = "imgOriIcon";  ///< the last bound row, the original price's currency icon

}  // namespace

template <class Base>
HeroPacksStore<Base>::HeroPacksStore(HeroPacksStoreRules rules)
    : rules_(rules),
      _packs{static_cast<int32_t>(EStoreGroupType::HeroPacks1), static_cast<int32_t>(EStoreGroupType::HeroPacks2),
             static_cast<int32_t>(EStoreGroupType::HeroPacks3)} {}

template <class Base>
BindTable<HeroPacksStore<Base>> HeroPacksStore<Base>::BoundRows() {
    using U = HeroPacksStore;
    return BindTable<U>{
        Bind::Object(kLayout, &U::_goLayout),
        Bind::Image("imgHeroPreview", &U::_imgHeroPreview),
        Bind::Text("txtHeroName", &U::_txtHeroName),
        Bind::OnClick("btnChange", &U::OnClickChange),
        Bind::Button(kTask, &U::_btnTask, &U::OnClickTask),
        Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Button(kSale, &U::_btnSale, &U::OnClickSale),
        Bind::Text("txtSalePrice", &U::_txtSalePrice),
        Bind::Image("imgSaleIcon", &U::_imgSaleIcon),
        Bind::Text("txtOriPrice", &U::_txtOriPrice),
        Bind::Image(kLastRow, &U::_imgOriIcon),
    };
}

template <class Base>
LayoutHintTable HeroPacksStore<Base>::LayoutRows() {
    LayoutHintTable hints{GreyHint(kTask), GreyHint(kSale), HintFor(kLastRow)};
    // The paths run from goLayout/pack0 to goLayout/pack2, one for each group in _packs; a further
    // group needs this count raised as well.
    for (int card = 0; card < 3; ++card) {
        Append(hints, UIHeroPacksStoreItem::Widgets(std::string(kLayout) + "/pack" + std::to_string(card)));
    }
    return hints;
}

template <class Base>
void HeroPacksStore<Base>::Awake() {
    // The base must run first: it binds the widgets, and the lookups below would otherwise find
    // empty references.
    Base::Awake();
    // The grey effects sit on the task and bundle buttons themselves.
    _grayTask = _btnTask ? _btnTask->GameObject().template GetComponent<GrayGraphics>() : nullptr;
    _graySale = _btnSale ? _btnSale->GameObject().template GetComponent<GrayGraphics>() : nullptr;
    InitPacks();
}

template <class Base>
void HeroPacksStore<Base>::OnDestroy() {
    *alive_ = false;
    // The flag is lowered before the base is torn down. It is shared, so a callback that outlives
    // the store can still read it.
    Base::OnDestroy();
}

template <class Base>
void HeroPacksStore<Base>::InitPacks() {
    eng::SceneObject* layout = _goLayout.get();
    if (!layout) {
        return;
    }
    eng::Transform& t = layout->transform();
    // Every child counts towards the index, so the cards must be the layout's first children, in group order.
    for (size_t i = 0; i < t.ChildCount() && i < _packs.size(); ++i) {
        eng::Transform* child = t.GetChild(i);
        if (UIHeroPacksStoreItem* card = child ? child->GameObject().GetComponent<UIHeroPacksStoreItem>() : nullptr) {
            // A child without a card uses up its index: if child 0 had none, the first group would
            // get no card and child 1 would still serve the second group.
            _packsDic[_packs[i]] = card;
        }
    }
}

template <class Base>
void HeroPacksStore<Base>::EnableStore() {
    // Base is a template parameter, so its member templates need `this->template` to be found and
    // parsed.
    this->template RegEventHandler<CEvent::PackPurchaseSuccess>(
        [this](const EventSender&, const CEvent::PackPurchaseSuccess&) { OnPurchaseSuccess(); });
    this->template RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnPurchaseSuccess(); });
    this->template RegEventHandler<CEvent::UpdateHeroPreview>(
        [this](const EventSender&, const CEvent::UpdateHeroPreview&) { UpdateUI(); });
    this->template RegEventHandler<CEvent::TaskUpdate>(
        [this](const EventSender&, const CEvent::TaskUpdate&) { UpdateTask(); });
    // UpdateUI reads the bundle price, so the configuration has to be read before it.
    InitConfig();
    UpdateUI();
    UpdateTask();
    // Cancelling first keeps a repeated EnableStore from leaving two timers running. The direct
    // OnTimer call fills the countdown at once, because the first repeat comes only a second
    // later.
    this->CancelInvoke(&HeroPacksStore::OnTimer);
    OnTimer();
    this->InvokeRepeating(&HeroPacksStore::OnTimer, kTimerStep, kTimerStep);
}

template <class Base>
void HeroPacksStore<Base>::DisableStore() {
    CEventManager::UnregEventHandler(this);
    this->CancelInvoke(&HeroPacksStore::OnTimer);
    // A claim's reward tip that is still waiting is dropped, so it does not appear once the store
    // is hidden.
    this->CancelInvoke(&HeroPacksStore::ShowRewardTip);
}

template <class Base>
void HeroPacksStore<Base>::InitConfig() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    // Only the first cost entry is used. The flag is raised here and not lowered again, so a later
    // pass with an empty list keeps the earlier price.
    if (normal && !normal->shopherogiftcost.empty()) {
        _salePrice = normal->shopherogiftcost.front();
        hasSalePrice_ = true;
    }
}

template <class Base>
void HeroPacksStore<Base>::SetSaleShown(bool shown) {
    SetShown(_btnSale, shown);
    SetShown(_txtSalePrice, shown);
    SetShown(_imgSaleIcon, shown);
}

template <class Base>
void HeroPacksStore<Base>::UpdateUI() {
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
            // A group without a configuration ends the redraw once its own card has received the
            // null row. The later cards, the prices, the hero and the bundle button keep their
            // last look, so no partial sum is shown.
            return;
        }
        total += row->cost.number;
        const std::shared_ptr<CJsonVar> var = store->GetGroupShopVar(row->group);
        // A missing counter counts as 0. With a quota of 1, a counter of 1 means the pack is used
        // up, and one such pack is enough to block the whole bundle.
        if ((var ? var->value : 0) >= row->GroupQuotaNumber()) {
            saleOk = false;
        }
    }
    const int32_t hero = store->GetChoiceHeroID();
    // Hero 12 gives the sprite "hero12" and the text key "unit12_name"; with no hero chosen the
    // portrait and name stay as they were.
    if (hero > 0) {
        const std::string id = std::to_string(hero);
        ImageRefHelperExt::SetSpriteDynamic(_imgHeroPreview.get(), "hero" + id, kHeroRoot, false);
        SetText(_txtHeroName, Localization::GetText("unit" + id + "_name"));
    }
    // The packs' sum carries the currency icon of the bundle price, so both have to be in the same
    // currency.
    hero_packs::ShowIcon(_imgOriIcon.get(), _salePrice);
    SetText(_txtOriPrice, std::to_string(total));
    if (rules_.hidesSaleWithoutPrice) {
        SetSaleShown(hasSalePrice_);
    }
    // Skipped only when the price widgets were just hidden; a screen that keeps them shown without
    // a price draws the default _salePrice.
    if (hasSalePrice_ || !rules_.hidesSaleWithoutPrice) {
        hero_packs::ShowIcon(_imgSaleIcon.get(), _salePrice);
        SetText(_txtSalePrice, std::to_string(_salePrice.number));
    }
    // Without a bundle price there is nothing to sell the bundle for: the button stays inert.
    hero_packs::SetUsable(_btnSale.get(), _graySale.get(), saleOk && hasSalePrice_);
}

template <class Base>
void HeroPacksStore<Base>::UpdateTask() {
    // An empty result means there is no state to show, and the button keeps its present one.
    if (const std::optional<bool> claimable = hero_packs::TaskClaimable()) {
        hero_packs::SetUsable(_btnTask.get(), _grayTask.get(), *claimable);
    }
}

template <class Base>
void HeroPacksStore<Base>::OnClickTask() {
    // The lambda uses `this`, so the alive flag goes along with it for a reply that comes after
    // the store is destroyed.
    hero_packs::ClaimTask(alive_, [this](const std::vector<JCItemData>& rewards) { OnTaskRewards(rewards); });
}

template <class Base>
void HeroPacksStore<Base>::OnTaskRewards(const std::vector<JCItemData>& rewards) {
    // The rewards are copied because the tip is shown later, after this call has returned. A
    // second claim within the delay replaces them and restarts the wait, so only the newer tip
    // appears.
    _cacheReward = rewards;
    this->CancelInvoke(&HeroPacksStore::ShowRewardTip);
    this->Invoke(&HeroPacksStore::ShowRewardTip, hero_packs::kRewardTipDelay);
}

template <class Base>
void HeroPacksStore<Base>::ShowRewardTip() {
    UIPopupTips::ShowRewardText(&_cacheReward, 0, {});
}

template <class Base>
void HeroPacksStore<Base>::OnClickSale() {
    if (hasSalePrice_) {
        hero_packs::AskBundlePurchase(_salePrice, alive_);
    }
}

template <class Base>
void HeroPacksStore<Base>::OnClickChange() {
    hero_packs::OpenHeroChoice();
}

template <class Base>
void HeroPacksStore<Base>::OnTimer() {
    const int32_t r = Utility::ToNextDay();
    // With 2 left only the text changes; at 1 or 0 the packs are redrawn too. Several redraws
    // around midnight do no harm, since UpdateUI only reads and draws.
    if (r <= 1) {
        UpdateUI();
    }
    SetText(_txtTimer, Utility::ToDHM(r) + Localization::GetText("store_text_11"));
}

template <class Base>
void HeroPacksStore<Base>::OnPurchaseSuccess() {
    const std::string tip = Localization::GetText("continue_purchase_buy_success");
    if (rules_.tipsThroughDialogs) {
        DialogsPort::Current()->ShowTips(tip);
    } else {
        UIPopupTips::Show(tip);
    }
    // A purchase can use up a pack's quota, so the cards and the bundle button are worked out
    // again.
    UpdateUI();
}

// The member bodies live in this source file, so the template links only for the bases
// instantiated here; another base needs its own line.
template class HeroPacksStore<UIAttach>;
template class HeroPacksStore<CGameUI>;

}  // namespace wendle
