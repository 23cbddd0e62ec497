// The command tables of the game server: request class -> command, command -> response class.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "net/fwd.h"

namespace wendle {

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

/// While it lives, the look-ups above consult `rows` before the game's rows: a command, a
/// request class or a response class found there is taken from there. Tests and benchmarks
/// bind their own record classes to commands this way (a table generated from their own
/// schema) instead of borrowing the game's class names. The newest live set is consulted
/// first. Main thread only, like the connection.
class ScopedCommandRows {
public:
    explicit ScopedCommandRows(std::span<const MsgCommandRow> rows);
    ~ScopedCommandRows();
    ScopedCommandRows(const ScopedCommandRows&) = delete;
    ScopedCommandRows& operator=(const ScopedCommandRows&) = delete;

    struct Index;  ///< rows by command and by class name (defined where the look-ups are)

private:
    std::unique_ptr<Index> index_;  ///< look-ups over the rows
};

}  // namespace wendle
