// The new-player guide pages' step switching and skip choice.
#include "guide/ui/NewPlayerGuidePage.h"

#include "app/ports/FeatureGatePorts.h"
#include "app/ports/UnitVoicePort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "util/game/UtilityScene.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// The step key of a step object: its name up to the first hyphen.
std::string StepKeyOf(const std::string& name) { return name.substr(0, name.find('-')); }

}  // namespace

std::string NewPlayerGuidePage::GuideSkipKey() {
    // The user id keeps the choices of players sharing one device apart: user 42 reads and writes
    // "__guide_skip__42".
    return kGuideSkipSelectKey + std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().UserId());
}

const std::vector<std::string>& NewPlayerGuidePage::UseGuideNames() {
    NewPlayerGuideStatics& s = Statics();
    // The copy is made on the first call only, so that call has to come after an `Awake` has
    // filled `_guideCNames`; later changes to that list do not reach the one in use.
    if (!s.useRead) {
        s.useRead = true;
        s._useGuideNames = s._guideCNames;
    }
    return s._useGuideNames;
}

void NewPlayerGuidePage::Awake() {
    UIAttach::Awake();
    NewPlayerGuideStatics& s = Statics();
    const NewPlayerGuideTable& table = Table();
    if (s._guideCNames.empty()) {
        s._guideCNames = table.steps;
    }
    s._guideStartNames.clear();
    // A phase the table lists twice keeps its last key.
    for (const auto& [phase, key] : table.starts) {
        s._guideStartNames[phase] = key;
    }
    _goContainer = Utility::FindDeepChild(GameObject(), "goContainer");
}

void NewPlayerGuidePage::OnEnable() {
    UIAttach::OnEnable();
    // Subscribed before the routine starts, because `GuideCheck` shows its step only through the
    // event it fires, which comes back through this handler.
    RegEventHandler<CEvent::GuideEvent>(
        [this](const EventSender&, const CEvent::GuideEvent& e) { _OnGuideEvent(e.key); });
    StartRoutine(GuideCheck());
}

void NewPlayerGuidePage::OnDisable() {
    CEventManager::UnregEventHandler(this);
    UIAttach::OnDisable();
}

eng::Routine NewPlayerGuidePage::GuideCheck() {
    const ETeachPhase phase = GuideMgr::Instance()->NewPlayerGuideFlag;
    const NewPlayerGuideStatics& s = Statics();
    std::string key;
    if (auto it = s._guideStartNames.find(phase); it != s._guideStartNames.end()) {
        key = it->second;
    }
    BuildingGatePort::Current()->GuideUpdateBuildingData();
    // A phase without a start entry, or with an empty one, falls back to the first step in use.
    // With no steps either, the key stays empty and the event hides every step object.
    if (key.empty() && !UseGuideNames().empty()) {
        key = UseGuideNames().front();
    }
    FireEvent(CEvent::GuideEvent{key});
    co_await eng::NextFrame{};
}

void NewPlayerGuidePage::_OnGuideEvent(const std::string& key) {
    if (!_goContainer) {
        return;
    }
    // The count is read again before each child: a step's runner may add or remove objects as it starts.
    for (size_t i = 0; i < _goContainer->ChildCount(); ++i) {
        eng::SceneObject* child = _goContainer->GetChild(i);
        const std::string childKey = StepKeyOf(child->name());
        // The whole key must match: "12-13" is shown for "12" but not for "1". The empty key is
        // excluded explicitly, since an object name starting with a hyphen also yields an empty
        // step key.
        const bool show = !key.empty() && childKey == key;
        child->SetActive(show);
        if (show) {
            DebugLogger::Log("----_OnGuideEvent---:" + childKey);
            if (childKey == Table().voiceStopStep) {
                UnitVoicePort::Current()->StopAll();
            }
        }
    }
}

void NewPlayerGuidePage::StoreChoice(int choice) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetInt(GuideSkipKey(), choice);
    // A failed save is only logged and the click goes on, as `_CheckGuideSelect` reads the value
    // back from the same settings object.
    if (!settings.Save()) {
        eng::Logger::Write(eng::LogType::Error, "new-player guide: the skip choice could not be saved");
    }
}

void NewPlayerGuidePage::_OnClickSkip() {
    StoreChoice(kSkip);
    _CheckGuideSelect();
}

void NewPlayerGuidePage::_OnClickGoOn() {
    StoreChoice(kGoOn);
    _CheckGuideSelect();
}

void NewPlayerGuidePage::_CheckGuideSelect() {
    // With no stored choice this reads 0, which matches neither branch, so nothing happens.
    const int choice = eng::LocalSettings::Get().GetInt(GuideSkipKey(), 0);
    if (choice == kGoOn) {
        StartRoutine(GuideCheck());
    } else if (choice == kSkip) {
        FireEvent(CEvent::GuideCompleteEvent{"skipGuide"});
    }
}

}  // namespace wendle
