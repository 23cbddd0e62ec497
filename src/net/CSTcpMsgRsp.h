// Base of every response and push record received from the game server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"
#include "engine/json/ReadLimits.h"

namespace wendle {

/// Base of the response and push records: the result code, the frame's sequence number and
/// command, and the JSON text the record was built from. Records are made from a command and
/// its JSON through the command table. Its mapped members are declared in the message-base schema.
class CSTcpMsgRsp {
public:
    /// The code of an error reply: what the client puts in place of a reply it could not read.
    static constexpr int32_t ErrorReplyCode = -1;

    int32_t code = 0;         ///< result code; 0 is success (see MsgCode)
    int64_t expire_time = 0;  ///< a time in seconds that some results carry
    uint64_t MsgSeqNum = 0;   ///< set from the frame header; echoes the request's number in a reply

    CSTcpMsgRsp() = default;
    CSTcpMsgRsp(const CSTcpMsgRsp&) = default;
    CSTcpMsgRsp& operator=(const CSTcpMsgRsp&) = default;
    CSTcpMsgRsp(CSTcpMsgRsp&&) = default;
    CSTcpMsgRsp& operator=(CSTcpMsgRsp&&) = default;
    virtual ~CSTcpMsgRsp() = default;

    /// The JSON text the record was built from.
    [[nodiscard]] const std::string& OrginJson() const { return orginJson_; }
    /// Overwrites the JSON text the record was built from and empties it: for a reply that
    /// carried a secret, once the secret is in use.
    void WipeOrginJson();
    /// The frame's command; empty for a record made by class name.
    [[nodiscard]] std::string_view Command() const { return command_; }
    /// True for an error reply: made by the client (code ErrorReplyCode, constructor values)
    /// in place of a received reply that could not be read.
    [[nodiscard]] bool IsErrorReply() const { return errorReply_; }
    /// For a received record, why its text held no result code: "code is missing", "code is
    /// not an integer" (null, a text, a fraction, a list, ...) or "code is out of range"; empty
    /// when it held one (and for records made otherwise).
    [[nodiscard]] const std::string& CodeProblem() const { return codeProblem_; }
    /// Bytes the record's mapping made, as eng::json::ReadLimits::maxBytes counts them; 0 for a
    /// record made otherwise.
    [[nodiscard]] size_t MappedBytes() const { return mappedBytes_; }

    /// The record of a command's response class filled from `json`; null when the command has
    /// no response class, the class does not resolve or the JSON is no object (the last two
    /// are logged with the class name, never the text). A member of an unexpected form keeps
    /// its default with a warning; the rest of the record is read.
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> Create(std::string_view command, std::string_view json);
    /// As Create, keeping `json` itself as OrginJson (no copy). Text with kReadPadding spare
    /// capacity is mapped in place.
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> CreateFromText(std::string_view command, std::string&& json);
    /// The record of a received frame's body: as CreateFromText, within `limits`, with the code
    /// checked (CodeProblem). A text that does not map (no JSON, no object, nested too deep, a
    /// number no type holds, past a bound) gives an error reply of the command's class instead,
    /// logged with the reason. Null only for a command without a response class.
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> CreateReceived(std::string_view command, std::string&& json,
                                                                     const eng::json::ReadLimits& limits);
    /// An error reply of the command's response class (IsErrorReply); null for a command without one.
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> MakeErrorReply(std::string_view command);
    /// A record of the response class named `className` filled from `json`; null on failure (logged).
    [[nodiscard]] static std::shared_ptr<CSTcpMsgRsp> CreateByType(std::string_view json, std::string_view className);
    /// The response class bound to a command; empty when it has none.
    [[nodiscard]] static std::string_view ResponseClassOf(std::string_view command);

    /// The field table of this class (generated from the schema).
    [[nodiscard]] static const eng::json::RecordInfo& Schema();
    /// The field table of the object's own class.
    [[nodiscard]] virtual const eng::json::RecordInfo& GetSchema() const;

private:
    struct Received;  // how a received body is read

    static std::shared_ptr<CSTcpMsgRsp> Make(std::string_view className);
    /// A record of `className` mapped from `json`, kept as its OrginJson; null (logged) when
    /// the class does not resolve or the text does not map. With `received`, the text is read
    /// within its limits with the code checked, and what does not map is said there instead of logged.
    static std::shared_ptr<CSTcpMsgRsp> MakeFilled(std::string_view className, std::string&& json,
                                                   Received* received = nullptr);

    std::string orginJson_;     ///< the text the record was mapped from
    std::string_view command_;  ///< the command, in the command table's static storage
    std::string codeProblem_;   ///< see CodeProblem
    size_t mappedBytes_ = 0;    ///< see MappedBytes
    bool errorReply_ = false;   ///< see IsErrorReply
};

}  // namespace wendle
