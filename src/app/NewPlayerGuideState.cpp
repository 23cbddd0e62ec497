// The new-player tutorial state: the scripted tutorial battle in place of the base, and the skip-or-go-on choice.
#include "app/NewPlayerGuideState.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/AwaitCallback.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/BattleMgrPort.h"
#include "app/ports/BattleWorldPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/GuideMgrPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/UnitVoicePort.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

/// A battle copy of the own player without buildings, units and heroes (a blank record without a player record).
std::shared_ptr<CJsonPlayer> EmptiedCopy() {
    std::shared_ptr<CJsonPlayer> copy = PlayerModelPort::Current()->CloneInfo(NewPlayerGuideState::kCloneBattleType);
    if (!copy) {
        copy = std::make_shared<CJsonPlayer>();
    }
    copy->building.clear();
    copy->units.clear();
    copy->hero.clear();
    return copy;
}

eng::Routine CloudsCLose() {  // (sic)
    return AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsCLose(std::move(done)); });
}

eng::Routine CloudsOpen() {
    return AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsOpen(std::move(done)); });
}

// Both building routines end here. The state is looked up afresh, so nothing happens when there is
// no instance by then.
void EndBuilding() {
    if (NewPlayerGuideState* self = NewPlayerGuideState::Instance()) {
        self->SetBuilding(false);
    }
}

}  // namespace

// Only the prefix of the settings key; StoreChoice appends the user id, so user 42 gets
// "__guide_skip__42" and accounts on one device keep separate choices.
NewPlayerGuideState::NewPlayerGuideState() : _guideSkipSelectKey("__guide_skip__") {}

// The handler captures `this`, so it must not outlive the object, even when the state was never
// left.
NewPlayerGuideState::~NewPlayerGuideState() { CEventManager::UnregEventHandler(this); }

void NewPlayerGuideState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    // Arms OnLeaveState again, which does its teardown once per entry.
    left_ = false;
    building_ = true;
    CEventManager::RegEventHandler<CEvent::GuideSkipOpt>(
        this, [this](const EventSender&, const CEvent::GuideSkipOpt& e) { _OnEventGuideSkipOpt(e.opt); });
    PlatformBridge::Instance()->SetEvent("enterNewPlayerGuide", std::vector<std::string>{});
    // Started last, so the choice handler is already in place while the battle is being built.
    Scheduler::Instance()->StartCoroutine(_DoEnterNewPlayerGuide(), enter_);
}

void NewPlayerGuideState::OnLeaveState() {
    if (left_) {
        return;
    }
    left_ = true;
    building_ = false;
    CEventManager::UnregEventHandler(this);
    // A battle still being built must not be launched over the state that follows.
    Scheduler::Instance()->StopCoroutine(enter_);
    // The skip routine is not stopped along with these two: it announces the end of the guide and
    // then still has to open the clouds, which may come after this state is left. The builders
    // stop before the world is destroyed, or they could resume and launch into it.
    Scheduler::Instance()->StopCoroutine(goOn_);
    BuildingGatePort::Current()->GuideGiveBackAll();
    BattleWorldPort::Current()->Destroy();
    BattleMgrPort::Current()->Clear();
    UnitVoicePort::Current()->StopAll();
}

// Reports every choice to the host, but only go-on and skip are stored and acted on; another value
// ends with the report.
void NewPlayerGuideState::_OnEventGuideSkipOpt(int opt) {
    PlatformBridge::Instance()->SetEvent("guide_select" + std::to_string(opt), std::vector<std::string>{});
    if (opt == kOptGoOn) {
        StoreChoice(opt);
        // The battle is built a second time, so the flag goes up again until _DoGoOn ends.
        building_ = true;
        Scheduler::Instance()->StartCoroutine(_DoGoOn(), goOn_);
    } else if (opt == kOptSkip) {
        StoreChoice(opt);
        Scheduler::Instance()->StartCoroutine(_DoSkip(), skip_);
    }
}

void NewPlayerGuideState::StoreChoice(int opt) {
    eng::LocalSettings& settings = eng::LocalSettings::Get();
    settings.SetInt(_guideSkipSelectKey + std::to_string(PlayerModelPort::Current()->UserId()), opt);
    // A failed save costs only the stored choice; the caller still starts the chosen routine.
    if (!settings.Save()) {
        eng::Logger::Write(eng::LogType::Error, "new-player guide: the skip choice could not be saved");
    }
}

// The clouds close first and open last, so the map's disposal, the background switch and the
// battle's building stay hidden. The building flag drops one frame after the clouds have opened.
eng::Routine NewPlayerGuideState::_DoEnterNewPlayerGuide() {
    co_await CloudsCLose();
    MapDefinePort::Current()->Dispose();
    co_await AwaitCallback([](std::function<void()> done) {
        SceneMgrPort::Current()->SwitchBackgroundCor(SceneMgrPort::Normal, 0, std::move(done));
    });
    co_await _DoEnterGuideBattle();
    co_await CloudsOpen();
    co_await eng::NextFrame{};
    EndBuilding();
}

// Shared by the first entry and by going on. The guide's phase is read on each call, so the two
// runs can get different defenders: the scripted one in the new-battle phase, otherwise the
// player's emptied copy.
eng::Routine NewPlayerGuideState::_DoEnterGuideBattle() {
    std::shared_ptr<CJsonPlayer> defense = EmptiedCopy();
    const std::shared_ptr<GuideMgrPort> guide = GuideMgrPort::Current();
    if (guide->IsNewGuideBattle() && guide->NewPlayerGuideFlag() == kPhaseNewBattle) {
        co_await guide->LoadGuidePlayerInfo();
        if (std::shared_ptr<CJsonPlayer> scripted = guide->GuideBattlePlayer()) {
            defense = std::move(scripted);
        } else {
            // Without its scripted base the tutorial still has a battle to show: the player's own emptied one.
            eng::Logger::Write(eng::LogType::Error, "new-player guide: no scripted defender, the own base stands in");
        }
    }
    // A second copy, since attacker and defender are handed over as separate records.
    std::shared_ptr<CJsonPlayer> attack = EmptiedCopy();
    BattleMgrPort& battles = *BattleMgrPort::Current();
    std::shared_ptr<BattleCreateInfo> info =
        battles.MakeCreateInfo(kGuideMode, kGuideSeed, std::move(attack), std::move(defense));
    battles.ReqEnterGuide();
    // Without a battle record the world is neither created nor launched, yet the guide and the
    // base overlay still appear.
    if (info) {
        battles.InitializeBattleInfo(*info);
        BattleWorldPort::Current()->Create(info);
    } else {
        eng::Logger::Write(eng::LogType::Error, "new-player guide: no battle layer to make the tutorial battle");
    }
    co_await guide->ShowGuide();
    DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
    // Launched only after the guide's routine has finished and the overlay was asked to open;
    // until then the world exists but has not been started.
    if (info) {
        BattleWorldPort::Current()->Launch();
    }
}

// Leaves out the cloud closing, map disposal and background switch of the entry routine and only
// rebuilds the battle.
eng::Routine NewPlayerGuideState::_DoGoOn() {
    co_await _DoEnterGuideBattle();
    co_await CloudsOpen();
    EndBuilding();
}

eng::Routine NewPlayerGuideState::_DoSkip() {
    CEventManager::FireEvent(EventSender(NewPlayerGuideState::Instance()), CEvent::GuideCompleteEvent{"skipGuide"});
    co_await CloudsOpen();
}

}  // namespace wendle
