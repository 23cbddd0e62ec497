// The log-out state.
#include "app/LogoutState.h"

#include "net/GameConnector.h"

namespace wendle {

void LogoutState::OnEnterState(const AnyRef& arg) {
    (void)arg;
    GameConnector::Instance()->Disconnect();
}

}  // namespace wendle
