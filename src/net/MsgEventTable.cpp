// Look-up over the generated server-message event rows, sorted once on first use.
#include "net/MsgEventTable.h"

#include <algorithm>
#include <vector>

namespace wendle {
namespace {

// The rows sorted by command, for binary search; built once.
const std::vector<const MsgEventRow*>& Sorted() {
    static const auto sorted = [] {
        std::vector<const MsgEventRow*> s;
        for (const MsgEventRow& row : MsgEventRows()) {
            s.push_back(&row);
        }
        std::sort(s.begin(), s.end(),
                  [](const MsgEventRow* a, const MsgEventRow* b) { return a->command < b->command; });
        return s;
    }();
    return sorted;
}

}  // namespace

const MsgEventRow* FindMsgEventRow(std::string_view command) {
    const auto& sorted = Sorted();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), command,
                               [](const MsgEventRow* row, std::string_view c) { return row->command < c; });
    return it != sorted.end() && (*it)->command == command ? *it : nullptr;
}

}  // namespace wendle
