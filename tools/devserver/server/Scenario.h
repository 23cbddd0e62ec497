// The local game server's script: what it answers, when, and which faults it stages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"

namespace wendle::devserver {

/// What one step of a plan does.
enum class StepAction : uint8_t {
    Reply,       ///< answer the request (code, data) under its command and sequence number
    Drop,        ///< answer nothing
    Push,        ///< send a frame of `command` with sequence number 0
    Burst,       ///< send `count` pushes of `command` back to back
    Close,       ///< close the WebSocket with `closeCode` and `reason`
    Abort,       ///< end the TCP connection without a close frame
    NtfClose,    ///< push "ntf.close" with `code`
    Malformed,   ///< send a frame of the broken `shape`
    Text,        ///< send `text` as a WebSocket text message
    CutFrame,    ///< send part of the WebSocket message of a push of `command`, then end TCP
    Trickle,     ///< send the WebSocket message of a push of `command` one byte every `byteMs`
    HugeLength,  ///< send a WebSocket frame header whose length field is 2^63 - 1, then a few bytes
};

/// Broken frame shapes the server can send, each one a case the client's reader must drop
/// (except TrailingBytes, which it must read).
enum class FrameShape : uint8_t {
    Short,           ///< 21 bytes: shorter than the smallest frame
    Remaining4,      ///< remaining-length field of 4
    LengthMismatch,  ///< remaining length + 14 differs from the frame size
    CommandEmpty,    ///< command length 0
    BodyOverrun,     ///< body length points past the end of the frame
    NegativeBody,    ///< body length -1
    NotBlocks,       ///< enciphered body whose length is not a whole number of cipher blocks
    BadPadding,      ///< enciphered body whose padding is invalid
    BadGzip,         ///< flags 4 on a body that is not gzip
    BadJson,         ///< a body that is not JSON
    UnknownCommand,  ///< a well-formed frame of a command the client has no record for
    TrailingBytes,   ///< a well-formed frame with spare bytes after the body (readable)
    Plain,           ///< a body that is not enciphered although the connection has a secret
    GzipBomb,        ///< a gzip body that inflates one byte past the inflate cap both sides share
    DeepJson,        ///< a body of JSON nested 100,000 arrays deep
    Oversize,        ///< a well-formed frame with a 4 MiB body: beyond any receive buffer of the client
};

/// One action of a plan.
struct Step {
    StepAction action = StepAction::Reply;
    uint32_t delayMs = 0;                        ///< wait before this step, counted from the step before it
    int32_t code = 0;                            ///< result code of a reply, push or "ntf.close"
    int64_t expireTime = 0;                      ///< "expire_time" of a reply or push
    std::optional<eng::json::JsonTree> data;     ///< "data" member; none: no "data" member
    std::optional<eng::json::JsonTree> members;  ///< an object whose members join the body's top level
    std::string command;                         ///< push command; for a reply, a command other than the request's
    std::optional<uint64_t> seq;                 ///< sequence number instead of the request's (replies) or 0 (pushes)
    uint32_t count = 1;                          ///< pushes in a burst
    std::optional<bool> gzip;                    ///< force (true) or forbid (false) compressing the body
    uint16_t closeCode = 1000;                   ///< WebSocket close code
    std::string reason;                          ///< WebSocket close reason
    FrameShape shape = FrameShape::Short;        ///< broken frame shape
    std::string text;                            ///< text message
    uint32_t byteMs = 1000;                      ///< wait between the bytes of a trickled message
    /// `data` or `members` holds "$now" or "$req." texts, filled in when the step is sent.
    bool fillsIn = false;
};

/// The steps run for one request.
using Plan = std::vector<Step>;

/// What a command is answered with: the n-th request gets `turns[n]`, the last turn repeats. With `byRequest`, the
/// value of that request member picks the answers instead, each value counting its own turns; a request whose value
/// has no answer gets `turns`.
struct CommandScript {
    std::vector<Plan> turns;
    std::string byRequest;  ///< a request member's path (names joined by dots); empty: every request takes `turns`
    /// The turns by the member's value as text (a number in decimal, a text as it is).
    std::map<std::string, std::vector<Plan>, std::less<>> answers;
};

/// The key handshake's behaviour.
struct HandshakeScript {
    bool reply = true;     ///< false: never answer the handshake request
    int32_t code = 0;      ///< result code; not 0: no secret is handed out and none is used
    uint32_t delayMs = 0;  ///< wait before answering
    bool gzip = false;     ///< compress the reply body (flags 4)
};

/// A timed step: `afterMs` after the handshake exchange of a connection.
struct TimedStep {
    uint32_t afterMs = 0;
    Step step;
};

/// How one HTTP answer route of the local server answers ("beforeLogin", "languages") and the
/// faults it stages.
struct HttpRouteScript {
    /// Members that replace (or add to) those of the built-in "data"; with `replaceData`, the
    /// whole "data". None: the built-in "data".
    std::optional<eng::json::JsonTree> data;
    bool replaceData = false;  ///< `data` is the whole "data", not parts of it
    bool noData = false;       ///< answer {"code":0,"msg":"ok"} without "data"
    int status = 200;          ///< not 200: answer this status with an empty body
    uint32_t delayMs = 0;      ///< wait before answering
    bool drop = false;         ///< read the request and never answer
    bool notJson = false;      ///< answer a body that is not JSON
    uint32_t failFirst = 0;    ///< the first N requests are answered 500
};

/// The kinds of seeded world the server can answer the world-map requests from.
enum class WorldProfile : uint8_t {
    Steady,  ///< 100 objects, 30 marches, 50 players
    Stress,  ///< 300 objects, 200 marches, 150 players
};

/// One map object of the world, seeded or placed by the script.
struct WorldUnit {
    int32_t type = 0;  ///< 1 player city, 2 resource point, 3 system city, 4 creep, 5 event creep
    int64_t uuid = 0;
    int32_t pos = 0;  ///< y × 500 + x
    int64_t owner = 0;
    int32_t subType = 1;  ///< the object's config id
    int32_t side = 1;     ///< cells the object covers along each axis
    int64_t unionId = 0;  ///< the alliance that holds a system city; 0: none
    int32_t state = 0;
    int32_t mult = 1;                     ///< a creep's reward multiplier
    std::string name;                     ///< a system city's name; empty: "City" and its id
    std::optional<int64_t> occupyOffset;  ///< "occupyTime" relative to the answer's server time
    std::optional<int64_t> expireOffset;  ///< a creep's "expireTime" relative to the answer's server time
    int32_t searchType = 0;               ///< the search kind ("game.slgSearch" `type`) that finds it; 0: none
    int32_t lev = 0;                      ///< the level a search finds it under
    /// A gathered resource point's "gatherCompletedTime" relative to the answer's server time; none: 500 s.
    std::optional<int64_t> gatherEndOffset;
};

/// A seeded synthetic world map (see WorldMap.h).
struct WorldScript {
    uint64_t seed = 0;
    WorldProfile profile = WorldProfile::Steady;
    int32_t passedMonsterLevel = 0;  ///< the own city's highest beaten creep level; 0: not sent
    int64_t unionId = 0;             ///< the own player's alliance in the world; 0: none
    std::vector<WorldUnit> units;    ///< objects placed as written, before the seeded ones
    /// Also the objects and marches the map's tile pop-ups are tried on, and the answers about them (see WorldMap.h).
    bool tileCases = false;
};

/// The world of `seed` and `profile` alone: nothing placed by hand, the own player in no alliance.
[[nodiscard]] WorldScript SeededWorld(uint64_t seed, WorldProfile profile);

/// The "player" of the built-in login reply when a scenario names none: {"player_id":1}.
[[nodiscard]] eng::json::JsonTree DefaultPlayer();

/// A whole scenario. Defaults: every command is answered with code 0, heartbeats and logins
/// get built-in replies, replies of 1024 bytes and more are compressed.
struct Scenario {
    int32_t zip = 1;                               ///< the handshake reply's "zip" (1: the client may compress)
    std::optional<int64_t> serverTime;             ///< heartbeat and login server time in seconds; none: the clock
    std::string configVersion;                     ///< heartbeat "configVersion"
    std::string gmVersion;                         ///< heartbeat "gmVersion"
    bool compressReplies = true;                   ///< compress reply bodies from 1024 bytes on
    eng::json::JsonTree player = DefaultPlayer();  ///< "player" of the built-in login reply, an object
    /// Members that replace (or add to) those of the built-in login reply's "account", an object;
    /// "session" here replaces the fresh session id the server hands out.
    std::optional<eng::json::JsonTree> account;
    HandshakeScript handshake;
    Plan defaultPlan;  ///< for commands without a script (empty: a plain reply)
    std::map<std::string, CommandScript, std::less<>> commands;  ///< scripts by command
    std::vector<TimedStep> timeline;                             ///< steps by time, per connection
    /// What the server sends once the stand-in store tells it an order is paid, as a payment service tells a game
    /// server: pushes only, whose "$req.PATH" texts read the order the client handed the store; empty: nothing.
    Plan storePaid;
    /// The host's login content that a login's "ticket" should carry; empty: not checked. Set
    /// by the program that runs the server, never read from a file, never logged.
    std::string loginTicket;
    HttpRouteScript beforeLogin;  ///< GET /api/getBeforeLoginData
    HttpRouteScript languages;    ///< GET /api/languages
    /// The world that answers the zone and own-state requests whose turn is a plain reply (code
    /// 0; no "data", "members" or "expireTime"; not "gzip": false), with or without a script for
    /// the command; none: they are answered as scripted.
    std::optional<WorldScript> world;
    /// Battle leaves that carry an input log are checked against the players of the last
    /// "game.enterBattle" reply and kept as replay files under the file endpoint's folder (a
    /// log that fails the check is answered with code 7), and "game.getBattleLogHandler" replies
    /// of code 0 list them (see ReplayStore.h).
    bool replayStore = false;
};

/// Reads a scenario from JSON text; fails with a reason naming the member when it is wrong.
[[nodiscard]] eng::Result<Scenario> ParseScenario(std::string_view json);
/// The largest scenario file read: the fixtures are tens of kilobytes, so a larger one is a mistake or a trap.
inline constexpr size_t kMaxScenarioBytes = size_t{16} << 20;
/// The text of the regular scenario file at `path`, of at most `kMaxScenarioBytes`; fails with the path and the
/// reason (missing, a FIFO, a device or a link, too large, unreadable) without blocking on a FIFO.
[[nodiscard]] eng::Result<std::string> ReadScenarioFile(const std::string& path);
/// Reads a scenario file; fails with the path and the reason.
[[nodiscard]] eng::Result<Scenario> LoadScenario(const std::string& path);

/// The name of a shape as scenario files write it ("short", "remaining4", ...).
[[nodiscard]] std::string_view FrameShapeName(FrameShape shape);

}  // namespace wendle::devserver
