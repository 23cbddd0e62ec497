// The hall's trigger-guide queue: refill, the triggered guides, the show routine and its waits.
#include "hall/UIHallMainTriggerGuide.h"

#include <algorithm>
#include <any>

#include "app/HallMainState.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/GuideMgrPort.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/GuideSysMgr.h"
#include "ui/framework/CUIManager.h"

namespace wendle {
namespace {

// Shows triggered guides one after another in an overlay and reports each to the guide manager.
// Enabling the component subscribes to the trigger event and starts a run from the manager's
// current list; later events add ids to that run, or start a new one when `_isShowing` is false.
// The routine resolves each id to a guide only when its turn comes. `Stop` drops the routine, the
// subscription and the queue together.
void RegisterType(eng::UiTypeTable& table) { table.Register<UIHallMainTriggerGuide>("UIHallMainTriggerGuide"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

// Asked afresh at each poll, so a run goes on only when all four conditions are clear in the same
// check.
bool MustWait() {
    return HallMainState::havePopupShow() || GuideMgrPort::Current()->IsHallGuide() ||
           ChargeMgrPort::Current()->IsPaying() || DialogsPort::Current()->IsUIOpen(UIHallMainTriggerGuide::kFirstPay);
}

}  // namespace

UIHallMainTriggerGuide::~UIHallMainTriggerGuide() { Stop(); }

void UIHallMainTriggerGuide::OnUIEnable() {
    CEventManager::RegEventHandler<CEvent::GuideTriggerEvent>(
        this, [this](const EventSender&, const CEvent::GuideTriggerEvent& e) { TriggerGuide(e.guideID); });
    InitUnShowGuide();
}

void UIHallMainTriggerGuide::OnUIDisable() { Stop(); }

void UIHallMainTriggerGuide::Dispose() { Stop(); }

void UIHallMainTriggerGuide::Stop() {
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(coroutine);
    }
    coroutine = {};
    CEventManager::UnregEventHandler(this);
    _triggerGuide.clear();
    _isShowing = false;
}

void UIHallMainTriggerGuide::InitUnShowGuide() {
    _isShowing = true;
    _triggerGuide.clear();
    for (const GuideSysData* guide : GuideSysMgr::Instance()->GetTriggerGuide()) {
        if (guide) {
            _triggerGuide.push_back(guide->ID());
        }
    }
    Scheduler::Instance()->StartCoroutine(ShowGuide(), coroutine);
}

void UIHallMainTriggerGuide::TriggerGuide(int32_t guideID) {
    const GuideSysData* guide = GuideSysMgr::Instance()->GetGuideData(guideID);
    if (!guide) {
        return;
    }
    // The queue keeps `ID()` rather than the number the event brought, and the duplicate check
    // compares the same value.
    const int32_t id = guide->ID();
    if (!_isShowing) {
        _isShowing = true;
        _triggerGuide.push_back(id);
        Scheduler::Instance()->StartCoroutine(ShowGuide(), coroutine);
    } else if (std::find(_triggerGuide.begin(), _triggerGuide.end(), id) == _triggerGuide.end()) {
        _triggerGuide.push_back(id);
    }
}

eng::Routine UIHallMainTriggerGuide::ShowGuide() {
    // Only the first guide of a run waits.
    while (MustWait()) {
        co_await eng::WaitSeconds{kPollSeconds};
    }
    if (_triggerGuide.empty()) {
        co_await eng::NextFrame{};
    }
    while (!_triggerGuide.empty()) {
        co_await eng::WaitSeconds{kPollSeconds};
        // The queue is tested again after the pause because `front()` needs a non-empty vector.
        if (_triggerGuide.empty()) {
            break;
        }
        const int32_t id = _triggerGuide.front();
        const GuideSysData* guide = GuideSysMgr::Instance()->GetGuideData(id);
        if (!guide) {
            _triggerGuide.erase(_triggerGuide.begin());
            continue;
        }
        // A function guide with parameters 7 and 3 gets `funcID` 7; any other guide, or an empty
        // list, gets -1. The context lives in the coroutine frame, so its address holds through
        // the waits of this pass.
        DialogContext context;
        context.customContex = std::any(guide->guideID());
        // A function guide without parameters names no function rather than reading past its list.
        context.funcID = guide->GuideType() == kFunctionGuide && !guide->param().empty() ? guide->param()[0] : -1;
        context.args.emplace_back(guide->ID());
        DialogsPort::Current()->OpenUI(kOverlay, &context, true);
        co_await eng::WaitSeconds{kShowSeconds};
        if (!_triggerGuide.empty()) {
            _triggerGuide.erase(_triggerGuide.begin());
        }
        // Looked up again by the saved id, because the pointer taken before the wait may no longer
        // be valid. An id that is unknown by now is neither marked nor reported.
        if (GuideSysData* shown = GuideSysMgr::Instance()->GetGuideData(id)) {
            shown->SetShowed();
            GuideSysMgr::Instance()->ReqGuideProcess(shown->ID());
        }
        co_await WaitPop();
    }
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->ReOpenCacheUI();
    }
    _isShowing = false;
}

eng::Routine UIHallMainTriggerGuide::WaitPop() {
    while (DialogsPort::Current()->IsUIShown(kOverlay)) {
        co_await eng::WaitSeconds{kPollSeconds};
    }
    co_await eng::NextFrame{};
}

}  // namespace wendle
