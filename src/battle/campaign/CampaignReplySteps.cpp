// The first steps of every campaign reply.
#include "battle/campaign/CampaignReplySteps.h"

#include "ui/framework/ReplyCheck.h"

namespace wendle::campaign_replies {

bool ReplySucceeded(const std::shared_ptr<CSTcpMsg>& msg, const char* outLine, const char* errorLine) {
    return ReplyCheck{outLine, errorLine, ReplyLog::Warning}.Succeeded(msg);
}

}  // namespace wendle::campaign_replies
