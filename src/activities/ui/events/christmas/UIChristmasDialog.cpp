// The Christmas event dialog: its registration, its tabs over the six pages and its countdown.
#include "activities/ui/events/christmas/UIChristmasDialog.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/christmas/UIXmasDraw.h"
#include "activities/ui/events/christmas/UIXmasFight.h"
#include "activities/ui/events/christmas/UIXmasOther.h"
#include "activities/ui/events/christmas/UIXmasRank.h"
#include "activities/ui/events/christmas/UIXmasStore.h"
#include "activities/ui/events/christmas/UIXmasTask.h"
#include "activities/ui/events/common/ActTime.h"
#include "activities/ui/events/common/EventTimer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
constexpr eng::Color kSelectedLabel = Rgb(248, 240, 235);
constexpr eng::Color kNormalLabel = Rgb(214, 153, 127);

/// The six kinds and the widget names of their pages.
constexpr std::pair<EActivityXmas, const char*> kPages[] = {
    {EActivityXmas::Draw, "UIXmasDraw"},   {EActivityXmas::DailyTask, "UIXmasTask"},
    {EActivityXmas::Store, "UIXmasStore"}, {EActivityXmas::Fight, "UIXmasFight"},
    {EActivityXmas::Rank, "UIXmasRank"},   {EActivityXmas::OtherTask, "UIXmasOther"},
};

constexpr const char* kTabs = "goTab";  ///< the tab strip
constexpr const char* kTab = "btnTab";  ///< its hidden template

/// The widget name of the page of `kind`.
std::string PageName(EActivityXmas kind) {
    const auto* it =
        std::find_if(std::begin(kPages), std::end(kPages), [kind](const auto& p) { return p.first == kind; });
    return std::string(it->second);
}

bool IsKind(int32_t type) {
    return std::any_of(std::begin(kPages), std::end(kPages),
                       [type](const auto& p) { return static_cast<int32_t>(p.first) == type; });
}

}  // namespace

// The dialog's widgets: the six pages, each row filling the page of its kind, the tab strip with its template, the
// timer and the close button.
const BindTable<UIChristmasDialog>& UIChristmasDialog::Bindings() {
    static const BindTable<UIChristmasDialog> table = [] {
        using K = eng::WidgetKind;
        using D = UIChristmasDialog;
        auto page = [](EActivityXmas kind) {
            std::string name = PageName(kind);
            eng::WidgetRow row{name, K::Registered, name};
            return BoundWidget<D>(std::move(row),
                                  [kind, name](D& d, UILink& link) { d._eventList[kind] = link.Get(name); });
        };
        return BindTable<D>{
            page(EActivityXmas::Draw),
            page(EActivityXmas::DailyTask),
            page(EActivityXmas::Fight),
            page(EActivityXmas::OtherTask),
            page(EActivityXmas::Store),
            page(EActivityXmas::Rank),
            Bind::Object(kTabs, &D::goTab_),
            Bind::Button(kTab, &D::btnTab_),
            Bind::Text("txtTimer", &D::_txtTimer),
            Bind::OnClick("btnClose", &D::CloseAbsolute),
        };
    }();
    return table;
}

// How the pages are laid out. The store's goods are a list of whole rows from a hidden row, so each row's pay button
// takes its presses. The store is saved shown, so its list has a list's room (a page saved hidden keeps one cell for
// all it holds); the tabs hide it until its tab is chosen. The two task pages likewise: pages saved shown (each hides
// itself without its config), each page's tasks a list of whole rows from a hidden row. The other pages of this build
// are saved inactive and shown by their tabs; the ranking's places are a list of whole rows all the same, so its
// list has a list's room within the page.
const LayoutHintTable& UIChristmasDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // A page's list of whole rows: its filler on a scroll view, from the hidden row `item` of type `itemType`.
        auto listPage = [](EActivityXmas kind, const char* item, const char* itemType) {
            const std::string at = PageName(kind);
            eng::WidgetRow pageRow = HintFor(at);
            pageRow.values = {{"_svfScrollView", V::String(at + "/_svfScrollView")},
                              {item, V::String(at + "/" + item)}};
            eng::WidgetRow list{at + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
            list.values = {{"ScrollView", V::String(at + "/_svfScrollView/svView")},
                           {"CellSize", V::Number(130)},
                           {"CellSpace", V::Number(10)}};
            eng::WidgetRow row{at + "/" + item, K::Registered, itemType};
            row.inactive = true;
            return LayoutHintTable{std::move(pageRow), std::move(list),
                                   eng::WidgetRow{at + "/_svfScrollView/svView", K::Svf, {}}, std::move(row)};
        };
        auto hidden = [](EActivityXmas kind) {
            eng::WidgetRow row = HintFor(PageName(kind));
            row.inactive = true;
            return row;
        };
        const std::string tab = kTab;
        eng::WidgetRow strip = HintFor(kTabs);
        strip.parts = {"HorizontalLayoutGroup"};
        eng::WidgetRow tabTemplate = HintFor(tab);
        tabTemplate.inactive = true;
        LayoutHintTable t{hidden(EActivityXmas::Draw)};
        Append(t, listPage(EActivityXmas::DailyTask, "_taskItem", "UIXmasTaskItem"));
        t.push_back(hidden(EActivityXmas::Fight));
        Append(t, listPage(EActivityXmas::OtherTask, "_taskItem", "UIXmasTaskItem"));
        Append(t, listPage(EActivityXmas::Store, "_storeItem", "UIXmasStoreItem"));
        LayoutHintTable rank = listPage(EActivityXmas::Rank, "_rankItem", "UIXmasRankItem");
        rank.front().inactive = true;
        Append(t, std::move(rank));
        Append(t, {
                      std::move(strip),
                      std::move(tabTemplate),
                      eng::WidgetRow{tab + "/txtTab", K::Txt, {}},
                      eng::WidgetRow{tab + "/RedDot", K::Registered, "RedDotCom"},
                  });
        return t;
    }();
    return hints;
}

void UIChristmasDialog::RegisterClass() {
    (void)UIXmasDraw::Shipped();
    (void)UIXmasFight::Shipped();
    (void)UIXmasTask::Shipped();
    (void)UIXmasOther::Shipped();
    (void)UIXmasRank::Shipped();
    (void)UIXmasStore::Shipped();
    RegisterBoundWithHints<UIChristmasDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIChristmasDialog::Awake() {
    CGameUI::Awake();
    // The store is laid out shown, for its list's room; it starts hidden, as the other pages do, so an event without
    // a store tab never shows it.
    if (eng::SceneObject* store = Page(EActivityXmas::Store)) {
        store->SetActive(false);
    }
    tabs_.Bind(goTab_.get(), btnTab_.get());
}

eng::SceneObject* UIChristmasDialog::Page(EActivityXmas kind) const {
    auto it = _eventList.find(kind);
    return it == _eventList.end() ? nullptr : it->second.get();
}

int32_t UIChristmasDialog::BadgeOf(int32_t activityType) {
    return activityType == static_cast<int32_t>(EActivityXmas::Draw) ? Xmas::kDrawTasks : activityType;
}

void UIChristmasDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitConfig();
    if (_listAct.empty()) {
        return;
    }
    InitTab();
    EventTimer::Start(*this, &UIChristmasDialog::OnTimer);
}

void UIChristmasDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    tabs_.Clear();
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UIChristmasDialog::OnTimer);
}

void UIChristmasDialog::InitConfig() {
    _listAct.clear();
    for (const JCActivityData* c : ActivityMgr::Instance()->GetLimitStoreConfigs(Xmas::kActivity)) {
        if (c) {
            _listAct.push_back(*c);
        }
    }
    if (_listAct.empty()) {
        Close();
        return;
    }
    std::stable_sort(_listAct.begin(), _listAct.end(), [](const JCActivityData& a, const JCActivityData& b) {
        return a.Oder() != b.Oder() ? a.Oder() < b.Oder() : a.id < b.id;
    });
}

void UIChristmasDialog::InitTab() {
    std::vector<EventTabStrip::Tab> tabs;
    tabs.reserve(_listAct.size());
    for (const JCActivityData& c : _listAct) {
        tabs.push_back({c.ActName(), BadgeOf(c.ActivityType()), ""});
    }
    tabs_.Build(tabs, [this](size_t i) { OnClickTab(i); });
    OnClickTab(_indexClicking);
}

void UIChristmasDialog::OnClickTab(size_t index) {
    _indexClicking = index;
    UpdateTab();
}

void UIChristmasDialog::UpdateTab() {
    tabs_.Select(_indexClicking, {kSelectedLabel, kNormalLabel});
    const auto& buttons = tabs_.Tabs();
    for (size_t i = 0; i < buttons.size() && i < _listAct.size(); ++i) {
        const bool selected = i == _indexClicking;
        if (eng::Button* b = buttons[i].get()) {
            b->SetInteractable(!selected);
            if (auto* image = b->GameObject().GetComponent<eng::Image>()) {
                image->SetColor({1, 1, 1, selected ? 1.0f : 0.0f});
            }
        }
        const int32_t type = _listAct[i].ActivityType();
        if (!IsKind(type)) {
            continue;  // a kind without a page: nothing to show or hide
        }
        if (eng::SceneObject* page = Page(static_cast<EActivityXmas>(type))) {
            page->SetActive(selected);
        }
    }
}

void UIChristmasDialog::OnTimer() {
    if (_listAct.empty()) {
        return;
    }
    const JCActivityData& first = _listAct.front();
    if (ActTime::Remaining(first, false) <= 0) {
        CloseAbsolute();
        return;
    }
    if (eng::Text* t = _txtTimer.get()) {
        t->SetText(Localization::GetText("cd_time") + " " + Utility::ToDHM(ActTime::RemainingShown(first, false)));
    }
}

}  // namespace wendle
