// Texts the roads print about the game's state: the name of the view the hall shows.
#pragma once

#include <cstdint>
#include <string>

namespace wendle {
enum class EMainState : int32_t;
}  // namespace wendle

namespace wendle::app {

/// The view's name as the roads print it: "Home", "Sea", "MiniBattle" or "SlgMap"; "None" for any other.
[[nodiscard]] std::string ViewName(EMainState view);

}  // namespace wendle::app
