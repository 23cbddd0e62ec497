// The level-editing state: a blank or loaded level on an editable map, behind the cloud transition.
#include "app/LevelEditingState.h"

#include <functional>
#include <utility>

#include "app/AwaitCallback.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/StateScreensPort.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

eng::Routine LevelEditingState::OpenEditor(std::function<std::shared_ptr<CJsonPlayer>()> make) {
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsCLose(std::move(done)); });
    if (LevelEditingState* self = Instance()) {
        self->covered_ = true;
    }
    MapDefinePort::Current()->Dispose();
    const std::shared_ptr<CJsonPlayer> level = make();
    const int32_t bgPic = level && level->base2 ? level->base2->bgPic : 0;
    co_await AwaitCallback([bgPic](std::function<void()> done) {
        SceneMgrPort::Current()->SwitchBackgroundCor(SceneMgrPort::Normal, bgPic, std::move(done));
    });
    MapDefinePort::Current()->InitLevelEditingMap(level);
    MapDefinePort::Current()->SetNavGrid();
    DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
    // The clouds open over the editor, so they wait for it. An editor that cannot open has gone back to the host
    // map, and leaving this state opened the clouds already.
    const std::shared_ptr<StateScreensPort> screens = StateScreensPort::Current();  // held while its routine runs
    co_await screens->ShowLevelEditor(level);
    if (LevelEditingState* self = Instance()) {
        if (!self->covered_) {
            co_return;
        }
        self->covered_ = false;
    }
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsOpen(std::move(done)); });
}

LevelEditingState::~LevelEditingState() { CEventManager::UnregEventHandler(this); }

void LevelEditingState::OnEnterState(const AnyRef& args) {
    (void)args;
    CEventManager::RegEventHandler<CEvent::GoHostMap>(this, [this](const EventSender&, const CEvent::GoHostMap&) {
        if (ParentFsm()) {
            ParentFsm()->EnterState(HallState::Name());
        }
    });
    CEventManager::RegEventHandler<CEvent::LoadEditingLevel>(
        this, [this](const EventSender&, const CEvent::LoadEditingLevel& e) {
            Scheduler::Instance()->StartCoroutine(LoadLevelEditingMap(e.player), routine_);
        });
    Scheduler::Instance()->StartCoroutine(EnterLevelEditingMap(), routine_);
}

void LevelEditingState::OnLeaveState() {
    CEventManager::UnregEventHandler(this);
    // A level still opening must not build its map over the state that follows.
    Scheduler::Instance()->StopCoroutine(routine_);
    MapDefinePort::Current()->Dispose();
    if (DialogsPort::Current()->IsUIOpen("UILevelEditing")) {
        DialogsPort::Current()->DisposeUI("UILevelEditing");
    }
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
    // The switch stopped above will never open the clouds it closed, and nothing else would.
    if (covered_) {
        covered_ = false;
        DialogsPort::Current()->CloudsOpen(nullptr);
    }
}

eng::Routine LevelEditingState::EnterLevelEditingMap() {
    return OpenEditor([] {
        const std::shared_ptr<CJsonPlayer> cached = PlayerModelPort::Current()->CachedPlayerData();
        const CJsonPlayer none;
        const CJsonPlayer& source = cached ? *cached : none;
        // The map subsystem owns the level reset: without it there is no blank level, and the own record is
        // never handed to the editor as it is.
        return MapDefinePort::Current()->ResetLevelPlayerInfo(source);
    });
}

eng::Routine LevelEditingState::LoadLevelEditingMap(std::shared_ptr<CJsonPlayer> levelPlayer) {
    return OpenEditor([levelPlayer = std::move(levelPlayer)] { return levelPlayer; });
}

}  // namespace wendle
