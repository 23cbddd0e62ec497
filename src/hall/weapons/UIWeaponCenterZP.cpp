// The equipping page: its slots by capacity, its list by weapon group, the equip refusals and
// the unequip press.
#include "hall/weapons/UIWeaponCenterZP.h"

#include <string>
#include <utility>

#include "base/weapons/WeaponData.h"
#include "base/weapons/WeaponMgr.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/weapons/UIWeaponItem.h"
#include "hall/weapons/WeaponWidgets.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Fills the equipping page and turns its presses into equip requests. Refresh reads the capacity,
// the equipped weapons and the candidates from WeaponMgr and hands them to the slot and list
// cells. A list press travels through a class-wide handler to OnClickEquip, a slot press to
// OnClickUnequip. Neither changes the cells itself: they follow at the next Refresh, which the
// WeaponUpdateEnd event triggers while the page is enabled.
[[maybe_unused]] const bool kRegistered = [] {
    UIWeaponCenterZP::RegisterClass();
    return true;
}();

constexpr int kSubTabs = 4;      ///< infantry, tanks, aircraft, buildings
constexpr float kTipRaise = 60;  ///< the tip shows this far above the pressed card

void RegisterTypes(eng::UiTypeTable& table) {
    using namespace eng::fields;
    {
        using T = UIWeaponEquipItem;
        table.Register<T>("UIWeaponEquipItem", {ComponentRef<T, UIWeaponItem>(
                                                    "weapon", "UIWeaponItem", [](const T& t) { return t.weapon.get(); },
                                                    [](T& t, UIWeaponItem* x) { t.weapon = x; }),
                                                ComponentRef<T, eng::Button>(
                                                    "goLock", "Button", [](const T& t) { return t.goLock.get(); },
                                                    [](T& t, eng::Button* x) { t.goLock = x; }),
                                                ComponentRef<T, eng::Text>(
                                                    "txtAttr", "Text", [](const T& t) { return t.txtAttr.get(); },
                                                    [](T& t, eng::Text* x) { t.txtAttr = x; })});
    }
    {
        using T = UIWeaponZPItem;
        table.Register<T>("UIWeaponZPItem", {ComponentRef<T, UIWeaponItem>(
                                                "weapon", "UIWeaponItem", [](const T& t) { return t.weapon.get(); },
                                                [](T& t, UIWeaponItem* x) { t.weapon = x; })});
    }
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

/// The list cells' one handler, class-wide.
struct ZPItemClick {
    // Held once for the whole class, not per cell, so cells the list creates or refills need no
    // wiring of their own; the latest assignment wins.
    UIWeaponZPItem::Handler handler;
};

/// Fires the tip of `weapon` above the card `card`.
void FireTip(const std::shared_ptr<WeaponData>& weapon, UIWeaponItem* card) {
    // Without a card the tip is still fired, at this default position.
    eng::Vector3 pos{};
    if (card) {
        pos = card->GameObject().transform().position();
        pos.y += kTipRaise;
    }
    CEventManager::FireEvent(EventSender(), CEvent::ShowWeaponTips(weapon, pos));
}

constexpr const char* kTabs = "goTabs";    ///< the sub-tabs
constexpr const char* kSlots = "goSlots";  ///< the slots' grid

/// The layout's first slot, in the slots' grid.
std::string FirstSlot() { return std::string(kSlots) + "/UIWeaponEquipItem"; }

}  // namespace

// ---- the slot cell ----

void UIWeaponEquipItem::Awake() {
    if (eng::Button* b = goLock.get()) {
        // Cleared first, so one press of the lock runs OnClickLock once whatever was bound before.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UIWeaponEquipItem::OnClickLock));
    }
}

void UIWeaponEquipItem::SetShowData(std::shared_ptr<WeaponData> data, bool bLock) {
    _data = std::move(data);
    _bLock = bLock;
    Refresh();
}

void UIWeaponEquipItem::Refresh() {
    // The lock follows the flag alone, even with a weapon present; the page therefore passes false
    // for every filled slot.
    weapons::SetActive(goLock, _bLock);
    UIWeaponItem* card = weapon.get();
    if (_data) {
        if (card) {
            // Cancel mark on, info button off. The callback ignores its bool, so any press on the
            // card unequips.
            card->SetShowData(
                _data, false, true, [this](bool) { OnClickUnequip(); }, false);
        }
        weapons::SetText(txtAttr, _data->GetShowAttrStr(_data->Level()));
        return;
    }
    if (card) {
        // The null callback also drops the one from an earlier weapon, so pressing an empty card
        // does nothing.
        card->SetShowData(nullptr, false, false, nullptr, false);
    }
    // A free slot gets an empty string, which wipes the attribute text of the weapon it held
    // before.
    weapons::SetText(txtAttr, _bLock ? Localization::GetText("system_tips_51") : std::string());
}

void UIWeaponEquipItem::OnClickUnequip() {
    if (_data) {
        // Unequipping is the equip request with the group NONE. No reply callback is passed; the
        // slot keeps showing the weapon until the page refreshes.
        WeaponMgr::Instance()->ReqEquipWeapon(_data->WeaponId(), EWeaponEquipType::NONE, nullptr);
    }
}

void UIWeaponEquipItem::OnClickLock() { UIPopupTips::ShowLocalized("system_tips_52"); }

// ---- the list cell ----

UIWeaponZPItem::Handler& UIWeaponZPItem::OnClick() { return eng::Global<ZPItemClick>().handler; }

void UIWeaponZPItem::SetFillParam(const AnyRef& param, int32_t index) {
    (void)index;
    std::shared_ptr<WeaponData> data = param.Shared<WeaponData>();
    // Without a weapon the cell keeps its previous one, both in `_data` and on the card.
    if (!data) {
        return;
    }
    _data = std::move(data);
    if (UIWeaponItem* card = weapon.get()) {
        // The opposite marks to a slot's card: info on, cancel off. That makes both values of the
        // callback's bool possible here.
        card->SetShowData(
            _data, true, false, [this](bool info) { OnCardClick(info); }, false);
    }
}

void UIWeaponZPItem::OnCardClick(bool info) {
    if (info) {
        if (_data) {
            FireTip(_data, weapon.get());
        }
        return;
    }
    // A copy: the handler may refresh the list, which refills this cell.
    const Handler handler = OnClick();
    // Empty before the page's first Refresh and after its Dispose; a press is then ignored.
    if (handler) {
        handler(_data);
    }
}

// ---- the page ----

// The page's widgets, each named once: the weapon list and its template, the sub-tabs, and the layout's first slot.
const BindTable<UIWeaponCenterZP>& UIWeaponCenterZP::Bindings() {
    // Built on first call rather than at namespace scope, because `kRegistered` reaches this
    // during static initialisation, when a table defined further down would not be constructed
    // yet.
    static const BindTable<UIWeaponCenterZP> table = [] {
        using K = eng::WidgetKind;
        using U = UIWeaponCenterZP;
        return BindTable<U>{
            Bind::Part("scrollView", &U::_svf),
            Bind::Widget(eng::WidgetRow{"UIWeaponZPItem", K::Registered, "UIWeaponZPItem"}, &U::_zpItem),
            Bind::Part(kTabs, &U::_tabs),
            Bind::Part(FirstSlot(), &U::_firstSlot),
        };
    }();
    return table;
}

// How the widgets are laid out: a tab per sub-list, and the slots in a grid across the page: the first slot's copies
// go beside it.
const LayoutHintTable& UIWeaponCenterZP::LayoutHints() {
    // A function static for the same reason as in Bindings: RegisterClass needs it during static
    // initialisation.
    static const LayoutHintTable hints = [] {
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = kSubTabs;
        tabs.tabType = "TabButton";
        return LayoutHintTable{std::move(tabs), cell_rows::WholeWidthGrid(kSlots), cell_rows::OneCellHint(FirstSlot())};
    }();
    return hints;
}

void UIWeaponCenterZP::RegisterClass() {
    RegisterBoundWithHints<UIWeaponCenterZP, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

void UIWeaponCenterZP::Awake() {
    UIAttach::Awake();
    UIWeaponEquipItem* first = _firstSlot.get();
    weapons::SetActive(_zpItem, false);
    // All kSlotCount slots are made once, whatever the capacity; Refresh decides which of them are
    // locked.
    weapons::GrowCells(_equipItems, first, kSlotCount);
    if (TabButtonGroup* tabs = _tabs.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIWeaponCenterZP::OnClickTab));
        tabs->SetCurIndex(0);
    }
}

void UIWeaponCenterZP::OnEnable() {
    UIAttach::OnEnable();
    // Events that fire while the page is disabled are not received, so the data is read afresh on
    // each enable.
    Refresh();
    RegEventHandler<CEvent::WeaponUpdateEnd>([this](const EventSender&, const CEvent::WeaponUpdateEnd&) { Refresh(); });
}

void UIWeaponCenterZP::OnDisable() {
    UIAttach::OnDisable();
    // Pairs with the registration in OnEnable; without it, each re-enable would add another
    // handler.
    CEventManager::UnregEventHandler(this);
}

void UIWeaponCenterZP::Dispose(bool disposing) {
    UIAttach::Dispose(disposing);
    // The handler captures a raw page pointer and lives in global state, so it must not outlast
    // the page.
    UIWeaponZPItem::OnClick() = nullptr;
}

EWeaponEquipType UIWeaponCenterZP::GetCurEquipType() const {
    const TabButtonGroup* tabs = _tabs.get();
    // A missing tab group counts as sub-tab 0, so the group is still defined.
    switch (tabs ? tabs->CurIndex() : 0) {
        case 1:
            return EWeaponEquipType::TanKe;
        case 2:
            return EWeaponEquipType::FeiJi;
        case 3:
            return EWeaponEquipType::JianZhu;
        default:
            return EWeaponEquipType::ShiBing;  // sub-tab 0, and any index without a group of its own
    }
}

void UIWeaponCenterZP::OnClickTab(int32_t index) {
    TabButtonGroup* tabs = _tabs.get();
    if (!tabs || index == tabs->CurIndex()) {
        return;
    }
    // Must come before Refresh, which learns the group from the tab group's current index.
    tabs->SetCurIndex(index);
    Refresh();
}

void UIWeaponCenterZP::Refresh() {
    WeaponMgr* mgr = WeaponMgr::Instance();
    const int32_t capacity = mgr->GetWeaponCapacity();
    const EWeaponEquipType group = GetCurEquipType();
    const std::shared_ptr<WeaponMgr::WeaponList> equipped = mgr->GetWeaponDatasByEquipType(group);
    // A null list counts as no weapons equipped.
    const size_t count = equipped ? equipped->size() : 0;
    for (size_t k = 0; k < _equipItems.size(); ++k) {
        UIWeaponEquipItem* slot = _equipItems[k].get();
        if (!slot) {
            continue;
        }
        // The weapon test comes before the capacity test. With capacity 4 and 2 weapons, slots 0
        // and 1 are filled, 2 and 3 are free, 4 and 5 locked. With capacity 2 and 3 weapons, slot
        // 2 still shows its weapon unlocked and can be unequipped.
        if (k < count) {
            slot->SetShowData((*equipped)[k], false);
        } else {
            slot->SetShowData(nullptr, static_cast<int32_t>(k) >= capacity);
        }
    }
    // The first three sub-tabs pass the same argument, so switching among them changes the slots
    // but not the candidate query; only the building group asks with 2.
    listed_ = mgr->GetCanEquipWeaponDatas(group == EWeaponEquipType::JianZhu ? 2 : 1);
    if (ScrollViewFiller* svf = _svf.get()) {
        svf->SetTemplate(_zpItem.get());
        svf->SetItemsParams(ScrollItemList(listed_));
        svf->RefreshItems(true);
    }
    // Set again on every refresh, possibly while a cell is still inside the old handler; the copy
    // in OnCardClick keeps that call valid.
    UIWeaponZPItem::OnClick() = [this](const std::shared_ptr<WeaponData>& w) { OnClickEquip(w); };
}

void UIWeaponCenterZP::OnClickEquip(const std::shared_ptr<WeaponData>& w) {
    if (!w) {
        return;
    }
    WeaponMgr* mgr = WeaponMgr::Instance();
    const EWeaponEquipType group = GetCurEquipType();
    // Read again instead of taken from the slots, so the checks use the manager's present state.
    const std::shared_ptr<WeaponMgr::WeaponList> equipped = mgr->GetWeaponDatasByEquipType(group);
    const size_t count = equipped ? equipped->size() : 0;
    // Compared as signed 64-bit, so a negative capacity is not converted to a huge unsigned one.
    // With capacity 4, a fourth weapon passes (3 < 4) and a fifth is refused. This test runs
    // first, so a full group gives this tip even for a duplicate type.
    if (static_cast<int64_t>(count) >= mgr->GetWeaponCapacity()) {
        UIPopupTips::ShowLocalized("wc_tip8");
        return;
    }
    if (equipped) {
        for (const auto& e : *equipped) {
            // Types are compared, not ids: a second weapon with its own WeaponId but an equipped
            // TypeID is refused. Only the current group is searched.
            if (e && e->TypeID() == w->TypeID()) {
                UIPopupTips::ShowLocalized("wc_tip5");
                return;
            }
        }
    }
    // The reply may come after the page is gone, so the callback holds a Ref it can test instead
    // of a bare `this`.
    eng::Ref<UIWeaponCenterZP> self(this);
    mgr->ReqEquipWeapon(w->WeaponId(), group, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (!self || !msg || !msg->Rsp) {
            return;
        }
        // Success only shows a tip; the slots are not touched here. Other codes show nothing from
        // this callback.
        if (msg->Rsp->code == 0) {
            UIPopupTips::ShowLocalized("wc_tip6");
        }
    });
}

}  // namespace wendle
