// The hall's task book with its achievement and daily task tabs.
#include "hall/tasks/UIHallAchievement.h"

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/tasks/UIDailyTaskInfo.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/shared/UIHallMainRedItem.h"

namespace wendle {
namespace {

[[maybe_unused]] const bool kRegistered = [] {
    UIHallAchievement::RegisterClass();
    return true;
}();

/// The achievement cell's template and its star marks: the row component of the screens above, registered by name in
/// the layout types, marked as the player's own achievements. A program without that component gets a plain node,
/// which the list is given no template for.
std::vector<eng::WidgetRow> AchievementCell() {
    const std::string path = "UIPlayerAchivementItem";
    eng::WidgetRow cell{path, eng::WidgetKind::Registered, path};
    cell.inactive = true;
    cell.values = {{"TagSelf", eng::LayoutValue::Bool(true)}};
    std::vector<std::string> stars;
    for (int i = 0; i < UIHallAchievement::kStars; ++i) {
        stars.push_back(path + "/imgStar" + std::to_string(i));
    }
    cell.refLists = {{"imgStars", stars}};
    std::vector<eng::WidgetRow> out = {std::move(cell)};
    for (const std::string& star : stars) {
        out.push_back({star, eng::WidgetKind::Img, {}});
    }
    return out;
}

}  // namespace

void UIHallAchievement::RegisterClass() {
    std::vector<eng::WidgetRow> widgets = {
        {"btnClose", eng::WidgetKind::Btn, {}},
        {"goTabs", eng::WidgetKind::Registered, "TabButtonGroup", {}, 2, "TabButton"},
        {"ScrollView", eng::WidgetKind::Registered, "ScrollViewFiller"},
        {"imgRed0", eng::WidgetKind::Registered, "UIHallMainRedItem"},
        {"imgRed0/txtRed", eng::WidgetKind::Txt, {}},
        {"imgRed1", eng::WidgetKind::Registered, "UIHallMainRedItem"},
        {"imgRed1/txtRed", eng::WidgetKind::Txt, {}}};
    for (eng::WidgetRow& w : AchievementCell()) {
        widgets.push_back(std::move(w));
    }
    widgets.push_back({"goDaily", eng::WidgetKind::Registered, "UIDailyTaskInfo"});
    DialogRegistry::Register<UIHallAchievement, CGameUI>(kResKey, true, std::move(widgets));
}

void UIHallAchievement::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    link->AddClickEvent("btnClose", [this] { Close(); });
    _tabs = link->Get<TabButtonGroup>("goTabs");
    _svf = link->Get<ScrollViewFiller>("ScrollView");
    _red0 = link->Get<UIHallMainRedItem>("imgRed0");
    _red1 = link->Get<UIHallMainRedItem>("imgRed1");
    _item = link->Get("UIPlayerAchivementItem");
    _daily = link->Get<UIDailyTaskInfo>("goDaily");
    if (_tabs) {
        _tabs->TabClickEvent.AddListener(eng::Delegate<void(int32_t)>(this, &UIHallAchievement::OnClickTab));
        _tabs->SetCurIndex(0);
    }
    _idx = 0;
    RefreshRed();
    RefreshAchievement();
    RefreshDaily();
}

void UIHallAchievement::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::PlayerBaseUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerBaseUpdate&) { RefreshRed(); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { RefreshRed(); });
    OnClickTab(0);
    const int32_t index = TaskMgr::Instance()->firstAwardIndex;
    if (index > 0 && _svf) {
        _svf->SkipToIndex(0);
        _svf->HeightMoveToIndex(index, kScrollSeconds);
    }
}

void UIHallAchievement::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIHallAchievement::OnClickTab(int32_t i) {
    if (i == _idx) {
        return;
    }
    _idx = i;
    if (_tabs) {
        _tabs->SetCurIndex(i);
    }
    RefreshAchievement();
    RefreshDaily();
}

void UIHallAchievement::RefreshRed() {
    TaskMgr& mgr = *TaskMgr::Instance();
    if (_red0) {
        _red0->SetRedCnt(mgr.GetAchievementRedCnt());
    }
    if (_red1) {
        _red1->SetRedCnt(mgr.GetDailyRedCnt());
    }
}

void UIHallAchievement::RefreshAchievement() {
    if (!_svf) {
        return;
    }
    _svf->GameObject().SetActive(_idx == 0);
    if (_idx != 0) {
        return;
    }
    // A template without the cell component (a program without the screens that register it) is not given to the
    // list, which would log an error on every refresh: the list keeps its rows and scrolls without drawing.
    eng::SceneObject* tmpl = _item.get();
    _svf->SetTemplate(tmpl && tmpl->GetComponent<IScrollViewFillItem>() ? tmpl : nullptr);
    _svf->SetItemsParams(ScrollItemList(TaskMgr::Instance()->GetSelfAchievement()));
    _svf->RefreshItems(false);
}

void UIHallAchievement::RefreshDaily() {
    if (!_daily) {
        return;
    }
    _daily->GameObject().SetActive(_idx == 1);
    if (_idx == 1) {
        _daily->Refresh();
    }
}

}  // namespace wendle
