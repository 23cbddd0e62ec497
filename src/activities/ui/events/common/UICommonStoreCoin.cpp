// The coin store page: its layout fields, the cards of its rows, the owned currency and the refresh after a purchase.
#include "activities/ui/events/common/UICommonStoreCoin.h"

#include <string>
#include <utility>

#include "activities/ui/events/common/UICommonStoreCoinItem.h"
#include "config/items/CItemData.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "player/items/PropMgr.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopItem.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

using T = UICommonStoreCoin;

// Builds a shop page from a list of rows and keeps the owned amount of its currency up to date.
// The rows can arrive through SetConfig before or after OnShow, because both build the cards once
// a list is there. BuildCards clears the old cards, copies the template for the rows and takes the
// currency into _item, which ShowOwned and OnClickRes then read. While the page is subscribed, an
// item change rewrites the amount and a purchase redraws the cards in _itemList.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICommonStoreCoin",
                      {MemberComponentRef<eng::Button, &T::_btnRes>("_btnRes", "Button"),
                       MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
                       MemberComponentRef<UICommonStoreCoinItem, &T::_shopItem>("_shopItem", "UICommonStoreCoinItem"),
                       MemberObjectRef<&T::_goContent>("_goContent")});
}

// Initialized during static initialization, so the field table is handed over without an explicit
// call. The bool exists just to give the lambda a variable to run for.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// Out of line, so the class's layout fields come with every program that uses it.
UICommonStoreCoin::~UICommonStoreCoin() = default;

// The body is empty because the reference is what counts: calling it makes the linker keep this
// object file, and kShipped with it.
void UICommonStoreCoin::RegisterClass() {}

void UICommonStoreCoin::Awake() {
    if (eng::Button* b = _btnRes.get()) {
        b->onClick.AddListener([this] { OnClickRes(); });
    }
}

void UICommonStoreCoin::OnShow() {
    CEventManager::RegEventHandler<CEvent::PropDataChange>(
        this, [this](const EventSender&, const CEvent::PropDataChange&) { ShowOwned(); });
    // Redraws the cards in place, since a purchase changes the bought counts and not the rows. The
    // owned amount is left to the PropDataChange handler above.
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) {
            UIPopupTips::ShowLocalized("continue_purchase_buy_success");
            for (const eng::Ref<UICommonStoreCoinItem>& card : _itemList) {
                if (UICommonStoreCoinItem* c = card.get()) {
                    c->UpdateUI();
                }
            }
        });
    if (_shopConfigs && !_shopConfigs->empty()) {
        BuildCards();
    }
}

void UICommonStoreCoin::SetConfig(std::shared_ptr<StoreMgr::ShopList> configs) {
    if (!configs) {
        eng::Logger::Write(eng::LogType::Error, "_shopConfigs == null");
        return;
    }
    _shopConfigs = std::move(configs);
    BuildCards();
}

void UICommonStoreCoin::ClearCards() {
    for (const eng::Ref<UICommonStoreCoinItem>& card : _itemList) {
        if (UICommonStoreCoinItem* c = card.get()) {
            // Destroys the card's whole scene object, as destroying the component alone would
            // leave its widgets on the page.
            eng::Destroy(&c->GameObject());
        }
    }
    _itemList.clear();
}

void UICommonStoreCoin::BuildCards() {
    ClearCards();
    UICommonStoreCoinItem* tmpl = _shopItem.get();
    eng::SceneObject* content = _goContent.get();
    if (!_shopConfigs) {
        return;
    }
    for (const std::shared_ptr<JCShopData>& row : *_shopConfigs) {
        // A null row is skipped without ending the loop: rows A, null, B give two cards, for A and
        // B.
        if (!tmpl || !content || !row) {
            continue;
        }
        UICommonStoreCoinItem* card = eng::Instantiate(*tmpl, &content->transform());
        if (!card) {
            continue;
        }
        card->GameObject().SetActive(true);
        card->SetConfig(row);
        _itemList.emplace_back(card);
    }
    // Rows A, B make B's cost the currency, even if A is paid with something else. With an empty
    // list or a null last row, _item and the icon stay as they were.
    if (!_shopConfigs->empty() && _shopConfigs->back()) {
        _item = _shopConfigs->back()->cost;
        if (eng::Button* b = _btnRes.get()) {
            ImageRefHelperExt::SetSpriteFromReward(b->GameObject().GetComponent<eng::Image>(), *_item);
        }
    }
    ShowOwned();
}

void UICommonStoreCoin::ShowOwned() {
    if (!_item) {
        return;
    }
    if (eng::Text* t = _txtCount.get()) {
        t->SetText(text::Format("{0}", PropMgr::Instance()->GetPropsCountById(_item->id)));
    }
}

void UICommonStoreCoin::OnClickRes() {
    if (!_item) {
        return;
    }
    // The popup is placed at the currency icon, or at the page itself when the layout has no
    // button.
    const eng::Vector3 anchor = _btnRes ? _btnRes->transform().position() : transform().position();
    if (const std::shared_ptr<CItemData> item = CItemData::Create(*_item)) {
        UIPopItem::Show(anchor, item->Name() + "\n" + item->Des());
    }
}

}  // namespace wendle
