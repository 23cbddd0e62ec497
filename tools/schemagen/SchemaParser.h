// Parsing one schema file into the model: one function per declaration, dispatched by its keyword.
#pragma once

#include <memory>
#include <string>

#include "SchemaModel.h"

namespace schemagen {

/// Parses one schema file's text. `stem` is its output path without extension.
/// Throws SchemaError with "path:line: ..." on a malformed line.
std::unique_ptr<SchemaFile> ParseSchema(const std::string& path, const std::string& stem, const std::string& text);

}  // namespace schemagen
