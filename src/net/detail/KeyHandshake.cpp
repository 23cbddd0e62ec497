// The connection's key handshake.
#include "net/detail/KeyHandshake.h"

#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgReq.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ConnectionMessages.gen.h"

namespace wendle::detail {

std::shared_ptr<CSTcpMsg> KeyHandshake::MakeRequest() {
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Req = CSTcpMsgReq::Create<MsgReqApply>();
    return msg;
}

std::string KeyHandshake::Accept(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg) {
        return "no reply in time";
    }
    auto rsp = msg->RspAs<MsgRspApply>();
    if (!rsp) {
        return "a reply of another class";
    }
    if (rsp->code != 0) {
        return "code " + std::to_string(rsp->code);
    }
    if (!rsp->data) {
        return "a reply without data";
    }
    // Once the cipher holds the key, no other copy of it stays: not the record's, not the text's.
    if (!CSTcpMsgProc::TakeSecret(rsp->data->secret)) {
        return "a secret of the wrong form";
    }
    msg->Rsp->WipeOrginJson();
    CSTcpMsgProc::SvrSuportZip() = rsp->data->zip == 1;
    return {};
}

}  // namespace wendle::detail
