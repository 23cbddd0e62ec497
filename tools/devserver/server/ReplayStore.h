// The local server's replay store: the input logs that battle leaves carry, checked and written as
// replay files under the file endpoint's folder, and the battle-log list that points at them.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver {

/// The folder under the file endpoint's root that the replays are written to and served from.
inline constexpr std::string_view kReplayFolder = "replay";

/// Reads the input log a leave carries: Base64 (standard alphabet) of UTF-8 JSON text, an object
/// of version "1.1" whose input lists hold objects with integer frame counts from 0 that never
/// decrease along a list. The log's JSON, or why it is refused.
[[nodiscard]] eng::Result<eng::json::JsonTree> CheckBattleLog(std::string_view data);

/// One replay the store has written.
struct StoredReplay {
    std::string id;           ///< made by the store, never taken from a client
    std::string path;         ///< its request path on the file endpoint: "/replay/ID.json"
    int32_t battleGroup = 0;  ///< the log's mode
    int64_t attackerId = 0;   ///< the kept attacker's player id
    int64_t defenderId = 0;   ///< the kept defender's player id
    int64_t winner = 0;       ///< the settlement's winner
    int32_t star = 0;         ///< the settlement's stars
    int64_t createdAt = 0;    ///< the server's seconds when it was stored
};

/// Keeps the players of the last battle entered, writes a replay of each log it is handed and
/// lists them. Any thread; it removes the files it wrote when it goes.
class ReplayStore {
public:
    ReplayStore() = default;
    ~ReplayStore();
    ReplayStore(const ReplayStore&) = delete;
    ReplayStore& operator=(const ReplayStore&) = delete;

    /// Where the replays go: the file endpoint's folder `root` (the "replay" folder under it is
    /// made when missing) and the endpoint's address, "http://HOST:PORT", the list points into.
    void SetFiles(std::string root, std::string baseUrl);
    /// Whether a folder was given.
    [[nodiscard]] bool HasFiles() const;

    /// Keeps "attacker" and "defender" of the "data" of an enter reply's JSON text; a reply
    /// without both keeps nothing and leaves the players kept before.
    void KeepEnterReply(std::string_view replyJson);

    /// Writes {battleGroup, attacker, defenser, result, data} for the checked log `log` (its text
    /// `data`) with the settlement `result` (an empty object when null) as "replay/ID.json"
    /// (written whole, then renamed into place). The replay, or why it was not written (no
    /// folder, no players kept, the file system).
    [[nodiscard]] eng::Result<StoredReplay> Store(const eng::json::JsonTree& log, std::string_view data,
                                                  const eng::json::JsonTree::Value* result, int64_t now);

    /// The "data" of a "game.getBattleLogHandler" reply: {"battle_logs": [...]}, the replays of
    /// `group`, newest first, each with its "replayUrl" on the file endpoint.
    [[nodiscard]] eng::json::JsonTree BattleLogs(int32_t group) const;

    /// Every replay written so far, oldest first.
    [[nodiscard]] std::vector<StoredReplay> Stored() const;

private:
    mutable std::mutex mutex_;
    std::string root_;
    std::string baseUrl_;
    std::optional<eng::json::JsonTree> attacker_;
    std::optional<eng::json::JsonTree> defender_;
    std::vector<StoredReplay> stored_;
};

}  // namespace wendle::devserver
