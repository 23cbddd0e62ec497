// Fuzz target: every reply and push record class of the command table, as a received body is
// mapped. The first two bytes pick the class (by command row, each class once), the rest is the
// body's JSON. A record that maps (no error reply) is written out, and that text maps onto a fresh
// record of the class that is written out to the very same text.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/ReadLimits.h"
#include "engine/json/RecordMapper.h"
#include "net/CSTcpMsgRsp.h"
#include "net/MsgCommandTable.h"
#include "support/FuzzSupport.h"

using namespace wendle;

namespace {

// One command per response class that the table can make, in table order.
const std::vector<std::string_view>& Commands() {
    static const std::vector<std::string_view> commands = [] {
        std::vector<std::string_view> out;
        std::set<std::string_view> classes;
        for (const MsgCommandRow& row : MsgCommandRows()) {
            if (row.makeResponse && classes.insert(row.responseClass).second) {
                out.push_back(row.command);
            }
        }
        return out;
    }();
    return commands;
}

// The record of `command` mapped from `json` as a received body is, written out; nothing when the
// body gives an error reply or the record cannot be written (a value JSON cannot hold).
std::optional<std::string> Mapped(std::string_view command, std::string_view json) {
    std::shared_ptr<CSTcpMsgRsp> rsp = CSTcpMsgRsp::CreateReceived(command, std::string(json), eng::json::ReadLimits{});
    fuzz::Check(rsp != nullptr, "a command with a response class always gives a record");
    if (rsp->IsErrorReply()) {
        return std::nullopt;
    }
    fuzz::Check(rsp->Command() == command, "the record knows its command");
    std::string out;
    if (!eng::json::WriteRecord(rsp->GetSchema(), dynamic_cast<const void*>(rsp.get()), out)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::Check(!Commands().empty(), "the command table names its reply classes");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::vector<std::string_view>& commands = Commands();
    const std::string_view command = commands[(size_t{data[0]} << 8 | data[1]) % commands.size()];
    const std::string_view json(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::optional<std::string> first = Mapped(command, json);
    if (!first) {
        return 0;
    }
    const std::optional<std::string> again = Mapped(command, *first);
    fuzz::Check(again.has_value(), "a written record maps again");
    fuzz::Check(*again == *first, "a written record maps to the same record");
    return 0;
}
