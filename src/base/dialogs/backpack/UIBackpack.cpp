// The backpack dialog: tabs, the entry lists and their orders, the recycled rows, the chosen
// entry across refreshes, the filter and the wallet.
#include "base/dialogs/backpack/UIBackpack.h"

#include <algorithm>

#include "app/Global.h"
#include "app/ports/ChargeMgrPort.h"
#include "base/dialogs/backpack/UIBackpackBoxItem.h"
#include "base/dialogs/backpack/UIBackpackItemInfoCom.h"
#include "base/dialogs/backpack/UIBackpackRowItem.h"
#include "base/dialogs/backpack/UIBackpackSiftCom.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroMgr.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// ShowContent collects the entries of the current tab from the hero, equipment or item manager,
// and ShowBackpack packs them, or the filter's list if there is one, into rows for the scroll
// view. The scroll view calls back for its views, which are pooled, and UpdateList fills them.
// Boxes report a choice through a shared hook to ShowBoxInfo, which records _selectID so that the
// entry can be found again after a refresh. Events registered while the dialog is shown start
// these refreshes.
constexpr const char* kRow = "goRowTemp";   ///< the row template
constexpr const char* kTab = "btnTabTemp";  ///< the tab template

[[maybe_unused]] const bool kRegistered = [] {
    UIBackpack::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// Below the tab template and each of its copies.
constexpr const char* kTabLabel = "txtTab";
constexpr const char* kTabRedDot = "goRedDot";

}  // namespace

// The dialog's widgets, each named once: the mask (first: it lies under every other widget), the wallet, the empty
// mark, the tab bar, the list with its hidden row template, the entry's information, the filter, the hidden tab
// template with its label and red dot, and the close and two store buttons.
const BindTable<UIBackpack>& UIBackpack::Bindings() {
    static const BindTable<UIBackpack> table = [] {
        using U = UIBackpack;
        using K = eng::WidgetKind;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::Dispose),
            Bind::Text("txtChargeNumber", &U::txtChargeNumber),
            Bind::Text("txtFreeNumber", &U::txtFreeNumber),
            Bind::Text("txtTicketCnt", &U::txtTicketCnt),
            Bind::Object("goEmpty", &U::goEmpty),
            Bind::Part("goTab", &U::goTab),
            Bind::Part("goPropList", &U::goPropList),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIBackpackRowItem"}, &U::goRowTemp),
            Bind::Part("goInfoCom", &U::goInfoCom),
            Bind::Part("goSiftContent", &U::goSiftContent),
            Bind::Widget(eng::WidgetRow{kTab, K::Btn, ""}, &U::btnTabTemp),
            Bind::OnClick("btnClose", &U::Dispose),
            Bind::OnClick("btnChargeMoney", &U::OnClickChargeMoney),
            Bind::OnClick("btnCharge2", &U::OnClickCharge2),
        };
    }();
    return table;
}

// How the widgets are laid out: the row template saved hidden, the tab template a tab with its label and red dot.
const LayoutHintTable& UIBackpack::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // The hints for the template's children are paths below it, such as "btnTabTemp/txtTab",
        // and InitTabs looks up the same child names on each copy.
        const std::string tab = kTab;
        eng::WidgetRow row = HiddenHint(kRow);
        eng::WidgetRow tabRow = HintWithParts(tab, {"TabButton"});
        return LayoutHintTable{std::move(row), std::move(tabRow), eng::WidgetRow{tab + "/" + kTabLabel, K::Txt, ""},
                               eng::WidgetRow{tab + "/" + kTabRedDot, K::Go, ""}};
    }();
    return hints;
}

void UIBackpack::RegisterClass() {
    RegisterBoundWithHints<UIBackpack, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The owner is compared because a newer backpack may have put its own hook in place before this
// one is destroyed; that hook must stay.
UIBackpack::~UIBackpack() {
    // The boxes' hook points at this dialog: it goes with it.
    if (BackpackBoxHooks().owner == this) {
        BackpackBoxHooks() = BackpackBoxHook{};
    }
}

// Gives 0 for a missing manager, a negative index or one past the end. With tab types 3 and 7,
// index 1 gives 7 and index 2 gives 0.
int32_t UIBackpack::TabTypeOf(int32_t index) {
    PropMgr* mgr = PropMgr::Instance();
    if (!mgr || index < 0) {
        return 0;
    }
    const std::vector<int32_t>& tabs = mgr->GetTabTypeList();
    return static_cast<size_t>(index) < tabs.size() ? tabs[static_cast<size_t>(index)] : 0;
}

void UIBackpack::Awake() {
    CGameUI::Awake();
    // Both templates stay hidden and serve only to be copied; the copies are switched on one by
    // one.
    SetShown(btnTabTemp, false);
    SetShown(goRowTemp, false);
    if (goTab) {
        goTab->TabClickEvent.AddListener([this](int32_t index) { OnSelectTab(index); });
        // No tab is current at first. OnSelectTab ignores the tab that is already current, so
        // starting at 0 would keep the first tab from ever being filled.
        goTab->SetCurIndex(-1);
    }
    // The hook is one shared object, so the dialog created last receives the choices. The owner
    // stored with it lets the destructor recognise its own hook.
    BackpackBoxHooks() = BackpackBoxHook{
        [this](const UIBackpackRowItemData& entry, eng::SceneObject* mark) { ShowBoxInfo(entry, mark); }, this};
    if (goPropList) {
        goPropList->SetUpdateFunc([this](int32_t i, eng::RectTransform* view) { UpdateList(i, view); });
        // Every row has the size of the template, whatever its index. Without a usable template
        // the size is zero.
        goPropList->SetItemSizeFunc([this](int32_t) {
            auto* rt = goRowTemp ? dynamic_cast<eng::RectTransform*>(&goRowTemp->transform()) : nullptr;
            return rt ? eng::Vector2{rt->rect().width, rt->rect().height} : eng::Vector2{};
        });
        goPropList->SetItemGetAndRecycleFunc([this](int32_t i) { return GetItemTemp(i); },
                                             [this](int32_t i, eng::RectTransform* view) { RecycleItem(i, view); });
    }
}

void UIBackpack::OnUIEnable() {
    // Old registrations are dropped first, so showing the dialog again does not leave two handlers
    // for one event.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::PlayerBaseUpdate>([this](const EventSender&, const auto&) { RefreshWallet(); });
    RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess& e) {
            PurchaseSuccess(e.buyShopID);
        });
    RegEventHandler<CEvent::OpenGifts>([this](const EventSender&, const auto&) { ShowContent(); });
    RegEventHandler<CEvent::PropDataChangeList>([this](const EventSender&, const auto&) { ShowContent(); });
    RegEventHandler<CEvent::UsePropSuccess>([this](const EventSender&, const auto&) { ShowContent(); });
    RegEventHandler<CEvent::BackpackSift>([this](const EventSender&, const CEvent::BackpackSift& e) {
        // A null _siftBackpackData means that no filter is set, so an event without a list is
        // stored as an empty list. That way it shows the empty mark instead of the whole tab.
        _siftBackpackData = e.list ? e.list : std::make_shared<BackpackEntries>();
        ShowContent();
    });
    RefreshWallet();
    InitTabs();
    const int32_t before = _curSelectTabIdx;
    // On the first showing the negative index becomes 0 and the first tab is opened.
    OnSelectTab(std::max(_curSelectTabIdx, 0));
    // On a later showing OnSelectTab returns early if the bar still stands on the same tab, so the
    // list has to be refilled here to pick up what changed while the dialog was hidden.
    if (before >= 0) {
        ShowContent();  // a later showing keeps its tab, entry and filter, refreshed
    }
}

// No events arrive while the dialog is hidden; OnUIEnable makes up for it by reading the wallet
// and the list again.
void UIBackpack::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIBackpack::RefreshWallet() {
    const PlayerInfo& p = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // The amounts are written without decimals and with grouped thousands, 1234567 as 1,234,567.
    // The charge label takes Credits2 and the free label Credits.
    SetText(txtChargeNumber, text::Format("{0:N0}", p.Credits2()));
    SetText(txtFreeNumber, text::Format("{0:N0}", p.Credits()));
    SetText(txtTicketCnt, text::Format("{0:N0}", p.Ticket()));
}

void UIBackpack::InitTabs() {
    // Tabs are reused between showings: all are hidden first, then as many as there are tab types
    // come back. If five were made earlier and three are needed now, the last two stay hidden.
    for (const eng::Ref<eng::SceneObject>& tab : _listTabItem) {
        SetShown(tab.get(), false);
    }
    PropMgr* mgr = PropMgr::Instance();
    if (!mgr || !btnTabTemp || !goTab) {
        return;
    }
    const std::vector<int32_t>& tabs = mgr->GetTabTypeList();
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (i >= _listTabItem.size()) {
            eng::SceneObject* copy = eng::Instantiate(*btnTabTemp, &goTab->GameObject().transform());
            if (copy) {
                copy->SetName("btnTab" + std::to_string(i));  // a name of its own, to be found by
            }
            // A failed copy is stored as well, as an empty reference, so that positions in
            // _listTabItem keep matching those in the tab type list.
            _listTabItem.emplace_back(copy);
        }
        eng::SceneObject* tab = _listTabItem[i].get();
        if (!tab) {
            continue;
        }
        SetShown(tab, true);
        if (eng::SceneObject* t = tab->FindChild(kTabLabel)) {
            // The label's key comes from the tab's type, not its position: type 3 reads
            // "ui_backpack_tab_3" wherever it stands.
            SetText(t->GetComponent<eng::Text>(), Localization::GetText("ui_backpack_tab_" + std::to_string(tabs[i])));
        }
        SetShown(tab->FindChild(kTabRedDot), false);
    }
    // A tab bar without a layout group of its own (a synthesised layout) gets its tabs side by
    // side across its width, so each stays where a press finds it.
    if (!goTab->GameObject().GetComponent<eng::LayoutGroup>()) {
        // Four tabs get a share of 0.25 each, so the second spans 0.25 to 0.5 of the bar. The
        // lower bound of 1 avoids dividing by zero when there are no tabs.
        const float share = 1.0f / static_cast<float>(std::max<size_t>(tabs.size(), 1));
        for (size_t i = 0; i < tabs.size() && i < _listTabItem.size(); ++i) {
            eng::SceneObject* tab = _listTabItem[i].get();
            if (auto* rt = tab ? dynamic_cast<eng::RectTransform*>(&tab->transform()) : nullptr) {
                rt->SetAnchorMin({share * static_cast<float>(i), 0});
                rt->SetAnchorMax({share * static_cast<float>(i + 1), 1});
                // With no extra size and no offset the tab fills exactly the span between its
                // anchors.
                rt->SetSizeDelta({0, 0});
                rt->SetAnchoredPosition({0, 0});
            }
        }
    }
    // The bar is set up again last, once all tabs have been made, shown and placed.
    goTab->ReInit();
}

void UIBackpack::OnSelectTab(int32_t index) {
    if (goTab && index == goTab->CurIndex()) {
        return;
    }
    if (goTab) {
        goTab->SetCurIndex(index);
    }
    // The chosen entry and the filter belong to the tab being left, so both are cleared before the
    // new list is built.
    _selectID = 0;
    _curSelectTabIdx = index;
    _siftBackpackData = nullptr;
    ShowContent();
}

void UIBackpack::ShowContent() {
    if (goPropList) {
        goPropList->ResetScorll();
    }
    // The entries are built anew from the managers each time, and each one carries just one of
    // card data, a piece of equipment or an item id. A missing manager leaves the list empty.
    _showBackpackData.clear();
    const int32_t tabType = TabTypeOf(_curSelectTabIdx);
    if (tabType == UIBackpackSiftCom::kCardTab) {
        if (HeroMgr* heroes = HeroMgr::Instance()) {
            for (int64_t id : heroes->GetAllHeroCardIDs()) {
                // Ids for which the manager has no card data are left out, so the sort and the
                // rows never meet an empty card.
                if (auto card = heroes->GetHeroCardData(id)) {
                    auto e = std::make_shared<UIBackpackRowItemData>();
                    e->cardData = std::move(card);
                    _showBackpackData.push_back(std::move(e));
                }
            }
        }
        SortBackpackCards(_showBackpackData);
    } else if (tabType == UIBackpackSiftCom::kEquipTab) {
        if (HeroEquipMgr* equips = HeroEquipMgr::Instance()) {
            for (auto& piece : equips->GetHeroEquipData(0, true)) {
                auto e = std::make_shared<UIBackpackRowItemData>();
                e->equipData = std::move(piece);
                _showBackpackData.push_back(std::move(e));
            }
        }
        SortBackpackEquips(_showBackpackData);
    } else if (PropMgr* mgr = PropMgr::Instance()) {
        // Items keep the order in which PropMgr lists them; only cards and equipment are sorted
        // here.
        for (int64_t id : mgr->GetPropsWithTabType(tabType)) {
            auto e = std::make_shared<UIBackpackRowItemData>();
            e->propID = id;
            _showBackpackData.push_back(std::move(e));
        }
    }
    ShowBackpack();
    if (goSiftContent) {
        // The filter part gets the tab's full list, not the filtered one, so its choices do not
        // shrink with the filter in force.
        goSiftContent->SetTabType(tabType, _showBackpackData);
    }
}

void UIBackpack::ShowBackpack() {
    // The test is for a filter being set, not for it having hits: an empty filter list is still
    // used and leads to the empty mark.
    const BackpackEntries& source = _siftBackpackData ? *_siftBackpackData : _showBackpackData;
    const bool found = PackBackpackRows(source, _selectID, _listData);
    // An entry that is no longer listed, used up or filtered out for example, loses the choice.
    // The id 0 then tells UpdateList to choose the first entry instead. This has to be settled
    // before UpdateData, as UpdateList reads the id while filling rows.
    if (!found) {
        _selectID = 0;
    }
    const int32_t rows = static_cast<int32_t>(_listData.size());
    if (goPropList) {
        goPropList->UpdateData(rows, true);
        goPropList->ScrollTo(0);
    }
    // The empty mark and the information panel exclude each other, depending on whether there is
    // at least one row.
    SetShown(goEmpty, rows == 0);
    SetShown(goInfoCom, rows > 0);
    if (rows > 0 && goInfoCom) {
        goInfoCom->Refresh();
    }
}

void UIBackpack::UpdateList(int32_t rowIndex, eng::RectTransform* view) {
    if (!view || rowIndex < 0 || static_cast<size_t>(rowIndex) >= _listData.size()) {
        return;
    }
    // The row component is remembered by its scene object, so a view that comes back from the pool
    // needs no second lookup.
    eng::Ref<UIBackpackRowItem>& row = _listItem[&view->GameObject()];
    if (!row) {
        row = view->GameObject().GetComponent<UIBackpackRowItem>();
    }
    if (!row) {
        return;
    }
    row->Show(_listData[static_cast<size_t>(rowIndex)].showData);
    // Only the top row chooses an entry on its own, and only while none is chosen; otherwise each
    // row is told the chosen id so that it can mark the matching box.
    if (rowIndex == 0 && _selectID == 0) {
        row->SelectFirstItem();
    } else {
        row->SelectItem(_selectID);
    }
}

eng::RectTransform* UIBackpack::GetItemTemp(int32_t) {
    // Pooled views are used before new ones are made, the latest first. References whose view no
    // longer exists are dropped on the way.
    while (!_listPool.empty()) {
        eng::RectTransform* view = _listPool.back().get();
        _listPool.pop_back();
        if (view) {
            return view;
        }
    }
    if (!goRowTemp || !goPropList || !goPropList->content()) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(*goRowTemp, goPropList->content());
    if (!copy) {
        return nullptr;
    }
    // The counter only goes up, so names such as row0 and row1 are not given out twice by this
    // dialog.
    copy->SetName("row" + std::to_string(rowsMade_++));  // a name of its own, to be found by
    // The template is hidden, so a copy of it has to be switched on.
    copy->SetActive(true);
    return dynamic_cast<eng::RectTransform*>(&copy->transform());
}

void UIBackpack::RecycleItem(int32_t, eng::RectTransform* view) {
    if (!view) {
        return;
    }
    // The view is hidden and kept for GetItemTemp instead of being destroyed, which also keeps its
    // entry in _listItem usable.
    view->GameObject().SetActive(false);
    _listPool.emplace_back(view);
}

void UIBackpack::ShowBoxInfo(const UIBackpackRowItemData& entry, eng::SceneObject* mark) {
    // The old mark is hidden before the new one is shown. If the same box is chosen again both are
    // one object, and the reverse order would leave it unmarked.
    SetShown(_goSelect.get(), false);
    _goSelect = mark;
    SetShown(mark, true);
    if (goInfoCom) {
        goInfoCom->ShowItemInfo(entry);
    }
    // The id outlives the row views and the entry objects, which is how ShowBackpack finds the
    // choice again in a rebuilt list.
    _selectID = entry.ID();
}

void UIBackpack::PurchaseSuccess(int32_t buyShopID) {
    StoreMgr* store = StoreMgr::Instance();
    const std::shared_ptr<JCShopData> row = store ? store->GetLocalShopDataById(buyShopID) : nullptr;
    if (!row || row->rewards.empty()) {
        return;
    }
    HeroMgr* heroes = HeroMgr::Instance();
    // Only the first reward is looked at, and only a purchase whose reward is a known hero goes
    // on; other purchases end here without a message.
    const auto hero = heroes ? heroes->GetHeroConfig(row->rewards.front().id) : nullptr;
    if (!hero) {
        return;
    }
    // A hero named Fox gives the message "FoxX1".
    UIPopupMessage::Show(hero->Name() + "X1", EMessageTipsStyle::NORMAL);
    if (goInfoCom) {
        goInfoCom->Refresh();
    }
    // The rows are packed again from the entries already held; nothing is read from the managers
    // here, unlike in ShowContent.
    ShowBackpack();
}

void UIBackpack::OnClickChargeMoney() { Global::ShowPay(false, false); }

void UIBackpack::OnClickCharge2() {
    // This button needs a charge manager that allows the payment dialog, while the other store
    // button opens it without asking.
    if (const auto charge = ChargeMgrPort::Current(); charge && charge->CanShowPay(true)) {
        Global::ShowPay(false, true);
    }
}

}  // namespace wendle
