// The language command of wendle-cfgtool: a plain text table into the language asset the client reads.
#pragma once

#include <string>
#include <vector>

namespace wendle::cfgtool {

/// language TEXTFILE OUT: writes the plain table TEXTFILE (one "key = text" a line) as a language
/// asset: compressed and scrambled as the client's language tables are; the exit status.
int WriteLanguageTable(const std::vector<std::string>& args);

}  // namespace wendle::cfgtool
