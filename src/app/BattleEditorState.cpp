// The defence-layout editor state: the own base in its editor mode, behind the cloud transition.
#include "app/BattleEditorState.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "app/AwaitCallback.h"
#include "app/HallState.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

constexpr const char* kDeployDialog = "UIBattleDeploy";
/// Frames the entry waits for the deploy dialog to exist before it opens the clouds anyway: a dialog that cannot open
/// must not keep the player behind the clouds.
constexpr int32_t kDeployDialogFrames = 120;

}  // namespace

BattleEditorState::~BattleEditorState() { CEventManager::UnregEventHandler(this); }

void BattleEditorState::OnEnterState(const AnyRef& args) {
    (void)args;
    CEventManager::RegEventHandler<CEvent::GoHostMap>(
        this, [this](const EventSender&, const CEvent::GoHostMap&) { OnGoHost(); });
    Scheduler::Instance()->StartCoroutine(EnterBattleEditor(), enter_);
}

void BattleEditorState::OnLeaveState() {
    CEventManager::UnregEventHandler(this);
    // An entry still under way must not build the editor over the state that follows.
    Scheduler::Instance()->StopCoroutine(enter_);
    MapDefinePort::Current()->Dispose();
    if (DialogsPort::Current()->IsUIOpen(kDeployDialog)) {
        DialogsPort::Current()->DisposeUI(kDeployDialog);
    }
    CEventManager::FireEvent(EventSender(this), CEvent::CloseMapSceneUI{});
    player_.reset();
}

void BattleEditorState::OnGoHost() {
    if (ParentFsm()) {
        ParentFsm()->EnterState(HallState::Name());
    }
}

eng::Routine BattleEditorState::EnterBattleEditor() {
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsCLose(std::move(done)); });
    MapDefinePort::Current()->Dispose();
    const std::shared_ptr<CJsonPlayer> player = PlayerModelPort::Current()->CachedPlayerData();
    if (BattleEditorState* self = BattleEditorState::Instance()) {
        self->player_ = player;
    }
    const int32_t bgPic = player && player->base2 ? player->base2->bgPic : 0;
    co_await AwaitCallback([bgPic](std::function<void()> done) {
        SceneMgrPort::Current()->SwitchBackgroundCor(SceneMgrPort::Normal, bgPic, std::move(done));
    });
    MapDefinePort::Current()->InitBattleEditorMap(player);
    MapDefinePort::Current()->SetNavGrid();
    DialogsPort::Current()->OpenUI("MapSceneUI", nullptr, false);
    DialogContext context;
    context.customContex = player;
    DialogsPort::Current()->OpenUI(kDeployDialog, &context, false);
    for (int32_t frame = 0; frame < kDeployDialogFrames && !DialogsPort::Current()->IsUIOpen(kDeployDialog); ++frame) {
        co_await eng::NextFrame{};
    }
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsOpen(std::move(done)); });
    co_await eng::NextFrame{};
}

}  // namespace wendle
