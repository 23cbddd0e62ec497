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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/season/SlgOnRankMgr.h"

namespace wendle {
namespace {

using K = eng::WidgetKind;
using V = eng::LayoutValue;
using widget_show::SetShown;

constexpr int32_t kTabCount = 3;
constexpr int32_t kShopTabs = 2;

V Colour(double r, double g, double b) { return V::List({V::Number(r), V::Number(g), V::Number(b), V::Number(1)}); }

eng::WidgetRow AwardCell(const std::string& path) {
    eng::WidgetRow cell{path, K::Registered, "UIBPAwardItem", {"Button"}};
    cell.values = {{"_btnSelf", V::String(path)}};
    cell.inactive = true;
    return cell;
}

std::vector<eng::WidgetRow> Widgets() {
    eng::WidgetRow row{"goRank/goRankItem", K::Registered, "UISlgOnRankItem"};
    row.inactive = true;
    row.values = {
        {"colorsTxt", V::List({Colour(1, 1, 1), Colour(1, 0.84, 0), Colour(0.75, 0.75, 0.75), Colour(0.8, 0.5, 0.2)})}};
    eng::WidgetRow storeRow{"goShop/UICommonStoreItem", K::Registered, "UICommonStoreItem"};
    storeRow.inactive = true;
    // The score tasks are a list of whole rows: the filler fills a scroll view with a list's room, one row (two lines
    // of the made-up grid) after another, from a hidden row. The pages are shown by their tabs.
    eng::WidgetRow tasks{"goReward", K::Registered, "UISlgOnRankTask"};
    tasks.values = {{"_txtTime", V::String("goReward/_txtTime")},
                    {"_selfScore", V::String("goReward/_selfScore")},
                    {"_svf", V::String("goReward/_svf")},
                    {"_goItem", V::String("goReward/_goItem")}};
    eng::WidgetRow taskList{"goReward/_svf", K::Registered, "ScrollViewFiller"};
    taskList.values = {
        {"ScrollView", V::String("goReward/_svf/svView")}, {"CellSize", V::Number(130)}, {"CellSpace", V::Number(10)}};
    eng::WidgetRow taskRow{"goReward/_goItem", K::Registered, "UISlgOnRankTaskItem"};
    taskRow.inactive = true;
    // The shop's goods are such a list too.
    eng::WidgetRow shopList{"goShop/goScrollView", K::Registered, "ScrollViewFiller"};
    shopList.values = {{"ScrollView", V::String("goShop/goScrollView/svView")},
                       {"CellSize", V::Number(130)},
                       {"CellSpace", V::Number(10)}};
    return {
        {"goTabs", K::Registered, "TabButtonGroup", {}, kTabCount, "TabButton"},
        {"goRank", K::Registered, "UISlgOnRankRank", {}, 0, {}, true},
        {"goRank/txtNullTip", K::Txt, {}},
        {"goRank/goRank", K::Registered, "ScrollViewFiller"},
        row,
        {"goRank/txtAllEndTime", K::Txt, {}},
        {"goRank/imgAwardIcon", K::Img, {}},
        {"goRank/txtAwardName", K::Txt, {}},
        {"goRank/txtSelfRank", K::Txt, {}},
        {"goRank/txtSelfScore", K::Txt, {}},
        {"goRank/goContent", K::Go, {}},
        AwardCell("goRank/goAwardItem"),
        {"goRank/btnReward", K::Btn, {}},
        {"goRank/btnScore", K::Btn, {}},
        tasks,
        {"goReward/_txtTime", K::Txt, {}},
        {"goReward/_selfScore", K::Txt, {}},
        taskList,
        {"goReward/_svf/svView", K::Svf, {}},
        taskRow,
        {"goShop", K::Registered, "UISlgOnRankShop"},
        shopList,
        {"goShop/goScrollView/svView", K::Svf, {}},
        storeRow,
        {"goShop/goTabs", K::Registered, "TabButtonGroup", {}, kShopTabs, "TabButton"},
        {"goShop/txtTime", K::Txt, {}},
        {"imgRewardDot", K::Img, {}},
        {"imgShopDot", K::Img, {}},
        {"btnClose", K::Btn, {}},
    };
}

}  // namespace

void UISlgOnRank::RegisterClass() {
    (void)UISlgOnRankItem::Shipped();
    (void)UISlgOnRankRank::Shipped();
    (void)UISlgOnRankTask::Shipped();
    (void)UISlgOnRankShop::Shipped();
    UICommonStoreItem::RegisterClass();
    DialogRegistry::Register<UISlgOnRank, CGameUI>(kResKey, true, Widgets());
}

void UISlgOnRank::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _tabButtonGroup = link->Get<TabButtonGroup>("goTabs");
    _rank = link->Get<UISlgOnRankRank>("goRank");
    _task = link->Get<UISlgOnRankTask>("goReward");
    _shop = link->Get<UISlgOnRankShop>("goShop");
    _taskDot = link->Get("imgRewardDot");
    _shopDot = link->Get("imgShopDot");
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UISlgOnRank::OnTabClick));
    }
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UISlgOnRank::OnUIEnable() {
    CGameUI::OnUIEnable();
    missingLogged_ = false;
    RegEventHandler<CEvent::ActiveCenter>(
        [this](const EventSender&, const CEvent::ActiveCenter& e) { OnActivityDataGet(e.openDialog); });
    RegEventHandler<CEvent::SlgOnRankDataChange>(
        [this](const EventSender&, const CEvent::SlgOnRankDataChange&) { OnSlgOnRankDataChange(); });
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

void UISlgOnRank::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    CEventManager::FireEvent(EventSender(), CEvent::RefreshSlgOnRankRed{});
}

void UISlgOnRank::OnClickClose() { Dispose(); }

void UISlgOnRank::OnActivityDataGet(bool openDialog) {
    (void)openDialog;
    if (!SlgOnRankMgr::Instance()->IsActivityOpen()) {
        Dispose();
        return;
    }
    const ActivityMgr& activities = *ActivityMgr::Instance();
    const JCActivityData* rank = activities.GetConfigFromId(kRankConfig);
    const JCActivityData* gift = activities.GetConfigFromId(kGiftConfig);
    _onRankData = rank ? std::optional<JCActivityData>(*rank) : std::nullopt;
    _onRankGiftData = gift ? std::optional<JCActivityData>(*gift) : std::nullopt;
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->SetCurIndex(0);
        OnTabClick(tabs->CurIndex());
    } else {
        OnTabClick(0);
    }
    UpdateRedDot();
}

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

void UISlgOnRank::OnTabClick(int32_t index) {
    if (index < 0 || index >= kTabCount) {
        return;
    }
    if (TabButtonGroup* tabs = _tabButtonGroup.get()) {
        tabs->SetCurIndex(index);
        tabs->RefreshTab();
    }
    // A page is shown before it is refreshed, so its subscriptions exist when its request goes out.
    SetShown(_rank.get(), index == 0);
    SetShown(_task.get(), index == 1);
    SetShown(_shop.get(), index == 2);
    switch (index) {
        case 0:
            if (_rank && HasConfig(_onRankData, kRankConfig)) {
                _rank->Refresh(*_onRankData);
            }
            break;
        case 1:
            if (_task && HasConfig(_onRankData, kRankConfig)) {
                _task->Refresh(*_onRankData);
            }
            break;
        default:
            if (_shop && HasConfig(_onRankGiftData, kGiftConfig)) {
                _shop->Refresh(*_onRankGiftData);
            }
            break;
    }
}

void UISlgOnRank::UpdateRedDot() {
    const SlgOnRankMgr& event = *SlgOnRankMgr::Instance();
    SetShown(_taskDot.get(), event.GetTaskRedDot() > 0);
    SetShown(_shopDot.get(), event.GetShopRedDot() > 0);
}

}  // namespace wendle
