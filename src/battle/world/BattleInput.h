// The battle inputs' value forms: map positions to and from hundredths, and each input's log text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "battle/PlaybackInput.gen.h"
#include "engine/core/Result.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Map units per stored hundredth.
inline constexpr float kPointDivisor = 0.01f;

/// A map coordinate as stored hundredths: truncated toward zero, held within the 16-bit range.
[[nodiscard]] int16_t ToHundredths(float mapUnits);
/// Stored hundredths back as a map position (x × 0.01, y × 0.01).
[[nodiscard]] eng::Vector2 ToMapPoint(int16_t x, int16_t y);
/// A player record's position (hundredths, its y pointing down) as a map position (x × 0.01,
/// -y × 0.01), for any value a record can hold; a y of 0 gives +0.
[[nodiscard]] eng::Vector2 RecordMapPoint(int64_t x, int64_t y);
/// The trace text of a 2D vector: "(x, y)", each number its shortest round-trip form, −0 as "0".
[[nodiscard]] std::string VectorText(eng::Vector2 v);

/// The log texts of the input records, as "Kind:【Field:value/…】".
[[nodiscard]] std::string ToText(const DeployUnitInput_Data& d);
[[nodiscard]] std::string ToText(const PlaceUnitInput_Data& d);
[[nodiscard]] std::string ToText(const PlaceReinforceInput_Data& d);
[[nodiscard]] std::string ToText(const PlaceWeaponInput_Data& d);
[[nodiscard]] std::string ToText(const MoveToInput_Data& d);
[[nodiscard]] std::string ToText(const AttackToInput_Data& d);
[[nodiscard]] std::string ToText(const SwitchAutoInput_Data& d);

/// One input record of any kind.
using AnyInputData = std::variant<DeployUnitInput_Data, PlaceUnitInput_Data, PlaceWeaponInput_Data,
                                  PlaceReinforceInput_Data, MoveToInput_Data, AttackToInput_Data, SwitchAutoInput_Data>;

/// The record of `kind` ("PlaceUnitInput", ...) whose JSON is `data`, or why there is none: an
/// unknown kind, text that is no JSON object, a member of the wrong form or out of range.
[[nodiscard]] eng::Result<AnyInputData> ParseInputData(std::string_view kind, std::string_view data);

}  // namespace wendle
