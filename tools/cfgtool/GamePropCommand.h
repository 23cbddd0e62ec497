// The asset tool's gameprop command: a game property text written from a readable JSON list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace wendle::cfgtool {

/// The game property text of a JSON list of items, one line per item. Each item is an object
/// with "id" (a positive integer), "attributes" (an object) and "states" (a non-empty list);
/// each state is an object of its own fields with optional "frames" (a list of frame objects)
/// and "children" (a list of states with their own "frames"). Fields carry the names of the
/// record members they fill (`strName`, `nSizeX`, ...) and the values as the text holds them
/// (vertical positions unflipped, image paths without "images/"); a field left out is written
/// "N". Fails naming the item and field for an unknown field, a value of the wrong kind, an
/// integer outside 32 bits, or a text holding a separator of the format or a line break.
[[nodiscard]] eng::Result<std::string> GamePropTextFromJson(std::string_view json);

/// `gameprop JSONFILE OUT [--protect]`: writes the text of JSONFILE to OUT (protected with
/// the local config file form when asked). Returns the exit status.
int GameProp(const std::vector<std::string>& args);

}  // namespace wendle::cfgtool
