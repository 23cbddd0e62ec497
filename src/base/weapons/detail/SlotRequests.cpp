// The shared request side of the turret and super-trap managers.
#include "base/weapons/detail/SlotRequests.h"

#include <string>
#include <utility>

#include "app/ports/DialogsPort.h"
#include "net/CSTcpMsgReq.h"
#include "net/GameConnector.h"
#include "net/TcpNetwork.h"
#include "player/LockedSend.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/log/DebugLogger.h"

namespace wendle::slot_detail {

namespace {

// Sends requests under a screen lock named after their command and turns the replies into log
// lines or on-screen messages. The lock taken by SendLocked is released by ReleaseAndCheck, so a
// reply callback has to call that with the same command before it reads the response. Nothing is
// stored here between the two; whether a command still waits is asked of the connection.
constexpr float kLockSeconds = 5;

std::string Line(std::string_view owner, std::string_view command, std::string_view rest) {
    return std::string(owner) + ": " + std::string(command) + std::string(rest);
}

}  // namespace

void SendLocked(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback) {
    wendle::SendLocked(std::move(req), std::move(callback), {.lock = command, .lockSeconds = kLockSeconds});
}

bool ReleaseAndCheck(std::string_view owner, std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    // Released before the checks, so a missing reply does not leave the screen locked for the rest
    // of the 5 seconds.
    ReleaseLock(command);
    if (!msg || !msg->Rsp) {
        DebugLogger::LogError(std::string(owner) + ": no reply to " + std::string(command));
        return false;
    }
    return true;
}

void LogBuildingReply(std::string_view owner, std::string_view command, int32_t code, int64_t buildingId) {
    if (code != 0) {
        LogFailure(owner, command, code);
        return;
    }
    DebugLogger::Log(Line(owner, command, " done for building ") + std::to_string(buildingId));
}

void LogFailure(std::string_view owner, std::string_view command, int32_t code) {
    DebugLogger::LogError(Line(owner, command, " failed, code ") + std::to_string(code));
}

void ShowFinishMessages(bool usedItems) {
    const auto style = static_cast<int32_t>(EMessageTipsStyle::WARING);
    if (usedItems) {
        DialogsPort::Current()->ShowMessage(Localization::GetText("tcs_t7"), style);
    }
    DialogsPort::Current()->ShowMessage(Localization::GetText("tcs_t8"), style);
}

bool IsWaiting(std::string_view command) {
    // Without a connector nothing can be waiting, and the test comes first so that Instance() is
    // not called then.
    return GameConnector::HasInstance() && GameConnector::Instance()->Network().IsWaittingMsg(command);
}

bool RefusedForZero(std::string_view owner, std::string_view command, int64_t a, int64_t b) {
    // `b` defaults to 1, so a caller with a single id is judged by `a` alone: (0) is refused and
    // (7) passes, while (7, 0) is refused.
    if (a != 0 && b != 0) {
        return false;
    }
    DebugLogger::LogError(Line(owner, command, " needs non-zero ids"));
    return true;
}

}  // namespace wendle::slot_detail
