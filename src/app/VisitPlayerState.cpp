// The visit state: another player's base, shown behind the cloud transition.
#include "app/VisitPlayerState.h"

#include <functional>

#include "app/AwaitCallback.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/ports/StateScreensPort.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

void VisitPlayerState::OnEnterState(const AnyRef& arg) {
    _visitPlayer = arg.Shared<CJsonPlayer>();
    Scheduler::Instance()->StartCoroutine(_DoEnterOtherPlayerBase(), enter_);
}

void VisitPlayerState::OnLeaveState() {
    // A switch left half done must not build the visited base over the state that follows.
    Scheduler::Instance()->StopCoroutine(enter_);
    // The switch stopped above will never open the clouds it closed, and nothing else would.
    if (covered_) {
        covered_ = false;
        DialogsPort::Current()->CloudsOpen(nullptr);
    }
}

eng::Routine VisitPlayerState::_DoEnterOtherPlayerBase() {
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsCLose(std::move(done)); });
    VisitPlayerState* self = VisitPlayerState::Instance();
    if (self) {
        self->covered_ = true;
    }
    const std::shared_ptr<CJsonPlayer> player = self ? self->_visitPlayer : nullptr;
    MapDefinePort::Current()->Dispose();
    const int32_t bgPic = player && player->base2 ? player->base2->bgPic : 0;
    co_await AwaitCallback([bgPic](std::function<void()> done) {
        SceneMgrPort::Current()->SwitchBackgroundCor(SceneMgrPort::Normal, bgPic, std::move(done));
    });
    MapDefinePort::Current()->InitObserverMap(player);
    MapDefinePort::Current()->SetNavGrid();
    // The clouds open over the header, so they wait for it. A header that cannot open has gone back to the hall,
    // and leaving this state opened the clouds already.
    const std::shared_ptr<StateScreensPort> screens = StateScreensPort::Current();  // held while its routine runs
    co_await screens->ShowVisitPlayer(player);
    if (VisitPlayerState* now = VisitPlayerState::Instance()) {
        if (!now->covered_) {
            co_return;
        }
        now->covered_ = false;
    }
    co_await AwaitCallback([](std::function<void()> done) { DialogsPort::Current()->CloudsOpen(std::move(done)); });
    co_await eng::NextFrame{};
}

}  // namespace wendle
