// The hall's trigger-gift queue: refill, the show routine and its waits, the change events.
#include "hall/UIHallMainTriggerGift.h"

#include <algorithm>
#include <any>

#include "app/HallMainState.h"
#include "app/ports/DialogsPort.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "player/TriggerGiftMgr.h"

namespace wendle {
namespace {

// Shows unshown trigger gifts one after another from a queue of ids. Enabling the component
// subscribes to two change events and starts a run; an event then either appends ids to the queue
// or, when nothing is showing, starts a new run. The routine on the scheduler takes ids from the
// front, and `_isShowing` tells the event handlers which case applies. `Stop` ends the handlers
// and the routine together, since both use this object.
void RegisterType(eng::UiTypeTable& table) { table.Register<UIHallMainTriggerGift>("UIHallMainTriggerGift"); }

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

UIHallMainTriggerGift::~UIHallMainTriggerGift() { Stop(); }

void UIHallMainTriggerGift::OnUIEnable() {
    using S = const EventSender&;
    CEventManager::RegEventHandler<CEvent::UpdateTriggerGift>(
        this, [this](S, const CEvent::UpdateTriggerGift&) { UpdateTriggerGift(); });
    CEventManager::RegEventHandler<CEvent::HeroTriggerGift>(
        this, [this](S, const CEvent::HeroTriggerGift&) { HeroTriggerGift(); });
    InitUnShowGift(false);
}

void UIHallMainTriggerGift::OnUIDisable() { Stop(); }

void UIHallMainTriggerGift::Dispose() { Stop(); }

void UIHallMainTriggerGift::Stop() {
    // `Stop` also runs from the destructor, so it asks whether the scheduler still exists before
    // using it.
    if (Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(coroutine);
    }
    coroutine = {};
    CEventManager::UnregEventHandler(this);
    _triggerGifts.clear();
    _isShowing = false;
}

void UIHallMainTriggerGift::InitUnShowGift(bool isHero) {
    // Set before the routine starts, so an event that arrives during its first wait appends to the
    // queue instead of starting another run.
    _isShowing = true;
    _triggerGifts = TriggerGiftMgr::Instance()->GetUnShowGift(isHero);
    std::sort(_triggerGifts.begin(), _triggerGifts.end());
    Scheduler::Instance()->StartCoroutine(ShowTriggerGift(), coroutine);
}

void UIHallMainTriggerGift::AddUnShown(bool isHero) {
    for (int32_t id : TriggerGiftMgr::Instance()->GetUnShowGift(isHero)) {
        // With 4 and 9 queued, an unshown list of 9 and 12 adds only 12, at the end; the queue is
        // sorted only when a run starts.
        if (std::find(_triggerGifts.begin(), _triggerGifts.end(), id) == _triggerGifts.end()) {
            _triggerGifts.push_back(id);
        }
    }
}

void UIHallMainTriggerGift::UpdateTriggerGift() {
    if (_isShowing) {
        AddUnShown(false);
    } else {
        InitUnShowGift(false);
    }
}

void UIHallMainTriggerGift::HeroTriggerGift() {
    if (_isShowing) {
        AddUnShown(true);
    } else {
        InitUnShowGift(true);
    }
}

eng::Routine UIHallMainTriggerGift::ShowTriggerGift() {
    // Only the first gift of a run waits for the hall's start-up pop-ups.
    while (HallMainState::havePopupShow()) {
        co_await eng::WaitSeconds{kPollSeconds};
    }
    if (_triggerGifts.empty()) {
        co_await eng::NextFrame{};
    }
    while (!_triggerGifts.empty()) {
        // A gift that went inactive meanwhile is offered all the same: its pop-up closes itself.
        DialogContext context;
        context.customContex = std::any(_triggerGifts.front());
        DialogsPort::Current()->OpenUI(kPopup, &context, true);
        // The id stays at the front during this second, so an event in that time finds it queued
        // and does not add it again.
        co_await eng::WaitSeconds{kShowSeconds};
        if (!_triggerGifts.empty()) {
            _triggerGifts.erase(_triggerGifts.begin());
        }
        co_await WaitPop();
    }
    _isShowing = false;
}

eng::Routine UIHallMainTriggerGift::WaitPop() {
    while (DialogsPort::Current()->IsUIShown(kPopup)) {
        co_await eng::WaitSeconds{kPollSeconds};
    }
    co_await eng::NextFrame{};
}

}  // namespace wendle
