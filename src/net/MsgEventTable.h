// The server-message event table of the connection: command -> the event fired after its reply, push or failure.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "events/MessageEvent.h"
#include "net/fwd.h"

namespace wendle {

/// One command with its server-message event. Commands outside the table fire nothing.
struct MsgEventRow {
    std::string_view command;          ///< the command text, e.g. "game.heartbeat"
    std::string_view eventName;        ///< the event record's name, e.g. "MsgEventHeartBeat"
    MessageEventFirer<CSTcpMsg> fire;  ///< builds the record around the envelope and fires it
};

/// Every row (129 commands, 128 event records: "game.getRank" and "union.getRank" share one),
/// generated from the event column of the command schema.
[[nodiscard]] std::span<const MsgEventRow> MsgEventRows();
/// The row of a command; null when the command fires no event.
[[nodiscard]] const MsgEventRow* FindMsgEventRow(std::string_view command);

}  // namespace wendle
