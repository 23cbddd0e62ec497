// The special functions' jumps, unlock rules and announcements, and their constructor table.
#include "guide/FunctionDataSpecials.h"

#include <functional>
#include <optional>
#include <utility>

#include "app/HallState.h"
#include "app/ports/AlliancePort.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionUi.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

using Factory = std::function<std::unique_ptr<FunctionData>(JCFunctionData&)>;

// Wraps the constructor of `T` in a common signature, so every class in the table must be
// constructible from a row alone. Classes that need more, such as an activity type, supply it in
// their own constructor.
template <class T>
Factory Make() {
    return [](JCFunctionData& row) { return std::make_unique<T>(row); };
}

/// The specialised classes by their registered names.
const std::vector<std::pair<std::string_view, Factory>>& Classes() {
    // Built once, on first use. A new special class has to be listed here; otherwise
    // MakeSpecialFunction returns null for its name and the manager falls back to the parent's
    // class or the plain function.
    static const std::vector<std::pair<std::string_view, Factory>> classes = {
        {"FunctionData_10010", Make<FunctionData_10010>()}, {"FunctionData_10012", Make<FunctionData_10012>()},
        {"FunctionData_10013", Make<FunctionData_10013>()}, {"FunctionData_10014", Make<FunctionData_10014>()},
        {"FunctionData_10016", Make<FunctionData_10016>()}, {"FunctionData_10018", Make<FunctionData_10018>()},
        {"FunctionData_10023", Make<FunctionData_10023>()}, {"FunctionData_10024", Make<FunctionData_10024>()},
        {"FunctionData_10045", Make<FunctionData_10045>()}, {"FunctionData_10049", Make<FunctionData_10049>()},
        {"FunctionData_10052", Make<FunctionData_10052>()}, {"FunctionData_10072", Make<FunctionData_10072>()},
        {"FunctionData_10074", Make<FunctionData_10074>()}, {"FunctionData_11000", Make<FunctionData_11000>()},
    };
    return classes;
}

PlayerInfo& Player() { return SelfPlayerInfo::Instance()->GetPlayerInfo(); }

void ShowText(const std::string& key, const std::vector<std::string>& args = {}) {
    const std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    ui->ShowMessage(ui->GetText(key, args));
}

void OpenDialogNamed(const std::string& name, std::shared_ptr<UIContex> context, bool needwait) {
    if (!FunctionUi::Current()->OpenUI(name, std::string(), std::move(context), needwait)) {
        eng::Logger::Write(eng::LogType::Warning, "no dialog class \"" + name + "\" to open");
    }
}

/// Opens the alliance dialog on `tab` with the own alliance's parameter; nothing without an alliance id.
void OpenAlliance(int32_t tab) {
    // The parameter comes back by value, so choosing the tab changes this copy before it is
    // wrapped in the context.
    std::optional<UIAllianceOpenParam> param = HallState::InitAllianceParam();
    if (!param) {
        return;
    }
    param->outSelectTabIndex = tab;
    OpenDialogNamed("UIAlliance", std::make_shared<UIContex>(std::any(*param)), true);
}

}  // namespace

std::unique_ptr<FunctionData> MakeSpecialFunction(std::string_view className, JCFunctionData& row) {
    for (const auto& [name, make] : Classes()) {
        if (name == className) {
            return make(row);
        }
    }
    return nullptr;
}

// ---- 10010: the sea map

void FunctionData_10010::Jump(const std::vector<std::any>& args) {
    (void)args;
    // The unlock check has to be made here because this override does not go through
    // FunctionData::Jump. IsCanJump is fixed to true for this class, so the row needs no dialog
    // name.
    if (!CheckUnlock(true)) {
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::BackHomeEvent(false));
}

// ---- 10012, 10013: the arenas

void FunctionDataDispatch::Jump(const std::vector<std::any>& args) {
    (void)args;
    if (!CheckUnlock(true)) {
        return;
    }
    // The activity type was fixed by the subclass constructor: function 10012 dispatches 20002 and
    // function 10013 dispatches 20003.
    ActivityMgrPort::Current()->Dispatch(activityType_);
}

// ---- 10014, 10016: the ore wars

void FunctionDataOresWar::Jump(const std::vector<std::any>& args) {
    (void)args;
    if (!CheckUnlock(true)) {
        return;
    }
    // Membership is asked after the unlock check, so a locked function shows its lock message and
    // not the alliance offer.
    if (Player().IsInUnion()) {
        ActivityMgrPort::Current()->Dispatch(activityType_);
        return;
    }
    const std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    ui->Open1(ui->GetText("tip"), ui->GetText("oreswar_no_union"), ui->GetText("btn_open"), [](EButtonType button) {
        // Any other answer to the box does nothing. The dialog opens without a context, unlike
        // OpenAlliance, which needs the parameter of an alliance the player already has.
        if (button == EButtonType::Button1) {
            OpenDialogNamed("UIAlliance", nullptr, true);
        }
    });
}

// ---- 10018: the alliance war entry

void FunctionData_10018::Jump(const std::vector<std::any>& args) {
    (void)args;
    if (!CheckUnlock(true)) {
        return;
    }
    // This jump ignores the row's dialog, yet the inherited IsCanJump still wants a non-empty
    // `uiName`, and FunctionMgr::JumpFunc asks it first. Clearing that column would stop jumps
    // made through the manager.
    OpenAlliance(2);
}

// ---- 10023: the trigger gifts

void FunctionData_10023::Initialize() {
    FunctionData::Initialize();
    // Both handlers fire directly instead of calling SendFuncUnlockEvent, so listeners are told
    // even when the unlock state stays the same, for instance when one gift ends while another is
    // still active. `_sendState` is left untouched.
    CEventManager::RegEventHandler<CEvent::UpdateTriggerGift>(
        this, [this](const EventSender&, const CEvent::UpdateTriggerGift&) { FireFunctionUnlock(); });
    CEventManager::RegEventHandler<CMessageEvent::MsgEventShopPurchaseSuccess>(
        this, [this](const EventSender&, const CMessageEvent::MsgEventShopPurchaseSuccess&) { FireFunctionUnlock(); });
}

void FunctionData_10023::Uninitialize() {
    FunctionData::Uninitialize();
    // The base version stops the conditions but leaves event handlers registered, so the two added
    // in Initialize are removed here by owner.
    CEventManager::UnregEventHandler(this);
}

bool FunctionData_10023::CheckUnlock(bool isShowTip) {
    // The plain check runs first, so its messages appear when asked; a missing gift locks the
    // function without a message from here.
    return FunctionData::CheckUnlock(isShowTip) && TriggerGiftGatePort::Current()->HasActiveGift();
}

int64_t FunctionData_10023::GetRemainingTime() {
    return TriggerGiftGatePort::Current()->GetMinTimeGiftEndTime().value_or(0);
}

// ---- 10024: the activity center

void FunctionData_10024::Jump(const std::vector<std::any>& args) {
    (void)args;
    if (!CheckUnlock(true)) {
        return;
    }
    ActivityMgrPort::Current()->ReqActivityConfig(true);
}

// ---- 10045, 10052: the ranking activities

bool FunctionDataOnRank::CheckUnlock(bool isShowTip) {
    // Replaces the plain check instead of extending it, because the time left must count against
    // the activity condition alone. A row without an activity condition is therefore judged
    // without regard to the time.
    const int64_t remaining = OnRankGatePort::Current()->RemainTime();
    if (!CheckBaseUnlock(isShowTip)) {
        return false;
    }
    for (const auto& [kind, condition] : Conditions()) {
        bool passes = condition->CheckUnlock(isShowTip);
        if (kind == EFuncDataType::FuncUnlockActivity) {
            // The condition is asked before the time, so its own message can still appear. With 0
            // seconds left the function is locked even if the condition itself passes.
            passes = passes && remaining > 0;
        }
        if (!passes) {
            return false;
        }
    }
    return true;
}

int64_t FunctionDataOnRank::GetRemainingTime() { return OnRankGatePort::Current()->RemainTime(); }

// ---- 10049: the hero equipment

void FunctionData_10049::Jump(const std::vector<std::any>& args) {
    if (args.empty()) {
        eng::Logger::Write(eng::LogType::Warning, "hero equipment opened without a hero");
        return;
    }
    // No level means the argument did not lead to a hero, which is handled like a missing
    // argument: a warning and no dialog.
    const std::optional<int32_t> level = HeroGatePort::Current()->HeroLevel(args[0]);
    if (!level) {
        eng::Logger::Write(eng::LogType::Warning, "hero equipment opened without a hero");
        return;
    }
    const std::shared_ptr<JCNormal> normal = JCNormal::Instance();
    // Without the settings table the limit falls back to 0, which any level from 0 up meets.
    const int32_t limit = normal ? normal->normal.equipHeroLevLimit : 0;
    // Reaching the limit is enough: with a limit of 30, a hero at level 30 opens the dialog, while
    // one at 29 gets the message with "30" filled in.
    if (*level >= limit) {
        OpenDialogNamed("UIHeroEquipStrengthen", std::make_shared<UIContex>(1, args[0]), false);
        return;
    }
    ShowText("hero_equip_text_66", {std::to_string(limit)});
}

// ---- 10072: the alliance war

void FunctionData_10072::Initialize() {
    FunctionData::Initialize();
    // Goes through SendFuncUnlockEvent, so a war change that leaves the unlock result as it was is
    // not announced.
    CEventManager::RegEventHandler<CEvent::AllianceWarStateChange>(
        this, [this](const EventSender&, const CEvent::AllianceWarStateChange&) { SendFuncUnlockEvent(); });
}

void FunctionData_10072::Uninitialize() {
    FunctionData::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

bool FunctionData_10072::CheckUnlock(bool isShowTip) {
    return FunctionData::CheckUnlock(isShowTip) && AllianceWarGatePort::Current()->IsHaveAllianceWar();
}

int64_t FunctionData_10072::GetRemainingTime() { return AllianceWarGatePort::Current()->GetStageRemainingTime(); }

void FunctionData_10072::Jump(const std::vector<std::any>& args) {
    (void)args;
    // IsCanJump is inherited here, so the row must carry a non-empty `uiName` although the jump
    // opens the alliance dialog on tab 3 instead.
    if (!IsCanJump() || !CheckUnlock(true)) {
        return;
    }
    OpenAlliance(3);
}

std::string FunctionData_10072::GetStageInfo() {
    return FunctionUi::Current()->GetText("ui_alliance_war_0") + ":" + AllianceWarGatePort::Current()->GetStageName();
}

// ---- 10074: the world map

void FunctionData_10074::Initialize() {
    FunctionData::Initialize();
    CEventManager::RegEventHandler<CEvent::ActiveCenter>(
        this, [this](const EventSender&, const CEvent::ActiveCenter&) { SendFuncUnlockEvent(); });
}

void FunctionData_10074::Uninitialize() {
    FunctionData::Uninitialize();
    CEventManager::UnregEventHandler(this);
}

void FunctionData_10074::Jump(const std::vector<std::any>& args) {
    (void)args;
    if (!IsCanJump() || !CheckUnlock(true)) {
        return;
    }
    constexpr int32_t kPrepare = 1;  // the season is being prepared
    const std::shared_ptr<SlgGatePort> slg = SlgGatePort::Current();
    // Several states can be reported at once, and a single one equal to 1 is enough to refuse the
    // jump with a message. An empty list lets it proceed.
    for (int32_t state : slg->GetCurTimeState()) {
        if (state == kPrepare) {
            ShowText("slg_map_text_80");
            return;
        }
    }
    slg->GoSlgMapCity();
}

// ---- 11000: the campaigns

bool FunctionData_11000::CheckUnlock(bool isShowTip) {
    if (FunctionData::CheckUnlock(isShowTip)) {
        return true;
    }
    // Child rows get this class from FunctionMgr::MakeFunction through their parent id, so the id
    // tells the entry from its campaigns: the entry keeps the plain result, a child passes even
    // when the plain check fails.
    return funcID() != static_cast<int32_t>(FuncID::Campaign);
}

bool FunctionData_11000::GetCampaignOpen() {
    // Three answers are possible: no value for a campaign that does not exist, false for an
    // inactive one and true for an active one. Just the last can lead to open. A row without a
    // campaign kind asks for id 0.
    const std::optional<bool> active =
        CampaignGatePort::Current()->IsCampaignActive(UnlockID(FuncUnlockType::Campaign));
    // The qualified call is needed: the override above returns true for every child, which would
    // drop the parent and the conditions from the result.
    return active.value_or(false) && FunctionData::CheckUnlock(false);
}

bool FunctionData_11000::IsHaveCampaignCfg() {
    return CampaignGatePort::Current()->IsCampaignActive(UnlockID(FuncUnlockType::Campaign)).has_value();
}

void FunctionData_11000::SendFuncUnlockEvent() {
    // Compares the open state instead of CheckUnlock. For a child CheckUnlock is constantly true,
    // so the plain version would announce once and then miss each later opening or closing.
    const bool state = GetCampaignOpen();
    if (state == _sendState) {
        return;
    }
    _sendState = state;
    FireFunctionUnlock();
}

void FunctionData_11000::Jump(const std::vector<std::any>& args) {
    OpenDialogNamed("UIWarLoading", nullptr, false);
    FunctionData::Jump(args);
}

}  // namespace wendle
