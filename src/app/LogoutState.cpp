// The log-out state: the clearing steps and the way back to the login.
#include "app/LogoutState.h"

#include <exception>
#include <string>
#include <string_view>

#include "app/HallState.h"
#include "app/platform/PlatformBridge.h"
#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/FeatureGatePorts.h"
#include "app/ports/PlayerModelPort.h"
#include "app/ports/RankMgrPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "app/states/LoginState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/GameConnector.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

/// Runs one clearing step. A step that fails is logged and the next one still runs: a broken
/// manager must not keep the old account's data in the others, the connection open, or the
/// player away from the login.
template <class F>
void Step(std::string_view what, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        DebugLogger::LogError("logout: " + std::string(what) + " failed: " + e.what());
    } catch (...) {
        DebugLogger::LogError("logout: " + std::string(what) + " failed");
    }
}

bool Holds(const IFsm& fsm, const std::string& name) {
    for (IFsmState* state : fsm.AllStates()) {
        if (state && state->StateName() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LogoutState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    Step("map dispose", [] { MapDefinePort::Current()->Dispose(); });
    Step("dialogs clear", [] { DialogsPort::Current()->ClearUI(); });
    Step("audio clear", [] { AudioPort::Current()->Clear(); });
    Step("resources clear", [] { ResProcessorPort::Current()->ClearAll(); });
    Step("disconnect", [] { GameConnector::Instance()->Disconnect(0); });
    Step("quests clear", [] { TaskMgrPort::Current()->Clear(); });
    Step("chat clear", [] { ChatMgrPort::Current()->Clear(); });
    Step("pay events clear", [] { PayEventMgrPort::Current()->Clear(); });
    Step("rankings clear", [] { RankMgrPort::Current()->Clear(); });
    Step("hall view", [] {
        if (HallState* hall = HallState::Instance()) {
            hall->CurState = EMainState::Home;
        }
    });
    Step("activities clear", [] { ActivityMgrPort::Current()->Clear(); });
    Step("logout event", [this] { CEventManager::FireEvent(EventSender(this), CEvent::LogoutEvent{}); });
    Step("support logout", [] { PlatformBridge::Instance()->SupportLogout(); });

    Step("user info", [] { PlayerModelPort::Current()->SendUserInfo(UserInfoScene); });
    if (IFsm* fsm = ParentFsm(); fsm && Holds(*fsm, LoginState::Name())) {
        fsm->EnterState(LoginState::Name());
    } else {
        DebugLogger::LogError("logout: no login state to go back to");
    }
}

}  // namespace wendle
