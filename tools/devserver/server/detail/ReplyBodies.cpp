// The JSON bodies of the local server's replies and pushes.
#include "devserver/server/detail/ReplyBodies.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/rand.h>

#include "devserver/server/detail/ServerState.h"
#include "devserver/server/PlanValues.h"

namespace wendle::devserver::detail {

namespace {

using eng::json::JsonTree;

constexpr std::string_view kHeartbeat = "game.heartbeat";
constexpr std::string_view kLogin = "auth.Login";

// The text is copied into the tree's allocator, so the caller may wipe or drop its string straight
// afterwards, as LoginData does with the session.
JsonTree::Value Member(JsonTree& tree, std::string_view text) {
    return JsonTree::Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), tree.GetAllocator());
}

}  // namespace

std::string RandomText(size_t n) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string out;
    out.reserve(n);
    // One pass yields at most 64 letters and loses the bytes that are skipped, so it repeats until
    // n are there.
    while (out.size() < n) {
        unsigned char buf[64];
        // RAND_bytes returns 1 on success only; anything else throws, so no text is built from an
        // unfilled buffer.
        if (RAND_bytes(buf, sizeof buf) != 1) {
            throw std::runtime_error("no random bytes for a secret");
        }
        for (unsigned char b : buf) {
            // Byte 100 gives 100 % 62 = 38, the letter m. Bytes 248 to 255 would map to A to H a
            // fifth time, while the other letters have four bytes each.
            if (b < 248 && out.size() < n) {  // 248 = 4 * 62: keeps the letters uniform
                out.push_back(kAlphabet[b % 62]);
            }
        }
    }
    return out;
}

// The characters are overwritten first because clear only resets the length and would leave them
// in the buffer.
void Wipe(std::string& s) {
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

// The secret is written only for code 0; with another code the caller's string stays untouched and
// the reply has no "data".
std::string ReplyBodies::Handshake(int32_t code, std::string& secret) const {
    JsonTree tree;
    auto& root = tree.Root();
    auto& a = tree.GetAllocator();
    root.SetObject();
    root.AddMember("code", code, a);
    root.AddMember("expire_time", 0, a);
    if (code == 0) {
        secret = RandomText(32);
        JsonTree::Value data(rapidjson::kObjectType);
        data.AddMember("secret", Member(tree, secret), a);
        data.AddMember("zip", server_.scenario.zip, a);
        root.AddMember("data", data, a);
    }
    return tree.ToString();
}

bool ReplyBodies::WorldAnswers(const Step& step, std::string_view command, const JsonTree::Value* request) const {
    // The world steps in only where the step sets no content of its own. The gzip setting is
    // optional: unset and true both pass, and only an explicit false rules the world out, whose
    // bodies are gzipped.
    return server_.world && server_.world->Takes(command, request) && step.code == 0 && !step.data && !step.members &&
           step.expireTime == 0 && step.gzip != false;
}

bool ReplyBodies::Compress(const Step& step, const std::string& json) const {
    // The step's own setting wins at any size. Without one, and with compressReplies on, 1023
    // bytes go plain and 1024 are compressed.
    return step.gzip.value_or(server_.scenario.compressReplies && json.size() >= 1024);
}

std::string ReplyBodies::Body(const Step& step, const RequestInfo& info, std::string_view command) const {
    JsonTree tree;
    auto& root = tree.Root();
    auto& a = tree.GetAllocator();
    root.SetObject();
    root.AddMember("code", step.code, a);
    root.AddMember("expire_time", step.expireTime, a);
    // Only FillPlanValues uses this time, so 0 does no harm when nothing is filled in; the
    // heartbeat and login branches read the clock themselves.
    const int64_t now = step.fillsIn ? server_.ServerSeconds() : 0;
    const JsonTree::Value* request = info.body ? &info.body->Root() : nullptr;
    // The members come after "code" and "expire_time", so a step can replace both of them in the
    // body.
    if (step.members) {
        for (auto it = step.members->Root().MemberBegin(); it != step.members->Root().MemberEnd(); ++it) {
            root.RemoveMember(it->name);  // a member given twice is sent once, as the step says
            // Name and value are deep copies because AddMember moves its arguments out, and the
            // step must serve again.
            JsonTree::Value name(it->name, a);
            JsonTree::Value value(it->value, a);
            if (step.fillsIn) {
                FillPlanValues(value, a, now, request);
            }
            root.AddMember(name, value, a);
        }
    }
    if (step.data) {
        JsonTree::Value copy(step.data->Root(), a);
        if (step.fillsIn) {
            FillPlanValues(copy, a, now, request);
        }
        // RapidJSON's AddMember does not look for duplicates, so a "data" that came from the
        // members is removed first and the step's data wins.
        root.RemoveMember("data");
        root.AddMember("data", copy, a);
    } else if (step.action == StepAction::Reply && step.code == 0 && command == kHeartbeat) {
        JsonTree::Value data(rapidjson::kObjectType);
        // The client's own time goes back unchanged beside the server's.
        data.AddMember("clientTime", info.clientTime, a);
        data.AddMember("serverTime", server_.ServerSeconds(), a);
        data.AddMember("configVersion", Member(tree, server_.scenario.configVersion), a);
        data.AddMember("gmVersion", Member(tree, server_.scenario.gmVersion), a);
        root.AddMember("data", data, a);
    } else if (step.action == StepAction::Reply && step.code == 0 && command == kLogin) {
        LoginData(tree, root);
    }
    return tree.ToString();
}

// Builds in layers: built-in account, then the scenario's account members, then this run's
// progress, so a later layer overrides an earlier one.
void ReplyBodies::LoginData(JsonTree& tree, JsonTree::Value& root) const {
    auto& a = tree.GetAllocator();
    // One reading serves the whole reply, so the built-in session expiry is exactly "serverTime"
    // plus 86400.
    const int64_t now = server_.ServerSeconds();
    JsonTree::Value account(rapidjson::kObjectType);
    account.AddMember("new_account", false, a);
    account.AddMember("player_id", 1, a);
    account.AddMember("server_id", 1, a);
    account.AddMember("server_code", "dev", a);
    account.AddMember("server_name", "Local", a);
    account.AddMember("puid", "dev", a);
    std::string session = RandomText(32);  // a fresh login session id; never logged
    account.AddMember("session", Member(tree, session), a);
    Wipe(session);
    account.AddMember("session_expires_at", now + 86400, a);
    // ShowOnAccount returns early without this object, so a pending deletion needs it even while
    // it is empty.
    account.AddMember("played_servers", JsonTree::Value(rapidjson::kObjectType), a);
    if (server_.scenario.account) {
        const auto& extra = server_.scenario.account->Root();
        for (auto m = extra.MemberBegin(); m != extra.MemberEnd(); ++m) {
            JsonTree::Value name(m->name, a);
            JsonTree::Value value(m->value, a);
            if (auto have = account.FindMember(m->name); have != account.MemberEnd()) {
                // Replaces in place: a scenario "player_id" of 7 takes over from the 1 above,
                // while an unknown key is appended.
                have->value = value;
            } else {
                account.AddMember(name, value, a);
            }
        }
    }
    // Read after the merge, so the session noted is the one sent, even when the scenario gives its
    // own; one that is not a text is not noted.
    if (const auto& s = account["session"]; s.IsString()) {
        server_.records.NoteLoginSession(std::string(s.GetString(), s.GetStringLength()));
    }
    // Must follow the merge, as the account's final "server_id" picks the character: 3 looks up
    // key "3" in "played_servers".
    server_.progress.ShowOnAccount(account, a);
    JsonTree::Value data(rapidjson::kObjectType);
    data.AddMember("account", account, a);
    // A deep copy, so this run's progress and the filled values never alter the scenario's player,
    // which the next login starts from again.
    JsonTree::Value player(server_.scenario.player.Root(), a);
    server_.progress.ShowOnPlayer(player, a);
    FillPlanValues(player, a, now, nullptr);
    data.AddMember("player", player, a);
    data.AddMember("serverTime", now, a);
    root.AddMember("data", data, a);
}

}  // namespace wendle::devserver::detail
