// The locked send: the lock through the screen-lock port, the request through the game connector.
#include "player/LockedSend.h"

#include <string>
#include <utility>

#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "player/PlayerPorts.h"

namespace wendle {

void SendLocked(std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback, const LockedSend& how) {
    if (!how.lock.empty()) {
        ScreenLockPort::Current()->AddLock(std::string(how.lock), how.lockSeconds);
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), how.canRepeat, how.checkTimeout, how.autoDiscernError);
}

void ReleaseLock(std::string_view lock) {
    if (!lock.empty()) {
        ScreenLockPort::Current()->RemoveLock(std::string(lock));
    }
}

}  // namespace wendle
