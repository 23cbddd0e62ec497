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

void UIChristmasDialog::RegisterClass() {
    (void)UIXmasDraw::Shipped();
    (void)UIXmasFight::Shipped();
    (void)UIXmasTask::Shipped();
    (void)UIXmasOther::Shipped();
    (void)UIXmasRank::Shipped();
    (void)UIXmasStore::Shipped();
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The store's goods are a list of whole rows from a hidden row, so each row's pay button takes its presses. The
    // store is saved shown, so its list has a list's room (a page saved hidden keeps one cell for all it holds); the
    // tabs hide it until its tab is chosen.
    eng::WidgetRow store{"UIXmasStore", K::Registered, "UIXmasStore"};
    store.values = {{"_svfScrollView", V::String("UIXmasStore/_svfScrollView")},
                    {"_storeItem", V::String("UIXmasStore/_storeItem")}};
    eng::WidgetRow goods{"UIXmasStore/_svfScrollView", K::Registered, "ScrollViewFiller"};
    goods.values = {{"ScrollView", V::String("UIXmasStore/_svfScrollView/svView")},
                    {"CellSize", V::Number(130)},
                    {"CellSpace", V::Number(10)}};
    eng::WidgetRow row{"UIXmasStore/_storeItem", K::Registered, "UIXmasStoreItem"};
    row.inactive = true;
    // The two task pages likewise: pages saved shown (each hides itself without its config), each page's tasks a
    // list of whole rows from a hidden row.
    auto taskPage = [](const std::string& at) {
        eng::WidgetRow page{at, K::Registered, at};
        page.values = {{"_svfScrollView", V::String(at + "/_svfScrollView")},
                       {"_taskItem", V::String(at + "/_taskItem")}};
        eng::WidgetRow tasks{at + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
        tasks.values = {{"ScrollView", V::String(at + "/_svfScrollView/svView")},
                        {"CellSize", V::Number(130)},
                        {"CellSpace", V::Number(10)}};
        eng::WidgetRow task{at + "/_taskItem", K::Registered, "UIXmasTaskItem"};
        task.inactive = true;
        return std::vector<eng::WidgetRow>{page, tasks, {at + "/_svfScrollView/svView", K::Svf, {}}, task};
    };
    // The other pages of this build are saved inactive and shown by their tabs.
    std::vector<eng::WidgetRow> widgets = {{"UIXmasDraw", K::Registered, "UIXmasDraw", {}, 0, {}, true}};
    for (const eng::WidgetRow& w : taskPage("UIXmasTask")) {
        widgets.push_back(w);
    }
    widgets.push_back({"UIXmasFight", K::Registered, "UIXmasFight", {}, 0, {}, true});
    for (const eng::WidgetRow& w : taskPage("UIXmasOther")) {
        widgets.push_back(w);
    }
    widgets.insert(widgets.end(), {store,
                                   goods,
                                   {"UIXmasStore/_svfScrollView/svView", K::Svf, {}},
                                   row,
                                   {"UIXmasRank", K::Registered, "UIXmasRank", {}, 0, {}, true},
                                   {"goTab", K::Go, {}, {"HorizontalLayoutGroup"}},
                                   {"btnTab", K::Btn, {}, {}, 0, {}, true},
                                   {"btnTab/txtTab", K::Txt, {}},
                                   {"btnTab/RedDot", K::Registered, "RedDotCom"},
                                   {"txtTimer", K::Txt, {}},
                                   {"btnClose", K::Btn, {}}});
    DialogRegistry::Register<UIChristmasDialog, CGameUI>(kResKey, true, std::move(widgets));
}

void UIChristmasDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    for (const auto& [kind, name] : kPages) {
        _eventList[kind] = link->Get(name);
    }
    // The store is laid out shown, for its list's room; it starts hidden, as the other pages do, so an event without
    // a store tab never shows it.
    if (eng::SceneObject* store = Page(EActivityXmas::Store)) {
        store->SetActive(false);
    }
    tabs_.Bind(link->Get("goTab"), link->Get<eng::Button>("btnTab"));
    _txtTimer = link->Get<eng::Text>("txtTimer");
    link->AddClickEvent("btnClose", [this] { CloseAbsolute(); });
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
