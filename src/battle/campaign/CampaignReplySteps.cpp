// The first steps of every campaign reply.
#include "battle/campaign/CampaignReplySteps.h"

#include "engine/core/Log.h"
#include "net/CSTcpMsgRsp.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::campaign_replies {

bool ReplySucceeded(const std::shared_ptr<CSTcpMsg>& msg, const char* outLine, const char* errorLine) {
    if (!msg) {
        eng::Logger::Write(eng::LogType::Warning, outLine);
        return false;
    }
    if (!msg->Rsp) {
        eng::Logger::Write(eng::LogType::Warning, errorLine);
        return false;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        return false;
    }
    return true;
}

}  // namespace wendle::campaign_replies
