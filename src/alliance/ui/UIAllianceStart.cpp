// The start panel: its pages by tab, the recommended list with its request and order, and the row menu.
#include "alliance/ui/UIAllianceStart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "alliance/AllianceMgr.h"
#include "alliance/ui/IUIAllianceCreate.h"
#include "alliance/ui/UIAllianceListItem.h"
#include "alliance/ui/UIAllianceSearch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"

namespace wendle {
namespace {

using T = UIAllianceStart;

// The tab numbers double as indexes into `tabComObj`, so they must follow the order in which
// `Widgets` lists the pages: recommended, creation, search.
constexpr int32_t kRecommendTab = 0;
constexpr int32_t kCreateTab = 1;
constexpr int32_t kSearchTab = 2;
constexpr float kMenuScroll = 0.01f;  ///< a scroll beyond this hides the row menu

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The creation page is held as a plain component, so its field gets a hand-written getter and
    // setter. The code that uses it casts to `IUIAllianceCreate` at run time.
    eng::UiField create = ComponentRef<T, eng::Component>(
        "_allianceCreate", "UIAllianceCreate", [](const T& t) { return t._allianceCreate.get(); },
        [](T& t, eng::Component* c) { t._allianceCreate = c; });
    // `Widgets` supplies this field only when the type "UIAllianceCreate" is registered, so a
    // layout without it has to be accepted.
    create.optional = true;
    table.Register<T>(
        "UIAllianceStart",
        {
            MemberComponentRef<ScrollViewFiller, &T::_objRecommend>("_objRecommend", "ScrollViewFiller"),
            MemberComponentRef<UIAllianceListItem, &T::_objRecommendItem>("_objRecommendItem", "UIAllianceListItem"),
            create,
            MemberComponentRef<UIAllianceSearch, &T::_allianceSearch>("_allianceSearch", "UIAllianceSearch"),
            MemberComponentRef<TabButtonGroup, &T::_tabBtns>("_tabBtns", "TabButtonGroup"),
            MemberComponentRef<UIPopMenu, &T::_popMenu>("_popMenu", "UIPopMenu"),
            MemberRefList<eng::SceneObject, &T::tabComObj>("tabComObj"),
        });
}

// Runs during static initialization; the constant exists only to trigger the call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// The widgets of a row menu at `path`, the alliance button among them.
void AddMenu(std::vector<eng::WidgetRow>& widgets, const std::string& path) {
    using K = eng::WidgetKind;
    // The parent is added before its children. The menu gets its three buttons here, and the mask
    // given to `SetShow` decides which are wanted; both alliance lists ask for `Union` alone.
    widgets.push_back({path, K::Img, {}, {"UIPopMenu"}});
    widgets.push_back({path + "/imgBg", K::Img, {}});
    widgets.push_back({path + "/imgBg/btnVisit", K::Btn, {}});
    widgets.push_back({path + "/imgBg/btnMore", K::Btn, {}});
    widgets.push_back({path + "/imgBg/btnUnion", K::Btn, {}});
}

}  // namespace

// Describes the panel as a flat list of paths. The field values refer to those paths, so a renamed
// widget must change in its row and in each value that names it.
std::vector<eng::WidgetRow> UIAllianceStart::Widgets(const std::string& root) {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto at = [&root](const char* sub) { return root + "/" + sub; };
    eng::WidgetRow start{root, K::Registered, "UIAllianceStart"};
    start.values = {{"_objRecommend", V::String(at("goRecommend/svRecommend"))},
                    {"_objRecommendItem", V::String(at("goRecommend/goItem"))},
                    {"_allianceSearch", V::String(at("goSearch"))},
                    {"_tabBtns", V::String(at("goTabs"))},
                    {"_popMenu", V::String(at("goPopMenu"))}};
    // The position in this list is the tab number, so a page inserted in the middle would shift
    // the pages after it to other tabs.
    start.refLists = {{"tabComObj", {at("goRecommend"), at("goCreate"), at("goSearch")}}};
    eng::WidgetRow create{at("goCreate"), K::Go, {}};
    // The creation form comes with its own screen; once its type is registered, the page carries it.
    if (eng::UiTypeTable::Instance().Find("UIAllianceCreate")) {
        // The row and the field value change together: the value points at the component that this
        // row now carries. Otherwise the page stays a plain object and the field is left out.
        create = {at("goCreate"), K::Registered, "UIAllianceCreate"};
        start.values.emplace_back("_allianceCreate", V::String(at("goCreate")));
    }
    eng::WidgetRow search{at("goSearch"), K::Registered, "UIAllianceSearch"};
    search.values = {
        {"_objRecommend", V::String(at("goSearch/svResult"))}, {"_objRecommendItem", V::String(at("goSearch/goItem"))},
        {"_popMenu", V::String(at("goSearch/goPopMenu"))},     {"_inputName", V::String(at("goSearch/_inputName"))},
        {"_btnClear", V::String(at("goSearch/_btnClear"))},    {"_btnSearch", V::String(at("goSearch/_btnSearch"))}};
    // The row's button is optional in a row's layout; the made-up row has one.
    eng::WidgetRow item{at("goRecommend/goItem"), K::Registered, "UIAllianceListItem"};
    // A template, not a visible entry; the filler receives it in `Awake`. The search page has a
    // template of its own, set up in the same way.
    item.inactive = true;
    item.values = {{"btnClick", V::String(at("goRecommend/goItem/btnClick"))}};
    eng::WidgetRow searchItem{at("goSearch/goItem"), K::Registered, "UIAllianceListItem"};
    searchItem.inactive = true;
    searchItem.values = {{"btnClick", V::String(at("goSearch/goItem/btnClick"))}};
    // The results are a list of whole rows: the filler fills a scroll view with a list's room, one row (two lines of
    // the made-up grid) after another. The search's own widgets take cells of their own above it.
    eng::WidgetRow result{at("goSearch/svResult"), K::Registered, "ScrollViewFiller"};
    // This filler is given its scroll view explicitly, so that path needs its own row in the list
    // below. The recommended list's filler has no such value here.
    result.values = {{"ScrollView", V::String(at("goSearch/svResult/svView"))},
                     {"CellSize", V::Number(130)},
                     {"CellSpace", V::Number(10)}};
    // The rows built above are copied in here, so their values must be complete by this point; a
    // later change to `start` or `search` would not reach the list.
    std::vector<eng::WidgetRow> widgets = {
        start,
        {at("goTabs"), K::Registered, "TabButtonGroup", {}, 3, "TabButton"},
        {at("goRecommend"), K::Go, {}},
        {at("goRecommend/svRecommend"), K::Registered, "ScrollViewFiller"},
        item,
        {at("goRecommend/goItem/btnClick"), K::Btn, {}},
        create,
        search,
        {at("goSearch/_inputName"), K::Input, {}},
        {at("goSearch/_btnClear"), K::Btn, {}},
        {at("goSearch/_btnSearch"), K::Btn, {}},
        result,
        {at("goSearch/svResult/svView"), K::Svf, {}},
        searchItem,
        {at("goSearch/goItem/btnClick"), K::Btn, {}},
    };
    // The search page and the recommended list each have a menu of their own, so hiding one
    // doesn't touch the other.
    AddMenu(widgets, at("goSearch/goPopMenu"));
    AddMenu(widgets, at("goPopMenu"));
    return widgets;
}

void UIAllianceStart::Awake() {
    if (_tabBtns) {
        // The first tab is selected before the listener is added, so this selection can't run
        // `OnTabClick`. The pages themselves are switched later, by `Show`.
        _tabBtns->SetCurIndex(kRecommendTab);
        _tabBtns->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>([this](int32_t i) { OnTabClick(i); }));
    }
    if (_objRecommend && _objRecommendItem) {
        _objRecommend->SetTemplate(&_objRecommendItem->GameObject());
    }
    if (_objRecommend && _objRecommend->ScrollView) {
        // Scrolling hides the menu, which was placed at a row's position and would not follow the
        // row.
        _objRecommend->ScrollView->onValueChanged.AddListener([this](eng::Vector2 p) { OnListChanged(p); });
    }
    if (_popMenu) {
        _popMenu->Hide();
    }
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
            if (e.type == CEvent::AllianceUpdate::eType::Recommend) {
                // An event without a list is turned into an empty list, not a null pointer,
                // because `RefreshRecommendList` takes null as the order to send a new request.
                RefreshRecommendList(std::make_shared<UnionList>(e.allianceList ? *e.allianceList : UnionList{}));
            }
        });
}

void UIAllianceStart::OnDestroy() { CEventManager::UnregEventHandler(this); }

// Shows the page of the tab currently selected; reopening the panel doesn't go back to the first
// tab.
void UIAllianceStart::Show() { SetComShow(); }

// Empties the row action, which captures `this` or the search page, and then passes the call on to
// the child pages. The cast gives null for a missing creation page, which is then skipped.
void UIAllianceStart::Dispose() {
    HidePopMenu();
    CEventManager::UnregEventHandler(this);
    UIAllianceListItem::ClickCallback() = nullptr;
    if (auto* create = dynamic_cast<IUIAllianceCreate*>(_allianceCreate.get())) {
        create->Dispose();
    }
    if (_allianceSearch) {
        _allianceSearch->Dispose();
    }
}

void UIAllianceStart::OnTabClick(int32_t index) {
    // A tap on the tab already open does nothing, so it doesn't send the recommended request
    // again.
    if (!_tabBtns || index == _tabBtns->CurIndex()) {
        return;
    }
    // The menu belongs to a row of the page being left, so it goes before the page changes.
    HidePopMenu();
    _tabBtns->SetCurIndex(index);
    SetComShow();
}

// Switches the pages and starts the new one. The pages are activated first, then the chosen one
// gets its data or its own `Show`.
void UIAllianceStart::SetComShow() {
    // The recommended and the search list share this one slot. Emptying it first means that the
    // tab opened below decides who gets the taps, and that the creation tab leaves nobody
    // listening.
    UIAllianceListItem::ClickCallback() = nullptr;
    // Without a tab group the panel falls back to the recommended page.
    const int32_t current = _tabBtns ? _tabBtns->CurIndex() : kRecommendTab;
    for (size_t i = 0; i < tabComObj.size(); ++i) {
        if (eng::SceneObject* page = tabComObj[i].get()) {
            page->SetActive(static_cast<int32_t>(i) == current);
        }
    }
    if (current == kRecommendTab) {
        UIAllianceListItem::ClickCallback() = [this](const std::shared_ptr<CJsonUnionBase>& a,
                                                     UIAllianceListItem* row) { OnClickItem(a, row); };
        // Null asks for fresh data, while a list from an earlier visit is shown in the meantime.
        RefreshRecommendList(nullptr);
    } else if (current == kCreateTab) {
        if (auto* create = dynamic_cast<IUIAllianceCreate*>(_allianceCreate.get())) {
            create->Show();
        }
    } else if (current == kSearchTab && _allianceSearch) {
        // The search page starts with the recommended list already loaded. If none has arrived yet
        // the pointer is null, and the page shows an empty list.
        _allianceSearch->Show(_showAllianceList);
    }
}

// Orders by level, then by member count, both descending, and the stable sort keeps ties in place.
// As level/members, the entries 5/10, 7/3, 5/20 become 7/3, 5/20, 5/10. `UIAllianceSearch` uses it
// for its results too.
void UIAllianceStart::Sort(UnionList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const std::shared_ptr<CJsonUnionBase>& a, const std::shared_ptr<CJsonUnionBase>& b) {
                         // A null entry counts as level 0 with 0 members, so it sorts behind the
                         // alliances with a positive level instead of being dereferenced.
                         const int32_t la = a ? a->lev : 0;
                         const int32_t lb = b ? b->lev : 0;
                         if (la != lb) {
                             return la > lb;
                         }
                         return (a ? a->memNumber : 0) > (b ? b->memNumber : 0);
                     });
}

// Has two uses. With a list it stores and shows it; with null it sends the request and redraws
// what is stored. The `Recommend` event calls it again with the new list.
void UIAllianceStart::RefreshRecommendList(std::shared_ptr<UnionList> allianceList) {
    if (allianceList) {
        _showAllianceList = std::move(allianceList);
    } else {
        AllianceMgr::Instance()->ReqRecommendAlliance();
        // On the first visit there is nothing to draw yet, so the filler is left alone until a
        // list arrives.
        if (!_showAllianceList) {
            return;
        }
    }
    // Sorts the stored vector in place; the filler and the search page are given this same vector.
    // Sorting it again on a later visit changes nothing, because the sort is stable.
    Sort(*_showAllianceList);
    if (_objRecommend) {
        _objRecommend->SetItemsParams(ScrollItemList(_showAllianceList));
        _objRecommend->RefreshItems(true);
    }
}

// Keeps the alliance for the menu's callback before opening the menu at the row.
void UIAllianceStart::OnClickItem(const std::shared_ptr<CJsonUnionBase>& alliance, UIAllianceListItem* row) {
    _clickAllianceData = alliance;
    if (_popMenu && row) {
        _popMenu->SetShow(row->GetPopMenuPosition(), static_cast<int32_t>(EPopMenuShowType::Union),
                          [this](EPopMenuShowType type) { OnPopMenuCallback(type); });
    }
}

void UIAllianceStart::OnPopMenuCallback(EPopMenuShowType type) {
    (void)type;
    // The local pointer holds the alliance after `HidePopMenu` has emptied the field, so its id
    // and name can still be read. The menu is already closed when the alliance's page is asked
    // for.
    if (const std::shared_ptr<CJsonUnionBase> alliance = _clickAllianceData) {
        HidePopMenu();
        AllianceMgr::Instance()->OpenAllianceInfo(alliance->id, alliance->name, {});
        return;
    }
    HidePopMenu();
}

// Forgets the alliance along with the menu, so a callback that comes later opens nothing.
void UIAllianceStart::HidePopMenu() {
    _clickAllianceData = nullptr;
    if (_popMenu) {
        _popMenu->Hide();
    }
}

void UIAllianceStart::OnListChanged(eng::Vector2 position) {
    // A `y` of 0.01 or less in size is ignored, so a slight movement of the list doesn't close the
    // menu just opened.
    if (std::abs(position.y) > kMenuScroll) {
        HidePopMenu();
    }
}

}  // namespace wendle
