// Base of every request record sent to the game server.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace wendle {

/// Base of the request records: the sequence number, the command bound to the record's class
/// (by its simple name, in the command table) and the JSON body. Its mapped members are
/// declared in the message-base schema.
class CSTcpMsgReq {
public:
    uint64_t MsgSeqNum = 0;  ///< assigned by the connection when the request is queued; written as "MsgSeqNum"

    CSTcpMsgReq() = default;
    CSTcpMsgReq(const CSTcpMsgReq&) = default;
    CSTcpMsgReq& operator=(const CSTcpMsgReq&) = default;
    CSTcpMsgReq(CSTcpMsgReq&&) = default;
    CSTcpMsgReq& operator=(CSTcpMsgReq&&) = default;
    virtual ~CSTcpMsgReq() = default;

    /// A new request record of class T with its constructor values.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Create() {
        static_assert(std::is_base_of_v<CSTcpMsgReq, T>, "T must be a request record");
        return std::make_shared<T>();
    }

    /// The command bound to this record's class; empty when the class has no row.
    [[nodiscard]] std::string_view GetCommand() const;
    /// The UTF-8 bytes of GetCommand(); they live as long as the process.
    [[nodiscard]] std::span<const uint8_t> GetCommandByte() const;
    /// The record as JSON (every mapped member, bases first); empty when it cannot be written.
    [[nodiscard]] std::string ToJson() const;
    /// The bytes of ToJson(); empty when that is empty.
    [[nodiscard]] std::vector<uint8_t> ToBinary() const;

    /// The field table of this class (generated from the schema).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class.
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

    /// The command bound to a request class's simple name; empty when it has no row.
    [[nodiscard]] static std::string_view CommandOf(std::string_view className);
};

}  // namespace wendle
