// Forward declarations of the connection layer's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace wendle {

class CSTcpMsg;
class CSTcpMsgProc;
class CSTcpMsgReq;
class CSTcpMsgRsp;
struct MsgCommandRow;
struct MsgEventRow;
struct MsgSendInfo;
struct MsgWaitInfo;
class TcpNetwork;

}  // namespace wendle
