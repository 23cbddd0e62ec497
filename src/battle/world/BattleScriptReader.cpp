// The battle script's checks and its creation info.
#include "battle/world/BattleScriptReader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "battle/world/BattleInput.h"
#include "engine/app/Files.h"
#include "engine/json/RecordMapper.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"

namespace wendle {

// Gives the script, or the message of the first check that fails. Later code may rely on step
// counts within 0 to `kMaxScriptPhaseSteps`, both ends allowed, and on a payload that parses for
// each non-null input.
eng::Result<BattleScript> ReadBattleScript(std::string_view text) {
    BattleScript script;
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(text, script);
    if (!read) {
        return eng::Fail("not a battle script: " + read.error());
    }
    // Any JSON object maps onto the record; one that names neither a mode nor a side is some
    // other file, and running it would only print the digest of an empty battle.
    if (script.mode == 0 && !script.attacker && !script.defender) {
        return eng::Fail(std::string("not a battle script: it names no battle mode and neither side"));
    }
    // The folder is joined below the program's own: it may not lead out of it.
    if (!script.config.empty()) {
        // An empty `config` skips this check and is accepted.
        if (eng::Status relative = eng::Files::CheckRelative(script.config); !relative) {
            return eng::Fail("config is not a folder below the program's: " + relative.error());
        }
    }
    if (script.observeSteps < 0 || script.observeSteps > kMaxScriptPhaseSteps || script.fightSteps < 0 ||
        script.fightSteps > kMaxScriptPhaseSteps) {
        return eng::Fail(std::string("observeSteps and fightSteps lie in 0 to ") +
                         std::to_string(kMaxScriptPhaseSteps));
    }
    if (script.fightTime < 0 || script.observeTime < 0) {
        return eng::Fail(std::string("fightTime and observeTime are not negative"));
    }
    if (script.inputs.size() > kMaxScriptInputs) {
        return eng::Fail("more than " + std::to_string(kMaxScriptInputs) + " inputs");
    }
    for (const auto& input : script.inputs) {
        if (input && input->frame < 0) {
            return eng::Fail(std::string("an input is due before frame 0"));
        }
        if (input) {
            // The parsed data is used only as a test and then dropped; the script keeps kind and
            // data as read, so users such as `CardsGoneFrame` parse them again.
            eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
            if (!data) {
                return eng::Fail("an input of frame " + std::to_string(input->frame) +
                                 " is not usable: " + data.error());
            }
        }
    }
    return script;
}

std::shared_ptr<BattleCreateInfo> MakeCreateInfo(const BattleScript& script) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = static_cast<EBattleGroupType>(script.mode);
    info->randomSeed = script.seed;
    info->fightTime = script.fightTime;
    info->observeTime = script.observeTime;
    info->playerAttack.PlayerData = script.attacker;
    info->playerDefense.PlayerData = script.defender;
    return info;
}

// The frame by which each unit and hero of the attacker has been placed once, or nothing if one of
// them never is. If unit 7 is placed at frames 30 and 12 and hero 9 at 40, their first placements
// are 12 and 40, so the result is 40. Without an attacker, or with one that has no cards, it is 0.
std::optional<int> CardsGoneFrame(const BattleScript& script) {
    // The first frame each instance id is placed at.
    std::unordered_map<int64_t, int> placedAt;
    for (const auto& input : script.inputs) {
        if (!input) {
            continue;
        }
        eng::Result<AnyInputData> data = ParseInputData(input->kind, input->data);
        // Inputs of other kinds, and those whose data does not parse, do not count as placements.
        if (const auto* place = data ? std::get_if<PlaceUnitInput_Data>(&*data) : nullptr) {
            // `emplace` leaves an existing entry alone. Inputs need not be sorted by frame, so a
            // repeated id keeps the smaller one: 30 and then 12 gives 12.
            auto [at, fresh] = placedAt.emplace(place->instanceId, input->frame);
            if (!fresh) {
                at->second = std::min(at->second, input->frame);
            }
        }
    }
    int gone = 0;
    // Looks up one card and raises `gone` to its first placement. False means it is never placed,
    // which ends the search, so a partly raised `gone` is never returned.
    auto card = [&](int64_t id) {
        const auto at = placedAt.find(id);
        if (at == placedAt.end()) {
            return false;
        }
        gone = std::max(gone, at->second);
        return true;
    };
    if (script.attacker) {
        // Null entries are passed over and need no placement. Units and heroes are looked up in
        // the same table by instance id.
        for (const auto& [id, unit] : script.attacker->units) {
            if (unit && !card(id)) {
                return std::nullopt;
            }
        }
        for (const auto& [id, hero] : script.attacker->hero) {
            if (hero && !card(id)) {
                return std::nullopt;
            }
        }
    }
    return gone;
}

}  // namespace wendle
