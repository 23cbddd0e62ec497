// The local server's replay store: checking a leave's input log, writing its replay file and the
// battle-log list of the files written.
#include "devserver/server/ReplayStore.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <openssl/rand.h>

#include "engine/codec/Base64.h"
#include "util/text/Utf8.h"

namespace wendle::devserver {
namespace {

namespace fs = std::filesystem;
using eng::json::JsonTree;
using Value = JsonTree::Value;

// The one log version accepted; the comparison is exact, on text, so a version given as a number
// is refused.
constexpr std::string_view kLogVersion = "1.1";
constexpr std::array<std::string_view, 6> kInputLists{"placeUnitInputs", "placeWeaponInputs", "placeReinforceInputs",
                                                      "moveToInputs",    "attackToInputs",    "switchAutoInputs"};

// An id of letters and digits from the system's random source: a client can neither pick nor
// guess the name of a file the store writes.
std::optional<std::string> NewId() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    while (id.size() < 20) {
        std::array<unsigned char, 32> bytes{};
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            return std::nullopt;
        }
        for (unsigned char b : bytes) {
            // Bytes 252 to 255 are skipped, as they would give the first four letters an eighth
            // chance where the others have seven. A kept byte of 37 gives 37 % 36 = 1, the letter
            // "b". One round of 32 bytes is nearly always enough for the 20 characters; the outer
            // loop covers the rest.
            if (b < 252 && id.size() < 20) {  // 252 = 7 * 36: keeps the letters uniform
                id.push_back(kAlphabet[b % 36]);
            }
        }
    }
    return id;
}

// Gives 0 for everything that is not a whole number fitting 64 bits: a missing member, a text, a
// fraction, or an object that is none. A caller cannot tell these from a real 0.
int64_t IntMember(const Value& object, const char* name) {
    if (!object.IsObject()) {
        return 0;
    }
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt64() ? it->value.GetInt64() : 0;
}

// Copies the text into the allocator, so the value may outlive the string it was made from.
Value Text(std::string_view text, JsonTree::Allocator& a) {
    return Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), a);
}

}  // namespace

// Takes the log through its layers in order, Base64, UTF-8, JSON, then version and input lists,
// and each failure names the layer that refused it. The parsed tree is returned so that the caller
// need not decode the log again.
eng::Result<JsonTree> CheckBattleLog(std::string_view data) {
    eng::Result<eng::codec::Bytes> bytes = eng::codec::Base64Decode(data);
    if (!bytes) {
        return eng::Fail("the log is not Base64: " + bytes.error());
    }
    const std::string json = eng::codec::AsText(*bytes);
    if (!text::IsValidUtf8(json)) {
        return eng::Fail(std::string("the log is not UTF-8 text"));
    }
    eng::Result<JsonTree> tree = JsonTree::Parse(json);
    if (!tree) {
        return eng::Fail("the log is not JSON: " + tree.error());
    }
    const Value& root = tree->Root();
    if (!root.IsObject()) {
        return eng::Fail(std::string("the log is not a JSON object"));
    }
    auto version = root.FindMember("version");
    if (version == root.MemberEnd() || !version->value.IsString() ||
        std::string_view(version->value.GetString(), version->value.GetStringLength()) != kLogVersion) {
        return eng::Fail("the log's version is not " + std::string(kLogVersion));
    }
    for (std::string_view name : kInputLists) {
        auto list = root.FindMember(Value(rapidjson::StringRef(name.data(), name.size())));
        // A log may leave out any of the lists; one that is present must be well formed.
        if (list == root.MemberEnd()) {
            continue;
        }
        if (!list->value.IsArray()) {
            return eng::Fail(std::string(name) + " is not a list");
        }
        // Starts afresh for each list, so order is kept within a list and not between lists. Equal
        // counts pass: 5, 5, 9 is accepted, 5, 4 is refused.
        int64_t last = 0;
        for (const Value& input : list->value.GetArray()) {
            auto frame = input.IsObject() ? input.FindMember("frameCount") : input.MemberEnd();
            if (!input.IsObject() || frame == input.MemberEnd() || !frame->value.IsInt64() ||
                frame->value.GetInt64() < 0) {
                return eng::Fail(std::string(name) + " holds an input without a frame count");
            }
            if (frame->value.GetInt64() < last) {
                return eng::Fail("the frame counts of " + std::string(name) + " decrease");
            }
            last = frame->value.GetInt64();
        }
    }
    return tree;
}

ReplayStore::~ReplayStore() {
    // The error code overload keeps a failed removal from throwing out of the destructor; a file
    // already gone is no matter. The folder itself stays.
    std::error_code ec;
    for (const StoredReplay& replay : stored_) {
        fs::remove(fs::path(root_) / kReplayFolder / (replay.id + ".json"), ec);
    }
}

void ReplayStore::SetFiles(std::string root, std::string baseUrl) {
    std::lock_guard lock(mutex_);
    // The root should stay the same once a replay is stored: the destructor builds the file paths
    // from the root held at that time.
    root_ = std::move(root);
    baseUrl_ = std::move(baseUrl);
}

bool ReplayStore::HasFiles() const {
    std::lock_guard lock(mutex_);
    return !root_.empty();
}

// Keeps the two players of the last usable enter reply for the replays stored after it. A reply
// that does not parse or lacks either player changes nothing, so the pair kept earlier stays.
void ReplayStore::KeepEnterReply(std::string_view replyJson) {
    eng::Result<JsonTree> reply = JsonTree::Parse(replyJson);
    if (!reply || !reply->Root().IsObject()) {
        return;
    }
    auto data = reply->Root().FindMember("data");
    if (data == reply->Root().MemberEnd() || !data->value.IsObject()) {
        return;
    }
    auto attacker = data->value.FindMember("attacker");
    auto defender = data->value.FindMember("defender");
    if (attacker == data->value.MemberEnd() || defender == data->value.MemberEnd() || !attacker->value.IsObject() ||
        !defender->value.IsObject()) {
        return;
    }
    // Each player gets a tree of its own, because the parsed reply and its allocator are gone when
    // this method returns. Copying before the lock is taken keeps the locked part to two moves,
    // which replace both players together.
    JsonTree a;
    a.Root().CopyFrom(attacker->value, a.GetAllocator());
    JsonTree d;
    d.Root().CopyFrom(defender->value, d.GetAllocator());
    std::lock_guard lock(mutex_);
    attacker_ = std::move(a);
    defender_ = std::move(d);
}

eng::Result<StoredReplay> ReplayStore::Store(const JsonTree& log, std::string_view data, const Value* result,
                                             int64_t now) {
    // Held to the end, file writing included, so the players and the root cannot change midway;
    // listings and new enter replies wait meanwhile.
    std::lock_guard lock(mutex_);
    if (root_.empty()) {
        return eng::Fail(std::string("the replay store has no file folder"));
    }
    if (!attacker_ || !defender_) {
        return eng::Fail(std::string("no battle was entered: the replay would have no players"));
    }
    const std::optional<std::string> id = NewId();
    if (!id) {
        return eng::Fail(std::string("no random bytes for a replay id"));
    }
    JsonTree file;
    Value& root = file.Root();
    auto& a = file.GetAllocator();
    root.SetObject();
    StoredReplay replay;
    replay.id = *id;
    // Starts with a slash because BattleLogs appends it directly to the base URL.
    replay.path = "/" + std::string(kReplayFolder) + "/" + *id + ".json";
    // The log is read only for its mode, which becomes the group that BattleLogs filters by.
    replay.battleGroup = static_cast<int32_t>(IntMember(log.Root(), "mode"));
    replay.attackerId = IntMember(attacker_->Root(), "player_id");
    replay.defenderId = IntMember(defender_->Root(), "player_id");
    // Without a result, winner and star are both 0 and the file gets an empty object as "result",
    // so that member is there either way.
    replay.winner = result ? IntMember(*result, "winner") : 0;
    replay.star = result ? static_cast<int32_t>(IntMember(*result, "star")) : 0;
    replay.createdAt = now;
    root.AddMember("battleGroup", replay.battleGroup, a);
    root.AddMember("attacker", Value(attacker_->Root(), a), a);
    root.AddMember("defenser", Value(defender_->Root(), a), a);
    root.AddMember("result", result && result->IsObject() ? Value(*result, a) : Value(rapidjson::kObjectType), a);
    // The log goes in as the text received, not as the parsed tree written out again.
    root.AddMember("data", Text(data, a), a);
    const std::string text = file.ToString();

    std::error_code ec;
    const fs::path folder = fs::path(root_) / kReplayFolder;
    // A failure here is not tested on its own: the stream below then cannot open, and the check
    // after the flush reports it.
    fs::create_directories(folder, ec);
    const fs::path target = folder / (*id + ".json");
    const fs::path partial = folder / (*id + ".json.part");
    {
        // The inner block closes the stream before the rename, since Windows may refuse to rename
        // a file that is still open.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // One test covers opening, writing and flushing, because a stream that failed earlier
        // stays failed.
        if (!out.flush()) {
            fs::remove(partial, ec);
            return eng::Fail("cannot write " + partial.string());
        }
    }
    // Renamed into place once whole: the file endpoint never serves half a replay.
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        return eng::Fail("cannot write " + target.string());
    }
    // Recorded only after the rename succeeded, so no entry is listed for a replay whose writing
    // failed.
    stored_.push_back(replay);
    return replay;
}

JsonTree ReplayStore::BattleLogs(int32_t group) const {
    JsonTree tree;
    Value& root = tree.Root();
    auto& a = tree.GetAllocator();
    root.SetObject();
    Value logs(rapidjson::kArrayType);
    std::lock_guard lock(mutex_);
    // Replays are appended as they are stored, so walking backwards lists the newest first.
    for (auto it = stored_.rbegin(); it != stored_.rend(); ++it) {
        if (it->battleGroup != group) {
            continue;
        }
        Value entry(rapidjson::kObjectType);
        entry.AddMember("id", Text(it->id, a), a);
        entry.AddMember("winner", it->winner, a);
        entry.AddMember("star", it->star, a);
        entry.AddMember("attacker_id", it->attackerId, a);
        entry.AddMember("defender_id", it->defenderId, a);
        entry.AddMember("has_replay", true, a);
        entry.AddMember("has_log", true, a);
        entry.AddMember("created_at", it->createdAt, a);
        // Joined when the list is asked for, so a base URL set later also applies to replays
        // stored before it.
        entry.AddMember("replayUrl", Text(baseUrl_ + it->path, a), a);
        // RapidJSON moves the entry into the array and leaves it null, so it must be complete by
        // now.
        logs.PushBack(entry, a);
    }
    root.AddMember("battle_logs", logs, a);
    return tree;
}

std::vector<StoredReplay> ReplayStore::Stored() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, which the caller can read while further replays are
    // stored.
    return stored_;
}

}  // namespace wendle::devserver
