// What both mounting-slot managers share: the locked send, the reply checks, the finish reply's
// messages and the look-ups over their slot maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class CSTcpMsgReq;

namespace slot_detail {

/// Locks the screen under the command for 5 s, then sends (no repeat while one waits, with a
/// time-out, errors left to the reply).
void SendLocked(std::string_view command, std::shared_ptr<CSTcpMsgReq> req, CSTcpMsg::Callback callback);
/// Releases the command's lock; false (logged) for a missing message or response.
[[nodiscard]] bool ReleaseAndCheck(std::string_view owner, std::string_view command,
                                   const std::shared_ptr<CSTcpMsg>& msg);
/// Logs a start or cancel reply: its failure code, or the building it was for.
void LogBuildingReply(std::string_view owner, std::string_view command, int32_t code, int64_t buildingId);
/// Logs a failed finish reply.
void LogFailure(std::string_view owner, std::string_view command, int32_t code);
/// The finish reply's messages: the speed-up one only when items were spent, then the done one.
void ShowFinishMessages(bool usedItems);
/// Whether a request of the command still waits for its reply; the connection drops another
/// one sent meanwhile.
[[nodiscard]] bool IsWaiting(std::string_view command);
/// Whether a finish request spends items.
[[nodiscard]] inline bool SpendsItems(const eng::OrderedMap<int64_t, int32_t>* items) {
    return items && !items->empty();
}
/// Logs a request refused for a zero id; true when refused.
[[nodiscard]] bool RefusedForZero(std::string_view owner, std::string_view command, int64_t a, int64_t b = 1);

/// The slot mounted on the building, or null.
template <typename Map>
[[nodiscard]] typename Map::value_type::second_type FindByBuilding(const Map& slots, int64_t buildingId) {
    for (const auto& [id, slot] : slots) {
        if (slot->BuildingId() == buildingId) {
            return slot;
        }
    }
    return nullptr;
}

/// Refills `queue` with the slots whose install still runs, in the map's order.
template <typename Map>
const std::vector<typename Map::value_type::second_type>& CollectReplacing(
    const Map& slots, std::vector<typename Map::value_type::second_type>& queue) {
    queue.clear();
    for (const auto& [id, slot] : slots) {
        if (slot->IsReplacing()) {
            queue.push_back(slot);
        }
    }
    return queue;
}

/// The install queue's free places (never below 0), copying the running ones to `buQue` if given.
template <typename List>
[[nodiscard]] int32_t FreeQueueCount(int32_t maxCount, const List& running, List* buQue) {
    if (buQue) {
        *buQue = running;
    }
    const int64_t free = int64_t{maxCount} - static_cast<int64_t>(running.size());
    return free > 0 ? static_cast<int32_t>(free) : 0;
}

}  // namespace slot_detail
}  // namespace wendle
