// The local server's seeded synthetic world map: cities, resource points, creeps, system cities,
// players, alliances and marches, answering the zone and own-state requests from them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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
    int32_t teams = 0;  ///< the own teams it carries ("sourceTeams"); 0: none listed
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
///
/// With the script's `tileCases` the world also holds, near the own city: a free resource point,
/// the own gathering (ending 60 s after each answer), an alliance member's and a stranger's
/// gathering (these four placed before the seeded objects), a creep on cell (x, y + 2) of a free
/// 2 × 2 area at (x, y) that no march line crosses (placed after them), the own one-team march to
/// gather at the free point (90 s left) and the own two-team rally on the first system city.
/// It then answers "game.slgGetMarchTeamData" (two teams with a hero each at the own gathering),
/// "game.slgReCallTeam"
/// (code 0 for the own gathering or march, else a failure) and "game.useProp" of the city-move item
/// (no rewards; the new "SLG_Point" pushed before the reply).
class WorldMap {
public:
    static constexpr int32_t kSide = 500;
    static constexpr int64_t kFreePoint = 600001;          ///< the free resource point
    static constexpr int64_t kOwnGathering = 600002;       ///< the point the own player gathers
    static constexpr int64_t kAllyGathering = 600003;      ///< the point an alliance member gathers
    static constexpr int64_t kStrangerGathering = 600004;  ///< the point a stranger gathers
    static constexpr int64_t kBlockingCreep = 600005;      ///< the creep beside the free 2 × 2 area
    static constexpr int64_t kAllyId = 29001;              ///< the alliance member
    static constexpr int64_t kStrangerId = 29002;          ///< the stranger, in another alliance
    static constexpr int64_t kOwnMarch = 710001;           ///< the own one-team march to the free point
    static constexpr int64_t kOwnRally = 710002;           ///< the own two-team rally
    static constexpr int32_t kGatheringSeconds = 60;       ///< the own gathering's time left
    static constexpr int32_t kMarchSeconds = 90;           ///< the own march's time left
    static constexpr int32_t kMoveCityItem = 25204;        ///< the item a city move uses
    static constexpr int32_t kRefused = 7;                 ///< the code of a refused request

    /// The world of `script` around the own player's city at `ownPos` (a server position).
    WorldMap(const WorldScript& script, int64_t ownPlayerId, int32_t ownPos);

    /// Whether a world answers `command` ("game.slgLoadZoneMap", "game.slgState", "game.slgSearch",
    /// "game.slgMiniMap", and with tile cases "game.slgGetMarchTeamData", "game.slgReCallTeam" and
    /// "game.useProp"): the server keeps the request body of these.
    [[nodiscard]] static bool Answers(std::string_view command);
    /// Whether this world answers `request` of `command`: with tile cases an item use only of the
    /// city-move item.
    [[nodiscard]] bool Takes(std::string_view command, const eng::json::JsonTree::Value* request) const;
    /// The push ("ntf.dirty") the world sends before its reply to `request` of `command`; empty for none.
    [[nodiscard]] std::string PushBefore(std::string_view command, const eng::json::JsonTree::Value* request) const;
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
    /// The first cell (x, y) of the free 2 × 2 area, the blocking creep on (x, y + 2); -1 without tile cases or room.
    [[nodiscard]] int32_t FreeArea() const { return freeArea_; }

    /// Reads the own player and city of a scenario's "player": "player_id" and the "SLG_Point"
    /// time variable; 1 and the map's centre when absent.
    [[nodiscard]] static std::pair<int64_t, int32_t> OwnOf(const eng::json::JsonTree& player);

private:
    /// A zone rectangle: x0, y0, x1, y1, corners included.
    using Rect = std::tuple<int32_t, int32_t, int32_t, int32_t>;

    /// Places the free 2 × 2 area and the creep beside it (see the .cpp), on cells `fits` allows.
    void PlaceFreeArea(int32_t ox, int32_t oy, const std::function<bool(int32_t, int32_t, int32_t)>& fits,
                       const std::function<void(int32_t, int32_t, int32_t)>& take);
    [[nodiscard]] std::string ZoneJson(const std::vector<Rect>& zones, int32_t dataType, int64_t now) const;
    [[nodiscard]] std::string StateJson(int64_t now) const;
    /// The positions of the objects a search of kind `type` finds at level `lev`.
    [[nodiscard]] std::string SearchJson(int32_t type, int32_t lev) const;
    /// The mini-map layer `type`.
    [[nodiscard]] std::string MiniMapJson(int32_t type) const;
    /// The teams at `target`: two at the own gathering, none elsewhere.
    [[nodiscard]] std::string TeamsJson(int64_t target) const;
    /// Code 0 for the own player's recall from the own gathering or of an own march, else a refusal.
    [[nodiscard]] std::string RecallJson(const eng::json::JsonTree::Value* request) const;
    /// The city-move item used on the request's [x, y]: no rewards, or a refusal for a cell off the map.
    [[nodiscard]] std::string UsePropJson(const eng::json::JsonTree::Value* request) const;
    /// The request's city-move target as a server position; -1 when "args" is not [x, y] on the map.
    [[nodiscard]] static int32_t MoveTargetOf(const eng::json::JsonTree::Value* request);
    [[nodiscard]] static std::vector<Rect> ZonesOf(const eng::json::JsonTree::Value* request);
    /// The request's integer member `key`; 0 when it has none.
    [[nodiscard]] static int32_t IntOf(const eng::json::JsonTree::Value* request, const char* key);
    /// The request's 64-bit integer member `key`; 0 when it has none.
    [[nodiscard]] static int64_t LongOf(const eng::json::JsonTree::Value* request, const char* key);

    int64_t ownId_ = 0;
    int64_t ownUnionId_ = 0;
    int32_t passedMonsterLevel_ = 0;
    int32_t ownPos_ = 0;
    bool tileCases_ = false;
    int32_t freeArea_ = -1;
    std::set<int64_t> ownOccupied_;  ///< the points the own player gathers
    std::vector<WorldUnit> units_;
    std::vector<WorldLine> lines_;
    std::vector<WorldPlayer> players_;
    std::map<int64_t, size_t> playerIndex_;

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const std::vector<uint8_t>>> cache_;  // by request and second
};

}  // namespace wendle::devserver
