// The hero cards dialog's slot.
#include "heroes/ui/cards/UIHeroCardItem.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroItemLookups.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Draws one card slot, either locked, free or holding a worn card, and routes its double tap. The
// owner drives it through Show, SetEmpty and SetLock. The card state and the lock are kept apart,
// so neither Show nor SetEmpty changes the lock, and SetLock leaves the card alone. A double tap
// on the card cell reaches the virtual OnDoubleClick, which hands a worn card to clickAction and
// otherwise falls back to the lock tip.
void RegisterFields(eng::UiTypeTable& table) {
    table.Register<UIHeroCardItem>("UIHeroCardItem", UIHeroCardItem::Fields());
}

}  // namespace

std::vector<eng::UiField> UIHeroCardItem::Fields() {
    using namespace eng::fields;
    using T = UIHeroCardItem;
    return {MemberComponentRef<HeroCardItem, &T::_equipItem>("_equipItem", "HeroCardItem"),
            MemberObjectRef<&T::_goLock>("_goLock")};
}

void UIHeroCardItem::RegisterClass() { eng::UiTypeTable::Ship(&RegisterFields); }

// The lock node's path is written into the slot's `_goLock` value and used again for the button
// row, so the two must match. For a slot at "a/b" both are "a/b/_goLock".
std::vector<eng::WidgetRow> UIHeroCardItem::Widgets(const std::string& path, const std::string& type) {
    using K = eng::WidgetKind;
    eng::WidgetRow slot{path, K::Registered, type};
    slot.values = {{"_goLock", eng::LayoutValue::String(path + "/_goLock")}};
    return {std::move(slot), {path + "/_goLock", K::Btn, {}}};
}

void UIHeroCardItem::Awake() {
    eng::Button* area = _goLock ? _goLock->GetComponent<eng::Button>() : nullptr;
    if (area) {
        // The lock node says why the slot is closed, whatever the layout wired on it.
        area->onClick.RemoveLayoutListeners();
        // Both listener sets are cleared before adding, so one tap shows one tip even if Awake
        // finds handlers already there.
        area->onClick.RemoveAllListeners();
        area->onClick.AddListener(eng::Delegate<void()>(this, &UIHeroCardItem::ShowLockTip));
    }
}

// The slot's own state is stored before the cell is checked, so IsEmpty and CheckWeapon answer
// correctly even when the layout wires no card cell.
void UIHeroCardItem::Show(const std::shared_ptr<HeroCardData>& equipData, bool wear, int32_t index, bool isCanUp) {
    _equipData = equipData;
    isWear = wear;
    wearIndex = index;
    HeroCardItem* cell = _equipItem.get();
    if (!cell) {
        return;
    }
    cell->Show(HeroItemLookups::CardModel(equipData), false);
    // The virtual call: a bag cell answers with its own action.
    cell->doubleClickAction = [this](const auto&) { OnDoubleClick(_equipData); };
    cell->SetUpEnable(isCanUp);
}

void UIHeroCardItem::SetEmpty() {
    _equipData = nullptr;
    isWear = false;
    wearIndex = -1;
    if (HeroCardItem* cell = _equipItem.get()) {
        cell->SetEmpty();
    }
}

void UIHeroCardItem::SetLock(bool isLock, int32_t level) {
    _isLock = isLock;
    unlockLevel = level;
    widget_show::SetShown(_goLock.get(), isLock);
}

// Goes by the flags, not by `_equipData`: a card shown with `wear` false still counts as empty.
bool UIHeroCardItem::IsEmpty() const { return !_isLock && !isWear; }

// Past the first test the slot is open and worn. Config ids are compared, so two different copies
// of the same card match.
bool UIHeroCardItem::CheckWeapon(const std::shared_ptr<HeroCardData>& data) const {
    if (IsEmpty() || _isLock || !_equipData || !data) {
        return false;
    }
    return _equipData->CfgID() == data->CfgID();
}

void UIHeroCardItem::ShowLockTip() {
    if (!_isLock) {
        return;
    }
    std::string text;
    switch (posIndex) {
        case 1:
            text = Localization::GetText("heroweapon_18");
            break;
        case 2:
            text = Localization::GetText("heroweapon_19");
            break;
        case 3:
            text = Localization::GetText("heroweapon_20");
            break;
        case 4:
            text = Localization::GetText("heroweapon_21", unlockLevel);
            break;
        default:
            text = Localization::GetText("");
            break;
    }
    UIPopupTips::Show(text, 0);
}

// A free slot also takes the first branch, but ShowLockTip returns at once when unlocked, so the
// tap does nothing there.
void UIHeroCardItem::OnDoubleClick(const std::shared_ptr<HeroCardData>& data) {
    if (_isLock || !isWear) {
        ShowLockTip();
        return;
    }
    if (auto action = clickAction) {  // a copy: the action may redraw this slot
        action(data);
    }
}

}  // namespace wendle
