// Reading scenario files of the local game server.
//
// A scenario is one JSON object; every member is optional:
//   "zip": 1, "serverTime": 1700000000, "configVersion": "c", "gmVersion": "g",
//   "compressReplies": true, "player": {...}, "account": {...},
//   "handshake": {"reply": true, "code": 0, "delayMs": 0, "gzip": false},
//   "default": PLAN,                       plan for commands without a script
//                                          ("auth.servers" without either answers one server,
//                                          {"server":[{"id":1,"code":"s1","name":"Alpha","status":2}]})
//   "commands": {"game.x": TURNS | {"byRequest": "PATH", "answers": {"VALUE": TURNS, ...}, "otherwise": TURNS}},
//                                          TURNS is PLAN | {"turns": [PLAN, ...]}: the n-th request gets the n-th,
//                                          the last repeats; with "byRequest" the text of the request's member at
//                                          PATH (a number in decimal) picks its answers, each counting its own turns
//                                          ("otherwise", else a plain reply, for a value without answers)
//   "timeline": [{"afterMs": 100, STEP...}],
//   "storePaid": PLAN                      sent once the stand-in store tells the server an order is
//                                          paid (pushes only; "$req.PATH" reads the order), so a credit
//                                          comes only for a purchase the store let through
//   "beforeLogin": ROUTE, "languages": ROUTE  the HTTP answer routes
//   "world": {"seed": 7, "profile": "steady"|"stress", "passedMonsterLevel": 0, "unionId": 0,
//             "units": [UNIT, ...], "tileCases": false}
//                                          a seeded world answers the zone, own-state, search and
//                                          mini-map requests whose turn is a plain reply; with
//                                          "tileCases" also the team, recall and city-move item
//                                          requests about the objects it adds (see WorldMap.h)
//   "replayStore": true                    battle leaves' input logs are kept as replays and
//                                          listed by "game.getBattleLogHandler"
// A UNIT is an object placed where it says, before the seeded ones: "type" (1 to 5), "uuid" and
// "pos" (y × 500 + x) are needed; "owner", "subType", "unionId", "state", "mult", "name",
// "occupyTime", "expireTime" and "gatherCompletedTime" ("$now+N" or "$now-N": relative to each
// answer), and "searchType"
// and "lev" (the kind and level a map search finds it under) are optional. Units may not share a
// cell or an id.
// A ROUTE has "data" (an object whose members replace those of the built-in "data"), "replaceData"
// (true: "data" is the whole "data"), "noData", "status", "delayMs", "drop", "notJson" and
// "failFirst" (the first N requests get 500).
// A PLAN is one STEP object or an array of them. A STEP has "action" (reply, drop, push,
// burst, close, abort, ntfClose, malformed, text; default reply) and the members that action
// reads: "delayMs", "code", "expireTime", "data", "members" (an object whose members join the
// body's top level, as replies that carry their values without "data" have them), "command",
// "seq", "count", "gzip",
// "closeCode", "reason", "shape", "text". Unknown members are errors, so typos show.
// Texts in "data" and "members" are filled in when the step is sent, and those of "player" in
// every login reply: "$now" becomes the server's
// seconds, "$now+N" and "$now-N" those seconds plus or minus N, and "$req.PATH" a copy of the
// request body's member at PATH (names joined by dots, a number indexing an array; null when the
// request has none, as for a timed step).
#include "devserver/server/Scenario.h"

#include <array>
#include <set>
#include <utility>

#include "devserver/server/PlanValues.h"
#include "engine/app/Files.h"
#include "engine/json/JsonTree.h"
#include "engine/net/WebSocket.h"

namespace wendle::devserver {
namespace {

using Value = eng::json::JsonTree::Value;

constexpr std::array<std::pair<std::string_view, StepAction>, 12> kActions{{
    {"reply", StepAction::Reply},
    {"drop", StepAction::Drop},
    {"push", StepAction::Push},
    {"burst", StepAction::Burst},
    {"close", StepAction::Close},
    {"abort", StepAction::Abort},
    {"ntfClose", StepAction::NtfClose},
    {"malformed", StepAction::Malformed},
    {"text", StepAction::Text},
    {"cutFrame", StepAction::CutFrame},
    {"trickle", StepAction::Trickle},
    {"hugeLength", StepAction::HugeLength},
}};

constexpr std::array<std::pair<std::string_view, FrameShape>, 16> kShapes{{
    {"short", FrameShape::Short},
    {"remaining4", FrameShape::Remaining4},
    {"lengthMismatch", FrameShape::LengthMismatch},
    {"commandEmpty", FrameShape::CommandEmpty},
    {"bodyOverrun", FrameShape::BodyOverrun},
    {"negativeBody", FrameShape::NegativeBody},
    {"notBlocks", FrameShape::NotBlocks},
    {"badPadding", FrameShape::BadPadding},
    {"badGzip", FrameShape::BadGzip},
    {"badJson", FrameShape::BadJson},
    {"unknownCommand", FrameShape::UnknownCommand},
    {"trailingBytes", FrameShape::TrailingBytes},
    {"plain", FrameShape::Plain},
    {"gzipBomb", FrameShape::GzipBomb},
    {"deepJson", FrameShape::DeepJson},
    {"oversize", FrameShape::Oversize},
}};

constexpr uint32_t kMaxDelayMs = 600'000;
constexpr uint32_t kMaxBurst = 100'000;

eng::json::JsonTree CopyOf(const Value& v) {
    eng::json::JsonTree tree;
    tree.Root().CopyFrom(v, tree.GetAllocator());
    return tree;
}

/// Reads one JSON value after another, remembering the first failure with its path.
class Reader {
public:
    explicit Reader(std::string* error) : error_(error) {}

    bool Fail(const std::string& path, const std::string& why) {
        if (error_ && error_->empty()) {
            *error_ = path + ": " + why;
        }
        return false;
    }

    bool Int(const Value& v, const std::string& path, int64_t lo, int64_t hi, int64_t& out) {
        if (!v.IsInt64()) {
            return Fail(path, "must be an integer");
        }
        int64_t x = v.GetInt64();
        if (x < lo || x > hi) {
            return Fail(path, "must be from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        out = x;
        return true;
    }
    template <class T>
    bool Int(const Value& v, const std::string& path, int64_t lo, int64_t hi, T& out) {
        int64_t x = 0;
        if (!Int(v, path, lo, hi, x)) {
            return false;
        }
        out = static_cast<T>(x);
        return true;
    }
    bool Bool(const Value& v, const std::string& path, bool& out) {
        if (!v.IsBool()) {
            return Fail(path, "must be true or false");
        }
        out = v.GetBool();
        return true;
    }
    bool Text(const Value& v, const std::string& path, std::string& out) {
        if (!v.IsString()) {
            return Fail(path, "must be a text");
        }
        out.assign(v.GetString(), v.GetStringLength());
        return true;
    }

    bool Step(const Value& v, const std::string& path, devserver::Step& out, bool timed, uint32_t* afterMs) {
        if (!v.IsObject()) {
            return Fail(path, "a step must be an object");
        }
        bool ok = true;
        for (auto it = v.MemberBegin(); ok && it != v.MemberEnd(); ++it) {
            std::string key(it->name.GetString(), it->name.GetStringLength());
            const Value& m = it->value;
            std::string at = path + "." + key;
            if (key == "action") {
                std::string name;
                ok = Text(m, at, name) && Lookup(kActions, name, at, out.action);
            } else if (key == "delayMs") {
                ok = Int(m, at, 0, kMaxDelayMs, out.delayMs);
            } else if (key == "afterMs" && timed) {
                ok = Int(m, at, 0, kMaxDelayMs, *afterMs);
            } else if (key == "code") {
                ok = Int(m, at, INT32_MIN, INT32_MAX, out.code);
            } else if (key == "expireTime") {
                ok = Int(m, at, INT64_MIN, INT64_MAX, out.expireTime);
            } else if (key == "data") {
                ok = FillsIn(m, at, out.fillsIn);
                out.data = CopyOf(m);
            } else if (key == "members") {
                if (!m.IsObject()) {
                    ok = Fail(at, "must be an object");
                } else {
                    ok = FillsIn(m, at, out.fillsIn);
                    out.members = CopyOf(m);
                }
            } else if (key == "command") {
                ok = Text(m, at, out.command) && (!out.command.empty() || Fail(at, "must not be empty"));
            } else if (key == "seq") {
                if (!m.IsUint64()) {
                    ok = Fail(at, "must be an unsigned integer");
                } else {
                    out.seq = m.GetUint64();
                }
            } else if (key == "count") {
                ok = Int(m, at, 1, kMaxBurst, out.count);
            } else if (key == "gzip") {
                bool g = false;
                ok = Bool(m, at, g);
                out.gzip = g;
            } else if (key == "closeCode") {
                ok = Int(m, at, 1000, 4999, out.closeCode);
                if (ok && !eng::IsSendableCloseCode(out.closeCode)) {
                    ok = Fail(at, "is not a code a close frame may carry");
                }
            } else if (key == "reason") {
                ok = Text(m, at, out.reason) && (out.reason.size() <= 123 || Fail(at, "is longer than 123 bytes"));
            } else if (key == "shape") {
                std::string name;
                ok = Text(m, at, name) && Lookup(kShapes, name, at, out.shape);
            } else if (key == "text") {
                ok = Text(m, at, out.text);
            } else if (key == "byteMs") {
                ok = Int(m, at, 1, 60'000, out.byteMs);
            } else {
                ok = Fail(at, "unknown member");
            }
        }
        const bool pushes = out.action == StepAction::Push || out.action == StepAction::Burst ||
                            out.action == StepAction::CutFrame || out.action == StepAction::Trickle;
        if (ok && pushes && out.command.empty()) {
            ok = Fail(path, "a push needs a \"command\"");
        }
        if (ok && timed && out.action == StepAction::Reply) {
            ok = Fail(path, "a timed step has no request to reply to (use \"push\")");
        }
        return ok;
    }

    bool Plan(const Value& v, const std::string& path, devserver::Plan& out) {
        if (v.IsArray()) {
            for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
                out.emplace_back();
                if (!Step(v[i], path + "[" + std::to_string(i) + "]", out.back(), false, nullptr)) {
                    return false;
                }
            }
            return true;
        }
        out.emplace_back();
        return Step(v, path, out.back(), false, nullptr);
    }

    /// A PLAN, or {"turns": [PLAN, ...]}: the answers of a command's requests in turn.
    bool Turns(const Value& v, const std::string& path, std::vector<devserver::Plan>& out) {
        if (!v.IsObject() || !v.HasMember("turns")) {
            out.emplace_back();
            return Plan(v, path, out.back());
        }
        const Value& turns = v["turns"];
        if (v.MemberCount() != 1 || !turns.IsArray() || turns.Empty()) {
            return Fail(path, "\"turns\" must be the only member and a non-empty array");
        }
        for (rapidjson::SizeType i = 0; i < turns.Size(); ++i) {
            out.emplace_back();
            if (!Plan(turns[i], path + ".turns[" + std::to_string(i) + "]", out.back())) {
                return false;
            }
        }
        return true;
    }

    /// {"byRequest": "PATH", "answers": {"VALUE": TURNS, ...}, "otherwise": TURNS}: the answers picked by the value of
    /// a request member; without "otherwise" a request whose value has no answer gets a plain reply.
    bool ByRequest(const Value& v, const std::string& path, CommandScript& out) {
        bool ok = true;
        for (auto it = v.MemberBegin(); ok && it != v.MemberEnd(); ++it) {
            const std::string key(it->name.GetString(), it->name.GetStringLength());
            const std::string at = path + "." + key;
            const Value& m = it->value;
            if (key == "byRequest") {
                ok = Text(m, at, out.byRequest);
                auto read = ReadPlanValue("$req." + out.byRequest);
                if (ok && !read) {
                    ok = Fail(at, "is not a member path (names joined by dots)");
                }
            } else if (key == "answers") {
                if (!m.IsObject() || m.MemberCount() == 0) {
                    ok = Fail(at, "must be a non-empty object");
                }
                for (auto a = m.MemberBegin(); ok && a != m.MemberEnd(); ++a) {
                    const std::string value(a->name.GetString(), a->name.GetStringLength());
                    ok = Turns(a->value, at + "." + value, out.answers[value]);
                }
            } else if (key == "otherwise") {
                ok = Turns(m, at, out.turns);
            } else {
                ok = Fail(at, "unknown member");
            }
        }
        if (ok && out.answers.empty()) {
            ok = Fail(path, "\"byRequest\" needs \"answers\"");
        }
        if (out.turns.empty()) {
            out.turns.emplace_back();  // a plain reply
        }
        return ok;
    }

private:
    /// Checks the texts to fill in under `v`; notes in `fills` that there is one.
    bool FillsIn(const Value& v, const std::string& at, bool& fills) {
        auto checked = CheckPlanValues(v, at);
        if (!checked) {
            if (error_ && error_->empty()) {
                *error_ = checked.error();  // it names the member already
            }
            return false;
        }
        fills = fills || *checked;
        return true;
    }

    template <class T, size_t N>
    bool Lookup(const std::array<std::pair<std::string_view, T>, N>& table, const std::string& name,
                const std::string& at, T& out) {
        for (const auto& [n, v] : table) {
            if (n == name) {
                out = v;
                return true;
            }
        }
        return Fail(at, "unknown value \"" + name + "\"");
    }

    std::string* error_;
};

bool ReadHandshake(Reader& r, const Value& m, HandshakeScript& hs) {
    bool ok = true;
    for (auto h = m.MemberBegin(); ok && h != m.MemberEnd(); ++h) {
        std::string key(h->name.GetString(), h->name.GetStringLength());
        std::string at = "handshake." + key;
        if (key == "reply") {
            ok = r.Bool(h->value, at, hs.reply);
        } else if (key == "code") {
            ok = r.Int(h->value, at, INT32_MIN, INT32_MAX, hs.code);
        } else if (key == "delayMs") {
            ok = r.Int(h->value, at, 0, kMaxDelayMs, hs.delayMs);
        } else if (key == "gzip") {
            ok = r.Bool(h->value, at, hs.gzip);
        } else {
            ok = r.Fail(at, "unknown member");
        }
    }
    return ok;
}

/// The cells an object of `type` covers along each axis.
int32_t SideOf(int32_t type) { return type == 1 ? 2 : type == 3 ? 3 : 1; }

/// A time relative to the answer's server time: "$now", "$now+N" or "$now-N".
bool ReadOffset(Reader& r, const Value& v, const std::string& at, std::optional<int64_t>& out) {
    constexpr const char* kForm = "must be \"$now\", \"$now+N\" or \"$now-N\"";
    if (!v.IsString()) {
        return r.Fail(at, kForm);
    }
    auto value = ReadPlanValue(std::string_view(v.GetString(), v.GetStringLength()));
    if (!value || value->kind != PlanValue::Kind::Now) {
        return r.Fail(at, kForm);
    }
    out = value->offset;
    return true;
}

bool ReadUnit(Reader& r, const Value& v, const std::string& path, WorldUnit& out) {
    if (!v.IsObject()) {
        return r.Fail(path, "must be an object");
    }
    bool ok = true;
    bool typed = false, named = false, placed = false;
    for (auto it = v.MemberBegin(); ok && it != v.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const std::string at = path + "." + key;
        const Value& m = it->value;
        if (key == "type") {
            ok = r.Int(m, at, 1, 5, out.type);
            typed = true;
        } else if (key == "uuid") {
            ok = r.Int(m, at, 1, INT64_MAX, out.uuid);
            named = true;
        } else if (key == "pos") {
            ok = r.Int(m, at, 0, int64_t{500} * 500 - 1, out.pos);
            placed = true;
        } else if (key == "owner") {
            ok = r.Int(m, at, 0, INT64_MAX, out.owner);
        } else if (key == "subType") {
            ok = r.Int(m, at, INT32_MIN, INT32_MAX, out.subType);
        } else if (key == "unionId") {
            ok = r.Int(m, at, 0, INT64_MAX, out.unionId);
        } else if (key == "state") {
            ok = r.Int(m, at, INT32_MIN, INT32_MAX, out.state);
        } else if (key == "mult") {
            ok = r.Int(m, at, INT32_MIN, INT32_MAX, out.mult);
        } else if (key == "name") {
            ok = r.Text(m, at, out.name);
        } else if (key == "occupyTime") {
            ok = ReadOffset(r, m, at, out.occupyOffset);
        } else if (key == "expireTime") {
            ok = ReadOffset(r, m, at, out.expireOffset);
        } else if (key == "gatherCompletedTime") {
            ok = ReadOffset(r, m, at, out.gatherEndOffset);
        } else if (key == "searchType") {
            ok = r.Int(m, at, 0, INT32_MAX, out.searchType);
        } else if (key == "lev") {
            ok = r.Int(m, at, 0, INT32_MAX, out.lev);
        } else {
            ok = r.Fail(at, "unknown member");
        }
    }
    if (ok && (!typed || !named || !placed)) {
        return r.Fail(path, "needs \"type\", \"uuid\" and \"pos\"");
    }
    out.side = SideOf(out.type);
    if (ok && (out.pos % 500 + out.side > 500 || out.pos / 500 + out.side > 500)) {
        return r.Fail(path + ".pos", "leaves the map");
    }
    return ok;
}

/// Reads the placed units, refusing two that share an id or a cell.
bool ReadUnits(Reader& r, const Value& v, std::vector<WorldUnit>& out) {
    if (!v.IsArray()) {
        return r.Fail("world.units", "must be an array");
    }
    std::set<int64_t> ids;
    std::set<int32_t> cells;
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        const std::string at = "world.units[" + std::to_string(i) + "]";
        WorldUnit unit;
        if (!ReadUnit(r, v[i], at, unit)) {
            return false;
        }
        if (!ids.insert(unit.uuid).second) {
            return r.Fail(at + ".uuid", "is another unit's too");
        }
        for (int32_t dy = 0; dy < unit.side; ++dy) {
            for (int32_t dx = 0; dx < unit.side; ++dx) {
                if (!cells.insert(unit.pos + dy * 500 + dx).second) {
                    return r.Fail(at + ".pos", "covers another unit's cell");
                }
            }
        }
        out.push_back(std::move(unit));
    }
    return true;
}

bool ReadWorld(Reader& r, const Value& v, WorldScript& out) {
    if (!v.IsObject()) {
        return r.Fail("world", "must be an object");
    }
    bool ok = true;
    for (auto it = v.MemberBegin(); ok && it != v.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const std::string at = "world." + key;
        if (key == "seed") {
            ok = it->value.IsUint64() ? (out.seed = it->value.GetUint64(), true)
                                      : r.Fail(at, "must be an unsigned integer");
        } else if (key == "profile") {
            std::string name;
            ok = r.Text(it->value, at, name);
            if (ok && name == "steady") {
                out.profile = WorldProfile::Steady;
            } else if (ok && name == "stress") {
                out.profile = WorldProfile::Stress;
            } else if (ok) {
                ok = r.Fail(at, "unknown value \"" + name + "\"");
            }
        } else if (key == "passedMonsterLevel") {
            ok = r.Int(it->value, at, 0, INT32_MAX, out.passedMonsterLevel);
        } else if (key == "unionId") {
            ok = r.Int(it->value, at, 0, INT64_MAX, out.unionId);
        } else if (key == "units") {
            ok = ReadUnits(r, it->value, out.units);
        } else if (key == "tileCases") {
            ok = r.Bool(it->value, at, out.tileCases);
        } else {
            ok = r.Fail(at, "unknown member");
        }
    }
    return ok;
}

bool ReadRoute(Reader& r, const Value& v, const std::string& path, HttpRouteScript& out) {
    if (!v.IsObject()) {
        return r.Fail(path, "must be an object");
    }
    bool ok = true;
    for (auto it = v.MemberBegin(); ok && it != v.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const Value& m = it->value;
        std::string at = path + "." + key;
        if (key == "data") {
            ok = m.IsObject() || r.Fail(at, "must be an object");
            out.data = CopyOf(m);
        } else if (key == "replaceData") {
            ok = r.Bool(m, at, out.replaceData);
        } else if (key == "noData") {
            ok = r.Bool(m, at, out.noData);
        } else if (key == "status") {
            ok = r.Int(m, at, 100, 599, out.status);
        } else if (key == "delayMs") {
            ok = r.Int(m, at, 0, kMaxDelayMs, out.delayMs);
        } else if (key == "drop") {
            ok = r.Bool(m, at, out.drop);
        } else if (key == "notJson") {
            ok = r.Bool(m, at, out.notJson);
        } else if (key == "failFirst") {
            ok = r.Int(m, at, 0, kMaxBurst, out.failFirst);
        } else {
            ok = r.Fail(at, "unknown member");
        }
    }
    return ok;
}

}  // namespace

eng::json::JsonTree DefaultPlayer() {
    eng::json::JsonTree player;
    player.Root().SetObject();
    player.Root().AddMember("player_id", 1, player.GetAllocator());
    return player;
}

std::string_view FrameShapeName(FrameShape shape) {
    for (const auto& [n, v] : kShapes) {
        if (v == shape) {
            return n;
        }
    }
    return "?";
}

eng::Result<Scenario> ParseScenario(std::string_view json) {
    auto tree = eng::json::JsonTree::Parse(json);
    if (!tree) {
        return eng::Fail("not JSON: " + tree.error());
    }
    std::string why;
    Reader r(&why);
    const Value& root = tree->Root();
    if (!root.IsObject()) {
        r.Fail("scenario", "must be a JSON object");
        return eng::Fail(std::move(why));
    }
    Scenario sc;
    bool ok = true;
    for (auto it = root.MemberBegin(); ok && it != root.MemberEnd(); ++it) {
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const Value& m = it->value;
        if (key == "zip") {
            ok = r.Int(m, key, INT32_MIN, INT32_MAX, sc.zip);
        } else if (key == "serverTime") {
            int64_t t = 0;
            ok = r.Int(m, key, 0, INT64_MAX, t);
            sc.serverTime = t;
        } else if (key == "configVersion") {
            ok = r.Text(m, key, sc.configVersion);
        } else if (key == "gmVersion") {
            ok = r.Text(m, key, sc.gmVersion);
        } else if (key == "compressReplies") {
            ok = r.Bool(m, key, sc.compressReplies);
        } else if (key == "player") {
            ok = m.IsObject() || r.Fail(key, "must be an object");
            if (ok) {
                // The login reply fills in its "$now" texts, so a typo shows here as in a plan.
                auto checked = CheckPlanValues(m, key);
                if (!checked) {
                    ok = false;
                    if (why.empty()) {
                        why = checked.error();
                    }
                }
            }
            sc.player = CopyOf(m);
        } else if (key == "account") {
            ok = m.IsObject() || r.Fail(key, "must be an object");
            sc.account = CopyOf(m);
        } else if (key == "handshake") {
            ok = m.IsObject() ? ReadHandshake(r, m, sc.handshake) : r.Fail(key, "must be an object");
        } else if (key == "default") {
            ok = r.Plan(m, key, sc.defaultPlan);
        } else if (key == "commands") {
            if (!m.IsObject()) {
                ok = r.Fail(key, "must be an object");
                break;
            }
            for (auto c = m.MemberBegin(); ok && c != m.MemberEnd(); ++c) {
                std::string cmd(c->name.GetString(), c->name.GetStringLength());
                std::string at = "commands." + cmd;
                CommandScript script;
                if (cmd.empty()) {
                    ok = r.Fail(at, "a command must not be empty");
                } else if (c->value.IsObject() && c->value.HasMember("byRequest")) {
                    ok = r.ByRequest(c->value, at, script);
                } else {
                    ok = r.Turns(c->value, at, script.turns);
                }
                sc.commands[cmd] = std::move(script);
            }
        } else if (key == "timeline") {
            if (!m.IsArray()) {
                ok = r.Fail(key, "must be an array");
                break;
            }
            for (rapidjson::SizeType i = 0; ok && i < m.Size(); ++i) {
                TimedStep ts;
                ts.step.action = StepAction::Push;
                ok = r.Step(m[i], "timeline[" + std::to_string(i) + "]", ts.step, true, &ts.afterMs);
                sc.timeline.push_back(std::move(ts));
            }
        } else if (key == "storePaid") {
            ok = r.Plan(m, key, sc.storePaid);
            for (const Step& step : sc.storePaid) {
                if (ok && step.action != StepAction::Push && step.action != StepAction::Burst) {
                    ok = r.Fail(key, "its steps must be pushes (\"push\" or \"burst\"): nothing asked for it");
                }
            }
        } else if (key == "beforeLogin") {
            ok = ReadRoute(r, m, key, sc.beforeLogin);
        } else if (key == "languages") {
            ok = ReadRoute(r, m, key, sc.languages);
        } else if (key == "world") {
            WorldScript world;
            ok = ReadWorld(r, m, world);
            sc.world = std::move(world);
        } else if (key == "replayStore") {
            ok = r.Bool(m, key, sc.replayStore);
        } else {
            ok = r.Fail(key, "unknown member");
        }
    }
    if (!ok) {
        return eng::Fail(std::move(why));
    }
    return sc;
}

WorldScript SeededWorld(uint64_t seed, WorldProfile profile) {
    WorldScript script;
    script.seed = seed;
    script.profile = profile;
    return script;
}

eng::Result<std::string> ReadScenarioFile(const std::string& path) {
    // A regular file within the cap, as the programs' other local files: a FIFO given as the scenario would block
    // the start, and a huge file would be read whole before its first member is looked at.
    auto text = eng::Files::ReadRegular(path, kMaxScenarioBytes);
    if (!text) {
        return eng::Fail("cannot read " + text.error().text);
    }
    return std::move(*text);
}

eng::Result<Scenario> LoadScenario(const std::string& path) {
    auto text = ReadScenarioFile(path);
    if (!text) {
        return eng::Fail(text.error());
    }
    auto sc = ParseScenario(*text);
    if (!sc) {
        return eng::Fail(path + ": " + sc.error());
    }
    return sc;
}

}  // namespace wendle::devserver
