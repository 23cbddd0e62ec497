// What the client changed of its player in this run, and how the next login shows it.
#include "devserver/server/detail/PlayerProgress.h"

#include <algorithm>

namespace wendle::devserver::detail {

namespace {

using eng::json::JsonTree;

constexpr std::string_view kSetGuideProgress = "game.setNewbieGuideProgress";
// The player record's tutorial stage is a short: a progress outside it is not kept.
constexpr int64_t kMaxGuideProgress = 32767;
constexpr std::string_view kSetFeatureNav = "game.setFeatureNavProgress";
// The rename whose new name comes back in the player's base section of the next login.
constexpr std::string_view kChangeName = "game.changeName";
// The longest name kept, in bytes.
constexpr size_t kMaxNameBytes = 64;
// The deletion request and its cancellation, whose pending deletion the next login's account shows.
constexpr std::string_view kUnregister = "auth.unregister";
constexpr std::string_view kCancelUnregister = "auth.cancelUnregister";
// The cooling period of a deletion request, seconds.
constexpr int64_t kUnregisterCoolingSeconds = 7 * 86400;

}  // namespace

void PlayerProgress::Take(std::string_view command, const JsonTree& body, int64_t serverSeconds,
                          const std::function<void(const std::string&)>& refuse) {
    if (command == kSetGuideProgress) {
        KeepGuideProgress(body, refuse);
    }
    if (command == kSetFeatureNav) {
        KeepFeatureNav(body, refuse);
    }
    if (command == kChangeName) {
        KeepName(body);
    }
    if (command == kUnregister) {
        unregisterAt_ = serverSeconds + kUnregisterCoolingSeconds;
    }
    if (command == kCancelUnregister) {
        unregisterAt_ = 0;
    }
}

// Keeps the tutorial progress of a "game.setNewbieGuideProgress" request; an absent or out-of-range one is noted and
// kept out of the player record.
void PlayerProgress::KeepGuideProgress(const JsonTree& body, const std::function<void(const std::string&)>& refuse) {
    const auto& root = body.Root();
    auto it = root.IsObject() ? root.FindMember("progress") : root.MemberEnd();
    if (it == root.MemberEnd() || !it->value.IsInt64() || it->value.GetInt64() < 0 ||
        it->value.GetInt64() > kMaxGuideProgress) {
        refuse("a tutorial progress that is not a stage number");
        return;
    }
    guideProgress_ = it->value.GetInt64();
}

// Keeps the id of a "game.setFeatureNavProgress" request once; an absent or non-int32 id is noted and not kept.
void PlayerProgress::KeepFeatureNav(const JsonTree& body, const std::function<void(const std::string&)>& refuse) {
    const auto& root = body.Root();
    auto it = root.IsObject() ? root.FindMember("id") : root.MemberEnd();
    if (it == root.MemberEnd() || !it->value.IsInt()) {
        refuse("a feature guide progress without a guide id");
        return;
    }
    const int32_t id = it->value.GetInt();
    if (std::find(featureNav_.begin(), featureNav_.end(), id) == featureNav_.end()) {
        featureNav_.push_back(id);
    }
}

// Keeps the name of a "game.changeName" request; an absent, empty or over-long one is not kept (the command also
// serves scenarios as a plain request, so its body is no protocol rule).
void PlayerProgress::KeepName(const JsonTree& body) {
    const auto& root = body.Root();
    auto it = root.IsObject() ? root.FindMember("nickName") : root.MemberEnd();
    if (it == root.MemberEnd() || !it->value.IsString() || it->value.GetStringLength() == 0 ||
        it->value.GetStringLength() > kMaxNameBytes) {
        return;
    }
    playerName_ = std::string(it->value.GetString(), it->value.GetStringLength());
}

// Sets `unregister_at` on the account's character of its own server, making the character when it is not listed.
void PlayerProgress::ShowOnAccount(JsonTree::Value& account, JsonTree::Allocator& a) const {
    if (!unregisterAt_) {
        return;
    }
    const auto sid = account.FindMember("server_id");
    const int64_t serverId = sid != account.MemberEnd() && sid->value.IsInt64() ? sid->value.GetInt64() : 1;
    auto played = account.FindMember("played_servers");
    if (played == account.MemberEnd() || !played->value.IsObject()) {
        return;
    }
    const std::string key = std::to_string(serverId);
    auto own = played->value.FindMember(key.c_str());
    if (own == played->value.MemberEnd() || !own->value.IsObject()) {
        played->value.RemoveMember(key.c_str());
        JsonTree::Value character(rapidjson::kObjectType);
        character.AddMember("server_id", serverId, a);
        character.AddMember("player_id", 1, a);
        played->value.AddMember(JsonTree::Value(key.c_str(), a), character, a);
        own = played->value.FindMember(key.c_str());
    }
    own->value.RemoveMember("unregister_at");
    own->value.AddMember("unregister_at", *unregisterAt_, a);
}

void PlayerProgress::ShowOnPlayer(JsonTree::Value& player, JsonTree::Allocator& a) const {
    // The progress the client set in this run comes back as the player's tutorial stage.
    if (auto user = player.FindMember("user"); guideProgress_ && user != player.MemberEnd() && user->value.IsObject()) {
        user->value.RemoveMember("tutorialstage");
        user->value.AddMember("tutorialstage", *guideProgress_, a);
    }
    // The guides marked shown in this run join the player's "feature_nav" list (made when the record has none).
    if (auto user = player.FindMember("user");
        !featureNav_.empty() && user != player.MemberEnd() && user->value.IsObject()) {
        auto list = user->value.FindMember("feature_nav");
        if (list == user->value.MemberEnd() || !list->value.IsArray()) {
            user->value.RemoveMember("feature_nav");
            user->value.AddMember("feature_nav", JsonTree::Value(rapidjson::kArrayType), a);
            list = user->value.FindMember("feature_nav");
        }
        for (int32_t id : featureNav_) {
            const auto& have = list->value.GetArray();
            if (std::none_of(have.begin(), have.end(), [id](const auto& v) { return v.IsInt() && v.GetInt() == id; })) {
                list->value.PushBack(id, a);
            }
        }
    }
    // The name the client renamed to in this run comes back as the base's name.
    if (playerName_ && player.IsObject()) {
        auto base = player.FindMember("base2");
        if (base == player.MemberEnd() || !base->value.IsObject()) {
            player.RemoveMember("base2");
            player.AddMember("base2", JsonTree::Value(rapidjson::kObjectType), a);
            base = player.FindMember("base2");
        }
        base->value.RemoveMember("name");
        base->value.AddMember("name", JsonTree::Value(playerName_->c_str(), a), a);
    }
}

}  // namespace wendle::devserver::detail
