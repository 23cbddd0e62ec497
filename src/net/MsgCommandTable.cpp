// Look-ups over the generated command rows, indexed once on first use.
#include "net/MsgCommandTable.h"

#include <unordered_map>

namespace wendle {
namespace {

struct Index {
    std::unordered_map<std::string_view, const MsgCommandRow*> byCommand;
    std::unordered_map<std::string_view, const MsgCommandRow*> byRequest;
    std::unordered_map<std::string_view, const MsgCommandRow*> byResponse;  // the first row naming the class
};

const Index& TheIndex() {
    static const Index index = [] {
        Index i;
        for (const MsgCommandRow& row : MsgCommandRows()) {
            i.byCommand.emplace(row.command, &row);
            if (!row.requestClass.empty()) {
                i.byRequest.emplace(row.requestClass, &row);
            }
            if (!row.responseClass.empty()) {
                i.byResponse.emplace(row.responseClass, &row);
            }
        }
        return i;
    }();
    return index;
}

const MsgCommandRow* Lookup(const std::unordered_map<std::string_view, const MsgCommandRow*>& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

const MsgCommandRow* FindCommandRow(std::string_view command) { return Lookup(TheIndex().byCommand, command); }
const MsgCommandRow* FindRequestRow(std::string_view requestClass) { return Lookup(TheIndex().byRequest, requestClass); }
const MsgCommandRow* FindResponseRow(std::string_view responseClass) {
    return Lookup(TheIndex().byResponse, responseClass);
}

}  // namespace wendle
