// The asset tool's check: every table of a package or folder mapped onto its registered class.
#pragma once

#include <string>
#include <vector>

namespace wendle::cfgtool {

/// `check DIR [--dump KEY]`: maps every table of the package (or plain folder) DIR onto the
/// class the registry names for it, as the game's first look-up does (its preparation step
/// included), and prints one line per table: key, class, rows, then "ok", the error, or "no
/// class", with the mapping's member warnings and their count below. The game property file
/// ("game.bytes") is read as the login reads it and listed with its item record count or why
/// it does not read. With `--dump KEY` it prints only that table, as its class writes it back.
/// Returns the exit status: non-zero when a table with a class or the game property file fails,
/// or a table warns (or the dumped table cannot be shown).
int Check(const std::vector<std::string>& args);

}  // namespace wendle::cfgtool
