// The hall's task book with its achievement and daily task tabs.
#include "hall/tasks/UIHallAchievement.h"

#include "engine/scene/SceneObject.h"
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

}  // namespace

void UIHallAchievement::RegisterClass() {
    DialogRegistry::Register<UIHallAchievement, CGameUI>(
        kResKey, true,
        {{"btnClose", eng::WidgetKind::Btn, {}},
         {"goTabs", eng::WidgetKind::Registered, "TabButtonGroup", {}, 2, "TabButton"},
         {"ScrollView", eng::WidgetKind::Registered, "ScrollViewFiller"},
         {"imgRed0", eng::WidgetKind::Registered, "UIHallMainRedItem"},
         {"imgRed0/txtRed", eng::WidgetKind::Txt, {}},
         {"imgRed1", eng::WidgetKind::Registered, "UIHallMainRedItem"},
         {"imgRed1/txtRed", eng::WidgetKind::Txt, {}},
         // The achievement cell belongs to the achievement list's own work and is not built yet: a plain node
         // stands for its template until it is.
         {"UIPlayerAchivementItem", eng::WidgetKind::Go, {}},
         {"goDaily", eng::WidgetKind::Registered, "UIDailyTaskInfo"}});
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
    // Until the achievement cell exists its stand-in has no cell component: the list is not given a template it
    // cannot fill (which would log an error on every refresh), so it keeps its rows and scrolls without drawing.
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
