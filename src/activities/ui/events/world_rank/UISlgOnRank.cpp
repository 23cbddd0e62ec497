// The world-map ranking event dialog: its registration, its tabs over the three pages and its badges.
#include "activities/ui/events/world_rank/UISlgOnRank.h"

#include <string>
#include <utility>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankShop.h"
#include "activities/ui/events/world_rank/UISlgOnRankTask.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;
using V = eng::LayoutValue;
using widget_show::SetShown;

// Lays out and drives a dialog with three pages behind tabs. `RegisterClass` gives the dialog
// registry the widget bindings and layout hints. Each showing subscribes and then asks for the
// activity configs; their arrival leads to `OnActivityDataGet`, which disposes the dialog if the
// event is closed, else copies both configs and goes to the first tab. `OnTabClick` does the page
// switching: it shows one page, hides the other two and refreshes the shown one with its config.
// The badges follow the counts of the event's manager.
constexpr int32_t kTabCount = 3;
// Tabs of the strip inside the shop page. They're separate from `kTabCount`, which sizes the
// dialog's own strip and also bounds the index in `OnTabClick`.
constexpr int32_t kShopTabs = 2;
// These names serve both as binding keys and as the first part of the layout paths, so the two
// can't drift apart. `kTabs` also names the strip inside the shop page.
constexpr const char* kTabs = "goTabs";
constexpr const char* kRankPage = "goRank";
constexpr const char* kTaskPage = "goReward";
constexpr const char* kShopPage = "goShop";

V Colour(double r, double g, double b) { return V::List({V::Number(r), V::Number(g), V::Number(b), V::Number(1)}); }

// A hidden reward cell. Its `_btnSelf` value is the cell's own path, because the button sits on
// the cell itself and not on a child.
eng::WidgetRow AwardCell(const std::string& path) {
    eng::WidgetRow cell{path, K::Registered, "UIBPAwardItem", {"Button"}};
    cell.values = {{"_btnSelf", V::String(path)}};
    cell.inactive = true;
    return cell;
}

}  // namespace

// The dialog's widgets, each named once: the tabs, the ranking, score-task and gift-shop pages, the two badges and the
// close button.
const BindTable<UISlgOnRank>& UISlgOnRank::Bindings() {
    using U = UISlgOnRank;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const BindTable<U> table{
        Bind::Part(kTabs, &U::_tabButtonGroup),
        Bind::Part(kRankPage, &U::_rank),
        Bind::Part(kTaskPage, &U::_task),
        Bind::Part(kShopPage, &U::_shop),
        Bind::Image("imgRewardDot", &U::_taskDot),
        Bind::Image("imgShopDot", &U::_shopDot),
        Bind::OnClick("btnClose", &U::OnClickClose),
    };
    return table;
}

// How the pages are laid out: the ranking page (hidden till its tab shows it) with its list, row template, award and
// the player's own place, the list having the page's name; the score-task page; the gift-shop page with its own tabs.
const LayoutHintTable& UISlgOnRank::LayoutHints() {
    // The lambda runs once, on the first call; later calls return the same table.
    static const LayoutHintTable hints = [] {
        const std::string tabs = kTabs;
        const std::string rank = kRankPage;
        const std::string reward = kTaskPage;
        const std::string shop = kShopPage;
        eng::WidgetRow tabStrip = HintFor(tabs);
        tabStrip.tabs = kTabCount;
        tabStrip.tabType = "TabButton";
        eng::WidgetRow row{rank + "/goRankItem", K::Registered, "UISlgOnRankItem"};
        row.inactive = true;
        // The row uses its place colours only when the list has exactly four: white for ordinary
        // rows, then one each for places 1, 2 and 3. Adding or removing a colour would turn every
        // row to the first one.
        row.values = {{"colorsTxt", V::List({Colour(1, 1, 1), Colour(1, 0.84, 0), Colour(0.75, 0.75, 0.75),
                                             Colour(0.8, 0.5, 0.2)})}};
        eng::WidgetRow storeRow{shop + "/UICommonStoreItem", K::Registered, "UICommonStoreItem"};
        storeRow.inactive = true;
        // The score tasks are a list of whole rows: the filler fills a scroll view with a list's room, one row (two
        // lines of the made-up grid) after another, from a hidden row. The pages are shown by their tabs.
        const std::string taskTime = reward + "/_txtTime";
        const std::string taskScore = reward + "/_selfScore";
        const std::string taskFiller = reward + "/_svf";
        const std::string taskView = taskFiller + "/svView";
        const std::string taskItem = reward + "/_goItem";
        eng::WidgetRow tasks = HintFor(reward);
        // Values refer to other widgets by path: `_txtTime` gets "goReward/_txtTime", and the row
        // for that text further down uses the same string. Both come from one variable so that the
        // reference always meets its widget.
        tasks.values = {{"_txtTime", V::String(taskTime)},
                        {"_selfScore", V::String(taskScore)},
                        {"_svf", V::String(taskFiller)},
                        {"_goItem", V::String(taskItem)}};
        eng::WidgetRow taskList{taskFiller, K::Registered, "ScrollViewFiller"};
        taskList.values = {
            {"ScrollView", V::String(taskView)}, {"CellSize", V::Number(130)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow taskRow{taskItem, K::Registered, "UISlgOnRankTaskItem"};
        // Only a pattern for the list's rows, so it starts hidden.
        taskRow.inactive = true;
        // The shop's goods are such a list too.
        const std::string shopFiller = shop + "/goScrollView";
        const std::string shopView = shopFiller + "/svView";
        eng::WidgetRow shopList{shopFiller, K::Registered, "ScrollViewFiller"};
        shopList.values = {
            {"ScrollView", V::String(shopView)}, {"CellSize", V::Number(130)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow rankPage = HintFor(rank);
        // The ranking list fills a scroll view of its own, as the other pages' lists do, with room for a page of
        // places.
        const std::string rankFiller = rank + "/" + rank;
        // The filler's path comes out as "goRank/goRank". The ranking page's `Awake` looks for its
        // filler as a child called "goRank", so renaming `kRankPage` means changing the name there
        // too.
        const std::string rankView = rankFiller + "/svView";
        eng::WidgetRow rankList{rankFiller, K::Registered, "ScrollViewFiller"};
        rankList.values = {
            {"ScrollView", V::String(rankView)}, {"CellSize", V::Number(60)}, {"CellSpace", V::Number(10)}};
        eng::WidgetRow rankViewRow{rankView, K::Svf, {}};
        rankViewRow.lines = 6;
        return LayoutHintTable{
            std::move(tabStrip),
            std::move(rankPage),
            eng::WidgetRow{rank + "/txtNullTip", K::Txt, {}},
            std::move(rankList),
            std::move(rankViewRow),
            std::move(row),
            eng::WidgetRow{rank + "/txtAllEndTime", K::Txt, {}},
            eng::WidgetRow{rank + "/imgAwardIcon", K::Img, {}},
            eng::WidgetRow{rank + "/txtAwardName", K::Txt, {}},
            eng::WidgetRow{rank + "/txtSelfRank", K::Txt, {}},
            eng::WidgetRow{rank + "/txtSelfScore", K::Txt, {}},
            // The award strip: the rank's rewards side by side.
            eng::WidgetRow{rank + "/goContent", K::Go, {}, {"HorizontalLayoutGroup"}},
            AwardCell(rank + "/goAwardItem"),
            eng::WidgetRow{rank + "/btnReward", K::Btn, {}},
            eng::WidgetRow{rank + "/btnScore", K::Btn, {}},
            std::move(tasks),
            eng::WidgetRow{taskTime, K::Txt, {}},
            eng::WidgetRow{taskScore, K::Txt, {}},
            std::move(taskList),
            eng::WidgetRow{taskView, K::Svf, {}},
            std::move(taskRow),
            HintFor(shop),
            std::move(shopList),
            eng::WidgetRow{shopView, K::Svf, {}},
            std::move(storeRow),
            eng::WidgetRow{shop + "/" + tabs, K::Registered, "TabButtonGroup", {}, kShopTabs, "TabButton"},
            eng::WidgetRow{shop + "/txtTime", K::Txt, {}},
        };
    }();
    return hints;
}

// For the row and the ranking page, `Shipped` only returns a flag. Calling it ties their source
// files into the program, also when they sit in a static library, and with them the static
// initialisers that make their fields known to layouts. Without the calls a linker could drop
// them, and the layout would name types nobody registered.
void UISlgOnRank::RegisterClass() {
    (void)UISlgOnRankItem::Shipped();
    (void)UISlgOnRankRank::Shipped();
    (void)UISlgOnRankTask::Shipped();
    (void)UISlgOnRankShop::Shipped();
    UICommonStoreItem::RegisterClass();
    RegisterBoundWithHints<UISlgOnRank, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UISlgOnRank::Awake() {
    CGameUI::Awake();
    // The click listener is added here and not in `OnUIEnable`, which runs at each showing and
    // would add it again, so that one click would be handled several times.
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UISlgOnRank::OnTabClick));
    }
}

void UISlgOnRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Lets a config that is still missing be logged again in the new showing.
    missingLogged_ = false;
    RegEventHandler<CEvent::ActiveCenter>(
        [this](const EventSender&, const CEvent::ActiveCenter& e) { OnActivityDataGet(e.openDialog); });
    RegEventHandler<CEvent::SlgOnRankDataChange>(
        [this](const EventSender&, const CEvent::SlgOnRankDataChange&) { OnSlgOnRankDataChange(); });
    // Sent after both handlers are in place, so a reply that comes at once is not missed.
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

void UISlgOnRank::OnUIDisable() {
    CGameUI::OnUIDisable();
    // The handlers capture `this`, so they must not outlive the showing.
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(), CEvent::RefreshSlgOnRankRed{});
}

void UISlgOnRank::OnClickClose() { Dispose(); }

// Runs on each `ActiveCenter` event while the dialog is shown, whoever asked for the configs, so a
// later arrival takes the player back to the first tab. `openDialog` has no effect here.
void UISlgOnRank::OnActivityDataGet(bool openDialog) {
    (void)openDialog;
    if (!SlgOnRankMgr::Instance()->IsActivityOpen()) {
        Dispose();
        return;
    }
    const ActivityMgr& activities = *ActivityMgr::Instance();
    const JCActivityData* rank = activities.GetConfigFromId(kRankConfig);
    const JCActivityData* gift = activities.GetConfigFromId(kGiftConfig);
    // Kept as copies because the pages are refreshed later too, at a tab click, when the manager's
    // pointers need not hold any more. A config that is now missing also clears the copy of an
    // earlier showing.
    _onRankData = rank ? std::optional<JCActivityData>(*rank) : std::nullopt;
    _onRankGiftData = gift ? std::optional<JCActivityData>(*gift) : std::nullopt;
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->SetCurIndex(0);
        OnTabClick(tabs->CurIndex());
    } else {
        // Without a tab strip the ranking page still appears.
        OnTabClick(0);
    }
    UpdateRedDot();
}

// Decides whether a page can be refreshed. Both ids share the one flag: once a missing 4011 is
// logged, a missing 4012 stays silent for the rest of the showing.
bool UISlgOnRank::HasConfig(const std::optional<JCActivityData>& config, int64_t id) {
    if (config) {
        return true;
    }
    if (!missingLogged_) {
        missingLogged_ = true;
        eng::Logger::Write(eng::LogType::Error, "UISlgOnRank: the event is open without config " + std::to_string(id) +
                                                    "; its page stays empty");
    }
    return false;
}

// Reached from the tab strip and directly from `OnActivityDataGet`. An index outside 0 to 2
// changes nothing, neither the strip nor the pages.
void UISlgOnRank::OnTabClick(int32_t index) {
    if (index < 0 || index >= kTabCount) {
        return;
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        // Brings the strip in line when the call did not come from a click on it.
        tabs->SetCurIndex(index);
        tabs->RefreshTab();
    }
    // A page is shown before it is refreshed, so its subscriptions exist when its request goes out.
    SetShown(_rank.get(), index == 0);
    SetShown(_task.get(), index == 1);
    SetShown(_shop.get(), index == 2);
    switch (index) {
        case 0:
            // A page without its config is still shown, only not refreshed.
            if (_rank && HasConfig(_onRankData, kRankConfig)) {
                _rank->Refresh(*_onRankData);
            }
            break;
        case 1:
            // The score tasks read the ranking's config; the gift config is for the shop alone.
            if (_task && HasConfig(_onRankData, kRankConfig)) {
                _task->Refresh(*_onRankData);
            }
            break;
        // Only index 2 gets here, since the range check has turned away the rest.
        default:
            if (_shop && HasConfig(_onRankGiftData, kGiftConfig)) {
                _shop->Refresh(*_onRankGiftData);
            }
            break;
    }
}

// Sets both badges each time, shown or hidden, so a badge also goes out once its count is back at
// 0.
void UISlgOnRank::UpdateRedDot() {
    const SlgOnRankMgr& event = *SlgOnRankMgr::Instance();
    SetShown(_taskDot.get(), event.GetTaskRedDot() > 0);
    SetShown(_shopDot.get(), event.GetShopRedDot() > 0);
}

}  // namespace wendle
