// The backpack box: its three faces, the worn mark, the selection and the click.
#include "base/dialogs/backpack/UIBackpackBoxItem.h"

#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/ItemDetailViews.h"
#include "ui/shared/ItemIcon.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Draws one backpack entry as an equipment piece, a hero card or an item stack, and reports its
// selection through a shared hook. Show keeps a copy of the entry, and the face methods, SetSelect
// and OnClickProp work from that copy, so an entry has to be shown before a selection can match
// it. A button click and a matching SetSelect both end in OnClickProp, which hands the hook the
// entry and this box's selection mark. The widget references are bound by field name through the
// table registered here.
void RegisterType(eng::UiTypeTable& table) {
    using T = UIBackpackBoxItem;
    // The equipment widget belongs to the hero screens, which register it under this name; a
    // layout without it shows pieces without their icon.
    eng::UiField equip =
        eng::fields::MemberComponentRef<HeroEquipItemView, &T::_heroEquipItem>("_heroEquipItem", "HeroEquipItem");
    equip.optional = true;
    table.Register<T>(
        "UIBackpackBoxItem",
        {eng::fields::MemberComponentRef<ItemIcon, &T::_itemIcon>("_itemIcon", "ItemIcon"),
         eng::fields::MemberComponentRef<HeroCardItem, &T::_heroCardItem>("_heroCardItem", "HeroCardItem"),
         std::move(equip), eng::fields::MemberComponentRef<eng::Text, &T::_txtCount>("_txtCount", "Text"),
         eng::fields::MemberComponentRef<eng::Button, &T::_btnClick>("_btnClick", "Button"),
         eng::fields::MemberObjectRef<&T::_goSelect>("_goSelect"), eng::fields::MemberObjectRef<&T::_goWear>("_goWear"),
         eng::fields::MemberComponentRef<eng::Image, &T::_imgWearHero>("_imgWearHero", "Image")});
}

// Initialising this constant is what hands RegisterType over, during static initialisation.
// Nothing reads its value, hence the maybe_unused.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

// One hook object serves all boxes, so setting a handler replaces the previous one for each of
// them.
BackpackBoxHook& BackpackBoxHooks() { return eng::Global<BackpackBoxHook>(); }

void UIBackpackBoxItem::Awake() {
    if (eng::Button* b = _btnClick.get()) {
        b->onClick.AddListener([this] { OnClickProp(); });
    }
    SetShown(_goSelect.get(), false);
    SetShown(_goWear.get(), false);
}

// Count and worn mark are reset before the face is chosen, since a box can be given a new entry at
// any time. An item stack never reaches ShowWearer, so without the reset it would keep the worn
// mark of a card shown before it. The selection mark is left alone here; SetSelect settles it.
void UIBackpackBoxItem::Show(const UIBackpackRowItemData& data) {
    _showData = data;
    SetText(_txtCount.get(), {});
    SetShown(_goWear.get(), false);
    if (data.IsEmpty()) {
        SetShown(_itemIcon.get(), false);
        SetShown(_heroCardItem.get(), false);
        SetShown(_heroEquipItem.get(), false);
        return;
    }
    // Equipment is tested first, so an entry with equipData takes this face whatever its propID or
    // cardData hold.
    if (data.equipData) {
        ShowEquipFace();
    } else {
        ShowBaseFace();
    }
}

void UIBackpackBoxItem::ShowEquipFace() {
    SetShown(_itemIcon.get(), false);
    SetShown(_heroCardItem.get(), false);
    SetShown(_heroEquipItem.get(), true);
    HeroEquipData& piece = *_showData.equipData;
    if (HeroEquipItemView* v = _heroEquipItem.get()) {
        v->Show(HeroItemLookups::EquipModel(piece));
        v->SetDescEnable(false);
    }
    ShowWearer(piece.IsWear(), piece.HeroID());
    // A piece shows no count; ShowBaseFace switches the text on again when the box next gets a
    // stack or a card.
    SetShown(_txtCount.get(), false);
}

void UIBackpackBoxItem::ShowBaseFace() {
    // Item ids start at 1 here; a propID of 0 or less means the entry is no item.
    const bool isItem = _showData.propID >= 1;
    const bool isCard = _showData.cardData != nullptr;
    SetShown(_itemIcon.get(), isItem);
    SetShown(_heroCardItem.get(), isCard);
    SetShown(_heroEquipItem.get(), false);
    SetShown(_txtCount.get(), true);
    SetText(_txtCount.get(), "X" + Util::NumberShort(_showData.Number(), 1, true, true));
    if (isItem) {
        PropMgr* mgr = PropMgr::Instance();
        const std::shared_ptr<PropData> stack = mgr ? mgr->GetPropData(_showData.propID) : nullptr;
        // The entry carries just the id, so the stack is looked up at each showing. With no
        // manager or no such stack the icon switched on above is hidden again, while the count
        // stays.
        if (!stack) {
            SetShown(_itemIcon.get(), false);
        } else if (ItemIcon* icon = _itemIcon.get()) {
            icon->Show(stack);
            icon->SetCountEnable(false);
            icon->SetDescEnable(false);
        }
    } else if (isCard) {
        if (HeroCardItem* card = _heroCardItem.get()) {
            card->Show(HeroItemLookups::CardModel(_showData.cardData), false);
        }
        ShowWearer(_showData.cardData->IsWear(), _showData.cardData->WearHero());
    }
}

void UIBackpackBoxItem::ShowWearer(bool worn, int64_t heroId) {
    SetShown(_goWear.get(), worn);
    if (!worn) {
        return;
    }
    HeroMgr* heroes = HeroMgr::Instance();
    if (const HeroMgr::HeroPtr hero = heroes ? heroes->GetHeroData(heroId) : nullptr) {
        ImageRefHelperExt::SetSpriteDynamic(_imgWearHero.get(), hero->SmallIcon(), hero->SmallIconPath());
    }
}

// Meant to be called on the boxes with one id: hiding first clears the old mark wherever the id
// does not match. With entries 7 and 9 on show, SetSelect(9) takes the mark off the first, puts it
// on the second and runs the hook for that one alone. An empty box never matches.
void UIBackpackBoxItem::SetSelect(int64_t id) {
    SetShown(_goSelect.get(), false);
    if (!_showData.IsEmpty() && _showData.IsSelf(id)) {
        SetShown(_goSelect.get(), true);
        OnClickProp();
    }
}

// A plain click does not switch the mark on itself; the mark is passed along so that the handler
// can do so.
void UIBackpackBoxItem::OnClickProp() {
    if (_showData.IsEmpty()) {
        return;
    }
    // The hook belongs to the dialog, which clears it when it goes; a copy, so a handler that
    // replaces the hook does not pull the running one from under itself.
    const auto hook = BackpackBoxHooks().OnClickBox;
    if (hook) {
        hook(_showData, _goSelect.get());
    }
}

}  // namespace wendle
