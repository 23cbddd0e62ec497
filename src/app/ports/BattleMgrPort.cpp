// The slot of the battle manager's port and its default battle-log request.
#include "app/ports/BattleMgrPort.h"

#include <memory>
#include <utility>

#include "foundation/design/ServiceSlotImpl.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/messages/BattleMessages.gen.h"

namespace wendle {

// No repeat while one waits, the 5 s time-out.
void BattleMgrPort::RequseGetBattleLogHandler(int32_t group, int32_t type, CSTcpMsg::Callback callback) {
    auto req = CSTcpMsgReq::Create<MsgReqGetBattleLogHandler>();
    req->group = group;
    req->type = type;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = std::move(req);
    GameConnector::SendMsg(std::move(msg), std::move(callback), false, true, false);
}

template struct ServiceSlot<BattleMgrPort>;

}  // namespace wendle
