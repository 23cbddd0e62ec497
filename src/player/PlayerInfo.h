// A player as the client models it: the account and the player's state from the login.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

struct CJsonAccount;
struct CJsonPlayedInfo;
struct CJsonPlayer;

/// The own player's model: the account of the login reply and, for a player allowed in, the
/// player's whole state.
class PlayerInfo {
public:
    std::shared_ptr<CJsonAccount> AccountData;  ///< the account; null before login
    std::shared_ptr<CJsonPlayer> PlayerData;    ///< the player's state; null before login or when refused

    /// The account's character on the server `serverId`, or null.
    [[nodiscard]] std::shared_ptr<CJsonPlayedInfo> GetPlayedInfo(int32_t serverId) const;
    /// True while the character of the current server has a block expiry after the estimated
    /// server time (sic).
    [[nodiscard]] bool IsBaned() const;
    /// True when the character of the current server has a deregistration time above 0.
    [[nodiscard]] bool IsUnregister() const;
    /// The player's id; 0 before login.
    [[nodiscard]] int64_t PlayerId() const;
};

}  // namespace wendle
