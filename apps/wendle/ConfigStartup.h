// Start-up step of the client: the config package is opened, and its tables loaded (by the login, or here).
#pragma once

#include <string>

#include "engine/core/fwd.h"

namespace wendle::app {

/// The config package built beside the program ("<program folder>/testdata/config").
[[nodiscard]] std::string DefaultConfigDir();

/// Opens the config package in `dir` as "DefaultPackage", runs the login load of the config
/// tables by stepping `engine`, and prints the config version and the table counts. False
/// (after printing why) when the package cannot be opened or the load does not finish.
/// Then loads the package's game property file as the login does and prints its record
/// count (false when it is missing or does not read). `quiet` prints only what went wrong.
bool LoadConfigPackage(eng::Engine& engine, const std::string& dir, bool quiet = false);

/// Opens the config package in `dir` as "DefaultPackage" and checks that its game property file reads; the login
/// loads the tables and the file when its screen shows. False (after printing why) when the package cannot be
/// opened or the file is missing or damaged.
bool OpenConfigPackage(eng::Engine& engine, const std::string& dir);

/// Prints the loaded config's version and table counts and the game property file's record count.
void PrintConfigSummary();

}  // namespace wendle::app
