// Response records: made by command through the command table and filled by the record mapper.
#include "net/CSTcpMsgRsp.h"

#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "net/MsgCommandTable.h"

namespace wendle {

void CSTcpMsgRsp::WipeOrginJson() {
    // Through a volatile pointer, so the stores are not dropped as dead.
    volatile char* p = orginJson_.data();
    for (size_t i = 0; i < orginJson_.size(); ++i) {
        p[i] = '\0';
    }
    orginJson_.clear();
}

std::string_view CSTcpMsgRsp::ResponseClassOf(std::string_view command) {
    const MsgCommandRow* row = FindCommandRow(command);
    return row ? row->responseClass : std::string_view();
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::Make(std::string_view className) {
    // Only classes declared in a schema are built, through the generated rows: a class that
    // merely carries a row's name elsewhere can never stand in for the declared one.
    if (const MsgCommandRow* row = FindResponseRow(className); row && row->makeResponse) {
        return row->makeResponse();
    }
    return nullptr;
}

struct CSTcpMsgRsp::Received {
    eng::json::ReadLimits limits;  ///< what the body may grow into
    std::string failure;           ///< why it did not map; empty when it did
};

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::MakeFilled(std::string_view className, std::string&& json,
                                                     Received* received) {
    std::shared_ptr<CSTcpMsgRsp> record = Make(className);
    if (!record) {
        eng::Logger::Write(eng::LogType::Error,
                           "CSTcpMsgRsp: response class " + std::string(className) + " does not resolve");
        return nullptr;
    }
    record->orginJson_ = std::move(json);
    const std::string& text = record->orginJson_;
    const eng::json::RecordInfo& info = record->GetSchema();
    void* self = dynamic_cast<void*>(record.get());
    eng::json::ReadOptions options;
    options.padded = text.capacity() - text.size() >= eng::json::kReadPadding;
    // A reply's records are made together: a login reply has tens of thousands of them.
    options.storage = eng::json::RecordStorage::Together;
    if (received) {
        options.limits = received->limits;
        options.checkInteger = "code";
    }
    // Members of an unexpected form are logged by the mapper and keep their defaults; only
    // text that is no JSON object (or that grows past the bounds) loses the reply.
    const auto read = eng::json::ReadRecord(text, info, self, options);
    if (!read) {
        if (received) {
            received->failure = read.error();
        } else {
            eng::Logger::Write(eng::LogType::Error, "CSTcpMsgRsp: reply does not map: " + read.error());
        }
        return nullptr;
    }
    record->mappedBytes_ = read->bytes;
    record->codeProblem_ = read->integerCheck;
    return record;
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::MakeErrorReply(std::string_view command) {
    const MsgCommandRow* row = FindCommandRow(command);
    if (!row || row->responseClass.empty()) {
        return nullptr;
    }
    std::shared_ptr<CSTcpMsgRsp> record = Make(row->responseClass);
    if (!record) {
        return nullptr;
    }
    record->command_ = row->command;
    record->code = ErrorReplyCode;
    record->errorReply_ = true;
    return record;
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::CreateReceived(std::string_view command, std::string&& json,
                                                         const eng::json::ReadLimits& limits) {
    const MsgCommandRow* row = FindCommandRow(command);
    if (!row || row->responseClass.empty()) {
        return nullptr;
    }
    Received received{limits, {}};
    std::shared_ptr<CSTcpMsgRsp> record = MakeFilled(row->responseClass, std::move(json), &received);
    if (!record) {
        if (received.failure.empty()) {
            return nullptr;  // the class does not resolve (logged)
        }
        // The command comes from the command table, the reason from the mapper: neither is the peer's text.
        eng::Logger::Write(eng::LogType::Error, "CSTcpMsgRsp: a received " + std::string(row->command) +
                                                    " does not map (" + received.failure +
                                                    "); an error reply stands in for it");
        return MakeErrorReply(row->command);
    }
    record->command_ = row->command;
    return record;
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::CreateByType(std::string_view json, std::string_view className) {
    return MakeFilled(className, std::string(json));
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::Create(std::string_view command, std::string_view json) {
    return CreateFromText(command, std::string(json));
}

std::shared_ptr<CSTcpMsgRsp> CSTcpMsgRsp::CreateFromText(std::string_view command, std::string&& json) {
    const MsgCommandRow* row = FindCommandRow(command);
    if (!row || row->responseClass.empty()) {
        return nullptr;
    }
    std::shared_ptr<CSTcpMsgRsp> record = MakeFilled(row->responseClass, std::move(json));
    if (record) {
        record->command_ = row->command;
    }
    return record;
}

}  // namespace wendle
