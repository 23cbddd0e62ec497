// The client's check of the component types its layouts may name: the list, and a layout of some.
#pragma once

#include <string>
#include <vector>

namespace wendle::app {

/// Prints every component type a layout may name, one line each ("ui type NAME"), in the order
/// the types were registered.
void PrintUiTypes();

/// Builds one synthesised layout holding a widget of each of `types` (each named after its type)
/// and prints what the build found wrong ("ui layout: ..."), then a line with the counts ("ui
/// layout: N widgets, M problems"); the layout is destroyed again. Needs a running engine.
/// The exit status: 0 when every widget carries its type and nothing was wrong, else 1.
[[nodiscard]] int BuildUiLayout(const std::vector<std::string>& types);

}  // namespace wendle::app
