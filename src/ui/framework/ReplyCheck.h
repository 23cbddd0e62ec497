// The checks a reply handler makes first: a lost exchange, a missing reply, then a refusal's code tip.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "net/CSTcpMsg.h"

namespace wendle {

/// Where a reply stands after the checks.
enum class ReplyStatus : uint8_t {
    Lost,     ///< no message: the exchange timed out or the connection went
    Missing,  ///< a message without a reply
    Refused,  ///< a reply whose code is not 0
    Ok,       ///< a reply of code 0
};

/// How a manager writes the line of a reply that did not come.
enum class ReplyLog : uint8_t {
    Debug,       ///< `DebugLogger::Log`: a developer's line, not written in this build
    DebugError,  ///< `DebugLogger::LogError`: written while the debug switch is on
    Warning,     ///< the log's warning level, always written
};

/// One manager's texts and ways for the checks.
struct ReplyCheck {
    std::string_view lostLine;                ///< written for a lost exchange
    std::string_view missingLine;             ///< written for a message without a reply
    ReplyLog log = ReplyLog::DebugError;      ///< the level both lines are written at
    void (*codeTip)(int32_t code) = nullptr;  ///< shows a refusal's code; null: `UIPopupTips::ShowNetMsgCode`

    /// A `codeTip` for the handlers that show nothing for a refusal.
    static void NoTip(int32_t code) { (void)code; }

    /// Checks `msg`: writes the line of a lost exchange or a missing reply, shows the tip of a
    /// refused one's code, and says which it was.
    [[nodiscard]] ReplyStatus Check(const std::shared_ptr<CSTcpMsg>& msg) const;
    /// Whether `msg` carries a reply of code 0, after the checks.
    [[nodiscard]] bool Succeeded(const std::shared_ptr<CSTcpMsg>& msg) const { return Check(msg) == ReplyStatus::Ok; }
    /// The reply as class `Rsp` after the checks; null unless it succeeded and is of that class.
    template <class Rsp>
    [[nodiscard]] std::shared_ptr<Rsp> Reply(const std::shared_ptr<CSTcpMsg>& msg) const {
        return Succeeded(msg) ? msg->RspAs<Rsp>() : nullptr;
    }
};

}  // namespace wendle
