// Request records: command look-up by class name and the JSON body.
#include "net/CSTcpMsgReq.h"

#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "net/MsgCommandTable.h"

namespace wendle {

std::string_view CSTcpMsgReq::CommandOf(std::string_view className) {
    const MsgCommandRow* row = FindRequestRow(className);
    return row ? row->command : std::string_view();
}

std::string_view CSTcpMsgReq::GetCommand() const { return CommandOf(GetSchema().name); }

std::span<const uint8_t> CSTcpMsgReq::GetCommandByte() const {
    // Commands are UTF-8 text in the table's static storage: their bytes need no encoding step.
    const std::string_view command = GetCommand();
    return {reinterpret_cast<const uint8_t*>(command.data()), command.size()};
}

std::string CSTcpMsgReq::ToJson() const {
    std::string out;
    // Field offsets are relative to the object's own class, which the schema describes.
    if (eng::Status written = eng::json::WriteRecord(GetSchema(), dynamic_cast<const void*>(this), out); !written) {
        eng::Logger::Write(eng::LogType::Error, "CSTcpMsgReq.ToJson: " + written.error());
    }
    return out;
}

std::vector<uint8_t> CSTcpMsgReq::ToBinary() const {
    const std::string json = ToJson();
    return {json.begin(), json.end()};
}

}  // namespace wendle
