// A downloaded replay as the replay entry reads it, and the rule for the address it comes from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/PlaybackInput.gen.h"
#include "battle/world/BattleCreateInfo.h"
#include "engine/core/Result.h"

namespace wendle {

struct CJsonPlayer;

/// A downloaded replay, read: both players at the start, the input log and the replay record.
struct PlaybackEntry {
    std::shared_ptr<CJsonPlayer> attacker;
    std::shared_ptr<CJsonPlayer> defender;
    std::shared_ptr<PlaybackInput> input;
    std::shared_ptr<PlaybackData> data;
};

/// Why a downloaded replay was not read.
struct PlaybackRefusal {
    enum class Kind : uint8_t { Record, Log, Version, Players };
    Kind kind = Kind::Record;
    std::string reason;
};

/// Reads a downloaded replay: the record, then its input log, whose version is checked before the
/// players are read; the players come from `attacker`/`defenser`, or else from the texts
/// `attackerStr`/`defenserStr` when those hold JSON objects. Every defender building's hit points
/// read 0. Touches no state.
[[nodiscard]] eng::Result<PlaybackEntry, PlaybackRefusal> ReadPlayback(std::string_view text);

/// The address a replay is fetched from: a scheme-less address gets "https://"; only https is
/// taken, or http as well when `allowHttp`; user names are refused. The reason otherwise.
[[nodiscard]] eng::Result<std::string> ReplayUrl(std::string_view url, bool allowHttp);

}  // namespace wendle
