// The frame lines the manager targets share: one received frame a line, its command, a space and its body, each
// mapped as the connection maps a received frame, and handed on as the connection hands it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "events/EventSender.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgRsp.h"
#include "net/MsgEventTable.h"
#include "net/ReceivedBody.h"
#include "support/FuzzSupport.h"
#include "util/time/UtilityTime.h"

namespace wendle::fuzz {

/// The set-up the frame targets make once per process: the log kept quiet and the server clock at `now`; true.
inline bool QuietAt(int64_t now) {
    QuietLog();
    Utility::SetServerTime(now);
    return true;
}

/// Whether `command` is one of `commands` (an array of command names).
template <class Commands>
[[nodiscard]] bool Listed(const Commands& commands, std::string_view command) {
    return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

/// Calls `handle(command, msg)` for each line of `text` whose command `known(command)` takes and whose body maps to
/// a reply, in line order; other lines are skipped.
template <class Known, class Handle>
void ForEachFrame(std::string_view text, Known known, Handle handle) {
    uint64_t seq = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos || !known(line.substr(0, space))) {
            continue;
        }
        ReceivedBody body{++seq, std::string(line.substr(0, space)), std::string(line.substr(space + 1))};
        const std::string command = body.command;
        const std::shared_ptr<CSTcpMsg> msg = CSTcpMsgProc::MapBody(std::move(body));
        if (!msg || !msg->Rsp) {
            continue;
        }
        handle(command, msg);
    }
}

/// Fires the connection's own event of `command` (which must have one) around `msg`.
inline void FireEvent(std::string_view command, const std::shared_ptr<CSTcpMsg>& msg) {
    const MsgEventRow* row = FindMsgEventRow(command);
    Check(row != nullptr, "a command of the target fires no event");
    row->fire(EventSender(nullptr), msg);
}

}  // namespace wendle::fuzz
