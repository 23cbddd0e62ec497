// Reading a downloaded replay and the replay address rule; no state is touched.
#include "battle/session/PlaybackEntry.h"

#include <cctype>
#include <utility>

#include "battle/PlaybackDataJson.gen.h"
#include "battle/world/PlaybackCodec.h"
#include "engine/json/RecordMapper.h"
#include "engine/net/Url.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {
namespace {

// A player record given as JSON text: only a JSON object is read.
std::shared_ptr<CJsonPlayer> PlayerFromText(std::string_view text) {
    // Leading blanks are skipped so the first real character decides. Empty or all-blank text
    // gives npos, which has to be tested before `text[start]` is read.
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '{') {
        return nullptr;
    }
    auto player = std::make_shared<CJsonPlayer>();
    if (!eng::json::FromJson(text, *player)) {
        return nullptr;
    }
    return player;
}

// The text before "://" names a scheme: a letter, then letters, digits, '+', '-' or '.'.
bool HasScheme(std::string_view url) {
    const size_t end = url.find("://");
    // An address that begins with "://" has an empty scheme and counts as having none. The cast
    // matters because `std::isalpha` is undefined for negative char values.
    if (end == std::string_view::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return false;
    }
    // A "://" further in, such as one inside a query, has '/' or '?' before it, so that address
    // still counts as scheme-less.
    for (char c : url.substr(0, end)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

}  // namespace

eng::Result<PlaybackEntry, PlaybackRefusal> ReadPlayback(std::string_view text) {
    using Kind = PlaybackRefusal::Kind;
    const auto refuse = [](Kind kind, std::string reason) {
        return eng::Fail(PlaybackRefusal{kind, std::move(reason)});
    };
    PlaybackDataJson file;
    if (eng::Result<eng::json::ReadReport> read = eng::json::FromJson(text, file); !read) {
        return refuse(Kind::Record, "the replay is not readable: " + read.error());
    }
    // Set by the decoder, this flag tells a version refusal apart from any other failure to read
    // the log.
    bool versionRefused = false;
    eng::Result<std::shared_ptr<PlaybackInput>> input = DecodePlaybackInput(file.data, {}, &versionRefused);
    if (!input) {
        return refuse(versionRefused ? Kind::Version : Kind::Log, input.error());
    }
    std::shared_ptr<CJsonPlayer> attacker = file.attacker;
    std::shared_ptr<CJsonPlayer> defender = file.defenser;
    // One missing player makes both come from the texts, so the pair never mixes the two sources.
    // A player already present is then replaced, even by null.
    if (!attacker || !defender) {
        attacker = PlayerFromText(file.attackerStr);
        defender = PlayerFromText(file.defenserStr);
    }
    if (!defender || !attacker) {
        return refuse(Kind::Players, "the replay lacks a player");
    }
    // The stored hit points are not where the battle started: every defender building reads 0.
    for (auto& [id, building] : defender->building) {
        if (building) {
            building->hit_point = 0;
        }
    }
    PlaybackEntry entry;
    entry.attacker = attacker;
    entry.defender = defender;
    entry.input = std::move(*input);
    entry.data = std::make_shared<PlaybackData>();
    entry.data->battleGroup = file.battleGroup;
    // The locals are moved only after `entry` has copied them. Entry and record thus share the
    // same two player objects, and the zeroed hit points show through both.
    entry.data->attacker = std::move(attacker);
    entry.data->defenser = std::move(defender);
    entry.data->result = file.result;
    entry.data->data = std::move(file.data);
    return entry;
}

eng::Result<std::string> ReplayUrl(std::string_view url, bool allowHttp) {
    std::string full = HasScheme(url) ? std::string(url) : "https://" + std::string(url);
    eng::Result<eng::Url> parsed = eng::ParseUrl(full);
    if (!parsed) {
        return eng::Fail("the replay address is refused: " + parsed.error());
    }
    if (parsed->scheme != "https" && !(parsed->scheme == "http" && allowHttp)) {
        return eng::Fail("the replay address's scheme " + parsed->scheme + " is refused");
    }
    return full;
}

}  // namespace wendle
