// What the limited store dialog and page share: the tabs of the store activities, the balances and the rows.
#include "activities/ui/stores/LimitStoreCore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/stores/LimitPurchaseRow.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// The label under each tab button.
constexpr const char* kTabLabel = "txtTab";

/// `Oder` descending, then ascending id: the order of tabs and of rows alike.
template <class Row>
bool Before(Row& a, Row& b) {
    const int32_t oa = a.Oder();
    const int32_t ob = b.Oder();
    // A row with Oder 5 and id 9 comes before one with Oder 3 and id 1; with Oder equal, id 1
    // comes before id 9.
    return oa != ob ? oa > ob : a.id < b.id;
}

}  // namespace

// The form is fixed for the life of the core; its page flag picks the binding table and the tab
// handling. The owner is only borrowed, as the key for the event handlers.
LimitStoreCore::LimitStoreCore(CEventOwner* owner, LimitStoreForm form) : owner_(owner), form_(form) {}

LimitStoreCore::~LimitStoreCore() = default;

// The widgets of both forms, each named once: the two balances, the list of rows with its content, the tab buttons'
// parent (the page's is a tab group) with the hidden tab template and its label, and the hidden row template (each
// form has its own row type).
const BindTable<LimitStoreCore>& LimitStoreCore::Bindings(bool page) {
    const auto make = [](bool pageForm) {
        using C = LimitStoreCore;
        using K = eng::WidgetKind;
        const std::string list = "scrollView";
        BindTable<C> table = {
            Bind::Text("txtFreeCount", &C::_txtFreeCount),
            Bind::Text("txtRechargeCount", &C::_txtRechargeCount),
            Bind::Widget(eng::WidgetRow{list, K::Svf, {}}, &C::_scrollView),
            // The rows' parent is the list's content: the rows stand one after another in it, and the list clips and
            // scrolls them.
            Bind::Widget(eng::WidgetRow{list + "/goContent", K::Go, {}, {"VerticalLayoutGroup"}}, &C::_goContent),
        };
        const std::string tabs = pageForm ? "goTabContent" : "goTab";
        const std::string tab = tabs + "/btnTab";
        // The page's tab parent is bound as a tab group, which tracks the current tab; the
        // dialog's is a plain object, so this class handles its buttons itself.
        if (pageForm) {
            table.push_back(Bind::Part(tabs, &C::_goTabContent));
            table.push_back(Bind::Widget(
                eng::WidgetRow{tab, K::Registered, "TabButton", {"Image", "Button"}, 0, {}, true}, &C::_btnTab));
        } else {
            table.push_back(Bind::Object(tabs, &C::_goTab));
            table.push_back(Bind::Widget(eng::WidgetRow{tab, K::Btn, {}, {}, 0, {}, true}, &C::_btnTab));
        }
        // Bound to no member: the label only has to exist under the tab template, so that each
        // copy carries one and Label can find it by name.
        table.emplace_back(eng::WidgetRow{tab + "/" + kTabLabel, K::Txt, {}});
        // The same string names the object and its component type, so both have to change
        // together.
        const std::string row = pageForm ? "UILimitPurchaseItem2" : "UILimitPurchaseItem";
        table.push_back(
            Bind::Widget(eng::WidgetRow{row, K::Registered, row, {"GrayGraphics"}, 0, {}, true}, &C::_rowTemplate));
        return table;
    };
    static const BindTable<LimitStoreCore> dialogTable = make(false);
    static const BindTable<LimitStoreCore> pageTable = make(true);
    return page ? pageTable : dialogTable;
}

// Derived from the table Bind uses, so the layout and the bindings cannot drift apart.
std::vector<eng::WidgetRow> LimitStoreCore::Widgets(bool page) { return WidgetRows(Bindings(page)); }

// Fills the members from the form's table and hides both templates, which serve as sources for
// copies. The click listener is added on each call and captures this, so a group should be bound
// once and the core has to live as long as the group can raise clicks.
void LimitStoreCore::Bind(UILink* link) {
    if (!link) {
        return;
    }
    BindWidgets(Bindings(form_.page), *this, *link);
    if (eng::SceneObject* tmpl = _rowTemplate.get()) {
        tmpl->SetActive(false);
    }
    if (eng::SceneObject* tab = _btnTab.get()) {
        tab->SetActive(false);
    }
    if (TabButtonGroup* group = _goTabContent.get()) {
        // No tab is current at first; otherwise OnClickTab would take the first selection for a
        // repeat and drop it.
        group->SetCurIndex(-1);
        group->TabClickEvent.AddListener([this](int32_t index) { OnClickTab(index); });
    }
}

// The handlers come first because InitTab ends by selecting a tab, which requests a shop list
// whose arrival is reported by MsgEventCreateShopList. InitConfig precedes InitTab since the tabs
// are made from the sorted configs.
void LimitStoreCore::OnShow() {
    CEventManager::RegEventHandler<CEvent::UserDataUpdate>(
        owner_, [this](const EventSender&, const CEvent::UserDataUpdate&) { InitUI(); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        owner_,
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList& e) { OnCreateShopList(e.group); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        owner_,
        [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { OnShopPurchaseSuccess(); });
    InitConfig();
    InitTab();
    InitUI();
}

// Destroys the rows in both forms. The dialog also destroys its tab buttons, because InitTab makes
// new ones at each show; the page keeps its tabs in the group and reuses them.
void LimitStoreCore::OnHide() {
    ClearPurchaseList();
    if (!form_.page) {
        for (const auto& btn : _btnTabList) {
            if (eng::SceneObject* b = btn.get()) {
                eng::DestroyImmediate(b);
            }
        }
        _btnTabList.clear();
    }
    CEventManager::UnregEventHandler(owner_);
}

// Copies the configs by value and skips null ones. After the sort, a position in this vector is
// the tab index that OnClickTab receives.
void LimitStoreCore::InitConfig() {
    _activityConfigs.clear();
    for (const JCActivityData* config : ActivityMgr::Instance()->GetLimitStoreConfigs(kLimitStore)) {
        if (config) {
            _activityConfigs.push_back(*config);
        }
    }
    std::stable_sort(_activityConfigs.begin(), _activityConfigs.end(),
                     [](const JCActivityData& a, const JCActivityData& b) { return Before(a, b); });
}

void LimitStoreCore::Label(eng::SceneObject& btn, const JCActivityData& config) {
    // The button may be a copy of the hidden template or a page tab hidden by HideAll, so it is
    // switched on first; a closed activity then switches it off again below.
    btn.SetActive(true);
    if (eng::Transform* label = btn.transform().Find(kTabLabel)) {
        if (eng::Text* text = label->GameObject().GetComponent<eng::Text>()) {
            text->SetText(Localization::GetText(config.extraData ? config.extraData->name : std::string()));
        }
    }
    if (!ActivityMgr::Instance()->IsActivityOpen(config.id)) {
        // A closed activity's tab is hidden but not removed, which keeps the later indices in step
        // with _activityConfigs.
        btn.SetActive(false);
    }
}

// Makes one tab per config and selects one. The dialog instantiates its buttons anew, while the
// page fills the tabs its group already has and copies the template only for the rest.
void LimitStoreCore::InitTab() {
    eng::SceneObject* tmpl = _btnTab.get();
    if (!form_.page) {
        eng::SceneObject* parent = _goTab.get();
        for (size_t i = 0; i < _activityConfigs.size() && tmpl && parent; ++i) {
            eng::SceneObject* btn = eng::Instantiate(*tmpl, &parent->transform());
            if (!btn) {
                continue;
            }
            _btnTabList.emplace_back(btn);
            if (eng::Button* button = btn->GetComponent<eng::Button>()) {
                // Captured by value, so each button keeps its own index after the loop has moved
                // on.
                const auto index = static_cast<int32_t>(i);
                button->onClick.AddListener([this, index] { OnClickTab(index); });
            }
            Label(*btn, _activityConfigs[i]);
        }
        if (!_activityConfigs.empty()) {
            OnClickTab(0);
        }
        return;
    }
    TabButtonGroup* group = _goTabContent.get();
    if (!group) {
        return;
    }
    (void)group->Btns();  // collects the tabs, the template among them
    // Tabs left over from a longer list stay hidden: with three tabs and two configs, Label shows
    // tabs 0 and 1 again and tab 2 is not touched.
    group->HideAll();
    // Stays at -1 when no activity is open; then no tab is selected and no list is requested.
    int32_t firstOpen = -1;
    for (size_t i = 0; i < _activityConfigs.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        eng::SceneObject* btn = nullptr;
        if (TabButton* existing = group->GetTabButton(index)) {
            btn = &existing->GameObject();
        } else if (tmpl) {
            // The copy goes beside the template, under the same parent as the group's other tabs.
            btn = eng::Instantiate(*tmpl, tmpl->transform().parent());
        }
        if (!btn) {
            continue;
        }
        Label(*btn, _activityConfigs[i]);
        if (firstOpen < 0 && ActivityMgr::Instance()->IsActivityOpen(_activityConfigs[i].id)) {
            firstOpen = index;
        }
    }
    // The group may still hold the selection of the last show. If tab 0 were still current,
    // OnClickTab(0) would return early and no list would be requested. ReInit comes after the
    // loop, when the new copies exist.
    group->SetCurIndex(-1);
    group->ReInit();
    if (firstOpen >= 0) {
        OnClickTab(firstOpen);
    }
}

// Writes only the two balances, so it can run again on each UserDataUpdate without touching tabs
// or rows.
void LimitStoreCore::InitUI() {
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    if (eng::Text* t = _txtRechargeCount.get()) {
        t->SetText(std::to_string(self->Credits2()));
    }
    if (eng::Text* t = _txtFreeCount.get()) {
        t->SetText(std::to_string(self->Credits()));
    }
}

// Remembers the tab and asks the store manager for its shop group. The rows on screen stay until
// OnCreateShopList replaces them.
void LimitStoreCore::OnClickTab(int32_t index) {
    if (form_.page) {
        // A tab press is everyday use, logged as the dialog's is, never as an error.
        DebugLogger::Log("----OnClickTab: " + std::to_string(index));
        TabButtonGroup* group = _goTabContent.get();
        // A press on the current tab is dropped, so it does not request the same list twice. The
        // dialog has no group to ask and disables the pressed button once its list arrives.
        if (!group || index == group->CurIndex()) {
            return;
        }
        _indexClicking = index;
        group->SetCurIndex(index);
    } else {
        DebugLogger::Log("OnClickTab " + std::to_string(index));
        _indexClicking = index;
    }
    if (index < 0 || static_cast<size_t>(index) >= _activityConfigs.size()) {
        return;
    }
    const JCActivityData& config = _activityConfigs[static_cast<size_t>(index)];
    // The shop group is the second entry of function, so two entries are needed: {7, 12} requests
    // group 12.
    if (config.function.size() < 2) {
        eng::Logger::Write(eng::LogType::Warning,
                           "limited store: config " + std::to_string(config.id) + " names no shop group");
        return;
    }
    StoreMgr::Instance()->ReqServerConfig(config.function[1]);
}

// Runs when a shop list has been announced: fetches it, orders it and rebuilds the rows. A null
// list returns before the clearing, so the old rows stay on screen.
void LimitStoreCore::OnCreateShopList(int32_t group) {
    _shopConfigs = StoreMgr::Instance()->GetServerShopDataByGroup(group);
    if (!_shopConfigs) {
        DebugLogger::LogError("OnCreateShopList _shopConfigs == null");
        return;
    }
    std::stable_sort(_shopConfigs->begin(), _shopConfigs->end(),
                     [](const std::shared_ptr<JCShopData>& a, const std::shared_ptr<JCShopData>& b) {
                         // Null entries go behind real ones, and two nulls compare as equal, which
                         // keeps the ordering valid for the sort.
                         return a && b ? Before(*a, *b) : static_cast<bool>(a);
                     });
    if (!form_.page) {
        for (size_t i = 0; i < _btnTabList.size(); ++i) {
            if (eng::SceneObject* btn = _btnTabList[i].get()) {
                if (eng::Button* button = btn->GetComponent<eng::Button>()) {
                    // The pressed tab cannot be pressed again while its list is showing, and the
                    // other tabs are enabled again.
                    button->SetInteractable(static_cast<int32_t>(i) != _indexClicking);
                }
            }
        }
    }
    // The order matters: old rows leave the shared parent first, then the new ones are made and
    // bound, and only bound rows can report the state that the last step sorts by.
    ClearPurchaseList();
    InitScrollView();
    OnScrollViewSort();
}

void LimitStoreCore::InitScrollView() {
    if (eng::ScrollRect* sr = _scrollView.get()) {
        sr->SetHorizontalNormalizedPosition(0);
    }
    eng::SceneObject* tmpl = _rowTemplate.get();
    eng::SceneObject* parent = _goContent.get();
    if (!tmpl || !parent || !_shopConfigs) {
        return;
    }
    for (const std::shared_ptr<JCShopData>& row : *_shopConfigs) {
        eng::SceneObject* copy = eng::Instantiate(*tmpl, &parent->transform());
        // Asked for by the base class, so the same loop serves the row types of both forms.
        LimitPurchaseRow* item = copy ? copy->GetComponent<LimitPurchaseRow>() : nullptr;
        if (!item) {
            continue;
        }
        copy->SetActive(true);
        item->SetConfig(row);
        // ClearPurchaseList destroys rows through this list, so a row left out of it would stay on
        // screen after the next rebuild.
        _purchaseItemList.emplace_back(item);
    }
}

// Moves blocked rows behind the others while both groups keep their order. For A sold out, B open,
// C ended and D open, A goes last, then C, which gives B, D, A, C. Rows that have not started keep
// their place among the buyable ones.
void LimitStoreCore::OnScrollViewSort() {
    for (const auto& row : _purchaseItemList) {
        LimitPurchaseRow* item = row.get();
        if (!item) {
            continue;
        }
        const int32_t state = item->CheckBuy(false);
        if (state == LimitPurchaseRow::SoldOut || state == LimitPurchaseRow::BoughtUp ||
            state == LimitPurchaseRow::Ended) {
            item->transform().SetAsLastSibling();
        }
    }
}

// Refills each row in place, since the purchase may have changed its count and state. The order is
// not touched here, so a row that has just sold out keeps its place until the next list.
void LimitStoreCore::OnShopPurchaseSuccess() {
    UIPopupTips::Show(Localization::GetText("continue_purchase_buy_success"));
    for (const auto& row : _purchaseItemList) {
        if (LimitPurchaseRow* item = row.get()) {
            item->OnUpdateUI();
        }
    }
}

void LimitStoreCore::ClearPurchaseList() {
    for (const auto& row : _purchaseItemList) {
        if (LimitPurchaseRow* item = row.get()) {
            // Destroyed at once rather than later, so the old rows do not share the parent with
            // the ones InitScrollView adds straight afterwards.
            eng::DestroyImmediate(&item->GameObject());
        }
    }
    _purchaseItemList.clear();
}

}  // namespace wendle
