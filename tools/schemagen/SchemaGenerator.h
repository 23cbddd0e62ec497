// The whole generation step over texts in memory: parse, resolve across files and libraries, emit.
#pragma once

#include <string>
#include <vector>

#include "SchemaModel.h"

namespace schemagen {

/// One schema file handed to the generator.
struct SourceFile {
    std::string path;       ///< as errors name it
    std::string stem;       ///< its path under its root without the extension ("net/MsgCommands")
    std::string text;       ///< its contents
    bool imported = false;  ///< read for its declarations only
};

/// One generated file.
struct GeneratedFile {
    std::string path;  ///< under the output folder ("net/MsgCommands.gen.h")
    std::string text;  ///< its contents
};

/// Generates `STEM.gen.h` and `STEM.gen.cpp` for every file that is not imported. When
/// `libraries` is not empty, a generated file belongs to the library named by the first folder
/// of its stem, and may name records of that library and of the ones it uses; otherwise all
/// generated files form one library that may name anything. Throws SchemaError
/// ("path:line: message") for the first fault found.
[[nodiscard]] std::vector<GeneratedFile> Generate(const std::vector<SourceFile>& sources,
                                                  const std::vector<Library>& libraries);

/// Reads a library declaration "name" or "name:used,used" (the command-line form).
[[nodiscard]] Library ParseLibrary(const std::string& text);

}  // namespace schemagen
