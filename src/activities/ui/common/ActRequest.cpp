// The requests the activity screens send themselves.
#include "activities/ui/common/ActRequest.h"

#include <utility>

#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "ui/framework/UIScreenLock.h"

namespace wendle {

// Sends one request and routes its answer, with the command text as the key that ties the screen
// lock to its release. The release comes before the lifetime test, so a screen destroyed meanwhile
// does not keep the lock held.
void ActRequest::Send(std::shared_ptr<CSTcpMsgReq> req, const std::string& command, std::weak_ptr<void> alive,
                      Reply onReply) {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(
        std::move(msg),
        [command, alive = std::move(alive), onReply = std::move(onReply)](const std::shared_ptr<CSTcpMsg>& result) {
            UIScreenLock::Remove(command);
            if (!alive.expired() && onReply) {
                // A result without `Rsp` also becomes null, leaving receivers one failure case.
                onReply(result && result->Rsp ? result : nullptr);
            }
        },
        false, true, false);
    UIScreenLock::Add(command, kLockSeconds);
}

}  // namespace wendle
