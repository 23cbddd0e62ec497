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

bool IsKind(int32_t type) {
    return std::any_of(std::begin(kPages), std::end(kPages),
                       [type](const auto& p) { return static_cast<int32_t>(p.first) == type; });
}

}  // namespace

// The dialog's widgets. The store's goods are a list of whole rows from a hidden row, so each row's pay button takes
// its presses. The store is saved shown, so its list has a list's room (a page saved hidden keeps one cell for all it
// holds); the tabs hide it until its tab is chosen. The two task pages likewise: pages saved shown (each hides itself
// without its config), each page's tasks a list of whole rows from a hidden row. The other pages of this build are
// saved inactive and shown by their tabs. Each page's row fills the page of its kind.
const BindTable<UIChristmasDialog>& UIChristmasDialog::Bindings() {
    static const BindTable<UIChristmasDialog> table = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        using D = UIChristmasDialog;
        auto page = [](EActivityXmas kind, eng::WidgetRow row) {
            std::string name = row.name;
            return BoundWidget<D>(std::move(row), [kind, name = std::move(name)](D& d, UILink& link) {
                d._eventList[kind] = link.Get(name);
            });
        };
        auto pageName = [](EActivityXmas kind) {
            const auto* it =
                std::find_if(std::begin(kPages), std::end(kPages), [kind](const auto& p) { return p.first == kind; });
            return std::string(it->second);
        };
        const std::string storeAt = pageName(EActivityXmas::Store);
        eng::WidgetRow store{storeAt, K::Registered, storeAt};
        store.values = {{"_svfScrollView", V::String(storeAt + "/_svfScrollView")},
                        {"_storeItem", V::String(storeAt + "/_storeItem")}};
        eng::WidgetRow goods{storeAt + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
        goods.values = {{"ScrollView", V::String(storeAt + "/_svfScrollView/svView")},
                        {"CellSize", V::Number(130)},
                        {"CellSpace", V::Number(10)}};
        eng::WidgetRow row{storeAt + "/_storeItem", K::Registered, "UIXmasStoreItem"};
        row.inactive = true;
        auto taskPage = [&page, &pageName](EActivityXmas kind) {
            const std::string at = pageName(kind);
            eng::WidgetRow pageRow{at, K::Registered, at};
            pageRow.values = {{"_svfScrollView", V::String(at + "/_svfScrollView")},
                              {"_taskItem", V::String(at + "/_taskItem")}};
            eng::WidgetRow tasks{at + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
            tasks.values = {{"ScrollView", V::String(at + "/_svfScrollView/svView")},
                            {"CellSize", V::Number(130)},
                            {"CellSpace", V::Number(10)}};
            eng::WidgetRow task{at + "/_taskItem", K::Registered, "UIXmasTaskItem"};
            task.inactive = true;
            return BindTable<D>{page(kind, std::move(pageRow)),
                                {std::move(tasks)},
                                {eng::WidgetRow{at + "/_svfScrollView/svView", K::Svf, {}}},
                                {std::move(task)}};
        };
        auto hidden = [&page, &pageName](EActivityXmas kind) {
            const std::string at = pageName(kind);
            return page(kind, eng::WidgetRow{at, K::Registered, at, {}, 0, {}, true});
        };
        const std::string tab = "btnTab";
        BindTable<D> t{hidden(EActivityXmas::Draw)};
        Append(t, taskPage(EActivityXmas::DailyTask));
        t.push_back(hidden(EActivityXmas::Fight));
        Append(t, taskPage(EActivityXmas::OtherTask));
        t.push_back(page(EActivityXmas::Store, std::move(store)));
        t.emplace_back(std::move(goods));
        t.emplace_back(eng::WidgetRow{storeAt + "/_svfScrollView/svView", K::Svf, {}});
        t.emplace_back(std::move(row));
        t.push_back(hidden(EActivityXmas::Rank));
        t.push_back(Bind::Widget(eng::WidgetRow{"goTab", K::Go, {}, {"HorizontalLayoutGroup"}}, &D::goTab_));
        t.push_back(Bind::Widget(eng::WidgetRow{tab, K::Btn, {}, {}, 0, {}, true}, &D::btnTab_));
        t.emplace_back(eng::WidgetRow{tab + "/txtTab", K::Txt, {}});
        t.emplace_back(eng::WidgetRow{tab + "/RedDot", K::Registered, "RedDotCom"});
        t.push_back(Bind::Text("txtTimer", &D::_txtTimer));
        t.push_back(Bind::OnClick("btnClose", &D::CloseAbsolute));
        return t;
    }();
    return table;
}

void UIChristmasDialog::RegisterClass() {
    (void)UIXmasDraw::Shipped();
    (void)UIXmasFight::Shipped();
    (void)UIXmasTask::Shipped();
    (void)UIXmasOther::Shipped();
    (void)UIXmasRank::Shipped();
    (void)UIXmasStore::Shipped();
    DialogRegistry::RegisterBound<UIChristmasDialog, CGameUI>(kResKey, true, Bindings());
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
