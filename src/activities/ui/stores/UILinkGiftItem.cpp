// One pack of the chained gift packs: its fill, arrow, state by the chain, and the buy.
#include "activities/ui/stores/UILinkGiftItem.h"

#include <utility>

#include "activities/ActLinkGiftMgr.h"
#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/SpriteListField.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/OperateCD.h"

namespace wendle {
namespace {

using T = UILinkGiftItem;

// Shows one pack and starts its purchase. SetData stores the shop row and leads to RefreshContent,
// which fills title, reward cells and arrow and ends in RefreshState; a repeat of the same row, or
// a purchase success event, runs RefreshState alone. RefreshState picks the bought, locked or
// unlocked look from ActLinkGiftMgr and the row's predecessor, and paints the arrow that
// RefreshContent chose. OnClickBuy passes through cool-down, bought, lock and funds checks before
// it sends the request to StoreMgr.
eng::UiField Optional(eng::UiField f) {
    f.optional = true;
    return f;
}

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The accessor casts by reference, so a component of another type throws std::bad_cast instead
    // of giving a null list.
    auto sprites = [](const char* name, std::vector<eng::SpritePtr> T::*member) {
        return SpriteListField::Make(name, "UILinkGiftItem",
                                     [member](eng::Component& c) { return &(dynamic_cast<T&>(c).*member); });
    };
    table.Register<T>(
        "UILinkGiftItem",
        {MemberComponentRef<eng::Image, &T::imgBg>("imgBg", "Image"), sprites("sprsBg", &T::sprsBg),
         Optional(MemberComponentRef<eng::Text, &T::txtTitle>("txtTitle", "Text")),
         MemberComponentRef<UIAwardItem, &T::awdItem>("awdItem", "UIAwardItem"),
         MemberComponentRef<eng::Button, &T::btnBuy>("btnBuy", "Button"),
         MemberComponentRef<eng::Image, &T::imgBuyBg>("imgBuyBg", "Image"), sprites("sprsBuyBg", &T::sprsBuyBg),
         MemberComponentRef<eng::Text, &T::txtBuyFee>("txtBuyFee", "Text"),
         MemberComponentRef<eng::Image, &T::imgFee>("imgFee", "Image"), MemberObjectRef<&T::goLock>("goLock"),
         MemberComponentRef<GrayGraphics, &T::grayG>("grayG", "GrayGraphics"),
         Optional(MemberComponentRef<eng::Image, &T::imgArrowR>("imgArrowR", "Image")),
         Optional(MemberComponentRef<eng::Image, &T::imgArrowB>("imgArrowB", "Image")),
         Optional(MemberComponentRef<eng::Image, &T::imgArrowL>("imgArrowL", "Image")),
         Optional(MemberComponentRef<eng::Image, &T::imgArrowT>("imgArrowT", "Image")),
         sprites("sprsArrow", &T::sprsArrow)});
}

// Registration is a side effect of initialising this constant; Shipped refers to it, so a caller
// of Shipped pulls this registration into a static link.
const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// Entry `i` of a sprite list, or none when the layout gave fewer.
eng::SpritePtr SpriteAt(const std::vector<eng::SpritePtr>& sprites, size_t i) {
    return i < sprites.size() ? sprites[i] : eng::SpritePtr();
}

// A list that is too short hands the image an empty sprite instead of reading past its end; a null
// image is skipped.
void SetSprite(eng::Image* image, const std::vector<eng::SpritePtr>& sprites, size_t i) {
    if (image) {
        image->SetSprite(SpriteAt(sprites, i));
    }
}

const eng::Color kWhite(1, 1, 1, 1);

}  // namespace

bool UILinkGiftItem::Shipped() { return kShipped; }

// The first row is the pack, the others its children. A value's key must match a field name in
// RegisterFields, and its path must match a child row: root "a" gives "a/btnBuy" in both places.
std::vector<eng::WidgetRow> UILinkGiftItem::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const std::string& sub) { return root + "/" + sub; };
    eng::WidgetRow pack{root, K::Registered, "UILinkGiftItem"};
    // The buy button is a widget of the table, so it takes a cell of the row's own grid beside the pack's other
    // widgets instead of standing where the pack's made-up references would cover it.
    pack.values = {{"btnBuy", V::String(at("btnBuy"))},       {"txtTitle", V::String(at("txtTitle"))},
                   {"imgArrowR", V::String(at("imgArrowR"))}, {"imgArrowB", V::String(at("imgArrowB"))},
                   {"imgArrowL", V::String(at("imgArrowL"))}, {"imgArrowT", V::String(at("imgArrowT"))}};
    return {std::move(pack),
            {at("btnBuy"), K::Btn, {}},
            {at("txtTitle"), K::Txt, {}},
            {at("imgArrowR"), K::Img, {}},
            {at("imgArrowB"), K::Img, {}},
            {at("imgArrowL"), K::Img, {}},
            {at("imgArrowT"), K::Img, {}}};
}

void UILinkGiftItem::Awake() {
    if (eng::Button* b = btnBuy.get()) {
        // Clearing first leaves OnClickBuy as the sole listener, so one click cannot run it twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UILinkGiftItem::OnClickBuy));
    }
}

// The handler ignores which row was bought, because buying one pack also unlocks its successor. A
// disabled pack hears nothing and catches up at its next SetData.
void UILinkGiftItem::OnEnable() {
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { RefreshState(); });
}

void UILinkGiftItem::OnDisable() { CEventManager::UnregEventHandler(this); }

// The flag is cleared for a payment callback that may still hold `this`. Unregistering is repeated
// from OnDisable, so no handler outlives the component.
void UILinkGiftItem::OnDestroy() {
    *alive_ = false;
    CEventManager::UnregEventHandler(this);
}

void UILinkGiftItem::SetData(std::shared_ptr<JCShopData> data, int32_t idx) {
    // The comparison is by pointer: a new object with equal contents gets the full refill. A null
    // row is stored, but RefreshContent then returns before touching a widget.
    if (data && data == _data) {
        RefreshState();
        return;
    }
    _data = std::move(data);
    _showIdx = idx;
    RefreshContent();
}

int32_t UILinkGiftItem::ArrowOf(int32_t style, int32_t showIdx, bool last) {
    if (last) {
        return None;
    }
    if (style == 2) {
        return Right;
    }
    // A negative position would give a negative remainder and index before the array.
    if (showIdx < 0) {
        return None;
    }
    // Positions count cell by cell, top slot first, while the two-pack chain visits positions 0,
    // 1, 3, 2, 4. Leaving them therefore means down, right, up, right; position 7 gives 7 % 4 = 3,
    // Up.
    static constexpr int32_t kByQuarter[4] = {Down, Right, Right, Up};
    return kByQuarter[showIdx % 4];
}

void UILinkGiftItem::RefreshContent() {
    if (!_data) {
        return;
    }
    const JCShopData& row = *_data;
    if (eng::Text* t = txtTitle.get(); t && t->GameObject().ActiveSelf()) {
        t->SetText(row.Title());
    }
    UIAwardItem* tmpl = awdItem.get();
    size_t used = 0;
    for (const JCItemData& reward : row.rewards) {
        if (!tmpl) {
            break;
        }
        // An entry whose cell is gone is replaced in place, so entry i keeps matching reward i.
        if (used >= _awdItems.size() || !_awdItems[used]) {
            eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), tmpl->transform().parent());
            UIAwardItem* made = copy ? copy->GetComponent<UIAwardItem>() : nullptr;
            if (!made) {
                break;
            }
            if (used < _awdItems.size()) {
                _awdItems[used] = made;
            } else {
                _awdItems.emplace_back(made);
            }
        }
        UIAwardItem* cell = _awdItems[used].get();
        // Cells need explicit activation: a shorter fill may have hidden them, and the template
        // they are copied from is itself hidden after the first fill.
        cell->GameObject().SetActive(true);
        cell->SetData(std::make_shared<JCItemData>(reward));
        ++used;
    }
    // Surplus cells are hidden and kept for reuse: going from five rewards to three hides entries
    // 3 and 4.
    for (size_t i = used; i < _awdItems.size(); ++i) {
        if (UIAwardItem* cell = _awdItems[i].get()) {
            cell->GameObject().SetActive(false);
        }
    }
    if (tmpl) {
        tmpl->GameObject().SetActive(false);
    }

    ActLinkGiftMgr* mgr = ActLinkGiftMgr::Instance();
    const int32_t arrow = ArrowOf(mgr->GetShowStyle(), _showIdx, mgr->IsLastShopData(row.id));
    // Resetting first means that a pack without an arrow leaves RefreshState no image from the
    // previous row to paint.
    _showArrow = nullptr;
    const std::pair<eng::Image*, int32_t> arrows[] = {
        {imgArrowR.get(), Right}, {imgArrowB.get(), Down}, {imgArrowL.get(), Left}, {imgArrowT.get(), Up}};
    for (const auto& [image, direction] : arrows) {
        if (!image) {
            continue;
        }
        image->GameObject().SetActive(direction == arrow);
        if (direction == arrow) {
            _showArrow = image;
        }
    }
    // This comes last because RefreshState sets the sprite of the arrow chosen above.
    RefreshState();
}

void UILinkGiftItem::RefreshState() {
    if (!_data) {
        return;
    }
    const JCShopData& row = *_data;
    eng::Text* fee = txtBuyFee.get();
    if (ActLinkGiftMgr::IsBought(row.id)) {
        SetSprite(imgBg.get(), sprsBg, 0);
        SetSprite(_showArrow.get(), sprsArrow, 0);
        SetShown(goLock.get(), false);
        SetShown(imgFee ? &imgFee->GameObject() : nullptr, false);
        if (GrayGraphics* gray = grayG.get()) {
            gray->SetGray(true);
        }
        if (fee) {
            fee->SetText(Localization::GetText("btn_getres_2"));
            fee->SetColor(kWhite);
        }
        return;
    }
    const bool free = row.cost.number == 0;
    SetSprite(imgBuyBg.get(), sprsBuyBg, free ? 1 : 0);
    SetShown(imgFee ? &imgFee->GameObject() : nullptr, !free);
    if (free) {
        if (fee) {
            fee->SetText(Localization::GetText("str_buy_free"));
            fee->SetColor(kWhite);
        }
    } else {
        Global::SetTextContent(fee, row.cost.BigType(), row.cost.number, true, "N0");
    }
    // A `pre` of 0 marks a pack without a predecessor, open from the start; a row with `pre` 12
    // opens once row 12 is bought.
    const bool unlocked = row.pre == 0 || ActLinkGiftMgr::IsBought(row.pre);
    SetSprite(imgBg.get(), sprsBg, unlocked ? 1 : 0);
    SetSprite(_showArrow.get(), sprsArrow, unlocked ? 1 : 0);
    SetShown(goLock.get(), !unlocked);
    // The component can be refilled with another row, so the gray of a bought pack has to be
    // undone here.
    if (GrayGraphics* gray = grayG.get()) {
        gray->SetGray(false);
    }
}

void UILinkGiftItem::OnClickBuy() {
    if (!OperateCD::IsOperate(kBuyCdKey, kBuyCdMs)) {
        return;
    }
    // A bought pack ignores the click silently, while a locked one below explains itself with a
    // message.
    if (!_data || ActLinkGiftMgr::IsBought(_data->id)) {
        return;
    }
    const JCShopData& row = *_data;
    if (row.pre != 0 && !ActLinkGiftMgr::IsBought(row.pre)) {
        UIPopupMessage::Show(Localization::GetText("linkGift_001"), EMessageTipsStyle::WARING);
        return;
    }
    // A free pack skips the funds check and goes straight to the request.
    if (row.cost.number != 0 && !BagMgrPort::Current()->CheckResEnough(&row.cost)) {
        std::weak_ptr<bool> alive = alive_;
        // The callback may run after the pack is destroyed. Both tests are needed: the lock fails
        // once the object is freed, and the flag is false between OnDestroy and that moment.
        Global::ShowPayRec(&row.cost, false, [this, alive] {
            if (const auto a = alive.lock(); a && *a) {
                DoBuyAgain(true);
            }
        });
        return;
    }
    // Nothing is repainted here; the pack changes its look when the purchase success event
    // arrives.
    StoreMgr::Instance()->ReqShopPurchase(row.id, EStoreBuyType::LinkGift, 1);
}

// Going back through OnClickBuy repeats the checks, so a pack bought in the meantime or funds
// still short are caught.
void UILinkGiftItem::DoBuyAgain(bool buy) {
    if (buy) {
        OnClickBuy();
    }
}

}  // namespace wendle
