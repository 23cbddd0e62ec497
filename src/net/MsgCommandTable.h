// The command tables of the game server: request class -> command, command -> response class.
#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace wendle {

class CSTcpMsgReq;
class CSTcpMsgRsp;

/// One command with the classes bound to it. The rows are generated from the command schema;
/// a class that is named but not declared in any schema yet has no factory.
struct MsgCommandRow {
    std::string_view command;        ///< the command text, e.g. "game.useProp"
    std::string_view requestClass;   ///< simple name of the request class; empty for pushes
    std::string_view responseClass;  ///< simple name of the response class; empty when replies are dropped
    std::shared_ptr<CSTcpMsgReq> (*makeRequest)();   ///< new request record; null when the class is not built
    std::shared_ptr<CSTcpMsgRsp> (*makeResponse)();  ///< new response record; null when the class is not built
};

/// Every row, in table order (generated).
[[nodiscard]] std::span<const MsgCommandRow> MsgCommandRows();

/// The row of a command; null when the command is unknown.
[[nodiscard]] const MsgCommandRow* FindCommandRow(std::string_view command);
/// The row whose request class has this simple name; null when the class has no row.
[[nodiscard]] const MsgCommandRow* FindRequestRow(std::string_view requestClass);
/// A row whose response class has this simple name; null when no row names it.
[[nodiscard]] const MsgCommandRow* FindResponseRow(std::string_view responseClass);

}  // namespace wendle
