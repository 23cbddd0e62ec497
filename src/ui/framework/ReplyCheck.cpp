// The reply checks: the lines at the manager's level, the code's tip through the floating tip.
#include "ui/framework/ReplyCheck.h"

#include "engine/core/Log.h"
#include "net/CSTcpMsgRsp.h"
#include "ui/framework/UIPopupTips.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Sorts a reply into one of four outcomes, stopping at the first check that fails. A lost exchange
// or missing reply writes a line at the chosen level, while a refusal shows a tip and writes no
// line here.
void Write(ReplyLog log, std::string_view line) {
    switch (log) {
        case ReplyLog::Debug:
            DebugLogger::Log(line);
            return;
        case ReplyLog::DebugError:
            DebugLogger::LogError(line);
            return;
        case ReplyLog::Warning:
            eng::Logger::Write(eng::LogType::Warning, line);
            return;
    }
}

}  // namespace

ReplyStatus ReplyCheck::Check(const std::shared_ptr<CSTcpMsg>& msg) const {
    if (!msg) {
        Write(log, lostLine);
        return ReplyStatus::Lost;
    }
    // Must follow the null test on `msg` and precede the read of `code`.
    if (!msg->Rsp) {
        Write(log, missingLine);
        return ReplyStatus::Missing;
    }
    if (msg->Rsp->code != 0) {
        // A null `codeTip` means the default tip, not silence; `NoTip` gives silence.
        if (codeTip) {
            codeTip(msg->Rsp->code);
        } else {
            UIPopupTips::ShowNetMsgCode(msg->Rsp->code);
        }
        return ReplyStatus::Refused;
    }
    return ReplyStatus::Ok;
}

}  // namespace wendle
