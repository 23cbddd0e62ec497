// One goods card of the multi-tab exchange store: its layout fields, its content, its turn and its buy.
#include "ui/shared/UIMultiStoreItem.h"

#include <string>

#include "app/ports/DialogsPort.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/StoreMgr.h"
#include "player/VipMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using T = UIMultiStoreItem;

// Shows one goods row of the exchange store and opens its pay dialog. SetConfig stores the row and
// its store, then either refills the card in place or plays a turn whose callback does the
// filling. UpdateUI does the drawing: reward, price, discount, limit, sale state, rank demand and
// red dot. It also records the bought count in _lastLimit, which the next SetConfig compares to
// decide on a turn. OnClickBuy uses the stored row and refuses while a turn is under way.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UIMultiStoreItem",
                      {
                          MemberComponentRef<eng::Image, &T::_imgBackground>("_imgBackground", "Image"),
                          MemberComponentRef<eng::Image, &T::_imgSale>("_imgSale", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtSale>("_txtSale", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtLimit>("_txtLimit", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                          MemberComponentRef<eng::Text, &T::_txtCost>("_txtCost", "Text"),
                          MemberComponentRef<eng::Image, &T::_imgCost>("_imgCost", "Image"),
                          MemberComponentRef<eng::Text, &T::_txtSellout>("_txtSellout", "Text"),
                          MemberComponentRef<RedDotCom, &T::_imgDot>("_imgDot", "RedDotCom"),
                          MemberComponentRef<UIPropItem, &T::_propItem>("_propItem", "UIPropItem"),
                          MemberComponentRef<eng::Button, &T::_btnBuy>("_btnBuy", "Button"),
                      });
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Goods without a record count as 0 bought.
int32_t Bought(int32_t id) {
    const std::shared_ptr<CJsonVar> var = StoreMgr::Instance()->GetShopVar(id);
    return var ? var->value : 0;
}

// A rank of 3 reads the text "newvip_level3".
std::string RankName(int32_t need) { return Localization::GetText("newvip_level" + std::to_string(need)); }

}  // namespace

void UIMultiStoreItem::Awake() {
    // The grey effect is optional on the card's object, so its users test the reference for null.
    _gray = eng::Ref<GrayGraphics>(GameObject().GetComponent<GrayGraphics>());
    if (eng::Button* buy = _btnBuy.get()) {
        buy->onClick.AddListener(eng::Delegate<void()>(this, &UIMultiStoreItem::OnClickBuy));
    }
}

void UIMultiStoreItem::OnDisable() {
    // A page with fewer slots deactivates this card: a turn cut short must not leave it askew or locked.
    flip_.Abort(transform());
    _isFliping = false;
}

bool UIMultiStoreItem::IsGray() const {
    const GrayGraphics* gray = _gray.get();
    return gray && gray->IsGray();
}

void UIMultiStoreItem::SetConfig(std::shared_ptr<JCShopData> config, std::shared_ptr<CJsonStores> serverStore,
                                 bool ani) {
    if (!config) {
        DebugLogger::LogError("config is null!!!");
        return;
    }
    // Taken before the row is moved into _config, after which the parameter is empty.
    const int32_t bought = Bought(config->id);
    // The store hands out copies of its rows: the same goods is the same id.
    const bool other = !_config || _config->id != config->id;
    // The card turns for other goods, on request, or when the bought count differs from the one
    // drawn. The same id going from 1 bought to 2 turns; the same id still at 1 is refilled in
    // place.
    const bool flip = other || ani || bought != _lastLimit;
    _config = std::move(config);
    _serverStore = std::move(serverStore);
    // A turn in progress is ended and the card set straight before anything new starts; otherwise
    // the old turn could go on rotating it, or the new one begin from a tilted card.
    StopAllRoutines();
    flip_.Abort(transform());
    _isFliping = false;
    transform().SetLocalRotation(eng::Quaternion::Identity());
    if (flip) {
        PlayFlip();
    } else {
        UpdateUI();
    }
}

void UIMultiStoreItem::PlayFlip() {
    // A turn already running is not started again; the content is replaced at once instead.
    if (flip_.Busy()) {
        UpdateUI();
        return;
    }
    // The fill is left to the turn's callback. Until it runs, the card shows the old goods
    // although _config already holds the new row.
    _isFliping = flip_.Play(*this, transform(), [this] { UpdateUI(); });
}

// Without a store there is no demand, so the rank is 0.
int32_t UIMultiStoreItem::NeedRank() const {
    return _serverStore ? StoreMgr::Instance()->GetMilitaryRank(_serverStore->configId) : 0;
}

void UIMultiStoreItem::UpdateUI() {
    if (!_config) {
        return;
    }
    if (GrayGraphics* gray = _gray.get()) {
        // Cleared on each fill, since the sold-out case below is what sets it; a card reused for
        // other goods would otherwise stay grey.
        gray->SetGray(false);
    }
    JCShopData& goods = *_config;
    StoreMgr* store = StoreMgr::Instance();
    const int32_t bought = Bought(goods.id);

    if (!goods.rewards.empty()) {
        JCItemData& item = goods.rewards.front();
        // Goods marked "1" share one fixed background; others take theirs from the item's quality,
        // so quality 4 gives "store_item_bg_4".
        const bool common = goods.extraData && goods.extraData->commonNum == "1";
        ImageRefHelperExt::SetSpriteDynamic(
            _imgBackground.get(),
            common ? std::string("store_item_bg_3p") : "store_item_bg_" + std::to_string(item.quality), kFrameFolder);
        if (UIPropItem* icon = _propItem.get()) {
            icon->Show(item);
            icon->SetDescEnable(true);
        }
        const std::shared_ptr<CItemData> data = item.GetItemData();
        SetText(_txtName.get(), data ? data->Name() : std::string());
    }
    _lastLimit = bought;

    const int64_t a = goods.cost.number;
    // A row with a discount list gets its price from the store manager, one without uses its own
    // discount price.
    const int64_t b = goods.discounts.empty() ? goods.discount_price : store->GetDiscountsPrice(goods);
    // A discount price below 1 means there is none, so the full price shows. With a = 200 and b =
    // 150 the card shows 150 and "-25%". With b = 0 the percent comes out as 100, and the b > 0
    // test below hides the badge.
    SetText(_txtCost.get(), std::to_string(b < 1 ? a : b));
    const int64_t percent = a == 0 ? 0 : (a - b) * 100 / a;
    SetText(_txtSale.get(), "-" + std::to_string(percent) + "%");
    SetShown(_imgSale.get(), percent > 0 && b > 0);
    ImageRefHelperExt::SetSpriteFromReward(_imgCost.get(), goods.cost);

    const int32_t quota = goods.QuotaNumber();
    // A quota of 0 shows no counter.
    SetShown(_txtLimit.get(), quota != 0);
    SetText(_txtLimit.get(), Localization::GetText("store_text_6", bought, quota));

    eng::Button* buy = _btnBuy.get();
    // States 0 and 2 can be bought. State 1 is sold out: the button is disabled, the sold-out text
    // replaces the price and the card goes grey. Other states hide the button.
    switch (store->GetShopState(goods.id)) {
        case 0:
        case 2:
            SetShown(buy, true);
            if (buy) {
                buy->SetInteractable(true);
            }
            SetShown(_txtSellout.get(), false);
            SetShown(_txtCost.get(), true);
            SetShown(_imgCost.get(), true);
            break;
        case 1:
            if (buy) {
                buy->SetInteractable(false);
            }
            SetShown(_txtSellout.get(), true);
            SetShown(_txtCost.get(), false);
            SetShown(_imgCost.get(), false);
            if (GrayGraphics* gray = _gray.get()) {
                gray->SetGray(true);
            }
            break;
        default:
            SetShown(buy, false);
            break;
    }

    // Has to follow the counter's SetText, because the rank demand replaces that text. At level 2
    // with a demand of 3 the player reads the demand; at level 3 the counter stays.
    if (const int32_t need = NeedRank(); _serverStore && VipMgr::Instance()->JXLv() < need) {
        SetText(_txtLimit.get(), Localization::GetText("store_text_12", RankName(need)));
    }

    if (RedDotCom* dot = _imgDot.get()) {
        // Goods 12 use the key "store_12" within their group.
        dot->SetInfo(goods.group, "store_" + std::to_string(goods.id));
    }
}

void UIMultiStoreItem::OnClickBuy() {
    // During a turn the new row may be stored but not yet drawn, so a press could open goods the
    // player does not see.
    if (flip_.Busy() || !_config) {
        return;
    }
    // The button stays usable below the needed rank, so the press has to check it and answer with
    // a tip naming the rank.
    if (const int32_t need = NeedRank(); _serverStore && VipMgr::Instance()->JXLv() < need) {
        DialogsPort::Current()->ShowTips(Localization::GetText("store_text_13", RankName(need)));
        return;
    }
    DialogContext context;
    // No purchase is sent from here; the pay dialog receives the row as its context.
    context.customContex = _config;
    DialogsPort::Current()->OpenUI(kPayDialog, &context, false);
}

}  // namespace wendle
