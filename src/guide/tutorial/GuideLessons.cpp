// What the lesson nodes, the views of the tutorial main screen and the store data sets do.
#include <functional>
#include <memory>
#include <vector>

#include "app/ports/DialogsPort.h"
#include "engine/scene/SceneObject.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/tutorial/GuideLessons.gen.h"
#include "guide/ui/UIGuideMain.h"

namespace wendle {
namespace {

/// Runs each data set of `sets` to its end, in list order; an empty entry is skipped.
template <class T>
eng::Routine RunSets(const std::vector<std::shared_ptr<T>>& sets) {
    for (const std::shared_ptr<T>& set : sets) {
        if (set) {
            co_await set->Action();
        }
    }
}

/// A view's part of the open tutorial main screen, or none.
using PartOf = eng::SceneObject* (UIGuideMain::*)() const;

/// Shows or hides the part while the screen is open, then waits one frame.
eng::Routine ApplyPart(PartOf part, bool active) {
    if (UIGuideMain* main = UIGuideMain::Instance()) {
        if (eng::SceneObject* obj = (main->*part)()) {
            obj->SetActive(active);
        }
    }
    co_await eng::NextFrame{};
}

/// Whether the part is visible (shown itself and inside shown parents); false while the screen is closed.
bool PartVisible(PartOf part) {
    UIGuideMain* main = UIGuideMain::Instance();
    eng::SceneObject* obj = main ? (main->*part)() : nullptr;
    return obj && obj->ActiveInHierarchy();
}

}  // namespace

// ---- the data-set node

eng::Routine GuideNode_DataSet::Enter() { return RunSets(Sets); }

eng::Routine GuideNode_DataSet::Run() { co_await eng::NextFrame{}; }

eng::Routine GuideNode_DataSet::Leave() {
    co_await eng::NextFrame{};
    InvokeOverCallback();
}

// ---- the active node

eng::Routine GuideNode_Active::Enter() { return RunSets(ControlViews); }

eng::Routine GuideNode_Active::Run() { co_await eng::NextFrame{}; }

eng::Routine GuideNode_Active::Leave() {
    co_await eng::NextFrame{};
    InvokeOverCallback();
}

// ---- the action-tip node

GuideNode_ActionTip::~GuideNode_ActionTip() {
    // The multi-check's routine reads the multi-check this node holds: it must not outlive the node.
    if (_overCheckCorout && Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_overCheckCorout);
    }
}

eng::Routine GuideNode_ActionTip::Enter() { co_await Run(); }

eng::Routine GuideNode_ActionTip::Run() {
    co_await eng::WaitSeconds{DelayerTime};
    co_await RunSets(EnterSets);
    std::vector<std::shared_ptr<IGuideCheck>> checks(OverChecks.begin(), OverChecks.end());
    std::erase(checks, nullptr);  // an empty entry of the stored list is skipped
    if (checks.empty()) {
        co_await Leave();
        co_return;
    }
    if (_overCheckCorout) {
        Scheduler::Instance()->StopCoroutine(_overCheckCorout);
    }
    _overCheck = std::make_shared<GuideMultiCheck>();
    Scheduler::Instance()->StartCoroutine(_overCheck->Run(std::move(checks)), _overCheckCorout);
    const std::shared_ptr<GuideMultiCheck> multi = _overCheck;
    while (!multi->IsOver) {
        co_await eng::NextFrame{};
    }
    co_await Leave();
}

eng::Routine GuideNode_ActionTip::Leave() {
    co_await RunSets(LeaveSets);
    Clear();
    InvokeOverCallback();
}

void GuideNode_ActionTip::Clear() {
    if (_overCheck) {
        _overCheck->Clear();
    }
    if (_overCheckCorout && Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(_overCheckCorout);
    }
}

// ---- the views of the tutorial main screen

eng::Routine PlayerInfoView::Action() { return ApplyPart(&UIGuideMain::GoPlayerInfo, IsActive); }
bool PlayerInfoView::GetCurValue() const { return PartVisible(&UIGuideMain::GoPlayerInfo); }

eng::Routine StoreButtonView::Action() {
    if (UIGuideMain* main = UIGuideMain::Instance()) {
        main->ShowStoreButton(IsActive);
    }
    co_await eng::NextFrame{};
}
bool StoreButtonView::GetCurValue() const { return PartVisible(&UIGuideMain::GoStoreButton); }

eng::Routine RefreshButtonView::Action() { return ApplyPart(&UIGuideMain::GoRefreshButton, IsActive); }
bool RefreshButtonView::GetCurValue() const { return PartVisible(&UIGuideMain::GoRefreshButton); }

eng::Routine FightButtonView::Action() { return ApplyPart(&UIGuideMain::GoFightButton, IsActive); }
bool FightButtonView::GetCurValue() const { return PartVisible(&UIGuideMain::GoFightButton); }

eng::Routine HomeButtonView::Action() { return ApplyPart(&UIGuideMain::GoHomeButton, IsActive); }
bool HomeButtonView::GetCurValue() const { return PartVisible(&UIGuideMain::GoHomeButton); }

eng::Routine BuildingFunView::Action() { return ApplyPart(&UIGuideMain::GoBuildingFun, IsActive); }
bool BuildingFunView::GetCurValue() const { return PartVisible(&UIGuideMain::GoBuildingFun); }

// ---- the store data sets

eng::Routine CUIStoreShow::Action() {
    auto done = std::make_shared<bool>(false);
    DialogsPort::Current()->ShowStore(IsActive, [done] { *done = true; });
    while (!*done) {
        co_await eng::NextFrame{};
    }
}

eng::Routine CUIStoreIndex::Action() {
    DialogsPort::Current()->SwitchIndex(Index);
    co_await eng::NextFrame{};
}

}  // namespace wendle
