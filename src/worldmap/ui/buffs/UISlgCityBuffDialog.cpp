// The city buff dialog.
#include "worldmap/ui/buffs/UISlgCityBuffDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/catalog/WorldMapEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/buffs/UISlgBuffPropItem.h"
#include "worldmap/ui/buffs/UISlgBuffPropItems.h"
#include "worldmap/ui/buffs/UISlgCityBuffItem.h"

namespace wendle {
namespace {

// Shows the buff groups of the selected tab as a column of rows, with one shared item panel placed
// straight under the unfolded row. RegisterClass hands over the widget tables, Awake hides the row
// template and selects the first tab, and OnUIEnable subscribes to the game events. Tab clicks,
// row clicks and events then end in Refresh, which redraws from SlgBuffMgr, the tab index and
// _openData; a city move closes the dialog instead.
constexpr const char* kTabs = "goTabs";  ///< the two tabs
constexpr const char* kView = "svList";  ///< the rows' scroll view

/// The rows' content in the scroll view.
std::string Content() { return std::string(kView) + "/goContent"; }

/// The row template.
std::string Row() { return Content() + "/UISlgCityBuffItem"; }

/// The opened row's panel, which stands after it.
std::string Panel() { return Content() + "/UISlgBuffPropItems"; }

}  // namespace

// The dialog's widgets, each named once: the close button, the two tabs, the rows' parent with the row template, and
// the opened row's item panel.
const BindTable<UISlgCityBuffDialog>& UISlgCityBuffDialog::Bindings() {
    // Built on the first call and kept from then on, so the returned reference stays valid for the
    // registry.
    static const BindTable<UISlgCityBuffDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UISlgCityBuffDialog;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClose),
            Bind::Widget(eng::WidgetRow{kTabs, K::Registered, "TabButtonGroup"}, &U::_tabBtns),
            Bind::Widget(eng::WidgetRow{Content(), K::Go, {}}, &U::_traContainer),
            Bind::Part(Row(), &U::_buffItem),
            Bind::Widget(eng::WidgetRow{Panel(), K::Registered, "UISlgBuffPropItems"}, &U::_propItems),
        };
    }();
    return table;
}

// How the widgets are laid out: two tabs; the rows, and the opened row's panel after it, stand one below the other in
// a scroll view; the row template's own rows; the panel's list of items.
const LayoutHintTable& UISlgCityBuffDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string list = Panel() + "/goList";
        const std::string item = list + "/UISlgBuffPropItem";
        eng::WidgetRow tabs = HintFor(kTabs);
        // Has to agree with Refresh, which knows tab 0 as the battle groups and tab 1 as the
        // growth groups.
        tabs.tabs = 2;
        tabs.tabType = "TabButton";
        eng::WidgetRow panel = HintFor(Panel());
        // Gives the panel the path of its cell template, here
        // svList/goContent/UISlgBuffPropItems/goList/UISlgBuffPropItem. The same string is used
        // for the template's own rows below, so the two must change together.
        panel.values = {{"propItem", eng::LayoutValue::String(item)}};
        LayoutHintTable t{
            std::move(tabs),
            {kView, K::Registered, "ScrollRect"},
            HintWithParts(Content(), {"VerticalLayoutGroup"}),
        };
        Append(t, PartHints(UISlgCityBuffItem::Widgets(Row()), Row()));
        Append(t, {std::move(panel), {list, K::Go, {}}});
        Append(t, UISlgBuffPropItem::Widgets(item, "UISlgBuffPropItem"));
        return t;
    }();
    return hints;
}

void UISlgCityBuffDialog::RegisterClass() {
    RegisterBoundWithHints<UISlgCityBuffDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgCityBuffDialog::Awake() {
    CGameUI::Awake();
    // The template sits among the rows in the scroll content and is not part of _items, so left
    // active it would show as an extra, unfilled row.
    if (UISlgCityBuffItem* tmpl = _buffItem.get()) {
        tmpl->GameObject().SetActive(false);
    }
    if (TabButtonGroup* tabs = _tabBtns.get()) {
        // Selected before the listener is added, so this first selection cannot reach OnTabClick.
        tabs->SetCurIndex(0);
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UISlgCityBuffDialog::OnTabClick));
    }
}

void UISlgCityBuffDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handlers are registered under this object, which lets OnUIDisable drop them with one
    // call.
    CEventManager::RegEventHandler<CEvent::UsePropSuccess>(
        this, [this](const EventSender&, const CEvent::UsePropSuccess&) { Refresh(); });
    CEventManager::RegEventHandler<CEvent::SlgStateSuccess>(
        this, [this](const EventSender&, const CEvent::SlgStateSuccess&) { Refresh(); });
    CEventManager::RegEventHandler<CEvent::SlgCityMoveSuccess>(
        this, [this](const EventSender&, const CEvent::SlgCityMoveSuccess&) {
            SlgMapTileMgr::Instance()->GoBackCityPlayEffect(false);
            OnClose();
        });
    CEventManager::RegEventHandler<CEvent::UpdateSlgBuffEnd>(
        this, [this](const EventSender&, const CEvent::UpdateSlgBuffEnd&) { Refresh(); });
    Refresh();
}

void UISlgCityBuffDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UISlgCityBuffDialog::OnClose() {
    Dispose();
    CEventManager::FireEvent(EventSender(this), CEvent::OnShowOrCloseUI(false));
}

// A click on the current tab returns early and so keeps the unfolded row. On a real change
// _openData is cleared, because that group belongs to the list being left.
void UISlgCityBuffDialog::OnTabClick(int32_t index) {
    TabButtonGroup* tabs = _tabBtns.get();
    if (!tabs || tabs->CurIndex() == index) {
        return;
    }
    tabs->SetCurIndex(index);
    _openData = nullptr;
    Refresh();
}

// At most one group is unfolded. Clicking A opens it, clicking B moves the panel to B, and
// clicking B again stores null and folds it.
void UISlgCityBuffDialog::OnItemClick(const std::shared_ptr<SlgCityBuffGroupData>& group) {
    _openData = _openData == group ? nullptr : group;
    Refresh();
}

void UISlgCityBuffDialog::Refresh() {
    const int32_t tab = _tabBtns ? _tabBtns->CurIndex() : 0;
    if (tab == 1) {
        _showList = SlgBuffMgr::Instance()->GetCityBuffByType(ECityBuffType::Grow);
    } else if (tab == 0) {
        _showList = SlgBuffMgr::Instance()->GetCityBuffByType(ECityBuffType::Battle);
    }
    UISlgCityBuffItem* tmpl = _buffItem.get();
    eng::SceneObject* container = _traContainer.get();
    if (!tmpl || !container) {
        return;
    }
    // Rows are pooled and never removed: with 5 rows and a list of 3 nothing is cloned, and the
    // loop below hides the last two.
    while (_items.size() < _showList.size()) {
        eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &container->transform());
        auto* row = copy ? copy->GetComponent<UISlgCityBuffItem>() : nullptr;
        if (!row) {
            return;
        }
        _items.emplace_back(row);
    }
    // The row actions hold this reference and test it before use, so a click that outlives the
    // dialog does nothing.
    eng::Ref<UISlgCityBuffDialog> self(this);
    for (size_t i = 0; i < _items.size(); ++i) {
        UISlgCityBuffItem* row = _items[i].get();
        if (!row) {
            continue;
        }
        row->GameObject().SetActive(i < _showList.size());
        if (i < _showList.size()) {
            row->SetData(_showList[i], _showList[i] == _openData,
                         [self](const std::shared_ptr<SlgCityBuffGroupData>& group) {
                             if (self) {
                                 self->OnItemClick(group);
                             }
                         });
            // Puts the rows at positions 0, 1, 2 and so on in list order, ahead of the panel. This
            // must be finished before the panel is placed, as its index counts on it.
            row->GameObject().SetSiblingIndex(i);
        }
    }
    UISlgBuffPropItems* panel = _propItems.get();
    if (!panel) {
        return;
    }
    // The group is looked up by pointer in the fresh list. If SlgBuffMgr no longer returns that
    // object, the panel is hidden although _openData is still set.
    const auto at = std::find(_showList.begin(), _showList.end(), _openData);
    const bool shown = _openData && at != _showList.end();
    panel->GameObject().SetActive(shown);
    if (shown) {
        panel->SetData(_openData);
        // With four rows and the second one open, the rows hold 0 to 3 and the panel goes to 1 + 1
        // = 2, which pushes the third and fourth rows down.
        panel->GameObject().SetSiblingIndex(static_cast<size_t>(at - _showList.begin()) + 1);
    }
}

}  // namespace wendle
