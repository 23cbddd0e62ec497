// The claim and purchase requests every battle pass sends, and what their replies show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/items/JCItemData.gen.h"

namespace wendle {

class CSTcpMsg;

/// The two pass requests. Each is sent once at a time (a second one while the first waits is
/// dropped), times out after 5 s and holds the screen lock of its command until its reply.
class PassRequests {
public:
    static constexpr const char* kPurchase = "game.purchaseBattlePass";     ///< command and lock key
    static constexpr const char* kClaim = "game.receiveBattlePassRewards";  ///< command and lock key
    static constexpr float kLockSeconds = 5;

    /// Buys sell row `id`; `reply` gets the answer (null after a time-out).
    static void SendPurchase(int32_t id, std::function<void(const std::shared_ptr<CSTcpMsg>&)> reply);
    /// Claims `RewardLevel` of tier position `PassLevel` of pass `Passtype` (0 and 0: every
    /// claimable reward); `reply` gets the answer (null after a time-out).
    static void SendClaim(int32_t Passtype, int32_t PassLevel, int32_t RewardLevel,
                          std::function<void(const std::shared_ptr<CSTcpMsg>&)> reply);
    /// The purchase reply: frees the lock; on success the floating message.
    static void OnPurchaseReply(const std::shared_ptr<CSTcpMsg>& msg);
    /// The claim reply: frees the lock; on success the rewards the caller expects (when any) and
    /// the floating message; a failure is only logged with its code.
    static void OnClaimReply(const std::shared_ptr<CSTcpMsg>& msg, const std::vector<JCItemData>& awards);
};

}  // namespace wendle
