// The hall state: the hall sub-machine, its default state, the own base map, the window the hall reopens and the
// moves of the online machine the hall's handlers make.
#include "app/HallState.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AllianceCityState.h"
#include "app/BattleEditorState.h"
#include "app/BattleState.h"
#include "app/DeployHeroArenaState.h"
#include "app/GameStates.h"
#include "app/HallMainState.h"
#include "app/LevelEditingState.h"
#include "app/NewPlayerGuideState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattlePlayerListMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/UnitVoicePort.h"
#include "app/SLGState.h"
#include "app/VisitPlayerState.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// `UIHallMain.EMainOpenWindow`, as far as the hall reopens its windows by itself.
constexpr int32_t kWindowHeroBattleGround = 1;
constexpr int32_t kWindowBossBattleGround = 2;
constexpr int32_t kWindowPvE = 3;
constexpr int32_t kWindowPvENormal = 4;
constexpr int32_t kWindowGVG = 5;

// `EBattleGroupType` values the hall tells apart.
constexpr int32_t kModeDungeon = 2;
constexpr int32_t kModeHeroEquip = 6;
constexpr int32_t kModeDungeon2 = 7;
constexpr int32_t kModePlayback = 1111;
constexpr int32_t kModeGVG = 20512;

// The alliance dialog's tabs the hall opens it on.
constexpr int32_t kAllianceInfoTab = 2;
constexpr int32_t kAllianceWarTab = 3;

}  // namespace

// The handlers capture `this`, so they must be gone before the object is. This covers a hall
// destroyed without `Uninitialize`.
HallState::~HallState() { CEventManager::UnregEventHandler(this); }

// Creates the sub-machine, on which `EnterDefaultState` and `OnLeaveState` depend, before any
// handler can run.
void HallState::Initialize() {
    fsm_ = CreateHallSubFsm();
    Subscribe();
}

void HallState::Uninitialize() { CEventManager::UnregEventHandler(this); }

// Handlers are registered here, not in `OnEnterState`, so they also hear events while the hall is
// not the current state. That is why they test `Online()` or `Active()` themselves. All are
// registered under `this` as owner, so a single `UnregEventHandler(this)` removes them together.
void HallState::Subscribe() {
    CEventManager::RegEventHandler<CEvent::BattleEvt::GoFightEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::GoFightEvent& e) { OnGoFight(e.createInfo); });
    CEventManager::RegEventHandler<CEvent::GoAllianceCityEvent>(
        this, [this](const EventSender&, const CEvent::GoAllianceCityEvent& e) {
            if (e.type == CEvent::GoAllianceCityEvent::eType::In && Online()) {
                Online()->EnterState(AllianceCityState::Name(), AnyRef(e.cityInfo));
            }
        });
    CEventManager::RegEventHandler<CEvent::VisitPlayerEvent>(
        this, [this](const EventSender&, const CEvent::VisitPlayerEvent& e) {
            // An event without a player is dropped first, so it neither remembers a window nor
            // moves the online machine.
            if (!e.Player) {
                return;
            }
            if (static_cast<int32_t>(e.mode) == kModeGVG) {
                SetOpenWindow(kWindowGVG);
            }
            if (Online()) {
                Online()->EnterState(VisitPlayerState::Name(), AnyRef(e.Player));
            }
        });
    CEventManager::RegEventHandler<CEvent::GoBattleEditorMap>(
        this, [this](const EventSender&, const CEvent::GoBattleEditorMap&) {
            if (Online()) {
                Online()->EnterState(BattleEditorState::Name());
            }
        });
    CEventManager::RegEventHandler<CEvent::GoDeployHeroArenaMap>(
        this, [this](const EventSender&, const CEvent::GoDeployHeroArenaMap&) {
            if (Online()) {
                Online()->EnterState(DeployHeroArenaState::Name());
            }
        });
    CEventManager::RegEventHandler<CEvent::PlayerLvUpdate>(
        this, [this](const EventSender&, const CEvent::PlayerLvUpdate& e) { _OnPlayerLvUpdate(e.Level); });
    CEventManager::RegEventHandler<CEvent::GoSLGMapEvent>(
        this, [this](const EventSender&, const CEvent::GoSLGMapEvent& e) {
            if (e.type != CEvent::GoSLGMapEvent::eType::In) {
                return;
            }
            // The move waits until the clouds have closed. The callback outlives this event, so it
            // holds its own copy of `arg`, and it looks the hall up again instead of capturing
            // `this`, since the hall may be gone or offline by then.
            DialogsPort::Current()->CloudsCLose([arg = e.arg] {
                if (HallState* hall = HallState::Instance(); hall && hall->Online()) {
                    hall->Online()->EnterState(SLGState::Name(), AnyRef(arg));
                }
            });
        });
}

void HallState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    PlayBgm(true);
    UnitVoicePort::Current()->StopAll();
    EnterDefaultState();
}

void HallState::OnLeaveState() {
    PlayBgm(false);
    UnitVoicePort::Current()->StopAll();
    // Both routines act after a delay. Left running, they could start the guide or open the map's
    // interface over whatever state follows the hall.
    Scheduler::Instance()->StopCoroutine(guideStart_);
    Scheduler::Instance()->StopCoroutine(mapSceneUI_);
    if (fsm_) {
        // Leaving the sub-state runs its own clean-up; for `HallMainState` that stops the arrival
        // pop-ups and disposes the main screen.
        fsm_->LeaveCurrentState();
    }
    // Set only once `EnterDefaultState` has got past the guide branch, so a hall left for the
    // guide has no map to dispose. The flag is cleared before the call, so a failing `Dispose` is
    // not tried again on the next leave.
    if (_mapDefine) {
        _mapDefine = false;
        // The hall is left on the way out of every session: a map that fails to go must not keep the logout from
        // running its own clearings.
        try {
            MapDefinePort::Current()->Dispose();
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Error, std::string("hall: the base map did not dispose: ") + e.what());
        }
    }
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
}

void HallState::PlayBgm(bool play) { AudioPort::Current()->SetBgm(play ? kBgm : ""); }

// Brings up the hall's normal view: the main screen, the background, the player's own base map
// and, a little later, the map's interface. While the new player guide is due, none of this is
// built and the online machine moves on to the guide instead.
void HallState::EnterDefaultState() {
    if (!Active() || !fsm_) {
        return;
    }
    if (GuideMgrPort::Current()->IsNewPlayerGuide()) {
        // The guide is started from a routine because this method runs inside the hall's own
        // `OnEnterState`; moving the online machine here would nest one state change in another.
        Scheduler::Instance()->StartCoroutine(_DoEnterNewPlayerGuideState(), guideStart_);
        return;
    }
    fsm_->EnterState(HallMainState::Name());
    SceneMgrPort::Current()->SwitchBackground(SceneMgrPort::Normal, SceneMgrPort::Current()->CachedBgPic());
    MapDefinePort& map = *MapDefinePort::Current();
    // Set before the map is built, so that a build that fails half-way is still disposed on
    // leaving.
    _mapDefine = true;
    map.InitHostMap(true);
    map.SetNavGrid();
    Scheduler::Instance()->StartCoroutine(OpenMapSceneUI(), mapSceneUI_);
    SeaMapMgrPort::Current()->SetSeaMapCameraType(1);
    // The map is built in every view, but its AI runs on only when the hall shows the home base.
    if (CurState != EMainState::Home) {
        map.EnableMapAIBehaviour(false);
    }
}

// The handle kept in `mapSceneUI_` lets `OnLeaveState` cancel the opening during the delay.
eng::Routine HallState::OpenMapSceneUI() {
    co_await eng::WaitSeconds{kMapSceneUIDelay};
    DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
}

eng::Routine HallState::_DoEnterNewPlayerGuideState() {
    co_await eng::NextFrame{};
    // A frame has passed since the start, so the hall is looked up again and may no longer be
    // online.
    if (HallState* hall = HallState::Instance(); hall && hall->Online()) {
        hall->Online()->EnterState(NewPlayerGuideState::Name());
    }
}

// Outside the home view a level gain is passed over: no pop-up and no request for the activity
// configs. The new level travels in `tabIndex`, so reaching level 12 opens the pop-up with 12
// there.
void HallState::_OnPlayerLvUpdate(int32_t level) {
    if (!Active() || CurState != EMainState::Home) {
        return;
    }
    DialogContext context;
    context.tabIndex = level;
    DialogsPort::Current()->OpenUI("UIPopupLevelUp", &context, true);
    ActivityMgrPort::Current()->ReqActivityConfig(false);
}

void HallState::OnGoFight(const std::shared_ptr<BattleCreateInfo>& createInfo) {
    if (!createInfo) {
        // Without its creation data the battle's loading refuses the entry, which would leave the clouds closed and
        // input blocked for good: the fight is dropped before the clouds close.
        eng::Logger::Write(eng::LogType::Error, "hall: a fight without creation data is dropped");
        return;
    }
    BattleMgrPort& battles = *BattleMgrPort::Current();
    const int32_t mode = battles.ModeOf(*createInfo);
    // Chooses the window to reopen after the fight: modes 2 and 7 give window 3, mode 6 gives 4
    // and mode 20512 gives 5. For other modes, such as playback, `SetOpenWindow` is not called.
    if (mode == kModeDungeon2 || mode == kModeDungeon) {
        SetOpenWindow(kWindowPvE);
    } else if (mode == kModeHeroEquip) {
        SetOpenWindow(kWindowPvENormal);
    } else if (mode == kModeGVG) {
        SetOpenWindow(kWindowGVG);
    }
    if (mode != kModePlayback) {
        PlatformBridge::Instance()->SetEvent("battleGame", std::vector<std::string>{"mode", battles.ModeName(mode)});
    }
    // Counted for every mode, playback included, unlike the event above.
    if (PlatformBridge::ADChannel() == "ZR") {
        ChargeMgrPort::Current()->AddZRShowFirstPay();
    }
    // The creation data's class belongs to the battle, so the battle state receives it inside its fight event.
    auto fight = std::make_shared<CEvent::BattleEvt::GoFightEvent>();
    fight->createInfo = createInfo;
    DialogsPort::Current()->CloudsCLose([fight] {
        if (HallState* hall = HallState::Instance(); hall && hall->Online()) {
            hall->Online()->EnterState(BattleState::Name(), AnyRef(fight));
        }
    });
    // Must come before the reset below, which would otherwise make this comparison always false
    // and lose the way back to the sea map.
    SeaMapMgrPort::Current()->SetUIBackToSeaMap(CurState == EMainState::Sea);
    CurState = EMainState::Home;
}

void HallState::_OnGoLevelEditingMap() {
    if (Online()) {
        Online()->EnterState(LevelEditingState::Name());
    }
}

// Opens the remembered window once: the value is cleared before the dialog opens, so a further
// call finds 0 and opens nothing.
void HallState::OpenHallWindow() {
    std::shared_ptr<DialogsPort> dialogs = DialogsPort::Current();
    switch (_curOpenWindow) {
        case kWindowHeroBattleGround:
            _curOpenWindow = 0;
            dialogs->OpenUI("UINewHeroBattle", nullptr, false);
            break;
        case kWindowBossBattleGround:
            // Without an alliance id the boss window stays remembered for the next showing.
            if (std::optional<UIAllianceOpenParam> param = InitAllianceParam()) {
                _curOpenWindow = 0;
                DialogContext context;
                context.customContex = std::move(*param);
                dialogs->OpenUI("UIAlliance", &context, true);
            }
            break;
        case kWindowPvE:
            _curOpenWindow = 0;
            FunctionMgrPort::Current()->JumpFunc(BattlePlayerListMgrPort::Current()->GetUnlockPvE(), {});
            break;
        case kWindowPvENormal:
            _curOpenWindow = 0;
            FunctionMgrPort::Current()->JumpFunc(PvENormalFuncID, {});
            break;
        case kWindowGVG:
            // With an alliance war the war dialog opens directly; without one, the alliance dialog
            // opens on its war tab. If there is no alliance id either, the value 5 stays for a
            // later call.
            if (AllianceWarGatePort::Current()->IsHaveAllianceWar()) {
                _curOpenWindow = 0;
                DialogContext context;
                context.customContex = AlliancePort::Current()->GetAllianceInfo();
                context.args = {true};
                dialogs->OpenUI("UIAllianceWar", &context, false);
            } else if (std::optional<UIAllianceOpenParam> param = InitAllianceParam()) {
                _curOpenWindow = 0;
                // Replaces the info tab that `InitAllianceParam` selects by default.
                param->outSelectTabIndex = kAllianceWarTab;
                DialogContext context;
                context.customContex = std::move(*param);
                dialogs->OpenUI("UIAlliance", &context, true);
            }
            break;
        default:
            _curOpenWindow = 0;
            break;
    }
}

// Takes id and name together from one source: the alliance manager when it has a base name, else
// the player's own record.
std::optional<UIAllianceOpenParam> HallState::InitAllianceParam() {
    UIAllianceOpenParam param;
    std::shared_ptr<AlliancePort> alliance = AlliancePort::Current();
    if (std::optional<std::string> name = alliance->GetAllianceBaseName()) {
        param.allianceID = alliance->GetAllianceID();
        param.allianceName = std::move(*name);
    } else {
        std::shared_ptr<PlayerModelPort> player = PlayerModelPort::Current();
        param.allianceID = player->UnionId();
        param.allianceName = player->UnionName();
    }
    param.outSelectTabIndex = kAllianceInfoTab;
    // Id 0 means no alliance, whichever source it came from; callers then open nothing and keep
    // the window remembered.
    if (param.allianceID == 0) {
        eng::Logger::Write(eng::LogType::Error, "[Union]union data error");
        return std::nullopt;
    }
    return param;
}

}  // namespace wendle
