// The battle-share card of a chat message worked out from the message's arguments, without any widget.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResultFwd.h"

namespace wendle {

/// What the card shows for a shared battle report.
struct ChatShareCardView {
    static constexpr int kStarCount = 3;  ///< star objects on the card

    std::string typeKey;      ///< "battle_video_attck" for an attack, "battle_video_fefence" (sic) for a defence
    std::string playerName;   ///< "[S" + server + "]" + name
    bool unionShown = false;  ///< the alliance badge and name are shown
    std::string unionIcon;    ///< "u_f" + badge number
    std::string unionName;    ///< the alliance name
    std::string damage;       ///< twelve spaces + damage + "%"
    int32_t stars = 0;        ///< stars shown, 0 to 3
    std::string reward;       ///< four spaces + reward text
    bool canReview = false;   ///< a replay path is there (9 arguments or more)
    std::string replayPath;   ///< the replay path, empty without one
};

/// The card's parse of its arguments: refused (the card hidden) with fewer than 8 arguments, or when argument 0, 3
/// or 6 is not a decimal integer that fits 32 bits.
class ChatShareCard {
public:
    static constexpr size_t kMinArgs = 8;     ///< arguments the card needs
    static constexpr size_t kReplayArgs = 9;  ///< arguments with a replay path

    [[nodiscard]] static eng::Result<ChatShareCardView> Parse(const std::vector<std::string>& args);
    /// A decimal integer (an optional '-' and digits only) that fits 32 bits; none otherwise.
    [[nodiscard]] static std::optional<int32_t> ParseInt(std::string_view s);
    /// The local time of `sendTime` (seconds since 1970 UTC) as "H:mm:ss".
    [[nodiscard]] static std::string TimeText(int64_t sendTime);
};

}  // namespace wendle
