// The reward entry view and its list cell.
#include "ui/shared/UIPropItem.h"

#include <utility>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "config/items/JCItemData.gen.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "player/items/PropData.h"
#include "ui/common/Util.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Shows one reward entry through one of three views in the layout: the item icon, the hero card or
// the equipment widget. Show(data) stores the record, picks the view by the record's type and
// hides the views it does not use. The stored record later answers GetMoveData, GetHero and the
// highlight frame, so these follow the last Show and not what the widgets display. RefillRewards
// builds a row of such entries from a template, and UIAwardItem feeds a single list cell. The
// registration here ties the layout's field names to the members, and the code checks those
// references for null before it uses them.
void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIPropItem;
    eng::UiField goTime = ObjectRef<T>(
        "_goTime", [](const T& t) { return t._goTime.get(); }, [](T& t, eng::SceneObject* o) { t._goTime = o; });
    // Optional marks a field that a layout may leave out; Show then leaves out the duration label
    // and still fills in the rest.
    goTime.optional = true;
    eng::UiField txtTime = ComponentRef<T, eng::Text>(
        "_txtTime", "Text", [](const T& t) { return t._txtTime.get(); }, [](T& t, eng::Text* x) { t._txtTime = x; });
    txtTime.optional = true;
    eng::UiField card = ComponentRef<T, HeroCardItem>(
        "_heroCardIcon", "HeroCardItem", [](const T& t) { return t._heroCardIcon.get(); },
        [](T& t, HeroCardItem* c) { t._heroCardIcon = c; });
    card.optional = true;
    // The equipment widget belongs to the hero screens, which register it under this name.
    eng::UiField equip = ComponentRef<T, HeroEquipItemView>(
        "_heroEquip", "HeroEquipItem", [](const T& t) { return t._heroEquip.get(); },
        [](T& t, HeroEquipItemView* e) { t._heroEquip = e; });
    equip.optional = true;
    table.Register<T>("UIPropItem", {ComponentRef<T, ItemIcon>(
                                         "_itemIcon", "ItemIcon", [](const T& t) { return t._itemIcon.get(); },
                                         [](T& t, ItemIcon* i) { t._itemIcon = i; }),
                                     ObjectRef<T>(
                                         "_particleFrame", [](const T& t) { return t._particleFrame.get(); },
                                         [](T& t, eng::SceneObject* o) { t._particleFrame = o; }),
                                     ComponentRef<T, eng::Text>(
                                         "_txtCount", "Text", [](const T& t) { return t._txtCount.get(); },
                                         [](T& t, eng::Text* x) { t._txtCount = x; }),
                                     std::move(goTime), std::move(txtTime), std::move(card), std::move(equip)});
    // The component name "UIPropItem" in this field repeats the name registered just above, so the
    // two must be changed together.
    table.Register<UIAwardItem>("UIAwardItem",
                                {ComponentRef<UIAwardItem, UIPropItem>(
                                    "prop", "UIPropItem", [](const UIAwardItem& t) { return t.prop.get(); },
                                    [](UIAwardItem& t, UIPropItem* p) { t.prop = p; })});
}

// Runs for its side effect while static objects are set up; the value itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

}  // namespace

// Fills the views from one record. The component can be shown again with another kind of entry, so
// each path sets the visibility of the views explicitly instead of relying on the layout's initial
// state.
void UIPropItem::Show(const std::shared_ptr<CItemData>& data) {
    _itemData = data;
    SetText(_txtCount.get(), {});
    // Hidden first for every entry; only the timed-item test at the end turns it on again, so a
    // duration from an earlier entry cannot linger.
    SetShown(_goTime.get(), false);
    if (!data) {
        return;
    }
    const EType kind = data->Type();
    if (kind == EType::TYPE_HERO_EQUIP) {
        SetShown(_itemIcon.get(), false);
        SetShown(_heroCardIcon.get(), false);
        // Only the first id is looked up. An absent list, an empty list or an id without a piece
        // falls through to the icon path below.
        if (data->IDs && !data->IDs->empty()) {
            if (auto piece = ItemLookups::Current().GetHeroEquipData(data->IDs->front())) {
                ShowHeroEquip(piece, nullptr);
                return;
            }
        }
        // A piece the player no longer holds shows as a plain item.
    }
    // An equipment record that fell through has card == false, so the icon hidden above is
    // switched on again here.
    const bool card = kind == EType::TYPE_HERO_CARD;
    SetShown(_itemIcon.get(), !card);
    SetShown(_heroCardIcon.get(), card);
    SetShown(_heroEquip.get(), false);
    SetText(_txtCount.get(), "X" + Util::NumberShort(data->Number));
    if (card) {
        // Kept as a member because GetMoveData later hands out this model, not the record, for a
        // hero card.
        _cardData = ItemLookups::Current().HeroCardData(*data);
        if (HeroCardItem* view = _heroCardIcon.get()) {
            view->Show(_cardData, false);
        }
        return;
    }
    ItemIcon* icon = _itemIcon.get();
    if (!icon) {
        return;
    }
    icon->Show(data);
    // The count is already in _txtCount, so the icon's own count is turned off to avoid showing it
    // twice.
    icon->SetCountEnable(false);
    icon->SetDescEnable(false);  // owners that want the detail view enable it again
    const PropData* p = icon->GetPropData().get();
    if (!p) {
        return;
    }
    const int32_t group = p->PropGroupValue();
    const int32_t seconds = p->GetPropArgs(0);
    // All four conditions must hold. Group 11002 with a first argument of 3600 shows the label;
    // group 11004, or an argument of 0, leaves it hidden, as does a layout without _goTime.
    if (group >= 11000 && group <= 11003 && seconds > 0 && _goTime) {
        SetShown(_goTime.get(), true);
        SetText(_txtTime.get(), Utility::ToDHMOnlyOne(seconds));
    }
}

void UIPropItem::Show(JCItemData& data) { Show(data.GetItemData()); }

// Can be called directly as well as from Show. It does not touch _itemData, so after a direct call
// GetMoveData and GetHero still answer for the last record. The count is hidden even when there is
// no equipment view and null is returned.
HeroEquipItemView* UIPropItem::ShowHeroEquip(const std::shared_ptr<const HeroEquipModel>& data,
                                             std::function<void()> callback) {
    SetShown(_itemIcon.get(), false);
    SetShown(_heroCardIcon.get(), false);
    HeroEquipItemView* view = _heroEquip.get();
    if (view) {
        SetShown(view, true);
        view->Show(data);
        view->SetCallback(std::move(callback));
    }
    SetCountEnable(false);
    return view;
}

// The rewards are taken by value because Show needs a mutable row; the caller's list is not
// touched.
void UIPropItem::RefillRewards(std::vector<eng::Ref<UIPropItem>>& shown, const UIPropItem* templ,
                               eng::SceneObject* parent, std::vector<JCItemData> rewards) {
    // References that no longer lead to an item are skipped here and dropped by the clear below.
    for (const eng::Ref<UIPropItem>& icon : shown) {
        if (UIPropItem* item = icon.get()) {
            eng::Destroy(&item->GameObject());
        }
    }
    shown.clear();
    if (!templ || !parent) {
        return;
    }
    for (JCItemData& award : rewards) {
        UIPropItem* icon = eng::Instantiate(*templ, &parent->transform());
        if (!icon) {
            continue;
        }
        // The copy itself is switched on, so the template may stay hidden in the layout.
        widget_show::SetShown(icon, true);
        icon->Show(award);
        // Must follow Show, which turns the description off on the icon path.
        icon->SetDescEnable(true);
        shown.emplace_back(icon);
    }
}

void UIPropItem::SetDescEnable(bool enable) {
    if (ItemIcon* icon = _itemIcon.get()) {
        icon->SetDescEnable(enable);
    }
}

void UIPropItem::SetCallback(std::function<void(const std::shared_ptr<ItemIconData>&)> callback) {
    if (ItemIcon* icon = _itemIcon.get()) {
        icon->SetCallback(std::move(callback));
    }
}

void UIPropItem::ShowDesc() {
    // Picks the view by its own active flag, which Show and ShowHeroEquip set. The card is tested
    // first, then the equipment; the icon is the fallback and its active flag is not tested.
    if (HeroCardItem* card = _heroCardIcon.get(); card && card->GameObject().ActiveSelf()) {
        card->ShowDesc();
    } else if (HeroEquipItemView* equip = _heroEquip.get(); equip && equip->GameObject().ActiveSelf()) {
        equip->ShowDesc(false);
    } else if (ItemIcon* icon = _itemIcon.get()) {
        icon->ShowDesc();
    }
}

void UIPropItem::SetCountEnable(bool enable) {
    if (_txtCount) {
        SetShown(&_txtCount->GameObject(), enable);
    }
}

void UIPropItem::SetCount(int64_t count) { SetText(_txtCount.get(), Util::NumberShort(count)); }

void UIPropItem::SetParticleFrame(bool enable) {
    eng::SceneObject* o = _particleFrame.get();
    if (!o) {
        return;
    }
    SetShown(o, enable);
    // Playback is started on each enabling call; an object without a particle system on it is just
    // shown.
    if (enable) {
        if (auto* ps = o->GetComponent<eng::ParticleSystem>()) {
            ps->Play();
        }
    }
}

// Without an entry the condition is false, so the frame is turned off.
void UIPropItem::SetQualityFrame() { SetQualityFrame(_itemData && _itemData->IsHero()); }

void UIPropItem::SetQualityFrame(bool on) {
    if (ItemIcon* icon = _itemIcon.get()) {
        icon->SetQualityFrame(on);
    }
}

// The type decides what showData holds: a shared pointer to the card model for a hero card, a
// shared pointer to the item record for anything else. A reader must cast the std::any to exactly
// that pointer type. moveObj stays empty here.
std::shared_ptr<PropMoveData> UIPropItem::GetMoveData() const {
    if (!_itemData) {
        return nullptr;
    }
    auto data = std::make_shared<PropMoveData>();
    data->type = _itemData->Type();
    const eng::Vector3 at = transform().position();
    data->startPos = {at.x, at.y};
    if (data->type == EType::TYPE_HERO_CARD) {
        data->showData = _cardData;
    } else {
        data->showData = _itemData;
    }
    return data;
}

// 0 stands both for no entry and for an entry of another type; a TYPE_HERO record with ID 12 gives
// 12.
int32_t UIPropItem::GetHero() const { return _itemData && _itemData->Type() == EType::TYPE_HERO ? _itemData->ID : 0; }

void UIAwardItem::SetData(const std::shared_ptr<JCItemData>& data) {
    // Compares pointers, not contents: a row changed in place and passed again is not redrawn.
    if (data == _data) {
        return;
    }
    // Stored even when null. The view then keeps its last picture, but passing the earlier row
    // again counts as a change and shows it anew.
    _data = data;
    if (UIPropItem* p = prop.get(); p && data) {
        p->Show(*data);
        p->SetDescEnable(true);
    }
}

}  // namespace wendle
