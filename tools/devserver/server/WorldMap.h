// The local server's seeded synthetic world map: cities, resource points, creeps, system cities,
// players, alliances and marches, answering the zone and own-state requests from them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "devserver/server/Scenario.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver {

/// One march of the world; its times are seconds relative to the answer's server time.
struct WorldLine {
    int64_t id = 0;
    int32_t type = 0;
    int64_t source = 0;
    int64_t target = 0;
    int32_t start = 0;
    int32_t end = 0;
    int64_t startOffset = 0;
    int64_t arrivalOffset = 0;
    bool isGoHome = false;
    int32_t battleState = 0;
};

/// One player of the world.
struct WorldPlayer {
    int64_t playerId = 0;
    std::string name;
    int64_t unionId = 0;
};

/// The world a scenario's "world" member describes, the same for the same seed and profile.
/// Bodies are kept gzipped per request and server second, so a client that asks for the same
/// zone again costs no new body. Safe to use from any thread.
class WorldMap {
public:
    static constexpr int32_t kSide = 500;

    /// The world of `script` around the own player's city at `ownPos` (a server position).
    WorldMap(const WorldScript& script, int64_t ownPlayerId, int32_t ownPos);

    /// Whether the world answers `command` ("game.slgLoadZoneMap", "game.slgState", "game.slgSearch",
    /// "game.slgMiniMap").
    [[nodiscard]] static bool Answers(std::string_view command);
    /// The gzipped reply body (code 0) of `command` for the request body at server time `now`.
    [[nodiscard]] std::shared_ptr<const std::vector<uint8_t>> Reply(std::string_view command,
                                                                    const eng::json::JsonTree::Value* request,
                                                                    int64_t now);
    /// The same body as JSON text, built afresh.
    [[nodiscard]] std::string ReplyJson(std::string_view command, const eng::json::JsonTree::Value* request,
                                        int64_t now) const;

    [[nodiscard]] const std::vector<WorldUnit>& Units() const { return units_; }
    [[nodiscard]] const std::vector<WorldLine>& Lines() const { return lines_; }
    [[nodiscard]] const std::vector<WorldPlayer>& Players() const { return players_; }
    [[nodiscard]] int64_t OwnPlayerId() const { return ownId_; }
    [[nodiscard]] int32_t OwnPos() const { return ownPos_; }

    /// Reads the own player and city of a scenario's "player": "player_id" and the "SLG_Point"
    /// time variable; 1 and the map's centre when absent.
    [[nodiscard]] static std::pair<int64_t, int32_t> OwnOf(const eng::json::JsonTree& player);

private:
    /// A zone rectangle: x0, y0, x1, y1, corners included.
    using Rect = std::tuple<int32_t, int32_t, int32_t, int32_t>;

    [[nodiscard]] std::string ZoneJson(const std::vector<Rect>& zones, int32_t dataType, int64_t now) const;
    [[nodiscard]] std::string StateJson(int64_t now) const;
    /// The positions of the objects a search of kind `type` finds at level `lev`.
    [[nodiscard]] std::string SearchJson(int32_t type, int32_t lev) const;
    /// The mini-map layer `type`.
    [[nodiscard]] std::string MiniMapJson(int32_t type) const;
    [[nodiscard]] static std::vector<Rect> ZonesOf(const eng::json::JsonTree::Value* request);
    /// The request's integer member `key`; 0 when it has none.
    [[nodiscard]] static int32_t IntOf(const eng::json::JsonTree::Value* request, const char* key);

    int64_t ownId_ = 0;
    int64_t ownUnionId_ = 0;
    int32_t passedMonsterLevel_ = 0;
    int32_t ownPos_ = 0;
    std::vector<WorldUnit> units_;
    std::vector<WorldLine> lines_;
    std::vector<WorldPlayer> players_;
    std::map<int64_t, size_t> playerIndex_;

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> cache_;  // by request and second
};

}  // namespace wendle::devserver
