// Texts the roads print about the game's state: the name of the view the hall shows and the line of a dialog asked
// for by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wendle {
enum class EMainState : int32_t;
}  // namespace wendle

namespace wendle::app {

/// The view's name as the roads print it: "Home", "Sea", "MiniBattle" or "SlgMap"; "None" for any other.
[[nodiscard]] std::string ViewName(EMainState view);

/// What a road prints of dialog `name`, asked for by name: "open NAME" while the dialog of that name is shown,
/// "asked for NAME (not built)" when no dialog class has the name, "asked for NAME (not shown)" otherwise.
[[nodiscard]] std::string OpenedLine(std::string_view name);
/// Whether dialog `name`, asked for by name, is settled for its line: shown, or with no class of that name.
[[nodiscard]] bool OpenedOrNotBuilt(std::string_view name);

}  // namespace wendle::app
