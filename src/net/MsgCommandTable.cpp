// Look-ups over the generated command rows, indexed once on first use, and the rows put in front of them.
#include "net/MsgCommandTable.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace wendle {

struct ScopedCommandRows::Index {
    using Map = std::unordered_map<std::string_view, const MsgCommandRow*>;
    Map byCommand;
    Map byRequest;
    Map byResponse;  // the first row naming the class

    explicit Index(std::span<const MsgCommandRow> rows) {
        for (const MsgCommandRow& row : rows) {
            byCommand.emplace(row.command, &row);
            if (!row.requestClass.empty()) {
                byRequest.emplace(row.requestClass, &row);
            }
            if (!row.responseClass.empty()) {
                byResponse.emplace(row.responseClass, &row);
            }
        }
    }
};

namespace {

using Index = ScopedCommandRows::Index;

const Index& GameIndex() {
    static const Index index(MsgCommandRows());
    return index;
}

// The live sets put in front of the game's rows, oldest first.
std::vector<const Index*>& InFront() {
    static std::vector<const Index*> sets;
    return sets;
}

const MsgCommandRow* Lookup(Index::Map Index::*map, std::string_view key) {
    auto find = [&](const Index& index) -> const MsgCommandRow* {
        auto it = (index.*map).find(key);
        return it == (index.*map).end() ? nullptr : it->second;
    };
    const auto& sets = InFront();
    for (auto it = sets.rbegin(); it != sets.rend(); ++it) {
        if (const MsgCommandRow* row = find(**it)) {
            return row;
        }
    }
    return find(GameIndex());
}

}  // namespace

ScopedCommandRows::ScopedCommandRows(std::span<const MsgCommandRow> rows) : index_(std::make_unique<Index>(rows)) {
    InFront().push_back(index_.get());
}

ScopedCommandRows::~ScopedCommandRows() { std::erase(InFront(), index_.get()); }

const MsgCommandRow* FindCommandRow(std::string_view command) { return Lookup(&Index::byCommand, command); }
const MsgCommandRow* FindRequestRow(std::string_view requestClass) { return Lookup(&Index::byRequest, requestClass); }
const MsgCommandRow* FindResponseRow(std::string_view responseClass) {
    return Lookup(&Index::byResponse, responseClass);
}

}  // namespace wendle
