// What both mounting-slot managers share: the locked send, the reply checks, the finish reply's
// messages and the look-ups over their slot maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgReq.h"

namespace wendle {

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

/// Sends a start or cancel request under the screen lock and logs its reply `Rsp` (its failure code or the
/// building it was for). `owner` and `command` name constants that outlive the reply.
template <class Rsp>
void SendBuildingRequest(std::string_view owner, std::string_view command, std::shared_ptr<CSTcpMsgReq> req) {
    SendLocked(command, std::move(req), [owner, command](const std::shared_ptr<CSTcpMsg>& msg) {
        if (ReleaseAndCheck(owner, command, msg)) {
            if (auto rsp = msg->RspAs<Rsp>()) {
                LogBuildingReply(owner, command, rsp->code, rsp->data ? rsp->data->buildingId : 0);
            }
        }
    });
}

/// A finish request `Req` carrying the speed-up `items` (may be none) and, with `useCredits`, the rest paid in
/// credits. `usedItems` is set for the reply unless an earlier finish still waits: the connection drops this one
/// then, and the waiting one's reply must still tell whether items were spent.
template <class Req>
[[nodiscard]] std::shared_ptr<Req> FinishRequest(std::string_view command,
                                                 const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits,
                                                 bool& usedItems) {
    if (!IsWaiting(command)) {
        usedItems = SpendsItems(items);
    }
    auto req = CSTcpMsgReq::Create<Req>();
    if (items) {
        req->items = *items;
    }
    req->immediatelyCompleted = useCredits;
    return req;
}

/// The finish reply `Rsp` of `msg` when it succeeded, its messages shown; null (logged) otherwise, and for another
/// command's reply.
template <class Rsp>
[[nodiscard]] std::shared_ptr<Rsp> FinishReply(std::string_view owner, std::string_view command,
                                               const std::shared_ptr<CSTcpMsg>& msg, bool usedItems) {
    if (!ReleaseAndCheck(owner, command, msg)) {
        return nullptr;
    }
    auto rsp = msg->RspAs<Rsp>();
    if (!rsp) {
        return nullptr;
    }
    if (rsp->code != 0) {
        LogFailure(owner, command, rsp->code);
        return nullptr;
    }
    ShowFinishMessages(usedItems);
    return rsp;
}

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
