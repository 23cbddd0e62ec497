// The card exchange page: the offers from the highest threshold down, their tints and states,
// the purchase and the message of the card got.
#include "hall/weapons/UIWeaponCenterDH.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/ports/StoreMgrPort.h"
#include "base/weapons/WeaponCardExchangeData.h"
#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "config/items/CItemData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "hall/weapons/UIWeaponYFCardItem.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/messages/SocialMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UIUtils.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Shows the card exchange offers and turns a press on one into a shop purchase request. Awake
// fills one cell per offer from the weapon manager's list and hands it the page's OnExchange; a
// press runs through the cell's OnClick and that callback to the store port. The press changes
// nothing locally: the purchase success event brings the message and a Refresh, which reads the
// score again and greys the cells that are out of reach. That event is heard only between OnEnable
// and OnDisable.
[[maybe_unused]] const bool kRegistered = [] {
    UIWeaponCenterDH::RegisterClass();
    return true;
}();

/// The card items whose message takes their own quality style (id - 4100); any other takes 1.
constexpr int32_t kStyledCardFirst = 4102;
constexpr int32_t kStyledCardLast = 4105;
constexpr int32_t kStyledCardBase = 4100;

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIWeaponDHItem;
    table.Register<T>("UIWeaponDHItem",
                      {ComponentRef<T, UIWeaponYFCardItem>(
                           "_cardItem", "UIWeaponYFCardItem", [](const T& t) { return t._cardItem.get(); },
                           [](T& t, UIWeaponYFCardItem* x) { t._cardItem = x; }),
                       ComponentRef<T, eng::Text>(
                           "_txtScore", "Text", [](const T& t) { return t._txtScore.get(); },
                           [](T& t, eng::Text* x) { t._txtScore = x; }),
                       ComponentRef<T, eng::Button>(
                           "_btnDH", "Button", [](const T& t) { return t._btnDH.get(); },
                           [](T& t, eng::Button* x) { t._btnDH = x; })});
}

// The constant exists for the side effect of its initialiser, which ships the cell's field table
// during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

constexpr const char* kOffers = "goOffers";       ///< the offer cells' holder
constexpr const char* kCurScore = "txtCurScore";  ///< the score's figure

}  // namespace

// ---- the offer cell ----

void UIWeaponDHItem::Awake() {
    if (eng::Button* b = _btnDH.get()) {
        // Listeners already on the button are dropped first, so one press runs OnClick once.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIWeaponDHItem::OnClick));
    }
}

// A null offer replaces the old one, and OnClick then ignores presses, but the card and text keep
// their last look. The grey state is left to RefreshState.
void UIWeaponDHItem::SetShowData(std::shared_ptr<WeaponCardExchangeData> data, Callback callback) {
    _data = std::move(data);
    _callback = std::move(callback);
    if (!_data) {
        return;
    }
    if (UIWeaponYFCardItem* card = _cardItem.get()) {
        card->SetShowData(_data->Prop());
    }
    weapons::SetText(_txtScore, std::to_string(_data->Score()) + Localization::GetText("wc_t1"));
}

void UIWeaponDHItem::SetItemBgColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    bgColor_ = eng::Color32{r, g, b, a};
    UIWeaponYFCardItem* card = _cardItem.get();
    if (eng::Image* img = card ? card->GameObject().GetComponent<eng::Image>() : nullptr) {
        img->SetColor(weapons::ToColor(bgColor_));
    }
}

void UIWeaponDHItem::RefreshState() {
    // The comparison is strict: with a threshold of 300, a score of 299 greys the cell and 300
    // does not. A cell without an offer is ungreyed.
    gray_ = _data && WeaponMgr::Instance()->GetCurWeaponScore() < _data->Score();
    UIUtils::SetUIGray(&GameObject(), gray_);
}

void UIWeaponDHItem::OnClick() {
    if (!_data) {
        return;
    }
    // The score is read again here, since gray_ is only as fresh as the last RefreshState.
    if (WeaponMgr::Instance()->GetCurWeaponScore() < _data->Score()) {
        UIPopupTips::ShowLocalized("wc_t15");
        return;
    }
    if (_callback) {
        _callback(_data);
    }
}

// ---- the page ----

// The page's widgets, each named once: the score's slider and figure, and the layout's first offer cell.
const BindTable<UIWeaponCenterDH>& UIWeaponCenterDH::Bindings() {
    // A local static is built at the first call. kRegistered reaches this through RegisterClass
    // during static initialisation, when a namespace-scope table defined further down would not be
    // constructed yet.
    static const BindTable<UIWeaponCenterDH> table = [] {
        using U = UIWeaponCenterDH;
        return BindTable<U>{
            Bind::Object("sliderScore", &U::_sliderScore),
            Bind::Text(kCurScore, &U::_txtCurScore),
            Bind::Part(std::string(kOffers) + "/UIWeaponDHItem", &U::_firstItem),
        };
    }();
    return table;
}

// How the widgets are laid out: the offer cells stand in a holder of their own, one below the other, so the copies
// the page makes of the first cell cover none of the others.
const LayoutHintTable& UIWeaponCenterDH::LayoutHints() {
    static const LayoutHintTable hints{HintFor(kCurScore),
                                       eng::WidgetRow{kOffers, eng::WidgetKind::Go, {}, {"VerticalLayoutGroup"}}};
    return hints;
}

void UIWeaponCenterDH::RegisterClass() {
    RegisterBoundWithHints<UIWeaponCenterDH, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

// The offers are read and bound to cells here only; Refresh later updates nothing but the score
// and the grey states.
void UIWeaponCenterDH::Awake() {
    UIAttach::Awake();
    UIWeaponDHItem* first = _firstItem.get();
    const auto& offers = WeaponMgr::Instance()->GetWeaponCardExchangeDatas();
    const size_t n = offers.size();
    weapons::GrowCells(_items, first, n);
    for (size_t k = 0; k < _items.size(); ++k) {
        UIWeaponDHItem* cell = _items[k].get();
        if (!cell) {
            continue;
        }
        // Cells beyond the offer count are hidden and get no data, which is why Refresh skips
        // inactive cells.
        weapons::SetActive(&cell->GameObject(), k < n);
        if (k >= n) {
            continue;
        }
        // The list is read backwards, so it has to be sorted by rising threshold. With four
        // offers, cell 0 takes offers[3] and cell 3 takes offers[0]. The check above keeps k below
        // n, so the unsigned subtraction cannot wrap.
        const size_t pos = n - 1 - k;  // the highest threshold first
        // The cell stores this callback with a plain pointer to the page, so it must not be
        // pressed after the page is gone.
        cell->SetShowData(offers[pos], [this](const std::shared_ptr<WeaponCardExchangeData>& o) { OnExchange(o); });
        // The tint follows the position in the list, not the row on screen, so the lowest
        // threshold gets the first colour. Offers past the end of the colour table share its last
        // entry.
        const eng::Color32 c = WeaponData::COLORS[std::min<size_t>(pos, WeaponData::COLORS.size() - 1)];
        cell->SetItemBgColor(c.r, c.g, c.b, c.a);
    }
}

void UIWeaponCenterDH::OnEnable() {
    UIAttach::OnEnable();
    // The score may have changed while the page was disabled, so it is read again on each
    // enabling.
    Refresh();
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            // Only the first reward is looked at; a purchase without rewards shows no message and
            // skips the refresh.
            if (!e.data || e.data->rewards.empty()) {
                return;
            }
            const JCItemData& reward = e.data->rewards.front();
            std::shared_ptr<CItemData> item = CItemData::Create(&reward);
            if (!item) {
                return;
            }
            // Card 4103 gives style 3, while 4106 lies outside the range and falls back to
            // WEAPON_D.
            const int32_t style = reward.id >= kStyledCardFirst && reward.id <= kStyledCardLast
                                      ? reward.id - kStyledCardBase
                                      : static_cast<int32_t>(EMessageTipsStyle::WEAPON_D);
            UIPopupMessage::Show(Localization::GetText("wc_t6", item->Name(), 1),
                                 static_cast<EMessageTipsStyle>(style));
            Refresh();
        });
}

void UIWeaponCenterDH::OnDisable() {
    UIAttach::OnDisable();
    // Removes the handler registered in OnEnable; otherwise it would still run on a disabled page
    // and be registered a second time at the next enabling.
    CEventManager::UnregEventHandler(this);
}

void UIWeaponCenterDH::Refresh() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    const int32_t score = mgr->GetCurWeaponScore();
    weapons::SetText(_txtCurScore, std::to_string(score));
    if (eng::Slider* slider = _sliderScore.get()) {
        slider->SetValue(mgr->GetShowScorePec(score));
    }
    for (const auto& cell : _items) {
        if (cell && cell->GameObject().ActiveSelf()) {
            cell->RefreshState();
        }
    }
}

// Requests one unit. The score was checked in the cell's OnClick and is not checked again here, so
// another caller has to do that itself.
void UIWeaponCenterDH::OnExchange(const std::shared_ptr<WeaponCardExchangeData>& offer) {
    if (offer) {
        StoreMgrPort::Current()->ReqShopPurchase(offer->ShopId(), EStoreBuyType::Unknown, 1);
    }
}

}  // namespace wendle
