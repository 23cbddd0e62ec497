// The feature-guide triggers: their conditions and the events that re-check them.
#include "guide/GuideSysTypeData.h"

#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

}  // namespace

// The handlers capture a raw `this`, so they must be gone before the object is.
GuideSysTypeData::~GuideSysTypeData() { CEventManager::UnregEventHandler(this); }

void GuideSysTypeData::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Shared end of every handler below: an event only prompts a re-check, and `CheckTrigger()`
// decides from the current state. While the condition does not hold, the subscriptions stay and
// the next event tries again.
void GuideSysTypeData::SendTriggerEvent() {
    if (!CheckTrigger()) {
        return;
    }
    // Unsubscribing comes before the call-back, so an event raised inside it cannot fire this
    // trigger a second time.
    Uninitialize();
    // The call-back may discard the guide and this trigger with it: nothing of the trigger is touched after it.
    std::function<void(bool)> action = _triggerData.triggerAction;
    if (action) {
        action(false);
    }
}

// The new trigger is not subscribed yet; it hears no events until `Initialize()` is called on it.
// A `type` outside the enumerators, such as 0 or 6, matches no case and falls through to null.
std::unique_ptr<GuideSysTypeData> GuideSysTypeData::Create(int32_t type, GuideDataParam data) {
    switch (static_cast<EGuideType>(type)) {
        case EGuideType::GuideFunctionData:
            return std::make_unique<GuideFunctionData>(std::move(data));
        case EGuideType::GuidePlayerLevelData:
            return std::make_unique<GuidePlayerLevelData>(std::move(data));
        case EGuideType::GuideBuildingData:
            return std::make_unique<GuideBuildingData>(std::move(data));
        case EGuideType::GuidePlotLevelData:
            return std::make_unique<GuidePlotLevelData>(std::move(data));
        case EGuideType::GuideAllianceLevelData:
            return std::make_unique<GuideAllianceLevelData>(std::move(data));
    }
    return nullptr;
}

void GuideFunctionData::Initialize() {
    CEventManager::RegEventHandler<CEvent::FunctionUnlock>(this,
                                                           [this](const EventSender&, const CEvent::FunctionUnlock& e) {
                                                               if (e.funcID == _funcID) {
                                                                   SendTriggerEvent();
                                                               }
                                                           });
}

bool GuideFunctionData::CheckTrigger() { return FunctionMgr::Instance()->IsFuncUnlock(_funcID, false); }

void GuidePlayerLevelData::Initialize() {
    CEventManager::RegEventHandler<CEvent::PlayerLvUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerLvUpdate&) { SendTriggerEvent(); });
}

// At or above, not equal: with `triggerLevel` 10, a jump from level 9 to 12 still triggers.
bool GuidePlayerLevelData::CheckTrigger() { return Player().UserLv() >= triggerLevel; }

void GuideBuildingData::Initialize() {
    CEventManager::RegEventHandler<CEvent::BuildingUpdateEnd>(
        this, [this](const EventSender&, const CEvent::BuildingUpdateEnd&) { SendTriggerEvent(); });
}

bool GuideBuildingData::CheckTrigger() {
    const std::optional<int32_t> level = BuildingGatePort::Current()->GetBuildingLevel(buildingType);
    // An empty level never holds, even for `unlockLevel` 0; with `unlockLevel` 3, level 2 fails
    // and level 5 holds.
    return level && *level >= unlockLevel;
}

void GuidePlotLevelData::Initialize() {
    CEventManager::RegEventHandler<CEvent::BattleEndEvent>(
        this, [this](const EventSender&, const CEvent::BattleEndEvent& e) {
            // A battle end without its values matches no guide.
            OnBattleEnd(e.triggerValue ? *e.triggerValue : std::vector<int32_t>());
        });
}

void GuidePlotLevelData::OnBattleEnd(const std::vector<int32_t>& triggerValue) {
    // A match is latched: a later battle end neither clears it nor calls back again.
    if (isEnable) {
        return;
    }
    // Compares the whole list, length and order included: {1, 0} matches {1, 0} but not {0, 1} or
    // {1}. It must be set before `SendTriggerEvent()`, whose `CheckTrigger()` reads it.
    isEnable = triggerValue == triggerLevel;
    SendTriggerEvent();
}

// Both subscriptions share this owner, so the single `UnregEventHandler(this)` in `Uninitialize()`
// ends them together.
void GuideAllianceLevelData::Initialize() {
    CEventManager::RegEventHandler<CEvent::AllianceInfo>(
        this, [this](const EventSender&, const CEvent::AllianceInfo&) { SendTriggerEvent(); });
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
            // The list replies of the alliance search change nothing of the player's own alliance.
            if (e.type == CEvent::AllianceUpdate::eType::Recommend || e.type == CEvent::AllianceUpdate::eType::Search) {
                return;
            }
            SendTriggerEvent();
        });
}

bool GuideAllianceLevelData::CheckTrigger() {
    // Outside an alliance the answer is false without asking the port for a level.
    if (!Player().IsInUnion()) {
        return false;
    }
    const std::optional<int32_t> level = AlliancePort::Current()->GetAllianceLevel();
    return level && *level >= unlockLevel;
}

}  // namespace wendle
