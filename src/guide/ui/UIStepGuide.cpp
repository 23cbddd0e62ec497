// The step-guide dialogs' shared protocol.
#include "guide/ui/UIStepGuide.h"

#include "app/ports/SessionMgrPorts.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "util/game/UtilityScene.h"

namespace wendle {
namespace {

// Walks a guide dialog through its list of steps and keeps the tutorial manager's running flag and
// step index up to date. Awake wires the tap areas; enabling locks the map's input, subscribes to
// the guide events and starts GuideCheck, which resets the index and calls _ShowNext. Taps and
// events lead back to _ShowNext, which reports the step being left and shows the nodes of the
// next, until the list runs out or an interrupt ends the guide. Once closing_ is set, no further
// step is shown.
void Bind(eng::SceneObject& root, const std::string& name, const eng::Delegate<void()>& handler) {
    eng::SceneObject* area = Utility::FindDeepChild(root, name);
    // A missing area, or one without a button, gets no listener and raises no error.
    if (eng::Button* button = area ? area->GetComponent<eng::Button>() : nullptr) {
        button->onClick.AddListener(handler);
    }
}

}  // namespace

// "step2-arrow" gives "step2"; without a dash, find returns npos and the whole name comes back.
std::string UIStepGuide::StepOf(const std::string& nodeName) { return nodeName.substr(0, nodeName.find('-')); }

void UIStepGuide::Awake() {
    CGameUI::Awake();
    eng::SceneObject& self = GameObject();
    _goContainer = Utility::FindDeepChild(self, "goContainer");
    Bind(self, member_.firstTap, eng::Delegate<void()>(this, &UIStepGuide::OnFirstTap));
    for (const std::string& tap : member_.otherTaps) {
        Bind(self, tap, eng::Delegate<void()>(this, &UIStepGuide::OnOtherTap));
    }
}

void UIStepGuide::OnUIEnable() {
    MapDefinePort::Current()->EnableMapControl(false);
    mapLocked_ = true;
    // Shows the nodes of the event's key without moving _guideIdx, so the next advance still
    // counts from the listed step.
    CEventManager::RegEventHandler<CEvent::GuideEvent>(
        this, [this](const EventSender&, const CEvent::GuideEvent& e) { _RefreshGuideNode(e.key); });
    CEventManager::RegEventHandler<CEvent::GuideTriggerNext>(
        this, [this](const EventSender&, const CEvent::GuideTriggerNext&) { _ShowNext(); });
    CEventManager::RegEventHandler<CEvent::GuideInterrupt>(
        this, [this](const EventSender&, const CEvent::GuideInterrupt&) { _OnGuideInterruptEvent(); });
    StartRoutine(GuideCheck());
}

void UIStepGuide::OnUIDisable() {
    // Every member gives the map its input back, the line-up guide too: nothing else is bound to.
    if (mapLocked_) {
        mapLocked_ = false;
        MapDefinePort::Current()->EnableMapControl(true);
    }
    CEventManager::UnregEventHandler(this);
}

void UIStepGuide::OnDestroy() {
    // A dialog closed for good is not disabled first; its map lock goes with it.
    if (mapLocked_) {
        mapLocked_ = false;
        MapDefinePort::Current()->EnableMapControl(true);
    }
    CGameUI::OnDestroy();
}

eng::Routine UIStepGuide::GuideCheck() {
    (GuideMgr::Instance()->*member_.setRunning)(true);
    // From -1 the first _ShowNext reports no completed step and lands on index 0.
    _guideIdx = -1;
    _ShowNext();
    co_await eng::NextFrame{};
}

void UIStepGuide::_ShowNext() {
    if (closing_) {
        return;
    }
    const auto count = static_cast<int32_t>(_guideNames.size());
    if (_guideIdx >= 0 && _guideIdx < count) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideCompleteEvent(_guideNames[_guideIdx]));
    }
    ++_guideIdx;
    // With three steps the index runs 0, 1, 2; the next call makes it 3, equal to count, and the
    // guide closes.
    if (_guideIdx >= 0 && _guideIdx < count) {
        _RefreshGuideNode(_guideNames[_guideIdx]);
        // A node action may have ended the guide; the index then still reads -1, as the flag is down.
        (GuideMgr::Instance()->*member_.setIndex)(_guideIdx);
        return;
    }
    closing_ = true;
    Dispose();
    _FightGuideFinish();
}

void UIStepGuide::_RefreshGuideNode(const std::string& showName) {
    if (!_goContainer || closing_) {
        return;
    }
    std::vector<eng::SceneObject*> shown;
    for (size_t i = 0; i < _goContainer->ChildCount(); ++i) {
        eng::SceneObject* node = _goContainer->GetChild(i);
        const std::string step = StepOf(node->name());
        const bool show = !step.empty() && step == showName;
        node->SetActive(show);
        if (show) {
            shown.push_back(node);
        }
    }
    // Actions wait until every node is switched, and several nodes can share one step. An action
    // may close the dialog, hence the check before each.
    for (eng::SceneObject* node : shown) {
        if (closing_) {
            break;
        }
        NodeAction(showName, *node);
    }
}

void UIStepGuide::_FightGuideFinish() {
    GuideMgr* mgr = GuideMgr::Instance();
    (mgr->*member_.setIndex)(-1);
    (mgr->*member_.setRunning)(false);
}

void UIStepGuide::FinishAndClose() {
    _FightGuideFinish();
    if (!closing_) {
        closing_ = true;
        Dispose();
    }
}

void UIStepGuide::_OnGuideInterruptEvent() { FinishAndClose(); }

void UIStepGuide::OnFirstTap() {
    _ShowNext();
    GuideMgr* mgr = GuideMgr::Instance();
    // The bit is OR-ed in, so progress already made stays: 5 with bit 2 becomes 7.
    mgr->NewPlayerGuideFlag = static_cast<ETeachPhase>(static_cast<int32_t>(mgr->NewPlayerGuideFlag) | member_.bit);
    mgr->ReqSetGuidePhase(mgr->NewPlayerGuideFlag);
}

}  // namespace wendle
