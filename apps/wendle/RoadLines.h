// Texts the roads print about the game's state: the name of the view the hall shows and the line of a dialog asked
// for by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class SceneObject;
}  // namespace eng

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

/// The first text shown at or below `o`, depth first in child order, without its rich-text tags and the spaces around
/// it; empty when it shows none.
[[nodiscard]] std::string FirstShownText(const eng::SceneObject& o);
/// What names the row, tab or cell `row` for a player, as a road line shows it: the text that names it, quoted
/// ("\"Gifts\""): the first shown text on a widget called a name, title, tab or label, else the first that holds a
/// letter, else the first; "(picture SPRITE)" for one that shows no text, "(shows no text)" for one that shows nothing.
[[nodiscard]] std::string RowLabel(const eng::SceneObject& row);
/// The `RowLabel` of the row or tab that a press path names by its place ("goTab/#4"); empty when the path names no
/// place.
[[nodiscard]] std::string PlaceLabel(std::string_view path);
/// The press line of `path`: "press PATH", followed by the label of the row or tab it names by its place
/// ("press UIFestivalDialog/goTab/#4 \"Gifts\"").
[[nodiscard]] std::string PressLine(std::string_view path);

}  // namespace wendle::app
