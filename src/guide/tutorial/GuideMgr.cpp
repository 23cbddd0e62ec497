// The tutorial manager.
#include "guide/tutorial/GuideMgr.h"

#include <exception>
#include <string_view>
#include <vector>

#include "app/HallState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/FunctionUi.h"
#include "guide/ui/UIGuideFight.h"
#include "guide/ui/UIGuideHero.h"
#include "guide/ui/UIGuideHeroBase.h"
#include "guide/ui/UIGuideHeroJJSet.h"
#include "guide/ui/UIGuideMain.h"
#include "guide/ui/UIGuideRevenge.h"
#include "guide/ui/UIGuideSelect.h"
#include "guide/ui/UINewPlayerGuide.h"
#include "guide/ui/UINewPlayerGuide2.h"
#include "guide/ui/UIPopupFreeVIP.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

// `BUILDING_TYPE` of the buildings whose first selection starts a hall guide.
constexpr int32_t kInfantryFactory = 29;
constexpr int32_t kHeroBase = 43;
constexpr int32_t kHeroAltar = 44;
constexpr int32_t kHeroArena = 45;

// The hall guides, in the order of the starters' handles.
enum GuideSlot : int32_t { kFight = 0, kHeroAltarGuide = 1, kHeroBaseGuide = 2, kHeroJJSet = 3 };

/// The game flow's view of the manager.
class GuideMgrService final : public GuideMgrPort {
public:
    // The service keeps no state of its own: each call goes back to the singleton, so the game
    // flow reads the progress as it stands at that moment.
    bool IsNewPlayerGuide() override { return GuideMgr::Instance()->IsNewPlayerGuide(); }
    bool IsHallGuide() override { return GuideMgr::Instance()->IsHallGuide(); }
    int32_t NewPlayerGuideFlag() override { return static_cast<int32_t>(GuideMgr::Instance()->NewPlayerGuideFlag); }
    int32_t GuideFightIndex() override { return GuideMgr::Instance()->GuideFightIndex(); }
    bool IsGuideHeroJJSet() override { return GuideMgr::Instance()->IsGuideHeroJJSet(); }
    bool IsHeroAltarGuideOver() override { return GuideMgr::Instance()->IsHeroAltarGuideOver(); }
    bool IsNewGuideBattle() override { return GuideMgr::Instance()->IsNewGuideBattle(); }
    eng::Routine LoadGuidePlayerInfo() override { return GuideMgr::Instance()->LoadGuidePlayerInfo(); }
    std::shared_ptr<CJsonPlayer> GuideBattlePlayer() override { return GuideMgr::Instance()->GuideBattlePlayer(); }
    eng::Routine ShowGuide() override { return UIGuideMain::ShowGuide(); }
};

/// The player owns at least one hero.
bool OwnsHero() {
    // A null hero list and an empty one both count as owning none. The hero base and arena guides
    // wait on this.
    const auto* heroes = SelfPlayerInfo::Instance()->GetPlayerInfo().Heroes();
    return heroes && !heroes->empty();
}

/// No arena line-up is stored in the cached login record (none without a record).
bool NoArenaLineUp() {
    const std::shared_ptr<CJsonPlayer>& player = SelfPlayerInfo::Instance()->PlayerInfoCache().PlayerData;
    if (!player) {
        return true;
    }
    // An absent line-up and an empty one are treated alike. Only the arena guide asks, so a player
    // who already has a stored line-up is not taught to set one.
    const auto deploy = player->ArenaHeroesDeploy();
    return !deploy || deploy->empty();
}

/// Level 1, neither upgrading nor under repair: a building the player has just put up.
bool Fresh(const BuildingGateState& b) { return b.level == 1 && !b.upgrading && !b.repairing; }

}  // namespace

GuideMgr::GuideMgr() = default;

// Unregisters here as well as in Uninitialize, because the handlers capture a raw `this` and must
// not be called after the manager is gone.
GuideMgr::~GuideMgr() { CEventManager::UnregEventHandler(this); }

// All four handlers are registered under `this` as their owner, which lets a single
// UnregEventHandler(this) remove them together. A handler added here needs the same owner to be
// covered by that call.
void GuideMgr::Initialize() {
    CEventManager::RegEventHandler<CEvent::GuideCompleteEvent>(
        this, [this](const EventSender&, const CEvent::GuideCompleteEvent& e) { _OnGuideStepCompleted(e.key); });
    CEventManager::RegEventHandler<CEvent::SelectBuild>(
        this, [this](const EventSender&, const CEvent::SelectBuild& e) { _OnSelectBuilding(e.data); });
    CEventManager::RegEventHandler<CEvent::BattleEvt::OnSettlementEvent>(
        this, [this](const EventSender&, const CEvent::BattleEvt::OnSettlementEvent& e) {
            OnSettlementEventHandler(e.result);
        });
    CEventManager::RegEventHandler<CEvent::LogoutEvent>(
        this, [this](const EventSender&, const CEvent::LogoutEvent&) { _OnEvtLogout(); });
}

void GuideMgr::Uninitialize() { CEventManager::UnregEventHandler(this); }

void GuideMgr::InitByLogin(const std::shared_ptr<MsgRspLogin>& login) {
    // Every link of the reply is needed to reach the user record. If one is missing, the guide
    // type and progress already in memory stay unchanged and nothing is sent.
    if (!login || !login->data || !login->data->player || !login->data->player->user) {
        return;
    }
    const CJsonUser& user = *login->data->player->user;
    // Must be set before the first phase is chosen below, since IsNewGuideBattle reads it. With
    // type 1 and stage None the account starts at NewBattle; with type 0 and stage None it starts
    // at RecaptureBase.
    GuideType = user.guideType;
    // The stage is not checked against the named phases. Any number is kept as it comes, and
    // CanGuide later tests single bits of it.
    NewPlayerGuideFlag = static_cast<ETeachPhase>(static_cast<int32_t>(user.tutorialstage));
    if (NewPlayerGuideFlag == ETeachPhase::None) {
        NewPlayerGuideFlag = IsNewGuideBattle() ? ETeachPhase::NewBattle : ETeachPhase::RecaptureBase;
        ReqSetGuidePhase(NewPlayerGuideFlag);
    }
}

void GuideMgr::ReqSetGuidePhase(ETeachPhase phase) {
    auto req = CSTcpMsgReq::Create<MsgReqSetNewbieGuideProgress>();
    req->progress = static_cast<int32_t>(phase);
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    // Each phase goes out even while an earlier one waits: the server keeps the last it receives.
    GameConnector::SendMsg(
        std::move(msg),
        [](const std::shared_ptr<CSTcpMsg>& reply) {
            // The reply can arrive after the manager has been destroyed. Testing HasInstance first
            // keeps a late reply from creating a new manager through Instance().
            if (GuideMgr::HasInstance()) {
                GuideMgr::Instance()->_OnRspSetGuidePhase(reply);
            }
        },
        /*canRepeat=*/true, /*checkTimeout=*/true, /*autoDiscernError=*/false);
}

void GuideMgr::_OnRspSetGuidePhase(const std::shared_ptr<CSTcpMsg>& msg) {
    // The client's value stands; the server hands its own back at the next login.
    (void)msg;
}

eng::Subscription GuideMgr::PlugInto(LoginFanOut& steps) {
    // The step captures nothing and looks the manager up when a login arrives. The caller has to
    // keep the returned subscription, as dropping it unplugs the step.
    return steps.Plug("GuideMgr.InitByLogin",
                      [](const std::shared_ptr<MsgRspLogin>& login) { GuideMgr::Instance()->InitByLogin(login); });
}

// OpenGuideDialog refers to four of these classes by string, so this has to run before a hall
// guide starts.
void GuideMgr::RegisterDialogClasses() {
    UIGuideFight::RegisterClass();
    UIGuideHero::RegisterClass();
    UIGuideHeroBase::RegisterClass();
    UIGuideHeroJJSet::RegisterClass();
    UIPopupFreeVIP::RegisterClass();
    UIGuideRevenge::RegisterClass();
    UINewPlayerGuide::RegisterClass();
    UINewPlayerGuide2::RegisterClass();
    UIGuideSelect::RegisterClass();
}

void GuideMgr::InstallPort() { GuideMgrPort::Install(std::make_shared<GuideMgrService>()); }

std::string GuideMgr::GetGuideUIName() const {
    // The unsigned cast covers both ends with one comparison: 0 to 4 pass, 5 is too large, and -1
    // turns into 4294967295 and is rejected too.
    if (static_cast<uint32_t>(Flag()) > 4) {
        return {};
    }
    return IsNewGuideBattle() ? "UINewPlayerGuide2" : "UINewPlayerGuide";
}

void GuideMgr::_OnGuideStepCompleted(const std::string& key) {
    if (key.empty()) {
        return;
    }
    std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    // Each completed step raises two events, whether or not it changes the phase. For "step010"
    // these are "guide" with the pair "step", "step010", and "guidestep010" without parameters.
    ui->SetEvent("guide", {"step", key});
    ui->SetEvent("guide" + key, {});
    ETeachPhase phase;
    bool toHall = false;
    if (key == "step010") {
        phase = ETeachPhase::Defense;
    } else if (key == "step019" || key == "step10004") {
        phase = ETeachPhase::Building;
    } else if (key == "step10023" || key == "step038" || key == "skipGuide") {
        phase = ETeachPhase::FreeVip;
        toHall = true;
    } else {
        // Any other key ends here with its events raised and the progress untouched. This is also
        // the only path on which `phase` is never assigned.
        return;
    }
    // The phase is stored before it is sent and before the hall is entered, so code that runs on
    // entering the hall already reads the new value.
    NewPlayerGuideFlag = phase;
    ReqSetGuidePhase(phase);
    if (toHall) {
        // The hall is a state of the online machine: its machine is the one to move.
        HallState* hall = HallState::Instance();
        // Without a hall state or a parent machine no state change happens, but the new phase has
        // already been stored and sent.
        if (IFsm* online = hall ? hall->ParentFsm() : nullptr) {
            online->EnterState(HallState::Name());
        }
    }
}

void GuideMgr::_OnSelectBuilding(const std::shared_ptr<BaseMapBuildData>& data) {
    // These are the same limits CanGuide applies, tested first so that selections outside them
    // never query the building port. Progress 8 stops here; 9 goes on, and 999 stops again.
    if (Flag() <= 8 || IsGuideOver() || !data) {
        return;
    }
    const std::optional<BuildingGateState> building = BuildingGatePort::Current()->GetBuildingOfMapData(*data);
    if (!building) {
        return;
    }
    // `guide` and `starter` are always set together, so a null starter means that no guide applies
    // to this selection.
    int32_t guide = -1;
    eng::Routine (*starter)() = nullptr;
    switch (building->type) {
        case kInfantryFactory:
            // A guide's bit in the progress marks it as done. Progress 40 is 32 + 8, so the fight
            // guide (32) is refused while the altar guide (64) is still allowed.
            if (Fresh(*building) && CanGuideFight()) {
                guide = kFight, starter = &DelayStartFightGuide;
            }
            break;
        case kHeroBase:
            if (Fresh(*building) && OwnsHero() && CanGuideHeroBase()) {
                guide = kHeroBaseGuide, starter = &DelayStartHeroBaseGuide;
            }
            break;
        case kHeroAltar:
            if (Fresh(*building) && CanGuideHeroAltar()) {
                guide = kHeroAltarGuide, starter = &DelayStartHeroAltarGuide;
            }
            break;
        case kHeroArena:
            // The arena has the most conditions. At progress 9, a level 1 arena that is idle
            // starts its guide if the player owns a hero and has no stored line-up, because bit
            // 256 is clear in 9.
            if (Fresh(*building) && OwnsHero() && CanGuideHeroJJSet() && NoArenaLineUp()) {
                guide = kHeroJJSet, starter = &DelayStartHeroJJSetGuide;
            }
            break;
        default:
            break;
    }
    // Leaving here also keeps GuideInterrupt from being fired by selections that start nothing,
    // which would end a dialog still showing.
    if (!starter) {
        return;
    }
    // A step-guide dialog still showing ends before the new guide starts.
    CEventManager::FireEvent(EventSender(this), CEvent::GuideInterrupt{});
    StartGuide(guide, starter);
}

// `guide` indexes the four handles without a check, so it must be a GuideSlot value from 0 to 3.
// The guide's running flag and step index are not touched here; they change only through their
// setters.
void GuideMgr::StartGuide(int32_t guide, eng::Routine (*routine)()) {
    Scheduler::Instance()->StartCoroutine(routine(), starts_[guide]);
}

// These four starters skip the tests of _OnSelectBuilding: neither progress, building nor heroes
// are looked at, and no GuideInterrupt is fired. The caller decides whether the guide is due.
void GuideMgr::StartFightGuide() { StartGuide(kFight, &DelayStartFightGuide); }
void GuideMgr::StartHeroAltarGuide() { StartGuide(kHeroAltarGuide, &DelayStartHeroAltarGuide); }
void GuideMgr::StartHeroBaseGuide() { StartGuide(kHeroBaseGuide, &DelayStartHeroBaseGuide); }
void GuideMgr::StartHeroJJSetGuide() { StartGuide(kHeroJJSet, &DelayStartHeroJJSetGuide); }

void GuideMgr::OpenGuideDialog(const std::string& name, const std::string& resKey) {
    std::shared_ptr<UIContex> context;
    // The match is case-sensitive and may sit anywhere in the channel name: "ad_kz_1" matches,
    // "KZ" does not. On a match the layout key gets "KZ" appended; otherwise the context stays
    // null.
    if (PlatformBridge::ADChannel().find("kz") != std::string::npos) {
        context = std::make_shared<UIContex>();
        context->OtherResKey = resKey + "KZ";
    }
    FunctionUi::Current()->OpenUI(name, std::string(), std::move(context), true);
}

// The wait puts the dialog on a later frame than the GuideInterrupt that _OnSelectBuilding fires
// just before. The routine is static and uses no manager state, so it does not depend on the
// manager's lifetime.
eng::Routine GuideMgr::DelayStartFightGuide() {
    co_await eng::NextFrame{};
    OpenGuideDialog("UIGuideFight", UIGuideFight::kResKey);
}

eng::Routine GuideMgr::DelayStartHeroAltarGuide() {
    co_await eng::NextFrame{};
    OpenGuideDialog("UIGuideHero", UIGuideHero::kResKey);
}

eng::Routine GuideMgr::DelayStartHeroBaseGuide() {
    co_await eng::NextFrame{};
    OpenGuideDialog("UIGuideHeroBase", UIGuideHeroBase::kResKey);
}

eng::Routine GuideMgr::DelayStartHeroJJSetGuide() {
    co_await eng::NextFrame{};
    OpenGuideDialog("UIGuideHeroJJSet", UIGuideHeroJJSet::kResKey);
}

eng::Routine GuideMgr::LoadGuidePlayerInfo() {
    // A loaded player is reused until logout drops it. After a failure the pointer is still null,
    // so the next call tries again, and callers must expect GuideBattlePlayer to return null.
    if (_battlePlayer) {
        co_return;
    }
    eng::Package* package = eng::AssetSystem::Get().GetPackage(kGuidePlayerPackage);
    if (!package) {
        eng::Logger::Write(eng::LogType::Warning, "tutorial battle player: no asset package \"DefaultPackage\"");
        co_return;
    }
    eng::AssetHandle handle = package->LoadAssetAsync(kGuidePlayerAsset);
    // An invalid handle ends the wait as well, and the code below then reports it as an asset that
    // did not load.
    eng::Until loaded{[handle] { return !handle.IsValid() || handle.IsDone(); }};
    co_await std::move(loaded);
    // A missing or malformed asset leaves the tutorial battle without its scripted player.
    try {
        eng::AssetPtr asset = handle.IsValid() ? handle.AssetObject() : nullptr;
        if (!asset) {
            eng::Logger::Write(eng::LogType::Warning,
                               "tutorial battle player: the asset did not load: " + handle.LastError());
        } else if (auto player = eng::json::ParseRecord<CJsonPlayer>(asset->Text())) {
            _battlePlayer = std::move(*player);
        } else {
            eng::Logger::Write(eng::LogType::Warning,
                               "tutorial battle player: the asset does not read: " + player.error());
        }
    } catch (const std::exception& e) {
        eng::Logger::Write(eng::LogType::Warning, std::string("tutorial battle player: ") + e.what());
    }
    // Reached after a success, a failed load and a caught exception alike. `asset` is local to the
    // try block, so that pointer is gone before the handle is released.
    handle.Release();
}

void GuideMgr::OnSettlementEventHandler(const std::shared_ptr<CJsonBattleResult>& result) {
    // Only a battle won by this player goes further. After a loss or a missing result the revenge
    // flag keeps its earlier value.
    if (!result || !SelfPlayerInfo::Instance()->IsSelfWithPlayerID(result->winner)) {
        return;
    }
    const std::optional<int32_t> mode = BattleMgrPort::Current()->BattleMode();
    // The flag is written both ways: a win in another mode, or with no known mode, clears a
    // revenge guide that was still pending.
    _showRevengeGuide = mode && *mode == BattlePlayerPort::Current()->RevengeType();
}

// Drops only the manager's reference; anyone still holding the shared player keeps it. Progress
// and guide type stay until InitByLogin overwrites them.
void GuideMgr::_OnEvtLogout() { _battlePlayer.reset(); }

}  // namespace wendle
