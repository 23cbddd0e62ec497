// Start-up step of the client: the legacy text tables shipped beside it are read.
#pragma once

#include <string>

namespace wendle::app {

/// The legacy files copied beside the program ("<program folder>/testdata/legacy").
[[nodiscard]] std::string DefaultLegacyDir();

/// Lets the legacy config code read its shipped files from `dir`, reads the text tables with
/// `Language::init` and prints how many texts it read.
void LoadLegacyTexts(const std::string& dir);

}  // namespace wendle::app
