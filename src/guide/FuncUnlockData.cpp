// The unlock conditions: what holds, the events that re-check them and what they tell the player.
#include "guide/FuncUnlockData.h"

#include <string>

#include "app/ports/FeatureGatePorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionUi.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

void Show(const std::string& key, const std::vector<std::string>& args = {}) {
    // The shared pointer is held in a local so that the same interface object both looks up the
    // text and shows it.
    const std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    ui->ShowMessage(ui->GetText(key, args));
}

}  // namespace

// The handlers registered by the derived kinds capture `this`, so none may outlive the object.
// They are all registered under this same owner pointer, which lets one call here remove them for
// every kind.
FuncUnlockData::~FuncUnlockData() { CEventManager::UnregEventHandler(this); }

void FuncUnlockData::Uninitialize() { CEventManager::UnregEventHandler(this); }

void FuncUnlockData::SendFuncUnlockEvent() {
    // The check passes false because it is triggered by a game event and not by a player's
    // request, so an unmet condition stays silent and keeps listening.
    if (!CheckUnlock(false)) {
        return;
    }
    // Unsubscribing comes before the callback, so the condition is already finished as a listener
    // when the owner reacts to it.
    Uninitialize();
    if (_unlockData.unlockAction) {
        _unlockData.unlockAction();
    }
}

std::unique_ptr<FuncUnlockData> FuncUnlockData::Create(int32_t kind, UnlockDataParam param) {
    // The enum has a fixed underlying type, so casting any int32_t is well defined, and a number
    // outside the listed kinds matches no case and reaches the null return. The new object has no
    // subscriptions yet: it reacts to events only after Initialize is called.
    switch (static_cast<EFuncDataType>(kind)) {
        case EFuncDataType::FuncUnlockBuildingLevel:
            return std::make_unique<FuncUnlockBuildingLevel>(std::move(param));
        case EFuncDataType::FuncUnlockPlayerLevel:
            return std::make_unique<FuncUnlockPlayerLevel>(std::move(param));
        case EFuncDataType::FuncUnlockUnionLevel:
            return std::make_unique<FuncUnlockUnionLevel>(std::move(param));
        case EFuncDataType::FuncUnlockActivity:
            return std::make_unique<FuncUnlockActivity>(std::move(param));
        case EFuncDataType::FuncUnlockCampaign:
            return std::make_unique<FuncUnlockCampaign>(std::move(param));
        case EFuncDataType::FuncUnlockMainQuest:
            return std::make_unique<FuncUnlockMainQuest>(std::move(param));
    }
    return nullptr;
}

// ---- building level

bool FuncUnlockBuildingLevel::CheckUnlock(bool isShowTip) {
    const std::shared_ptr<BuildingGatePort> buildings = BuildingGatePort::Current();
    const std::optional<int32_t> level = buildings->GetBuildingLevel(buildingType);
    // Without a level for this building type the condition counts as unmet, and no message is
    // shown even when isShowTip is true.
    if (!level) {
        return false;
    }
    if (*level >= unlockLevel) {
        return true;
    }
    // The comparison uses the level as stored, while the message shows the required level after
    // LogLv2ShowLv has converted it.
    if (isShowTip) {
        Show("function_notice_1", {buildings->GetBuildingName(buildingType),
                                   std::to_string(buildings->LogLv2ShowLv(buildingType, unlockLevel))});
    }
    return false;
}

void FuncUnlockBuildingLevel::Initialize() {
    // Registering does not test the condition. One that already holds is announced at the next
    // matching event, so a caller that needs the present state has to ask CheckUnlock.
    CEventManager::RegEventHandler<CEvent::BuildingUpdateEnd>(
        this, [this](const EventSender&, const CEvent::BuildingUpdateEnd&) { SendFuncUnlockEvent(); });
}

std::string FuncUnlockBuildingLevel::UnlockTip() {
    const std::shared_ptr<BuildingGatePort> buildings = BuildingGatePort::Current();
    // The level itself is not used here; its absence means there is no building to describe, and
    // the tip is left empty.
    if (!buildings->GetBuildingLevel(buildingType)) {
        return {};
    }
    return FunctionUi::Current()->GetText("function_notice_1",
                                          {buildings->GetBuildingName(buildingType), std::to_string(unlockLevel)});
}

// ---- player level

bool FuncUnlockPlayerLevel::CheckUnlock(bool isShowTip) {
    // The bound is inclusive: with unlockLevel 10, a player at level 10 passes and one at level 9
    // does not.
    if (Player().UserLv() >= unlockLevel) {
        return true;
    }
    if (isShowTip) {
        Show("function_notice_2", {std::to_string(unlockLevel)});
    }
    return false;
}

void FuncUnlockPlayerLevel::Initialize() {
    // The handler goes through the base SendFuncUnlockEvent, so the first level update that finds
    // the condition met also ends the subscription.
    CEventManager::RegEventHandler<CEvent::PlayerLvUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerLvUpdate&) { SendFuncUnlockEvent(); });
}

std::string FuncUnlockPlayerLevel::UnlockTip() {
    return FunctionUi::Current()->GetText("function_notice_2", {std::to_string(unlockLevel)});
}

// ---- alliance level

bool FuncUnlockUnionLevel::CheckUnlock(bool isShowTip) {
    // Membership is tested before the level so that a player without an alliance gets a message of
    // its own instead of a level requirement.
    if (!Player().IsInUnion()) {
        if (isShowTip) {
            Show("oreswar_no_union");
        }
        return false;
    }
    const std::optional<int32_t> level = AlliancePort::Current()->GetAllianceLevel();
    // The player is in an alliance but its level is not available: unmet, and without a message,
    // since nothing can be compared yet.
    if (!level) {
        return false;
    }
    if (*level >= unlockLevel) {
        return true;
    }
    if (isShowTip) {
        Show("function_notice_3", {std::to_string(unlockLevel)});
    }
    return false;
}

void FuncUnlockUnionLevel::Initialize() {
    // Either event can bring a changed alliance level, so both lead to the same check; once it
    // succeeds, the base method removes both subscriptions together.
    CEventManager::RegEventHandler<CEvent::AllianceInfo>(
        this, [this](const EventSender&, const CEvent::AllianceInfo&) { SendFuncUnlockEvent(); });
    CEventManager::RegEventHandler<CEvent::AllianceUpdate>(
        this, [this](const EventSender&, const CEvent::AllianceUpdate& e) {
            // The list replies of the alliance search change nothing of the player's own alliance.
            if (e.type == CEvent::AllianceUpdate::eType::Recommend || e.type == CEvent::AllianceUpdate::eType::Search) {
                return;
            }
            SendFuncUnlockEvent();
        });
}

std::string FuncUnlockUnionLevel::UnlockTip() {
    return FunctionUi::Current()->GetText("function_notice_3", {std::to_string(unlockLevel)});
}

// ---- activity

bool FuncUnlockActivity::CheckUnlock(bool isShowTip) {
    // The answer is asked from the port on every call and not remembered, because an activity that
    // is open now can close later.
    if (ActivityMgrPort::Current()->IsActivityTypeOpen(activityType)) {
        return true;
    }
    if (isShowTip) {
        Show("function_notice_4");
    }
    return false;
}

void FuncUnlockActivity::Initialize() {
    // Both subscriptions stay in place after the activity opens, since this kind's
    // SendFuncUnlockEvent never calls Uninitialize.
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(
        this, [this](const EventSender&, const CEvent::ActiveCenter&) { SendFuncUnlockEvent(); });
    CEventManager::RegEventHandler<CEvent::ActivityDataReady>(
        this, [this](const EventSender&, const CEvent::ActivityDataReady&) { SendFuncUnlockEvent(); });
}

void FuncUnlockActivity::SendFuncUnlockEvent() {
    // Unlike the base version, this neither checks the condition nor unsubscribes. The callback
    // runs on every event, for closing as well as opening, so whoever receives it must query the
    // current state and must tolerate repeated calls with no change.
    if (_unlockData.unlockAction) {
        _unlockData.unlockAction();
    }
}

int64_t FuncUnlockActivity::GetEndTime() {
    const std::shared_ptr<ActivityMgrPort> activities = ActivityMgrPort::Current();
    int64_t endTime = 0;
    // Each qualifying row overwrites the previous result, so the order of the ids decides and not
    // the size of the values: rows yielding 500 and then 300 give 300.
    for (int64_t id : activities->GetConfigsFromType(activityType)) {
        if (activities->IsPreShowTime(id) || !activities->IsActivityOpen(id)) {
            continue;
        }
        endTime = activities->GetEndTime(id);
    }
    return endTime;
}

// ---- campaign

bool FuncUnlockCampaign::CheckUnlock(bool isShowTip) {
    (void)isShowTip;
    // A campaign the port has no state for counts as inactive. No message is shown for this kind,
    // and it keeps the base UnlockTip, which is empty.
    return CampaignGatePort::Current()->IsCampaignActive(campaignID).value_or(false);
}

void FuncUnlockCampaign::Initialize() {
    CEventManager::RegEventHandler<CEvent::CampaignUpdate>(
        this, [this](const EventSender&, const CEvent::CampaignUpdate&) { SendFuncUnlockEvent(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateStage>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateStage&) { SendFuncUnlockEvent(); });
}

void FuncUnlockCampaign::SendFuncUnlockEvent() {
    // As with activities, the owner is called on every campaign event without a check, so it also
    // learns when a campaign stops being active.
    if (_unlockData.unlockAction) {
        _unlockData.unlockAction();
    }
}

// ---- main quest

bool FuncUnlockMainQuest::CheckUnlock(bool isShowTip) {
    const std::optional<int32_t> chapter = QuestGatePort::Current()->GetChapterId();
    // A missing chapter counts as met here, whereas a missing building or alliance level counts as
    // unmet. The comparison is strict because the constructor stored level - 1: a configured level
    // of 5 stores 4, so chapter 5 passes, chapter 4 does not, and the message names 4.
    if (!chapter || *chapter > _unlockQuestChapter) {
        return true;
    }
    if (isShowTip) {
        Show("function_notice_6", {std::to_string(_unlockQuestChapter)});
    }
    return false;
}

void FuncUnlockMainQuest::Initialize() {
    // This kind uses the base one-way behaviour: after the first update that finds the chapter
    // passed, later updates are no longer heard.
    CEventManager::RegEventHandler<CEvent::PlayerVarUpdateEnd>(
        this, [this](const EventSender&, const CEvent::PlayerVarUpdateEnd&) { SendFuncUnlockEvent(); });
}

std::string FuncUnlockMainQuest::UnlockTip() {
    // Uses the same text key and chapter number as the message in CheckUnlock, but returns the
    // text without showing it or testing the condition.
    return FunctionUi::Current()->GetText("function_notice_6", {std::to_string(_unlockQuestChapter)});
}

}  // namespace wendle
