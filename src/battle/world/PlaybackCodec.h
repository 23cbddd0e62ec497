// The replay record's wire form (JSON as UTF-8, then standard Base64) and the replay record's
// growth as inputs are applied.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "battle/PlaybackInput.gen.h"
#include "engine/core/Result.h"

namespace wendle {

struct PlaybackInputVersion {
    static constexpr std::string_view CURRENT_VERSION = "1.1";
};

/// What a decoded replay record may hold: it comes back from the server, so it is outside input.
struct PlaybackLimits {
    size_t maxInputsPerList = 20000;  ///< inputs in any one list
    size_t maxUnitCounts = 4096;      ///< entries of placeUnitCounts
    int maxFrameTotal = 36000;        ///< frames a battle may last (20 minutes)
    size_t maxTextBytes = 8u << 20;   ///< length of the Base64 text
};

/// The wire text of `record`; empty (with one error line) when it cannot be written.
[[nodiscard]] std::string EncodePlaybackInput(const PlaybackInput& record);

/// The record in the wire text `text`, or why it is refused: not Base64, not UTF-8, not a JSON
/// object of the record, a version other than the current one, a list past its bound, a member
/// of the wrong form or out of range (coordinates beyond the 16-bit range among them), an input
/// before frame 1 or after the frame total, a negative count or a frame total past the bound.
/// Touches no state and logs no refusal of its own (the caller logs it once; the mapper notes
/// members of the wrong form). `versionRefused`, when given, tells whether the refusal was the
/// version alone (the record read, its version another).
[[nodiscard]] eng::Result<std::shared_ptr<PlaybackInput>> DecodePlaybackInput(std::string_view text,
                                                                              const PlaybackLimits& limits = {},
                                                                              bool* versionRefused = nullptr);

/// A new record of a recorded battle: the current version, the mode and the seed, no inputs.
[[nodiscard]] std::shared_ptr<PlaybackInput> NewPlaybackInput(int mode, uint32_t seed);

/// The input kinds, as the command system names them to the session.
namespace InputKind {
inline constexpr std::string_view PlaceUnit = "PlaceUnitInput";
inline constexpr std::string_view PlaceWeapon = "PlaceWeaponInput";
inline constexpr std::string_view PlaceReinforce = "PlaceReinforceInput";
inline constexpr std::string_view MoveTo = "MoveToInput";
inline constexpr std::string_view AttackTo = "AttackToInput";
inline constexpr std::string_view SwitchAuto = "SwitchAutoInput";
}  // namespace InputKind

/// Appends the input of `kind` whose `Data` is the JSON `data` at `frameCount` to `record`'s
/// list of that kind; a placement also counts its unit type. Fails (adding nothing) for an
/// unknown kind or data that is not the kind's record.
[[nodiscard]] eng::Status AppendPlaybackInput(PlaybackInput& record, std::string_view kind, std::string_view data,
                                              int frameCount);

/// Counts `count` more units of `unitType` placed (a reinforcement's units, type by type).
void AddPlaceUnitCount(PlaybackInput& record, int unitType, int count);

}  // namespace wendle
