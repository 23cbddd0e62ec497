// Build-time check of net/fwd.h: every name it declares is a class of the same kind defined by
// the connection layer (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/fwd.h"
#include "net/MsgCommandTable.h"
#include "net/MsgEventTable.h"
#include "net/MsgSendInfo.h"
#include "net/MsgWaitInfo.h"
#include "net/TcpNetwork.h"

namespace {

template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

static_assert(
    kAllDefined<wendle::CSTcpMsg, wendle::CSTcpMsgProc, wendle::CSTcpMsgReq, wendle::CSTcpMsgRsp, wendle::MsgCommandRow,
                wendle::MsgEventRow, wendle::MsgSendInfo, wendle::MsgWaitInfo, wendle::TcpNetwork>);

}  // namespace
