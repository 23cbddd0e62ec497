// The per-key cool-down.
#include "util/time/OperateCD.h"

#include <unordered_map>

#include "engine/core/GlobalState.h"
#include "util/time/GameTimer.h"

namespace wendle {
namespace {

// Keeps one timestamp per key in global state and accepts an action only when the key has no
// record or its record is old enough.
struct OperateState {
    std::unordered_map<std::string, int64_t> timeDic;  // key -> real time of its last accepted action, ms
};

std::unordered_map<std::string, int64_t>& TimeDic() { return eng::Global<OperateState>().timeDic; }

}  // namespace

bool OperateCD::IsOperate(const std::string& key, int64_t time) {
    const int64_t now = GameTimer::mtime();
    auto& dic = TimeDic();
    auto it = dic.find(key);
    if (it == dic.end()) {
        dic.emplace(key, now);
        return true;
    }
    // A refused call leaves the record alone, so repeated tries do not prolong the wait: accepted
    // at 1000, refused at 1400, accepted at 1500.
    if (now - it->second >= time) {
        it->second = now;
        return true;
    }
    return false;
}

void OperateCD::SetOperate(const std::string& key) { TimeDic()[key] = GameTimer::mtime(); }

bool OperateCD::RemoveOperate(const std::string& key) { return TimeDic().erase(key) > 0; }

}  // namespace wendle
